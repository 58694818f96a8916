<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – dyfrakcja Fraunhofera</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>Obraz dyfrakcyjny Fraunhofera szczelin, prostokątów i kół, 1 m za otworami.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Ustawienia otworów, światła i obrazu</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Otwory</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Otwór</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>szczelina</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>prostokąt</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>koło</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (w poziomie)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (w pionie)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, szerokość (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, wysokość (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, odległość w poziomie (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, odległość w pionie (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Światło</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>czerwone, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>zielone, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>niebieskie, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>powiększenie (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>czas naświetlania (względny)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Wybrane światło</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>długości fal R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>światło czerwone (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>światło zielone (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>światło niebieskie (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>prawdziwe barwy długości fal</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>światło białe (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>jasność fizyczna</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>automatyczne naświetlanie (najjaśniejszy piksel pełny)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>stopnie naświetlania (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>pełny zakres (koła poza tablicą J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Rodzaj obrazu</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Rozmiar obrazu</translation>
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
        <source>noise filter (DOT)</source>
        <translation>filtr szumu (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>znaczniki teoretyczne</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>linijka milimetrowa</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gamma wyświetlania</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Rodzaj wykresu</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>natężenie</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>czynnik kształtu</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>czynnik siatki</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>średnie natężenie barw</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>skala wykresu</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>cała krzywa (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>słabe części ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Obraz dyfrakcyjny</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>Obraz jest ciemny, bo wszystkie trzy światła są na 0 %: daj trochę światła czerwonemu, zielonemu lub niebieskiemu (albo wybierz światło białe), aby zobaczyć obraz.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Pomoc: barwa światła</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Obraz dyfrakcyjny. Przesuwaj nad nim wskaźnik lub klawisze strzałek, aby odczytywać położenia; kliknij lub naciśnij Enter, aby ustalić punkt przekroju wykresów.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Wykres wzdłuż kolumny przez punkt przekroju</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Wykres wzdłuż wiersza przez punkt przekroju</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Wartości wykresów przez punkt przekroju</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linia</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>odległość od środka (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwone</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielone</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieskie</translation>
    </message>
    <message>
        <source>average</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>brak punktu przekroju</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatyw</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Pobierz PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Pomoc: obraz, punkt przekroju, klawiatura</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Odnośnik do tego obrazu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, suwak</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Nie pokazano: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>Symulator nie mógł się uruchomić: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Nie udało się wczytać tekstu pomocy.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Ten temat nie ma pomocy w tym języku: pokazano pomoc pierwotną.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>punkt przekroju x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>zmierzono: %1 px = %2 mm, %3 mrad odstępu</translation>
    </message>
</context>
</TS>
