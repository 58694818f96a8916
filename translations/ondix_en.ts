<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>diffraction pattern...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>on %1 (aperture), illuminated with</translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % %2 light</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>slit</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 (relative) time = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, time = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1um</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>radius =%1um</translation>
    </message>
    <message>
        <source>d hor =%1um, d ver =%2um</source>
        <translation>d hor =%1um, d ver =%2um</translation>
    </message>
    <message>
        <source>D hor =%1um</source>
        <translation>D hor =%1um</translation>
    </message>
    <message>
        <source>D hor =%1um, D ver =%2um</source>
        <translation>D hor =%1um, D ver =%2um</translation>
    </message>
    <message>
        <source>display gamma = %1</source>
        <translation>display gamma = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>ruler: millimetres of the observation plane from the centre</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>screen %1 m away, in the focal plane of a lens of focal length %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>screen %1 m away without a lens: the light that arrives there</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>image behind a second lens of the same focal length; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filter %1 (mm) in the focal plane</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>white light 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>physical brightness: centre as (N x area)^2 / wavelength^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>full range: circles drawn beyond the J1 argument 16.1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>auto exposure: %1 on top of the exposure time</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>exposure %1 on top of the exposure time</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>aperture %1 (um) in place of the apertures above</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>aperture: the mask %1, %2 um wide, in place of the apertures above</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;nguage</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Designed texts (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Fraunhofer diffraction
of light</translation>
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
        <translation>ONDIX 0.99(eng) - plane of apertures</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>doubleclick to close</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Slit</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Rectan.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>type of aperture</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>slit</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>DOT</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>DOT type of diffraction pattern</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>PHOTOrealistic type of diffraction pattern</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Make diff.p.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>go to &apos;diff. pattern&apos; form</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>exit the program</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Picture type</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Aperture</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Size..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Light</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Diffraction pattern</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Diff. patt. form</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>make diffraction pattern</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 opened form</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>only one form opened </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Sound help</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>enable sound help buttons</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>show help text</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>about..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>slit              </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>rectangle  </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>circle     </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>DOT    </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>slit </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>DOT</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Quit ?</translation>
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
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(eng) - diffraction pattern plane </translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Diffraction pattern</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unction</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Print/File</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>big</source>
        <translation>big</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>noise</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filter ON </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filter OFF</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Back to form 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Back to form 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>&amp;Diffraction pattern</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Big size</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Noise filter</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Graphs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Any shape</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Library</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Mask</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>O&amp;ff: the designed apertures</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>The aperture plane, to scale:</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Load &amp;mask…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>no mask loaded</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Width of the mask on the aperture plane in micrometres</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>Mask &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Polygon: click its corners, double-click the last</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Circle: drag from its centre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>The mask %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>the drawing cannot be encoded: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Choose a shape of the library.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Load a mask first.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Draw a polygon or a circle first.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexagon</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Masks (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Any shape…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>aperture(s) in a big, opaque screen</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. X direction !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..some details missing (X direction) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. Y direction !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..some details missing (Y direction) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Screen distance in metres</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Lens of that focal length in front of the screen</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>Screen &amp;distance:</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Bench…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Fresnel number of the apertures: </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>The graphs show the far-field curves, which the lens would give.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>at the big size </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Without a lens every circle is computed over the whole picture already: full range changes nothing.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Dimensions..(doubleclick to close, click, hold and move to move)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>distance between centres of apertures in X direction</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>size of aperture(s) in X direction  (diameter in the case of circle)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>number of apertures in  X direction</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>distance between centres of apertures in Y direction </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>size of aperture(s) in Y direction </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>number of apertures in Y direction</translation>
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
        <translation>avg. RGB int. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>average RGB (relative) intensity of diff. patt.</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intens..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>graph(s) for (relative) intensity</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>Form f.</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>graph(s) for form factor</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>Grating f.</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>graph(s) for grating factor</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Type of graph</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>graph(s) for red (ON/OFFl)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>graph(s) for green (ON/OFFl)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>graph(s) for blue (ON/OFF)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>last graphs for</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>show lower 10% of graph height..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Y graph</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>X graph</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Delete graphs</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>delete both graphs</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Form factor</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Grating factor</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Average  RGB intensity </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Add new Y graph</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>New Y graph</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Add new X graph</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>New X graph</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Bold lines ( X graph)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Bold lines (Y graphs)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>now 100% of graph height, but it will be changed to</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>now 10% of graph height, but it will be changed to</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensity</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>form fact.</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>grating fac.</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>avg.RGB E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ new graph</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>plot new graph over old one</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>New   graph</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>new graph on blank space</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Bold lines</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>bold lines (if checked)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..to 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..to 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>play/pause/stop-return</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>sound &apos;wave&apos; help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>contents of text help</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>(text) help</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>(sound) help </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>(sound) help  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Ondix help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>The help file &quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>The help file &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>The help file &quot;%1&quot; has no topic %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Image behind a second lens</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>The aperture as a second lens images it through the filter (inverted, magnification 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>iris</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>slit</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>mask</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>What stands in the pattern&apos;s plane between the lenses</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>The radius of the iris or stop, the width of the slit</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>The slit&apos;s angle from the horizontal, anticlockwise</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>The orders of the grating that pass, e.g. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Load filter mask…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>The filter mask %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Load filter mask</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Pictures of the pattern&apos;s plane (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>The image needs the lens that draws the pattern in its focal plane.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Image behind a second lens</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Wavelengths…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>True colours</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>each light in the colour the eye sees</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>a spectrum of 380 to 780 nm instead of the three lights</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Physical brightness</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>centre as (apertures x area)^2 / wavelength^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Full range</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>circles drawn over the whole picture</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Auto exposure</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>the brightest pixel exposed to full; the factor shows over the picture and in print</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Exposure stops…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>each stop doubles the exposure; the factor shows beside the picture</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Wavelengths</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Red light:</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Green light:</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Blue light:</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>White light:</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Exposure stops</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Stops:</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Light..(doubleclick to close, click, hold and move to move)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>magnification=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>magnification of diff. pattern</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>(relative) time = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>(relative) time of exposure</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>(relative) j (red light)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>(relative) j  (green light)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>(relative) j (blue light)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>red color</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>green color</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>blue color</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>(symbolic) size of diff. pattern</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..of red color..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..of green color..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..of blue color..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>magnification = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>(relative) time = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>magnification = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>(relative) time = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Cannot play the recording %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Cannot open the recording %1: the file does not exist or cannot be read.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>no sound output device was found.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>the sound system is not available.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Play the recording</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Pause the recording</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Stop the recording and hide the player</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>There is no recording in the language &quot;%1&quot;: the designed one is played.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Save diff. pattern</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Load diff. pattern</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>The picture cannot be encoded: %1. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 is not a pattern file: %2. No setting was changed.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>The pattern file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> but with another pattern file</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>The settings file %1: %2; the designed apertures are used.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>The settings file %1: %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>*.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Nothing was saved: every file is as it was.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>As they were: %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>New: %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Removed: %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</translation>
    </message>
    <message>
        <source>big</source>
        <translation>big</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>The picture %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>all right</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>write-error</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>error!</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>operation OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>init.x =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>init.y =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>mouse active</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>MAKE d.patt.!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>PHOTO type</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Make diff. pattern</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Negative of diff. patt.</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>DOT diff.patt.</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>PHOTO patt.</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>DOT picture</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>PHOTO picture</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>DOT type </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>mouse OFF</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>mouse ON!</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>diffraction pattern-click to switch mouse mode ON/OFF</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>diffraction pattern</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Save picture &amp;as…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Print at printer &amp;resolution</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>There is no picture to save: make the pattern first.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Resolution: the picture how many times wider and higher (1 to %1)?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Save picture as</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Move the pointer over the picture.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Measure: drag over the picture from one place to another.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 off</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(centre): </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Prn. setup</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Print diff. pattern</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Size of printing </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>The printer cannot start the job.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Printing aborted on request! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Preview of the aperture to scale</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (grid %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>the mask %1 cannot be used: %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>Theory &amp;marks</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Ruler and read-out (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>M&amp;easure by dragging</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Faint light (gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Faint light: &amp;gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>&amp;Live pattern</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>&amp;About the teaching aids</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Faint light</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Faint light (gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>F&amp;ull screen</translation>
    </message>
</context>
</TS>
