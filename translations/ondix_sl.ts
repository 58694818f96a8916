<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>uklonska slika...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>na %1 (odprtina), osvetljeno s </translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % %2 svetlobe</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rdeče</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelene</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modre</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>reži</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>krogu</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>pravokotniku</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 (relativni) čas = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, čas = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>polmer =%1µm</translation>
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
        <translation>gama zaslona = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>ravnilo: milimetri opazovalne ravnine od središča</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>zaslon %1 m stran, v goriščni ravnini leče z goriščno razdaljo %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>zaslon %1 m stran brez leče: svetloba, ki pride tja</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>slika za drugo lečo enake goriščne razdalje; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filter %1 (mm) v goriščni ravnini</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>brez filtra</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>bela svetloba 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>prave barve (CIE 1931 2 stopinji); svetloba zunaj 380-780 nm je nevidna</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>fizikalna svetlost: središče kot (N x ploščina)^2 / valovna dolžina^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>celoten obseg: krogi narisani tudi prek argumenta J1 16.1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>samodejna osvetlitev: %1 poleg časa osvetlitve</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>osvetlitev %1 poleg časa osvetlitve</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>odprtina %1 (µm) namesto zgornjih odprtin</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>odprtina: maska %1, široka %2 µm, namesto zgornjih odprtin</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Izvirna besedila (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>različica 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>SLOVENŠČINA</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Fraunhoferjev uklon
svetlobe</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>V redu !</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(slo) - ravnina odprtin</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>dvoklik zapre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Avtor</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Reža</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Pravok.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Krog</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Odprtina</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>vrsta odprtine</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>reži</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PIKE</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>uklonska slika iz PIK</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>FOTOrealistična uklonska slika</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Vrsta slike</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Uklon. slika</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>pojdi v okno &apos;uklonska slika&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IZHOD</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>končaj program</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Vrsta slike</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Odprtina</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Pravokotnik</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Razsežnosti..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Svetloba</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Uklonska slika</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Okno uklonske slike</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>naredi uklonsko sliko</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 odprto okno</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>odprto le eno okno </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Zvočna pomoč</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>omogoči gumbe zvočne pomoči</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Vsebina</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>pokaži besedilo pomoči</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>o programu..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>reža              </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>pravokotnik</translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>krog       </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>PIKE   </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>reža </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>krog</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>pravokotnik</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>PIKasta</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Končam ?</translation>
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
ONDIX 0.99 - Fraunhoferjev uklon svetlobe

To je ravnina odprtin: neprozoren zaslon z eno ali več majhnimi luknjicami, osvetljen z rdečo, zeleno in modro svetlobo. Program pokaže uklonsko sliko, ki jo luknjice naredijo na zaslonu 1 m stran.

Kako začeti:
1. Dvakrat kliknite to besedilo, da ga zaprete.
2. Prižgite svetlobo: premaknite rdeči, zeleni in modri drsnik v oknu Svetloba (vsi trije so na začetku na 0 %, zato bi bila slika zdaj temna).
3. Izberite odprtino (&quot;Odprtina&quot;: reža, pravokotnik ali krog) in v oknu Razsežnosti nastavite njeno velikost, število odprtin in njihovo razdaljo.
4. Pod &quot;Vrsta slike&quot; izberite FOTO (zvezna slika) ali PIKE (barvna zrnca).
5. Pritisnite &quot;Uklon. slika&quot;, nato v oknu uklonske slike &quot;NAREDI u.sliko!&quot;.
6. Kliknite na sliko, da določite točko; nato &quot;Vrsta grafa&quot; nariše prereze skozi njo.

Poskusite: režo širine 100 µm v rdeči svetlobi, nato dve ali tri reže; nato krog. Kje so temna mesta in kako se premikajo, ko spremenite velikost ali barvo?

Okna premaknete s klikom, držanjem in vlečenjem, zaprete pa z dvoklikom; &quot;Razsežnosti..&quot; in &quot;Svetloba - Jakost&quot; ju vrneta. Desni klik na drsnik ponudi njegovo pomoč.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(slo) - ravnina uklonske slike </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Uklonska slika</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unkcija</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcija</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Tisk/Datoteka</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>navadna</translation>
    </message>
    <message>
        <source>big</source>
        <translation>velika</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>šum</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filter VKLOP </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filter IZKLOP</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Nazaj v okno 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Nazaj v okno 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Uklonska slika</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Navadna velikost</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Velika velikost</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Grafi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Vsebina</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Avtor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvok</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Poljubna oblika</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Knjižnica</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maska</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Risba</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>&amp;Izklop: izvirne odprtine</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>Ravnina odprtin v merilu:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Naloži &amp;masko…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>maska ni naložena</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Širina maske na ravnini odprtin v mikrometrih</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>&amp;Širina maske:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Mnogokotnik: kliknite oglišča, zadnje dvakrat</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Krog: vlecite iz središča</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Počisti</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>Maske %1 ni mogoče uporabiti: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 slikovnih pik)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>risbe ni mogoče zapisati: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Izberite obliko iz knjižnice.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Najprej naložite masko.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Najprej narišite mnogokotnik ali krog.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>šestkotnik</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Maske (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Slika PNG ali BMP: belo je odprto, črno neprozorno, sivo prepušča del svetlobe. Njena širina se položi na ravnino odprtin.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Odprte dele narišite v predogled, na mreži %1 µm prek %2 µm. V redu shrani risbo kot sliko maske, ki jo shranjena slika navaja.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Poljubna oblika…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>odprtina(-e) v velikem neprozornem zaslonu</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. smer X !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..nekaj podrobnosti manjka (smer X) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. smer Y !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..nekaj podrobnosti manjka (smer Y) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Optična klop</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Razdalja zaslona v metrih</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Leča te goriščne razdalje pred zaslonom</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Razdalja zaslona:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Z lečo zaslon pokaže sliko daljnega polja. Brez nje pokaže svetlobo, ki pride tja: bližnje polje, ko so odprtine široke v primerjavi s Fresnelovimi conami (W²/λz ni majhen).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Optična klop…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Fresnelovo število odprtin: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Grafi kažejo krivulje daljnega polja, ki bi jih dala leča.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>pri veliki velikosti </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Brez leče so tri svetlobe narisane kot izvirno: bela svetloba, prave barve in fizikalna svetlost potrebujejo lečo.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Brez leče je vsak krog že izračunan prek cele slike: celoten obseg ne spremeni ničesar.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Razsežnosti..(dvoklik zapre; klik, držanje in vlečenje premakne)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>razdalja med središči odprtin v smeri X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>velikost odprtin(e) v smeri X (pri krogu premer)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>število odprtin v smeri X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>razdalja med središči odprtin v smeri Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>velikost odprtin(e) v smeri Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>število odprtin v smeri Y</translation>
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
        <translation>povpr. RGB jak. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>povprečna (relativna) RGB jakost uklonske slike</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Jakost..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>graf(i) (relativne) jakosti</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>Obl. f.</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>graf(i) oblikovnega faktorja</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>Mrež. f.</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>graf(i) mrežnega faktorja</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Vrsta grafa</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>graf(i) za rdečo (VKLOP/IZKLOP)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>graf(i) za zeleno (VKLOP/IZKLOP)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>graf(i) za modro (VKLOP/IZKLOP)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>zadnji grafi za</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>pokaži spodnjih 10% višine grafa..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Graf Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Graf X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Briši grafe</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>briši oba grafa</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Oblikovni faktor</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Mrežni faktor</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Povprečna RGB jakost </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rdeča</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modra</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Dodaj nov graf Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Nov graf Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Dodaj nov graf X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Nov graf X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Krepke črte (graf X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Krepke črte (grafi Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>zdaj 100% višine grafa, spremenjeno bo na</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>zdaj 10% višine grafa, spremenjeno bo na</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>jakost</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>obl. fakt.</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>mrež. fakt.</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>povpr.RGB E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ nov graf</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>nariši nov graf čez starega</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Nov graf</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>nov graf na prazno</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Krepke črte</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>krepke črte (če je označeno)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>&quot;%1&quot; ni določen za odprtino poljubne oblike: velja za nize enakih odprtin. &quot;Jakost..&quot; in &quot;povpr. RGB jak.&quot; pokažeta prerez oblike.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..na 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..na 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>predvajaj/premor/ustavi-nazaj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>zvočna pomoč (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Vsebina</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>vsebina besedilne pomoči</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>(besedilna) pomoč</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>(zvočna) pomoč </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>(zvočna) pomoč  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Pomoč Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Vsebina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>Datoteka pomoči &quot;%1&quot; ni navadna datoteka.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Datoteke pomoči &quot;%1&quot; ni mogoče odpreti: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Datoteka pomoči &quot;%1&quot; nima teme %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pomoč ni na voljo&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Pomoč sodi v osnovno mapo programa; ta je navedena v datoteki &quot;slike&quot; v trenutni mapi ali pa je to nameščena podatkovna mapa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Ta tema nima pomoči v jeziku &quot;%1&quot;: prikazana je izvirna pomoč.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Slika za drugo lečo</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>Odprtina, kot jo druga leča preslika skozi filter (obrnjena, povečava 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>brez filtra</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>irisna zaslonka</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>zastirka</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>reži</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>redi</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>maska</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Kaj stoji v ravnini uklonske slike med lečama</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>Polmer irisne zaslonke ali zastirke, širina reže</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>Kot reže glede na vodoravnico, v nasprotni smeri urinega kazalca</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Redi mreže, ki gredo skozi, npr. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Naloži masko filtra…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>Maske filtra %1 ni mogoče uporabiti: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Naloži masko filtra</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Slike ravnine uklonske slike (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>Slika potrebuje lečo, ki riše uklonsko sliko v svoji goriščni ravnini.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Redi so redi mreže iz rež: izberite reži in Nhor 2 ali več.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Slika za drugo lečo</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Valovne dolžine…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Prave barve</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>vsaka svetloba v barvi, ki jo vidi oko</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Bela svetloba</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>spekter od 380 do 780 nm namesto treh svetlob</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Fizikalna svetlost</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>središče kot (odprtine x ploščina)^2 / valovna dolžina^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Celoten obseg</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>krogi narisani prek cele slike</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Samodejna osvetlitev</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>najsvetlejša pika povsem osvetljena; faktor je nad sliko in na izpisu</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Stopnje osvetlitve…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>vsaka stopnja podvoji osvetlitev; faktor je ob sliki</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Valovne dolžine</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Rdeča svetloba:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Zelena svetloba:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Modra svetloba:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Bela svetloba:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Stopnje osvetlitve</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Stopnje:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Izvirno: 800, 500 in 400 nm. Svetloba zunaj 380–780 nm je v pravih barvah nevidna.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Vsaka stopnja podvoji osvetlitev (+1) ali jo razpolovi (-1); 0 je izvirna osvetlitev.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Svetloba..(dvoklik zapre; klik, držanje in vlečenje premakne)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>povečava=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>povečava uklonske slike</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>(relativni) čas = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>(relativni) čas osvetlitve</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>(relativna) j (rdeča svetloba)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>(relativna) j (zelena svetloba)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>(relativna) j (modra svetloba)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>rdeča barva</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>zelena barva</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>modra barva</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>(simbolična) velikost uklonske slike</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..rdeče barve..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..zelene barve..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..modre barve..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>povečava = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>(relativni) čas = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>povečava = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>(relativni) čas = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Posnetka %1 ni mogoče predvajati: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Posnetka %1 ni mogoče odpreti: datoteka ne obstaja ali je ni mogoče brati.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>ni najti nobene zvočne naprave.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>zvočni sistem ni na voljo.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Predvajaj posnetek</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Ustavi posnetek za trenutek</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Ustavi posnetek in skrij predvajalnik</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>V jeziku &quot;%1&quot; ni posnetka: predvaja se izvirni.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Shrani uklonsko sliko</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Naloži uklonsko sliko</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>Slike ni mogoče zapisati: %1. Nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 ni datoteka uklonske slike: %2. Nobena nastavitev ni bila spremenjena.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>Datoteke uklonske slike %1 ni mogoče brati: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation>, a z drugo datoteko uklonske slike</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>Datoteka nastavitev %1: %2; uporabljene so izvirne odprtine.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>Datoteka nastavitev %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Uklonske slike *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>Slika %1 je tudi slika datoteke %2: ime slike je ime datoteke uklonske slike, ki ima zadnji znak zamenjan z %3.

Jo zamenjam s sliko datoteke %4? %2 bi se potem naložila brez svoje slike.

Ne ne shrani ničesar: izberite ime, ki se razlikuje pred zadnjim znakom, da obdržite obe sliki.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ni mogoče zapisati: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Nič ni bilo shranjeno: vsaka datoteka je, kot je bila.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Kot so bile: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Nove: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Odstranjene: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>Slika %2 (%1) manjka: ta uklonska slika je bila shranjena v velikosti &quot;%3&quot; (%4). Izberite &quot;%3&quot; in jo naložite znova.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>velika</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>navadna</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>Slike %1 ni mogoče brati: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>Slika %1 ni bila shranjena z %2%3: ni prikazana. &quot;NAREDI u.sliko!&quot; naredi sliko naloženih nastavitev.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>Datoteka nastavitev %1 je bila shranjena z drugo datoteko uklonske slike, ne z %2 (shranjevanje je bilo prekinjeno ali pa so se datoteke pomešale): ni uporabljena in vse razširitve so izklopljene.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>v redu</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>pisanje-napaka</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>pisanje napaka</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>napaka!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>operacija OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>zač.x =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>zač.y =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>miška dejavna</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>NAREDI u.sliko!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>vrsta FOTO</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Naredi uklonsko sliko</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negativ uklonske slike</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Uklonska slika iz PIK</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>FOTO sl.</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>PIKasta slika</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>FOTO slika</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>vrsta PIKE </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>miška IZKLOP</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>miška VKLOP!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
Oblika je narisana v daljnem polju: optična klop brez leče je izračunana le za izvirne odprtine.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>uklonska slika – klik vklopi/izklopi način miške</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>uklonska slika</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Shrani sliko &amp;kot…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Natisni v &amp;ločljivosti tiskalnika</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Ni slike za shranjevanje: najprej naredite uklonsko sliko.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Ločljivost: kolikokrat širša in višja naj bo slika (1 do %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Slike PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Shrani sliko kot</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Premaknite kazalec nad sliko.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>od (%1, %2) do (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Merjenje: vlecite prek slike od enega mesta do drugega.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 izklop</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(središče): </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Nast. tisk.</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Natisni uklonsko sliko</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Nastavitev tiskalnika</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Velikost izpisa </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>Tiskalnik ne more začeti posla.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Tiskanje prekinjeno na zahtevo! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Predogled odprtine v merilu</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (mreža %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>maske %1 ni mogoče uporabiti: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>Teoretične &amp;oznake</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Ravnilo in odčitek (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>M&amp;erjenje z vlečenjem</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Šibka svetloba (gama 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Šibka svetloba: &amp;gama…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>&amp;Sprotna slika</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;O učnih pripomočkih</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Šibka svetloba</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Šibka svetloba (gama %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gama zaslona, od 0.2 do 1 (manjša pokaže šibko svetlobo svetleje; 1 pokaže sliko, kot je izračunana):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Povečava</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;večaj</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;manjšaj</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Dejanska velikost</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Celozaslonski način</translation>
    </message>
</context>
</TS>
