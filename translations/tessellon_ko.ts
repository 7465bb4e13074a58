<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 chunk</source>
        <extracomment>%1 is a dimension, %2 a number of chunks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 chunks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas added from the world (%1).</source>
        <extracomment>%1 lists how many areas each dimension got, such as &quot;Overworld: 3, Nether: 0, The End: 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>containers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used containers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nether</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Villages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunk records</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These counts are out of date: the safe area changed after they were counted. Press Recount for the new numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many areas the world has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overworld X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
