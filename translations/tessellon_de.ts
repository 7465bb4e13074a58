<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>Keine Weltdateien in der gewählten Datei gefunden.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>Keine Weltdateien im gewählten Ordner gefunden.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>FEHLER:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>Weltordner wählen...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>Aus der Liste vorhandener Welten wählen (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>Aus der Liste vorhandener Welten wählen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>Welt wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>Eine vorhandene Welt aus einer Liste wählen</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>Weltordner suchen</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Den Ordner deiner Minecraft-Welt suchen</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>Dateiauswahl öffnen und den Weltordner suchen...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Schrift: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon von den Tessellon-Entwicklern. Sichere jede Welt, bevor du sie zuschneidest.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>Welt &amp;wählen</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>Eine vorhandene Welt aus einer Liste wählen (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>Durch&amp;suchen</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Den Ordner deiner Minecraft-Welt suchen (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>Protokolle werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Der Protokollordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>Es konnte kein Dateimanager gestartet werden. Die Protokolle liegen in %1.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Der Ordner %1 für die Einstellungen von Tessellon konnte nicht angelegt werden, daher können sie nicht gespeichert werden. Prüfe, ob er beschreibbar ist.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Der Ordner %1 für die Protokolle von Tessellon konnte nicht angelegt werden, daher können sie nicht gespeichert werden. Prüfe, ob er beschreibbar ist.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>Die Ordner data und logs konnten in %1 nicht angelegt werden, daher können Einstellungen und Protokolle nicht gespeichert werden. Prüfe, ob er beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>Kreisbereich</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Rechteckbereich</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>Mitte X:</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>Mitte Z:</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>Radius (Blöcke):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>Von X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>Von Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>Bis X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>Bis Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>Jeder Chunk mit einem Block im Radius um die Mitte bleibt erhalten.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>Jeder Chunk mit einem Block zwischen den beiden Ecken bleibt erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>„%1“ ist keine ganze Zahl von Blöcken.</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>Von X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>Von Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>Bis X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>Bis Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Mitte X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>Mitte Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 – Behaltebereiche</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>Der im Fenster eingegebene sichere Bereich bleibt immer erhalten. Die Bereiche unten bleiben ebenfalls erhalten, und der Rand erweitert jeden Bereich der Dimension, auch den sicheren Bereich.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>Rand um jeden Bereich:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> Chunks</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>&amp;Rechteck hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>&amp;Kreis hinzufügen...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>Aus der &amp;Welt hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>Lese, was die Welt verzeichnet und was Spieler hinterlassen haben...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>Lese, was die Welt verzeichnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>Das Lesen der Welt wurde abgebrochen. Kein Bereich wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Welt wird verwendet</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>Kein Bereich wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Welt nicht lesbar</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>Die Einträge der Welt konnten nicht gelesen werden (%1).
Kein Bereich wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>Chunks mit Spielerspuren, jeder mit einem Rand von %1 Chunk behalten (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>Chunks mit Spielerspuren, jeder mit einem Rand von %1 Chunks behalten (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>Bereiche aus der Welt</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>%1 Einträge konnten nicht gelesen werden und wurden übersprungen; siehe Details.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Bereiche importieren</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Bereiche exportieren</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>%1 Bereich nach %2 exportiert</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>%1 Bereiche nach %2 exportiert</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>Behaltebereiche importieren</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>Behaltebereiche (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>Behaltebereiche exportieren</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>1 Ort</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 Orte</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 bis %2, Z %3 bis %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>(%1 Chunk)</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>(%1 Chunks)</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1: %2 Bereiche, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>Welt beschädigt</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: %2 Chunk in %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: %2 Chunks in %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>Aus der Welt hinzugefügte Orte (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>Ein Ort aus vielen Bereichen wird als Ganzes entfernt, nicht bearbeitet: Um anderes Gelände zu behalten, entfernen Sie ihn und fügen Sie ein Rechteck oder einen Kreis hinzu, oder fügen Sie ihn erneut aus der Welt hinzu.</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>Spawn</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>Chunk %1, %2  |  Block %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(weniger als %1 gebaute Blöcke: nicht gezählt)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>keine Spielerspuren</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>kein Chunk</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>Nicht im Zuschnitt enthalten: hier wird nichts gelöscht</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>unlesbare Daten</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>keine Blöcke gespeichert</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>heller = höher</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>gebaut</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>Behälter</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>Schilder</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>Betten</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>Haustiere</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 Blöcke, Norden oben</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>Bytes pro Chunk</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>gebaute Blöcke</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>benutzte Behälter</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>beschriftete Schilder</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>Rahmen, Ständer</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nichts gefunden</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>heller = mehr</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>wird beim Zuschnitt gelöscht</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>sicherer Bereich (bleibt)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>Weltspawn</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>Portale</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>Dörfer</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>Tickbereiche</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>gebaute Blöcke: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>benutzte Behälter: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>Schilder: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>Betten: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>Rahmen und Ständer: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>Haustiere: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Minecraft-Welt wählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>Oberwelt</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Das Ende</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>Kreis: Mitte %1,%2, Radius %3 Blöcke</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>Kreis „%1“: Mitte %2,%3, Radius %4 Blöcke</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>Rechteck: Blöcke %1,%2 bis %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>Rechteck „%1“: Blöcke %2,%3 bis %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>Mausrad oder +/-: Zoom  |  Ziehen oder Pfeiltasten: Verschieben  |  Pos1 oder Doppelklick: ganze Welt  |  Umschalt+Ziehen: Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>Drücke „Neu zählen“, um sie erneut zu lesen.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>Keine Dimension</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>Chunk-Einträge</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>Digests</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>Aus Digests entfernte verlorene IDs</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>Portaleinträge</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>Auf der Festplatte, etwa</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>Objekte, die kein Digest aufführt: jeder Zuschnitt löscht sie</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>Objekte, die behaltene Digests aufführen, die aber nicht mehr existieren: sie werden aus den Digests entfernt, in jeder Dimension, ob angehakt oder nicht (die Bestätigung sagt es auch)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>Der Platz, den diese Einträge in den Dateien der Welt belegen (ihr Anteil an den komprimierten Blöcken, die sie enthalten): was der Zuschnitt freigibt, sobald die Welt optimiert ist</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>Datengröße</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>Spieleraktivität</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>Gelände: die Blöcke von oben gesehen.  Datengröße: wie viele Bytes jeder Chunk enthält.  Spieleraktivität: was Spieler in jedem Chunk hinterlassen haben (gebaute Blöcke, benutzte Behälter, Schilder, Betten, Rahmen und Ständer, Haustiere).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>Welche von der Welt verzeichneten Orte auf der Karte markiert sind</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>Karten-Cache leeren</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>Die Karten zuvor angesehener Welten werden aufbewahrt, damit sie sofort erscheinen; dies entfernt sie alle. Keine Welt wird verändert.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>Zeichnen fügt Bereich hinzu</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>Gedrückt (so startet es) fügt Umschalt+Ziehen einen Behaltebereich hinzu; losgelassen ersetzt Umschalt+Ziehen den sicheren Bereich. Ctrl+Umschalt+Ziehen fügt immer hinzu.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ Zeichnen fügt Bereich hinzu</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>Zeichnen fügt Bereich hinzu: aus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>Neu zählen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>Welt wird durchsucht...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Welt wird geöffnet...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>Die Spielerspuren werden gelesen, wenn die Suche fertig ist.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>Lese, was Spieler in der Welt hinterlassen haben...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>Spielerspuren werden gelesen...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>Das Lesen der Spielerspuren wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>Die Spielerspuren können nicht gelesen werden, solange die Welt in Minecraft (oder einem anderen Programm) geöffnet ist. Schließe sie dort.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>Die Spielerspuren konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>Spielerspuren gelesen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>In dieser Dimension wurden keine Spielerspuren gefunden.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>Der Karten-Cache ist geleert (%1 freigegeben).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>%1 Schlüssel gelesen</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>Keine Dimension ist im Zuschnitt enthalten, daher würde ein Zuschnitt nichts löschen. Hake „Im Zuschnitt“ bei einer Dimension an, um zu sehen, was er löschen würde.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>Diese Welt ist in Minecraft geöffnet (oder ein anderes Programm verwendet sie) und kann jetzt nicht gelesen werden. Schließe die Welt im Spiel und drücke dann „Neu zählen“.</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>Die Datenbank der Welt konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>Die Datenbank der Welt konnte nicht vollständig gelesen werden; die Zahlen unten sind unvollständig:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>Vorschau abgebrochen. Drücke „Neu zählen“, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>Von dieser Dimension sind keine Chunks in der Welt gespeichert.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>Die Spielerspuren wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>Etwa %1 Bytes auf der Festplatte.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>Der Platz auf der Festplatte konnte nicht gemessen werden.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>Unkomprimierte Schlüssel und Werte: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Gezeichnet %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 – Zuschnitt-Vorschau</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>%1 Einträge konnten für die Spielerspuren nicht gelesen werden und wurden übersprungen (der erste: %2).</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>&amp;Karte:</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>Chunks</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>Chunks, die der Zuschnitt löscht, jeweils mit allen ihren Einträgen (die Bestätigung zählt diese)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>Namen der Behaltebereiche</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>Drücke dann „Neu zählen“.</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>Diese Zahlen sind veraltet: die Dateien der Welt haben sich nach dem Zählen geändert (ein anderes Fenster oder Programm hat in die Welt geschrieben). Drücke „Neu zählen“ für die neuen Zahlen.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>die Bereiche wurden geändert</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; und %1 frühere Änderungen</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>Diese Zahlen sind veraltet: %1 nach dem Zählen. Drücke „Neu zählen“ für die neuen Zahlen.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>der sichere Bereich von %1 wurde zu X %2 bis %3, Z %4 bis %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>der Behaltebereich „%1“ (X %2 bis %3, Z %4 bis %5) wurde zu %6 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] Größe der Datenbank wird berechnet...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] Datenbank wird durchsucht...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] Objektdaten werden durchsucht...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] Digest-Daten werden durchsucht...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] Daten werden gelöscht...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] Portaldaten werden durchsucht...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] Backup wird gelesen...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] Welt wird gelesen...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] Zurückkehrende Chunks werden geschrieben...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>Backup wird erstellt...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>Backup wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>Welt wird optimiert... Das kann lange dauern!</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>Optimierung abgeschlossen...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>Optimiert</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Welt wird geöffnet...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>Welt wird gelesen...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>Jeder lesbare Datensatz wird gelesen</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>Die übrigen Dateien der Welt werden kopiert</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>Das Backup ist fehlgeschlagen; der Zuschnitt wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>Der Zuschnitt wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>Zuschnitt gestoppt...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>Zuschnitt fehlgeschlagen...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>Zuschnitt abgeschlossen...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>Das Backup konnte nicht erstellt werden, daher wurde der Zuschnitt nicht gestartet.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>Die Welt wurde nicht verändert.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>ein unerwarteter Fehler hat ihn gestoppt; das Protokoll sagt, welcher.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>Der Zuschnitt wurde nicht abgeschlossen:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>Der Zuschnitt ist abgeschlossen.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: %2 Chunk-Einträge, %3 Digests, %4 Objekte und %5 Portaleinträge gelöscht.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>Objekte, die kein Digest aufführte: %1 gelöscht.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>Außerhalb der sicheren Bereiche lag nichts; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>Größe der Datenbank: %1 vorher, %2 nachher.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>Die gelöschten Einträge geben ihren Speicherplatz frei, sobald die Welt optimiert wird („Nach Zuschnitt optimieren“) oder das Spiel sie verdichtet.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Protokolldatei:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>Die Protokolldatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>Dieses Fenster schließen (Escape, Ctrl+W); das Protokoll ist gespeichert</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>Zuschnitt gestartet...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startet...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 – Aus Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>nicht in der Welt (kann zurückkehren)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>Umschalt+Ziehen auf der Karte markiert einen Bereich zum Zurückholen. Mausrad: Zoom  |  Ziehen: Verschieben  |  Doppelklick: ganzes Backup</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>Bereich entfernen</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>Behaltebereiche der Welt hinzufügen</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>Chunks ersetzen, die die Welt noch hat</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>Welt vorher sichern</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>Kein Backup zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>Backup wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>Backup und Welt werden gelesen...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Das Backup konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>Die Welt konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>Das Backup enthält hier keine Chunks.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Gezeichnet %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>Noch keine Bereiche: Umschalt+Ziehen auf der Karte markiert einen.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>Zähle, was zurückkehren würde...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>Wird wiederhergestellt... (die Welt ist bis zum Ende gesperrt)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>In diesen Bereichen fehlt der Welt nichts.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>Alles in diesen Bereichen ist noch in der Welt; nichts wurde verändert.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Wiederherstellen bestätigen</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>Diese Einträge kehren aus dem Backup in die Welt zurück:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>Die eigenen Kopien der Welt von den ersetzten Chunks werden gelöscht.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>Nicht wiederhergestellt; nichts wurde verändert.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>Die Welt wurde vorher gesichert nach %1.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>Die Wiederherstellung ist abgeschlossen. Zurückgekehrt ist:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: %2 Chunks (%3 ersetzt), %4 Chunk-Einträge, %5 Digests, %6 Objekte, %7 Portaleinträge</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: %2 Chunks übersprungen, die die Welt noch hat, %3 Objekte, deren ID die Welt schon hat</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>Das Backup enthält %1 Chunks; %2 davon sind nicht in der Welt (schattiert).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(die Welt vor einer Wiederherstellung)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>Die Welt wird vorher gesichert.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>Vorher wird kein Backup der Welt gemacht: die Welt, wie sie jetzt ist, lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>1 Chunk, der der Welt fehlt</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>%1 Chunks, die der Welt fehlen</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>Welt: %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1: Blöcke X %2 bis %3, Z %4 bis %5 behalten (Chunks %6,%7 bis %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: nur die Bereiche unten behalten.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>%1 behalten.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>„%1“ behalten: %2 Bereiche.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>Dazu %1 Chunk um jeden Bereich.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>Dazu %1 Chunks um jeden Bereich.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>Löscht %1 von %2 Chunks, %3 Digests, %4 Objekte und %5 Portaleinträge.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>Der sichere Bereich von %1 steht noch auf null: nur Chunk 0,0 bleibt erhalten.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>Alle %1 Chunks von %2 werden gelöscht.</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>Keine Dimension wird zugeschnitten: nichts wird gelöscht.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>Objekte, die kein Chunk-Digest aufführt: %1 werden gelöscht.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>Digests führen %1 Objekte auf, die nicht mehr existieren (%2): sie werden aus den Digests entfernt, in jeder Dimension, ob angehakt oder nicht.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>1 weiteren Bereich an 1 weiteren Ort behalten.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>%1 weitere Bereiche an 1 weiteren Ort behalten.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>%1 weitere Bereiche an %2 weiteren Orten behalten.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>1 Bereich an 1 Ort behalten.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>%1 Bereiche an 1 Ort behalten.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>%1 Bereiche an %2 Orten behalten.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>Der Weltspawn (X %1, Z %2) liegt außerhalb aller behaltenen Bereiche: sein Chunk wird gelöscht, und Spieler, die dort beitreten, bekommen neues Gelände.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>Gebaute Blöcke</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>Benutzte Behälter</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>Beschriftete Schilder</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>Betten</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>Rahmen und Rüstungsständer</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>Gezähmte, benannte oder angeleinte Tiere</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>Bereiche aus der Welt hinzufügen</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>Die Orte behalten, die die Welt selbst verzeichnet:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>Letzte Position jedes Spielers</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>Der Weltspawn</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>Tickbereiche (ihre Grenzen)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>Dörfer (ihre Grenzen)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>Beide Enden jedes Portals</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>Jeder Chunk mit einer Truhe, einem Schild, einem Bett oder einem anderen Blockobjekt</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>Radius um Spieler, Spawn und Portale:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> Chunks</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>Chunks mit Spielerspuren:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>Rand:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> Chunk</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>Gebaute Blöcke je Chunk, mindestens:</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>Dörfer und Ruinen enthalten auch ein paar solcher Blöcke; ein Bauwerk enthält mehr</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>Welt lesen</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>Backup von %1, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>Die Welt ist im Spiel oder auf einem Server geöffnet. Schließe sie und versuche es erneut.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>Die Welt wird verwendet. Ein anderes laufendes Tessellon (Prozess %1) hat diese Welt geöffnet, und seine Vorschau, sein Zuschnitt oder seine Wiederherstellung liest sie vielleicht gerade: warte, bis es fertig ist, oder schließe dieses Fenster. Wenn es nicht das ist, ist die Welt im Spiel oder auf einem Server geöffnet: schließe sie und versuche es erneut.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>Die Welt wird von %1 (Prozess %2) verwendet, einem Tessellon-Befehlszeilenlauf. Warte, bis er fertig ist, und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>Gib eine Blockkoordinate ein: eine ganze Zahl wie 320 oder -320.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>Blockkoordinaten reichen von %1 bis %2.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>Fenster schließen bestätigen</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>Diese Welt schließen und eine andere wählen?&lt;br&gt;Deine eingegebenen Werte bleiben erhalten.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Möchtest du das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>Chunks (%1,%2 bis %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Bereiche nicht gelesen</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>Die für diese Welt gespeicherten Behaltebereiche konnten nicht gelesen werden: %1
Die Welt wird ohne sie geöffnet.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>Keine Dimension gewählt...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>Wähle mindestens eine Dimension zum Zuschneiden oder aktiviere das Optimieren, um die Welt nur zu optimieren.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>Nur optimieren?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>Du hast keine Dimension zum Zuschneiden gewählt.
Möchtest du die Welt nur optimieren?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>Zähle, was der Zuschnitt löschen würde...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Welt wird verwendet</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Welt nicht lesbar</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>Die Datenbank der Welt konnte nicht gelesen werden (%1).
Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>Zuschnitt bestätigen</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>Der Zuschnitt löscht diese Einträge endgültig:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>Welt sichern?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>Möchtest du vor dem Start ein Backup erstellen?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Bereiche nicht gespeichert</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>Die Behaltebereiche konnten nicht für das nächste Mal gespeichert werden: %1
Für die Zuschnitte dieser Sitzung gelten sie weiterhin.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>Bereiche...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Keine Backups</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>Diese Welt hat kein Backup zum Wiederherstellen. Ein Backup wird neben der Welt angelegt, wenn du sie mit Backup zuschneidest.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X von</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X bis</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z von</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z bis</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>„Welt zuschneiden“ und „Vorschau“ warten, bis das behoben ist.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>Dimension Oberwelt</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>Wenn angehakt, wird die Oberwelt zugeschnitten.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>Relative Chunk-Koordinaten des sicheren Bereichs</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>Oberwelt X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>Blockposition der kleinsten X-Koordinate in der Oberwelt</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>Blockposition der größten X-Koordinate in der Oberwelt</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>Relative Blockkoordinaten der X-Werte der Oberwelt</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>Oberwelt Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>Blockposition der kleinsten Z-Koordinate in der Oberwelt</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>Blockposition der größten Z-Koordinate in der Oberwelt</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>Relative Blockkoordinaten der Z-Werte der Oberwelt</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>Dimension Nether</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>Wenn angehakt, wird der Nether zugeschnitten.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>Nether X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>Blockposition der kleinsten X-Koordinate im Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>Blockposition der größten X-Koordinate im Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>Relative Blockkoordinaten der X-Werte des Nethers</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>Nether Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>Blockposition der kleinsten Z-Koordinate im Nether</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>Blockposition der kleinsten Z-Koordinate im Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>Blockposition der größten Z-Koordinate im Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>Relative Blockkoordinaten der Z-Werte des Nethers</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>Dimension Ende</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>Wenn angehakt, wird das Ende zugeschnitten.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Ende X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>Blockposition der kleinsten X-Koordinate im Ende</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>Blockposition der größten X-Koordinate im Ende</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>Relative Blockkoordinaten der X-Werte des Endes</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>Ende Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>Blockposition der kleinsten Z-Koordinate im Ende</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>Blockposition der kleinsten Z-Koordinate im Ende</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>Blockposition der größten Z-Koordinate im Ende</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>Relative Blockkoordinaten der Z-Werte des Endes</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon – Welt</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>Welt &amp;wechseln</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>Zuschnitt-&amp;Vorschau...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>Sehen, was ein Zuschnitt mit diesen Werten löschen würde</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>Be&amp;haltebereiche...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>Weitere Orte, die in jeder Dimension neben dem sicheren Bereich erhalten bleiben</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>Chunks aus einem der Backups der Welt zurückholen</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>Welt &amp;zuschneiden...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>Den Zuschnitt starten...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: Schneide deine Minecraft-Welt zu...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>Im Zuschnitt</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Deine Minecraft-Welt zuschneiden</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>Welt zuschneiden</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>Sehen, was ein Zuschnitt mit diesen Werten löschen würde, bevor etwas gelöscht wird</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>Den Zuschnitt auf einer Karte der Welt ansehen...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>Weitere Orte, die in jeder Dimension neben dem sicheren Bereich erhalten bleiben: Rechtecke, Kreise und Orte, die die Welt verzeichnet</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>Weitere Bereiche der Welt behalten...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>Verkleinert die Datenbank und hilft der Leistung im Spiel.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>Nach Zuschnitt optimieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>&amp;Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>Den Ordner zeigen, in dem die Protokolle des Zuschneidens gespeichert werden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>Chunks (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>Bereiche (%1 Ort)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>Bereiche (%1 Orte)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>Welt beschädigt</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon kann jeden Eintrag, der sich noch lesen lässt, in eine neue Kopie der Welt retten und dir genau sagen, was nicht gelesen werden konnte. Diese Welt wird nicht verändert.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>In eine Kopie retten…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - Gerettet</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>In eine Kopie retten</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>Rette jeden Eintrag, der sich lesen lässt...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>Rettung abgeschlossen</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>Jeder Eintrag wurde gelesen: die Kopie in %1 enthält die ganze Welt.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>Rettung abgeschlossen, Einträge verloren</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>Die Kopie in %1 enthält jeden Eintrag, der gelesen werden konnte (%2 Schlüssel). Einige Einträge konnten nicht gelesen werden und fehlen darin; die Details sagen, wo.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>Rettung abgebrochen</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>Die Rettung wurde abgebrochen; es wurde keine Kopie gemacht.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>Rettung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>Die beschädigte Welt wurde nicht verändert.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Aus Backup wiede&amp;rherstellen…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>Welt wird im laufenden Betrieb gesichert...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>Während der Nutzung gesichert; Stand vom %1.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>Gesichert; die Welt war nicht mehr in Benutzung.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>Die Sicherung liegt in %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>Es wurde keine Sicherung erstellt (%1).
Die Welt wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>Trotzdem sichern (während es läuft)</translation>
    </message>
</context>
</TS>
