<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>patrón de difracción...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>en %1 (abertura), iluminada con</translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % de luz %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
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
        <translation>rendija</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 tiempo (relativo) = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, tiempo = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>radio =%1µm</translation>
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
        <translation>gamma de pantalla = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>regla: milímetros del plano de observación desde el centro</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>pantalla a %1 m, en el plano focal de una lente de distancia focal %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>pantalla a %1 m sin lente: la luz que llega allí</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>imagen detrás de una segunda lente de la misma distancia focal; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filtro %1 (mm) en el plano focal</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sin filtro</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>luz blanca 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>colores reales (CIE 1931 2 grados); la luz fuera de 380-780 nm es invisible</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>brillo físico: centro como (N x área)^2 / longitud de onda^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>rango completo: círculos trazados más allá del argumento 16.1 de J1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>exposición automática: %1 además del tiempo de exposición</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>exposición %1 además del tiempo de exposición</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>abertura %1 (µm) en lugar de las aberturas de arriba</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>abertura: la máscara %1, de %2 µm de ancho, en lugar de las aberturas de arriba</translation>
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
        <translation>Textos originales (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ESPAÑOL</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Difracción de Fraunhofer
de la luz</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>¡Vale!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(es) - plano de las aberturas</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>doble clic para cerrar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Rendija</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Rectáng.</translation>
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
        <translation>rendija</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>patrón de difracción de PUNTOS</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>patrón de difracción FOTOrrealista</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo de patrón</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Hacer patrón</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>ir a la ventana &apos;patrón de difracción&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>salir del programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Tipo de imagen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>A&amp;bertura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Tamaño..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Luz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Patrón de difracción</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Ventana del patrón</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>hacer el patrón de difracción</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 ventana abierta</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>solo una ventana abierta </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Ayuda sonora</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>activar los botones de ayuda sonora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>mostrar el texto de ayuda</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>acerca de..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>rendija           </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>rectángulo </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>círculo    </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PUNTOS </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>rendija </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTOGRAFÍA</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>¿Salir?</translation>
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
ONDIX 0.99 - Difracción de Fraunhofer de la luz

Este es el plano de las aberturas: una pantalla opaca con uno o varios agujeros pequeños, iluminada con luz roja, verde y azul. El programa muestra el patrón de difracción que forman los agujeros en una pantalla situada a 1 m.

Cómo empezar:
1. Haga doble clic en este texto para cerrarlo.
2. Encienda la luz: mueva las barras roja, verde y azul del panel Luz (las tres empiezan en 0 %, así que un patrón hecho ahora saldría oscuro).
3. Elija la abertura («Abertura»: rendija, rectángulo o círculo) y ajuste su tamaño, el número de aberturas y su distancia en el panel Dimensiones.
4. Elija FOTO (una imagen continua) o PUNTOS (granos de color) en «Tipo de patrón».
5. Pulse «Hacer patrón» y luego «¡HACER patr.!» en la ventana del patrón.
6. Haga clic en el patrón para fijar un punto; luego «Tipo de gráfica» traza cortes que pasan por él.

Pruebe: una rendija de 100 µm con luz roja, luego dos o tres rendijas; después un círculo. ¿Dónde están las zonas oscuras y cómo se desplazan al cambiar el tamaño o el color?

Los paneles se mueven al hacer clic, mantener y arrastrar, y se cierran con doble clic; «Tamaño..» y «Luz - Intensidad» los hacen volver. Un clic derecho en una barra de desplazamiento ofrece su ayuda.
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
        <translation>ONDIX 0.99(es) - plano del patrón de difracción </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Patrón de difracción</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>&amp;Función</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Impr./Archivo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>ruido</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filtro ACTIVO </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filtro INACTIVO</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Volver a la ventana 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Volver a la ventana 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Patrón de difracción</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Tamaño estándar</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Tamaño grande</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruido</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Gráficas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Forma libre</translation>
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
        <translation>&amp;Dibujo</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>&amp;Apagado: las aberturas originales</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>El plano de las aberturas, a escala:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Cargar &amp;máscara…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>ninguna máscara cargada</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Anchura de la máscara en el plano de las aberturas en micrómetros</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>A&amp;nchura de máscara:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Polígono: haga clic en sus vértices, doble clic en el último</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Círculo: arrastre desde su centro</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Bo&amp;rrar</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>La máscara %1 no se puede usar: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 píxeles)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>el dibujo no se puede codificar: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Elija una forma de la biblioteca.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Cargue primero una máscara.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Dibuje primero un polígono o un círculo.</translation>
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
        <translation>Una imagen PNG o BMP: el blanco es abierto, el negro opaco, el gris deja pasar parte de la luz. Su anchura se extiende sobre el plano de las aberturas.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Dibuje las partes abiertas en la vista previa, en una cuadrícula de %1 µm sobre %2 µm. OK guarda el dibujo como imagen de máscara, que el patrón guardado nombra.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Forma libre…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>abertura(s) en una pantalla grande y opaca</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. ¡dirección X!</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..¡faltan detalles (dirección X)!</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. ¡dirección Y!</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..¡faltan detalles (dirección Y)!</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Banco óptico</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Distancia de la pantalla en metros</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Lente de esa distancia focal delante de la pantalla</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Distancia de la pantalla:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Con la lente, la pantalla muestra el patrón de campo lejano. Sin ella, muestra la luz que llega allí: el campo cercano cuando las aberturas son anchas frente a las zonas de Fresnel (W²/λz no pequeño).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Banco óptico…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Número de Fresnel de las aberturas: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Las gráficas muestran las curvas de campo lejano que daría la lente.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>en tamaño grande </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Sin lente, las tres luces se pintan como en el original: la luz blanca, los colores reales y el brillo físico necesitan la lente.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Sin lente, cada círculo ya se calcula sobre toda la imagen: el rango completo no cambia nada.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Dimensiones..(doble clic para cerrar; clic, mantener y arrastrar para mover)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>distancia entre los centros de las aberturas en dirección X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>tamaño de la(s) abertura(s) en dirección X (diámetro en el caso del círculo)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>número de aberturas en dirección X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>distancia entre los centros de las aberturas en dirección Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>tamaño de la(s) abertura(s) en dirección Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>número de aberturas en dirección Y</translation>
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
        <translation>int. RGB med. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>intensidad RGB (relativa) media del patrón</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intensid..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>gráfica(s) de la intensidad (relativa)</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>F. forma</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>gráfica(s) del factor de forma</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>F. red</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>gráfica(s) del factor de red</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo de gráfica</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>gráfica(s) del rojo (SÍ/NO)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>gráfica(s) del verde (SÍ/NO)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>gráfica(s) del azul (SÍ/NO)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>últimas gráficas para</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..al 10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>mostrar el 10% inferior de la gráfica..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Gráfica Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Gráfica X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Borrar gráficas</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>borrar ambas gráficas</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Factor de red</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Intensidad RGB media </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Añadir gráfica Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Nueva gráfica Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Añadir gráfica X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Nueva gráfica X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Líneas gruesas (gráfica X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Líneas gruesas (gráficas Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>ahora 100% de la altura de la gráfica, pero cambiará a</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>ahora 10% de la altura de la gráfica, pero cambiará a</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidad</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>fact. forma</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>fact. red</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>RGB med. E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ nueva gráfica</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>trazar la nueva gráfica sobre la anterior</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Nueva gráfica</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>nueva gráfica sobre fondo vacío</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Líneas gruesas</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>líneas gruesas (si está marcado)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>«%1» no está definido para una abertura de forma libre: corresponde a redes de aberturas iguales. «Intensid..» e «int. RGB med. » muestran el corte de la forma.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..al 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..al 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>reproducir/pausa/parar-volver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>ayuda sonora (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>contenido de la ayuda escrita</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>ayuda (escrita)</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>ayuda (sonora) </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>ayuda (sonora)  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Ayuda de Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>El archivo de ayuda «%1» no es un archivo ordinario.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>El archivo de ayuda «%1» no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>El archivo de ayuda «%1» no tiene el tema %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;La ayuda está en la carpeta base del programa; esta se nombra en el archivo «slike» de la carpeta actual, o es la carpeta de datos instalada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Este tema no tiene ayuda en el idioma «%1»: se muestra la ayuda original.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Imagen detrás de una segunda lente</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>La abertura tal como la forma una segunda lente a través del filtro (invertida, aumento 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sin filtro</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>diafragma iris</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>obturador</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>rendija</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>órdenes</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Lo que hay en el plano del patrón entre las lentes</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>El radio del diafragma iris o del obturador, el ancho de la rendija</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>El ángulo de la rendija con la horizontal, en sentido antihorario</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Los órdenes de la red que pasan, p. ej. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Cargar máscara de filtro…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>La máscara de filtro %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Cargar máscara de filtro</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Imágenes del plano del patrón (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>La imagen necesita la lente que dibuja el patrón en su plano focal.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Los órdenes son los de una red de rendijas: elija rendija y Nhor 2 o más.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Imagen detrás de una segunda lente</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Longitudes de onda…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Colores reales</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>cada luz en el color que ve el ojo</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Luz blanca</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>un espectro de 380 a 780 nm en lugar de las tres luces</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Brillo físico</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>centro como (aberturas x área)^2 / longitud de onda^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Rango completo</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>círculos trazados sobre toda la imagen</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>el píxel más claro expuesto al máximo; el factor se muestra sobre la imagen y en la impresión</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Pasos de exposición…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>cada paso duplica la exposición; el factor se muestra junto a la imagen</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Longitudes de onda</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Luz roja:</translation>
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
        <translation>Luz blanca:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Pasos de exposición</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Original: 800, 500 y 400 nm. La luz fuera de 380–780 nm es invisible en colores reales.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Cada paso duplica la exposición (+1) o la reduce a la mitad (-1); 0 es la exposición original.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Luz..(doble clic para cerrar; clic, mantener y arrastrar para mover)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>aumento=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>aumento del patrón</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>tiempo (relativo) = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>tiempo (relativo) de exposición</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>j (relativa) (luz roja)</translation>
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
        <translation>color rojo</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>color verde</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>color azul</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>tamaño (simbólico) del patrón</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..de color rojo..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..de color verde..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..de color azul..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>aumento = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>tiempo (relativo) = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>aumento = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>tiempo (relativo) = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>No se puede reproducir la grabación %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>No se puede abrir la grabación %1: el archivo no existe o no se puede leer.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>no se encontró ningún dispositivo de salida de sonido.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>el sistema de sonido no está disponible.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Reproducir la grabación</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Pausar la grabación</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Detener la grabación y ocultar el reproductor</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>No hay grabación en el idioma «%1»: se reproduce la original.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Guardar el patrón</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Cargar un patrón</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>La imagen no se puede codificar: %1. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 no es un archivo de patrón: %2. No se cambió ningún ajuste.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>El archivo de patrón %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> pero con otro archivo de patrón</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>El archivo de ajustes %1: %2; se usan las aberturas originales.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>El archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Patrones *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>La imagen %1 es también la imagen de %2: el nombre de una imagen es el nombre del patrón con su último carácter sustituido por %3.

¿Sustituirla por la imagen de %4? %2 se cargaría entonces sin su imagen.

«No» no guarda nada: elija un nombre que difiera antes de su último carácter para conservar ambas imágenes.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 no se puede escribir: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>No se guardó nada: cada archivo está como estaba.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Como estaban: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Nuevos: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Eliminados: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Falta la imagen %2 (%1): este patrón se guardó en tamaño «%3» (%4). Elija «%3» y cárguelo de nuevo.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>La imagen %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>La imagen %1 no se guardó con %2%3: no se muestra. «¡HACER patr.!» hace la imagen de los ajustes cargados.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>El archivo de ajustes %1 se guardó con otro archivo de patrón, no con %2 (se interrumpió un guardado, o se mezclaron los archivos): no se usa, y toda extensión queda desactivada.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>escrito</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>error-de-escritura</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>¡error!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>lectura OK</translation>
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
        <translation>ratón activo</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>¡HACER patr.!</translation>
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
        <translation>Hacer el patrón de difracción</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negativo del patrón</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Patrón de PUNTOS</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>Patrón FOTO</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>imagen de PUNTOS</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>imagen FOTO</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>tipo PUNTOS </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>ratón NO</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>¡ratón SÍ!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
La forma se traza en campo lejano: el banco sin lente solo se calcula para las aberturas originales.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>patrón de difracción – un clic activa/desactiva el modo ratón</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>patrón de difracción</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Guardar imagen &amp;como…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Imprimir a la &amp;resolución de la impresora</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>No hay imagen que guardar: haga primero el patrón.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Resolución: ¿cuántas veces más ancha y alta la imagen (1 a %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Mueva el puntero sobre la imagen.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>de (%1, %2) a (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Medir: arrastre sobre la imagen de un lugar a otro.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 desactivado</translation>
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
        <translation>Imprimir el patrón</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Tamaño de impresión </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>La impresora no puede iniciar el trabajo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>¡Impresión cancelada a petición! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Vista previa de la abertura a escala</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (cuadrícula %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>la máscara %1 no se puede usar: %2</translation>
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
        <translation>&amp;Marcas teóricas</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Regla y lectura (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>M&amp;edir arrastrando</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>Luz &amp;débil (gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Luz débil: &amp;gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Patrón en &amp;vivo</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;Acerca de las ayudas didácticas</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Luz débil</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>Luz &amp;débil (gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gamma de pantalla, de 0.2 a 1 (menor muestra la luz débil más clara; 1 muestra la imagen tal como se calculó):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>Am&amp;pliación</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
</TS>
