<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – Fraunhoferjev uklon</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>Fraunhoferjeva uklonska slika rež, pravokotnikov in krogov, 1 m za odprtinami.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Nastavitve odprtin, svetlobe in slike</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Odprtine</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Odprtina</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>reža</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>pravokotnik</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>krog</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (vodoravno)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (navpično)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, širina (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, višina (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, razmik vodoravno (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, razmik navpično (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetloba</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>rdeča, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>zelena, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>modra, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>povečava (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>čas osvetlitve (relativni)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Izbrana svetloba</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>valovne dolžine R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>rdeča svetloba (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>zelena svetloba (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>modra svetloba (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>prave barve valovnih dolžin</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>bela svetloba (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>fizikalna svetlost</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>samodejna osvetlitev (najsvetlejša točka polna)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>stopnje osvetlitve (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>celotno območje (krogi onkraj tabele J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Vrsta slike</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalna</translation>
    </message>
    <message>
        <source>big</source>
        <translation>velika</translation>
    </message>
    <message>
        <source>noise filter (DOT)</source>
        <translation>filter šuma (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>teoretične oznake</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>milimetrsko ravnilo</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gama prikaza</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Vrsta grafa</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intenziteta</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>oblikovni faktor</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>faktor mrežice</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>povprečna intenziteta barv</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>merilo grafa</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>cela krivulja (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>šibki deli ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Uklonska slika</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>Slika je temna, ker so vse tri svetlobe na 0 %: dajte rdeči, zeleni ali modri nekaj svetlobe (ali izberite belo svetlobo), da vidite uklonsko sliko.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Pomoč: barva svetlobe</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Uklonska slika. Premikajte kazalec ali puščične tipke po njej, da odčitate lege; kliknite ali pritisnite Enter, da določite presečišče grafov.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Graf vzdolž stolpca skozi presečišče</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Graf vzdolž vrstice skozi presečišče</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Vrednosti grafov skozi presečišče</translation>
    </message>
    <message>
        <source>line</source>
        <translation>črta</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>razdalja od središča (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rdeča</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>average</source>
        <translation>povprečje</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>ni presečišča</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Prenesi PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Pomoč: slika, presečišče, tipkovnica</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Povezava do te slike</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, drsnik</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Pomoč: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Ni prikazano: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>Simulator se ni mogel zagnati: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Besedila pomoči ni bilo mogoče naložiti.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Ta tema v tem jeziku nima pomoči: prikazana je izvirna pomoč.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>presečišče x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>izmerjeno: %1 px = %2 mm, %3 mrad narazen</translation>
    </message>
</context>
</TS>
