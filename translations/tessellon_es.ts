<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>No se encontraron archivos de mundo en el archivo elegido.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>No se encontraron archivos de mundo en la carpeta elegida.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>ERROR:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>Elegir carpeta del mundo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>Elegir de la lista de mundos existentes (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>Elegir de la lista de mundos existentes</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>Elegir mundo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>Elegir un mundo existente de una lista</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>Buscar carpeta del mundo</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Buscar la carpeta de tu mundo de Minecraft</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>Abrir el explorador de archivos y buscar la carpeta del mundo...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Fuente: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon, de los desarrolladores de Tessellon. Guarda una copia de seguridad de cada mundo que recortes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>&amp;Elegir mundo</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>Elegir un mundo existente de una lista (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Buscar la carpeta de tu mundo de Minecraft (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>Los registros se guardan en %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>No se pudo crear la carpeta de registros %1.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>No se pudo iniciar ningún gestor de archivos. Los registros están en %1.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>No se pudo crear la carpeta %1 para los ajustes de Tessellon, así que no se pueden guardar. Comprueba que se pueda escribir en ella.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>No se pudo crear la carpeta %1 para los registros de Tessellon, así que no se pueden guardar. Comprueba que se pueda escribir en ella.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>No se pudieron crear las carpetas data y logs en %1, así que no se pueden guardar ni los ajustes ni los registros. Comprueba que se pueda escribir en ella.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>Zona circular</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Zona rectangular</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>Centro Z:</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>Radio (bloques):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>Desde X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>Desde Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>Hasta X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>Hasta Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>Se conserva cada chunk con un bloque dentro del radio alrededor del centro.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>Se conserva cada chunk con un bloque entre las dos esquinas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>«%1» no es un número entero de bloques.</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>Desde X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>Desde Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>Hasta X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>Hasta Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>Centro Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Zonas a conservar</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>La zona segura escrita en la ventana siempre se conserva. Las zonas de abajo también se conservan, y el margen amplía cada zona de la dimensión, incluida la zona segura.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>Margen alrededor de cada zona:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>Añadir &amp;rectángulo...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>Añadir &amp;círculo...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>Añadir desde el &amp;mundo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>Leyendo lo que registra el mundo y lo que dejaron los jugadores...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>Leyendo lo que registra el mundo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>Se canceló la lectura del mundo. No se añadió ninguna zona.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Mundo en uso</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>No se añadió ninguna zona.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Mundo ilegible</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>No se pudieron leer los registros del mundo (%1).
No se añadió ninguna zona.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>Chunks con rastros de jugadores, cada uno conservado con un margen de %1 chunk (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>Chunks con rastros de jugadores, cada uno conservado con un margen de %1 chunks (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>Zonas del mundo</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>No se pudieron leer %1 registros y se omitieron; consulta los detalles.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Importar zonas</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Exportar zonas</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>Se exportó %1 zona a %2</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>Se exportaron %1 zonas a %2</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>Importar zonas a conservar</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>Zonas a conservar (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>Exportar zonas a conservar</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>1 lugar</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 lugares</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 a %2, Z %3 a %4</translation>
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
        <translation>%1: %2 zonas, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>Mundo dañado</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: %2 chunk en %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: %2 chunks en %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>Lugares añadidos desde el mundo (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>Un lugar de muchas zonas se quita entero, no se edita: para conservar otro terreno, quítelo y añada un rectángulo o un círculo, o vuelva a añadirlo desde el mundo.</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>Punto de aparición</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>Chunk %1, %2  |  Bloque %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(menos de %1 bloques construidos: no cuenta)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>sin rastros de jugadores</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>sin chunk</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>No incluida en el recorte: aquí no se elimina nada</translation>
    </message>
    <message>
        <source>water</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>datos ilegibles</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>sin bloques guardados</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>más claro = más alto</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>construido</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>contenedores</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>carteles</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>camas</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>marcos</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>mascotas</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 bloques, norte arriba</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>bytes por chunk</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>bloques construidos</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>contenedores usados</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>carteles con texto</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>marcos, soportes</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nada encontrado</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>más brillante = más</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>eliminado por el recorte</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>zona segura (se conserva)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>Punto de aparición del mundo</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>Portales</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>Aldeas</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>Áreas de tick</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>bloques construidos: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>contenedores usados: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>carteles: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>camas: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>marcos y soportes: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>mascotas: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Elegir mundo de Minecraft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>El End</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>Círculo: centro %1,%2, radio %3 bloques</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>Círculo «%1»: centro %2,%3, radio %4 bloques</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>Rectángulo: bloques %1,%2 a %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>Rectángulo «%1»: bloques %2,%3 a %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>Rueda o +/-: zoom  |  Arrastrar o flechas: desplazar  |  Inicio o doble clic: ver todo el mundo  |  Mayús+arrastrar: añadir una zona</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>Pulsa «Recontar» para leerlos de nuevo.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>Sin dimensión</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>Registros de chunk</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>Digests</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>Ids perdidos quitados de los digests</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>Registros de portales</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>En disco, aprox.</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>Entidades que ningún digest lista: cualquier recorte las elimina</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>Entidades que listan los digests conservados pero que ya no existen: se quitan de los digests, en cada dimensión, marcada o no (la confirmación también lo dice)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>El espacio que ocupan estos registros en los archivos del mundo (su parte de los bloques comprimidos que los contienen): lo que libera el recorte una vez optimizado el mundo</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>Tamaño de datos</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>Actividad de jugadores</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>Terreno: los bloques vistos desde arriba.  Tamaño de datos: cuántos bytes contiene cada chunk.  Actividad de jugadores: lo que dejaron los jugadores en cada chunk (bloques construidos, contenedores usados, carteles, camas, marcos y soportes, mascotas).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>Qué lugares registrados por el mundo se marcan en el mapa</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>Vaciar caché del mapa</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>Los mapas de mundos vistos antes se guardan para que aparezcan al instante; esto los elimina todos. No se cambia ningún mundo.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>Dibujar añade una zona</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>Pulsado (como empieza), Mayús+arrastrar añade una zona a conservar; sin pulsar, Mayús+arrastrar reemplaza la zona segura. Ctrl+Mayús+arrastrar siempre añade.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ Dibujar añade una zona</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>Dibujar añade una zona: no</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>Recontar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>Analizando el mundo...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Abriendo el mundo...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>Los rastros de jugadores se leen cuando termine el análisis.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>Leyendo lo que dejaron los jugadores en el mundo...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>Leyendo rastros de jugadores...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>Se canceló la lectura de los rastros de jugadores.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>Los rastros de jugadores no se pueden leer mientras el mundo esté abierto en Minecraft (u otro programa). Ciérralo allí.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>No se pudieron leer los rastros de jugadores: %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>Rastros de jugadores leídos</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>No se encontraron rastros de jugadores en esta dimensión.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>La caché del mapa está vacía (%1 liberados).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>%1 claves analizadas</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>Ninguna dimensión está incluida en el recorte, así que un recorte no eliminaría nada. Marca «Incluir en el recorte» en una dimensión para ver lo que eliminaría.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>Este mundo está abierto en Minecraft (u otro programa lo está usando), así que no se puede leer ahora. Cierra el mundo en el juego y pulsa «Recontar».</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>No se pudo abrir la base de datos del mundo:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>No se pudo leer por completo la base de datos del mundo; los números de abajo están incompletos:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>Vista previa cancelada. Pulsa «Recontar» para analizar de nuevo.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>El mundo no guarda ningún chunk de esta dimensión.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>No se leyeron los rastros de jugadores.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>Unos %1 bytes en disco.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>No se pudo medir el espacio en disco.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>Claves y valores sin comprimir: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Dibujada %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Vista previa del recorte</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>No se pudieron leer %1 registros para los rastros de jugadores y se omitieron (el primero: %2).</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>Chunks</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>Chunks que elimina el recorte, cada uno con todos sus registros (la confirmación cuenta estos)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>Nombres de las zonas a conservar</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>Luego pulsa «Recontar».</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>Estas cifras están desfasadas: los archivos del mundo cambiaron después de contarlas (otra ventana u otro programa escribió en el mundo). Pulsa «Recontar» para obtener los nuevos números.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>las zonas cambiaron</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; y %1 cambios anteriores</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>Estos recuentos están desfasados: %1 después de contarlos. Pulsa «Recontar» para obtener los nuevos números.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>la zona segura de %1 pasó a X %2 a %3, Z %4 a %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>se añadió la zona a conservar «%1» (X %2 a %3, Z %4 a %5) a %6</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] Calculando el tamaño de la base de datos...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] Analizando la base de datos...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] Analizando datos de entidades...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] Analizando datos de digests...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] Eliminando datos...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] Analizando datos de portales...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] Leyendo la copia de seguridad...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] Leyendo el mundo...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] Escribiendo los chunks que vuelven...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>Creando copia de seguridad...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>Terminando la copia de seguridad...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>Optimizando el mundo... ¡Esto puede tardar mucho!</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>Optimización terminada...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Abriendo el mundo...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>Leyendo el mundo...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Falló.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>Leyendo todos los registros legibles</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>Copiando los demás archivos del mundo</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>Falló</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>La copia de seguridad falló; el recorte no se inició.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>El recorte no se completó.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>Recorte detenido...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>Recorte fallido...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>Recorte completado...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>No se pudo hacer la copia de seguridad, así que el recorte no se inició.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>El mundo no se modificó.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>un error inesperado lo detuvo; el registro dice cuál.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>El recorte no se completó:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se modificó nada.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>El recorte está completo.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: se eliminaron %2 registros de chunk, %3 digests, %4 entidades y %5 registros de portales.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>Entidades que ningún digest listaba: %1 eliminadas.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>No había nada fuera de las zonas seguras; no se eliminó nada.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>Tamaño de la base de datos: %1 antes, %2 después.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>Los registros eliminados liberan su espacio en disco cuando el mundo se optimiza («Optimizar tras el recorte») o el juego lo compacta.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>Copia de seguridad:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Archivo de registro:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>No se pudo guardar el archivo de registro.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>Cerrar esta ventana (Escape, Ctrl+W); el registro está guardado</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>Recorte iniciado...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>Copia de seguridad:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>no está en el mundo (puede volver)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>Mayús+arrastrar en el mapa marca una zona para recuperar. Rueda: zoom  |  Arrastrar: desplazar  |  Doble clic: ver toda la copia</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>Quitar zona</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>Añadir las zonas a conservar del mundo</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>Reemplazar los chunks que el mundo aún tiene</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>Hacer antes una copia de seguridad del mundo</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>No hay copia de seguridad desde la que restaurar.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>Leyendo la copia de seguridad...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>Leyendo la copia de seguridad y el mundo...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>No se pudo leer la copia de seguridad (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>No se pudo leer el mundo (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>La copia de seguridad no tiene chunks aquí.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Dibujada %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>Aún no hay zonas: Mayús+arrastrar en el mapa para marcar una.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>Contando lo que volvería...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>Restaurando... (el mundo está bloqueado hasta que termine)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>No se puede restaurar</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se modificó nada.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>Al mundo no le falta nada en estas zonas.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Nada que restaurar</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>Todo lo de estas zonas sigue en el mundo; no se modificó nada.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauración</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>Estos registros vuelven al mundo desde la copia de seguridad:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>Se eliminan las copias propias del mundo de los chunks reemplazados.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>No restaurado; no se modificó nada.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>Antes se hizo una copia de seguridad del mundo en %1.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restaurado.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Restauración completa</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>La restauración está completa. Lo que volvió:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Restauración fallida</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: %2 chunks (%3 reemplazados), %4 registros de chunk, %5 digests, %6 entidades, %7 registros de portales</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: omitidos %2 chunks que el mundo aún tiene, %3 entidades cuyo id ya tiene el mundo</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>La copia de seguridad tiene %1 chunks; %2 de ellos no están en el mundo (sombreados).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(el mundo antes de una restauración)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>Antes se hace una copia de seguridad del mundo.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>Antes no se hace ninguna copia de seguridad del mundo: el mundo tal como está ahora no se podrá recuperar.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>1 chunk que le falta al mundo</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>%1 chunks que le faltan al mundo</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>Mundo: %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1: conservar bloques X %2 a %3, Z %4 a %5 (chunks %6,%7 a %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: conservar solo las zonas de abajo.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>Conservar %1.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>Conservar «%1»: %2 zonas.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>Más %1 chunk alrededor de cada zona.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>Más %1 chunks alrededor de cada zona.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>Elimina %1 de %2 chunks, %3 digests, %4 entidades y %5 registros de portales.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>La zona segura de %1 sigue toda en ceros: solo se conserva el chunk 0,0.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>Se eliminarán los %1 chunks de %2.</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>No se recorta ninguna dimensión: no se eliminará nada.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>Entidades que ningún digest de chunk lista: se eliminarán %1.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>Los digests listan %1 entidades que ya no existen (%2): se quitan de los digests, en cada dimensión, marcada o no.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>Conservar 1 zona más en 1 lugar más.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>Conservar %1 zonas más en 1 lugar más.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>Conservar %1 zonas más en %2 lugares más.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>Conservar 1 zona en 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>Conservar %1 zonas en 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>Conservar %1 zonas en %2 lugares.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>El punto de aparición del mundo (X %1, Z %2) está fuera de todas las zonas conservadas: su chunk se elimina y los jugadores que entren allí tendrán terreno nuevo.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>Bloques construidos</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>Contenedores usados</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>Carteles con texto</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>Camas</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>Marcos y soportes para armaduras</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>Animales domados, con nombre o con correa</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>Añadir zonas desde el mundo</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>Conservar los lugares que el propio mundo registra:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>La última posición de cada jugador</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>El punto de aparición del mundo</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>Áreas de tick (sus límites)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>Aldeas (sus límites)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>Ambos extremos de cada portal</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>Cada chunk con un cofre, cartel, cama u otra entidad de bloque</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>Radio alrededor de jugadores, punto de aparición y portales:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>Chunks con rastros de jugadores:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>Margen:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> chunk</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>Bloques construidos por chunk, al menos:</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>Las aldeas y ruinas también tienen algunos de esos bloques; una construcción tiene más</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>Leer el mundo</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>Copia de seguridad de %1, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>El mundo está abierto en el juego o en un servidor. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>El mundo está en uso. Otra copia de Tessellon (proceso %1) tiene este mundo abierto, y su vista previa, recorte o restauración puede estar leyéndolo: espera a que termine o cierra esa ventana. Si no es eso, el mundo está abierto en el juego o en un servidor: ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>El mundo está en uso por %1 (proceso %2), una ejecución de Tessellon en la línea de comandos. Espera a que termine y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se pudo eliminar %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>Escribe una coordenada de bloque: un número entero como 320 o -320.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>Las coordenadas de bloque van de %1 a %2.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>Confirmar cierre de ventana</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>¿Cerrar este mundo y elegir otro?&lt;br&gt;Los valores que escribiste se conservan.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>Error:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>Esta función aún no está disponible</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>Chunks (%1,%2 a %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Zonas no leídas</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>No se pudieron leer las zonas a conservar guardadas para este mundo: %1
El mundo se abre sin ellas.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>Ninguna dimensión elegida...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>Elige al menos una dimensión para recortar o activa la optimización para solo optimizar el mundo.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>¿Solo optimizar?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>No elegiste ninguna dimensión para recortar.
¿Quieres solo optimizar el mundo?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>Contando lo que eliminaría el recorte...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Mundo en uso</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se modificó nada.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Mundo ilegible</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>No se pudo leer la base de datos del mundo (%1).
No se modificó nada.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>Confirmar recorte</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>El recorte eliminará estos registros para siempre:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>¿Copia de seguridad del mundo?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>¿Quieres hacer una copia de seguridad antes de empezar?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Zonas no guardadas</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>No se pudieron guardar las zonas a conservar para la próxima vez: %1
Siguen valiendo para los recortes de esta sesión.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>Zonas...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Sin copias de seguridad</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>Este mundo no tiene copias de seguridad desde las que restaurar. Se hace una copia junto al mundo cuando lo recortas con copia de seguridad.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X desde</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X hasta</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z desde</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z hasta</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>«Recortar mundo» y «Vista previa» esperan a que se corrija.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>Dimensión Superficie</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>Si está marcada, se recortará la Superficie.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>Coordenadas de chunk relativas de la zona segura</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>Superficie X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>Posición de bloque de la menor coordenada X en la Superficie</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>Posición de bloque de la mayor coordenada X en la Superficie</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>Coordenadas de bloque relativas de los valores X de la Superficie</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>Superficie Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>Posición de bloque de la menor coordenada Z en la Superficie</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>Posición de bloque de la mayor coordenada Z en la Superficie</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>Coordenadas de bloque relativas de los valores Z de la Superficie</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>Dimensión Nether</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>Si está marcada, se recortará el Nether.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>Nether X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>Posición de bloque de la menor coordenada X en el Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>Posición de bloque de la mayor coordenada X en el Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>Coordenadas de bloque relativas de los valores X del Nether</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>Nether Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>Posición de bloque de la menor coordenada Z en el Nether</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>Posición de bloque de la menor coordenada Z en el Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>Posición de bloque de la mayor coordenada Z en el Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>Coordenadas de bloque relativas de los valores Z del Nether</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>Dimensión del End</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>Si está marcada, se recortará el End.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>End X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>Posición de bloque de la menor coordenada X en el End</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>Posición de bloque de la mayor coordenada X en el End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>Coordenadas de bloque relativas de los valores X del End</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>End Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>Posición de bloque de la menor coordenada Z en el End</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>Posición de bloque de la menor coordenada Z en el End</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>Posición de bloque de la mayor coordenada Z en el End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>Coordenadas de bloque relativas de los valores Z del End</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - Mundo</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>&amp;Cambiar de mundo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>&amp;Vista previa del recorte...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>Ver lo que eliminaría un recorte con estos valores</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>&amp;Zonas a conservar...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>Más lugares a conservar en cada dimensión, además de la zona segura</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>Recuperar chunks de una de las copias de seguridad del mundo</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>&amp;Recortar mundo...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>Iniciar el recorte...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: recorta tu mundo de Minecraft...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>Incluir en el recorte</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Recorta tu mundo de Minecraft</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>Recortar mundo</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>Ver lo que eliminaría un recorte con estos valores, antes de eliminar nada</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>Ver el recorte en un mapa del mundo...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>Más lugares a conservar en cada dimensión, además de la zona segura: rectángulos, círculos y lugares que registra el mundo</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>Conservar más zonas del mundo...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>Reduce el tamaño de la base de datos y ayuda al rendimiento del juego.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>Optimizar tras el recorte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>Abrir la carpeta de &amp;registros</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>Mostrar la carpeta donde se guardan los registros de los recortes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>Chunks (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>Zonas (%1 lugar)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>Zonas (%1 lugares)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>Mundo dañado</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon puede rescatar en una copia nueva del mundo todos los registros que aún se pueden leer y decirte exactamente qué no se pudo leer. Este mundo no se modifica.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>Rescatar en una copia…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - Rescatado</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>Rescatar en una copia</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>Rescatando todos los registros que se pueden leer...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>Rescate completado</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>Se leyeron todos los registros: la copia en %1 contiene el mundo entero.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>Rescate completado, registros perdidos</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>La copia en %1 contiene todos los registros que se pudieron leer (%2 claves). Algunos registros no se pudieron leer y no están en ella; los detalles dicen dónde.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>Rescate cancelado</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>Se canceló el rescate; no se hizo ninguna copia.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>Rescate fallido</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>El mundo dañado no se modificó.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Res&amp;taurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>Haciendo copia del mundo en marcha...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Copia completada</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>Copia hecha mientras estaba en uso; coherente a fecha de %1.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>Copia hecha; el mundo ya no estaba en uso.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>La copia está en %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>Copia fallida</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>No se hizo ninguna copia (%1).
El mundo no se modificó.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>Hacer copia de todos modos (en marcha)</translation>
    </message>
</context>
</TS>
