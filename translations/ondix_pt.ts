<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>figura de difração...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>em %1 (abertura), iluminada com </translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % de luz %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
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
        <source>slit</source>
        <translation>fenda</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>retângulo</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 tempo (relativo) = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, tempo = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>raio =%1µm</translation>
    </message>
    <message>
        <source>d hor =%1um, d ver =%2um</source>
        <translation>d hor =%1µm, d ver =%2µm</translation>
    </message>
    <message>
        <source>D hor =%1um</source>
        <translation>D hor =%1µm</translation>
    </message>
    <message>
        <source>D hor =%1um, D ver =%2um</source>
        <translation>D hor =%1µm, D ver =%2µm</translation>
    </message>
    <message>
        <source>display gamma = %1</source>
        <translation>gama de visualização = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>régua: milímetros do plano de observação a partir do centro</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>ecrã a %1 m, no plano focal de uma lente de distância focal %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>ecrã a %1 m sem lente: a luz que lá chega</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>imagem atrás de uma segunda lente de igual distância focal; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filtro %1 (mm) no plano focal</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sem filtro</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>luz branca 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>cores reais (CIE 1931 2 graus); a luz fora de 380-780 nm é invisível</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>brilho físico: centro como (N x área)^2 / comprimento de onda^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>intervalo completo: círculos traçados para lá do argumento 16.1 de J1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>exposição automática: %1 além do tempo de exposição</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>exposição %1 além do tempo de exposição</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>abertura %1 (µm) em vez das aberturas acima</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>abertura: a máscara %1, com %2 µm de largura, em vez das aberturas acima</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Textos originais (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>PORTUGUÊS</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Difração de Fraunhofer
da luz</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(pt) - plano das aberturas</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>duplo clique para fechar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Fenda</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Retâng.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>tipo de abertura</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenda</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>figura de difração em PONTOS</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>figura de difração FOTOrrealista</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo de figura</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Fig. difr.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>ir para a janela &apos;figura de difração&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>sair do programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Tipo de imagem</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Abertura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Dimensões..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Luz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figura de &amp;difração</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Janela da figura</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>fazer a figura de difração</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 janela aberta</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>só uma janela aberta </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Ajuda sonora</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>ativar os botões de ajuda sonora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>mostrar o texto de ajuda</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>sobre..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>fenda             </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>retângulo  </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>círculo    </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PONTOS </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>fenda </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>retângulo</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Sair ?</translation>
    </message>
    <message>
        <source>
ONDIX 0.99 - Fraunhofer diffraction of light

This is the plane of apertures: an opaque screen with one or more small holes, lit by red, green and blue light. The program shows the diffraction pattern that the holes make on a screen 1 m away.

How to start:
1. Double-click this text to close it.
2. Switch the light on: move the red, green and blue bars in the Light panel (all three start at 0 %, so a pattern made now would be dark).
3. Choose the aperture (&quot;Aperture&quot;: slit, rectangle or circle) and set its size, the number of apertures and their distance in the Dimensions panel.
4. Choose PHOTO (a continuous picture) or DOT (coloured grains) under &quot;Pattern type&quot;.
5. Press &quot;Make diff.p.&quot;, then &quot;MAKE d.patt.!&quot; in the pattern window.
6. Click on the pattern to fix a point, then &quot;Type of graph&quot; draws cross-sections through it.

Try: a slit of 100 um in red light, then two or three slits; then a circle. Where are the dark places, and how do they move when you change the size or the colour?

The panels move when you click, hold and move them, and close on a double-click; &quot;Size..&quot; and &quot;Light - Intensity&quot; bring them back. A right click on a scroll bar offers its help.
</source>
        <translation>
ONDIX 0.99 - Difração de Fraunhofer da luz

Este é o plano das aberturas: um ecrã opaco com um ou mais pequenos orifícios, iluminado com luz vermelha, verde e azul. O programa mostra a figura de difração que os orifícios dão num ecrã a 1 m.

Como começar:
1. Faça duplo clique neste texto para o fechar.
2. Acenda a luz: mova as barras vermelha, verde e azul do painel Luz (as três começam em 0 %, por isso uma figura feita agora seria escura).
3. Escolha a abertura («Abertura»: fenda, retângulo ou círculo) e regule o seu tamanho, o número de aberturas e a distância entre elas no painel Dimensões.
4. Escolha FOTO (uma imagem contínua) ou PONTOS (grãos coloridos) em «Tipo de figura».
5. Prima «Fig. difr.» e depois «FAZER a fig.!» na janela da figura.
6. Clique na figura para fixar um ponto; depois, «Tipo de gráfico» traça cortes que passam por ele.

Experimente: uma fenda de 100 µm em luz vermelha, depois duas ou três fendas; depois um círculo. Onde ficam as zonas escuras, e como se deslocam quando muda o tamanho ou a cor?

Os painéis deslocam-se quando clica neles, mantém e arrasta, e fecham-se com duplo clique; «Dimensões..» e «Luz - Intensidade» trazem-nos de volta. Um clique direito numa barra de deslocamento oferece a sua ajuda.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(pt) - plano da figura de difração </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figura de difração</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>Fu&amp;nção</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Impr./Ficheiro</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>ruído</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filtro ATIVO </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filtro INATIVO</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Voltar à janela 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Voltar à janela 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figura de &amp;difração</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Tamanho padrão</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Tamanho grande</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruído</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Forma livre</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Máscara</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Desenho</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>Desl&amp;igado: as aberturas originais</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>O plano das aberturas, à escala:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Carre&amp;gar máscara…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>nenhuma máscara carregada</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Largura da máscara no plano das aberturas, em micrómetros</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>&amp;Largura da máscara:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Polígono: clique nos vértices, duplo clique no último</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Círculo: arraste a partir do centro</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Limpa&amp;r</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>A máscara %1 não pode ser usada: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 píxeis)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>o desenho não pode ser codificado: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser escrito: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Escolha uma forma da biblioteca.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Carregue primeiro uma máscara.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Desenhe primeiro um polígono ou um círculo.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Máscaras (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Uma imagem PNG ou BMP: o branco é aberto, o preto opaco, o cinzento deixa passar parte da luz. A sua largura é aplicada sobre o plano das aberturas.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Desenhe as partes abertas na pré-visualização, numa grelha de %1 µm sobre %2 µm. OK guarda o desenho como imagem de máscara, que uma figura guardada refere.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Forma livre…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>abertura(s) num grande ecrã opaco</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. direção X !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..faltam alguns detalhes (direção X) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. direção Y !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..faltam alguns detalhes (direção Y) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Banco ótico</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Distância do ecrã em metros</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Lente dessa distância focal à frente do ecrã</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Distância do ecrã:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Com a lente, o ecrã mostra a figura de campo distante. Sem ela, mostra a luz que lá chega: o campo próximo quando as aberturas são largas face às zonas de Fresnel (W²/λz não pequeno).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Banco ótico…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Número de Fresnel das aberturas: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Os gráficos mostram as curvas de campo distante, que a lente daria.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>no tamanho grande </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Sem lente, as três luzes são pintadas como no original: luz branca, cores reais e brilho físico precisam da lente.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Sem lente, cada círculo já é calculado sobre toda a imagem: o intervalo completo não muda nada.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Dimensões..(duplo clique para fechar; clicar, manter e arrastar para mover)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>distância entre os centros das aberturas na direção X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>tamanho da(s) abertura(s) na direção X (diâmetro no caso do círculo)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>número de aberturas na direção X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>distância entre os centros das aberturas na direção Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>tamanho da(s) abertura(s) na direção Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>número de aberturas na direção Y</translation>
    </message>
    <message>
        <source>Dhor = 500 um</source>
        <translation>Dhor = 500 um</translation>
    </message>
    <message>
        <source>dhor = 100 um</source>
        <translation>dhor = 100 um</translation>
    </message>
    <message>
        <source>Nhor = 1</source>
        <translation>Nhor = 1</translation>
    </message>
    <message>
        <source>Dver = 500 um</source>
        <translation>Dver = 500 um</translation>
    </message>
    <message>
        <source>dver = 100 um</source>
        <translation>dver = 100 um</translation>
    </message>
    <message>
        <source>Nver = 1</source>
        <translation>Nver = 1</translation>
    </message>
    <message>
        <source>Nhor = %1</source>
        <translation>Nhor = %1</translation>
    </message>
    <message>
        <source>Nver = %1</source>
        <translation>Nver = %1</translation>
    </message>
    <message>
        <source>Nhor = </source>
        <translation>Nhor = </translation>
    </message>
    <message>
        <source>Nver = </source>
        <translation>Nver = </translation>
    </message>
</context>
<context>
    <name>ondix::GraphPanel</name>
    <message>
        <source>avg. RGB int. </source>
        <translation>int. RGB méd. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>intensidade RGB (relativa) média da figura</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intens..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>gráfico(s) da intensidade (relativa)</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>F. forma</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>gráfico(s) do fator de forma</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>F. rede</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>gráfico(s) do fator de rede</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>gráfico(s) do vermelho (SIM/NÃO)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>gráfico(s) do verde (SIM/NÃO)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>gráfico(s) do azul (SIM/NÃO)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>últimos gráficos para</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>mostrar os 10% inferiores da altura do gráfico..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Gráfico Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Gráfico X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Apagar gráficos</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>apagar os dois gráficos</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Fator de forma</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Fator de rede</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Intensidade RGB média </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Adicionar gráfico Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Novo gráfico Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Adicionar gráfico X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Novo gráfico X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Linhas grossas (gráfico X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Linhas grossas (gráficos Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>agora 100% da altura do gráfico, mas passará a</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>agora 10% da altura do gráfico, mas passará a</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidade</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>fator forma</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>fator rede</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>RGB méd. E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ novo gráfico</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>traçar o novo gráfico sobre o antigo</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Novo gráfico</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>novo gráfico em fundo vazio</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Linhas grossas</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>linhas grossas (se marcado)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>«%1» não está definido para uma abertura de forma livre: aplica-se a redes de aberturas iguais. «Intens..» e «int. RGB méd. » mostram o corte da forma.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..para 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..para 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>reproduzir/pausa/parar-voltar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>ajuda sonora (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>índice da ajuda escrita</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>ajuda (escrita)</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>ajuda (sonora) </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>ajuda (sonora)  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Ajuda do Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>O ficheiro de ajuda «%1» não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>O ficheiro de ajuda «%1» não pode ser aberto: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>O ficheiro de ajuda «%1» não tem o tópico %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;A ajuda não está disponível&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;A ajuda encontra-se na pasta base do programa; esta é indicada no ficheiro «slike» da pasta atual, ou é a pasta de dados instalada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Este tópico não tem ajuda na língua «%1»: é mostrada a ajuda original.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Imagem atrás de uma segunda lente</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>A abertura tal como uma segunda lente a forma através do filtro (invertida, ampliação 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sem filtro</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>diafragma íris</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>obturador</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenda</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>ordens</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>O que está no plano da figura entre as lentes</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>O raio do diafragma íris ou do obturador, a largura da fenda</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>O ângulo da fenda em relação à horizontal, no sentido anti-horário</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>As ordens da rede que passam, p. ex. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Carregar máscara de filtro…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>A máscara de filtro %1 não pode ser usada: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Carregar máscara de filtro</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Imagens do plano da figura (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>A imagem precisa da lente que desenha a figura no seu plano focal.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>As ordens são as de uma rede de fendas: escolha fenda e Nhor 2 ou mais.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Imagem atrás de uma segunda lente</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Comprimentos de onda…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Cores reais</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>cada luz na cor que o olho vê</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Luz branca</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>um espetro de 380 a 780 nm em vez das três luzes</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Brilho físico</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>centro como (aberturas x área)^2 / comprimento de onda^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Intervalo completo</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>círculos traçados sobre toda a imagem</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>o píxel mais claro com exposição total; o fator aparece sobre a imagem e na impressão</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Passos de exposição…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>cada passo duplica a exposição; o fator aparece ao lado da imagem</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Comprimentos de onda</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Luz vermelha:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Luz verde:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Luz azul:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Luz branca:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Passos de exposição</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Originais: 800, 500 e 400 nm. A luz fora de 380–780 nm é invisível em cores reais.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Cada passo duplica a exposição (+1) ou reduz-a a metade (-1); 0 é a exposição original.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Luz..(duplo clique para fechar; clicar, manter e arrastar para mover)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>ampliação=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>ampliação da figura</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>tempo (relativo) = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>tempo (relativo) de exposição</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>j (relativa) (luz vermelha)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>j (relativa) (luz verde)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>j (relativa) (luz azul)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>cor vermelha</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>cor verde</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>cor azul</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>tamanho (simbólico) da figura</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..da cor vermelha..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..da cor verde..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..da cor azul..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>ampliação = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>tempo (relativo) = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>ampliação = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>tempo (relativo) = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Não é possível reproduzir a gravação %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Não é possível abrir a gravação %1: o ficheiro não existe ou não pode ser lido.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>não foi encontrado nenhum dispositivo de saída de som.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>o sistema de som não está disponível.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Reproduzir a gravação</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Pôr a gravação em pausa</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Parar a gravação e ocultar o leitor</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>Não há gravação na língua «%1»: é reproduzida a original.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Guardar a figura</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Carregar uma figura</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>A imagem não pode ser codificada: %1. Nada foi guardado.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 não é um ficheiro de figura: %2. Nenhuma definição foi alterada.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>O ficheiro de figura %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> mas com outro ficheiro de figura</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>O ficheiro de definições %1: %2; são usadas as aberturas originais.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>O ficheiro de definições %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Figuras *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>A imagem %1 é também a imagem de %2: o nome de uma imagem é o nome da figura com o último carácter substituído por %3.

Substituí-la pela imagem de %4? %2 passaria então a ser carregada sem a sua imagem.

«Não» não guarda nada: escolha um nome que difira antes do último carácter para manter as duas imagens.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 não pode ser escrito: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Nada foi guardado: todos os ficheiros estão como estavam.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Como estavam: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Novos: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Removidos: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Falta a imagem %2 (%1): esta figura foi guardada no tamanho «%3» (%4). Escolha «%3» e carregue-a de novo.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>A imagem %1 não pode ser lida: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>A imagem %1 não foi guardada com %2%3: não é mostrada. «FAZER a fig.!» faz a imagem das definições carregadas.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>O ficheiro de definições %1 foi guardado com outro ficheiro de figura, não com %2 (uma gravação foi interrompida, ou os ficheiros foram misturados): não é usado, e todas as extensões estão desligadas.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>tudo bem</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>erro-de-escrita</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>erro!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>operação OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>x inic. =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>y inic. =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>rato ativo</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>FAZER a fig.!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>tipo FOTO</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Fazer a figura de difração</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negativo da figura</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Figura em PONTOS</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>Figura FOTO</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>imagem em PONTOS</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>imagem FOTO</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>tipo PONTOS </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>rato NÃO</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>rato SIM!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
A forma é traçada em campo distante: o banco ótico sem lente só é calculado para as aberturas originais.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>figura de difração – um clique liga/desliga o modo rato</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>figura de difração</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Guardar imagem &amp;como…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Imprimir na &amp;resolução da impressora</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Não há imagem para guardar: faça primeiro a figura.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Resolução: quantas vezes mais larga e mais alta será a imagem (1 a %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser escrito: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagem como</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Mova o ponteiro sobre a imagem.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>de (%1, %2) a (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Medir: arraste sobre a imagem de um ponto para outro.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 desligado</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(centro): </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Config. impr.</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Imprimir a figura</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar a impressora</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Tamanho de impressão </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>A impressora não consegue iniciar o trabalho.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Impressão interrompida a pedido! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Pré-visualização da abertura à escala</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (grelha %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>a máscara %1 não pode ser usada: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>Marcas &amp;teóricas</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Régua e leitura (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>&amp;Medir arrastando</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Luz fraca (gama 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Luz fraca: &amp;gama…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Figura em &amp;direto</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;Sobre as ajudas didáticas</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Luz fraca</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Luz fraca (gama %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gama de visualização, de 0.2 a 1 (mais pequeno mostra a luz fraca mais clara; 1 mostra a imagem tal como calculada):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Ampliação</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Ecrã &amp;inteiro</translation>
    </message>
</context>
</TS>
