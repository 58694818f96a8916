<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Caption</name>
    <message>
        <source>diffraction pattern...</source>
        <translation>figure de diffraction...</translation>
    </message>
    <message>
        <source>on %1 (aperture), illuminated with</source>
        <translation>sur %1 (ouverture), éclairée par </translation>
    </message>
    <message>
        <source>%1 % %2 light</source>
        <translation>%1 % de lumière %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fente</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>N hor = %1 (relativni)čas = %2 (t0)</source>
        <translation>N hor = %1 temps (relatif) = %2 (t0)</translation>
    </message>
    <message>
        <source>N hor = %1, N ver = %2, čas = %3 (t0)</source>
        <translation>N hor = %1, N ver = %2, temps = %3 (t0)</translation>
    </message>
    <message>
        <source>d hor =%1um</source>
        <translation>d hor =%1µm</translation>
    </message>
    <message>
        <source>radius =%1um</source>
        <translation>rayon =%1µm</translation>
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
        <translation>gamma d&apos;affichage = %1</translation>
    </message>
    <message>
        <source>ruler: millimetres of the observation plane from the centre</source>
        <translation>règle : millimètres du plan d&apos;observation depuis le centre</translation>
    </message>
    <message>
        <source>screen %1 m away, in the focal plane of a lens of focal length %1 m</source>
        <translation>écran à %1 m, dans le plan focal d&apos;une lentille de focale %1 m</translation>
    </message>
    <message>
        <source>screen %1 m away without a lens: the light that arrives there</source>
        <translation>écran à %1 m sans lentille : la lumière qui y arrive</translation>
    </message>
    <message>
        <source>image behind a second lens of the same focal length; %1</source>
        <translation>image derrière une seconde lentille de même focale ; %1</translation>
    </message>
    <message>
        <source>filter %1 (mm) in the focal plane</source>
        <translation>filtre %1 (mm) dans le plan focal</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sans filtre</translation>
    </message>
    <message>
        <source>white light 380-780 nm, %1 %</source>
        <translation>lumière blanche 380-780 nm, %1 %</translation>
    </message>
    <message>
        <source>true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible</source>
        <translation>vraies couleurs (CIE 1931 2 deg) ; la lumière hors de 380-780 nm est invisible</translation>
    </message>
    <message>
        <source>physical brightness: centre as (N x area)^2 / wavelength^2</source>
        <translation>luminosité physique : centre comme (N x aire)^2 / longueur d&apos;onde^2</translation>
    </message>
    <message>
        <source>full range: circles drawn beyond the J1 argument 16.1</source>
        <translation>plage complète : cercles tracés au-delà de l&apos;argument 16.1 de J1</translation>
    </message>
    <message>
        <source>auto exposure: %1 on top of the exposure time</source>
        <translation>exposition automatique : %1 en plus du temps d&apos;exposition</translation>
    </message>
    <message>
        <source>exposure %1 on top of the exposure time</source>
        <translation>exposition %1 en plus du temps d&apos;exposition</translation>
    </message>
    <message>
        <source>aperture %1 (um) in place of the apertures above</source>
        <translation>ouverture %1 (µm) à la place des ouvertures ci-dessus</translation>
    </message>
    <message>
        <source>aperture: the mask %1, %2 um wide, in place of the apertures above</source>
        <translation>ouverture : le masque %1, large de %2 µm, à la place des ouvertures ci-dessus</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>Designed texts (ONDIX 0.99)</source>
        <translation>Textes d&apos;origine (ONDIX 0.99)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>version 0.99e</source>
        <translation>version 0.99e</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>FRANÇAIS</translation>
    </message>
    <message>
        <source>Fraunhofer diffraction
of light</source>
        <translation>Diffraction de Fraunhofer
de la lumière</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>Bien !</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ONDIX 0.99(eng) - plane of apertures</source>
        <translation>ONDIX 0.99(fr) - plan des ouvertures</translation>
    </message>
    <message>
        <source>doubleclick to close</source>
        <translation>double-clic pour fermer</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Rectan.</source>
        <translation>Rectang.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>type of aperture</source>
        <translation>type d&apos;ouverture</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fente</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>DOT type of diffraction pattern</source>
        <translation>figure de diffraction en POINTS</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>PHOTOrealistic type of diffraction pattern</source>
        <translation>figure de diffraction PHOTOréaliste</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Make diff.p.</source>
        <translation>Fig. diffr.</translation>
    </message>
    <message>
        <source>go to &apos;diff. pattern&apos; form</source>
        <translation>aller à la fenêtre &apos;figure de diffraction&apos;</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>exit the program</source>
        <translation>quitter le programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Picture type</source>
        <translation>&amp;Type d&apos;image</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>&amp;Aperture</source>
        <translation>&amp;Ouverture</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>&amp;Size..</source>
        <translation>&amp;Dimensions..</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Lumière</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figure de &amp;diffraction</translation>
    </message>
    <message>
        <source>..Diff. patt. form</source>
        <translation>..Fenêtre figure de diffr.</translation>
    </message>
    <message>
        <source>make diffraction pattern</source>
        <translation>faire la figure de diffraction</translation>
    </message>
    <message>
        <source>1 opened form</source>
        <translation>1 fenêtre ouverte</translation>
    </message>
    <message>
        <source>only one form opened </source>
        <translation>une seule fenêtre ouverte </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Sound help</source>
        <translation>Aide sonore</translation>
    </message>
    <message>
        <source>enable sound help buttons</source>
        <translation>activer les boutons d&apos;aide sonore</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>show help text</source>
        <translation>afficher le texte d&apos;aide</translation>
    </message>
    <message>
        <source>about..</source>
        <translation>à propos..</translation>
    </message>
    <message>
        <source>slit              </source>
        <translation>fente             </translation>
    </message>
    <message>
        <source>rectangle  </source>
        <translation>rectangle  </translation>
    </message>
    <message>
        <source>circle     </source>
        <translation>cercle     </translation>
    </message>
    <message>
        <source>DOT    </source>
        <translation>POINTS </translation>
    </message>
    <message>
        <source>reža </source>
        <translation>fente </translation>
    </message>
    <message>
        <source>krog</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>pravokotnik</source>
        <translation>rectangle  </translation>
    </message>
    <message>
        <source>PIKAsta</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>Quit ?</source>
        <translation>Quitter ?</translation>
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
ONDIX 0.99 - Diffraction de Fraunhofer de la lumière

