<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>Nenhum arquivo de mundo encontrado no arquivo escolhido.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>Nenhum arquivo de mundo encontrado na pasta escolhida.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>ERRO:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>Escolher a pasta do mundo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>Escolher da lista de mundos existentes (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>Escolher da lista de mundos existentes</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>Escolher mundo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>Escolher um mundo existente de uma lista</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>Procurar a pasta do mundo</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Procurar a pasta do seu mundo do Minecraft</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>Abrir o navegador de arquivos e localizar a pasta do mundo...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Fonte: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon, dos desenvolvedores do Tessellon. Faça backup de cada mundo que você recortar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>&amp;Escolher mundo</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>Escolher um mundo existente de uma lista (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Procurar</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Procurar a pasta do seu mundo do Minecraft (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>Os registros são salvos em %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Não foi possível criar a pasta de registros %1.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>Nenhum gerenciador de arquivos pôde ser iniciado. Os registros estão em %1.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Não foi possível criar a pasta %1 para as configurações do Tessellon, então elas não podem ser salvas. Verifique se ela pode ser gravada.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Não foi possível criar a pasta %1 para os registros do Tessellon, então eles não podem ser salvos. Verifique se ela pode ser gravada.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>Não foi possível criar as pastas data e logs em %1, então configurações e registros não podem ser salvos. Verifique se ela pode ser gravada.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>Área circular</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Área retangular</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>Nome:</translation>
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
        <translation>Raio (blocos):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>De X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>De Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>Até X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>Até Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>Todo chunk com um bloco dentro do raio ao redor do centro é mantido.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>Todo chunk com um bloco entre os dois cantos é mantido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro de blocos.</translation>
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
        <translation>Até X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>Até Z</translation>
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
        <translation>Raio</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Áreas a manter</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>A área segura digitada na janela é sempre mantida. As áreas abaixo também são mantidas, e a margem amplia cada área da dimensão, incluindo a área segura.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>Margem ao redor de cada área:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>Adicionar &amp;retângulo...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>Adicionar &amp;círculo...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>Adicionar do &amp;mundo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Remo&amp;ver</translation>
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
        <translation>Área %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>Lendo o que o mundo registra e o que os jogadores deixaram...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>Lendo o que o mundo registra...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>A leitura do mundo foi cancelada. Nenhuma área foi adicionada.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Mundo em uso</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>Nenhuma área foi adicionada.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Mundo ilegível</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>Os registros do mundo não puderam ser lidos (%1).
Nenhuma área foi adicionada.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>Chunks com rastros de jogadores, cada um mantido com uma margem de %1 chunk (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>Chunks com rastros de jogadores, cada um mantido com uma margem de %1 chunks (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>Áreas do mundo</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>%1 registros não puderam ser lidos e foram ignorados; veja os detalhes.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Importar áreas</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Exportar áreas</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>%1 área exportada para %2</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>%1 áreas exportadas para %2</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>Importar áreas a manter</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>Áreas a manter (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>Exportar áreas a manter</translation>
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
        <translation>%1: %2 áreas, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>Mundo danificado</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: %2 chunk em %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: %2 chunks em %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>Lugares adicionados do mundo (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>Um local de muitas áreas é removido por inteiro, não editado: para manter outro terreno, remova-o e adicione um retângulo ou um círculo, ou adicione-o do mundo novamente.</translation>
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
        <translation>Chunk %1, %2  |  Bloco %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(menos de %1 blocos construídos: não conta)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>sem rastros de jogadores</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>sem chunk</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>Fora do recorte: nada aqui é apagado</translation>
    </message>
    <message>
        <source>water</source>
        <translation>água</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>dados ilegíveis</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>nenhum bloco salvo</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>mais claro = mais alto</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>construído</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>contêineres</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>placas</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>camas</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>molduras</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>pets</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 blocos, norte para cima</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>bytes por chunk</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>blocos construídos</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>contêineres usados</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>placas com texto</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>molduras, suportes</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>nada encontrado</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>mais brilhante = mais</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>apagado pelo recorte</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>área segura (mantida)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>Spawn do mundo</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>Portais</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>Vilas</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>Áreas de tick</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>blocos construídos: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>contêineres usados: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>placas: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>camas: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>molduras e suportes: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>pets: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Escolher mundo do Minecraft...</translation>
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
        <translation>Superfície</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>O End</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>Círculo: centro %1,%2, raio %3 blocos</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>Círculo &quot;%1&quot;: centro %2,%3, raio %4 blocos</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>Retângulo: blocos %1,%2 a %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>Retângulo &quot;%1&quot;: blocos %2,%3 a %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>Roda ou +/-: zoom  |  Arrastar ou setas: mover  |  Home ou clique duplo: ver o mundo todo  |  Shift+arrastar: adicionar uma área</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>Pressione &quot;Recontar&quot; para ler de novo.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>Sem dimensão</translation>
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
        <translation>Ids perdidos retirados dos digests</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>Registros de portais</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>No disco, cerca de</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>Entidades que nenhum digest lista: qualquer recorte as apaga</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>Entidades que os digests mantidos listam mas que não existem mais: são retiradas dos digests, em todas as dimensões, marcadas ou não (a confirmação também diz isso)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>O espaço que esses registros ocupam nos arquivos do mundo (sua parte dos blocos comprimidos que os contêm): o que o recorte libera quando o mundo é otimizado</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>Tamanho dos dados</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>Atividade dos jogadores</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>Terreno: os blocos vistos de cima.  Tamanho dos dados: quantos bytes cada chunk contém.  Atividade dos jogadores: o que os jogadores deixaram em cada chunk (blocos construídos, contêineres usados, placas, camas, molduras e suportes, pets).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>Quais lugares registrados pelo mundo são marcados no mapa</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>Limpar cache do mapa</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>Os mapas de mundos já visualizados são guardados para aparecerem na hora; isto remove todos. Nenhum mundo é alterado.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>Desenhar adiciona uma área</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>Pressionado (como começa), Shift+arrastar adiciona uma área a manter; solto, Shift+arrastar substitui a área segura. Ctrl+Shift+arrastar sempre adiciona.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ Desenhar adiciona uma área</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>Desenhar adiciona uma área: desligado</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>Analisando o mundo...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Abrindo o mundo...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>Os rastros de jogadores são lidos quando a análise terminar.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>Lendo o que os jogadores deixaram no mundo...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>Lendo rastros de jogadores...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>A leitura dos rastros de jogadores foi cancelada.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>Os rastros de jogadores não podem ser lidos enquanto o mundo estiver aberto no Minecraft (ou em outro programa). Feche-o lá.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>Os rastros de jogadores não puderam ser lidos: %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>Rastros de jogadores lidos</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>Nenhum rastro de jogador foi encontrado nesta dimensão.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>O cache do mapa foi limpo (%1 liberados).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>%1 chaves analisadas</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>Nenhuma dimensão está incluída no recorte, então um recorte não apagaria nada. Marque &quot;Incluir no recorte&quot; em uma dimensão para ver o que ele apagaria.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>Este mundo está aberto no Minecraft (ou outro programa o está usando), então não pode ser lido agora. Feche o mundo no jogo e pressione &quot;Recontar&quot;.</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>O banco de dados do mundo não pôde ser aberto:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>O banco de dados do mundo não pôde ser lido por completo; os números abaixo estão incompletos:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>Prévia cancelada. Pressione &quot;Recontar&quot; para analisar de novo.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>O mundo não guarda nenhum chunk desta dimensão.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>Os rastros de jogadores não foram lidos.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>Cerca de %1 bytes no disco.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>O espaço no disco não pôde ser medido.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>Chaves e valores sem compressão: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Desenhada %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Prévia do recorte</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>%1 registros não puderam ser lidos para os rastros de jogadores e foram ignorados (o primeiro: %2).</translation>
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
        <translation>Chunks que o recorte apaga, cada um com todos os seus registros (a confirmação conta estes)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>Nomes das áreas a manter</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>Depois pressione &quot;Recontar&quot;.</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>Estes números estão desatualizados: os arquivos do mundo mudaram depois da contagem (outra janela ou programa gravou no mundo). Pressione &quot;Recontar&quot; para os novos números.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>as áreas mudaram</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; e %1 alterações anteriores</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>Estas contagens estão desatualizadas: %1 depois da contagem. Pressione &quot;Recontar&quot; para os novos números.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>a área segura de %1 passou a X %2 a %3, Z %4 a %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>a área a manter &quot;%1&quot; (X %2 a %3, Z %4 a %5) foi adicionada a %6</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] Calculando o tamanho do banco de dados...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] Analisando o banco de dados...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] Analisando dados de entidades...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] Analisando dados de digests...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] Apagando dados...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] Analisando dados de portais...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] Lendo o backup...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] Lendo o mundo...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] Gravando os chunks que voltam...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>Criando backup...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>Finalizando backup...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>Otimizando o mundo... Isso pode demorar muito!</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>Otimização concluída...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>Analisando...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Abrindo o mundo...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>Lendo o mundo...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Falhou.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>Lendo todos os registros legíveis</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>Copiando os outros arquivos do mundo</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>O backup falhou; o recorte não foi iniciado.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>O recorte não foi concluído.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>Recorte interrompido...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>Recorte falhou...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>Recorte concluído...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>O backup não pôde ser feito, então o recorte não foi iniciado.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>O mundo não foi alterado.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>um erro inesperado o interrompeu; o log diz qual.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>O recorte não foi concluído:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>O recorte está concluído.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: %2 registros de chunk, %3 digests, %4 entidades e %5 registros de portais apagados.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>Entidades que nenhum digest listava: %1 apagadas.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>Nada estava fora das áreas seguras; nada foi apagado.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>Tamanho do banco de dados: %1 antes, %2 depois.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>Os registros apagados liberam seu espaço no disco quando o mundo é otimizado (&quot;Otimizar após o recorte&quot;) ou o jogo o compacta.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Arquivo de log:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>O arquivo de log não pôde ser salvo.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>Fechar esta janela (Escape, Ctrl+W); o log está salvo</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Restaurar do backup</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>fora do mundo (pode voltar)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>Shift+arrastar no mapa marca uma área para trazer de volta. Roda: zoom  |  Arrastar: mover  |  Clique duplo: ver o backup todo</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>Remover área</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>Adicionar as áreas a manter do mundo</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>Substituir os chunks que o mundo ainda tem</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>Fazer backup do mundo antes</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>Nenhum backup para restaurar.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>Lendo o backup...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>Lendo o backup e o mundo...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>O backup não pôde ser lido (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>O mundo não pôde ser lido (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>O backup não tem chunks aqui.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Desenhada %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>Nenhuma área ainda: Shift+arrastar no mapa para marcar uma.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>Contando o que voltaria...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>Restaurando... (o mundo fica bloqueado até terminar)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>Não é possível restaurar</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>Não falta nada ao mundo nestas áreas.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Nada para restaurar</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>Tudo nestas áreas ainda está no mundo; nada foi alterado.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauração</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>Estes registros voltam ao mundo a partir do backup:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>As cópias do próprio mundo dos chunks substituídos são apagadas.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>Não restaurado; nada foi alterado.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>Foi feito antes um backup do mundo em %1.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restaurado.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Restauração concluída</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>A restauração está concluída. O que voltou:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Restauração falhou</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: %2 chunks (%3 substituídos), %4 registros de chunk, %5 digests, %6 entidades, %7 registros de portais</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: ignorados %2 chunks que o mundo ainda tem, %3 entidades cujo id o mundo já tem</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>O backup tem %1 chunks; %2 deles não estão no mundo (sombreados).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(o mundo antes de uma restauração)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>Antes é feito um backup do mundo.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>Nenhum backup do mundo é feito antes: o mundo como está agora não poderá ser recuperado.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>1 chunk que falta no mundo</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>%1 chunks que faltam no mundo</translation>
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
        <translation>%1: manter blocos X %2 a %3, Z %4 a %5 (chunks %6,%7 a %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: manter apenas as áreas abaixo.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>Manter %1.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>Manter &quot;%1&quot;: %2 áreas.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>Mais %1 chunk ao redor de cada área.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>Mais %1 chunks ao redor de cada área.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>Apaga %1 de %2 chunks, %3 digests, %4 entidades e %5 registros de portais.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>A área segura de %1 ainda está toda em zero: só o chunk 0,0 é mantido.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>Todos os %1 chunks de %2 serão apagados.</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>Nenhuma dimensão é recortada: nada será apagado.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>Entidades que nenhum digest de chunk lista: %1 serão apagadas.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>Digests listam %1 entidades que não existem mais (%2): elas são retiradas dos digests, em todas as dimensões, marcadas ou não.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>Manter mais 1 área em mais 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>Manter mais %1 áreas em mais 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>Manter mais %1 áreas em mais %2 lugares.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>Manter 1 área em 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>Manter %1 áreas em 1 lugar.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>Manter %1 áreas em %2 lugares.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>O ponto de nascimento do mundo (X %1, Z %2) está fora de todas as áreas mantidas: o chunk dele é apagado, e os jogadores que entrarem ali terão terreno novo.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>Blocos construídos</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>Contêineres usados</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>Placas com texto</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>Camas</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>Molduras e suportes de armadura</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>Animais domados, nomeados ou na guia</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>Adicionar áreas do mundo</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>Manter os lugares que o próprio mundo registra:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>A última posição de cada jogador</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>O spawn do mundo</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>Áreas de tick (seus limites)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>Vilas (seus limites)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>As duas pontas de cada portal</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>Todo chunk com um baú, placa, cama ou outra entidade de bloco</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>Raio ao redor de jogadores, spawn e portais:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> chunks</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>Chunks com rastros de jogadores:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>Margem:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> chunk</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>Blocos construídos por chunk, no mínimo:</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>Vilas e ruínas também têm alguns desses blocos; uma construção tem mais</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>Ler o mundo</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>Backup de %1, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>O mundo está aberto no jogo ou em um servidor. Feche-o e tente de novo.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>O mundo está em uso. Outra cópia do Tessellon (processo %1) tem este mundo aberto, e a prévia, o recorte ou a restauração dela pode estar lendo-o: espere terminar ou feche essa janela. Se não for isso, o mundo está aberto no jogo ou em um servidor: feche-o e tente de novo.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>O mundo está em uso por %1 (processo %2), uma execução do Tessellon na linha de comando. Espere terminar e tente de novo.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 não pôde ser gravado (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 não pôde ser lido.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 não pôde ser removido.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>A pasta %1 não pôde ser criada.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>Digite uma coordenada de bloco: um número inteiro como 320 ou -320.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>As coordenadas de bloco vão de %1 a %2.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>Confirmar fechamento da janela</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>Fechar este mundo e escolher outro?&lt;br&gt;Os valores que você digitou são mantidos.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Confirmar saída</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>Este recurso ainda não foi implementado</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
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
        <translation>Áreas não lidas</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>As áreas a manter salvas para este mundo não puderam ser lidas: %1
O mundo abre sem elas.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>Nenhuma dimensão selecionada...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>Selecione pelo menos uma dimensão para recortar ou ative a otimização para apenas otimizar o mundo.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>Apenas otimizar?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>Você não selecionou nenhuma dimensão para recortar.
Deseja apenas otimizar o mundo?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>Contando o que o recorte apagaria...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Mundo em uso</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Mundo ilegível</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>O banco de dados do mundo não pôde ser lido (%1).
Nada foi alterado.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>Confirmar recorte</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>O recorte vai apagar estes registros para sempre:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>Fazer backup do mundo?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>Deseja fazer um backup antes de começar?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Áreas não salvas</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>As áreas a manter não puderam ser salvas para a próxima vez: %1
Elas continuam valendo para os recortes desta sessão.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>Áreas...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Sem backups</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>Este mundo não tem backups para restaurar. Um backup é feito ao lado do mundo quando você o recorta com backup.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X de</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X até</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z de</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z até</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>&quot;Recortar mundo&quot; e &quot;Prévia&quot; esperam até que seja corrigido.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>Dimensão Superfície</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>Se marcada, a Superfície será recortada.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>Coordenadas de chunk relativas da área segura</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>Superfície X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>Posição de bloco da menor coordenada X na Superfície</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>Posição de bloco da maior coordenada X na Superfície</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>Coordenadas de bloco relativas dos valores X da Superfície</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>Superfície Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>Posição de bloco da menor coordenada Z na Superfície</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>Posição de bloco da maior coordenada Z na Superfície</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>Coordenadas de bloco relativas dos valores Z da Superfície</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>Dimensão Nether</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>Se marcada, o Nether será recortado.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>Nether X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>Posição de bloco da menor coordenada X no Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>Posição de bloco da maior coordenada X no Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>Coordenadas de bloco relativas dos valores X do Nether</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>Nether Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>Posição de bloco da menor coordenada Z no Nether</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>Posição de bloco da menor coordenada Z no Nether</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>Posição de bloco da maior coordenada Z no Nether</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>Coordenadas de bloco relativas dos valores Z do Nether</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>Dimensão do End</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>Se marcada, o End será recortado.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>End X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>Posição de bloco da menor coordenada X no End</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>Posição de bloco da maior coordenada X no End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>Coordenadas de bloco relativas dos valores X do End</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>End Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>Posição de bloco da menor coordenada Z no End</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>Posição de bloco da menor coordenada Z no End</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>Posição de bloco da maior coordenada Z no End</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>Coordenadas de bloco relativas dos valores Z do End</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - Mundo</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>&amp;Trocar de mundo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>&amp;Prévia do recorte...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>Ver o que um recorte com estes valores apagaria</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>Áreas a &amp;manter...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>Mais lugares a manter em cada dimensão, além da área segura</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>Trazer chunks de volta de um dos backups do mundo</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>&amp;Recortar mundo...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>Iniciar o recorte...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: recorte seu mundo do Minecraft...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>Incluir no recorte</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>Até</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Recortar seu mundo do Minecraft</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>Recortar mundo</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>Ver o que um recorte com estes valores apagaria, antes de apagar qualquer coisa</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>Ver o recorte em um mapa do mundo...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Prévia...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>Mais lugares a manter em cada dimensão, além da área segura: retângulos, círculos e lugares que o mundo registra</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>Manter mais áreas do mundo...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>Reduz o tamanho do banco de dados e ajuda no desempenho do jogo.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>Otimizar após o recorte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>Abrir a pasta de &amp;registros</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>Mostrar a pasta em que os registros dos recortes são salvos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>Chunks (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>Áreas (%1 lugar)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>Áreas (%1 lugares)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>Mundo danificado</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>O Tessellon pode resgatar em uma nova cópia do mundo todos os registros que ainda podem ser lidos e dizer exatamente o que não pôde ser lido. Este mundo não é alterado.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>Resgatar em uma cópia…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - Resgatado</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>Resgatar em uma cópia</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>Resgatando todos os registros que podem ser lidos...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>Resgate concluído</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>Todos os registros foram lidos: a cópia em %1 contém o mundo inteiro.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>Resgate concluído, registros perdidos</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>A cópia em %1 contém todos os registros que puderam ser lidos (%2 chaves). Alguns registros não puderam ser lidos e não estão nela; os detalhes dizem onde.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>Resgate cancelado</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>O resgate foi cancelado; nenhuma cópia foi feita.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>Falha no resgate</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>O mundo danificado não foi alterado.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Restaurar do &amp;backup…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>Fazendo backup do mundo em execução...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Backup concluído</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>Backup feito durante o uso; consistente em %1.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>Backup feito; o mundo não estava mais em uso.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>O backup está em %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>Nenhum backup foi feito (%1).
O mundo não foi alterado.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>Fazer backup mesmo assim (em execução)</translation>
    </message>
</context>
</TS>
