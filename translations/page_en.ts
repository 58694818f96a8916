<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – Fraunhofer diffraction</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Settings of the apertures, the light and the picture</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Apertures</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>slit</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (across)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (down)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, width (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, height (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, distance across (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, distance down (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>red, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>green, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>blue, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>magnification (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>exposure time (relative)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Chosen light</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>wavelengths R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>red light (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>green light (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>blue light (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>true colours of the wavelengths</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>white light (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>physical brightness</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>auto exposure (brightest pixel full)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>full range (circles beyond the J1 table)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Picture size</translation>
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
        <source>noise filter (DOT)</source>
        <translation>noise filter (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>theory marks</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>millimetre ruler</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>display gamma</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Type of graph</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensity</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>form factor</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>grating factor</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>average colour intensity</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>graph scale</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>whole curve (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>weak parts ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Diffraction pattern</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Help: colour of the light</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Graph along the column through the section point</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Graph along the row through the section point</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Values of the graphs through the section point</translation>
    </message>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>distance from the centre (px)</translation>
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
        <source>average</source>
        <translation>average</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>no section point</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Download PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Help: the picture, the section point, the keyboard</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Link to this pattern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1 slider</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Not shown: %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>The simulator could not start: %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>The help text could not be loaded.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>This topic has no help in this language: the designed help is shown.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>section point x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>measured: %1 px = %2 mm, %3 mrad apart</translation>
    </message>
</context>
</TS>
