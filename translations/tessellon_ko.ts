<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Corvane</name>
    <message>
        <source>World files not found in selected file.</source>
        <translation>선택한 파일에서 월드 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>World files not found in selected folder.</source>
        <translation>선택한 폴더에서 월드 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>ERROR:</source>
        <extracomment>Title of the box that says the chosen folder holds no world.</extracomment>
        <translation>오류:</translation>
    </message>
    <message>
        <source>Select World Folder...</source>
        <translation>월드 폴더 선택...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>%1 정보</translation>
    </message>
</context>
<context>
    <name>CorvaneClass</name>
    <message>
        <source>Choose from existing worlds list (Windows 10)</source>
        <translation>기존 월드 목록에서 선택 (Windows 10)</translation>
    </message>
    <message>
        <source>Choose from existing worlds list</source>
        <translation>기존 월드 목록에서 선택</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Help menu: the About box.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Choose World</source>
        <translation>월드 선택</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Short form of &quot;Choose World&quot;, where an icon has little room.</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list</source>
        <translation>목록에서 기존 월드 선택</translation>
    </message>
    <message>
        <source>Browse for World Folder</source>
        <translation>월드 폴더 찾아보기</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder</source>
        <translation>Minecraft 월드 폴더 찾아보기</translation>
    </message>
    <message>
        <source>Launch file browser and locate world folder...</source>
        <translation>파일 탐색기를 열어 월드 폴더 찾기...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;Font: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon by the Tessellon developers. Keep a backup of every world you trim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>The footer of the main window. Keep the HTML tags; translate the two sentences.</extracomment>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://github.com/eifetx/Pixelify-Sans&quot;&gt;&lt;span style=&quot;color:#cccccc;&quot;&gt;글꼴: Pixelify Sans (SIL Open Font License 1.1)&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Tessellon 개발자가 만든 Tessellon입니다. 트림하는 모든 월드는 백업해 두세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose World</source>
        <translation>월드 선택(&amp;C)</translation>
    </message>
    <message>
        <source>Choose existing worlds from a list (Ctrl+O)</source>
        <translation>목록에서 기존 월드 선택 (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>찾아보기(&amp;B)</translation>
    </message>
    <message>
        <source>Browse for your Minecraft World folder (Ctrl+B)</source>
        <translation>Minecraft 월드 폴더 찾아보기 (Ctrl+B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Help menu: the submenu that picks the windows&apos; language.</extracomment>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language menu&apos;s first entry: follow the system&apos;s language.</extracomment>
        <translation>시스템 기본값</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Logs are saved in %1</source>
        <extracomment>In the About box; %1 is the folder the trims&apos; logs are saved in.</extracomment>
        <translation>로그 저장 위치: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;v3.0 for MCBE 1.18.31+&quot;.</extracomment>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>appLocations</name>
    <message>
        <source>The logs folder %1 could not be made.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>로그 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No file manager could be started. The logs are in %1.</source>
        <extracomment>%1 is the logs folder, which could not be shown in a file manager.</extracomment>
        <translation>파일 관리자를 시작할 수 없습니다. 로그는 %1에 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s settings could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Tessellon 설정용 폴더 %1을(를) 만들 수 없어 설정을 저장할 수 없습니다. 쓸 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>The folder %1 for Tessellon&apos;s logs could not be made, so they cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Tessellon 로그용 폴더 %1을(를) 만들 수 없어 로그를 저장할 수 없습니다. 쓸 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>The folders data and logs could not be made in %1, so settings and logs cannot be saved. Check that it can be written.</source>
        <extracomment>%1 is the folder the program runs from; &quot;data&quot; and &quot;logs&quot; are the folders&apos; names, kept as they are.</extracomment>
        <translation>%1에 data 및 logs 폴더를 만들 수 없어 설정과 로그를 저장할 수 없습니다. 쓸 수 있는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>areaEditor</name>
    <message>
        <source>Circle Area</source>
        <translation>원형 영역</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>사각형 영역</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The name of a keep area.</extracomment>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Centre X:</source>
        <translation>중심 X:</translation>
    </message>
    <message>
        <source>Centre Z:</source>
        <translation>중심 Z:</translation>
    </message>
    <message>
        <source>Radius (blocks):</source>
        <translation>반경 (블록):</translation>
    </message>
    <message>
        <source>From X:</source>
        <translation>시작 X:</translation>
    </message>
    <message>
        <source>From Z:</source>
        <translation>시작 Z:</translation>
    </message>
    <message>
        <source>To X:</source>
        <translation>끝 X:</translation>
    </message>
    <message>
        <source>To Z:</source>
        <translation>끝 Z:</translation>
    </message>
    <message>
        <source>Every chunk with a block within the radius of the centre is kept.</source>
        <translation>중심에서 반경 안에 블록이 있는 모든 청크가 보존됩니다.</translation>
    </message>
    <message>
        <source>Every chunk holding a block between the two corners is kept.</source>
        <translation>두 모서리 사이에 블록이 있는 모든 청크가 보존됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of blocks.</source>
        <extracomment>%1 is what the user typed.</extracomment>
        <translation>&quot;%1&quot;은(는) 블록 수를 나타내는 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>From X</source>
        <extracomment>The area editor&apos;s fields, naming the one whose value is wrong (&quot;From X: ...&quot;).</extracomment>
        <translation>시작 X</translation>
    </message>
    <message>
        <source>From Z</source>
        <translation>시작 Z</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>끝 X</translation>
    </message>
    <message>
        <source>To Z</source>
        <translation>끝 Z</translation>
    </message>
    <message>
        <source>Centre X</source>
        <translation>중심 X</translation>
    </message>
    <message>
        <source>Centre Z</source>
        <translation>중심 Z</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
</context>
<context>
    <name>areasDialog</name>
    <message>
        <source>%1 - Keep Areas</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 보존 영역</translation>
    </message>
    <message>
        <source>The safe area typed in the window is always kept. The areas below are kept as well, and the margin widens every area of the dimension, the safe area included.</source>
        <translation>창에 입력한 안전 영역은 항상 보존됩니다. 아래 영역도 보존되며, 여백은 안전 영역을 포함한 차원의 모든 영역을 넓힙니다.</translation>
    </message>
    <message>
        <source>Margin around every area:</source>
        <translation>각 영역 주변의 여백:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> 청크</translation>
    </message>
    <message>
        <source>Add &amp;Rectangle...</source>
        <translation>사각형 추가(&amp;R)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle...</source>
        <translation>원 추가(&amp;C)...</translation>
    </message>
    <message>
        <source>Add from &amp;World...</source>
        <extracomment>Adds areas found in the world&apos;s own records (players, spawn, portals...).</extracomment>
        <translation>월드에서 추가(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>제거(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <extracomment>Reads keep areas from a file.</extracomment>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <extracomment>Writes the keep areas to a file.</extracomment>
        <translation>내보내기(&amp;X)...</translation>
    </message>
    <message>
        <source>Area %1</source>
        <extracomment>The name a new keep area starts with; %1 is its number.</extracomment>
        <translation>영역 %1</translation>
    </message>
    <message>
        <source>Reading what the world records and what players left...</source>
        <translation>월드의 기록과 플레이어가 남긴 것을 읽는 중...</translation>
    </message>
    <message>
        <source>Reading what the world records...</source>
        <translation>월드의 기록을 읽는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reading the world was cancelled. No area was added.</source>
        <translation>월드 읽기가 취소되었습니다. 영역이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>사용 중인 월드</translation>
    </message>
    <message>
        <source>No area was added.</source>
        <translation>영역이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>읽을 수 없는 월드</translation>
    </message>
    <message>
        <source>The world&apos;s records could not be read (%1).
No area was added.</source>
        <translation>월드의 기록을 읽을 수 없습니다 (%1).
영역이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunk (%2).</source>
        <extracomment>%1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.</extracomment>
        <translation>플레이어 흔적이 있는 청크, 각각 %1청크 여백으로 보존 (%2).</translation>
    </message>
    <message>
        <source>Chunks with player evidence, each kept with a margin of %1 chunks (%2).</source>
        <translation>플레이어 흔적이 있는 청크, 각각 %1청크 여백으로 보존 (%2).</translation>
    </message>
    <message>
        <source>Areas from the World</source>
        <translation>월드의 영역</translation>
    </message>
    <message>
        <source>%1 records could not be read and were skipped; see the details.</source>
        <translation>기록 %1개를 읽을 수 없어 건너뛰었습니다. 자세한 내용을 보세요.</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>영역 가져오기</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>영역 내보내기</translation>
    </message>
    <message>
        <source>Exported %1 area to %2</source>
        <extracomment>%1 is how many areas, %2 the file.</extracomment>
        <translation>영역 %1개를 %2(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Exported %1 areas to %2</source>
        <translation>영역 %1개를 %2(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Import Keep Areas</source>
        <extracomment>File dialog filter: keep the parts in brackets as they are.</extracomment>
        <translation>보존 영역 가져오기</translation>
    </message>
    <message>
        <source>Keep areas (*.json);;All files (*)</source>
        <translation>보존 영역 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Export Keep Areas</source>
        <translation>보존 영역 내보내기</translation>
    </message>
    <message>
        <source>1 place</source>
        <extracomment>A count of places: areas of one name next to each other (a find of player evidence) are one place.</extracomment>
        <translation>장소 1곳</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>장소 %1곳</translation>
    </message>
    <message>
        <source>X %1 to %2, Z %3 to %4</source>
        <extracomment>Where a place lies: the blocks around all its areas (coordinates, never grouped).</extracomment>
        <translation>X %1 ~ %2, Z %3 ~ %4</translation>
    </message>
    <message>
        <source>(%1 chunk)</source>
        <extracomment>After where a place lies: how many chunks its areas keep.</extracomment>
        <translation>(청크 %1개)</translation>
    </message>
    <message>
        <source>(%1 chunks)</source>
        <translation>(청크 %1개)</translation>
    </message>
    <message>
        <source>%1: %2 areas, %3</source>
        <extracomment>One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie (&quot;X 0 to 47, Z 16 to 31 (6 chunks)&quot;).</extracomment>
        <translation>%1: 영역 %2개, %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.</extracomment>
        <translation>... 외 %1개</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; the text is the core&apos;s reason, in English.</extracomment>
        <translation>손상된 월드</translation>
    </message>
    <message>
        <source>%1: %2 chunk in %3</source>
        <extracomment>%1 is a dimension, %2 a number of chunks, %3 how many places they make (&quot;3 places&quot;).</extracomment>
        <translation>%1: 청크 %2개, %3</translation>
    </message>
    <message>
        <source>%1: %2 chunks in %3</source>
        <translation>%1: 청크 %2개, %3</translation>
    </message>
    <message>
        <source>Places added from the world (%1).</source>
        <extracomment>%1 lists how many places each dimension got, such as &quot;Overworld: 3 places, Nether: 1 place&quot;.</extracomment>
        <translation>월드에서 추가된 장소 (%1).</translation>
    </message>
    <message>
        <source>A place of many areas is removed as a whole, not edited: to keep other ground, remove it and add a rectangle or a circle, or add it from the world again.</source>
        <extracomment>The last line of a grouped row&apos;s tooltip: why Edit is greyed for it, and what to do instead.</extracomment>
        <translation>여러 영역으로 된 장소는 편집하지 않고 한꺼번에 제거합니다. 다른 지형을 남기려면 제거한 뒤 사각형이나 원형을 추가하거나 월드에서 다시 추가하세요.</translation>
    </message>
</context>
<context>
    <name>chunkMapWidget</name>
    <message>
        <source>Spawn</source>
        <extracomment>The label beside the world spawn&apos;s marker on the map.</extracomment>
        <translation>스폰</translation>
    </message>
    <message>
        <source>Chunk %1, %2  |  Block %3, %4</source>
        <extracomment>Under the mouse on the map: the chunk&apos;s and the block&apos;s X and Z coordinates.</extracomment>
        <translation>청크 %1, %2  |  블록 %3, %4</translation>
    </message>
    <message>
        <source>(fewer than %1 built blocks: not counted)</source>
        <translation>(건축 블록이 %1개 미만: 세지 않음)</translation>
    </message>
    <message>
        <source>no player evidence</source>
        <translation>플레이어 흔적 없음</translation>
    </message>
    <message>
        <source>no chunk</source>
        <extracomment>Under the mouse on the map: the world stores no chunk here.</extracomment>
        <translation>청크 없음</translation>
    </message>
    <message>
        <source>Not included in the trim: nothing here is deleted</source>
        <extracomment>Over the map of a dimension that is not ticked for the trim.</extracomment>
        <translation>트림에 포함되지 않음: 여기서는 아무것도 삭제되지 않습니다</translation>
    </message>
    <message>
        <source>water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>unreadable data</source>
        <translation>읽을 수 없는 데이터</translation>
    </message>
    <message>
        <source>no blocks stored</source>
        <translation>저장된 블록 없음</translation>
    </message>
    <message>
        <source>lighter = higher</source>
        <extracomment>A lighter colour means higher ground.</extracomment>
        <translation>밝을수록 = 높음</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>One word per kind of player evidence, in the map&apos;s one-line legend.</extracomment>
        <translation>건축</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>표지판</translation>
    </message>
    <message>
        <source>beds</source>
        <translation>침대</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>아이템 액자</translation>
    </message>
    <message>
        <source>pets</source>
        <translation>애완동물</translation>
    </message>
    <message>
        <source>%1 blocks, north up</source>
        <extracomment>Beside the map&apos;s scale bar; %1 is a round number of blocks.</extracomment>
        <translation>%1블록, 위쪽이 북쪽</translation>
    </message>
    <message>
        <source>bytes per chunk</source>
        <extracomment>Legend of the data-size map&apos;s colour scale.</extracomment>
        <translation>청크당 바이트</translation>
    </message>
    <message>
        <source>built blocks</source>
        <translation>건축 블록</translation>
    </message>
    <message>
        <source>used containers</source>
        <translation>사용한 보관함</translation>
    </message>
    <message>
        <source>signs with text</source>
        <translation>글이 있는 표지판</translation>
    </message>
    <message>
        <source>frames, stands</source>
        <extracomment>Item frames and armor stands.</extracomment>
        <translation>액자, 갑옷 거치대</translation>
    </message>
    <message>
        <source>nothing found</source>
        <translation>찾은 것 없음</translation>
    </message>
    <message>
        <source>brighter = more</source>
        <extracomment>A brighter colour means more player evidence in the chunk.</extracomment>
        <translation>밝을수록 = 많음</translation>
    </message>
    <message>
        <source>deleted by the trim</source>
        <extracomment>Map legend: what the shading means.</extracomment>
        <translation>트림으로 삭제됨</translation>
    </message>
    <message>
        <source>safe area (kept)</source>
        <extracomment>Map legend: what the outlined rectangle means.</extracomment>
        <translation>안전 영역 (보존)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>World spawn</source>
        <translation>월드 스폰</translation>
    </message>
    <message>
        <source>Portals</source>
        <translation>포털</translation>
    </message>
    <message>
        <source>Villages</source>
        <translation>마을</translation>
    </message>
    <message>
        <source>Ticking areas</source>
        <extracomment>Areas the game keeps loaded (its /tickingarea command).</extracomment>
        <translation>틱 영역</translation>
    </message>
    <message>
        <source>built blocks: %1</source>
        <extracomment>Under the mouse on the map: how many of each kind of player evidence a chunk holds.</extracomment>
        <translation>건축 블록: %1</translation>
    </message>
    <message>
        <source>used containers: %1</source>
        <translation>사용한 보관함: %1</translation>
    </message>
    <message>
        <source>signs: %1</source>
        <translation>표지판: %1</translation>
    </message>
    <message>
        <source>beds: %1</source>
        <translation>침대: %1</translation>
    </message>
    <message>
        <source>frames and stands: %1</source>
        <translation>액자와 갑옷 거치대: %1</translation>
    </message>
    <message>
        <source>pets: %1</source>
        <translation>애완동물: %1</translation>
    </message>
</context>
<context>
    <name>dialog_worldChooser</name>
    <message>
        <source>Choose Minecraft World...</source>
        <translation>Minecraft 월드 선택...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>dimension</name>
    <message>
        <source>Overworld</source>
        <extracomment>The dimensions&apos; names as the game itself shows them in this language.</extracomment>
        <translation>오버월드</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>네더</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>엔드</translation>
    </message>
</context>
<context>
    <name>keepArea</name>
    <message>
        <source>Circle: centre %1,%2, radius %3 blocks</source>
        <extracomment>A keep area: its name, its centre&apos;s X,Z block coordinates and its radius.</extracomment>
        <translation>원: 중심 %1,%2, 반경 %3블록</translation>
    </message>
    <message>
        <source>Circle &quot;%1&quot;: centre %2,%3, radius %4 blocks</source>
        <translation>원 &quot;%1&quot;: 중심 %2,%3, 반경 %4블록</translation>
    </message>
    <message>
        <source>Rectangle: blocks %1,%2 to %3,%4</source>
        <extracomment>A keep area: its name and its corners&apos; X,Z block coordinates.</extracomment>
        <translation>사각형: 블록 %1,%2 ~ %3,%4</translation>
    </message>
    <message>
        <source>Rectangle &quot;%1&quot;: blocks %2,%3 to %4,%5</source>
        <translation>사각형 &quot;%1&quot;: 블록 %2,%3 ~ %4,%5</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the world  |  Shift+drag: add an area</source>
        <extracomment>Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.</extracomment>
        <translation>휠 또는 +/-: 확대/축소  |  끌기 또는 화살표: 이동  |  Home 또는 더블 클릭: 월드 전체  |  Shift+끌기: 영역 추가</translation>
    </message>
    <message>
        <source>Press Recount to read it again.</source>
        <extracomment>Follows a note on the map; &quot;Recount&quot; is the button of that name.</extracomment>
        <translation>다시 읽으려면 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>No dimension</source>
        <extracomment>Column of the counts table: entities that belong to no dimension.</extracomment>
        <translation>차원 없음</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Chunk records</source>
        <translation>청크 기록</translation>
    </message>
    <message>
        <source>Digests</source>
        <translation>다이제스트</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>엔티티</translation>
    </message>
    <message>
        <source>Lost ids cut from digests</source>
        <extracomment>Entity ids that digests list but whose entities are gone.</extracomment>
        <translation>다이제스트에서 잘라낸 사라진 ID</translation>
    </message>
    <message>
        <source>Portal records</source>
        <translation>포털 기록</translation>
    </message>
    <message>
        <source>On disk, about</source>
        <extracomment>Row of the counts table: the bytes on disk the records take, roughly.</extracomment>
        <translation>디스크에서, 약</translation>
    </message>
    <message>
        <source>Entities that no digest lists at all: any trim deletes them</source>
        <translation>어떤 다이제스트에도 없는 엔티티: 모든 트림이 삭제합니다</translation>
    </message>
    <message>
        <source>Entities that kept digests list but that no longer exist: they are cut out of the digests, in every dimension, ticked or not (the confirmation says so too)</source>
        <translation>보존되는 다이제스트에 있지만 더 이상 존재하지 않는 엔티티: 체크 여부와 관계없이 모든 차원의 다이제스트에서 잘라냅니다 (확인 창에도 나옵니다)</translation>
    </message>
    <message>
        <source>The space these records take in the world&apos;s files (their share of the compressed blocks that hold them): what the trim frees once the world is optimized</source>
        <translation>이 기록들이 월드 파일에서 차지하는 공간 (그것을 담은 압축 블록에서의 몫): 월드를 최적화하면 트림으로 확보되는 공간</translation>
    </message>
    <message>
        <source>Terrain</source>
        <extracomment>What the map shows: the blocks seen from above.</extracomment>
        <translation>지형</translation>
    </message>
    <message>
        <source>Data size</source>
        <extracomment>What the map shows: how many bytes each chunk takes.</extracomment>
        <translation>데이터 크기</translation>
    </message>
    <message>
        <source>Player activity</source>
        <extracomment>What the map shows: what players left in each chunk.</extracomment>
        <translation>플레이어 활동</translation>
    </message>
    <message>
        <source>Terrain: the blocks seen from above.  Data size: how many bytes each chunk holds.  Player activity: what players left in each chunk (built blocks, used containers, signs, beds, frames and stands, pets).</source>
        <translation>지형: 위에서 본 블록.  데이터 크기: 각 청크의 바이트 수.  플레이어 활동: 각 청크에 플레이어가 남긴 것 (건축 블록, 사용한 보관함, 표지판, 침대, 액자와 갑옷 거치대, 애완동물).</translation>
    </message>
    <message>
        <source>Markers</source>
        <extracomment>A button with a menu: which kinds of places are marked on the map.</extracomment>
        <translation>마커</translation>
    </message>
    <message>
        <source>Which places the world records are marked on the map</source>
        <translation>월드가 기록한 장소 중 지도에 표시할 것</translation>
    </message>
    <message>
        <source>Clear Map Cache</source>
        <translation>지도 캐시 지우기</translation>
    </message>
    <message>
        <source>The maps of worlds previewed before are kept so they show at once; this removes them all. No world is changed.</source>
        <translation>이전에 미리 본 월드의 지도는 바로 보이도록 보관됩니다. 이 작업은 모두 지웁니다. 월드는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Draw adds an area</source>
        <extracomment>A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.</extracomment>
        <translation>그리기로 영역 추가</translation>
    </message>
    <message>
        <source>Pressed (as it starts), Shift+drag adds a keep area; released, Shift+drag replaces the safe area. Ctrl+Shift+drag always adds.</source>
        <translation>눌린 상태(처음 상태)에서는 Shift+끌기로 보존 영역을 추가하고, 해제하면 Shift+끌기로 안전 영역을 바꿉니다. Ctrl+Shift+끌기는 항상 추가합니다.</translation>
    </message>
    <message>
        <source>✓ Draw adds an area</source>
        <translation>✓ 그리기로 영역 추가</translation>
    </message>
    <message>
        <source>Draw adds an area: off</source>
        <translation>그리기로 영역 추가: 끔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops the scan of the world.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recount</source>
        <extracomment>Scans the world again and counts what a trim would delete.</extracomment>
        <translation>다시 세기</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the preview window.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Scanning the world...</source>
        <translation>월드 스캔 중...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>월드 여는 중...</translation>
    </message>
    <message>
        <source>The player evidence is read when the scan has finished.</source>
        <translation>플레이어 흔적은 스캔이 끝나면 읽습니다.</translation>
    </message>
    <message>
        <source>Reading what players left in the world...</source>
        <translation>플레이어가 월드에 남긴 것을 읽는 중...</translation>
    </message>
    <message>
        <source>Reading player evidence...</source>
        <translation>플레이어 흔적 읽는 중...</translation>
    </message>
    <message>
        <source>Reading the player evidence was cancelled.</source>
        <translation>플레이어 흔적 읽기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The player evidence cannot be read while the world is open in Minecraft (or another program). Close it there.</source>
        <translation>월드가 Minecraft(또는 다른 프로그램)에서 열려 있는 동안에는 플레이어 흔적을 읽을 수 없습니다. 그곳에서 닫으세요.</translation>
    </message>
    <message>
        <source>The player evidence could not be read: %1.</source>
        <translation>플레이어 흔적을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Player evidence read</source>
        <translation>플레이어 흔적 읽음</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>No player evidence was found in this dimension.</source>
        <translation>이 차원에서는 플레이어 흔적을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>The map cache is cleared (%1 freed).</source>
        <translation>지도 캐시를 지웠습니다 (%1 확보).</translation>
    </message>
    <message>
        <source>Scanned %1 keys</source>
        <extracomment>%1 is how many database records the scan read.</extracomment>
        <translation>키 %1개 스캔함</translation>
    </message>
    <message>
        <source>No dimension is included in the trim, so a trim would delete nothing. Tick &quot;Include in Trim&quot; for a dimension to see what it would delete.</source>
        <translation>트림에 포함된 차원이 없으므로 트림해도 아무것도 삭제되지 않습니다. 차원의 &quot;트림에 포함&quot;을 체크하면 삭제될 내용을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This world is open in Minecraft (or another program is using it), so it cannot be read now. Close the world in the game, then press Recount.</source>
        <translation>이 월드는 Minecraft에서 열려 있어(또는 다른 프로그램이 사용 중이어서) 지금은 읽을 수 없습니다. 게임에서 월드를 닫은 다음 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be opened:</source>
        <extracomment>Followed by the storage engine&apos;s reason, in English.</extracomment>
        <translation>월드 데이터베이스를 열 수 없습니다:</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read completely; the numbers below are incomplete:</source>
        <translation>월드 데이터베이스를 모두 읽을 수 없었습니다. 아래 숫자는 불완전합니다:</translation>
    </message>
    <message>
        <source>Preview cancelled. Press Recount to scan again.</source>
        <translation>미리보기가 취소되었습니다. 다시 스캔하려면 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>표시할 내용 없음</translation>
    </message>
    <message>
        <source>No chunks of this dimension are stored in the world.</source>
        <translation>이 차원의 청크가 월드에 저장되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The player evidence was not read.</source>
        <translation>플레이어 흔적을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>About %1 bytes on disk.</source>
        <translation>디스크에서 약 %1바이트.</translation>
    </message>
    <message>
        <source>The space on disk could not be measured.</source>
        <translation>디스크 공간을 측정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Uncompressed keys and values: %1</source>
        <translation>압축하지 않은 키와 값: %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>그림 %1</translation>
    </message>
    <message>
        <source>%1 - Trim Preview</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 트림 미리보기</translation>
    </message>
    <message>
        <source>%1 records could not be read for the player evidence and were skipped (the first: %2).</source>
        <extracomment>%1 is how many records, %2 the first one&apos;s reason, in English.</extracomment>
        <translation>플레이어 흔적을 위한 기록 %1개를 읽을 수 없어 건너뛰었습니다 (첫 번째: %2).</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <extracomment>Before the list of what the map shows.</extracomment>
        <translation>지도(&amp;M):</translation>
    </message>
    <message>
        <source>Chunks</source>
        <extracomment>Rows of the counts table. A digest is the game&apos;s list of the entities in a chunk.</extracomment>
        <translation>청크</translation>
    </message>
    <message>
        <source>Chunks the trim deletes, each with all its records (the confirmation counts these)</source>
        <translation>트림이 삭제하는 청크와 그 모든 기록 (확인 창이 세는 것은 이것입니다)</translation>
    </message>
    <message>
        <source>Keep area names</source>
        <extracomment>Markers menu: show or hide the names drawn beside the keep areas.</extracomment>
        <translation>보존 영역 이름</translation>
    </message>
    <message>
        <source>Then press Recount.</source>
        <extracomment>Follows the message that names the other copy of the program holding the world.</extracomment>
        <translation>그런 다음 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>These figures are out of date: the world&apos;s files changed after they were counted (another window or program wrote to the world). Press Recount for the new numbers.</source>
        <translation>이 숫자는 오래되었습니다: 센 후에 월드 파일이 바뀌었습니다 (다른 창이나 프로그램이 월드에 썼습니다). 새 숫자를 보려면 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>the areas changed</source>
        <extracomment>What changed, when no single change is known.</extracomment>
        <translation>영역이 바뀌었습니다</translation>
    </message>
    <message>
        <source>; and %1 earlier changes</source>
        <extracomment>Added after the latest changes; %1 is how many changes came before them.</extracomment>
        <translation>; 그리고 이전 변경 %1개</translation>
    </message>
    <message>
        <source>These counts are out of date: %1 after they were counted. Press Recount for the new numbers.</source>
        <extracomment>%1 says what changed (&quot;the keep area &quot;Drawn 1&quot; (X 0 to 15, Z 0 to 15) was added to the Overworld&quot;).</extracomment>
        <translation>이 숫자는 오래되었습니다: 센 후에 %1. 새 숫자를 보려면 &quot;다시 세기&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>the %1 safe area became X %2 to %3, Z %4 to %5</source>
        <extracomment>Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area&apos;s block coordinates.</extracomment>
        <translation>%1의 안전 영역이 X %2 ~ %3, Z %4 ~ %5(으)로 바뀌었습니다</translation>
    </message>
    <message>
        <source>the keep area &quot;%1&quot; (X %2 to %3, Z %4 to %5) was added to the %6</source>
        <extracomment>Why the counts are out of date: %1 is the new area&apos;s name, %2 to %5 its block coordinates, %6 a dimension.</extracomment>
        <translation>보존 영역 &quot;%1&quot;(X %2 ~ %3, Z %4 ~ %5)이(가) %6에 추가되었습니다</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>[1/6] Calculating Database Size...</source>
        <extracomment>Progress of a trim: its step number of the six, then what it does.</extracomment>
        <translation>[1/6] 데이터베이스 크기 계산 중...</translation>
    </message>
    <message>
        <source>[2/6] Scanning Database...</source>
        <translation>[2/6] 데이터베이스 스캔 중...</translation>
    </message>
    <message>
        <source>[3/6] Scanning Entity Data...</source>
        <translation>[3/6] 엔티티 데이터 스캔 중...</translation>
    </message>
    <message>
        <source>[4/6] Scanning Digest Data...</source>
        <translation>[4/6] 다이제스트 데이터 스캔 중...</translation>
    </message>
    <message>
        <source>[5/6] Deleting Data...</source>
        <translation>[5/6] 데이터 삭제 중...</translation>
    </message>
    <message>
        <source>[6/6] Scanning Portal Data...</source>
        <translation>[6/6] 포털 데이터 스캔 중...</translation>
    </message>
    <message>
        <source>[1/3] Reading the backup...</source>
        <extracomment>Progress of a restore from a backup: its step number of the three.</extracomment>
        <translation>[1/3] 백업 읽는 중...</translation>
    </message>
    <message>
        <source>[2/3] Reading the world...</source>
        <translation>[2/3] 월드 읽는 중...</translation>
    </message>
    <message>
        <source>[3/3] Writing the chunks that come back...</source>
        <translation>[3/3] 돌아오는 청크 쓰는 중...</translation>
    </message>
    <message>
        <source>Creating Backup...</source>
        <translation>백업 만드는 중...</translation>
    </message>
    <message>
        <source>Finishing Backup...</source>
        <translation>백업 마무리 중...</translation>
    </message>
    <message>
        <source>Done...</source>
        <extracomment>The trim&apos;s last step has ended.</extracomment>
        <translation>완료...</translation>
    </message>
    <message>
        <source>Optimizing World... This can take a long time!</source>
        <translation>월드 최적화 중... 오래 걸릴 수 있습니다!</translation>
    </message>
    <message>
        <source>Finished Optimizing...</source>
        <translation>최적화 완료...</translation>
    </message>
    <message>
        <source>Optimized</source>
        <extracomment>On the progress bar once the world is optimized.</extracomment>
        <translation>최적화됨</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <extracomment>On the progress bar while the database&apos;s size is counted.</extracomment>
        <translation>스캔 중...</translation>
    </message>
    <message>
        <source>Opening the world...</source>
        <translation>월드 여는 중...</translation>
    </message>
    <message>
        <source>Reading the world...</source>
        <translation>월드 읽는 중...</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The whole trim has ended, and how.</extracomment>
        <translation>완료.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>실패.</translation>
    </message>
    <message>
        <source>Reading every record that can be read</source>
        <translation>읽을 수 있는 모든 레코드를 읽는 중</translation>
    </message>
    <message>
        <source>Copying the world&apos;s other files</source>
        <translation>월드의 나머지 파일을 복사하는 중</translation>
    </message>
</context>
<context>
    <name>pruneWindow</name>
    <message>
        <source>Failed</source>
        <extracomment>On the progress bar of a trim that did not complete.</extracomment>
        <translation>실패</translation>
    </message>
    <message>
        <source>The backup failed; the trim was not started.</source>
        <translation>백업에 실패했습니다. 트림을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The trim did not complete.</source>
        <translation>트림이 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>Prune Stopped...</source>
        <extracomment>Title of the closing box when the backup failed and the trim never started.</extracomment>
        <translation>트림 중지됨...</translation>
    </message>
    <message>
        <source>Prune Failed...</source>
        <extracomment>Title of the closing box of a trim that did not complete.</extracomment>
        <translation>트림 실패...</translation>
    </message>
    <message>
        <source>Prune Completed...</source>
        <extracomment>Title of the closing box of a trim that completed.</extracomment>
        <translation>트림 완료...</translation>
    </message>
    <message>
        <source>The backup could not be made, so the trim was not started.</source>
        <translation>백업을 만들 수 없어 트림을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The world was not changed.</source>
        <translation>월드가 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>an unexpected error stopped it; the log says which.</source>
        <extracomment>Follows &quot;The trim did not complete:&quot; when no reason is known.</extracomment>
        <translation>예기치 않은 오류로 중지되었습니다. 로그에 내용이 있습니다.</translation>
    </message>
    <message>
        <source>The trim did not complete:</source>
        <extracomment>Followed by the reason, in English when it comes from the trim&apos;s log.</extracomment>
        <translation>트림이 완료되지 않았습니다:</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The trim is complete.</source>
        <translation>트림이 완료되었습니다.</translation>
    </message>
    <message>
        <source>%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.</source>
        <extracomment>%1 is a dimension; the others are counts. A digest is the game&apos;s list of a chunk&apos;s entities.</extracomment>
        <translation>%1: 청크 기록 %2개, 다이제스트 %3개, 엔티티 %4개, 포털 기록 %5개가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Entities that no digest listed: %1 deleted.</source>
        <translation>어떤 다이제스트에도 없던 엔티티: %1개 삭제됨.</translation>
    </message>
    <message>
        <source>Nothing lay outside the safe areas; nothing was deleted.</source>
        <translation>안전 영역 밖에는 아무것도 없어 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Database size: %1 before, %2 after.</source>
        <extracomment>The world&apos;s database size before and after the trim, such as &quot;1.2 GiB&quot;.</extracomment>
        <translation>데이터베이스 크기: 이전 %1, 이후 %2.</translation>
    </message>
    <message>
        <source>The deleted records free their disk space once the world is optimized (&quot;Optimize after Trim&quot;) or the game compacts it.</source>
        <extracomment>&quot;Optimize after Trim&quot; is the world window&apos;s box of that name.</extracomment>
        <translation>삭제된 기록의 디스크 공간은 월드를 최적화하거나(&quot;트림 후 최적화&quot;) 게임이 압축하면 확보됩니다.</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Followed by the backup&apos;s folder.</extracomment>
        <translation>백업:</translation>
    </message>
    <message>
        <source>Log file:</source>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>로그 파일:</translation>
    </message>
    <message>
        <source>The log file could not be saved.</source>
        <translation>로그 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Close this window (Escape, Ctrl+W); the log is saved</source>
        <translation>이 창 닫기 (Escape, Ctrl+W). 로그는 저장되었습니다</translation>
    </message>
    <message>
        <source>Trim Started...</source>
        <translation>트림 시작됨...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작 중...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>restoreWindow</name>
    <message>
        <source>%1 - Restore from Backup</source>
        <extracomment>Window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 백업에서 복원</translation>
    </message>
    <message>
        <source>Backup:</source>
        <extracomment>Before the list of the world&apos;s backups to restore from.</extracomment>
        <translation>백업:</translation>
    </message>
    <message>
        <source>not in the world (can come back)</source>
        <translation>월드에 없음 (되돌릴 수 있음)</translation>
    </message>
    <message>
        <source>Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: pan  |  Double click: frame the backup</source>
        <translation>지도에서 Shift+끌기로 되돌릴 영역을 표시합니다. 휠: 확대/축소  |  끌기: 이동  |  더블 클릭: 백업 전체</translation>
    </message>
    <message>
        <source>Remove Area</source>
        <translation>영역 제거</translation>
    </message>
    <message>
        <source>Add the World&apos;s Keep Areas</source>
        <translation>월드의 보존 영역 추가</translation>
    </message>
    <message>
        <source>Replace the chunks the world still has</source>
        <translation>월드에 아직 있는 청크도 교체</translation>
    </message>
    <message>
        <source>Back up the world first</source>
        <translation>먼저 월드 백업</translation>
    </message>
    <message>
        <source>Restore...</source>
        <extracomment>Counts what would come back, then asks before restoring.</extracomment>
        <translation>복원...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the restore window.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No backup to restore from.</source>
        <translation>복원할 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Reading the backup...</source>
        <translation>백업 읽는 중...</translation>
    </message>
    <message>
        <source>Reading the backup and the world...</source>
        <translation>백업과 월드 읽는 중...</translation>
    </message>
    <message>
        <source>The backup could not be read (%1).</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>백업을 읽을 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>The world could not be read (%1).</source>
        <translation>월드를 읽을 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>The backup holds no chunks here.</source>
        <translation>이 백업에는 여기에 청크가 없습니다.</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <extracomment>The name of an area drawn on the map; %1 is its number.</extracomment>
        <translation>그림 %1</translation>
    </message>
    <message>
        <source>No areas yet: Shift+drag on the map to mark one.</source>
        <translation>아직 영역이 없습니다: 지도에서 Shift+끌기로 표시하세요.</translation>
    </message>
    <message>
        <source>Counting what would come back...</source>
        <translation>돌아올 것을 세는 중...</translation>
    </message>
    <message>
        <source>Restoring... (the world is locked until it is done)</source>
        <translation>복원 중... (끝날 때까지 월드가 잠깁니다)</translation>
    </message>
    <message>
        <source>Restore not possible</source>
        <translation>복원할 수 없음</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing in these areas is missing from the world.</source>
        <translation>이 영역에서 월드에 없는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>복원할 것 없음</translation>
    </message>
    <message>
        <source>Everything in these areas is still in the world; nothing was changed.</source>
        <translation>이 영역의 모든 것이 아직 월드에 있습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>복원 확인</translation>
    </message>
    <message>
        <source>These records come back into the world from the backup:</source>
        <translation>다음 기록이 백업에서 월드로 돌아옵니다:</translation>
    </message>
    <message>
        <source>The world&apos;s own copies of the replaced chunks are deleted.</source>
        <translation>교체되는 청크의 월드 쪽 사본은 삭제됩니다.</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The button that starts the restore, in its confirmation.</extracomment>
        <translation>복원</translation>
    </message>
    <message>
        <source>Not restored; nothing was changed.</source>
        <translation>복원하지 않았습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The world was backed up first to %1.</source>
        <translation>먼저 월드를 %1에 백업했습니다.</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>복원됨.</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>복원 완료</translation>
    </message>
    <message>
        <source>The restore is complete. What came back:</source>
        <translation>복원이 완료되었습니다. 돌아온 것:</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>복원 실패</translation>
    </message>
    <message>
        <source>%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, %7 portal records</source>
        <extracomment>%1 is a dimension; then the counts of what comes back from the backup.</extracomment>
        <translation>%1: 청크 %2개 (교체 %3개), 청크 기록 %4개, 다이제스트 %5개, 엔티티 %6개, 포털 기록 %7개</translation>
    </message>
    <message>
        <source>%1: skipped %2 chunks the world still has, %3 entities whose id the world holds</source>
        <extracomment>%1 is a dimension; %2 chunks and %3 entities stay as the world has them.</extracomment>
        <translation>%1: 월드에 아직 있는 청크 %2개, 월드에 ID가 있는 엔티티 %3개 건너뜀</translation>
    </message>
    <message>
        <source>The backup holds %1 chunks; %2 of them are not in the world (shaded).</source>
        <translation>백업에 청크 %1개가 있으며, 그중 %2개는 월드에 없습니다 (음영 표시).</translation>
    </message>
    <message>
        <source>(the world before a restore)</source>
        <extracomment>After a backup&apos;s name in the list: the copy this window made just before a restore.</extracomment>
        <translation>(복원 전의 월드)</translation>
    </message>
    <message>
        <source>The world is backed up first.</source>
        <translation>먼저 월드를 백업합니다.</translation>
    </message>
    <message>
        <source>No backup of the world is made first: the world as it is now cannot be brought back.</source>
        <translation>먼저 월드를 백업하지 않습니다: 지금 상태의 월드로 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>1 chunk the world lacks</source>
        <extracomment>In the list of backups: how many chunks of this backup the world lacks (%1, a number).</extracomment>
        <translation>월드에 없는 청크 1개</translation>
    </message>
    <message>
        <source>%1 chunks the world lacks</source>
        <translation>월드에 없는 청크 %1개</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below one KiB; %1 is how many bytes.</extracomment>
        <translation>%1바이트</translation>
    </message>
</context>
<context>
    <name>trimSummary</name>
    <message>
        <source>World: %1</source>
        <extracomment>The confirmation&apos;s first line; %1 is the world&apos;s name.</extracomment>
        <translation>월드: %1</translation>
    </message>
    <message>
        <source>%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).</source>
        <extracomment>%1 is a dimension; %2 to %5 the kept blocks&apos; X and Z ranges; %6,%7 to %8,%9 the same in chunks.</extracomment>
        <translation>%1: 블록 X %2 ~ %3, Z %4 ~ %5 보존 (청크 %6,%7 ~ %8,%9).</translation>
    </message>
    <message>
        <source>%1: keep only the areas below.</source>
        <extracomment>%1 is a dimension that has no safe area, only the keep areas listed below it.</extracomment>
        <translation>%1: 아래 영역만 보존합니다.</translation>
    </message>
    <message>
        <source>Keep %1.</source>
        <extracomment>%1 describes one keep area.</extracomment>
        <translation>%1 보존.</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;: %2 areas.</source>
        <extracomment>%1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).</extracomment>
        <translation>&quot;%1&quot; 보존: 영역 %2개.</translation>
    </message>
    <message>
        <source>Plus %1 chunk around every area.</source>
        <translation>모든 영역 주변에 %1청크 추가.</translation>
    </message>
    <message>
        <source>Plus %1 chunks around every area.</source>
        <translation>모든 영역 주변에 %1청크 추가.</translation>
    </message>
    <message>
        <source>Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.</source>
        <extracomment>%1 chunks of the %2 the dimension stores go, with %3 digests (the game&apos;s lists of a chunk&apos;s entities), %4 entities and %5 portal records.</extracomment>
        <translation>청크 %2개 중 %1개, 다이제스트 %3개, 엔티티 %4개, 포털 기록 %5개를 삭제합니다.</translation>
    </message>
    <message>
        <source>The %1 safe area is still all zeros: only chunk 0,0 is kept.</source>
        <extracomment>%1 is a dimension whose four safe-area fields are all 0.</extracomment>
        <translation>%1의 안전 영역이 아직 모두 0입니다: 청크 0,0만 보존됩니다.</translation>
    </message>
    <message>
        <source>All %1 %2 chunks will be deleted.</source>
        <extracomment>%1 is how many chunks, %2 the dimension: every chunk it stores goes.</extracomment>
        <translation>%2의 청크 %1개가 모두 삭제됩니다.</translation>
    </message>
    <message>
        <source>No dimension is trimmed: nothing will be deleted.</source>
        <translation>트림할 차원이 없습니다: 아무것도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Entities that no chunk digest lists: %1 will be deleted.</source>
        <translation>어떤 청크 다이제스트에도 없는 엔티티: %1개가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in every dimension, ticked or not.</source>
        <extracomment>%1 is how many entity ids, %2 where they are (&quot;Overworld 6, Nether 17&quot;).</extracomment>
        <translation>다이제스트에 더 이상 존재하지 않는 엔티티 %1개가 있습니다 (%2): 체크 여부와 관계없이 모든 차원의 다이제스트에서 잘라냅니다.</translation>
    </message>
    <message>
        <source>Keep 1 more area in 1 more place.</source>
        <extracomment>After the areas named one by one (or instead of them, in a short confirmation): how many areas are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).</extracomment>
        <translation>장소 1곳의 영역 1개 더 보존.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in 1 more place.</source>
        <translation>장소 1곳의 영역 %1개 더 보존.</translation>
    </message>
    <message>
        <source>Keep %1 more areas in %2 more places.</source>
        <translation>장소 %2곳의 영역 %1개 더 보존.</translation>
    </message>
    <message>
        <source>Keep 1 area in 1 place.</source>
        <translation>장소 1곳의 영역 1개 보존.</translation>
    </message>
    <message>
        <source>Keep %1 areas in 1 place.</source>
        <translation>장소 1곳의 영역 %1개 보존.</translation>
    </message>
    <message>
        <source>Keep %1 areas in %2 places.</source>
        <translation>장소 %2곳의 영역 %1개 보존.</translation>
    </message>
    <message>
        <source>The world spawn (X %1, Z %2) is outside every kept area: its chunk is deleted, and players who join there get new terrain.</source>
        <extracomment>%1 and %2 are the world spawn&apos;s block coordinates (never grouped).</extracomment>
        <translation>월드 스폰 지점(X %1, Z %2)이 어떤 보존 영역에도 없습니다: 그 청크가 삭제되고, 그곳으로 들어오는 플레이어에게는 새 지형이 생깁니다.</translation>
    </message>
</context>
<context>
    <name>worldAreasPicker</name>
    <message>
        <source>Built blocks</source>
        <extracomment>Kinds of player evidence, each a box: blocks that players placed.</extracomment>
        <translation>건축 블록</translation>
    </message>
    <message>
        <source>Used containers</source>
        <extracomment>Chests, barrels and the like that hold items.</extracomment>
        <translation>사용한 보관함</translation>
    </message>
    <message>
        <source>Signs with text</source>
        <translation>글이 있는 표지판</translation>
    </message>
    <message>
        <source>Beds</source>
        <translation>침대</translation>
    </message>
    <message>
        <source>Item frames and armor stands</source>
        <translation>아이템 액자와 갑옷 거치대</translation>
    </message>
    <message>
        <source>Tamed, named or leashed animals</source>
        <extracomment>Pets: animals that are tamed, have a name tag or are on a lead.</extracomment>
        <translation>길들였거나 이름을 붙였거나 끈으로 묶은 동물</translation>
    </message>
    <message>
        <source>Add Areas from the World</source>
        <extracomment>Window title.</extracomment>
        <translation>월드에서 영역 추가</translation>
    </message>
    <message>
        <source>Keep the places the world itself records:</source>
        <translation>월드 자체가 기록한 장소 보존:</translation>
    </message>
    <message>
        <source>Every player&apos;s last position</source>
        <translation>모든 플레이어의 마지막 위치</translation>
    </message>
    <message>
        <source>The world spawn</source>
        <extracomment>The world&apos;s spawn point.</extracomment>
        <translation>월드 스폰</translation>
    </message>
    <message>
        <source>Ticking areas (their bounds)</source>
        <extracomment>Ticking areas as the game&apos;s /tickingarea command makes them.</extracomment>
        <translation>틱 영역 (그 경계)</translation>
    </message>
    <message>
        <source>Villages (their bounds)</source>
        <translation>마을 (그 경계)</translation>
    </message>
    <message>
        <source>Both ends of every portal</source>
        <extracomment>A Nether portal&apos;s two ends: one in the Overworld, one in the Nether.</extracomment>
        <translation>모든 포털의 양쪽 끝</translation>
    </message>
    <message>
        <source>Every chunk with a chest, sign, bed or other block entity</source>
        <translation>상자, 표지판, 침대 또는 다른 블록 엔티티가 있는 모든 청크</translation>
    </message>
    <message>
        <source>Radius around players, spawn and portals:</source>
        <translation>플레이어, 스폰, 포털 주변 반경:</translation>
    </message>
    <message>
        <source> chunks</source>
        <extracomment>After a number of chunks in a number field; keep the leading space.</extracomment>
        <translation> 청크</translation>
    </message>
    <message>
        <source>Chunks with player evidence:</source>
        <extracomment>Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).</extracomment>
        <translation>플레이어 흔적이 있는 청크:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <extracomment>How many chunks around each found chunk are kept too.</extracomment>
        <translation>여백:</translation>
    </message>
    <message>
        <source> chunk</source>
        <extracomment>After the number 1 in a number field; keep the leading space.</extracomment>
        <translation> 청크</translation>
    </message>
    <message>
        <source>Built blocks a chunk, at least:</source>
        <extracomment>The least number of player-built blocks that makes a chunk count.</extracomment>
        <translation>청크당 건축 블록, 최소:</translation>
    </message>
    <message>
        <source>Villages and ruins hold a few such blocks too; a build holds more</source>
        <translation>마을과 폐허에도 그런 블록이 조금 있습니다. 건축물에는 더 많습니다</translation>
    </message>
    <message>
        <source>Read the World</source>
        <extracomment>Starts reading the world for the chosen places.</extracomment>
        <translation>월드 읽기</translation>
    </message>
</context>
<context>
    <name>worldChooser</name>
    <message>
        <source>Backup of %1, %2</source>
        <extracomment>In the world list, under a backup: %1 is the world it copies, %2 when it was made.</extracomment>
        <translation>%1의 백업, %2</translation>
    </message>
</context>
<context>
    <name>worldMessages</name>
    <message>
        <source>The world is open in the game or a server. Close it and try again.</source>
        <extracomment>Shown when the world&apos;s database is locked by the game or a server.</extracomment>
        <translation>월드가 게임이나 서버에서 열려 있습니다. 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Title of the box that says the about text could not be read.</extracomment>
        <translation>오류</translation>
    </message>
    <message>
        <source>The world is in use. Another copy of Tessellon (process %1) has this world open, and its preview, trim or restore may be reading it: wait for it to finish or close that window. If it is not that, the world is open in the game or a server: close it and try again.</source>
        <extracomment>%1 is the process id of the other running copy of the program.</extracomment>
        <translation>월드가 사용 중입니다. 다른 Tessellon(프로세스 %1)이 이 월드를 열고 있으며, 그 미리보기, 트림 또는 복원이 월드를 읽고 있을 수 있습니다: 끝날 때까지 기다리거나 그 창을 닫으세요. 그게 아니라면 월드가 게임이나 서버에서 열려 있습니다: 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The world is in use by %1 (process %2), a Tessellon command-line run. Wait for it to finish and try again.</source>
        <extracomment>%1 is a program&apos;s name (tessellon-trim or tessellon-db), %2 its process id.</extracomment>
        <translation>월드를 %1(프로세스 %2)이 사용 중입니다. Tessellon 명령줄 실행입니다. 끝날 때까지 기다린 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>worldWindow</name>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1을(를) 쓸 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Type a block coordinate: a whole number such as 320 or -320.</source>
        <translation>블록 좌표를 입력하세요: 320이나 -320 같은 정수입니다.</translation>
    </message>
    <message>
        <source>Block coordinates run from %1 to %2.</source>
        <translation>블록 좌표의 범위는 %1에서 %2까지입니다.</translation>
    </message>
    <message>
        <source>Confirm Close Window</source>
        <translation>창 닫기 확인</translation>
    </message>
    <message>
        <source>Close this world and choose another one?&lt;br&gt;The values you entered are kept.</source>
        <translation>이 월드를 닫고 다른 월드를 선택할까요?&lt;br&gt;입력한 값은 유지됩니다.</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>종료 확인</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Error:</source>
        <extracomment>Title of the box that says a menu entry does nothing yet.</extracomment>
        <translation>오류:</translation>
    </message>
    <message>
        <source>This feature has not been implemented yet</source>
        <translation>이 기능은 아직 구현되지 않았습니다</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of block coordinates, such as &quot;-320 to 319&quot;.</extracomment>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>Chunks (%1,%2 to %3,%4)</source>
        <extracomment>The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.</extracomment>
        <translation>청크 (%1,%2 ~ %3,%4)</translation>
    </message>
    <message>
        <source>Areas not read</source>
        <extracomment>%1 says why.</extracomment>
        <translation>영역을 읽지 못함</translation>
    </message>
    <message>
        <source>The keep areas saved for this world could not be read: %1
The world opens without them.</source>
        <translation>이 월드에 저장된 보존 영역을 읽을 수 없습니다: %1
월드는 그것 없이 열립니다.</translation>
    </message>
    <message>
        <source>No dimensions selected...</source>
        <translation>선택된 차원 없음...</translation>
    </message>
    <message>
        <source>You must select at least one dimension to trim or enable the optimize feature to just optimize the world.</source>
        <translation>트림할 차원을 하나 이상 선택하거나, 월드만 최적화하려면 최적화 기능을 켜세요.</translation>
    </message>
    <message>
        <source>Optimize Only?</source>
        <translation>최적화만 할까요?</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any dimensions to trim.
Do you just want to optimize the world?</source>
        <translation>트림할 차원을 선택하지 않았습니다.
월드를 최적화만 할까요?</translation>
    </message>
    <message>
        <source>Counting what the trim would delete...</source>
        <translation>트림이 삭제할 것을 세는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>World in use</source>
        <translation>사용 중인 월드</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>World not readable</source>
        <extracomment>%1 is the storage engine&apos;s reason, in English.</extracomment>
        <translation>읽을 수 없는 월드</translation>
    </message>
    <message>
        <source>The world&apos;s database could not be read (%1).
Nothing was changed.</source>
        <translation>월드 데이터베이스를 읽을 수 없습니다 (%1).
아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Confirm Trim</source>
        <translation>트림 확인</translation>
    </message>
    <message>
        <source>The trim will delete these records for good:</source>
        <translation>트림은 다음 기록을 영구히 삭제합니다:</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The button that starts the trim, in the confirmation.</extracomment>
        <translation>트림</translation>
    </message>
    <message>
        <source>Backup World?</source>
        <translation>월드를 백업할까요?</translation>
    </message>
    <message>
        <source>Do you want to make a backup before starting?</source>
        <translation>시작하기 전에 백업을 만들까요?</translation>
    </message>
    <message>
        <source>Areas not saved</source>
        <extracomment>%1 says why.</extracomment>
        <translation>영역을 저장하지 못함</translation>
    </message>
    <message>
        <source>The keep areas could not be saved for next time: %1
They still apply to this session&apos;s trims.</source>
        <translation>보존 영역을 다음을 위해 저장할 수 없습니다: %1
이번 세션의 트림에는 계속 적용됩니다.</translation>
    </message>
    <message>
        <source>Areas...</source>
        <extracomment>The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).</extracomment>
        <translation>영역...</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>백업 없음</translation>
    </message>
    <message>
        <source>This world has no backups to restore from. A backup is made beside the world when you trim it with a backup.</source>
        <translation>이 월드에는 복원할 백업이 없습니다. 백업과 함께 트림하면 월드 옆에 백업이 만들어집니다.</translation>
    </message>
    <message>
        <source>X From</source>
        <extracomment>Names a coordinate field in a message, after the dimension&apos;s name: &quot;Overworld X From: ...&quot;.</extracomment>
        <translation>X 시작</translation>
    </message>
    <message>
        <source>X To</source>
        <translation>X 끝</translation>
    </message>
    <message>
        <source>Z From</source>
        <translation>Z 시작</translation>
    </message>
    <message>
        <source>Z To</source>
        <translation>Z 끝</translation>
    </message>
    <message>
        <source>Trim World and Preview wait until it is fixed.</source>
        <extracomment>Follows the description of a wrong coordinate; names the two buttons it disables.</extracomment>
        <translation>고칠 때까지 &quot;월드 트림&quot;과 &quot;미리보기&quot;를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Overworld Dimension</source>
        <extracomment>The title of a dimension&apos;s part of the form.</extracomment>
        <translation>오버월드 차원</translation>
    </message>
    <message>
        <source>If selected, the Overworld dimension will be trimmed.</source>
        <translation>체크하면 오버월드가 트림됩니다.</translation>
    </message>
    <message>
        <source>Relative Chunk Coordinates of the Safe Area</source>
        <translation>안전 영역의 상대 청크 좌표</translation>
    </message>
    <message>
        <source>Overworld X</source>
        <extracomment>Heads the row of the two X block coordinates (west to east) of the kept range.</extracomment>
        <translation>오버월드 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Overworld dimension</source>
        <translation>오버월드에서 가장 작은 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Overworld dimension</source>
        <translation>오버월드에서 가장 큰 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld X Values</source>
        <translation>오버월드 X 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>Overworld Z</source>
        <translation>오버월드 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Overworld dimension</source>
        <translation>오버월드에서 가장 작은 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Overworld dimension</source>
        <translation>오버월드에서 가장 큰 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Overworld Z Values</source>
        <translation>오버월드 Z 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>Nether Dimension</source>
        <translation>네더 차원</translation>
    </message>
    <message>
        <source>If selected, the Nether dimension will be trimmed.</source>
        <translation>체크하면 네더가 트림됩니다.</translation>
    </message>
    <message>
        <source>Nether X</source>
        <translation>네더 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the Nether dimension</source>
        <translation>네더에서 가장 작은 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the Nether dimension</source>
        <translation>네더에서 가장 큰 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether X Values</source>
        <translation>네더 X 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>Nether Z</source>
        <translation>네더 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether dimension</source>
        <translation>네더에서 가장 작은 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the Nether Dimension</source>
        <translation>네더에서 가장 작은 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the Nether dimension</source>
        <translation>네더에서 가장 큰 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the Nether Z Values</source>
        <translation>네더 Z 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>The End Dimension</source>
        <translation>엔드 차원</translation>
    </message>
    <message>
        <source>If selected, the End dimension will be trimmed.</source>
        <translation>체크하면 엔드가 트림됩니다.</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>엔드 X</translation>
    </message>
    <message>
        <source>Block Position of the smallest X coordinate in the End dimension</source>
        <translation>엔드에서 가장 작은 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest X coordinate in the End dimension</source>
        <translation>엔드에서 가장 큰 X 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End X Values</source>
        <translation>엔드 X 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>End Z</source>
        <translation>엔드 Z</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End dimension</source>
        <translation>엔드에서 가장 작은 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the smallest Z coordinate in the End Dimension</source>
        <translation>엔드에서 가장 작은 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Block Position of the largest Z coordinate in the End dimension</source>
        <translation>엔드에서 가장 큰 Z 좌표의 블록 위치</translation>
    </message>
    <message>
        <source>Relative Block Coordinates of the End Z Values</source>
        <translation>엔드 Z 값의 상대 블록 좌표</translation>
    </message>
    <message>
        <source>Tessellon - World</source>
        <translation>Tessellon - 월드</translation>
    </message>
    <message>
        <source>&amp;Change World</source>
        <extracomment>File menu: close this world and go back to choosing one.</extracomment>
        <translation>월드 변경(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu: quit the program.</extracomment>
        <translation>종료(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Preview Trim...</source>
        <translation>트림 미리보기(&amp;P)...</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete</source>
        <translation>이 값으로 트림하면 무엇이 삭제되는지 보기</translation>
    </message>
    <message>
        <source>Keep &amp;Areas...</source>
        <translation>보존 영역(&amp;A)...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area</source>
        <translation>안전 영역 외에 각 차원에서 보존할 장소</translation>
    </message>
    <message>
        <source>Bring chunks back from one of the world&apos;s backups</source>
        <translation>월드 백업 중 하나에서 청크 되돌리기</translation>
    </message>
    <message>
        <source>&amp;Trim World...</source>
        <translation>월드 트림(&amp;T)...</translation>
    </message>
    <message>
        <source>Start the trim process...</source>
        <translation>트림 시작...</translation>
    </message>
    <message>
        <source>Tessellon: Trim your Minecraft World...</source>
        <translation>Tessellon: Minecraft 월드를 트림하세요...</translation>
    </message>
    <message>
        <source>Include in Trim</source>
        <extracomment>A dimension&apos;s box: whether the trim touches this dimension at all.</extracomment>
        <translation>트림에 포함</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Heads the first coordinate column: where the kept range starts.</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Heads the second coordinate column: where the kept range ends.</extracomment>
        <translation>끝</translation>
    </message>
    <message>
        <source>Trim your Minecraft World</source>
        <translation>Minecraft 월드 트림</translation>
    </message>
    <message>
        <source>Trim World</source>
        <translation>월드 트림</translation>
    </message>
    <message>
        <source>See what a trim with these values would delete, before anything is deleted</source>
        <translation>삭제하기 전에, 이 값으로 트림하면 무엇이 삭제되는지 보기</translation>
    </message>
    <message>
        <source>Preview the trim on a map of the world...</source>
        <translation>월드 지도에서 트림 미리보기...</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>미리보기...</translation>
    </message>
    <message>
        <source>More places to keep in each dimension, besides the safe area: rectangles, circles and places the world records</source>
        <translation>안전 영역 외에 각 차원에서 보존할 장소: 사각형, 원, 월드가 기록한 장소</translation>
    </message>
    <message>
        <source>Keep more areas of the world...</source>
        <translation>월드의 영역 더 보존...</translation>
    </message>
    <message>
        <source>Reduces database size and helps improve game performance.</source>
        <translation>데이터베이스 크기를 줄이고 게임 성능 향상에 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Optimize after Trim</source>
        <extracomment>After the trim, rewrite the world&apos;s database compactly (slower, smaller world).</extracomment>
        <translation>트림 후 최적화</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Logs Folder</source>
        <translation>로그 폴더 열기(&amp;L)</translation>
    </message>
    <message>
        <source>Show the folder the trims&apos; logs are saved in</source>
        <translation>트림 로그가 저장되는 폴더를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Chunks (%1)</source>
        <extracomment>The chunk label of a dimension whose fields hold no usable block; %1 is a dash.</extracomment>
        <translation>청크 (%1)</translation>
    </message>
    <message>
        <source>Areas (%1 place)...</source>
        <translation>영역 (장소 %1곳)...</translation>
    </message>
    <message>
        <source>Areas (%1 places)...</source>
        <translation>영역 (장소 %1곳)...</translation>
    </message>
    <message>
        <source>World damaged</source>
        <extracomment>Title of the box that says the world&apos;s database is damaged; its text is the core&apos;s reason, in English.</extracomment>
        <translation>손상된 월드</translation>
    </message>
    <message>
        <source>Tessellon can rescue every record that can still be read into a new copy of the world and tell you exactly what could not be read. This world is not changed.</source>
        <translation>Tessellon은 아직 읽을 수 있는 모든 기록을 월드의 새 사본으로 복구하고, 읽을 수 없었던 것을 정확히 알려 줍니다. 이 월드는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Rescue into a Copy…</source>
        <extracomment>The button that asks for a new folder and copies what can be read of the damaged world into it.</extracomment>
        <translation>사본으로 복구…</translation>
    </message>
    <message>
        <source>%1 - Rescued</source>
        <extracomment>The suggested name of the rescued copy&apos;s folder; %1 is the damaged world&apos;s folder name.</extracomment>
        <translation>%1 - 복구됨</translation>
    </message>
    <message>
        <source>Rescue into a Copy</source>
        <translation>사본으로 복구</translation>
    </message>
    <message>
        <source>Rescuing every record that can be read...</source>
        <translation>읽을 수 있는 모든 기록을 복구하는 중...</translation>
    </message>
    <message>
        <source>Rescue Complete</source>
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>Every record was read: the copy at %1 holds the whole world.</source>
        <extracomment>%1 is the folder of the rescued copy.</extracomment>
        <translation>모든 기록을 읽었습니다: %1의 사본에 월드 전체가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Rescue Complete, Records Lost</source>
        <translation>복구 완료, 기록 손실</translation>
    </message>
    <message>
        <source>The copy at %1 holds every record that could be read (%2 keys). Some records could not be read and are not in it; the details say where.</source>
        <extracomment>%1 is the folder of the rescued copy, %2 how many database records it holds.</extracomment>
        <translation>%1의 사본에는 읽을 수 있었던 모든 기록(키 %2개)이 들어 있습니다. 일부 기록은 읽을 수 없어 들어 있지 않습니다. 위치는 자세한 내용에 있습니다.</translation>
    </message>
    <message>
        <source>Rescue Cancelled</source>
        <translation>복구 취소됨</translation>
    </message>
    <message>
        <source>The rescue was cancelled; no copy was made.</source>
        <translation>복구가 취소되었습니다. 사본을 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>Rescue Failed</source>
        <extracomment>Its text is the core&apos;s reason, in English.</extracomment>
        <translation>복구 실패</translation>
    </message>
    <message>
        <source>The damaged world was not changed.</source>
        <translation>손상된 월드는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>백업에서 복원(&amp;R)…</translation>
    </message>
    <message>
        <source>Backing up the world while it runs...</source>
        <translation>실행 중인 월드를 백업하는 중...</translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>백업 완료</translation>
    </message>
    <message>
        <source>Backed up while in use; consistent as of %1.</source>
        <translation>사용 중에 백업했습니다. %1 기준으로 일관됩니다.</translation>
    </message>
    <message>
        <source>Backed up; the world was no longer in use.</source>
        <translation>백업했습니다. 월드는 더 이상 사용 중이 아니었습니다.</translation>
    </message>
    <message>
        <source>The backup is in %1</source>
        <translation>백업 위치: %1</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <extracomment>%1 is the reason, in English.</extracomment>
        <translation>백업 실패</translation>
    </message>
    <message>
        <source>No backup was made (%1).
The world was not changed.</source>
        <translation>백업이 만들어지지 않았습니다 (%1).
월드는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Back Up Anyway (While Running)</source>
        <translation>실행 중에도 백업</translation>
    </message>
</context>
</TS>