Voici le plan des ouvertures : un écran opaque percé d&apos;un ou de plusieurs petits trous, éclairé en lumière rouge, verte et bleue. Le programme montre la figure de diffraction que les trous donnent sur un écran placé à 1 m.

Pour commencer :
1. Double-cliquez sur ce texte pour le fermer.
2. Allumez la lumière : déplacez les curseurs rouge, vert et bleu du panneau Lumière (tous trois partent de 0 %, une figure faite maintenant serait noire).
3. Choisissez l&apos;ouverture (« Ouverture » : fente, rectangle ou cercle) et réglez sa taille, le nombre d&apos;ouvertures et leur distance dans le panneau Dimensions.
4. Choisissez PHOTO (une image continue) ou POINTS (des grains colorés) sous « Type d&apos;image ».
5. Appuyez sur « Fig. diffr. », puis sur « FAIRE la fig.! » dans la fenêtre de la figure.
6. Cliquez sur la figure pour fixer un point, puis « Type de graphe » trace des coupes passant par ce point.

Essayez : une fente de 100 µm en lumière rouge, puis deux ou trois fentes ; puis un cercle. Où sont les zones sombres, et comment se déplacent-elles quand vous changez la taille ou la couleur ?

Les panneaux se déplacent par un clic maintenu et se ferment par un double-clic ; « Dimensions.. » et « Lumière - Intensité » les font revenir. Un clic droit sur un curseur propose son aide.
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>ONDIX 0.99(eng) - diffraction pattern plane </source>
        <translation>ONDIX 0.99(fr) - plan de la figure de diffraction </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Diffraction pattern</source>
        <translation>Figure de diffraction</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>Fo&amp;nction</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Print/File</source>
        <translation>Impr./Fichier</translation>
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
        <translation>bruit</translation>
    </message>
    <message>
        <source>filter ON </source>
        <translation>filtre ACTIF </translation>
    </message>
    <message>
        <source>filter OFF</source>
        <translation>filtre INACTIF</translation>
    </message>
    <message>
        <source>..Back to form 1 </source>
        <translation>..Retour à la fenêtre 1 </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Back to form 1</source>
        <translation>Retour à la fenêtre 1</translation>
    </message>
    <message>
        <source>&amp;Diffraction pattern</source>
        <translation>Figure de &amp;diffraction</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Big size</source>
        <translation>Grande taille</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtre de bruit</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Graphes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>ondix::AnyShapeDialog</name>
    <message>
        <source>Any shape</source>
        <translation>Forme quelconque</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Masque</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Dessin</translation>
    </message>
    <message>
        <source>O&amp;ff: the designed apertures</source>
        <translation>&amp;Arrêt : les ouvertures d&apos;origine</translation>
    </message>
    <message>
        <source>The aperture plane, to scale:</source>
        <translation>Le plan des ouvertures, à l&apos;échelle :</translation>
    </message>
    <message>
        <source>Load &amp;mask…</source>
        <translation>Charger un &amp;masque…</translation>
    </message>
    <message>
        <source>no mask loaded</source>
        <translation>aucun masque chargé</translation>
    </message>
    <message>
        <source>Width of the mask on the aperture plane in micrometres</source>
        <translation>Largeur du masque sur le plan des ouvertures en micromètres</translation>
    </message>
    <message>
        <source>Mask &amp;width:</source>
        <translation>&amp;Largeur du masque :</translation>
    </message>
    <message>
        <source>&amp;Polygon: click its corners, double-click the last</source>
        <translation>&amp;Polygone : cliquez ses sommets, double-cliquez le dernier</translation>
    </message>
    <message>
        <source>&amp;Circle: drag from its centre</source>
        <translation>&amp;Cercle : tirez depuis son centre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>The mask %1 cannot be used: %2.</source>
        <translation>Le masque %1 est inutilisable : %2.</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 pixels)</source>
        <translation>%1 (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>the drawing cannot be encoded: %1</source>
        <translation>le dessin ne peut pas être encodé : %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Choose a shape of the library.</source>
        <translation>Choisissez une forme de la bibliothèque.</translation>
    </message>
    <message>
        <source>Load a mask first.</source>
        <translation>Chargez d&apos;abord un masque.</translation>
    </message>
    <message>
        <source>Draw a polygon or a circle first.</source>
        <translation>Dessinez d&apos;abord un polygone ou un cercle.</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <source>Masks (*.png *.PNG *.bmp *.BMP)</source>
        <translation>Masques (*.png *.PNG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>A PNG or BMP picture: white is open, black opaque, grey lets part of the light through. Its width is laid over the aperture plane.</source>
        <translation>Une image PNG ou BMP : le blanc est ouvert, le noir opaque, le gris laisse passer une partie de la lumière. Sa largeur est posée sur le plan des ouvertures.</translation>
    </message>
    <message>
        <source>Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves the drawing as a mask picture, which a saved pattern names.</source>
        <translation>Dessinez les parties ouvertes dans l&apos;aperçu, sur une grille de %1 µm sur %2 µm. OK enregistre le dessin comme image de masque, que nomme une figure enregistrée.</translation>
    </message>
    <message>
        <source>Any shape…</source>
        <translation>Forme quelconque…</translation>
    </message>
</context>
<context>
    <name>ondix::AperturePlaneView</name>
    <message>
        <source>aperture(s) in a big, opaque screen</source>
        <translation>ouverture(s) dans un grand écran opaque</translation>
    </message>
    <message>
        <source>.. X direction !</source>
        <translation>.. direction X !</translation>
    </message>
    <message>
        <source>..some details missing (X direction) !</source>
        <translation>..des détails manquent (direction X) !</translation>
    </message>
    <message>
        <source>.. Y direction !</source>
        <translation>.. direction Y !</translation>
    </message>
    <message>
        <source>..some details missing (Y direction) !</source>
        <translation>..des détails manquent (direction Y) !</translation>
    </message>
</context>
<context>
    <name>ondix::BenchDialog</name>
    <message>
        <source>Bench</source>
        <translation>Banc optique</translation>
    </message>
    <message>
        <source>Screen distance in metres</source>
        <translation>Distance de l&apos;écran en mètres</translation>
    </message>
    <message>
        <source>&amp;Lens of that focal length in front of the screen</source>
        <translation>&amp;Lentille de cette focale devant l&apos;écran</translation>
    </message>
    <message>
        <source>Screen &amp;distance:</source>
        <translation>&amp;Distance de l&apos;écran :</translation>
    </message>
    <message>
        <source>With the lens the screen shows the far-field pattern. Without it, it shows the light that arrives there: the near field when the apertures are wide against the Fresnel zones (W²/λz not small).</source>
        <translation>Avec la lentille, l&apos;écran montre la figure en champ lointain. Sans elle, il montre la lumière qui y arrive : le champ proche quand les ouvertures sont larges devant les zones de Fresnel (W²/λz pas petit).</translation>
    </message>
    <message>
        <source>Bench…</source>
        <translation>Banc optique…</translation>
    </message>
</context>
<context>
    <name>ondix::BenchReadOut</name>
    <message>
        <source>Fresnel number of the apertures: </source>
        <translation>Nombre de Fresnel des ouvertures : </translation>
    </message>
    <message>
        <source>The graphs show the far-field curves, which the lens would give.</source>
        <translation>Les graphes montrent les courbes en champ lointain que donnerait la lentille.</translation>
    </message>
    <message>
        <source>at the big size </source>
        <translation>en grande taille </translation>
    </message>
    <message>
        <source> Without a lens the three lights are painted as designed: white light, true colours and physical brightness need the lens.</source>
        <translation> Sans lentille, les trois lumières sont peintes comme à l&apos;origine : lumière blanche, vraies couleurs et luminosité physique demandent la lentille.</translation>
    </message>
    <message>
        <source> Without a lens every circle is computed over the whole picture already: full range changes nothing.</source>
        <translation> Sans lentille, chaque cercle est déjà calculé sur toute l&apos;image : la plage complète ne change rien.</translation>
    </message>
</context>
<context>
    <name>ondix::DimensionsPanel</name>
    <message>
        <source>Dimensions..(doubleclick to close, click, hold and move to move)</source>
        <translation>Dimensions..(double-clic pour fermer ; cliquer, tenir et tirer pour déplacer)</translation>
    </message>
    <message>
        <source>distance between centres of apertures in X direction</source>
        <translation>distance entre les centres des ouvertures en direction X</translation>
    </message>
    <message>
        <source>size of aperture(s) in X direction  (diameter in the case of circle)</source>
        <translation>taille de l&apos;ouverture (des ouvertures) en direction X (diamètre pour le cercle)</translation>
    </message>
    <message>
        <source>number of apertures in  X direction</source>
        <translation>nombre d&apos;ouvertures en direction X</translation>
    </message>
    <message>
        <source>distance between centres of apertures in Y direction </source>
        <translation>distance entre les centres des ouvertures en direction Y </translation>
    </message>
    <message>
        <source>size of aperture(s) in Y direction </source>
        <translation>taille de l&apos;ouverture (des ouvertures) en direction Y </translation>
    </message>
    <message>
        <source>number of apertures in Y direction</source>
        <translation>nombre d&apos;ouvertures en direction Y</translation>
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
        <translation>int. RVB moy. </translation>
    </message>
    <message>
        <source>average RGB (relative) intensity of diff. patt.</source>
        <translation>intensité RVB (relative) moyenne de la figure</translation>
    </message>
    <message>
        <source>Intens..</source>
        <translation>Intens..</translation>
    </message>
    <message>
        <source>graph(s) for (relative) intensity</source>
        <translation>graphe(s) de l&apos;intensité (relative)</translation>
    </message>
    <message>
        <source>Form f.</source>
        <translation>F. forme</translation>
    </message>
    <message>
        <source>graph(s) for form factor</source>
        <translation>graphe(s) du facteur de forme</translation>
    </message>
    <message>
        <source>Grating f.</source>
        <translation>F. réseau</translation>
    </message>
    <message>
        <source>graph(s) for grating factor</source>
        <translation>graphe(s) du facteur de réseau</translation>
    </message>
    <message>
        <source>Type of graph</source>
        <translation>Type de graphe</translation>
    </message>
    <message>
        <source>graph(s) for red (ON/OFFl)</source>
        <translation>graphe(s) du rouge (OUI/NON)</translation>
    </message>
    <message>
        <source>graph(s) for green (ON/OFFl)</source>
        <translation>graphe(s) du vert (OUI/NON)</translation>
    </message>
    <message>
        <source>graph(s) for blue (ON/OFF)</source>
        <translation>graphe(s) du bleu (OUI/NON)</translation>
    </message>
    <message>
        <source>last graphs for</source>
        <translation>derniers graphes pour</translation>
    </message>
    <message>
        <source>..10 %</source>
        <translation>..10 %</translation>
    </message>
    <message>
        <source>show lower 10% of graph height..</source>
        <translation>montrer les 10% inférieurs du graphe..</translation>
    </message>
    <message>
        <source>Y graph</source>
        <translation>Graphe Y</translation>
    </message>
    <message>
        <source>X graph</source>
        <translation>Graphe X</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Effacer les graphes</translation>
    </message>
    <message>
        <source>delete both graphs</source>
        <translation>effacer les deux graphes</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Form factor</source>
        <translation>Facteur de forme</translation>
    </message>
    <message>
        <source>Grating factor</source>
        <translation>Facteur de réseau</translation>
    </message>
    <message>
        <source>Average  RGB intensity </source>
        <translation>Intensité RVB moyenne </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Add new Y graph</source>
        <translation>Ajouter un graphe Y</translation>
    </message>
    <message>
        <source>New Y graph</source>
        <translation>Nouveau graphe Y</translation>
    </message>
    <message>
        <source>Add new X graph</source>
        <translation>Ajouter un graphe X</translation>
    </message>
    <message>
        <source>New X graph</source>
        <translation>Nouveau graphe X</translation>
    </message>
    <message>
        <source>Bold lines ( X graph)</source>
        <translation>Traits gras (graphe X)</translation>
    </message>
    <message>
        <source>Bold lines (Y graphs)</source>
        <translation>Traits gras (graphes Y)</translation>
    </message>
    <message>
        <source>now 100% of graph height, but it will be changed to</source>
        <translation>maintenant 100% de la hauteur du graphe, sera changé en</translation>
    </message>
    <message>
        <source>now 10% of graph height, but it will be changed to</source>
        <translation>maintenant 10% de la hauteur du graphe, sera changé en</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>form fact.</source>
        <translation>fact. forme</translation>
    </message>
    <message>
        <source>grating fac.</source>
        <translation>fact. réseau</translation>
    </message>
    <message>
        <source>avg.RGB E</source>
        <translation>RVB moy. E</translation>
    </message>
    <message>
        <source>+ new graph</source>
        <translation>+ nouveau graphe</translation>
    </message>
    <message>
        <source>plot new graph over old one</source>
        <translation>tracer le nouveau graphe sur l&apos;ancien</translation>
    </message>
    <message>
        <source>New   graph</source>
        <translation>Nouveau graphe</translation>
    </message>
    <message>
        <source>new graph on blank space</source>
        <translation>nouveau graphe sur fond vide</translation>
    </message>
    <message>
        <source>Bold lines</source>
        <translation>Traits gras</translation>
    </message>
    <message>
        <source>bold lines (if checked)</source>
        <translation>traits gras (si coché)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not defined for an aperture of any shape: it belongs to arrays of equal apertures. &quot;Intens..&quot; and &quot;avg. RGB int. &quot; show the shape&apos;s section.</source>
        <translation>« %1 » n&apos;est pas défini pour une ouverture de forme quelconque : il concerne des réseaux d&apos;ouvertures égales. « Intens.. » et « int. RVB moy. » montrent la coupe de la forme.</translation>
    </message>
    <message>
        <source>..to 100%</source>
        <translation>..à 100%</translation>
    </message>
    <message>
        <source>..to 10%</source>
        <translation>..à 10%</translation>
    </message>
</context>
<context>
    <name>ondix::HelpController</name>
    <message>
        <source>play/pause/stop-return</source>
        <translation>lecture/pause/arrêt-retour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>sound &apos;wave&apos; help</source>
        <translation>aide sonore (&apos;wave&apos;)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>contents of text help</source>
        <translation>sommaire de l&apos;aide écrite</translation>
    </message>
    <message>
        <source>(text) help</source>
        <translation>aide (écrite)</translation>
    </message>
    <message>
        <source>(sound) help </source>
        <translation>aide (sonore) </translation>
    </message>
    <message>
        <source>(sound) help  </source>
        <translation>aide (sonore)  </translation>
    </message>
</context>
<context>
    <name>ondix::HelpViewer</name>
    <message>
        <source>Ondix help</source>
        <translation>Aide de Ondix</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not a regular file.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le fichier d&apos;aide « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;a pas de sujet %2.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The help belongs in the program&apos;s base folder; it is named in the file &quot;slike&quot; in the current folder, or is the installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aide n&apos;est pas disponible&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;L&apos;aide se trouve dans le dossier de base du programme ; il est nommé dans le fichier « slike » du dossier courant, ou c&apos;est le dossier de données installé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This topic has no help in the language &quot;%1&quot;: the designed help is shown.</source>
        <translation>Ce sujet n&apos;a pas d&apos;aide dans la langue « %1 » : l&apos;aide d&apos;origine est affichée.</translation>
    </message>
</context>
<context>
    <name>ondix::ImageWindow</name>
    <message>
        <source>Image behind a second lens</source>
        <translation>Image derrière une seconde lentille</translation>
    </message>
    <message>
        <source>The aperture as a second lens images it through the filter (inverted, magnification 1)</source>
        <translation>L&apos;ouverture telle qu&apos;une seconde lentille la forme à travers le filtre (inversée, grandissement 1)</translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>sans filtre</translation>
    </message>
    <message>
        <source>iris</source>
        <translation>diaphragme iris</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>fente</translation>
    </message>
    <message>
        <source>orders</source>
        <translation>ordres</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>masque</translation>
    </message>
    <message>
        <source>What stands in the pattern&apos;s plane between the lenses</source>
        <translation>Ce qui se trouve dans le plan de la figure entre les lentilles</translation>
    </message>
    <message>
        <source>The radius of the iris or stop, the width of the slit</source>
        <translation>Le rayon du diaphragme iris ou du cache, la largeur de la fente</translation>
    </message>
    <message>
        <source>The slit&apos;s angle from the horizontal, anticlockwise</source>
        <translation>L&apos;angle de la fente par rapport à l&apos;horizontale, dans le sens antihoraire</translation>
    </message>
    <message>
        <source>The orders of the grating that pass, e.g. -1,0,1</source>
        <translation>Les ordres du réseau qui passent, p. ex. -1,0,1</translation>
    </message>
    <message>
        <source>Load filter mask…</source>
        <translation>Charger un masque de filtre…</translation>
    </message>
    <message>
        <source>The filter mask %1 cannot be used: %2</source>
        <translation>Le masque de filtre %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>Load filter mask</source>
        <translation>Charger un masque de filtre</translation>
    </message>
    <message>
        <source>Pictures of the pattern&apos;s plane (*.png *.bmp)</source>
        <translation>Images du plan de la figure (*.png *.bmp)</translation>
    </message>
    <message>
        <source>The image needs the lens that draws the pattern in its focal plane.</source>
        <translation>L&apos;image nécessite la lentille qui trace la figure dans son plan focal.</translation>
    </message>
    <message>
        <source>Orders are those of a grating of slits: choose slits and Nhor 2 or more.</source>
        <translation>Les ordres sont ceux d&apos;un réseau de fentes : choisissez fente et Nhor 2 ou plus.</translation>
    </message>
</context>
<context>
    <name>ondix::ImagingView</name>
    <message>
        <source>&amp;Image behind a second lens</source>
        <translation>&amp;Image derrière une seconde lentille</translation>
    </message>
</context>
<context>
    <name>ondix::LightChoiceMenu</name>
    <message>
        <source>Wavelengths…</source>
        <translation>Longueurs d&apos;onde…</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Vraies couleurs</translation>
    </message>
    <message>
        <source>each light in the colour the eye sees</source>
        <translation>chaque lumière dans la couleur que voit l&apos;œil</translation>
    </message>
    <message>
        <source>White light</source>
        <translation>Lumière blanche</translation>
    </message>
    <message>
        <source>a spectrum of 380 to 780 nm instead of the three lights</source>
        <translation>un spectre de 380 à 780 nm au lieu des trois lumières</translation>
    </message>
    <message>
        <source>Physical brightness</source>
        <translation>Luminosité physique</translation>
    </message>
    <message>
        <source>centre as (apertures x area)^2 / wavelength^2</source>
        <translation>centre comme (ouvertures x aire)^2 / longueur d&apos;onde^2</translation>
    </message>
    <message>
        <source>Full range</source>
        <translation>Plage complète</translation>
    </message>
    <message>
        <source>circles drawn over the whole picture</source>
        <translation>cercles tracés sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>the brightest pixel exposed to full; the factor shows over the picture and in print</source>
        <translation>le pixel le plus clair exposé en plein ; le facteur s&apos;affiche sur l&apos;image et à l&apos;impression</translation>
    </message>
    <message>
        <source>Exposure stops…</source>
        <translation>Crans d&apos;exposition…</translation>
    </message>
    <message>
        <source>each stop doubles the exposure; the factor shows beside the picture</source>
        <translation>chaque cran double l&apos;exposition ; le facteur s&apos;affiche à côté de l&apos;image</translation>
    </message>
    <message>
        <source>Wavelengths</source>
        <translation>Longueurs d&apos;onde</translation>
    </message>
    <message>
        <source>Red light:</source>
        <translation>Lumière rouge :</translation>
    </message>
    <message>
        <source>Green light:</source>
        <translation>Lumière verte :</translation>
    </message>
    <message>
        <source>Blue light:</source>
        <translation>Lumière bleue :</translation>
    </message>
    <message>
        <source>White light:</source>
        <translation>Lumière blanche :</translation>
    </message>
    <message>
        <source>Exposure stops</source>
        <translation>Crans d&apos;exposition</translation>
    </message>
    <message>
        <source>Stops:</source>
        <translation>Crans :</translation>
    </message>
    <message>
        <source>Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible in true colours.</source>
        <translation>D&apos;origine : 800, 500 et 400 nm. La lumière hors de 380–780 nm est invisible en vraies couleurs.</translation>
    </message>
    <message>
        <source>Each stop doubles the exposure (+1) or halves it (-1); 0 is the designed exposure.</source>
        <translation>Chaque cran double l&apos;exposition (+1) ou la divise par deux (-1) ; 0 est l&apos;exposition d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>ondix::LightPanel</name>
    <message>
        <source>Light..(doubleclick to close, click, hold and move to move)</source>
        <translation>Lumière..(double-clic pour fermer ; cliquer, tenir et tirer pour déplacer)</translation>
    </message>
    <message>
        <source>magnification=3</source>
        <translation>grossissement=3</translation>
    </message>
    <message>
        <source>magnification of diff. pattern</source>
        <translation>grossissement de la figure</translation>
    </message>
    <message>
        <source>(relative) time = 3</source>
        <translation>temps (relatif) = 3</translation>
    </message>
    <message>
        <source>(relative) time of exposure</source>
        <translation>temps (relatif) d&apos;exposition</translation>
    </message>
    <message>
        <source>(relative) j (red light)</source>
        <translation>j (relative) (lumière rouge)</translation>
    </message>
    <message>
        <source>(relative) j  (green light)</source>
        <translation>j (relative) (lumière verte)</translation>
    </message>
    <message>
        <source>(relative) j (blue light)</source>
        <translation>j (relative) (lumière bleue)</translation>
    </message>
    <message>
        <source>red color</source>
        <translation>couleur rouge</translation>
    </message>
    <message>
        <source>green color</source>
        <translation>couleur verte</translation>
    </message>
    <message>
        <source>blue color</source>
        <translation>couleur bleue</translation>
    </message>
    <message>
        <source>(symbolic) size of diff. pattern</source>
        <translation>taille (symbolique) de la figure</translation>
    </message>
    <message>
        <source>..of red color..</source>
        <translation>..de couleur rouge..</translation>
    </message>
    <message>
        <source>..of green color..</source>
        <translation>..de couleur verte..</translation>
    </message>
    <message>
        <source>..of blue color..</source>
        <translation>..de couleur bleue..</translation>
    </message>
    <message>
        <source>magnification = %1</source>
        <translation>grossissement = %1</translation>
    </message>
    <message>
        <source>(relative) time = %1</source>
        <translation>temps (relatif) = %1</translation>
    </message>
    <message>
        <source>magnification = </source>
        <translation>grossissement = </translation>
    </message>
    <message>
        <source>(relativni) čas = </source>
        <translation>temps (relatif) = </translation>
    </message>
</context>
<context>
    <name>ondix::MediaPlayer</name>
    <message>
        <source>Cannot play the recording %1: %2</source>
        <translation>Impossible de lire l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open the recording %1: the file does not exist or cannot be read.</source>
        <translation>Impossible d&apos;ouvrir l&apos;enregistrement %1 : le fichier n&apos;existe pas ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>no sound output device was found.</source>
        <translation>aucun périphérique de sortie audio n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>the sound system is not available.</source>
        <translation>le système audio n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Play the recording</source>
        <translation>Lire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Mettre l&apos;enregistrement en pause</translation>
    </message>
    <message>
        <source>Stop the recording and hide the player</source>
        <translation>Arrêter l&apos;enregistrement et cacher le lecteur</translation>
    </message>
    <message>
        <source>There is no recording in the language &quot;%1&quot;: the designed one is played.</source>
        <translation>Il n&apos;y a pas d&apos;enregistrement dans la langue « %1 » : celui d&apos;origine est lu.</translation>
    </message>
</context>
<context>
    <name>ondix::PatternFileActions</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save diff. pattern</source>
        <translation>Enregistrer la figure</translation>
    </message>
    <message>
        <source>Load diff. pattern</source>
        <translation>Charger une figure</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1. Nothing was saved.</source>
        <translation>L&apos;image ne peut pas être encodée : %1. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 is not a pattern file: %2. No setting was changed.</source>
        <translation>%1 n&apos;est pas un fichier de figure : %2. Aucun réglage n&apos;a changé.</translation>
    </message>
    <message>
        <source>The pattern file %1 cannot be read: %2.</source>
        <translation>Le fichier de figure %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source> but with another pattern file</source>
        <translation> mais avec un autre fichier de figure</translation>
    </message>
    <message>
        <source>The settings file %1: %2; the designed apertures are used.</source>
        <translation>Le fichier de réglages %1 : %2 ; les ouvertures d&apos;origine sont utilisées.</translation>
    </message>
    <message>
        <source>The settings file %1: %2.</source>
        <translation>Le fichier de réglages %1 : %2.</translation>
    </message>
    <message>
        <source>*.BPE (*.BPE *.bpe)</source>
        <translation>Figures *.BPE (*.BPE *.bpe)</translation>
    </message>
    <message>
        <source>The picture %1 is also the picture of %2: a picture&apos;s name is the pattern&apos;s name with its last character replaced by %3.

Replace it with the picture of %4? %2 would then load without its picture.

No saves nothing: choose a name that differs before its last character to keep both pictures.</source>
        <translation>L&apos;image %1 est aussi l&apos;image de %2 : le nom d&apos;une image est le nom de la figure dont le dernier caractère est remplacé par %3.

La remplacer par l&apos;image de %4 ? %2 se chargerait alors sans son image.

Non n&apos;enregistre rien : choisissez un nom qui diffère avant son dernier caractère pour garder les deux images.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>Nothing was saved: every file is as it was.</source>
        <translation>Rien n&apos;a été enregistré : chaque fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>As they were: %1.</source>
        <translation>Tels quels : %1.</translation>
    </message>
    <message>
        <source>New: %1.</source>
        <translation>Nouveaux : %1.</translation>
    </message>
    <message>
        <source>Removed: %1.</source>
        <translation>Supprimés : %1.</translation>
    </message>
    <message>
        <source>The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose &quot;%3&quot; and load it again.</source>
        <translation>L&apos;image %2 (%1) manque : cette figure a été enregistrée en taille « %3 » (%4). Choisissez « %3 » et chargez-la de nouveau.</translation>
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
        <translation>L&apos;image %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The picture %1 was not saved with %2%3: it is not shown. &quot;MAKE d.patt.!&quot; makes the picture of the loaded settings.</source>
        <translation>L&apos;image %1 n&apos;a pas été enregistrée avec %2%3 : elle n&apos;est pas affichée. « FAIRE la fig.! » fait l&apos;image des réglages chargés.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved with another pattern file, not with %2 (a save was interrupted, or the files were mixed): it is not used, and every extension is off.</source>
        <translation>Le fichier de réglages %1 a été enregistré avec un autre fichier de figure, pas avec %2 (un enregistrement a été interrompu, ou les fichiers ont été mélangés) : il n&apos;est pas utilisé, et toute extension est arrêtée.</translation>
    </message>
    <message>
        <source>v redu</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>pisanje-napaka</source>
        <translation>erreur-d&apos;écriture</translation>
    </message>
    <message>
        <source>pisanje napaka</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>erreur !</translation>
    </message>
    <message>
        <source>operacija OK</source>
        <translation>opération OK</translation>
    </message>
</context>
<context>
    <name>ondix::PatternView</name>
    <message>
        <source>init.x =0</source>
        <translation>x init. =0</translation>
    </message>
    <message>
        <source>init.y =0</source>
        <translation>y init. =0</translation>
    </message>
    <message>
        <source>mouse active</source>
        <translation>souris active</translation>
    </message>
    <message>
        <source>MAKE d.patt.!</source>
        <translation>FAIRE la fig.!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>PHOTO type</source>
        <translation>type PHOTO</translation>
    </message>
    <message>
        <source>Make diff. pattern</source>
        <translation>Faire la figure de diffraction</translation>
    </message>
    <message>
        <source>Negative of diff. patt.</source>
        <translation>Négatif de la figure</translation>
    </message>
    <message>
        <source>DOT diff.patt.</source>
        <translation>Figure en POINTS</translation>
    </message>
    <message>
        <source>PHOTO patt.</source>
        <translation>Figure PHOTO</translation>
    </message>
    <message>
        <source>PIKAsta slika</source>
        <translation>image en POINTS</translation>
    </message>
    <message>
        <source>FOTO slika</source>
        <translation>image PHOTO</translation>
    </message>
    <message>
        <source>DOT type </source>
        <translation>type POINTS </translation>
    </message>
    <message>
        <source>mouse OFF</source>
        <translation>souris NON</translation>
    </message>
    <message>
        <source>mouse ON!</source>
        <translation>souris OUI !</translation>
    </message>
    <message>
        <source>
The shape is drawn in the far field: the bench without a lens is computed for the designed apertures only.</source>
        <translation>
La forme est tracée en champ lointain : le banc sans lentille n&apos;est calculé que pour les ouvertures d&apos;origine.</translation>
    </message>
    <message>
        <source>diffraction pattern-click to switch mouse mode ON/OFF</source>
        <translation>figure de diffraction – un clic active/désactive le mode souris</translation>
    </message>
    <message>
        <source>diffraction pattern</source>
        <translation>figure de diffraction</translation>
    </message>
</context>
<context>
    <name>ondix::PictureExport</name>
    <message>
        <source>Save picture &amp;as…</source>
        <translation>Enregistrer l&apos;image &amp;sous…</translation>
    </message>
    <message>
        <source>Print at printer &amp;resolution</source>
        <translation>Imprimer à la &amp;résolution de l&apos;imprimante</translation>
    </message>
    <message>
        <source>There is no picture to save: make the pattern first.</source>
        <translation>Il n&apos;y a pas d&apos;image à enregistrer : faites d&apos;abord la figure.</translation>
    </message>
    <message>
        <source>Resolution: the picture how many times wider and higher (1 to %1)?</source>
        <translation>Résolution : l&apos;image combien de fois plus large et plus haute (1 à %1) ?</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
</context>
<context>
    <name>ondix::PointerReadOut</name>
    <message>
        <source>Move the pointer over the picture.</source>
        <translation>Déplacez le pointeur sur l&apos;image.</translation>
    </message>
    <message>
        <source>from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad</source>
        <translation>de (%1, %2) à (%3, %4) px : %5 mm, %6 mrad</translation>
    </message>
    <message>
        <source>Measure: drag over the picture from one place to another.</source>
        <translation>Mesure : faites glisser sur l&apos;image d&apos;un endroit à un autre.</translation>
    </message>
    <message>
        <source>%1 = %2 px = %3 mm, θ%1 = %4 mrad</source>
        <translation>%1 = %2 px = %3 mm, θ%1 = %4 mrad</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 arrêt</translation>
    </message>
    <message>
        <source>I / I(centre): </source>
        <translation>I / I(centre) : </translation>
    </message>
</context>
<context>
    <name>ondix::PrintActions</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Prn. setup</source>
        <translation>Config. impr.</translation>
    </message>
    <message>
        <source>Print diff. pattern</source>
        <translation>Imprimer la figure</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Size of printing </source>
        <translation>Taille d&apos;impression </translation>
    </message>
    <message>
        <source>The printer cannot start the job.</source>
        <translation>L&apos;imprimante ne peut pas commencer la tâche.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing aborted on request! </source>
        <translation>Impression interrompue à la demande ! </translation>
    </message>
</context>
<context>
    <name>ondix::ShapePreview</name>
    <message>
        <source>Preview of the aperture to scale</source>
        <translation>Aperçu de l&apos;ouverture à l&apos;échelle</translation>
    </message>
    <message>
        <source>%1   (grid %2)</source>
        <translation>%1   (grille %2)</translation>
    </message>
</context>
<context>
    <name>ondix::SimulationModel</name>
    <message>
        <source>the mask %1 cannot be used: %2</source>
        <translation>le masque %1 est inutilisable : %2</translation>
    </message>
</context>
<context>
    <name>ondix::TeachingAidsView</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Theory &amp;marks</source>
        <translation>&amp;Marques théoriques</translation>
    </message>
    <message>
        <source>&amp;Ruler and read-out (mm, mrad)</source>
        <translation>&amp;Règle et lecture (mm, mrad)</translation>
    </message>
    <message>
        <source>M&amp;easure by dragging</source>
        <translation>M&amp;esurer en faisant glisser</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma 0.5)</source>
        <translation>&amp;Lumière faible (gamma 0.5)</translation>
    </message>
    <message>
        <source>Faint light: &amp;gamma…</source>
        <translation>Lumière faible : &amp;gamma…</translation>
    </message>
    <message>
        <source>&amp;Live pattern</source>
        <translation>Figure en &amp;direct</translation>
    </message>
    <message>
        <source>&amp;About the teaching aids</source>
        <translation>À &amp;propos des aides pédagogiques</translation>
    </message>
    <message>
        <source>Faint light</source>
        <translation>Lumière faible</translation>
    </message>
    <message>
        <source>&amp;Faint light (gamma %1)</source>
        <translation>&amp;Lumière faible (gamma %1)</translation>
    </message>
    <message>
        <source>Display gamma, from 0.2 to 1 (smaller shows faint light brighter; 1 shows the picture as computed):</source>
        <translation>Gamma d&apos;affichage, de 0.2 à 1 (plus petit montre la lumière faible plus claire ; 1 montre l&apos;image telle que calculée) :</translation>
    </message>
</context>
<context>
    <name>ondix::WindowZoom</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Agrandissement</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
</TS>
