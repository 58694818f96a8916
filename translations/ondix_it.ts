<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>figura di diffrazione...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>su %1 (apertura), illuminata con</translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % di luce %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossa</translation>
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
        <source>slit</source>
        <translation>fenditura</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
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
        <translation>raggio =%1µm</translation>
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
        <translation>gamma di visualizzazione = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>righello: millimetri del piano di osservazione dal centro</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>schermo a %1 m, nel piano focale di una lente di focale %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>schermo a %1 m senza lente: la luce che vi arriva</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>immagine dietro una seconda lente della stessa focale; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filtro %1 (mm) nel piano focale</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>senza filtro</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>luce bianca 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>colori reali (CIE 1931 2 gradi); la luce fuori da 380-780 nm è invisibile</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>luminosità fisica: centro come (N x area)^2 / lunghezza d&apos;onda^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>intervallo completo: cerchi tracciati oltre l&apos;argomento 16.1 di J1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>esposizione automatica: %1 in aggiunta al tempo di esposizione</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>esposizione %1 in aggiunta al tempo di esposizione</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>apertura %1 (µm) al posto delle aperture sopra</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>apertura: la maschera %1, larga %2 µm, al posto delle aperture sopra</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>Li&amp;ngua</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Testi originali (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>versione 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ITALIANO</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Diffrazione di Fraunhofer
della luce</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>Va bene!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(it) - piano delle aperture</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>doppio clic per chiudere</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Fenditura</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Rettang.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>tipo di apertura</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenditura</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>figura di diffrazione a PUNTI</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>figura di diffrazione FOTOrealistica</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Tipo di figura</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Crea fig.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>vai alla finestra &apos;figura di diffrazione&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>esci dal programma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Tipo di figura</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>A&amp;pertura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Dimensioni..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Luce</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figura di &amp;diffrazione</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Finestra figura di diffr.</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>crea la figura di diffrazione</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 finestra aperta</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>una sola finestra aperta </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Guida audio</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>attiva i pulsanti della guida audio</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>mostra il testo della guida</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>informazioni..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>fenditura         </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>rettangolo </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>cerchio    </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PUNTI  </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>fenditura </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>rettangolo</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Uscire ?</translation>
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
ONDIX 0.99 - Diffrazione di Fraunhofer della luce

Questo è il piano delle aperture: uno schermo opaco con uno o più piccoli fori, illuminato con luce rossa, verde e blu. Il programma mostra la figura di diffrazione che i fori producono su uno schermo posto a 1 m.

Per cominciare:
1. Fai doppio clic su questo testo per chiuderlo.
2. Accendi la luce: sposta le barre rossa, verde e blu nel pannello Luce (tutte e tre partono da 0 %, quindi una figura creata ora sarebbe buia).
3. Scegli l&apos;apertura («Apertura»: fenditura, rettangolo o cerchio) e imposta nel pannello Dimensioni la sua grandezza, il numero di aperture e la loro distanza.
4. Scegli FOTO (un&apos;immagine continua) o PUNTI (granelli colorati) in «Tipo di figura».
5. Premi «Crea fig.», poi «CREA la fig.!» nella finestra della figura.
6. Fai clic sulla figura per fissare un punto; poi «Tipo di grafico» traccia le sezioni che passano per quel punto.

Prova: una fenditura di 100 µm in luce rossa, poi due o tre fenditure; poi un cerchio. Dove sono le zone scure, e come si spostano quando cambi la grandezza o il colore?

I pannelli si spostano facendo clic, tenendo premuto e trascinando, e si chiudono con un doppio clic; «Dimensioni..» e «Luce - Intensità» li fanno ricomparire. Un clic destro su una barra di scorrimento ne mostra la guida.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(it) - piano della figura di diffrazione </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figura di diffrazione</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unzione</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Stampa/Archivio</translation>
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
        <source>noise</source>
        <translation>rumore</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filtro SÌ </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filtro NO</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Torna alla finestra 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivio</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Torna alla finestra 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figura di &amp;diffrazione</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Dimensione normale</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Dimensione grande</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro del rumore</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>G&amp;rafici</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Forma qualsiasi</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Libreria</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maschera</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Disegno</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>Di&amp;sattivata: le aperture originali</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>Il piano delle aperture, in scala:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Carica &amp;maschera…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>nessuna maschera caricata</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Larghezza della maschera sul piano delle aperture in micrometri</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>Lar&amp;ghezza maschera:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Poligono: clicca i vertici, doppio clic sull&apos;ultimo</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Cerchio: trascina dal centro</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Cance&amp;lla</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>La maschera %1 non è utilizzabile: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 pixel)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>il disegno non può essere codificato: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Scegli una forma della libreria.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Carica prima una maschera.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Disegna prima un poligono o un cerchio.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>esagono</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Maschere (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Un&apos;immagine PNG o BMP: il bianco è aperto, il nero opaco, il grigio lascia passare parte della luce. La sua larghezza è posta sul piano delle aperture.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Disegna le parti aperte nell&apos;anteprima, su una griglia di %1 µm su %2 µm. OK salva il disegno come immagine di maschera, che una figura salvata nomina.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Forma qualsiasi…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>apertura/e in un grande schermo opaco</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. direzione X !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..mancano alcuni dettagli (direzione X) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. direzione Y !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..mancano alcuni dettagli (direzione Y) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Banco ottico</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Distanza dello schermo in metri</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Lente di questa focale davanti allo schermo</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Distanza dello schermo:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Con la lente lo schermo mostra la figura in campo lontano. Senza lente mostra la luce che vi arriva: il campo vicino quando le aperture sono larghe rispetto alle zone di Fresnel (W²/λz non piccolo).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Banco ottico…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Numero di Fresnel delle aperture: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>I grafici mostrano le curve in campo lontano che darebbe la lente.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>nella dimensione grande </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Senza lente le tre luci sono dipinte come in origine: luce bianca, colori reali e luminosità fisica richiedono la lente.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Senza lente ogni cerchio è già calcolato su tutta l&apos;immagine: l&apos;intervallo completo non cambia nulla.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Dimensioni..(doppio clic per chiudere; clic, tieni premuto e trascina per spostare)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>distanza tra i centri delle aperture in direzione X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>dimensione dell&apos;apertura (delle aperture) in direzione X (diametro per il cerchio)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>numero di aperture in direzione X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>distanza tra i centri delle aperture in direzione Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>dimensione dell&apos;apertura (delle aperture) in direzione Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>numero di aperture in direzione Y</translation>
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
        <translation>intensità RGB (relativa) media della figura</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intens..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>grafico/i dell&apos;intensità (relativa)</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>F. forma</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>grafico/i del fattore di forma</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>F. retic.</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>grafico/i del fattore di reticolo</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Tipo di grafico</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>grafico/i del rosso (SÌ/NO)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>grafico/i del verde (SÌ/NO)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>grafico/i del blu (SÌ/NO)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>ultimi grafici per</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>mostra il 10% inferiore del grafico..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Grafico Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Grafico X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Cancella grafici</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>cancella entrambi i grafici</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Fattore di reticolo</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Intensità RGB media </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Aggiungi un grafico Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Nuovo grafico Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Aggiungi un grafico X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Nuovo grafico X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Linee spesse (grafico X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Linee spesse (grafici Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>ora 100% dell&apos;altezza del grafico, sarà cambiato in</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>ora 10% dell&apos;altezza del grafico, sarà cambiato in</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensità</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>fatt. forma</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>fatt. retic.</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>RGB med. E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ nuovo grafico</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>traccia il nuovo grafico sopra il vecchio</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Nuovo grafico</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>nuovo grafico su fondo vuoto</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Linee spesse</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>linee spesse (se selezionato)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>«%1» non è definito per un&apos;apertura di forma qualsiasi: riguarda schiere di aperture uguali. «Intens..» e «int. RGB med.» mostrano la sezione della forma.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..a 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..a 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>avvia/pausa/ferma-ritorna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>guida audio (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>sommario della guida scritta</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>guida (testo)</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>guida (audio) </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>guida (audio)  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Guida di Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>Il file della guida «%1» non è un file regolare.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Il file della guida «%1» non può essere aperto: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Il file della guida «%1» non ha l&apos;argomento %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La guida non è disponibile&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;La guida si trova nella cartella di base del programma; questa è indicata nel file «slike» della cartella corrente, oppure è la cartella dei dati installata.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Questo argomento non ha una guida nella lingua «%1»: viene mostrata la guida originale.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Immagine dietro una seconda lente</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>L&apos;apertura come la forma una seconda lente attraverso il filtro (capovolta, ingrandimento 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>senza filtro</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>diaframma a iride</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>otturatore</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fenditura</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>ordini</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>maschera</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Ciò che sta nel piano della figura tra le lenti</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>Il raggio del diaframma a iride o dell&apos;otturatore, la larghezza della fenditura</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>L&apos;angolo della fenditura rispetto all&apos;orizzontale, in senso antiorario</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Gli ordini del reticolo che passano, ad es. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Carica maschera del filtro…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>La maschera del filtro %1 non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Carica maschera del filtro</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Immagini del piano della figura (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>L&apos;immagine richiede la lente che disegna la figura nel suo piano focale.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Gli ordini sono quelli di un reticolo di fenditure: scegliere fenditura e Nhor 2 o più.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Immagine dietro una seconda lente</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Lunghezze d&apos;onda…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Colori reali</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>ogni luce nel colore che vede l&apos;occhio</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Luce bianca</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>uno spettro da 380 a 780 nm invece delle tre luci</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Luminosità fisica</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>centro come (aperture x area)^2 / lunghezza d&apos;onda^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Intervallo completo</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>cerchi tracciati su tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>il pixel più chiaro esposto al massimo; il fattore appare sopra l&apos;immagine e nella stampa</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Passi di esposizione…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>ogni passo raddoppia l&apos;esposizione; il fattore appare accanto all&apos;immagine</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Lunghezze d&apos;onda</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Luce rossa:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Luce verde:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Luce blu:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Luce bianca:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Passi di esposizione</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Passi:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Originali: 800, 500 e 400 nm. La luce fuori da 380–780 nm è invisibile nei colori reali.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Ogni passo raddoppia l&apos;esposizione (+1) o la dimezza (-1); 0 è l&apos;esposizione originale.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Luce..(doppio clic per chiudere; clic, tieni premuto e trascina per spostare)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>ingrandimento=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>ingrandimento della figura</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>tempo (relativo) = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>tempo (relativo) di esposizione</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>j (relativa) (luce rossa)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>j (relativa) (luce verde)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>j (relativa) (luce blu)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>colore rosso</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>colore verde</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>colore blu</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>dimensione (simbolica) della figura</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..di colore rosso..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..di colore verde..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..di colore blu..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>ingrandimento = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>tempo (relativo) = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>ingrandimento = </translation>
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
        <translation>Impossibile riprodurre la registrazione %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Impossibile aprire la registrazione %1: il file non esiste o non può essere letto.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>nessun dispositivo di uscita audio è stato trovato.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>il sistema audio non è disponibile.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Riproduci la registrazione</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Metti in pausa la registrazione</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Ferma la registrazione e nascondi il lettore</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>Non c&apos;è una registrazione nella lingua «%1»: viene riprodotta quella originale.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Salva la figura</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Carica una figura</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>L&apos;immagine non può essere codificata: %1. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 non è un file di figura: %2. Nessuna impostazione è stata cambiata.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>Il file di figura %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> ma con un altro file di figura</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>Il file delle impostazioni %1: %2; si usano le aperture originali.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>Il file delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Figure *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>L&apos;immagine %1 è anche l&apos;immagine di %2: il nome di un&apos;immagine è il nome della figura con l&apos;ultimo carattere sostituito da %3.

Sostituirla con l&apos;immagine di %4? %2 verrebbe allora caricata senza la sua immagine.

No non salva nulla: scegli un nome che differisca prima dell&apos;ultimo carattere per tenere entrambe le immagini.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Non è stato salvato nulla: ogni file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Come prima: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Nuovi: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Rimossi: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Manca l&apos;immagine %2 (%1): questa figura è stata salvata in dimensione «%3» (%4). Scegli «%3» e caricala di nuovo.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>L&apos;immagine %1 non può essere letta: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>L&apos;immagine %1 non è stata salvata con %2%3: non viene mostrata. «CREA la fig.!» crea l&apos;immagine delle impostazioni caricate.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>Il file delle impostazioni %1 è stato salvato con un altro file di figura, non con %2 (un salvataggio è stato interrotto, o i file sono stati mescolati): non viene usato, e ogni estensione è disattivata.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>salvato</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>errore-di-scrittura</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>errore!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>operazione OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>x iniz. =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>y iniz. =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>mouse attivo</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>CREA la fig.!</translation>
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
        <translation>Crea la figura di diffrazione</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negativo della figura</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Figura a PUNTI</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>Figura FOTO</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>immagine a PUNTI</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>immagine FOTO</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>tipo PUNTI </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>mouse NO</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>mouse SÌ!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
La forma è tracciata in campo lontano: il banco senza lente è calcolato solo per le aperture originali.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>figura di diffrazione – un clic attiva/disattiva il modo mouse</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>figura di diffrazione</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Salva l&apos;immagine &amp;con nome…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Stampa alla &amp;risoluzione della stampante</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Non c&apos;è nessuna immagine da salvare: crea prima la figura.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Risoluzione: quante volte più larga e più alta l&apos;immagine (da 1 a %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salva l&apos;immagine con nome</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Muovi il puntatore sull&apos;immagine.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>da (%1, %2) a (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Misura: trascina sull&apos;immagine da un punto a un altro.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 spento</translation>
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
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Imp. stampa</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Stampa la figura</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Impostazione stampante</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Dimensione di stampa </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>La stampante non può avviare il lavoro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Stampa interrotta su richiesta! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Anteprima dell&apos;apertura in scala</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (griglia %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>la maschera %1 non è utilizzabile: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>&amp;Segni teorici</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Righello e lettura (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>M&amp;isura trascinando</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>Luce &amp;debole (gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Luce debole: &amp;gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Figura in &amp;diretta</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;Informazioni sugli aiuti didattici</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Luce debole</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>Luce &amp;debole (gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gamma di visualizzazione, da 0.2 a 1 (più piccolo mostra la luce debole più chiara; 1 mostra l&apos;immagine come calcolata):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>Ingra&amp;ndimento</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Dimensioni reali</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Sc&amp;hermo intero</translation>
    </message>
</context>
</TS>
