<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – difracción de Fraunhofer</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>El patrón de difracción de Fraunhofer de rendijas, rectángulos y círculos, a 1 m detrás de las aberturas.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Ajustes de las aberturas, la luz y la imagen</translation>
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
        <translation>rendija</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (a lo ancho)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (a lo alto)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, anchura (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, altura (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, distancia a lo ancho (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, distancia a lo alto (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>rojo, 800 nm (%)</translation>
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
        <translation>aumento (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>tiempo de exposición (relativo)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Luz elegida</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>longitudes de onda R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>luz roja (nm)</translation>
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
        <translation>colores verdaderos de las longitudes de onda</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>luz blanca (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>brillo físico</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>exposición automática (píxel más brillante lleno)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>pasos de exposición (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>rango completo (círculos más allá de la tabla de J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo de patrón</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de la imagen</translation>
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
        <translation>filtro de ruido (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>marcas teóricas</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>regla milimétrica</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gamma de visualización</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo de gráfica</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidad</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>factor de forma</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>factor de red</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>intensidad media de los colores</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>escala de la gráfica</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>curva entera (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>partes débiles ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Patrón de difracción</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>La imagen está oscura porque las tres luces están al 0 %: dé algo de luz al rojo, al verde o al azul (o elija luz blanca) para ver un patrón.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Ayuda: color de la luz</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Patrón de difracción. Mueva el puntero o use las flechas sobre él para leer posiciones; haga clic o pulse Intro para fijar el punto de corte de las gráficas.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Gráfica a lo largo de la columna que pasa por el punto de corte</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Gráfica a lo largo de la fila que pasa por el punto de corte</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Valores de las gráficas por el punto de corte</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>distancia al centro (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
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
        <translation>media</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>ningún punto de corte</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Descargar PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Ayuda: la imagen, el punto de corte, el teclado</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Enlace a este patrón</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, control deslizante</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>No se muestra: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>El simulador no pudo arrancar: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>No se pudo cargar el texto de ayuda.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Este tema no tiene ayuda en este idioma: se muestra la ayuda prevista.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>punto de corte x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>medido: %1 px = %2 mm, %3 mrad de separación</translation>
    </message>
</context>
</TS>
