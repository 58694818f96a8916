<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>obraz dyfrakcyjny...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>otwór: %1, oświetlenie: </translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % światła %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwonego</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielonego</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieskiego</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>szczelina</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>koło</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>prostokąt</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 czas (względny) = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, czas = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>promień =%1µm</translation>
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
        <translation>gamma wyświetlania = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>linijka: milimetry płaszczyzny obserwacji od środka</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>ekran w odległości %1 m, w płaszczyźnie ogniskowej soczewki o ogniskowej %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>ekran w odległości %1 m bez soczewki: światło, które tam dociera</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>obraz za drugą soczewką o tej samej ogniskowej; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filtr %1 (mm) w płaszczyźnie ogniskowej</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>bez filtra</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>światło białe 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>barwy rzeczywiste (CIE 1931 2°); światło poza 380-780 nm jest niewidoczne</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>jasność fizyczna: środek jak (N x pole)^2 / długość fali^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>pełny zakres: koła rysowane poza argumentem 16.1 funkcji J1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>automatyczna ekspozycja: %1 ponad czas ekspozycji</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>ekspozycja %1 ponad czas ekspozycji</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>otwór %1 (µm) zamiast powyższych otworów</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>otwór: maska %1 o szerokości %2 µm zamiast powyższych otworów</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Teksty oryginalne (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>POLSKI</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Dyfrakcja Fraunhofera
światła</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>Dobrze !</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(pl) - płaszczyzna otworów</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>dwuklik zamyka</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Szczelina</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Prostok.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Otwór</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>rodzaj otworu</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>szczelina</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNKTY</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>obraz dyfrakcyjny z PUNKTÓW</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>FOTOrealistyczny obraz dyfrakcyjny</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Rodzaj obrazu</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Obraz dyfr.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>przejdź do okna &apos;obraz dyfrakcyjny&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>zakończ program</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Rodzaj obrazu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Otwór</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Wymiary..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>Świa&amp;tło</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Obraz &amp;dyfrakcyjny</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Okno obrazu dyfr.</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>utwórz obraz dyfrakcyjny</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 otwarte okno</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>tylko jedno otwarte okno </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Pomoc dźwiękowa</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>włącz przyciski pomocy dźwiękowej</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>pokaż tekst pomocy</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>o programie..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>szczelina         </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>prostokąt  </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>koło       </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PUNKTY </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>szczelina </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>koło</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>prostokąt</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PUNKTY</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Zakończyć ?</translation>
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
ONDIX 0.99 - Dyfrakcja Fraunhofera światła

To jest płaszczyzna otworów: nieprzezroczysty ekran z jednym lub kilkoma małymi otworami, oświetlony światłem czerwonym, zielonym i niebieskim. Program pokazuje obraz dyfrakcyjny, jaki otwory dają na ekranie odległym o 1 m.

Jak zacząć:
1. Kliknij dwukrotnie ten tekst, aby go zamknąć.
2. Włącz światło: przesuń suwaki czerwony, zielony i niebieski w panelu Światło (wszystkie trzy zaczynają od 0 %, więc obraz utworzony teraz byłby ciemny).
3. Wybierz otwór („Otwór”: szczelina, prostokąt lub koło) i ustaw w panelu Wymiary jego rozmiar, liczbę otworów i ich odległość.
4. W „Rodzaj obrazu” wybierz FOTO (obraz ciągły) lub PUNKTY (barwne ziarna).
5. Naciśnij „Obraz dyfr.”, a potem „UTWÓRZ obraz!” w oknie obrazu dyfrakcyjnego.
6. Kliknij obraz, aby ustalić punkt; wtedy „Rodzaj wykresu” rysuje przekroje przez ten punkt.

Spróbuj: szczelina 100 µm w świetle czerwonym, potem dwie lub trzy szczeliny; potem koło. Gdzie są ciemne miejsca i jak się przesuwają, gdy zmieniasz rozmiar lub barwę?

Panele przesuwa się, klikając, przytrzymując i przeciągając, a zamyka dwuklikiem; „Wymiary..” i „Światło - Natężenie” przywracają je. Kliknięcie prawym przyciskiem na suwaku pokazuje jego pomoc.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>W&amp;idok</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(pl) - płaszczyzna obrazu dyfrakcyjnego </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Obraz dyfrakcyjny</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unkcja</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Druk/Plik</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>big</source>
        <translation>duży</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>szum</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filtr WŁ. </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filtr WYŁ.</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Powrót do okna 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Powrót do okna 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Obraz &amp;dyfrakcyjny</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Rozmiar normalny</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Rozmiar duży</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtr szumu</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Wykresy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Dowolny kształt</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteka</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maska</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Rysunek</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>W&amp;yłączone: otwory oryginalne</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>Płaszczyzna otworów w skali:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Wczytaj m&amp;askę…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>nie wczytano maski</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Szerokość maski na płaszczyźnie otworów w mikrometrach</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>&amp;Szerokość maski:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Wielokąt: kliknij wierzchołki, ostatni dwukrotnie</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Koło: przeciągnij od środka</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Wyc&amp;zyść</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>Maski %1 nie można użyć: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 pikseli)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>nie można zakodować rysunku: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Wybierz kształt z biblioteki.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Najpierw wczytaj maskę.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Najpierw narysuj wielokąt lub koło.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>sześciokąt</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Maski (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Obraz PNG lub BMP: biel jest otwarta, czerń nieprzezroczysta, szarość przepuszcza część światła. Jego szerokość kładzie się na płaszczyznę otworów.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Narysuj otwarte części w podglądzie, na kratce %1 µm w polu %2 µm. OK zapisuje rysunek jako obraz maski, który wskazuje zapisany obraz dyfrakcyjny.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Dowolny kształt…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>otwór (otwory) w dużym, nieprzezroczystym ekranie</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. kierunek X !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..brak niektórych szczegółów (kierunek X) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. kierunek Y !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..brak niektórych szczegółów (kierunek Y) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Ława optyczna</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Odległość ekranu w metrach</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Soczewka o tej ogniskowej przed ekranem</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Odległość ekranu:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Z soczewką ekran pokazuje obraz w polu dalekim. Bez niej pokazuje światło, które tam dociera: pole bliskie, gdy otwory są szerokie względem stref Fresnela (W²/λz niemałe).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Ława optyczna…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Liczba Fresnela otworów: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Wykresy pokazują krzywe dla pola dalekiego, które dałaby soczewka.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>w dużym rozmiarze </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Bez soczewki trzy światła są malowane jak w oryginale: światło białe, barwy rzeczywiste i jasność fizyczna wymagają soczewki.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Bez soczewki każde koło jest już liczone na całym obrazie: pełny zakres niczego nie zmienia.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Wymiary..(dwuklik zamyka; kliknij, przytrzymaj i przeciągnij, by przesunąć)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>odległość między środkami otworów w kierunku X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>rozmiar otworu (otworów) w kierunku X (średnica w przypadku koła)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>liczba otworów w kierunku X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>odległość między środkami otworów w kierunku Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>rozmiar otworu (otworów) w kierunku Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>liczba otworów w kierunku Y</translation>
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
        <translation>śr. nat. RGB </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>średnie (względne) natężenie RGB obrazu dyfrakcyjnego</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Natęż..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>wykres(y) (względnego) natężenia</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>Cz. kształtu</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>wykres(y) czynnika kształtu</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>Cz. siatki</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>wykres(y) czynnika siatki</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Rodzaj wykresu</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>wykres(y) dla czerwonego (WŁ./WYŁ.)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>wykres(y) dla zielonego (WŁ./WYŁ.)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>wykres(y) dla niebieskiego (WŁ./WYŁ.)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>ostatnie wykresy dla</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>pokaż dolne 10% wysokości wykresu..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Wykres Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Wykres X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Usuń wykresy</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>usuń oba wykresy</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Czynnik kształtu</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Czynnik siatki</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Średnie natężenie RGB </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Dodaj nowy wykres Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Nowy wykres Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Dodaj nowy wykres X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Nowy wykres X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Grube linie (wykres X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Grube linie (wykresy Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>teraz 100% wysokości wykresu, zostanie zmienione na</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>teraz 10% wysokości wykresu, zostanie zmienione na</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>natężenie</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>cz. kształtu</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>cz. siatki</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>śr. RGB E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ nowy wykres</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>rysuj nowy wykres na starym</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Nowy wykres</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>nowy wykres na pustym tle</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Grube linie</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>grube linie (gdy zaznaczone)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>„%1” nie jest określony dla otworu o dowolnym kształcie: dotyczy układów jednakowych otworów. „Natęż..” i „śr. nat. RGB” pokazują przekrój kształtu.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..do 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..do 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>odtwórz/pauza/stop-powrót</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>pomoc dźwiękowa (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>spis treści pomocy tekstowej</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>pomoc (tekstowa)</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>pomoc (dźwiękowa) </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>pomoc (dźwiękowa)  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Pomoc programu Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>Plik pomocy „%1” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Nie można otworzyć pliku pomocy „%1”: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Plik pomocy „%1” nie ma tematu %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pomoc jest niedostępna&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Pomoc należy do folderu bazowego programu; jest on wskazany w pliku „slike” w bieżącym folderze albo jest to zainstalowany folder danych.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Ten temat nie ma pomocy w języku „%1”: wyświetlana jest pomoc oryginalna.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Obraz za drugą soczewką</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>Otwór odwzorowany przez drugą soczewkę przez filtr (odwrócony, powiększenie 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>bez filtra</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>przysłona irysowa</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>zasłonka</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>szczelina</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>rzędy</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>maska</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Co stoi w płaszczyźnie obrazu dyfrakcyjnego między soczewkami</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>Promień przysłony irysowej lub zasłonki, szerokość szczeliny</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>Kąt szczeliny względem poziomu, przeciwnie do ruchu wskazówek zegara</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Rzędy siatki, które przechodzą, np. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Wczytaj maskę filtra…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>Maski filtra %1 nie można użyć: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Wczytaj maskę filtra</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Obrazy płaszczyzny obrazu dyfrakcyjnego (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>Obraz wymaga soczewki, która rysuje obraz dyfrakcyjny w swojej płaszczyźnie ogniskowej.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Rzędy to rzędy siatki szczelin: wybierz szczelinę i Nhor 2 lub więcej.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Obraz za drugą soczewką</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Długości fal…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Barwy rzeczywiste</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>każde światło w barwie, którą widzi oko</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Światło białe</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>widmo od 380 do 780 nm zamiast trzech świateł</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Jasność fizyczna</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>środek jak (otwory x pole)^2 / długość fali^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Pełny zakres</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>koła rysowane na całym obrazie</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>najjaśniejszy piksel naświetlony w pełni; współczynnik widać nad obrazem i na wydruku</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Stopnie ekspozycji…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>każdy stopień podwaja ekspozycję; współczynnik widać obok obrazu</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Długości fal</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Światło czerwone:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Światło zielone:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Światło niebieskie:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Światło białe:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Stopnie ekspozycji</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Stopnie:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Oryginalnie: 800, 500 i 400 nm. Światło poza 380–780 nm jest niewidoczne w barwach rzeczywistych.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Każdy stopień podwaja ekspozycję (+1) lub zmniejsza ją o połowę (-1); 0 to ekspozycja oryginalna.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Światło..(dwuklik zamyka; kliknij, przytrzymaj i przeciągnij, by przesunąć)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>powiększenie=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>powiększenie obrazu dyfr.</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>czas (względny) = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>(względny) czas ekspozycji</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>(względne) j (światło czerwone)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>(względne) j (światło zielone)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>(względne) j (światło niebieskie)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>barwa czerwona</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>barwa zielona</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>barwa niebieska</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>(symboliczny) rozmiar obrazu dyfr.</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..barwy czerwonej..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..barwy zielonej..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..barwy niebieskiej..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>powiększenie = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>czas (względny) = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>powiększenie = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>czas (względny) = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Nie można odtworzyć nagrania %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Nie można otworzyć nagrania %1: plik nie istnieje lub nie można go odczytać.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>nie znaleziono urządzenia wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>system dźwięku jest niedostępny.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Wstrzymaj nagranie</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Zatrzymaj nagranie i ukryj odtwarzacz</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>Brak nagrania w języku „%1”: odtwarzane jest oryginalne.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Zapisz obraz dyfr.</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Wczytaj obraz dyfr.</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>Nie można zakodować obrazu: %1. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 nie jest plikiem obrazu dyfrakcyjnego: %2. Nie zmieniono żadnego ustawienia.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>Nie można odczytać pliku obrazu dyfrakcyjnego %1: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> ale z innym plikiem obrazu dyfrakcyjnego</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>Plik ustawień %1: %2; użyto oryginalnych otworów.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>Plik ustawień %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Obrazy *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>Obraz %1 jest też obrazem %2: nazwa obrazu to nazwa pliku obrazu dyfrakcyjnego, w której ostatni znak zastąpiono przez %3.

Zastąpić go obrazem %4? Wtedy %2 wczyta się bez swojego obrazu.

„Nie” niczego nie zapisuje: wybierz nazwę różniącą się przed ostatnim znakiem, aby zachować oba obrazy.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Niczego nie zapisano: każdy plik jest taki, jak był.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Bez zmian: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Nowe: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Usunięte: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Brak obrazu %2 (%1): ten obraz dyfrakcyjny zapisano w rozmiarze „%3” (%4). Wybierz „%3” i wczytaj go ponownie.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>duży</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>Nie można odczytać obrazu %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>Obraz %1 nie został zapisany z %2%3: nie jest pokazany. „UTWÓRZ obraz!” tworzy obraz z wczytanych ustawień.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>Plik ustawień %1 zapisano z innym plikiem obrazu dyfrakcyjnego, nie z %2 (zapis przerwano albo pliki się pomieszały): nie jest używany, a każde rozszerzenie jest wyłączone.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>błąd-zapisu</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>błąd!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>odczyt OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>pocz.x =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>pocz.y =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>mysz aktywna</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>UTWÓRZ obraz!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatyw</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>rodzaj FOTO</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Utwórz obraz dyfrakcyjny</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negatyw obrazu dyfr.</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Obraz z PUNKTÓW</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>Obraz FOTO</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>obraz z PUNKTÓW</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>obraz FOTO</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>rodzaj PUNKTY </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>mysz WYŁ.</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>mysz WŁ.!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
Kształt jest rysowany w polu dalekim: ława bez soczewki jest liczona tylko dla oryginalnych otworów.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>obraz dyfrakcyjny – kliknięcie włącza/wyłącza tryb myszy</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>obraz dyfrakcyjny</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Zapisz obraz &amp;jako…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Drukuj w &amp;rozdzielczości drukarki</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Nie ma obrazu do zapisania: najpierw utwórz obraz dyfrakcyjny.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Rozdzielczość: ile razy szerszy i wyższy ma być obraz (1 do %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Zapisz obraz jako</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Przesuń wskaźnik nad obraz.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>od (%1, %2) do (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Pomiar: przeciągnij po obrazie od jednego miejsca do drugiego.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 wył.</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(środek): </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Ust. druk.</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Drukuj obraz dyfr.</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Rozmiar wydruku </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>Drukarka nie może rozpocząć zadania.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Drukowanie przerwane na żądanie! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Podgląd otworu w skali</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (kratka %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>maski %1 nie można użyć: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>W&amp;idok</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>Znaczniki &amp;teorii</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Linijka i odczyt (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>&amp;Pomiar przeciąganiem</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Słabe światło (gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Słabe światło: &amp;gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Obraz &amp;na żywo</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;O pomocach dydaktycznych</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Słabe światło</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Słabe światło (gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gamma wyświetlania, od 0.2 do 1 (mniejsza pokazuje słabe światło jaśniej; 1 pokazuje obraz tak, jak obliczono):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>Po&amp;większenie</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
</context>
</TS>
