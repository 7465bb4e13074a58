<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>所选文件中未找到世界文件。</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>所选文件夹中未找到世界文件。</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>选择世界文件夹...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>从现有世界列表中选择（Windows 10）</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>从现有世界列表中选择</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>选择世界</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>从列表中选择现有世界</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>浏览世界文件夹</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>浏览你的 Minecraft 世界文件夹</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>打开文件浏览器并找到世界文件夹...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;字体：Pixelify Sans（SIL Open Font License 1.1）&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon，由 Tessellon 开发者制作。裁剪每个世界前请先备份。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>选择世界(&amp;C)</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>从列表中选择现有世界（Ctrl+O）</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>浏览(&amp;B)</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>浏览你的 Minecraft 世界文件夹（Ctrl+B）</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>日志保存在 %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建日志文件夹 %1。</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>无法启动文件管理器。日志位于 %1。</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建用于 Tessellon 设置的文件夹 %1，因此无法保存设置。请检查该位置是否可写。</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建用于 Tessellon 日志的文件夹 %1，因此无法保存日志。请检查该位置是否可写。</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>无法在 %1 中创建 data 和 logs 文件夹，因此无法保存设置和日志。请检查该位置是否可写。</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>圆形区域</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>矩形区域</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>中心 X：</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>中心 Z：</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>半径（方块）：</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>起点 X：</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>起点 Z：</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>终点 X：</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>终点 Z：</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>中心周围半径内含有方块的每个区块都会保留。</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>两个角之间含有方块的每个区块都会保留。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>“%1”不是整数方块数。</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>起点 X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>起点 Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>终点 X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>终点 Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>中心 X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>中心 Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 保留区域</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>窗口中输入的安全区域始终保留。下面的区域也会保留，边距会扩大该维度的每个区域，包括安全区域。</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>每个区域周围的边距：</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> 个区块</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>添加矩形(&amp;R)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>添加圆形(&amp;C)...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>从世界添加(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>导出(&amp;X)...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>区域 %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>正在读取世界记录的内容和玩家留下的痕迹...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>正在读取世界记录的内容...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>已取消读取世界。未添加任何区域。</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>世界正在使用</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>未添加任何区域。</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>无法读取世界</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>无法读取世界的记录（%1）。
未添加任何区域。</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>有玩家痕迹的区块，每个保留 %1 个区块的边距（%2）。</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>有玩家痕迹的区块，每个保留 %1 个区块的边距（%2）。</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>来自世界的区域</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>有 %1 条记录无法读取，已跳过；请查看详细信息。</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>导入区域</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>未导入任何内容。</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>导出区域</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>已将 %1 个区域导出到 %2</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>已将 %1 个区域导出到 %2</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>导入保留区域</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>保留区域 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>导出保留区域</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>1 个地点</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 个地点</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 到 %2，Z %3 到 %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>（%1 个区块）</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>（%1 个区块）</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1：%2 个区域，%3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... 还有 %1 个</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>世界已损坏</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1：%2 个区块，%3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1：%2 个区块，%3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>已从世界添加地点（%1）。</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>由多个区域组成的地点只能整体移除，不能编辑：要保留其他地面，请移除它并添加矩形或圆形，或从世界中重新添加。</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>出生点</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>区块 %1, %2  |  方块 %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>（建造方块少于 %1 个：不计入）</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>无玩家痕迹</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>无区块</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>未包含在裁剪中：此处不会删除任何内容</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>无法读取的数据</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>未存储方块</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>越亮 = 越高</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>建筑</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>告示牌</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>床</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>展示框</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>宠物</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 格，上方为北</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>每区块字节数</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>建造的方块</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>使用过的容器</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>有文字的告示牌</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>展示框、盔甲架</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>未发现</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>越亮 = 越多</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>将被裁剪删除</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>安全区域（保留）</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>世界出生点</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>传送门</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>村庄</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>常加载区域</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>建造的方块：%1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>使用过的容器：%1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>告示牌：%1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>床：%1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>展示框和盔甲架：%1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>宠物：%1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>选择 Minecraft 世界...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>主世界</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>下界</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>末地</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>圆形：中心 %1,%2，半径 %3 格</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>圆形“%1”：中心 %2,%3，半径 %4 格</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>矩形：方块 %1,%2 到 %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>矩形“%1”：方块 %2,%3 到 %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>滚轮或 +/-：缩放  |  拖动或方向键：平移  |  Home 或双击：显示整个世界  |  Shift+拖动：添加区域</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>按“重新计数”再次读取。</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>无维度</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>区块记录</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>实体</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>从摘要中移除的丢失 ID</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>传送门记录</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>磁盘上约</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>不在任何摘要中的实体：任何裁剪都会删除它们</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>保留的摘要中列出但已不存在的实体：它们会从所有维度的摘要中移除，无论是否勾选（确认框中也会说明）</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>这些记录在世界文件中占用的空间（它们在所在压缩块中的份额）：世界优化后裁剪所释放的空间</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>地形</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>数据大小</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>玩家活动</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>地形：从上方看到的方块。  数据大小：每个区块包含多少字节。  玩家活动：玩家在每个区块中留下的东西（建造的方块、使用过的容器、告示牌、床、展示框和盔甲架、宠物）。</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>标记</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>地图上标记哪些世界记录的地点</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>清除地图缓存</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>以前预览过的世界的地图会保留，以便立即显示；此操作会全部删除。不会更改任何世界。</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>绘制添加区域</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>按下（初始状态）时，Shift+拖动添加保留区域；松开时，Shift+拖动替换安全区域。Ctrl+Shift+拖动总是添加。</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ 绘制添加区域</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>绘制添加区域：关</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>重新计数</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>正在扫描世界...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>正在打开世界...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>扫描完成后将读取玩家痕迹。</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>正在读取玩家在世界中留下的痕迹...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>正在读取玩家痕迹...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>已取消读取玩家痕迹。</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>世界在 Minecraft（或其他程序）中打开时无法读取玩家痕迹。请先在那里关闭它。</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>无法读取玩家痕迹：%1。</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>已读取玩家痕迹</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>此维度中未发现玩家痕迹。</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>地图缓存已清除（释放 %1）。</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>已扫描 %1 个键</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>没有维度包含在裁剪中，因此裁剪不会删除任何内容。为某个维度勾选“包含在裁剪中”即可查看它会删除的内容。</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>此世界已在 Minecraft 中打开（或其他程序正在使用），现在无法读取。请在游戏中关闭该世界，然后按“重新计数”。</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>无法打开世界的数据库：</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>无法完整读取世界的数据库；下面的数字不完整：</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>预览已取消。按“重新计数”重新扫描。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>世界中没有存储此维度的区块。</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>未读取玩家痕迹。</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>磁盘上约 %1 字节。</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>无法测量磁盘空间。</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>未压缩的键和值：%1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>绘制 %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 裁剪预览</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>有 %1 条记录无法读取玩家痕迹，已跳过（第一条：%2）。</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>地图(&amp;M):</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>区块</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>裁剪将删除的区块，每个区块连同其全部记录（确认框统计的就是这些）</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>保留区域名称</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>然后按“重新计数”。</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>这些数字已过期：计数后世界的文件已更改（其他窗口或程序写入了该世界）。按“重新计数”获取新数字。</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>区域已更改</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>；以及之前的 %1 项更改</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>这些计数已过期：计数后%1。按“重新计数”获取新数字。</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>%1的安全区域变为 X %2 到 %3，Z %4 到 %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>保留区域“%1”（X %2 到 %3，Z %4 到 %5）已添加到%6</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] 正在计算数据库大小...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] 正在扫描数据库...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] 正在扫描实体数据...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] 正在扫描摘要数据...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] 正在删除数据...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] 正在扫描传送门数据...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] 正在读取备份...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] 正在读取世界...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] 正在写入恢复的区块...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>正在创建备份...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>正在完成备份...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>完成...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>正在优化世界... 这可能需要很长时间！</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>优化完成...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>正在扫描...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>正在打开世界...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>正在读取世界...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>正在读取所有可读的记录</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>正在复制世界的其他文件</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>失败</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>备份失败；裁剪未开始。</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>裁剪未完成。</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>裁剪已停止...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>裁剪失败...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>裁剪完成...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>无法创建备份，因此裁剪未开始。</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>世界未被更改。</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>意外错误使其停止；日志中有说明。</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>裁剪未完成：</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未更改任何内容。</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>裁剪已完成。</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1：已删除 %2 条区块记录、%3 个摘要、%4 个实体和 %5 条传送门记录。</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>不在任何摘要中的实体：已删除 %1 个。</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>安全区域之外没有任何内容；未删除任何内容。</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>数据库大小：之前 %1，之后 %2。</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>删除的记录会在世界优化（“裁剪后优化”）或游戏压缩后释放磁盘空间。</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>备份：</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>日志文件：</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>无法保存日志文件。</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>关闭此窗口（Escape、Ctrl+W）；日志已保存</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>裁剪已开始...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在开始...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 从备份恢复</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>备份：</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>不在世界中（可以恢复）</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>在地图上 Shift+拖动可标记要恢复的区域。滚轮：缩放  |  拖动：平移  |  双击：显示整个备份</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>移除区域</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>添加世界的保留区域</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>替换世界中仍存在的区块</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>先备份世界</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>恢复...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>没有可恢复的备份。</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>正在读取备份...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>正在读取备份和世界...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>无法读取备份（%1）。</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>无法读取世界（%1）。</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>备份中此处没有区块。</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>绘制 %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>还没有区域：在地图上 Shift+拖动来标记一个。</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>正在计算将恢复的内容...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>正在恢复...（完成前世界被锁定）</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>无法恢复</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未更改任何内容。</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>这些区域中世界没有缺失任何内容。</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>没有可恢复的内容</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>这些区域中的所有内容仍在世界中；未更改任何内容。</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>确认恢复</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>以下记录将从备份恢复到世界中：</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>被替换区块在世界中的原有副本将被删除。</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>未恢复；未更改任何内容。</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>已先将世界备份到 %1。</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>已恢复。</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>恢复完成</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>恢复已完成。恢复的内容：</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1：%2 个区块（替换 %3 个），%4 条区块记录，%5 个摘要，%6 个实体，%7 条传送门记录</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1：跳过世界中仍有的 %2 个区块，以及世界已有其 ID 的 %3 个实体</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>备份中有 %1 个区块；其中 %2 个不在世界中（带阴影）。</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>（恢复之前的世界）</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>会先备份世界。</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>不会先备份世界：世界现在的样子将无法找回。</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>世界缺少的 1 个区块</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>世界缺少的 %1 个区块</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 字节</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>世界：%1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1：保留方块 X %2 到 %3，Z %4 到 %5（区块 %6,%7 到 %8,%9）。</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1：只保留下面的区域。</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>保留%1。</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>保留“%1”：%2 个区域。</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>每个区域周围再加 %1 个区块。</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>每个区域周围再加 %1 个区块。</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>删除 %2 个区块中的 %1 个、%3 个摘要、%4 个实体和 %5 条传送门记录。</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>%1的安全区域仍全部为零：只保留区块 0,0。</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>%2的全部 %1 个区块都将被删除。</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>没有要裁剪的维度：不会删除任何内容。</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>不在任何区块摘要中的实体：将删除 %1 个。</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>摘要中列出了 %1 个已不存在的实体（%2）：它们会从所有维度的摘要中移除，无论是否勾选。</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>另外保留 1 个地点中的 1 个区域。</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>另外保留 1 个地点中的 %1 个区域。</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>另外保留 %2 个地点中的 %1 个区域。</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>保留 1 个地点中的 1 个区域。</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>保留 1 个地点中的 %1 个区域。</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>保留 %2 个地点中的 %1 个区域。</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>世界出生点（X %1，Z %2）不在任何保留区域内：它的区块会被删除，在那里加入的玩家会得到新生成的地形。</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>建造的方块</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>使用过的容器</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>有文字的告示牌</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>床</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>展示框和盔甲架</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>驯服、命名或拴绳的动物</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>从世界添加区域</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>保留世界本身记录的地点：</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>每个玩家的最后位置</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>世界出生点</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>常加载区域（其边界）</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>村庄（其边界）</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>每个传送门的两端</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>每个含有箱子、告示牌、床或其他方块实体的区块</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>玩家、出生点和传送门周围的半径：</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> 个区块</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>有玩家痕迹的区块：</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>边距：</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> 个区块</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>每区块建造方块至少：</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>村庄和废墟也有少量此类方块；建筑会有更多</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>读取世界</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>%1 的备份，%2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>世界已在游戏或服务器中打开。请关闭后重试。</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>世界正在使用。另一个 Tessellon（进程 %1）打开了这个世界，它的预览、裁剪或恢复可能正在读取它：请等它完成或关闭那个窗口。如果不是这样，则世界已在游戏或服务器中打开：请关闭后重试。</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>世界正被 %1（进程 %2）使用，这是 Tessellon 的命令行运行。请等它完成后重试。</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>请输入方块坐标：整数，例如 320 或 -320。</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>方块坐标范围为 %1 到 %2。</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>确认关闭窗口</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>关闭此世界并选择另一个？&lt;br&gt;你输入的值会保留。</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>确认退出</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>错误：</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>此功能尚未实现</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>区块（%1,%2 到 %3,%4）</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>未读取区域</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>无法读取为此世界保存的保留区域：%1
世界将在没有它们的情况下打开。</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>未选择维度...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>请至少选择一个要裁剪的维度，或启用优化功能以仅优化世界。</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>仅优化？</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>你没有选择任何要裁剪的维度。
是否仅优化世界？</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>正在计算裁剪将删除的内容...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>世界正在使用</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未更改任何内容。</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>无法读取世界</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>无法读取世界的数据库（%1）。
未更改任何内容。</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>确认裁剪</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>裁剪将永久删除以下记录：</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>备份世界？</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>开始前是否要创建备份？</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>未保存区域</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>无法保存保留区域供下次使用：%1
它们仍适用于本次会话的裁剪。</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>区域...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>没有备份</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>此世界没有可恢复的备份。带备份裁剪时，会在世界旁边创建备份。</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X 起点</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X 终点</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z 起点</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z 终点</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>修正之前，“裁剪世界”和“预览”不可用。</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>主世界维度</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>勾选后将裁剪主世界。</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>安全区域的相对区块坐标</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>主世界 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>主世界中最小 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>主世界中最大 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>主世界 X 值的相对方块坐标</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>主世界 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>主世界中最小 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>主世界中最大 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>主世界 Z 值的相对方块坐标</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>下界维度</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>勾选后将裁剪下界。</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>下界 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>下界中最小 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>下界中最大 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>下界 X 值的相对方块坐标</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>下界 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>下界中最小 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>下界中最小 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>下界中最大 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>下界 Z 值的相对方块坐标</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>末地维度</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>勾选后将裁剪末地。</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>末地 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>末地中最小 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>末地中最大 X 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>末地 X 值的相对方块坐标</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>末地 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>末地中最小 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>末地中最小 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>末地中最大 Z 坐标的方块位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>末地 Z 值的相对方块坐标</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - 世界</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>更换世界(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>预览裁剪(&amp;P)...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>查看使用这些值裁剪会删除什么</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>保留区域(&amp;A)...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>除安全区域外，每个维度中要保留的更多地点</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>从世界的某个备份中恢复区块</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>裁剪世界(&amp;T)...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>开始裁剪...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon：裁剪你的 Minecraft 世界...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>包含在裁剪中</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>起点</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>终点</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>裁剪你的 Minecraft 世界</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>裁剪世界</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>在删除任何内容之前，查看使用这些值裁剪会删除什么</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>在世界地图上预览裁剪...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>预览...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>除安全区域外，每个维度中要保留的更多地点：矩形、圆形和世界记录的地点</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>保留世界的更多区域...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>减小数据库大小并有助于提升游戏性能。</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>裁剪后优化</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>打开日志文件夹(&amp;L)</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>显示保存裁剪日志的文件夹</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>区块（%1）</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>区域 (%1 个地点)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>区域 (%1 个地点)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>世界已损坏</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon 可以把所有仍可读取的记录抢救到世界的新副本中，并准确告诉你哪些无法读取。这个世界不会被更改。</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>抢救到副本…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - 已抢救</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>抢救到副本</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>正在抢救所有可读取的记录...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>抢救完成</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>所有记录均已读取：%1 中的副本包含整个世界。</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>抢救完成，有记录丢失</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>%1 中的副本包含所有能读取的记录（%2 个键）。有些记录无法读取，不在其中；详细信息会说明位置。</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>抢救已取消</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>抢救已取消；未创建副本。</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>抢救失败</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>损坏的世界未被更改。</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>从备份恢复(&amp;R)…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>正在备份运行中的世界...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>备份完成</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>已在使用中备份；一致于 %1。</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>已备份；世界已不再被使用。</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>备份位于 %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>未进行备份（%1）。
世界未被更改。</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>仍然备份（运行中）</translation>
    </message>
</context>
</TS>
