<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – difração de Fraunhofer</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>A figura de difração de Fraunhofer de fendas, retângulos e círculos, a 1 m atrás das aberturas.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Definições das aberturas, da luz e da imagem</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Aberturas</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenda</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>retângulo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (na horizontal)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (na vertical)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, largura (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, altura (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, distância na horizontal (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, distância na vertical (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>vermelho, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>verde, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>azul, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>ampliação (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>tempo de exposição (relativo)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Luz escolhida</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>comprimentos de onda R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>luz vermelha (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>luz verde (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>luz azul (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>cores verdadeiras dos comprimentos de onda</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>luz branca (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>brilho físico</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>exposição automática (píxel mais claro cheio)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>passos de exposição (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>alcance completo (círculos para além da tabela de J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo de figura</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>noise filter (DOT)</source>
        <translation>filtro de ruído (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>marcas teóricas</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>régua milimétrica</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gama de apresentação</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidade</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>fator de forma</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>fator de rede</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>intensidade média das cores</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>escala do gráfico</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>curva inteira (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>partes fracas ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figura de difração</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>A imagem está escura porque as três luzes estão a 0 %: dê alguma luz ao vermelho, ao verde ou ao azul (ou escolha luz branca) para ver uma figura.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Ajuda: cor da luz</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Figura de difração. Mova o ponteiro ou use as setas sobre ela para ler posições; clique ou prima Enter para fixar o ponto de corte dos gráficos.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Gráfico ao longo da coluna que passa pelo ponto de corte</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Gráfico ao longo da linha que passa pelo ponto de corte</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Valores dos gráficos pelo ponto de corte</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>distância ao centro (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>average</source>
        <translation>média</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>nenhum ponto de corte</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Transferir PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Ajuda: a imagem, o ponto de corte, o teclado</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Ligação para esta figura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, controlo deslizante</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ajuda: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Não mostrado: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>O simulador não conseguiu arrancar: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Não foi possível carregar o texto de ajuda.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Este tópico não tem ajuda nesta língua: é mostrada a ajuda prevista.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>ponto de corte x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>medido: %1 px = %2 mm, %3 mrad de distância</translation>
    </message>
</context>
</TS>
