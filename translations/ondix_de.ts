<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>Beugungsbild...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>an %1 (Öffnung), beleuchtet mit </translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % %2 Licht</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rotem</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grünem</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauem</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 (relative) Zeit = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, Zeit = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>Radius =%1µm</translation>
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
        <translation>Anzeige-Gamma = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>Lineal: Millimeter der Beobachtungsebene ab der Mitte</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>Schirm %1 m entfernt, in der Brennebene einer Linse der Brennweite %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>Schirm %1 m entfernt ohne Linse: das Licht, das dort ankommt</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>Bild hinter einer zweiten Linse gleicher Brennweite; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>Filter %1 (mm) in der Brennebene</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>kein Filter</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>weißes Licht 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>echte Farben (CIE 1931 2 Grad); Licht außerhalb 380-780 nm ist unsichtbar</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>physikalische Helligkeit: Mitte wie (N x Fläche)^2 / Wellenlänge^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>voller Bereich: Kreise auch jenseits des J1-Arguments 16.1 gezeichnet</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>automatische Belichtung: %1 zusätzlich zur Belichtungszeit</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>Belichtung %1 zusätzlich zur Belichtungszeit</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>Öffnung %1 (µm) anstelle der obigen Öffnungen</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>Öffnung: die Maske %1, %2 µm breit, anstelle der obigen Öffnungen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Ursprüngliche Texte (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>Version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>DEUTSCH</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Fraunhofer-Beugung
des Lichts</translation>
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
        <translation>ONDIX 0.99(de) - Ebene der Öffnungen</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>Doppelklick zum Schließen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>Art der Öffnung</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>Beugungsbild aus PUNKTEN</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>FOTOrealistisches Beugungsbild</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Bildart</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Beugungsb.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>zum Fenster &apos;Beugungsbild&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Bildart</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Öffnung</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Größe..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Licht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Beugungs&amp;bild</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Fenster Beugungsbild</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>Beugungsbild erzeugen</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 offenes Fenster</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>nur ein Fenster offen </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Tonhilfe</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>Tasten der Tonhilfe einschalten</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>Hilfetext zeigen</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>über..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>Spalt             </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>Rechteck   </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>Kreis      </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PUNKT  </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>Spalt </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Beenden ?</translation>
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
ONDIX 0.99 - Fraunhofer-Beugung des Lichts

Dies ist die Ebene der Öffnungen: ein undurchsichtiger Schirm mit einem oder mehreren kleinen Löchern, beleuchtet mit rotem, grünem und blauem Licht. Das Programm zeigt das Beugungsbild, das die Löcher auf einem 1 m entfernten Schirm erzeugen.

So beginnen Sie:
1. Doppelklicken Sie auf diesen Text, um ihn zu schließen.
2. Schalten Sie das Licht ein: bewegen Sie die roten, grünen und blauen Balken im Feld Licht (alle drei beginnen bei 0 %, ein jetzt erzeugtes Bild wäre dunkel).
3. Wählen Sie die Öffnung („Öffnung“: Spalt, Rechteck oder Kreis) und stellen Sie im Feld Abmessungen ihre Größe, die Anzahl der Öffnungen und ihren Abstand ein.
4. Wählen Sie unter „Bildart“ FOTO (ein stetiges Bild) oder PUNKT (farbige Körner).
5. Drücken Sie „Beugungsb.“, dann im Fenster des Beugungsbildes „ERZEUGE B.bild!“.
6. Klicken Sie auf das Bild, um einen Punkt festzulegen; dann zeichnet „Art des Graphen“ Schnitte durch ihn.

Versuchen Sie: einen Spalt von 100 µm in rotem Licht, dann zwei oder drei Spalte; dann einen Kreis. Wo liegen die dunklen Stellen, und wie wandern sie, wenn Sie die Größe oder die Farbe ändern?

Die Felder lassen sich durch Klicken, Halten und Ziehen verschieben und schließen sich bei Doppelklick; „Größe..“ und „Licht - Intensität“ holen sie zurück. Ein Rechtsklick auf einen Schieberegler bietet seine Hilfe an.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(de) - Ebene des Beugungsbildes </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Beugungsbild</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unktion</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Druck/Datei</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>big</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>Filter EIN </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>Filter AUS</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Zurück zu Fenster 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Zurück zu Fenster 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Beugungs&amp;bild</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Große Ansicht</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Graphen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Beliebige Form</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maske</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Zeichnung</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>&amp;Aus: die ursprünglichen Öffnungen</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>Die Öffnungsebene, maßstabsgetreu:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Maske &amp;laden…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>keine Maske geladen</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Breite der Maske auf der Öffnungsebene in Mikrometern</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>Masken&amp;breite:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Vieleck: Ecken anklicken, die letzte doppelt</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Kreis: vom Mittelpunkt aus ziehen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>Die Maske %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 Pixel)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>die Zeichnung lässt sich nicht kodieren: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Wählen Sie eine Form aus der Bibliothek.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Laden Sie zuerst eine Maske.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Zeichnen Sie zuerst ein Vieleck oder einen Kreis.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Masken (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Ein PNG- oder BMP-Bild: Weiß ist offen, Schwarz undurchsichtig, Grau lässt einen Teil des Lichts durch. Seine Breite wird auf die Öffnungsebene gelegt.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Zeichnen Sie die offenen Teile in die Vorschau, auf einem %1-µm-Raster über %2 µm. OK speichert die Zeichnung als Maskenbild, das ein gespeichertes Bild nennt.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Beliebige Form…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>Öffnung(en) in einem großen, undurchsichtigen Schirm</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. X-Richtung !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..einige Details fehlen (X-Richtung) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. Y-Richtung !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..einige Details fehlen (Y-Richtung) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Optische Bank</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Schirmabstand in Metern</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Linse dieser Brennweite vor dem Schirm</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>Schirm&amp;abstand:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Mit der Linse zeigt der Schirm das Fernfeldbild. Ohne sie zeigt er das Licht, das dort ankommt: das Nahfeld, wenn die Öffnungen breit gegenüber den Fresnel-Zonen sind (W²/λz nicht klein).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Optische Bank…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Fresnel-Zahl der Öffnungen: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Die Graphen zeigen die Fernfeldkurven, die die Linse ergäbe.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>in großer Ansicht </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Ohne Linse werden die drei Lichter wie ursprünglich gemalt: weißes Licht, echte Farben und physikalische Helligkeit brauchen die Linse.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Ohne Linse wird jeder Kreis schon über das ganze Bild berechnet: der volle Bereich ändert nichts.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Abmessungen..(Doppelklick schließt; klicken, halten und ziehen verschiebt)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>Abstand der Öffnungsmitten in X-Richtung</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>Größe der Öffnung(en) in X-Richtung (beim Kreis der Durchmesser)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>Anzahl der Öffnungen in X-Richtung</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>Abstand der Öffnungsmitten in Y-Richtung </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>Größe der Öffnung(en) in Y-Richtung </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>Anzahl der Öffnungen in Y-Richtung</translation>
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
        <translation>mittl. RGB-Int. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>mittlere (relative) RGB-Intensität des Beugungsbildes</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intens..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>Graph(en) der (relativen) Intensität</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>Formf.</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>Graph(en) des Formfaktors</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>Gitterf.</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>Graph(en) des Gitterfaktors</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Art des Graphen</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>Graph(en) für Rot (EIN/AUS)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>Graph(en) für Grün (EIN/AUS)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>Graph(en) für Blau (EIN/AUS)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>letzte Graphen für</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>untere 10% der Graphenhöhe zeigen..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Y-Graph</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>X-Graph</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Graphen löschen</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>beide Graphen löschen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Gitterfaktor</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Mittlere RGB-Intensität </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Neuen Y-Graph hinzufügen</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Neuer Y-Graph</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Neuen X-Graph hinzufügen</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Neuer X-Graph</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Dicke Linien (X-Graph)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Dicke Linien (Y-Graphen)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>jetzt 100% der Graphenhöhe, wird geändert auf</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>jetzt 10% der Graphenhöhe, wird geändert auf</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>Formfakt.</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>Gitterfakt.</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>mittl. RGB E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ neuer Graph</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>neuen Graph über den alten zeichnen</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Neuer Graph</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>neuer Graph auf leerer Fläche</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Dicke Linien</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>dicke Linien (wenn angekreuzt)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>„%1“ ist für eine Öffnung beliebiger Form nicht definiert: es gehört zu Reihen gleicher Öffnungen. „Intens..“ und „mittl. RGB-Int.“ zeigen den Schnitt der Form.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..auf 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..auf 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>Abspielen/Pause/Stopp-Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>Tonhilfe (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>Inhalt der Texthilfe</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>(Text-)Hilfe</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>(Ton-)Hilfe </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>(Ton-)Hilfe  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Ondix-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>Die Hilfedatei „%1“ ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Hilfedatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Die Hilfe gehört in den Basisordner des Programms; er steht in der Datei „slike“ im aktuellen Ordner, oder es ist der installierte Datenordner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Dieses Thema hat keine Hilfe in der Sprache „%1“: die ursprüngliche Hilfe wird gezeigt.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Bild hinter einer zweiten Linse</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>Die Öffnung, wie eine zweite Linse sie durch den Filter abbildet (umgekehrt, Vergrößerung 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>kein Filter</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>Irisblende</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Zentralblende</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>Ordnungen</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Was in der Ebene des Beugungsbildes zwischen den Linsen steht</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>Der Radius der Irisblende oder Zentralblende, die Breite des Spalts</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>Der Winkel des Spalts zur Horizontalen, gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Die Ordnungen des Gitters, die durchgelassen werden, z. B. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Filtermaske laden…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>Die Filtermaske %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Filtermaske laden</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Bilder der Ebene des Beugungsbildes (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>Das Bild braucht die Linse, die das Beugungsbild in ihrer Brennebene zeichnet.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Ordnungen sind die eines Gitters aus Spalten: wählen Sie Spalt und Nhor 2 oder mehr.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Bild hinter einer zweiten Linse</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Wellenlängen…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Echte Farben</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>jedes Licht in der Farbe, die das Auge sieht</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Weißes Licht</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>ein Spektrum von 380 bis 780 nm statt der drei Lichter</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Physikalische Helligkeit</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>Mitte wie (Öffnungen x Fläche)^2 / Wellenlänge^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Voller Bereich</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>Kreise über das ganze Bild gezeichnet</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>das hellste Pixel voll belichtet; der Faktor steht über dem Bild und im Druck</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Belichtungsstufen…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>jede Stufe verdoppelt die Belichtung; der Faktor steht neben dem Bild</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Wellenlängen</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Rotes Licht:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Grünes Licht:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Blaues Licht:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Weißes Licht:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Belichtungsstufen</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Ursprünglich: 800, 500 und 400 nm. Licht außerhalb 380–780 nm ist in echten Farben unsichtbar.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Jede Stufe verdoppelt die Belichtung (+1) oder halbiert sie (-1); 0 ist die ursprüngliche Belichtung.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Licht..(Doppelklick schließt; klicken, halten und ziehen verschiebt)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>Vergrößerung=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>Vergrößerung des Beugungsbildes</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>(relative) Zeit = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>(relative) Belichtungszeit</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>(relative) j (rotes Licht)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>(relative) j (grünes Licht)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>(relative) j (blaues Licht)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>rote Farbe</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>grüne Farbe</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>blaue Farbe</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>(symbolische) Größe des Beugungsbildes</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..der roten Farbe..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..der grünen Farbe..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..der blauen Farbe..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>Vergrößerung = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>(relative) Zeit = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>Vergrößerung = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>(relative) Zeit = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Die Aufnahme %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Die Aufnahme %1 kann nicht geöffnet werden: die Datei fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>es wurde kein Tonausgabegerät gefunden.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>das Tonsystem ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Aufnahme anhalten</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Aufnahme beenden und Abspieler ausblenden</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>Es gibt keine Aufnahme in der Sprache „%1“: die ursprüngliche wird abgespielt.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Beugungsbild speichern</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Beugungsbild laden</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>Das Bild lässt sich nicht kodieren: %1. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 ist keine Bilddatei von Ondix: %2. Keine Einstellung wurde geändert.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>Die Bilddatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation>, aber mit einer anderen Bilddatei</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>Die Einstellungsdatei %1: %2; die ursprünglichen Öffnungen werden verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>Die Einstellungsdatei %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Ondix-Bilder *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>Das Bild %1 ist auch das Bild von %2: der Name eines Bildes ist der Name der Bilddatei, deren letztes Zeichen durch %3 ersetzt ist.

Durch das Bild von %4 ersetzen? %2 würde dann ohne sein Bild geladen.

Nein speichert nichts: wählen Sie einen Namen, der sich vor dem letzten Zeichen unterscheidet, um beide Bilder zu behalten.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Nichts wurde gespeichert: jede Datei ist, wie sie war.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Wie zuvor: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Neu: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Entfernt: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Das Bild %2 (%1) fehlt: dieses Beugungsbild wurde in der Größe „%3“ gespeichert (%4). Wählen Sie „%3“ und laden Sie es erneut.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>Das Bild %1 wurde nicht mit %2%3 gespeichert: es wird nicht gezeigt. „ERZEUGE B.bild!“ erzeugt das Bild der geladenen Einstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>Die Einstellungsdatei %1 wurde mit einer anderen Bilddatei gespeichert, nicht mit %2 (ein Speichern wurde unterbrochen, oder die Dateien wurden vermischt): sie wird nicht verwendet, und jede Erweiterung ist aus.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>Schreib-Fehler</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>Vorgang OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>Anf.x =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>Anf.y =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>Maus aktiv</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>ERZEUGE B.bild!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>FOTO-Art</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Beugungsbild erzeugen</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negativ des Beugungsbildes</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>PUNKT-Beugungsbild</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>FOTO-Bild</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>PUNKT-Bild</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>FOTO-Bild</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>PUNKT-Art </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>Maus AUS</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>Maus EIN!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
Die Form wird im Fernfeld gezeichnet: die optische Bank ohne Linse wird nur für die ursprünglichen Öffnungen berechnet.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>Beugungsbild – Klick schaltet den Mausmodus EIN/AUS</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>Beugungsbild</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Bild speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>In Drucker&amp;auflösung drucken</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Es gibt kein Bild zu speichern: erzeugen Sie zuerst das Beugungsbild.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Auflösung: wie viel Mal breiter und höher soll das Bild sein (1 bis %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Bewegen Sie den Zeiger über das Bild.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>von (%1, %2) bis (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Messen: über das Bild von einer Stelle zur anderen ziehen.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(Mitte): </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Druckereinr.</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Beugungsbild drucken</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Druckgröße </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>Der Drucker kann den Auftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Drucken auf Wunsch abgebrochen! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Maßstabsgetreue Vorschau der Öffnung</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (Raster %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>die Maske %1 ist nicht verwendbar: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>Theorie&amp;marken</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Lineal und Anzeige (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>&amp;Messen durch Ziehen</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Schwaches Licht (Gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Schwaches Licht: &amp;Gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Mitlaufendes &amp;Bild</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;Über die Lehrhilfen</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Schwaches Licht</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Schwaches Licht (Gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Anzeige-Gamma, von 0.2 bis 1 (kleiner zeigt schwaches Licht heller; 1 zeigt das Bild wie berechnet):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Vergrößerung</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
</TS>
