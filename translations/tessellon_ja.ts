<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>選択したファイルにワールドのファイルが見つかりません。</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>選択したフォルダーにワールドのファイルが見つかりません。</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>ワールドのフォルダーを選択...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>既存のワールドの一覧から選ぶ (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>既存のワールドの一覧から選ぶ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>ワールドを選ぶ</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>既存のワールドを一覧から選ぶ</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>ワールドのフォルダーを参照</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Minecraft のワールドのフォルダーを参照</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>ファイルブラウザーを開いてワールドのフォルダーを探す...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;フォント: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon は Tessellon の開発者によるものです。トリムするワールドは必ずバックアップしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>ワールドを選ぶ(&amp;C)</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>既存のワールドを一覧から選ぶ (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>参照(&amp;B)</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Minecraft のワールドのフォルダーを参照 (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>システムの設定</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>ログの保存先: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>ログフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>ファイルマネージャーを起動できませんでした。ログは %1 にあります。</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Tessellon の設定用フォルダー %1 を作成できなかったため、設定を保存できません。書き込みできるか確認してください。</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Tessellon のログ用フォルダー %1 を作成できなかったため、ログを保存できません。書き込みできるか確認してください。</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>%1 に data と logs のフォルダーを作成できなかったため、設定とログを保存できません。書き込みできるか確認してください。</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>円形エリア</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>長方形エリア</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>中心 X:</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>中心 Z:</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>半径 (ブロック):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>開始 X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>開始 Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>終了 X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>終了 Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>中心から半径内にブロックを含むチャンクはすべて残ります。</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>2 つの角の間にブロックを含むチャンクはすべて残ります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>「%1」はブロック数の整数ではありません。</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>開始 X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>開始 Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>終了 X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>終了 Z</translation>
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
        <translation>%1 - 保持エリア</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>ウィンドウに入力した安全エリアは常に残ります。下のエリアも残り、余白はディメンションのすべてのエリア (安全エリアを含む) を広げます。</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>各エリアの周りの余白:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> チャンク</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>長方形を追加(&amp;R)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>円を追加(&amp;C)...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>ワールドから追加(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>エクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>エリア %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>ワールドの記録とプレイヤーの痕跡を読み込み中...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>ワールドの記録を読み込み中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>ワールドの読み込みはキャンセルされました。エリアは追加されていません。</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>ワールドは使用中です</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>エリアは追加されていません。</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>ワールドを読み込めません</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>ワールドの記録を読み込めませんでした (%1)。
エリアは追加されていません。</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>プレイヤーの痕跡があるチャンク、それぞれ %1 チャンクの余白付きで保持 (%2)。</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>プレイヤーの痕跡があるチャンク、それぞれ %1 チャンクの余白付きで保持 (%2)。</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>ワールドからのエリア</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>%1 件の記録を読み込めず、スキップしました。詳細を参照してください。</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>エリアのインポート</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされていません。</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>エリアのエクスポート</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>%1 個のエリアを %2 にエクスポートしました</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>%1 個のエリアを %2 にエクスポートしました</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>保持エリアのインポート</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>保持エリア (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>保持エリアのエクスポート</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>1 か所</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 か所</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 ～ %2, Z %3 ～ %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>(%1 チャンク)</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>(%1 チャンク)</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1: %2 エリア, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>ワールドが破損しています</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: %2 チャンク (%3)</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: %2 チャンク (%3)</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>ワールドから追加した場所 (%1)。</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>複数のエリアからなる場所は編集できず、まとめて削除します。別の範囲を残すには、削除してから長方形または円形を追加するか、ワールドから再度追加してください。</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>スポーン</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>チャンク %1, %2  |  ブロック %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(建築ブロックが %1 未満: 数えない)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>プレイヤーの痕跡なし</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>チャンクなし</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>トリムに含まれていません: ここでは何も削除されません</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>読めないデータ</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>ブロックの保存なし</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>明るい = 高い</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>建築</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>看板</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>額縁</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>ペット</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1 ブロック、上が北</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>チャンクあたりのバイト数</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>建築ブロック</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>使用済みの容器</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>文字のある看板</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>額縁、防具立て</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>何もなし</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>明るい = 多い</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>トリムで削除</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>安全エリア (保持)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>ワールドのスポーン地点</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>ポータル</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>村</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>ティッキングエリア</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>建築ブロック: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>使用済みの容器: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>看板: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>ベッド: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>額縁と防具立て: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>ペット: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Minecraft のワールドを選ぶ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>オーバーワールド</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>ネザー</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>ジ・エンド</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>円: 中心 %1,%2、半径 %3 ブロック</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>円「%1」: 中心 %2,%3、半径 %4 ブロック</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>長方形: ブロック %1,%2 ～ %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>長方形「%1」: ブロック %2,%3 ～ %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>ホイールまたは +/-: ズーム  |  ドラッグまたは矢印キー: 移動  |  Home またはダブルクリック: ワールド全体  |  Shift+ドラッグ: エリアを追加</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>「再集計」を押すともう一度読み込みます。</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>ディメンションなし</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>チャンクの記録</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>ダイジェスト</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>エンティティ</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>ダイジェストから除いた失われた ID</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>ポータルの記録</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>ディスク上 (約)</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>どのダイジェストにも載っていないエンティティ: どのトリムでも削除されます</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>保持するダイジェストに載っているがもう存在しないエンティティ: チェックの有無にかかわらず、すべてのディメンションのダイジェストから除かれます (確認画面にも表示されます)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>これらの記録がワールドのファイルで占める容量 (それを含む圧縮ブロックでの割合): ワールドを最適化するとトリムで空く容量</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>地形</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>データサイズ</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>プレイヤーの活動</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>地形: 上から見たブロック。  データサイズ: 各チャンクのバイト数。  プレイヤーの活動: 各チャンクにプレイヤーが残したもの (建築ブロック、使用済みの容器、看板、ベッド、額縁と防具立て、ペット)。</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>ワールドが記録している場所のうちマップに表示するもの</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>マップのキャッシュを消去</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>以前にプレビューしたワールドのマップはすぐに表示できるよう保存されています。これはそのすべてを削除します。ワールドは変更されません。</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>描画でエリアを追加</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>押されている (最初の状態) と Shift+ドラッグで保持エリアを追加し、離すと Shift+ドラッグで安全エリアを置き換えます。Ctrl+Shift+ドラッグは常に追加します。</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ 描画でエリアを追加</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>描画でエリアを追加: オフ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>再集計</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>ワールドをスキャン中...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>ワールドを開いています...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>プレイヤーの痕跡はスキャンの完了後に読み込まれます。</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>プレイヤーがワールドに残したものを読み込み中...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>プレイヤーの痕跡を読み込み中...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>プレイヤーの痕跡の読み込みはキャンセルされました。</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>ワールドが Minecraft (または他のプログラム) で開かれている間は、プレイヤーの痕跡を読み込めません。そちらで閉じてください。</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>プレイヤーの痕跡を読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>プレイヤーの痕跡を読み込みました</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>このディメンションにプレイヤーの痕跡は見つかりませんでした。</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>マップのキャッシュを消去しました (%1 解放)。</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>%1 個のキーをスキャンしました</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>トリムに含まれるディメンションがないため、トリムでは何も削除されません。ディメンションの「トリムに含める」にチェックを入れると、削除される内容が表示されます。</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>このワールドは Minecraft で開かれている (または他のプログラムが使用している) ため、今は読み込めません。ゲームでワールドを閉じてから「再集計」を押してください。</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>ワールドのデータベースを開けませんでした:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>ワールドのデータベースをすべては読み込めませんでした。下の数値は不完全です:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>プレビューはキャンセルされました。「再集計」を押すと再スキャンします。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示するものはありません</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>このディメンションのチャンクはワールドに保存されていません。</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>プレイヤーの痕跡は読み込まれていません。</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>ディスク上で約 %1 バイト。</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>ディスク上の容量を測定できませんでした。</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>圧縮前のキーと値: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>描画 %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - トリムのプレビュー</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>プレイヤーの痕跡のために %1 件の記録を読み込めず、スキップしました (最初: %2)。</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>マップ(&amp;M):</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>チャンク</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>トリムで削除されるチャンク。それぞれのすべての記録を含みます (確認で数えるのはこれです)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>保持エリアの名前</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>その後「再集計」を押してください。</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>これらの数値は古くなっています: 集計後にワールドのファイルが変更されました (別のウィンドウかプログラムがワールドに書き込みました)。「再集計」を押すと新しい数値になります。</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>エリアが変更されました</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; ほかに以前の変更 %1 件</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>これらの数値は古くなっています: 集計後に%1。「再集計」を押すと新しい数値になります。</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>%1 の安全エリアが X %2 ～ %3, Z %4 ～ %5 になりました</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>保持エリア「%1」(X %2 ～ %3, Z %4 ～ %5) が %6 に追加されました</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] データベースのサイズを計算中...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] データベースをスキャン中...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] エンティティのデータをスキャン中...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] ダイジェストのデータをスキャン中...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] データを削除中...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] ポータルのデータをスキャン中...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] バックアップを読み込み中...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] ワールドを読み込み中...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] 戻すチャンクを書き込み中...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>バックアップを作成中...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>バックアップを仕上げ中...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>完了...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>ワールドを最適化中... 長い時間がかかることがあります！</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>最適化が完了しました...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>最適化済み</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>スキャン中...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>ワールドを開いています...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>ワールドを読み込み中...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>完了。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>読み取れるすべてのレコードを読み込んでいます</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>ワールドのその他のファイルをコピーしています</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>バックアップに失敗しました。トリムは開始していません。</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>トリムは完了しませんでした。</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>トリムを停止しました...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>トリムに失敗しました...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>トリムが完了しました...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>バックアップを作成できなかったため、トリムは開始していません。</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>ワールドは変更されていません。</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>予期しないエラーで停止しました。詳細はログにあります。</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>トリムは完了しませんでした:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>トリムが完了しました。</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: チャンクの記録 %2 件、ダイジェスト %3 件、エンティティ %4 件、ポータルの記録 %5 件を削除しました。</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>どのダイジェストにも載っていないエンティティ: %1 件を削除しました。</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>安全エリアの外には何もありませんでした。何も削除されていません。</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>データベースのサイズ: 前 %1、後 %2。</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>削除した記録のディスク容量は、ワールドを最適化する (「トリム後に最適化」) か、ゲームが圧縮したときに解放されます。</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>バックアップ:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>ログファイル:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>ログファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>このウィンドウを閉じる (Escape、Ctrl+W)。ログは保存済みです</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>トリムを開始しました...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始中...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - バックアップから復元</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>バックアップ:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>ワールドにない (戻せる)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>マップ上で Shift+ドラッグすると戻すエリアを指定します。ホイール: ズーム  |  ドラッグ: 移動  |  ダブルクリック: バックアップ全体</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>ワールドの保持エリアを追加</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>ワールドにまだあるチャンクも置き換える</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>先にワールドをバックアップする</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>復元...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>復元できるバックアップがありません。</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>バックアップを読み込み中...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>バックアップとワールドを読み込み中...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>バックアップを読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>ワールドを読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>このバックアップにはここにチャンクがありません。</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>描画 %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>エリアはまだありません: マップ上で Shift+ドラッグして指定します。</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>戻るものを集計中...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>復元中... (完了までワールドはロックされます)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>復元できません</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>これらのエリアでワールドに欠けているものはありません。</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>復元するものはありません</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>これらのエリアのものはすべてまだワールドにあります。何も変更されていません。</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>復元の確認</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>次の記録がバックアップからワールドに戻ります:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>置き換えるチャンクのワールド側のコピーは削除されます。</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>復元</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>復元していません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>先にワールドを %1 にバックアップしました。</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>復元しました。</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>復元が完了しました</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>復元が完了しました。戻ったもの:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>復元に失敗しました</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: チャンク %2 個 (置き換え %3 個)、チャンクの記録 %4 件、ダイジェスト %5 件、エンティティ %6 件、ポータルの記録 %7 件</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: ワールドにまだあるチャンク %2 個と、ID がワールドにあるエンティティ %3 件をスキップ</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>バックアップにはチャンクが %1 個あり、そのうち %2 個はワールドにありません (影付き)。</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(復元前のワールド)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>先にワールドをバックアップします。</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>先にワールドのバックアップは作成されません: 今のワールドの状態には戻せなくなります。</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>ワールドにないチャンク 1 個</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>ワールドにないチャンク %1 個</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1 バイト</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>ワールド: %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1: ブロック X %2 ～ %3、Z %4 ～ %5 を残す (チャンク %6,%7 ～ %8,%9)。</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: 下のエリアだけを残す。</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>%1 を残す。</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>「%1」を残す: %2 エリア。</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>各エリアの周りに %1 チャンクを追加。</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>各エリアの周りに %1 チャンクを追加。</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>チャンク %2 個のうち %1 個、ダイジェスト %3 件、エンティティ %4 件、ポータルの記録 %5 件を削除します。</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>%1 の安全エリアはまだすべて 0 です: チャンク 0,0 だけが残ります。</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>%2 のチャンク %1 個がすべて削除されます。</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>トリムするディメンションがありません: 何も削除されません。</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>どのチャンクのダイジェストにも載っていないエンティティ: %1 件が削除されます。</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>ダイジェストに、もう存在しないエンティティ %1 件が載っています (%2): チェックの有無にかかわらず、すべてのディメンションのダイジェストから除かれます。</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>さらに 1 か所の 1 エリアを残す。</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>さらに 1 か所の %1 エリアを残す。</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>さらに %2 か所の %1 エリアを残す。</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>1 か所の 1 エリアを残す。</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>1 か所の %1 エリアを残す。</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>%2 か所の %1 エリアを残す。</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>ワールドのスポーン地点 (X %1, Z %2) はどの保持エリアにも入っていません: そのチャンクは削除され、そこに参加したプレイヤーには新しい地形が生成されます。</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>建築ブロック</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>使用済みの容器</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>文字のある看板</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>額縁と防具立て</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>飼いならした、名前を付けた、またはリードを付けた動物</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>ワールドからエリアを追加</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>ワールド自体が記録している場所を保持:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>各プレイヤーの最後の位置</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>ワールドのスポーン地点</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>ティッキングエリア (その範囲)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>村 (その範囲)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>各ポータルの両端</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>チェスト、看板、ベッドなどのブロックエンティティがあるすべてのチャンク</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>プレイヤー、スポーン地点、ポータルの周りの半径:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> チャンク</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>プレイヤーの痕跡があるチャンク:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>余白:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> チャンク</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>チャンクあたりの建築ブロック (最小):</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>村や遺跡にもそのようなブロックが少しあります。建築物にはもっと多くあります</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>ワールドを読み込む</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>%1 のバックアップ, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>ワールドがゲームまたはサーバーで開かれています。閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>ワールドは使用中です。別の Tessellon (プロセス %1) がこのワールドを開いていて、そのプレビュー、トリム、または復元が読み込み中かもしれません: 終わるまで待つか、そのウィンドウを閉じてください。そうでなければ、ワールドがゲームまたはサーバーで開かれています: 閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>ワールドは %1 (プロセス %2) が使用中です。これは Tessellon のコマンドライン実行です。終わるまで待ってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 を書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>ブロック座標を入力してください: 320 や -320 のような整数です。</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>ブロック座標の範囲は %1 から %2 です。</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>ウィンドウを閉じる確認</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>このワールドを閉じて別のワールドを選びますか？&lt;br&gt;入力した値は保持されます。</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>この機能はまだ実装されていません</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>チャンク (%1,%2 ～ %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>エリアを読み込めません</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>このワールドに保存された保持エリアを読み込めませんでした: %1
ワールドはそれなしで開きます。</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>ディメンションが選択されていません...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>トリムするディメンションを少なくとも 1 つ選ぶか、最適化を有効にしてワールドの最適化だけを行ってください。</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>最適化のみ？</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>トリムするディメンションが選ばれていません。
ワールドの最適化だけを行いますか？</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>トリムで削除されるものを集計中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>ワールドは使用中です</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>ワールドを読み込めません</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>ワールドのデータベースを読み込めませんでした (%1)。
何も変更されていません。</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>トリムの確認</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>トリムで次の記録が完全に削除されます:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>トリム</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>ワールドをバックアップしますか？</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>開始する前にバックアップを作成しますか？</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>エリアを保存できません</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>保持エリアを次回のために保存できませんでした: %1
このセッションのトリムには引き続き適用されます。</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>エリア...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>バックアップなし</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>このワールドには復元できるバックアップがありません。バックアップ付きでトリムすると、ワールドの隣にバックアップが作成されます。</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X 終了</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z 開始</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z 終了</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>修正するまで「ワールドをトリム」と「プレビュー」は使えません。</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>オーバーワールド</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>チェックすると、オーバーワールドがトリムされます。</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>安全エリアの相対チャンク座標</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>オーバーワールド X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>オーバーワールドで最小の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>オーバーワールドで最大の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>オーバーワールドの X 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>オーバーワールド Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>オーバーワールドで最小の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>オーバーワールドで最大の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>オーバーワールドの Z 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>ネザー</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>チェックすると、ネザーがトリムされます。</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>ネザー X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>ネザーで最小の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>ネザーで最大の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>ネザーの X 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>ネザー Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>ネザーで最小の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>ネザーで最小の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>ネザーで最大の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>ネザーの Z 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>ジ・エンド</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>チェックすると、ジ・エンドがトリムされます。</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>エンド X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>ジ・エンドで最小の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>ジ・エンドで最大の X 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>ジ・エンドの X 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>エンド Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>ジ・エンドで最小の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>ジ・エンドで最小の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>ジ・エンドで最大の Z 座標のブロック位置</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>ジ・エンドの Z 値の相対ブロック座標</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - ワールド</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>ワールドを変更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>トリムをプレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>この値でトリムすると何が削除されるかを見る</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>保持エリア(&amp;A)...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>安全エリアのほかに各ディメンションで残す場所</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>ワールドのバックアップの 1 つからチャンクを戻す</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>ワールドをトリム(&amp;T)...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>トリムを開始...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: Minecraft のワールドをトリム...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>トリムに含める</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Minecraft のワールドをトリム</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>ワールドをトリム</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>この値でトリムすると何が削除されるかを、削除する前に見る</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>ワールドのマップでトリムをプレビュー...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>プレビュー...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>安全エリアのほかに各ディメンションで残す場所: 長方形、円、ワールドが記録している場所</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>ワールドのほかのエリアも残す...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>データベースのサイズを減らし、ゲームのパフォーマンス向上に役立ちます。</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>トリム後に最適化</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>ログフォルダーを開く(&amp;L)</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>トリムのログが保存されるフォルダーを表示します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>チャンク (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>エリア (%1 か所)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>エリア (%1 か所)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>ワールドが破損しています</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon は、まだ読み込めるすべての記録をワールドの新しいコピーに救出し、読み込めなかったものを正確にお知らせします。このワールドは変更されません。</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>コピーに救出…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - 救出</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>コピーに救出</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>読み込めるすべての記録を救出中...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>救出完了</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>すべての記録を読み込みました: %1 のコピーにワールド全体が入っています。</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>救出完了、失われた記録あり</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>%1 のコピーには読み込めたすべての記録 (%2 個のキー) が入っています。一部の記録は読み込めず、入っていません。場所は詳細に書かれています。</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>救出をキャンセルしました</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>救出はキャンセルされました。コピーは作成されていません。</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>救出に失敗しました</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>破損したワールドは変更されていません。</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>バックアップから復元(&amp;R)…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>実行中のワールドをバックアップしています...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>バックアップ完了</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>使用中にバックアップしました。%1 時点で一貫しています。</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>バックアップしました。ワールドはもう使用されていませんでした。</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>バックアップの場所: %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>バックアップ失敗</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>バックアップは作成されませんでした (%1)。
ワールドは変更されていません。</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>実行中のままバックアップ</translation>
    </message>
</context>
</TS>
