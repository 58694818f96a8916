<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – diffrazione di Fraunhofer</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>La figura di diffrazione di Fraunhofer di fenditure, rettangoli e cerchi, a 1 m dietro le aperture.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Impostazioni delle aperture, della luce e dell'immagine</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenditura</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (in larghezza)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (in altezza)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, larghezza (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, altezza (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, distanza in larghezza (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, distanza in altezza (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>rosso, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>verde, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>blu, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>ingrandimento (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>tempo di esposizione (relativo)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Luce scelta</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>lunghezze d'onda R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>luce rossa (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>luce verde (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>luce blu (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>colori veri delle lunghezze d'onda</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>luce bianca (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>luminosità fisica</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>esposizione automatica (pixel più luminoso pieno)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>stop di esposizione (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>intervallo completo (cerchi oltre la tabella di J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo di figura</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Dimensione dell'immagine</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>noise filter (DOT)</source>
        <translation>filtro del rumore (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>segni teorici</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>righello millimetrico</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gamma di visualizzazione</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo di grafico</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensità</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>fattore di forma</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>fattore di reticolo</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>intensità media dei colori</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>scala del grafico</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>curva intera (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>parti deboli ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figura di diffrazione</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>L'immagine è scura perché tutte e tre le luci sono a 0 %: date un po' di luce al rosso, al verde o al blu (o scegliete la luce bianca) per vedere una figura.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Aiuto: colore della luce</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Figura di diffrazione. Muovete il puntatore o usate i tasti freccia sopra di essa per leggere le posizioni; fate clic o premete Invio per fissare il punto di sezione dei grafici.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Grafico lungo la colonna che passa per il punto di sezione</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Grafico lungo la riga che passa per il punto di sezione</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Valori dei grafici per il punto di sezione</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>distanza dal centro (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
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
        <translation>nessun punto di sezione</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Scarica PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Aiuto: l'immagine, il punto di sezione, la tastiera</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Collegamento a questa figura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, cursore</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aiuto: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Non mostrato: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>Il simulatore non è riuscito ad avviarsi: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Non è stato possibile caricare il testo dell'aiuto.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Questo argomento non ha aiuto in questa lingua: viene mostrato l'aiuto previsto.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>punto di sezione x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>misurato: %1 px = %2 mm, %3 mrad di distanza</translation>
    </message>
</context>
</TS>
