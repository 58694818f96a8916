<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Page</name>
    <message>
        <source>Ondix – Fraunhofer diffraction</source>
        <translation>Ondix – diffraction de Fraunhofer</translation>
    </message>
    <message>
        <source>The Fraunhofer diffraction pattern of slits, rectangles and circles, 1 m behind the apertures.</source>
        <translation>La figure de diffraction de Fraunhofer de fentes, de rectangles et de cercles, à 1 m derrière les ouvertures.</translation>
    </message>
    <message>
        <source>Settings of the apertures, the light and the picture</source>
        <translation>Réglages des ouvertures, de la lumière et de l'image</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Ouvertures</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fente</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Nhor (across)</source>
        <translation>Nhor (en largeur)</translation>
    </message>
    <message>
        <source>Nver (down)</source>
        <translation>Nver (en hauteur)</translation>
    </message>
    <message>
        <source>dhor, width (µm)</source>
        <translation>dhor, largeur (µm)</translation>
    </message>
    <message>
        <source>dver, height (µm)</source>
        <translation>dver, hauteur (µm)</translation>
    </message>
    <message>
        <source>Dhor, distance across (µm)</source>
        <translation>Dhor, distance en largeur (µm)</translation>
    </message>
    <message>
        <source>Dver, distance down (µm)</source>
        <translation>Dver, distance en hauteur (µm)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>red, 800 nm (%)</source>
        <translation>rouge, 800 nm (%)</translation>
    </message>
    <message>
        <source>green, 500 nm (%)</source>
        <translation>vert, 500 nm (%)</translation>
    </message>
    <message>
        <source>blue, 400 nm (%)</source>
        <translation>bleu, 400 nm (%)</translation>
    </message>
    <message>
        <source>magnification (×)</source>
        <translation>grandissement (×)</translation>
    </message>
    <message>
        <source>exposure time (relative)</source>
        <translation>temps de pose (relatif)</translation>
    </message>
    <message>
        <source>Chosen light</source>
        <translation>Lumière choisie</translation>
    </message>
    <message>
        <source>wavelengths R,G,B (nm)</source>
        <translation>longueurs d'onde R,G,B (nm)</translation>
    </message>
    <message>
        <source>red light (nm)</source>
        <translation>lumière rouge (nm)</translation>
    </message>
    <message>
        <source>green light (nm)</source>
        <translation>lumière verte (nm)</translation>
    </message>
    <message>
        <source>blue light (nm)</source>
        <translation>lumière bleue (nm)</translation>
    </message>
    <message>
        <source>true colours of the wavelengths</source>
        <translation>vraies couleurs des longueurs d'onde</translation>
    </message>
    <message>
        <source>white light (%)</source>
        <translation>lumière blanche (%)</translation>
    </message>
    <message>
        <source>physical brightness</source>
        <translation>luminosité physique</translation>
    </message>
    <message>
        <source>auto exposure (brightest pixel full)</source>
        <translation>pose automatique (pixel le plus clair plein)</translation>
    </message>
    <message>
        <source>exposure stops (2&lt;sup&gt;S&lt;/sup&gt;)</source>
        <translation>diaphragmes de pose (2&lt;sup&gt;S&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>full range (circles beyond the J1 table)</source>
        <translation>plage complète (cercles au-delà de la table de J1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Type de figure</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille de l'image</translation>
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
        <translation>filtre de bruit (DOT)</translation>
    </message>
    <message>
        <source>theory marks</source>
        <translation>repères théoriques</translation>
    </message>
    <message>
        <source>millimetre ruler</source>
        <translation>règle millimétrique</translation>
    </message>
    <message>
        <source>display gamma</source>
        <translation>gamma d'affichage</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphes</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Type de graphe</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>form factor</source>
        <translation>facteur de forme</translation>
    </message>
    <message>
        <source>grating factor</source>
        <translation>facteur de réseau</translation>
    </message>
    <message>
        <source>average colour intensity</source>
        <translation>intensité moyenne des couleurs</translation>
    </message>
    <message>
        <source>graph scale</source>
        <translation>échelle du graphe</translation>
    </message>
    <message>
        <source>whole curve (100 %)</source>
        <translation>courbe entière (100 %)</translation>
    </message>
    <message>
        <source>weak parts ×10 (10 %)</source>
        <translation>parties faibles ×10 (10 %)</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figure de diffraction</translation>
    </message>
    <message>
        <source>The picture is dark because all three lights are at 0 %: give red, green or blue some light (or choose white light) to see a pattern.</source>
        <translation>L'image est sombre parce que les trois lumières sont à 0 % : donnez un peu de lumière au rouge, au vert ou au bleu (ou choisissez la lumière blanche) pour voir une figure.</translation>
    </message>
    <message>
        <source>Help: colour of the light</source>
        <translation>Aide : couleur de la lumière</translation>
    </message>
    <message>
        <source>Diffraction pattern. Move the pointer or the arrow keys over it to read positions; click or press Enter to fix the section point of the graphs.</source>
        <translation>Figure de diffraction. Déplacez le pointeur ou utilisez les flèches pour lire les positions ; cliquez ou appuyez sur Entrée pour fixer le point de coupe des graphes.</translation>
    </message>
    <message>
        <source>Graph along the column through the section point</source>
        <translation>Graphe le long de la colonne passant par le point de coupe</translation>
    </message>
    <message>
        <source>Graph along the row through the section point</source>
        <translation>Graphe le long de la ligne passant par le point de coupe</translation>
    </message>
    <message>
        <source>Values of the graphs through the section point</source>
        <translation>Valeurs des graphes passant par le point de coupe</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>distance from the centre (px)</source>
        <translation>distance au centre (px)</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>x= 0 px y= 0 px</source>
        <translation>x= 0 px y= 0 px</translation>
    </message>
    <message>
        <source>no section point</source>
        <translation>aucun point de coupe</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>Télécharger en PNG</translation>
    </message>
    <message>
        <source>Help: the picture, the section point, the keyboard</source>
        <translation>Aide : l'image, le point de coupe, le clavier</translation>
    </message>
    <message>
        <source>Link to this pattern</source>
        <translation>Lien vers cette figure</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>%1, curseur</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide : %1</translation>
    </message>
    <message>
        <source>Not shown: %1.</source>
        <translation>Non affiché : %1.</translation>
    </message>
    <message>
        <source>The simulator could not start: %1.</source>
        <translation>Le simulateur n'a pas pu démarrer : %1.</translation>
    </message>
    <message>
        <source>The help text could not be loaded.</source>
        <translation>Le texte d'aide n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>This topic has no help in this language: the designed help is shown.</source>
        <translation>Ce sujet n'a pas d'aide dans cette langue : l'aide prévue est affichée.</translation>
    </message>
    <message>
        <source>section point x=%1 px y=%2 px</source>
        <translation>point de coupe x=%1 px y=%2 px</translation>
    </message>
    <message>
        <source>x= %1 px y= %2 px</source>
        <translation>x= %1 px y= %2 px</translation>
    </message>
    <message>
        <source>measured: %1 px = %2 mm, %3 mrad apart</source>
        <translation>mesuré : %1 px = %2 mm, %3 mrad d'écart</translation>
    </message>
</context>
</TS>
