<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>Aucun fichier de monde dans le fichier choisi.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>Aucun fichier de monde dans le dossier choisi.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>ERREUR :</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>Choisir le dossier du monde...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>Choisir dans la liste des mondes existants (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>Choisir dans la liste des mondes existants</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>Choisir un monde</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>Choisir un monde existant dans une liste</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>Parcourir vers le dossier du monde</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Trouver le dossier de votre monde Minecraft</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>Ouvrir l&apos;explorateur de fichiers et trouver le dossier du monde...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Police : Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon, par les développeurs de Tessellon. Gardez une sauvegarde de chaque monde que vous rognez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>&amp;Choisir un monde</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>Choisir un monde existant dans une liste (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Trouver le dossier de votre monde Minecraft (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>Les journaux sont enregistrés dans %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Le dossier des journaux %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé. Les journaux sont dans %1.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Le dossier %1 des réglages de Tessellon n&apos;a pas pu être créé : ils ne peuvent pas être enregistrés. Vérifiez qu&apos;il est accessible en écriture.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Le dossier %1 des journaux de Tessellon n&apos;a pas pu être créé : ils ne peuvent pas être enregistrés. Vérifiez qu&apos;il est accessible en écriture.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>Les dossiers data et logs n&apos;ont pas pu être créés dans %1 : réglages et journaux ne peuvent pas être enregistrés. Vérifiez qu&apos;il est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>Zone circulaire</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Zone rectangulaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>Centre X :</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>Centre Z :</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>Rayon (blocs) :</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>De X :</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>De Z :</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>À X :</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>À Z :</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>Chaque chunk ayant un bloc dans le rayon autour du centre est gardé.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>Chaque chunk ayant un bloc entre les deux coins est gardé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>« %1 » n&apos;est pas un nombre entier de blocs.</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>De X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>De Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>À X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>À Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>Centre Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Zones à garder</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>La zone sûre saisie dans la fenêtre est toujours gardée. Les zones ci-dessous sont gardées aussi, et la marge élargit chaque zone de la dimension, zone sûre comprise.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>Marge autour de chaque zone :</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>Ajouter un &amp;rectangle...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>Ajouter un &amp;cercle...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>Ajouter depuis le &amp;monde...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>Mo&amp;difier...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>Lecture de ce que le monde enregistre et de ce que les joueurs ont laissé...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>Lecture de ce que le monde enregistre...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>La lecture du monde a été annulée. Aucune zone n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Monde en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>Aucune zone n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Monde illisible</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>Les enregistrements du monde n&apos;ont pas pu être lus (%1).
Aucune zone n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>Chunks avec traces de joueurs, chacun gardé avec une marge de %1 chunk (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>Chunks avec traces de joueurs, chacun gardé avec une marge de %1 chunks (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>Zones du monde</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>%1 enregistrements n&apos;ont pas pu être lus et ont été ignorés ; voir les détails.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Importer des zones</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Exporter des zones</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>%1 zone exportée vers %2</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>%1 zones exportées vers %2</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>Importer des zones à garder</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>Zones à garder (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>Exporter des zones à garder</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>1 lieu</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 lieux</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 à %2, Z %3 à %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>(%1 chunk)</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>(%1 chunks)</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1 : %2 zones, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>Monde endommagé</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1 : %2 chunk en %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1 : %2 chunks en %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>Lieux ajoutés depuis le monde (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>Un lieu de plusieurs zones se supprime en entier, il ne se modifie pas : pour garder un autre terrain, supprimez-le et ajoutez un rectangle ou un cercle, ou ajoutez-le de nouveau depuis le monde.</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>Point d&apos;apparition</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>Chunk %1, %2  |  Bloc %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(moins de %1 blocs construits : non compté)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>aucune trace de joueur</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>aucun chunk</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>Non inclus dans le rognage : rien n&apos;est supprimé ici</translation>
    </message>
    <message>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>données illisibles</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>aucun bloc enregistré</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>plus clair = plus haut</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>construit</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>conteneurs</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>panneaux</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>lits</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>cadres</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>animaux</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 blocs, nord en haut</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>octets par chunk</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>blocs construits</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>conteneurs utilisés</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>panneaux avec texte</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>cadres, supports</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>rien trouvé</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>plus vif = plus</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>supprimé par le rognage</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>zone sûre (gardée)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>Point d&apos;apparition du monde</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>Portails</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>Villages</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>Zones de tick</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>blocs construits : %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>conteneurs utilisés : %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>panneaux : %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>lits : %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>cadres et supports : %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>animaux : %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Choisir un monde Minecraft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>Overworld</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>L&apos;End</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>Cercle : centre %1,%2, rayon %3 blocs</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>Cercle « %1 » : centre %2,%3, rayon %4 blocs</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>Rectangle : blocs %1,%2 à %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>Rectangle « %1 » : blocs %2,%3 à %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>Molette ou +/- : zoom  |  Glisser ou flèches : déplacer  |  Origine ou double-clic : tout le monde  |  Maj+glisser : ajouter une zone</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>Appuyez sur « Recompter » pour les relire.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>Aucune dimension</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>Enregistrements de chunk</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>Digests</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>Ids perdus retirés des digests</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>Enregistrements de portail</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>Sur le disque, environ</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>Entités qu&apos;aucun digest ne liste : tout rognage les supprime</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>Entités que listent les digests gardés mais qui n&apos;existent plus : elles sont retirées des digests, dans chaque dimension, cochée ou non (la confirmation le dit aussi)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>La place que ces enregistrements prennent dans les fichiers du monde (leur part des blocs compressés qui les contiennent) : ce que le rognage libère une fois le monde optimisé</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>Taille des données</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>Activité des joueurs</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>Terrain : les blocs vus du dessus.  Taille des données : combien d&apos;octets contient chaque chunk.  Activité des joueurs : ce que les joueurs ont laissé dans chaque chunk (blocs construits, conteneurs utilisés, panneaux, lits, cadres et supports, animaux).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>Quels lieux enregistrés par le monde sont marqués sur la carte</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>Vider le cache des cartes</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>Les cartes des mondes déjà prévisualisés sont gardées pour s&apos;afficher tout de suite ; ceci les supprime toutes. Aucun monde n&apos;est modifié.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>Dessiner ajoute une zone</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>Enfoncé (au départ), Maj+glisser ajoute une zone à garder ; relâché, Maj+glisser remplace la zone sûre. Ctrl+Maj+glisser ajoute toujours.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ Dessiner ajoute une zone</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>Dessiner ajoute une zone : non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>Recompter</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>Analyse du monde...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Ouverture du monde...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>Les traces de joueurs sont lues une fois l&apos;analyse terminée.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>Lecture de ce que les joueurs ont laissé dans le monde...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>Lecture des traces de joueurs...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>La lecture des traces de joueurs a été annulée.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>Les traces de joueurs ne peuvent pas être lues tant que le monde est ouvert dans Minecraft (ou un autre programme). Fermez-le là-bas.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>Les traces de joueurs n&apos;ont pas pu être lues : %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>Traces de joueurs lues</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>Aucune trace de joueur trouvée dans cette dimension.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>Le cache des cartes est vidé (%1 libérés).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>%1 clés analysées</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>Aucune dimension n&apos;est incluse dans le rognage, donc un rognage ne supprimerait rien. Cochez « Inclure dans le rognage » pour une dimension afin de voir ce qu&apos;il supprimerait.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>Ce monde est ouvert dans Minecraft (ou un autre programme l&apos;utilise), il ne peut donc pas être lu maintenant. Fermez le monde dans le jeu, puis appuyez sur « Recompter ».</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>La base de données du monde n&apos;a pas pu être ouverte :</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>La base de données du monde n&apos;a pas pu être lue en entier ; les nombres ci-dessous sont incomplets :</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>Aperçu annulé. Appuyez sur « Recompter » pour analyser à nouveau.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>Le monde ne contient aucun chunk de cette dimension.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>Les traces de joueurs n&apos;ont pas été lues.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>Environ %1 octets sur le disque.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>La place sur le disque n&apos;a pas pu être mesurée.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>Clés et valeurs non compressées : %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Dessinée %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Aperçu du rognage</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>%1 enregistrements n&apos;ont pas pu être lus pour les traces de joueurs et ont été ignorés (le premier : %2).</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>&amp;Carte :</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>Chunks</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>Chunks que le rognage supprime, chacun avec tous ses enregistrements (la confirmation compte ceux-ci)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>Noms des zones à garder</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>Appuyez ensuite sur « Recompter ».</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>Ces chiffres ne sont plus à jour : les fichiers du monde ont changé après leur calcul (une autre fenêtre ou un autre programme a écrit dans le monde). Appuyez sur « Recompter » pour les nouveaux nombres.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>les zones ont changé</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; et %1 changements antérieurs</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>Ces comptes ne sont plus à jour : %1 après leur calcul. Appuyez sur « Recompter » pour les nouveaux nombres.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>la zone sûre de %1 est devenue X %2 à %3, Z %4 à %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>la zone à garder « %1 » (X %2 à %3, Z %4 à %5) a été ajoutée à %6</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] Calcul de la taille de la base de données...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] Analyse de la base de données...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] Analyse des données d&apos;entités...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] Analyse des données de digests...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] Suppression des données...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] Analyse des données de portails...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] Lecture de la sauvegarde...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] Lecture du monde...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] Écriture des chunks qui reviennent...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>Création de la sauvegarde...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>Fin de la sauvegarde...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>Optimisation du monde... Cela peut prendre longtemps !</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>Optimisation terminée...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>Optimisé</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Ouverture du monde...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>Lecture du monde...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Échec.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>Lecture de tous les enregistrements lisibles</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>Copie des autres fichiers du monde</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>La sauvegarde a échoué ; le rognage n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>Le rognage ne s&apos;est pas terminé.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>Rognage arrêté...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>Rognage échoué...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>Rognage terminé...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>La sauvegarde n&apos;a pas pu être faite, donc le rognage n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>Le monde n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>une erreur inattendue l&apos;a arrêté ; le journal dit laquelle.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>Le rognage ne s&apos;est pas terminé :</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>Le rognage est terminé.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1 : %2 enregistrements de chunk, %3 digests, %4 entités et %5 enregistrements de portail supprimés.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>Entités qu&apos;aucun digest ne listait : %1 supprimées.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>Rien ne se trouvait hors des zones sûres ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>Taille de la base de données : %1 avant, %2 après.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>Les enregistrements supprimés libèrent leur place sur le disque une fois le monde optimisé (« Optimiser après le rognage ») ou compacté par le jeu.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>Sauvegarde :</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Fichier journal :</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>Le fichier journal n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>Fermer cette fenêtre (Échap, Ctrl+W) ; le journal est enregistré</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>Rognage commencé...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>Sauvegarde :</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>absent du monde (peut revenir)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>Maj+glisser sur la carte marque une zone à faire revenir. Molette : zoom  |  Glisser : déplacer  |  Double-clic : toute la sauvegarde</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>Ajouter les zones à garder du monde</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>Remplacer les chunks que le monde a encore</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>Sauvegarder d&apos;abord le monde</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>Aucune sauvegarde à restaurer.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>Lecture de la sauvegarde...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>Lecture de la sauvegarde et du monde...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>La sauvegarde n&apos;a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>Le monde n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>La sauvegarde ne contient aucun chunk ici.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Dessinée %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>Aucune zone pour l&apos;instant : Maj+glisser sur la carte pour en marquer une.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>Calcul de ce qui reviendrait...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>Restauration... (le monde est verrouillé jusqu&apos;à la fin)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>Restauration impossible</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>Rien ne manque au monde dans ces zones.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Rien à restaurer</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>Tout ce qui est dans ces zones est encore dans le monde ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmer la restauration</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>Ces enregistrements reviennent dans le monde depuis la sauvegarde :</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>Les copies propres au monde des chunks remplacés sont supprimées.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>Non restauré ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>Le monde a d&apos;abord été sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restauré.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Restauration terminée</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>La restauration est terminée. Ce qui est revenu :</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1 : %2 chunks (%3 remplacés), %4 enregistrements de chunk, %5 digests, %6 entités, %7 enregistrements de portail</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1 : %2 chunks ignorés que le monde a encore, %3 entités dont le monde a déjà l&apos;id</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>La sauvegarde contient %1 chunks ; %2 d&apos;entre eux ne sont pas dans le monde (ombrés).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(le monde avant une restauration)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>Le monde est d&apos;abord sauvegardé.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>Aucune sauvegarde du monde n&apos;est faite d&apos;abord : le monde tel qu&apos;il est maintenant ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>1 chunk absent du monde</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>%1 chunks absents du monde</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>Monde : %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1 : garder les blocs X %2 à %3, Z %4 à %5 (chunks %6,%7 à %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1 : garder seulement les zones ci-dessous.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>Garder %1.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>Garder « %1 » : %2 zones.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>Plus %1 chunk autour de chaque zone.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>Plus %1 chunks autour de chaque zone.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>Supprime %1 des %2 chunks, %3 digests, %4 entités et %5 enregistrements de portail.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>La zone sûre de %1 est encore à zéro : seul le chunk 0,0 est gardé.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>Les %1 chunks de %2 seront tous supprimés.</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>Aucune dimension n&apos;est rognée : rien ne sera supprimé.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>Entités qu&apos;aucun digest de chunk ne liste : %1 seront supprimées.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>Des digests listent %1 entités qui n&apos;existent plus (%2) : elles sont retirées des digests, dans chaque dimension, cochée ou non.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>Garder 1 zone de plus en 1 lieu de plus.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>Garder %1 zones de plus en 1 lieu de plus.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>Garder %1 zones de plus en %2 lieux de plus.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>Garder 1 zone en 1 lieu.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>Garder %1 zones en 1 lieu.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>Garder %1 zones en %2 lieux.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>Le point d&apos;apparition du monde (X %1, Z %2) est hors de toutes les zones gardées : son chunk est supprimé, et les joueurs qui y arrivent auront un terrain nouveau.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>Blocs construits</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>Conteneurs utilisés</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>Panneaux avec texte</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>Lits</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>Cadres et supports d&apos;armure</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>Animaux apprivoisés, nommés ou en laisse</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>Ajouter des zones depuis le monde</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>Garder les lieux que le monde enregistre lui-même :</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>La dernière position de chaque joueur</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>Le point d&apos;apparition du monde</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>Zones de tick (leurs limites)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>Villages (leurs limites)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>Les deux extrémités de chaque portail</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>Chaque chunk avec un coffre, un panneau, un lit ou une autre entité de bloc</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>Rayon autour des joueurs, du point d&apos;apparition et des portails :</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>Chunks avec traces de joueurs :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>Marge :</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> chunk</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>Blocs construits par chunk, au moins :</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>Les villages et les ruines en contiennent aussi quelques-uns ; une construction en contient plus</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>Lire le monde</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>Sauvegarde de %1, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>Le monde est ouvert dans le jeu ou sur un serveur. Fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>Le monde est en cours d&apos;utilisation. Une autre copie de Tessellon (processus %1) a ce monde ouvert, et son aperçu, son rognage ou sa restauration le lit peut-être : attendez qu&apos;elle finisse ou fermez cette fenêtre. Sinon, le monde est ouvert dans le jeu ou sur un serveur : fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>Le monde est utilisé par %1 (processus %2), une exécution de Tessellon en ligne de commande. Attendez qu&apos;elle finisse et réessayez.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>Saisissez une coordonnée de bloc : un nombre entier comme 320 ou -320.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>Les coordonnées de bloc vont de %1 à %2.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>Fermer ce monde et en choisir un autre ?&lt;br&gt;Les valeurs saisies sont gardées.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>Chunks (%1,%2 à %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Zones non lues</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>Les zones à garder enregistrées pour ce monde n&apos;ont pas pu être lues : %1
Le monde s&apos;ouvre sans elles.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>Aucune dimension choisie...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>Choisissez au moins une dimension à rogner ou activez l&apos;optimisation pour seulement optimiser le monde.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>Optimiser seulement ?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>Vous n&apos;avez choisi aucune dimension à rogner.
Voulez-vous seulement optimiser le monde ?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>Calcul de ce que le rognage supprimerait...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Monde en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Monde illisible</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>La base de données du monde n&apos;a pas pu être lue (%1).
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>Confirmer le rognage</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>Le rognage supprimera définitivement ces enregistrements :</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>Sauvegarder le monde ?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>Voulez-vous faire une sauvegarde avant de commencer ?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Zones non enregistrées</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>Les zones à garder n&apos;ont pas pu être enregistrées pour la prochaine fois : %1
Elles s&apos;appliquent toujours aux rognages de cette session.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>Zones...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Aucune sauvegarde</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>Ce monde n&apos;a aucune sauvegarde à restaurer. Une sauvegarde est faite à côté du monde quand vous le rognez avec sauvegarde.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X de</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X à</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z de</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z à</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>« Rogner le monde » et « Aperçu » attendent la correction.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>Dimension Overworld</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>Si coché, l&apos;Overworld sera rogné.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>Coordonnées de chunk relatives de la zone sûre</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>Overworld X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>Position de bloc de la plus petite coordonnée X dans l&apos;Overworld</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>Position de bloc de la plus grande coordonnée X dans l&apos;Overworld</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>Coordonnées de bloc relatives des valeurs X de l&apos;Overworld</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>Overworld Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>Position de bloc de la plus petite coordonnée Z dans l&apos;Overworld</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>Position de bloc de la plus grande coordonnée Z dans l&apos;Overworld</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>Coordonnées de bloc relatives des valeurs Z de l&apos;Overworld</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>Dimension Nether</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>Si coché, le Nether sera rogné.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>Nether X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>Position de bloc de la plus petite coordonnée X dans le Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>Position de bloc de la plus grande coordonnée X dans le Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>Coordonnées de bloc relatives des valeurs X du Nether</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>Nether Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>Position de bloc de la plus petite coordonnée Z dans le Nether</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>Position de bloc de la plus petite coordonnée Z dans le Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>Position de bloc de la plus grande coordonnée Z dans le Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>Coordonnées de bloc relatives des valeurs Z du Nether</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>Dimension de l&apos;End</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>Si coché, l&apos;End sera rogné.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>End X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>Position de bloc de la plus petite coordonnée X dans l&apos;End</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>Position de bloc de la plus grande coordonnée X dans l&apos;End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>Coordonnées de bloc relatives des valeurs X de l&apos;End</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>End Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>Position de bloc de la plus petite coordonnée Z dans l&apos;End</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>Position de bloc de la plus petite coordonnée Z dans l&apos;End</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>Position de bloc de la plus grande coordonnée Z dans l&apos;End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>Coordonnées de bloc relatives des valeurs Z de l&apos;End</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - Monde</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>&amp;Changer de monde</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>A&amp;perçu du rognage...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>Voir ce qu&apos;un rognage avec ces valeurs supprimerait</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>&amp;Zones à garder...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>D&apos;autres lieux à garder dans chaque dimension, en plus de la zone sûre</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>Faire revenir des chunks depuis l&apos;une des sauvegardes du monde</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>&amp;Rogner le monde...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>Lancer le rognage...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon : rognez votre monde Minecraft...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>Inclure dans le rognage</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>À</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Rogner votre monde Minecraft</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>Rogner le monde</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>Voir ce qu&apos;un rognage avec ces valeurs supprimerait, avant toute suppression</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>Voir le rognage sur une carte du monde...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>D&apos;autres lieux à garder dans chaque dimension, en plus de la zone sûre : rectangles, cercles et lieux que le monde enregistre</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>Garder d&apos;autres zones du monde...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>Réduit la taille de la base de données et aide les performances du jeu.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>Optimiser après le rognage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>Ouvrir le dossier des &amp;journaux</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>Afficher le dossier où sont enregistrés les journaux des rognages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>Chunks (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>Zones (%1 lieu)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>Zones (%1 lieux)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>Monde endommagé</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon peut sauver dans une nouvelle copie du monde chaque enregistrement encore lisible et vous dire exactement ce qui n&apos;a pas pu être lu. Ce monde n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>Sauver dans une copie…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - Sauvé</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>Sauver dans une copie</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>Sauvetage de chaque enregistrement lisible...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>Sauvetage terminé</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>Chaque enregistrement a été lu : la copie dans %1 contient le monde entier.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>Sauvetage terminé, enregistrements perdus</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>La copie dans %1 contient chaque enregistrement qui a pu être lu (%2 clés). Certains enregistrements n&apos;ont pas pu être lus et n&apos;y sont pas ; les détails disent où.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>Sauvetage annulé</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>Le sauvetage a été annulé ; aucune copie n&apos;a été faite.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>Échec du sauvetage</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>Le monde endommagé n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Res&amp;taurer depuis une sauvegarde…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>Sauvegarde du monde en cours d&apos;exécution...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Sauvegarde terminée</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>Sauvegardé pendant l&apos;utilisation ; cohérent au %1.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>Sauvegardé ; le monde n&apos;était plus utilisé.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>La sauvegarde est dans %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>Aucune sauvegarde n&apos;a été faite (%1).
Le monde n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>Sauvegarder quand même (en cours d&apos;exécution)</translation>
    </message>
</context>
</TS>
