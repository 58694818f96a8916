<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – Fraunhofer-Beugung</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>Das Fraunhofer-Beugungsbild von Spalten, Rechtecken und Kreisen, 1 m hinter den Öffnungen.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Einstellungen der Öffnungen, des Lichts und des Bildes</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (nebeneinander)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (untereinander)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, Breite (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, Höhe (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, Abstand nebeneinander (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, Abstand untereinander (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>Rot, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>Grün, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>Blau, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>Vergrößerung (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>Belichtungszeit (relativ)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Gewähltes Licht</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>Wellenlängen R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>rotes Licht (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>grünes Licht (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>blaues Licht (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>wahre Farben der Wellenlängen</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>weißes Licht (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>physikalische Helligkeit</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>automatische Belichtung (hellstes Pixel voll)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>Blendenstufen der Belichtung (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>voller Bereich (Kreise über die J1-Tabelle hinaus)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Bildart</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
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
        <source>noise filter (DOT)</source>
        <translation>Rauschfilter (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>Theoriemarken</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>Millimeterlineal</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>Anzeige-Gamma</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Art des Graphen</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>Gitterfaktor</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>mittlere Farbintensität</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>Maßstab des Graphen</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>ganze Kurve (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>schwache Teile ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Beugungsbild</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>Das Bild ist dunkel, weil alle drei Lichter auf 0 % stehen: Geben Sie Rot, Grün oder Blau etwas Licht (oder wählen Sie weißes Licht), um ein Beugungsbild zu sehen.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Hilfe: Farbe des Lichts</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Beugungsbild. Bewegen Sie den Zeiger oder die Pfeiltasten darüber, um Lagen abzulesen; klicken Sie oder drücken Sie Enter, um den Schnittpunkt der Graphen zu setzen.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Graph entlang der Spalte durch den Schnittpunkt</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Graph entlang der Zeile durch den Schnittpunkt</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Werte der Graphen durch den Schnittpunkt</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>Abstand von der Mitte (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>kein Schnittpunkt</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>PNG herunterladen</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Hilfe: das Bild, der Schnittpunkt, die Tastatur</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Link zu diesem Beugungsbild</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, Schieberegler</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Nicht gezeigt: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>Der Simulator konnte nicht starten: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Der Hilfetext konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Dieses Thema hat in dieser Sprache keine Hilfe: Die vorgesehene Hilfe wird gezeigt.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>Schnittpunkt x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>gemessen: %1 px = %2 mm, %3 mrad voneinander</translation>
    </message>
</context>
</TS>
