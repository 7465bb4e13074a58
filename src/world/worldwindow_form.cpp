// The world window's widget tree, texts and style sheet.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStatusBar>
#include <QVBoxLayout>

#include "world/worldwindow.h"
#include "app/dialogstyle.h"

namespace {

// Rules name the widgets of the central widget, so message boxes opened on this
// window and the tool tips shown for it keep the toolkit's own look.
const char* const styleSheet =
    "#windowBody, #formScroll, #centralWidget {\n"
    "\tbackground-color: #48494a;\n"
    "}\n"
    "\n"
    "#windowBody QLabel {\n"
    "\tcolor: #cccccc;\n"
    "\tfont-family: \"Minecraft\";\n"
    "\tfont-size: 9pt;\n"
    "\tpadding: 10px;\n"
    "}\n"
    "\n"
    "#windowBody #headerLabel {\n"
    "\tcolor: #FFFFFF;\n"
    "\tfont-size: 11pt;\n"
    "\tmax-height: 48px;\n"
    "}\n"
    "\n"
    "#windowBody #overworldLabel, #windowBody #netherLabel, #windowBody #endLabel {\n"
    "\tfont-size: 10pt;\n"
    "\tcolor: #e9e9e9;\n"
    "}\n"
    "\n"
    "#windowBody #overworldCoords, #windowBody #netherCoords, #windowBody #endCoords, "
    "#windowBody #overworldXCoords, #windowBody #overworldZCoords, #windowBody #netherXCoords, "
    "#windowBody #netherZCoords, #windowBody #endXCoords, #windowBody #endZCoords {\n"
    "\tfont-family: \"DejaVu Sans Mono\";\n"
    "\tfont-size: 9pt;\n"
    "}\n"
    "\n"
    "#windowBody QLineEdit {\n"
    "\tfont-family: \"DejaVu Sans Mono\";\n"
    "\tfont-size: 10pt;\n"
    "\tborder-radius: 0px;\n"
    "\tbackground-color: #313233;\n"
    "\tcolor: #cccccc;\n"
    "\tborder: #1e1e1f solid 3px;\n"
    "\toutline: none;\n"
    "\tpadding: 10%;\n"
    "\tpadding-top: 10%;\n"
    "\theight: 32px;\n"
    "\tmax-width: 200px;\n"
    "\tmargin-left: 10px;\n"
    "\tmargin-right: 10px;\n"
    "}\n"
    "\n"
    "#windowBody QLineEdit:hover {\n"
    "\tborder: 2px solid #e3e3e5;\n"
    "\tcolor: #FFFFFF;\n"
    "}\n"
    "\n"
    "#windowBody QLineEdit:focus {\n"
    "\tborder: 1px solid #e3e3e5;\n"
    "\tcolor: #cccccc;\n"
    "}\n"
    "\n"
    // The plain rule's border (colour first) draws nothing, so the error border
    // takes its room from the margins and the height: marked, not moved.
    "#windowBody QLineEdit[error=\"true\"], #windowBody QLineEdit[error=\"true\"]:hover, "
    "#windowBody QLineEdit[error=\"true\"]:focus {\n"
    "\tborder: 3px solid #ff6b5e;\n"
    "\theight: 26px;\n"
    "\tmargin-left: 7px;\n"
    "\tmargin-right: 7px;\n"
    "\tbackground-color: #5c2a2a;\n"
    "\tcolor: #ffffff;\n"
    "}\n"
    "\n"
    "#windowBody QCheckBox {\n"
    "\tcolor: #cccccc;\n"
    "\tfont-family: \"Minecraft\";\n"
    "\tfont-size: 8pt;\n"
    "\tpadding: 4px;\n"
    "\tmargin-right: 10px;\n"
    "}\n"
    "\n"
    "#windowBody QCheckBox:hover {\n"
    "\tcolor: #FFFFFF;\n"
    "}\n"
    "\n"
    "#windowBody QCheckBox:focus {\n"
    "\tborder: 1px solid #e3e3e5;\n"
    "\tcolor: #cccccc;\n"
    "}\n"
    "\n"
    "#pruneButton {\n"
    "\tfont-family: 'Mojangles';\n"
    "\tfont-size: 12pt;\n"
    "\tborder-radius: 2px;\n"
    "\tborder: 2px solid #5a5b5c;\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(125, 125, 125, 255), stop:1 rgba(100, 100, 100, 255));\n"
    "\tcolor: #cccccc;\n"
    "\tmargin: 10px;\n"
    "\theight: 48px;\n"
    "\tmin-height: 48px;\n"
    "}\n"
    "\n"
    "#pruneButton:hover {\n"
    "\tborder: 2px solid #e3e3e5;\n"
    "\tcolor: #FFFFFF;\n"
    "}\n"
    "\n"
    "#pruneButton:focus {\n"
    "\tborder: 2px solid #cccccc;\n"
    "\tcolor: #cccccc;\n"
    "}\n"
    "\n"
    "#previewButton, #areasButton {\n"
    "\tfont-family: 'Mojangles';\n"
    "\tfont-size: 10pt;\n"
    "\tborder-radius: 2px;\n"
    "\tborder: 2px solid #5a5b5c;\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(110, 110, 110, 255), stop:1 rgba(88, 88, 88, 255));\n"
    "\tcolor: #cccccc;\n"
    "\tmargin: 10px;\n"
    "\theight: 48px;\n"
    "\tmin-height: 48px;\n"
    "\tpadding-left: 16px;\n"
    "\tpadding-right: 16px;\n"
    "}\n"
    "\n"
    "#previewButton:hover, #areasButton:hover {\n"
    "\tborder: 2px solid #e3e3e5;\n"
    "\tcolor: #FFFFFF;\n"
    "}\n"
    "\n"
    "#previewButton:focus, #areasButton:focus {\n"
    "\tborder: 2px solid #cccccc;\n"
    "\tcolor: #cccccc;\n"
    "}\n"
    "\n"
    "#pruneButton:disabled, #previewButton:disabled, #areasButton:disabled {\n"
    "\tbackground-color: #525354;\n"
    "\tborder: 2px solid #4a4b4c;\n"
    "\tcolor: #858585;\n"
    "}\n"
    "\n"
    "Line {\n"
    "\tborder: none;\n"
    "\toutline: none;\n"
    "\theight: 2.5px;\n"
    "\tbackground-color: #5a5b5c;\n"
    "\tborder-top: #3a3a3b solid 3px;\n"
    "\tpadding: 0px;\n"
    "\tmargin: 10px;\n"
    "\tmargin-top: 10px;\n"
    "\tmargin-bottom: 10px;\n"
    "}\n"
    "\n"
    "QToolTip {\n"
    "\tcolor: #1e1e1f;\n"
    "\tbackground-color: #f2f2f2;\n"
    "\tborder: 1px solid #5a5b5c;\n"
    "\tpadding: 4px;\n"
    "\tfont-family: \"DejaVu Sans\";\n"
    "\tfont-size: 9pt;\n"
    "}\n";

// Where one dimension's widgets sit in its grid: the same places in all three,
// and the same column widths, so the fields line up across the dimensions at any
// scale.
struct rowPlace {
    // Each object name is this prefix plus a part name: "overworld" and "Label" give
    // "overworldLabel", "overworld" and "XCoords" give "overworldXCoords". The style sheet above
    // selects some widgets by these full names, so a changed prefix or part needs its rule changed
    // too.
    const char* prefix;  // of every object name in the row
    // Rows of the dimension's own grid. The title row also holds the include box and the chunk
    // range; the head row holds "From" and "To"; the X and Z rows each hold a label, two fields
    // and a block range.
    int titleRow, headRow, xRow, zRow;
    // The other columns follow from it: the labels stand in column 0, the second field one column
    // to the right and the ranges two to the right. With 1 that gives label 0, fields 1 and 2,
    // range 3.
    int fieldColumn;  // of the include box and the first field
};
// Indexed by the dimension's number, like rowTextTable and Ui_worldWindow::dimensions. The three
// must keep the same order and length, because setupUi and retranslateUi use one index for all of
// them.
const rowPlace rowPlaces[3] = {
    {"overworld", 0, 1, 2, 3, 1},
    {"nether", 0, 1, 2, 3, 1},
    {"end", 0, 1, 2, 3, 1},
};

// One dimension's texts; a null tip leaves the widget without one.
struct rowTexts {
    // The table holds English source texts, not translations: QT_TRANSLATE_NOOP only marks them
    // for the translation tools. The lookup happens in text() each time retranslateUi runs, so the
    // table can be constant and still follow the language.
    const char* title;
    const char* includeTip;
    // May be null, as it is for the Nether and the End; retranslateUi tests it before calling
    // setTips.
    const char* chunksTip;
    // Fixed text beside the fields, unlike the ranges, whose texts start empty and depend on the
    // coordinates.
    const char* xLabel;
    const char* x1Tip;
    const char* x2Tip;
    const char* xRangeTip;
    const char* zLabel;
    const char* z1Tip;
    // The only status bar text with a place of its own in the table. Null, as for the Overworld,
    // makes setTips show z1Tip in the status bar as well.
    const char* z1StatusTip;
    const char* z2Tip;
    const char* zRangeTip;
};
// In the order of the dimension numbers. The context "worldWindow" in each marker has to be the
// one text() asks for, otherwise a translation exists but is not found.
const rowTexts rowTextTable[3] = {
    //: The title of a dimension's part of the form.
    {QT_TRANSLATE_NOOP("worldWindow", "Overworld Dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "If selected, the Overworld dimension will be trimmed."),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Chunk Coordinates of the Safe Area"),
     //: Heads the row of the two X block coordinates (west to east) of the kept range.
     QT_TRANSLATE_NOOP("worldWindow", "Overworld X"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest X coordinate in the Overworld dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest X coordinate in the Overworld dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the Overworld X Values"),
     QT_TRANSLATE_NOOP("worldWindow", "Overworld Z"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest Z coordinate in the Overworld dimension"),
     nullptr,
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest Z coordinate in the Overworld dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the Overworld Z Values")},
    {QT_TRANSLATE_NOOP("worldWindow", "Nether Dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "If selected, the Nether dimension will be trimmed."),
     nullptr,
     QT_TRANSLATE_NOOP("worldWindow", "Nether X"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest X coordinate in the Nether dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest X coordinate in the Nether dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the Nether X Values"),
     QT_TRANSLATE_NOOP("worldWindow", "Nether Z"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest Z coordinate in the Nether dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest Z coordinate in the Nether Dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest Z coordinate in the Nether dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the Nether Z Values")},
    {QT_TRANSLATE_NOOP("worldWindow", "The End Dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "If selected, the End dimension will be trimmed."),
     nullptr,
     QT_TRANSLATE_NOOP("worldWindow", "End X"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest X coordinate in the End dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest X coordinate in the End dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the End X Values"),
     QT_TRANSLATE_NOOP("worldWindow", "End Z"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest Z coordinate in the End dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the smallest Z coordinate in the End Dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Block Position of the largest Z coordinate in the End dimension"),
     QT_TRANSLATE_NOOP("worldWindow", "Relative Block Coordinates of the End Z Values")},
};

// The window is the action's parent and deletes it. Being a child does not put the action in a
// menu or switch on its shortcut; that takes an addAction call on a menu or widget. Its text, tool
// tip and shortcut come later, from retranslateUi.
QAction* makeAction(QMainWindow* window, const char* name) {
    auto* a = new QAction(window);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A horizontal line across the form, used below the header and after each dimension.
QFrame* makeBreak(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The label is created without text: retranslateUi sets the fixed texts and empties the range
// labels. The object name is what the style sheet's "#name" rules match.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The three titles share one minimum width, which keeps column 0 equally wide in the three
// separate grids even though the title texts differ in length.
QLabel* makeTitle(QWidget* parent, const char* name) {
    QLabel* l = makeLabel(parent, name);
    // The rule names the widget itself, for example "#netherLabel { min-width: 240px; }". It adds
    // to the window's style sheet, which still supplies the title's colour and font size.
    l->setStyleSheet(QStringLiteral("#%1 { min-width: 240px; }").arg(QLatin1String(name)));
    return l;
}

// The box decides whether its dimension takes part in the trim; its caption and tips are set in
// retranslateUi.
QCheckBox* makeInclude(QWidget* parent, const char* name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCursor(QCursor(Qt::PointingHandCursor));
    // An explicit direction is no longer inherited from the window, so the box stays to the left
    // of its caption under a right-to-left language too.
    c->setLayoutDirection(Qt::LeftToRight);
    return c;
}

QLabel* makeChunkRange(QWidget* parent, const char* name) {
    QLabel* l = makeLabel(parent, name);
    // Centred within the last column, which takes the grid's spare width, so the text moves with
    // the window's width while the fields stay where they are.
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* makeBlockRange(QWidget* parent, const char* name) {
    QLabel* l = makeLabel(parent, name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Makes a coordinate field that accepts any text: it has no validator and no input mask. Checking
// is left to the window, which marks a field without a block coordinate and keeps the trim and the
// preview disabled meanwhile.
QLineEdit* makeField(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The column gives the width (worldWindow::alignColumns), not the field's
    // border, which changes with focus and errors.
    e->setSizePolicy(QSizePolicy::Ignored, e->sizePolicy().verticalPolicy());
    // Text dragged onto the field is refused, so a drop cannot insert something into the middle of
    // a coordinate.
    e->setAcceptDrops(false);
    // Only a hint to on-screen keyboards about which keys to show first; it does not stop letters
    // from being entered.
    e->setInputMethodHints(Qt::ImhPreferNumbers);
    return e;
}

// The grid has no parent yet. It gets one, and with it an owner, when setupUi adds it to the
// form's vertical layout, so a grid made here has to be added there.
QGridLayout* makeGrid(const char* name) {
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Looks the source text up in the "worldWindow" context, the same one tr() uses inside
// Ui_worldWindow. A text without a translation comes back unchanged, which is why plain literals
// can pass through here as well.
QString text(const char* source) { return QCoreApplication::translate("worldWindow", source, nullptr); }

// tip and statusTip are marked for translation where they are written.
void setTips(QWidget* w, const char* tip, const char* statusTip = nullptr) {
    // The tool tip appears at the pointer, the status tip in the window's status bar. Without a
    // separate status text both show the same words.
    w->setToolTip(text(tip));
    w->setStatusTip(text(statusTip ? statusTip : tip));
}

}  // namespace

// Builds the whole form once, on a window that does not have it yet. The order matters: actions
// and widgets first, then the layouts that take them in, then retranslateUi, which uses nearly all
// of these pointers, and last the tab order, which needs the fields to exist.
void Ui_worldWindow::setupUi(QMainWindow* window) {
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("worldWindow"));
    // While this window is open the program's other windows take no input, apart from dialogs
    // opened on top of it. It has to be set before the window is shown, because a visible window
    // ignores the change until it is hidden and shown again.
    window->setWindowModality(Qt::ApplicationModal);
    // A starting size, not a minimum: the window may be made smaller, and the form then scrolls.
    window->resize(1000, 790);
    // One policy shared by the window, the body and the form, so each of them grows with the space
    // it is given.
    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    window->setSizePolicy(expanding);
    // The leading ":/" is a path into the resources built into the program, so no icon file is
    // needed on disk.
    window->setWindowIcon(QIcon(QStringLiteral(":/Corvane/Resources/icons/minecraft2.png")));
    // The dialogs and message boxes the window opens share its dark look.
    window->setStyleSheet(QString::fromLatin1(styleSheet) + dialogStyleSheet() + barStyleSheet());

    // Every action of this block is created whether or not a menu below takes it in, because the
    // table in retranslateUi writes to each of them. Removing one here means removing its entry
    // there, or setText would be called through a null pointer.
    actionOpen = makeAction(window, "actionOpen");
    actionSave = makeAction(window, "actionSave");
    actionExit = makeAction(window, "actionExit");
    actionCut = makeAction(window, "actionCut");
    actionCopy = makeAction(window, "actionCopy");
    actionPaste = makeAction(window, "actionPaste");
    actionPendingTicks = makeAction(window, "actionPendingTicks");
    actionPrune = makeAction(window, "actionPrune");
    actionResetEnd = makeAction(window, "actionResetEnd");
    actionResetNether = makeAction(window, "actionResetNether");
    actionRemovePortals = makeAction(window, "actionRemovePortals");
    actionResetVillages = makeAction(window, "actionResetVillages");
    actionResetPlayers = makeAction(window, "actionResetPlayers");
    actionResetWorld = makeAction(window, "actionResetWorld");
    actionPreferences = makeAction(window, "actionPreferences");
    actionSelect_Profile = makeAction(window, "actionSelect_Profile");
    actionProfileSelect = makeAction(window, "actionProfileSelect");
    actionProfileSave = makeAction(window, "actionProfileSave");
    actionAbout = makeAction(window, "actionAbout");
    actionCheckUpdates = makeAction(window, "actionCheckUpdates");
    actionEnableAchievements = makeAction(window, "actionEnableAchievements");
    actionOptimize = makeAction(window, "actionOptimize");
    actionWorldSpawn = makeAction(window, "actionWorldSpawn");
    actionResetPlayerLocations = makeAction(window, "actionResetPlayerLocations");
    actionOPS = makeAction(window, "actionOPS");
    actionResetDragon = makeAction(window, "actionResetDragon");
    actionResetOverworld = makeAction(window, "actionResetOverworld");
    actionMobDespawn = makeAction(window, "actionMobDespawn");
    actionHostileMobs = makeAction(window, "actionHostileMobs");
    actionPassiveMobs = makeAction(window, "actionPassiveMobs");
    actionRemoveEntities = makeAction(window, "actionRemoveEntities");
    actionRemoveBlocks = makeAction(window, "actionRemoveBlocks");
    actionDeleteRegions = makeAction(window, "actionDeleteRegions");
    actionDeleteChunks = makeAction(window, "actionDeleteChunks");
    action_WORKING = makeAction(window, "action_WORKING");
    action_TODO = makeAction(window, "action_TODO");

    // The form scrolls where the screen is too small for it (1024 x 700, or
    // 200 % scaling); the footer with "Trim World" stays below it, always in view.
    windowBody = new QWidget(window);
    // Most rules of the style sheet begin with "#windowBody", so this name carries the look of the
    // labels, fields and check boxes inside it.
    windowBody->setObjectName(QStringLiteral("windowBody"));
    windowBody->setSizePolicy(expanding);
    bodyLayout = new QVBoxLayout(windowBody);
    bodyLayout->setObjectName(QStringLiteral("bodyLayout"));
    // Without margins the dark background reaches the window's edges, and the scroll bar sits
    // right at the side.
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    formScroll = new QScrollArea(windowBody);
    formScroll->setObjectName(QStringLiteral("formScroll"));
    formScroll->setFrameShape(QFrame::NoFrame);
    // The form is stretched to the width and height of the visible area and scrolls only when that
    // area is smaller than the form's minimum size. Otherwise it would keep its own size and leave
    // the rest of the window empty.
    formScroll->setWidgetResizable(true);
    // Stretch 1 here against the footer's 0: extra height goes to the form, while the footer keeps
    // the height it needs.
    bodyLayout->addWidget(formScroll, 1);

    // The window is its parent only for now; formScroll->setWidget below moves it into the scroll
    // area, and so under windowBody.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizePolicy(expanding);
    verticalLayout_2 = new QVBoxLayout(centralWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    headerLayout = makeGrid("headerLayout");
    headerLabel = makeLabel(centralWidget, "headerLabel");
    // The style sheet gives this label the same family and size, and a style sheet wins over
    // setFont for what it names. A new header font therefore has to be changed there as well.
    QFont headerFont;
    headerFont.setFamily(QStringLiteral("Minecraft"));
    headerFont.setPointSize(11);
    headerFont.setBold(false);
    headerFont.setWeight(QFont::Normal);
    headerLabel->setFont(headerFont);
    headerLayout->addWidget(headerLabel, 0, 0, 1, 1);
    verticalLayout_2->addLayout(headerLayout);
    headerBreak = makeBreak(centralWidget, "headerBreak");
    verticalLayout_2->addWidget(headerBreak);

    // Builds the Overworld, the Nether and the End in turn, each as a grid of its own followed by
    // a line. Widgets are children of centralWidget from the start; the grid only places them.
    for (size_t dim = 0; dim < dimensions.size(); ++dim) {
        const rowPlace& place = rowPlaces[dim];
        const QByteArray prefix(place.prefix);
        // The result is turned into a real QByteArray so that constData() can be called on it.
        // That pointer lives only until the end of the statement, which is long enough here
        // because the make functions copy the name into a QString; it must not be kept in a
        // variable.
        auto name = [&prefix](const char* part) { return QByteArray(prefix + part); };
        const int col = place.fieldColumn;
        // A reference, so the pointers set below land in the form's own row, where retranslateUi
        // and the window find them.
        dimensionRow& row = dimensions[dim];
        row.layout = makeGrid(name("Layout").constData());
        row.title = makeTitle(centralWidget, name("Label").constData());
        row.layout->addWidget(row.title, place.titleRow, 0, 1, 1);
        row.include = makeInclude(centralWidget, name("Check").constData());
        // Spans both field columns, so the caption's length does not widen the first field's
        // column alone.
        row.layout->addWidget(row.include, place.titleRow, col, 1, 2);
        row.chunks = makeChunkRange(centralWidget, name("Coords").constData());
        row.layout->addWidget(row.chunks, place.titleRow, col + 2, 1, 1);
        // One axis line: its label, the two fields and the block range they give.
        auto axis = [&](int gridRow, const char* axisName, QLabel*& label, QLineEdit*& first, QLineEdit*& second,
                        QLabel*& range) {
            // Builds the axis part of the names first: "X" and "1" give "X1", and with the prefix
            // "overworldX1". The pointer parameters are references to the row's members, so each
            // assignment below fills in the row itself.
            const QByteArray a(axisName);
            label = makeLabel(centralWidget, name(a.constData()).constData());
            row.layout->addWidget(label, gridRow, 0, 1, 1);
            first = makeField(centralWidget, name((a + "1").constData()).constData());
            row.layout->addWidget(first, gridRow, col, 1, 1);
            second = makeField(centralWidget, name((a + "2").constData()).constData());
            row.layout->addWidget(second, gridRow, col + 1, 1, 1);
            // Ends in "XCoords" or "ZCoords", names the style sheet lists to show the block ranges
            // in a fixed-width font.
            range = makeBlockRange(centralWidget, name((a + "Coords").constData()).constData());
            row.layout->addWidget(range, gridRow, col + 2, 1, 1);
        };
        // Which field is which, above the first axis line.
        for (int i = 0; i < 2; ++i) {
            QLabel* head = makeLabel(centralWidget, name(i == 0 ? "FromHead" : "ToHead").constData());
            // Aligned to the bottom, so each head stands close to the field it belongs to and not
            // to the title above.
            head->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            // i is 0 for "From" and 1 for "To", which puts them over the first and the second
            // field: columns 1 and 2 with a fieldColumn of 1.
            row.layout->addWidget(head, place.headRow, col + i, 1, 1);
            (i == 0 ? row.fromHead : row.toHead) = head;
        }
        // X before Z gives the creation order X1, X2, Z1, Z2, the same order that
        // dimensionRow::fields() returns.
        axis(place.xRow, "X", row.xLabel, row.x1, row.x2, row.xRange);
        axis(place.zRow, "Z", row.zLabel, row.z1, row.z2, row.zRange);
        // The titles give the first column the same width in each dimension, the
        // fields and ranges get the same widths in all three (see
        // worldWindow::alignColumns), and the ranges take the rest: the grids line up.
        row.layout->setColumnStretch(col + 2, 1);
        // From here on the form's layout owns the grid, and the line added next closes this
        // dimension's part.
        verticalLayout_2->addLayout(row.layout);
        row.rowBreak = makeBreak(centralWidget, name("Break").constData());
        verticalLayout_2->addWidget(row.rowBreak);
    }

    // Kept as the window has always looked and behaved: only the Overworld's title
    // sets its own font, its first field asks for no number keyboard, and the End's
    // chunk range fixes its own direction.
    QFont titleFont;
    // Family and size repeat what the style sheet says about the title. The sheet's rules above
    // name no weight, so the bold comes from here.
    titleFont.setFamily(QStringLiteral("Minecraft"));
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    titleFont.setWeight(QFont::Bold);
    dimensions[0].title->setFont(titleFont);
    dimensions[0].x1->setInputMethodHints(Qt::ImhNone);
    dimensions[2].chunks->setLayoutDirection(Qt::LeftToRight);

    // Has no parent until bodyLayout takes it in further down. Its widgets are children of
    // windowBody and not of the form, which keeps them outside the scrolling part.
    footerLayout = new QHBoxLayout();
    footerLayout->setObjectName(QStringLiteral("footerLayout"));
    pruneButton = new QPushButton(windowBody);
    pruneButton->setObjectName(QStringLiteral("pruneButton"));
    // Expanding in width, next to two buttons of fixed width, so this button takes the footer's
    // spare room.
    pruneButton->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    // The height of 72 agrees with the style sheet: 48 of minimum height, 10 of margin and 2 of
    // border both above and below, 48 + 20 + 4 = 72. The other two footer buttons use the same
    // height.
    pruneButton->setMinimumSize(QSize(200, 72));
    QFont buttonFont;
    buttonFont.setFamily(QStringLiteral("Mojangles"));
    buttonFont.setPointSize(12);
    buttonFont.setBold(false);
    buttonFont.setWeight(QFont::Normal);
    pruneButton->setFont(buttonFont);
    pruneButton->setCursor(QCursor(Qt::PointingHandCursor));
    // The button gets the focus by Tab but not by a click, so clicking it leaves the cursor in the
    // field being edited.
    pruneButton->setFocusPolicy(Qt::TabFocus);
    // A widget's own style sheet wins over the window's, so the side margins become 20 instead of
    // 10; the margins above and below stay at 10.
    pruneButton->setStyleSheet(QStringLiteral("#pruneButton { margin-left: 20px; margin-right: 20px; }"));
    // Enter presses a focused button, as it does in a dialog; the box that
    // follows still asks before anything is deleted.
    pruneButton->setAutoDefault(true);
    footerLayout->addWidget(pruneButton);
    previewButton = new QPushButton(windowBody);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    // Fixed in both directions: the button keeps the size its caption asks for, and no less than
    // the minimum set next.
    previewButton->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    previewButton->setMinimumSize(QSize(140, 72));
    previewButton->setCursor(QCursor(Qt::PointingHandCursor));
    previewButton->setFocusPolicy(Qt::TabFocus);
    previewButton->setAutoDefault(true);
    footerLayout->addWidget(previewButton);
    areasButton = new QPushButton(windowBody);
    areasButton->setObjectName(QStringLiteral("areasButton"));
    areasButton->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    areasButton->setMinimumSize(QSize(120, 72));
    areasButton->setCursor(QCursor(Qt::PointingHandCursor));
    areasButton->setFocusPolicy(Qt::TabFocus);
    areasButton->setAutoDefault(true);
    footerLayout->addWidget(areasButton);
    // A child of windowBody like the buttons, so the "#windowBody QCheckBox" rules reach it
    // although it is not part of the scrolling form.
    optimizeCheck = new QCheckBox(windowBody);
    optimizeCheck->setObjectName(QStringLiteral("optimizeCheck"));
    footerLayout->addWidget(optimizeCheck);
    // Takes up the spare height at the end of the form. Without it a tall window would spread the
    // dimensions apart instead of keeping them together at the top.
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Done after the form has its layout and contents, as the scroll area expects. The call makes
    // centralWidget a descendant of windowBody, which the "#windowBody ..." rules need in order to
    // match the form's labels and fields.
    formScroll->setWidget(centralWidget);
    bodyLayout->addLayout(footerLayout);
    // The window takes ownership of the body and lays it out between the menu bar and the status
    // bar.
    window->setCentralWidget(windowBody);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Only a starting geometry; once set as the window's menu bar, the window's own layout decides
    // its place and width.
    menubar->setGeometry(QRect(0, 0, 1000, 31));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    window->setMenuBar(menubar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // Entries appear in the order they are added. The File menu reads: preview, areas, trim,
    // restore, a separator, then change world and exit. Being added to the menu is also what makes
    // their shortcuts work.
    menubar->addAction(menuFile->menuAction());
    actionPreview = makeAction(window, "actionPreview");
    actionTrim = makeAction(window, "actionTrim");
    menuFile->addAction(actionPreview);
    actionAreas = makeAction(window, "actionAreas");
    menuFile->addAction(actionAreas);
    menuFile->addAction(actionTrim);
    actionRestore = makeAction(window, "actionRestore");
    menuFile->addAction(actionRestore);
    menuFile->addSeparator();
    menuFile->addAction(actionOpen);
    menuFile->addAction(actionExit);
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menubar->addAction(menuHelp->menuAction());
    // Like the other entries made in this part, it has to exist before retranslateUi runs, which
    // sets its text.
    actionOpenLogs = makeAction(window, "actionOpenLogs");
    menuHelp->addAction(actionOpenLogs);
    menuHelp->addAction(actionAbout);

    // Comes after the last widget and action is created, since it writes through their pointers
    // without testing them for null.
    retranslateUi(window);

    // Dimension by dimension: its include box, then its four fields.
    QWidget* previous = nullptr;
    // Each call places its second widget directly after its first, so the chain has to be built
    // from front to back: overworldCheck, overworldX1, X2, Z1, Z2, then netherCheck and so on up
    // to endZ2.
    for (const dimensionRow& row : dimensions) {
        // The first include box has nothing before it, so previous is still null there and the
        // call is skipped.
        if (previous) QWidget::setTabOrder(previous, row.include);
        previous = row.include;
        for (QLineEdit* field : row.fields()) {
            QWidget::setTabOrder(previous, field);
            previous = field;
        }
    }
}

// Sets the form's texts and can run again after a change of language. It leaves what is typed in
// the fields alone but empties the chunk and block ranges, so after a later run
// showDimensionBounds has to write them again.
void Ui_worldWindow::retranslateUi(QMainWindow* window) {
    window->setWindowTitle(tr("Tessellon - World"));

    struct actionText {
        QAction* action;
        // An "&" marks the letter that picks the entry from the open menu and is not displayed
        // itself.
        const char* text;
        // Null for an action without a shortcut; the loop below then sets none.
        const char* shortcut;
        // Null leaves the tool tip to Qt, which derives it from the action's text.
        const char* toolTip;
    };
    // Only the entries the File menu shows are translated; the rest are never shown.
    const actionText actions[] = {
        //: File menu: close this world and go back to choosing one.
        {actionOpen, QT_TRANSLATE_NOOP("worldWindow", "&Change World"), "Ctrl+O", nullptr},
        {actionSave, "&Save", "Ctrl+S", "Save World"},
        //: File menu: quit the program.
        {actionExit, QT_TRANSLATE_NOOP("worldWindow", "&Exit"), "Ctrl+Q", nullptr},
        {actionCut, "Cu&t", "Ctrl+X", "Cut"},
        {actionCopy, "&Copy", "Ctrl+C", nullptr},
        {actionPaste, "&Paste", "Ctrl+P", nullptr},
        {actionPendingTicks, "Clear Pending Tick Data", nullptr, nullptr},
        {actionPrune, "Prune Dimension", nullptr, nullptr},
        {actionResetEnd, "Reset The End", nullptr, nullptr},
        {actionResetNether, "Reset The Nether", nullptr, nullptr},
        {actionRemovePortals, "Remove Portals", nullptr, nullptr},
        {actionResetVillages, "Reset Village Data", nullptr, nullptr},
        {actionResetPlayers, "Reset Player Data", nullptr, nullptr},
        {actionResetWorld, "Reset Entire World", nullptr, nullptr},
        {actionPreferences, "Preferences", nullptr, nullptr},
        {actionSelect_Profile, "Select Profile", nullptr, nullptr},
        {actionProfileSelect, "Select Profile", nullptr, nullptr},
        {actionProfileSave, "Save Profile", nullptr, nullptr},
        {actionAbout, "About", nullptr, nullptr},
        {actionCheckUpdates, "Check for Updates", nullptr, nullptr},
        {actionEnableAchievements, "Enable Achievements", nullptr, nullptr},
        {actionOptimize, "Optimize World", nullptr, nullptr},
        {actionWorldSpawn, "Change World Spawn", nullptr, nullptr},
        {actionResetPlayerLocations, "Reset Player Locations", nullptr, nullptr},
        {actionOPS, "Insert One Player Sleep", nullptr, nullptr},
        {actionResetDragon, "Reset Dragon Fight", nullptr, nullptr},
        {actionResetOverworld, "Reset Overworld", nullptr, nullptr},
        {actionMobDespawn, "Insert Mob Despawning", nullptr, nullptr},
        {actionHostileMobs, "Remove Hostile Mobs", nullptr, nullptr},
        {actionPassiveMobs, "Remove Passive Mobs", nullptr, nullptr},
        {actionRemoveEntities, "Remove Entity", nullptr, nullptr},
        {actionRemoveBlocks, "Remove Blocks", nullptr, nullptr},
        {actionDeleteRegions, "Delete Regions", nullptr, nullptr},
        {actionDeleteChunks, "Delete Chunks", nullptr, nullptr},
        {action_WORKING, "--WORKING--", nullptr, nullptr},
        {action_TODO, "--TODO--", nullptr, nullptr},
    };
    // Key names stay English: a shortcut is the same key in every language.
    for (const actionText& a : actions) {
        // Marked and unmarked texts take the same path: text() translates those it finds and
        // returns the others as written.
        a.action->setText(text(a.text));
        if (a.toolTip) a.action->setToolTip(text(a.toolTip));
        if (a.shortcut) a.action->setShortcut(QKeySequence(QString::fromLatin1(a.shortcut)));
    }

    // The marked letters in the File menu differ from each other: P, A, T, R, and C and E from the
    // table above. A new entry or a translation needs a free letter, because a shared one no
    // longer picks an entry at once.
    actionPreview->setText(tr("&Preview Trim..."));
    actionPreview->setToolTip(tr("See what a trim with these values would delete"));
    // Two active actions with the same keys in one window make the shortcut ambiguous, and then
    // neither is triggered. The File menu's entries use Ctrl+P, K, R, T, O and Q.
    actionPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    actionAreas->setText(tr("Keep &Areas..."));
    actionAreas->setToolTip(tr("More places to keep in each dimension, besides the safe area"));
    actionAreas->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    actionRestore->setText(tr("&Restore from Backup\u2026"));
    actionRestore->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    actionRestore->setToolTip(tr("Bring chunks back from one of the world's backups"));
    actionTrim->setText(tr("&Trim World..."));
    actionTrim->setToolTip(tr("Start the trim process..."));
    actionTrim->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));

    headerLabel->setText(tr("Tessellon: Trim your Minecraft World..."));

    // The index picks the row and its texts together, so rowTextTable has to follow the order of
    // dimensions.
    for (size_t dim = 0; dim < dimensions.size(); ++dim) {
        const rowTexts& t = rowTextTable[dim];
        const dimensionRow& row = dimensions[dim];
        row.title->setText(text(t.title));
        setTips(row.include, t.includeTip);
        //: A dimension's box: whether the trim touches this dimension at all.
        row.include->setText(tr("Include in Trim"));
        if (t.chunksTip) setTips(row.chunks, t.chunksTip);
        // Empty until showDimensionBounds writes the range that belongs to the current values.
        row.chunks->setText(QString());
        row.xLabel->setText(text(t.xLabel));
        setTips(row.x1, t.x1Tip);
        //: Heads the first coordinate column: where the kept range starts.
        row.fromHead->setText(tr("From"));
        //: Heads the second coordinate column: where the kept range ends.
        row.toHead->setText(tr("To"));
        // The placeholder shows only while the field is empty; the head above the column still
        // says which field is which once a number is in it.
        row.x1->setPlaceholderText(tr("From"));
        setTips(row.x2, t.x2Tip);
        row.x2->setPlaceholderText(tr("To"));
        setTips(row.xRange, t.xRangeTip);
        row.xRange->setText(QString());
        row.zLabel->setText(text(t.zLabel));
        // The one call in this loop with a separate status text; a null one falls back to the tool
        // tip.
        setTips(row.z1, t.z1Tip, t.z1StatusTip);
        row.z1->setPlaceholderText(tr("From"));
        setTips(row.z2, t.z2Tip);
        row.z2->setPlaceholderText(tr("To"));
        setTips(row.zRange, t.zRangeTip);
        row.zRange->setText(QString());
    }

    // Marked with QT_TRANSLATE_NOOP and not translated with tr(), because setTips takes the source
    // text and does the lookup itself. The first text is the tool tip, the second the status
    // bar's.
    setTips(pruneButton, QT_TRANSLATE_NOOP("worldWindow", "Trim your Minecraft World"),
            QT_TRANSLATE_NOOP("worldWindow", "Start the trim process..."));
    pruneButton->setText(tr("Trim World"));
    setTips(previewButton,
            QT_TRANSLATE_NOOP("worldWindow",
                              "See what a trim with these values would delete, before anything is deleted"),
            QT_TRANSLATE_NOOP("worldWindow", "Preview the trim on a map of the world..."));
    previewButton->setText(tr("Preview..."));
    setTips(areasButton,
            QT_TRANSLATE_NOOP("worldWindow",
                              "More places to keep in each dimension, besides the safe area: rectangles, circles "
                              "and places the world records"),
            QT_TRANSLATE_NOOP("worldWindow", "Keep more areas of the world..."));
    areasButton->setText(tr("Areas..."));
    // Only one text is given, so the tool tip and the status bar show the same sentence.
    setTips(optimizeCheck, QT_TRANSLATE_NOOP("worldWindow", "Reduces database size and helps improve game performance."));
    //: After the trim, rewrite the world's database compactly (slower, smaller world).
    optimizeCheck->setText(tr("Optimize after Trim"));
    // The marked letters open the menus from the keyboard, Alt+F for File and Alt+H for Help, so
    // the two must stay different in each translation.
    menuFile->setTitle(tr("&File"));
    actionOpenLogs->setText(tr("Open &Logs Folder"));
    actionOpenLogs->setToolTip(tr("Show the folder the trims' logs are saved in"));
    menuHelp->setTitle(tr("&Help"));

}
