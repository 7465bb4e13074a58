<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>В выбранном файле не найдены файлы мира.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>В выбранной папке не найдены файлы мира.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>ОШИБКА:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>Выбор папки мира...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>Выбрать из списка существующих миров (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>Выбрать из списка существующих миров</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>Выбрать мир</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>Выбрать существующий мир из списка</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>Найти папку мира</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Найти папку вашего мира Minecraft</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>Открыть обзор файлов и найти папку мира...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Шрифт: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon от разработчиков Tessellon. Делайте резервную копию каждого мира перед обрезкой.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>&amp;Выбрать мир</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>Выбрать существующий мир из списка (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Обзор</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Найти папку вашего мира Minecraft (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>Журналы сохраняются в %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Не удалось создать папку журналов %1.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>Не удалось запустить файловый менеджер. Журналы находятся в %1.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Не удалось создать папку %1 для настроек Tessellon, поэтому их нельзя сохранить. Проверьте, что в неё можно записывать.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Не удалось создать папку %1 для журналов Tessellon, поэтому их нельзя сохранить. Проверьте, что в неё можно записывать.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>Не удалось создать папки data и logs в %1, поэтому настройки и журналы нельзя сохранить. Проверьте, что туда можно записывать.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>Круглая область</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Прямоугольная область</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>Центр X:</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>Центр Z:</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>Радиус (блоков):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>От X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>От Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>До X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>До Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>Сохраняется каждый чанк, в котором есть блок в пределах радиуса от центра.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>Сохраняется каждый чанк, в котором есть блок между двумя углами.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>«%1» — не целое число блоков.</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>От X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>От Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>До X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>До Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>Центр X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>Центр Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — Сохраняемые области</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>Безопасная зона, введённая в окне, сохраняется всегда. Области ниже тоже сохраняются, а отступ расширяет каждую область измерения, включая безопасную зону.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>Отступ вокруг каждой области:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> чанк.</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>Добавить &amp;прямоугольник...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>Добавить &amp;круг...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>Добавить из &amp;мира...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>Импор&amp;т...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>Область %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>Чтение того, что записано в мире и что оставили игроки...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>Чтение того, что записано в мире...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>Чтение мира отменено. Ни одна область не добавлена.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Мир используется</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>Ни одна область не добавлена.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Мир не читается</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>Не удалось прочитать записи мира (%1).
Ни одна область не добавлена.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>Чанки со следами игроков, каждый сохранён с отступом (чанков: %1) (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>Чанки со следами игроков, каждый сохранён с отступом (чанков: %1) (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>Области из мира</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>Не удалось прочитать записей: %1, они пропущены; см. подробности.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Импорт областей</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Экспорт областей</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>Экспортировано областей: %1, в %2</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>Экспортировано областей: %1, в %2</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>Импорт сохраняемых областей</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>Сохраняемые области (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>Экспорт сохраняемых областей</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>мест: 1</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>мест: %1</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X от %1 до %2, Z от %3 до %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>(чанков: %1)</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>(чанков: %1)</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1: областей: %2, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>Мир повреждён</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: чанков: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: чанков: %2, %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>Места, добавленные из мира (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>Место из многих областей удаляется целиком, а не редактируется: чтобы сохранить другую местность, удалите его и добавьте прямоугольник или круг либо снова добавьте его из мира.</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>Спавн</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>Чанк %1, %2  |  Блок %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(построенных блоков меньше %1: не учитывается)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>нет следов игроков</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>нет чанка</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>Не входит в обрезку: здесь ничего не удаляется</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>нечитаемые данные</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>блоки не сохранены</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>светлее = выше</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>постройки</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>контейнеры</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>таблички</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>кровати</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>рамки</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>питомцы</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>Блоков: %1, север сверху</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>байт на чанк</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>построенные блоки</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>использованные контейнеры</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>таблички с текстом</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>рамки, стойки</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>ничего не найдено</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>ярче = больше</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>удаляется обрезкой</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>безопасная зона (сохраняется)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>Точка спавна мира</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>Порталы</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>Деревни</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>Тикающие области</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>построенные блоки: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>использованные контейнеры: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>таблички: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>кровати: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>рамки и стойки: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>питомцы: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Выбор мира Minecraft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>Верхний мир</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Нижний мир</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Край</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>Круг: центр %1,%2, радиус %3 блоков</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>Круг «%1»: центр %2,%3, радиус %4 блоков</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>Прямоугольник: блоки от %1,%2 до %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>Прямоугольник «%1»: блоки от %2,%3 до %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>Колесо или +/-: масштаб  |  Перетаскивание или стрелки: сдвиг  |  Home или двойной щелчок: весь мир  |  Shift+перетаскивание: добавить область</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>Нажмите «Пересчитать», чтобы прочитать снова.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>Без измерения</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>Записи чанков</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>Дайджесты</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Сущности</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>Потерянные ID, убранные из дайджестов</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>Записи порталов</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>На диске, примерно</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>Сущности, которых нет ни в одном дайджесте: любая обрезка их удаляет</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>Сущности, перечисленные в сохраняемых дайджестах, но больше не существующие: они убираются из дайджестов во всех измерениях, отмеченных или нет (подтверждение тоже об этом говорит)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>Место, которое эти записи занимают в файлах мира (их доля сжатых блоков, в которых они лежат): то, что обрезка освободит после оптимизации мира</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>Местность</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>Объём данных</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>Активность игроков</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>Местность: блоки, видимые сверху.  Объём данных: сколько байт в каждом чанке.  Активность игроков: что игроки оставили в каждом чанке (построенные блоки, использованные контейнеры, таблички, кровати, рамки и стойки, питомцы).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>Какие записанные в мире места отмечены на карте</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>Очистить кэш карт</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>Карты ранее просмотренных миров сохраняются, чтобы сразу появляться; это удаляет их все. Ни один мир не изменяется.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>Рисование добавляет область</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>Нажата (так в начале): Shift+перетаскивание добавляет сохраняемую область; отжата: Shift+перетаскивание заменяет безопасную зону. Ctrl+Shift+перетаскивание всегда добавляет.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ Рисование добавляет область</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>Рисование добавляет область: выкл.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>Сканирование мира...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Открытие мира...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>Следы игроков будут прочитаны, когда сканирование закончится.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>Чтение того, что игроки оставили в мире...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>Чтение следов игроков...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>Чтение следов игроков отменено.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>Следы игроков нельзя прочитать, пока мир открыт в Minecraft (или другой программе). Закройте его там.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>Не удалось прочитать следы игроков: %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>Следы игроков прочитаны</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>В этом измерении следов игроков не найдено.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>Кэш карт очищен (освобождено %1).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>Просканировано ключей: %1</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>Ни одно измерение не входит в обрезку, поэтому обрезка ничего не удалит. Отметьте «Включить в обрезку» у измерения, чтобы увидеть, что она удалит.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>Этот мир открыт в Minecraft (или его использует другая программа), поэтому сейчас его нельзя прочитать. Закройте мир в игре и нажмите «Пересчитать».</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>Не удалось открыть базу данных мира:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>Базу данных мира не удалось прочитать полностью; числа ниже неполные:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>Предпросмотр отменён. Нажмите «Пересчитать», чтобы сканировать снова.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Нечего показать</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>В мире не сохранено ни одного чанка этого измерения.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>Следы игроков не прочитаны.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>Около %1 байт на диске.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>Не удалось измерить место на диске.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>Несжатые ключи и значения: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Нарисованная %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — Предпросмотр обрезки</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>Не удалось прочитать записей для следов игроков: %1, они пропущены (первая: %2).</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>&amp;Карта:</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>Чанки</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>Чанки, которые удалит обрезка, каждый со всеми своими записями (их считает подтверждение)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>Названия сохраняемых областей</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>Затем нажмите «Пересчитать».</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>Эти числа устарели: файлы мира изменились после подсчёта (в мир записало другое окно или другая программа). Нажмите «Пересчитать», чтобы получить новые числа.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>изменились области</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; и ещё более ранних изменений: %1</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>Эти числа устарели: после подсчёта %1. Нажмите «Пересчитать», чтобы получить новые числа.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>безопасная зона измерения «%1» стала X от %2 до %3, Z от %4 до %5</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>в измерение «%6» добавлена сохраняемая область «%1» (X от %2 до %3, Z от %4 до %5)</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] Вычисление размера базы данных...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] Сканирование базы данных...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] Сканирование данных сущностей...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] Сканирование данных дайджестов...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] Удаление данных...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] Сканирование данных порталов...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] Чтение резервной копии...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] Чтение мира...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] Запись возвращаемых чанков...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>Создание резервной копии...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>Завершение резервной копии...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>Готово...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>Оптимизация мира... Это может занять много времени!</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>Оптимизация завершена...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>Сканирование...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>Открытие мира...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>Чтение мира...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Ошибка.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>Чтение всех читаемых записей</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>Копирование остальных файлов мира</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>Резервное копирование не удалось; обрезка не начата.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>Обрезка не завершена.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>Обрезка остановлена...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>Обрезка не удалась...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>Обрезка завершена...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>Не удалось создать резервную копию, поэтому обрезка не начата.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>Мир не изменён.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>её остановила непредвиденная ошибка; какая — сказано в журнале.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>Обрезка не завершена:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>Обрезка завершена.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: удалено записей чанков: %2, дайджестов: %3, сущностей: %4, записей порталов: %5.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>Сущности, которых не было ни в одном дайджесте: удалено %1.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>Вне безопасных зон ничего не было; ничего не удалено.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>Размер базы данных: %1 до, %2 после.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>Удалённые записи освобождают место на диске, когда мир оптимизирован («Оптимизировать после обрезки») или игра его уплотнит.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>Резервная копия:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Файл журнала:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>Не удалось сохранить файл журнала.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>Закрыть это окно (Escape, Ctrl+W); журнал сохранён</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>Обрезка начата...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>Резервная копия:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>нет в мире (можно вернуть)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>Shift+перетаскивание на карте отмечает область для возврата. Колесо: масштаб  |  Перетаскивание: сдвиг  |  Двойной щелчок: вся копия</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>Удалить область</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>Добавить сохраняемые области мира</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>Заменить чанки, которые ещё есть в мире</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>Сначала сделать резервную копию мира</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>Восстановить...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>Нет резервной копии для восстановления.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>Чтение резервной копии...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>Чтение резервной копии и мира...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Не удалось прочитать резервную копию (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>Не удалось прочитать мир (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>В резервной копии здесь нет чанков.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>Нарисованная %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>Областей пока нет: Shift+перетаскивание на карте отмечает одну.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>Подсчёт того, что вернётся...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>Восстановление... (мир заблокирован до окончания)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>Восстановление невозможно</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>В этих областях в мире ничего не отсутствует.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Нечего восстанавливать</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>Всё в этих областях ещё есть в мире; ничего не изменено.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Подтверждение восстановления</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>Эти записи вернутся в мир из резервной копии:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>Собственные копии замещаемых чанков в мире удаляются.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>Не восстановлено; ничего не изменено.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>Сначала была сделана резервная копия мира в %1.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Восстановлено.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Восстановление завершено</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>Восстановление завершено. Вернулось:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Восстановление не удалось</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: чанков: %2 (заменено: %3), записей чанков: %4, дайджестов: %5, сущностей: %6, записей порталов: %7</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: пропущено чанков, которые ещё есть в мире: %2; сущностей, чьи ID уже есть в мире: %3</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>Чанков в резервной копии: %1; из них нет в мире: %2 (затенены).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(мир до восстановления)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>Сначала делается резервная копия мира.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>Резервная копия мира сначала не делается: вернуть мир в нынешнем виде будет нельзя.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>1 чанк, которого нет в мире</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>чанков, которых нет в мире: %1</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 Б</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>Мир: %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1: сохранить блоки X от %2 до %3, Z от %4 до %5 (чанки %6,%7 — %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: сохранить только области ниже.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>Сохранить: %1.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>Сохранить «%1»: областей: %2.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>Плюс отступ %1 чанк вокруг каждой области.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>Плюс отступ (чанков: %1) вокруг каждой области.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>Удаляет чанков: %1 из %2, дайджестов: %3, сущностей: %4, записей порталов: %5.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>Безопасная зона измерения «%1» всё ещё нулевая: сохраняется только чанк 0,0.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>Будут удалены все чанки (%1) измерения «%2».</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>Ни одно измерение не обрезается: ничего не будет удалено.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>Сущности, которых нет ни в одном дайджесте чанка: будет удалено %1.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>Дайджесты перечисляют несуществующие сущности (%1) (%2): они убираются из дайджестов во всех измерениях, отмеченных или нет.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>Сохранить ещё 1 область ещё в 1 месте.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>Сохранить ещё областей: %1, мест: 1.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>Сохранить ещё областей: %1, мест: %2.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>Сохранить 1 область в 1 месте.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>Сохранить областей: %1, мест: 1.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>Сохранить областей: %1, мест: %2.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>Точка появления мира (X %1, Z %2) вне всех сохраняемых областей: её чанк удаляется, и игроки, входящие там, получат новую местность.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>Построенные блоки</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>Использованные контейнеры</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>Таблички с текстом</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>Кровати</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>Рамки и стойки для брони</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>Приручённые, названные или привязанные животные</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>Добавление областей из мира</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>Сохранить места, которые записаны в самом мире:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>Последнее положение каждого игрока</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>Точка спавна мира</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>Тикающие области (их границы)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>Деревни (их границы)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>Оба конца каждого портала</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>Каждый чанк с сундуком, табличкой, кроватью или другой блочной сущностью</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>Радиус вокруг игроков, спавна и порталов:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> чанк.</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>Чанки со следами игроков:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>Отступ:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> чанк</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>Построенных блоков на чанк, не меньше:</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>В деревнях и руинах тоже есть немного таких блоков; в постройке их больше</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>Прочитать мир</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>Резервная копия «%1», %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>Мир открыт в игре или на сервере. Закройте его и попробуйте снова.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>Мир используется. Другая копия Tessellon (процесс %1) открыла этот мир, и её предпросмотр, обрезка или восстановление может его читать: дождитесь окончания или закройте то окно. Если дело не в этом, мир открыт в игре или на сервере: закройте его и попробуйте снова.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>Мир используется программой %1 (процесс %2), запущенной из командной строки Tessellon. Дождитесь окончания и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>Не удалось записать %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>Введите координату блока: целое число, например 320 или -320.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>Координаты блоков лежат в пределах от %1 до %2.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>Подтверждение закрытия окна</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>Закрыть этот мир и выбрать другой?&lt;br&gt;Введённые значения сохранятся.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>Эта функция ещё не реализована</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>Чанки (%1,%2 — %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Области не прочитаны</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>Не удалось прочитать сохранённые для этого мира области: %1
Мир откроется без них.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>Измерения не выбраны...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>Выберите хотя бы одно измерение для обрезки или включите оптимизацию, чтобы только оптимизировать мир.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>Только оптимизировать?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>Вы не выбрали ни одного измерения для обрезки.
Только оптимизировать мир?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>Подсчёт того, что удалит обрезка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>Мир используется</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>Мир не читается</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>Не удалось прочитать базу данных мира (%1).
Ничего не изменено.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>Подтверждение обрезки</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>Обрезка навсегда удалит эти записи:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>Резервная копия мира?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>Сделать резервную копию перед началом?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Области не сохранены</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>Не удалось сохранить области на следующий раз: %1
В этом сеансе они по-прежнему действуют.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>Области...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Нет резервных копий</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>У этого мира нет резервных копий для восстановления. Резервная копия создаётся рядом с миром, когда вы обрезаете его с резервной копией.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X от</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X до</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z от</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z до</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>«Обрезать мир» и «Предпросмотр» ждут, пока это не исправлено.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>Верхний мир</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>Если отмечено, Верхний мир будет обрезан.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>Относительные координаты чанков безопасной зоны</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>Верхний мир X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>Позиция блока с наименьшей координатой X в Верхнем мире</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>Позиция блока с наибольшей координатой X в Верхнем мире</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>Относительные координаты блоков для значений X Верхнего мира</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>Верхний мир Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>Позиция блока с наименьшей координатой Z в Верхнем мире</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>Позиция блока с наибольшей координатой Z в Верхнем мире</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>Относительные координаты блоков для значений Z Верхнего мира</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>Нижний мир</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>Если отмечено, Нижний мир будет обрезан.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>Нижний мир X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>Позиция блока с наименьшей координатой X в Нижнем мире</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>Позиция блока с наибольшей координатой X в Нижнем мире</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>Относительные координаты блоков для значений X Нижнего мира</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>Нижний мир Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>Позиция блока с наименьшей координатой Z в Нижнем мире</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>Позиция блока с наименьшей координатой Z в Нижнем мире</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>Позиция блока с наибольшей координатой Z в Нижнем мире</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>Относительные координаты блоков для значений Z Нижнего мира</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>Край</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>Если отмечено, Край будет обрезан.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Край X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>Позиция блока с наименьшей координатой X в Крае</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>Позиция блока с наибольшей координатой X в Крае</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>Относительные координаты блоков для значений X Края</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>Край Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>Позиция блока с наименьшей координатой Z в Крае</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>Позиция блока с наименьшей координатой Z в Крае</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>Позиция блока с наибольшей координатой Z в Крае</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>Относительные координаты блоков для значений Z Края</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon — Мир</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>&amp;Сменить мир</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>&amp;Предпросмотр обрезки...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>Посмотреть, что удалит обрезка с этими значениями</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>Сохраняемые о&amp;бласти...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>Другие места, которые сохраняются в каждом измерении помимо безопасной зоны</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>Вернуть чанки из одной из резервных копий мира</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>&amp;Обрезать мир...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>Начать обрезку...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: обрежьте свой мир Minecraft...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>Включить в обрезку</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>До</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Обрезать ваш мир Minecraft</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>Обрезать мир</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>Посмотреть, что удалит обрезка с этими значениями, прежде чем что-либо удалится</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>Предпросмотр обрезки на карте мира...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Предпросмотр...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>Другие места, которые сохраняются в каждом измерении помимо безопасной зоны: прямоугольники, круги и места, записанные в мире</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>Сохранить другие области мира...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>Уменьшает размер базы данных и помогает производительности игры.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>Оптимизировать после обрезки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>Открыть папку &amp;журналов</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>Показать папку, в которой сохраняются журналы обрезки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>Чанки (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>Области (мест: %1)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>Области (мест: %1)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>Мир повреждён</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon может спасти в новую копию мира все записи, которые ещё удаётся прочитать, и точно сказать, что прочитать не удалось. Этот мир не изменяется.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>Спасти в копию…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - Спасённый</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>Спасти в копию</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>Спасение всех записей, которые удаётся прочитать...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>Спасение завершено</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>Прочитаны все записи: копия в %1 содержит весь мир.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>Спасение завершено, записи потеряны</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>Копия в %1 содержит все записи, которые удалось прочитать (ключей: %2). Некоторые записи прочитать не удалось, и их в ней нет; подробности говорят, где.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>Спасение отменено</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>Спасение отменено; копия не создана.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>Спасение не удалось</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>Повреждённый мир не изменён.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>&amp;Восстановить из резервной копии…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>Копирование работающего мира...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Копия готова</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>Копия сделана во время работы; согласована на %1.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>Копия сделана; мир уже не использовался.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>Копия находится в %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>Копия не удалась</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>Копия не сделана (%1).
Мир не изменён.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>Всё равно сделать копию (на ходу)</translation>
    </message>
</context>
</TS>
