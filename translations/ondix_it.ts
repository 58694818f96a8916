<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d hor =%1um, d ver =%2um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D hor =%1um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D hor =%1um, D ver =%2um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>display gamma = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <source>..to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>(sound) help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Play the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternFileActions</name>
    <message>
        <source>v redu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternView</name>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Save picture as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slit              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circle     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reža </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>krog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhor = 500 um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dhor = 100 um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhor = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dver = 500 um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dver = 100 um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nver = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhor = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nver = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhor = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nver = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::GraphPanel</name>
    <message>
        <source>avg. RGB int. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
