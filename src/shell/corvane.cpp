#include "shell/corvane.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/applocations.h"
#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "app/textfile.h"
#include "engine/world_locations.h"
#include "shell/worldchooser.h"
#include "world/trimsettings.h"
#include "world/worldwindow.h"

namespace {

// Every rule names our own widgets: a folder dialog or message box opened on this
// window, and every tool tip shown for it, inherits this sheet, and bare
// "QLabel" or "QToolButton" rules turned their labels invisible and shrank their
// tool bar icons to dots.
const char* const kStyleSheet =
    "#CorvaneClass { background-color: #48494a; }\n"
    "#centralWidget { background-color: #48494a; }\n"
    "#centralWidget QLabel { color: #cccccc; font-family: \"Mojangles\"; font-size: 11pt; padding: 10px; }\n"
    "#centralWidget #label_author, #centralWidget #text_version { font-family: \"DejaVu Sans\"; font-size: 9pt; }\n"
    "#centralWidget QToolButton { padding: 8px; font-family: \"Minecraft\"; font-size: 9pt; color: #cccccc; "
    "border: 2px solid transparent; border-radius: 6px; background: transparent; }\n"
    "#centralWidget QToolButton:hover { color: #FFFFFF; }\n"
    // Tab moves between the two: the one Enter or Space would press is outlined.
    "#centralWidget QToolButton:focus { color: #FFFFFF; border: 2px solid #e9e9e9; "
    "background-color: rgba(255, 255, 255, 24); }\n"
    "#label_title { background: transparent; }\n"
    "#statusBar { min-height: 28px; font-size: 8pt; }\n"
    "QToolTip { color: #1e1e1f; background-color: #f2f2f2; border: 1px solid #5a5b5c; padding: 4px; "
    "font-family: \"DejaVu Sans\"; font-size: 9pt; }\n";

// The ":/" prefix makes Qt look these up among the resources built into the program, not on disk.
const char* const kIconGrass = ":/Corvane/Resources/icons/minecraft2.png";
const char* const kIconFolder = ":/Corvane/Resources/icons/folder2.png";
const char* const kIconAbout = ":/Corvane/Resources/icons/about.png";

QToolButton* makeWorldButton(QWidget* parent, const char* name, const char* icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(QSize(200, 150));
    // The style sheet also sets family and size for tool buttons under centralWidget, and a sheet
    // wins over setFont(). Change both places together; only the bold comes from here alone.
    QFont font(QStringLiteral("Minecraft"));
    font.setPointSize(9);
    font.setBold(true);
    button->setFont(font);
    button->setCursor(QCursor(Qt::PointingHandCursor));
    button->setLayoutDirection(Qt::LeftToRight);
    button->setAutoFillBackground(false);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(120, 120));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

// Outside Windows the list comes from launchers' folders, not from the Windows
// 10 edition.
QString chooseWorldStatusTip() {
#ifdef Q_OS_WIN
    return QCoreApplication::translate("CorvaneClass", "Choose from existing worlds list (Windows 10)");
#else
    return QCoreApplication::translate("CorvaneClass", "Choose from existing worlds list");
#endif
}

}  // namespace

void Ui_CorvaneClass::setupUi(QMainWindow* window) {
    if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("CorvaneClass"));
    window->setWindowModality(Qt::ApplicationModal);
    window->setEnabled(true);
    window->resize(1000, 661);
    // 1000 x 661 where the screen has room; on a smaller screen (1024 x 700, or
    // 1600 x 1000 at 200 %) the spacing gives way so the two buttons stay in view.
    window->setMinimumSize(QSize(560, 380));
    window->setMaximumSize(QSize(1000, 661));
    window->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    window->setWindowIcon(QIcon(QString::fromLatin1(kIconGrass)));
    window->setWindowOpacity(1.0);
    window->setAutoFillBackground(false);
    // Its boxes (About, a folder that is no world) share the dialogs' look.
    window->setStyleSheet(QString::fromLatin1(kStyleSheet) + dialogStyleSheet() + barStyleSheet());
    window->setIconSize(QSize(24, 24));
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setAnimated(true);
    window->setDocumentMode(false);
    window->setTabShape(QTabWidget::Rounded);
    window->setUnifiedTitleAndToolBarOnMac(false);

    actionAbout = new QAction(window);
    actionAbout->setObjectName(QStringLiteral("actionAbout"));
    actionAbout->setIcon(QIcon(QString::fromLatin1(kIconAbout)));
    actionChooseWorld = new QAction(window);
    actionChooseWorld->setObjectName(QStringLiteral("actionChooseWorld"));
    actionChooseWorld->setIcon(QIcon(QString::fromLatin1(kIconGrass)));
    actionChooseWorld->setShortcutVisibleInContextMenu(false);
    actionOpenWorld = new QAction(window);
    actionOpenWorld->setObjectName(QStringLiteral("actionOpenWorld"));
    actionOpenWorld->setIcon(QIcon(QString::fromLatin1(kIconFolder)));
    // Kept for the form's completeness; placed nowhere, so they never fire.
    actionCut = new QAction(window);
    actionCut->setObjectName(QStringLiteral("actionCut"));
    actionCopy = new QAction(window);
    actionCopy->setObjectName(QStringLiteral("actionCopy"));
    actionPaste = new QAction(window);
    actionPaste->setObjectName(QStringLiteral("actionPaste"));
    actionMCWorld = new QAction(window);
    actionMCWorld->setObjectName(QStringLiteral("actionMCWorld"));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    centralWidget->setMinimumSize(QSize(0, 0));
    centralWidget->setMaximumSize(QSize(10000, 10000));
    centralWidget->setAutoFillBackground(false);
    centralWidget->setStyleSheet(QString());

    gridLayout = new QGridLayout(centralWidget);
    gridLayout->setSpacing(6);
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);


    headerLayout = new QVBoxLayout();
    headerLayout->setSpacing(6);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));

    label_title = new QLabel(centralWidget);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setMinimumSize(QSize(0, 96));
    label_title->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    label_title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Mojangles"));
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    titleFont.setKerning(true);
    titleFont.setStyleStrategy(QFont::PreferDefault);
    label_title->setFont(titleFont);
    label_title->setAutoFillBackground(false);
    label_title->setTextFormat(Qt::RichText);
    headerLayout->addWidget(label_title);
    gridLayout->addLayout(headerLayout, 0, 1, 1, 1);

    verticalSpacer_header = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Preferred);
    gridLayout->addItem(verticalSpacer_header, 1, 1, 1, 1);

    centralLayout = new QHBoxLayout();
    centralLayout->setSpacing(6);
    centralLayout->setObjectName(QStringLiteral("centralLayout"));

    horizontalSpacer_left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    centralLayout->addItem(horizontalSpacer_left);
    buttonChooseWorld = makeWorldButton(centralWidget, "buttonChooseWorld", kIconGrass);
    centralLayout->addWidget(buttonChooseWorld, 0, Qt::AlignCenter);
    horizontalSpacer_middle = new QSpacerItem(40, 210, QSizePolicy::Minimum, QSizePolicy::Preferred);
    centralLayout->addItem(horizontalSpacer_middle);
    buttonOpenWorld = makeWorldButton(centralWidget, "buttonOpenWorld", kIconFolder);
    buttonOpenWorld->setCheckable(false);
    centralLayout->addWidget(buttonOpenWorld, 0, Qt::AlignCenter);
    horizontalSpacer_right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    centralLayout->addItem(horizontalSpacer_right);
    gridLayout->addLayout(centralLayout, 2, 1, 1, 1);

    verticalSpacer_footer = new QSpacerItem(20, 60, QSizePolicy::Minimum, QSizePolicy::Preferred);
    gridLayout->addItem(verticalSpacer_footer, 3, 1, 1, 1);
    horizontalSpacer_footer = new QSpacerItem(1000, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_footer, 4, 1, 1, 1);

    footerLayout = new QHBoxLayout();
    footerLayout->setSpacing(6);
    footerLayout->setObjectName(QStringLiteral("footerLayout"));

    footerLayout->setContentsMargins(10, 10, 10, 10);
    label_author = new QLabel(centralWidget);
    label_author->setObjectName(QStringLiteral("label_author"));
    label_author->setMaximumSize(QSize(16777215, 16777215));
    label_author->setStyleSheet(QString());
    label_author->setTextFormat(Qt::RichText);
    label_author->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    label_author->setWordWrap(true);
    label_author->setMargin(0);
    label_author->setIndent(-1);
    label_author->setOpenExternalLinks(true);
    footerLayout->addWidget(label_author);
    text_version = new QLabel(centralWidget);
    text_version->setObjectName(QStringLiteral("text_version"));
    text_version->setEnabled(true);
    text_version->setStyleSheet(QString());
    text_version->setFrameShadow(QFrame::Plain);
    text_version->setTextFormat(Qt::RichText);
    text_version->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignBottom);
    footerLayout->addWidget(text_version);
    gridLayout->addLayout(footerLayout, 5, 1, 1, 1);

    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 1000, 31));
    menu_File = new QMenu(menuBar);
    menu_File->setObjectName(QStringLiteral("menu_File"));
    menu_Help = new QMenu(menuBar);
    menu_Help->setObjectName(QStringLiteral("menu_Help"));
    window->setMenuBar(menuBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    menuBar->addAction(menu_File->menuAction());
    menuBar->addAction(menu_Help->menuAction());
    menu_File->addAction(actionChooseWorld);
    menu_File->addAction(actionOpenWorld);
    menu_Help->addAction(actionAbout);
    // Each language by its own name, so a user who cannot read the current one
    // still finds theirs; the choice applies at once and is remembered.
    menu_Language = new QMenu(menu_Help);
    menu_Language->setObjectName(QStringLiteral("menu_Language"));
    auto* languages = new QActionGroup(window);
    languages->setExclusive(true);
    actionSystemLanguage = menu_Language->addAction(QString());
    actionSystemLanguage->setObjectName(QStringLiteral("language_system"));
    actionSystemLanguage->setData(kSystemLanguage);
    actionSystemLanguage->setCheckable(true);
    languages->addAction(actionSystemLanguage);
    menu_Language->addSeparator();
    // English is the source language: it names itself like the others.
    QVector<shippedLanguage> listed = {{QStringLiteral("en"), QStringLiteral("English")}};
    listed += shippedLanguages();
    for (const shippedLanguage& l : listed) {
        QAction* a = menu_Language->addAction(l.nativeName);
        a->setObjectName(QStringLiteral("language_") + l.code);
        a->setData(l.code);
        a->setCheckable(true);
        languages->addAction(a);
    }
    menu_Help->addMenu(menu_Language);


    retranslateUi(window);
}

void Ui_CorvaneClass::retranslateUi(QMainWindow* window) {
    // The program's name stays as it is in every language.
    window->setWindowTitle(appTitle);
    //: Help menu: the About box.
    actionAbout->setText(tr("About"));
    actionChooseWorld->setText(tr("Choose World"));
    //: Short form of "Choose World", where an icon has little room.
    actionChooseWorld->setIconText(tr("Open"));
    actionChooseWorld->setToolTip(tr("Choose existing worlds from a list"));
    actionChooseWorld->setStatusTip(chooseWorldStatusTip());
    actionChooseWorld->setWhatsThis(QString());
    // Key names stay English: a shortcut is the same key in every language.
    actionChooseWorld->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    actionOpenWorld->setText(tr("Browse for World Folder"));
    actionOpenWorld->setToolTip(tr("Browse for your Minecraft World folder"));
    actionOpenWorld->setStatusTip(tr("Launch file browser and locate world folder..."));
    actionOpenWorld->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    // Cut, Copy, Paste and .mcworld are on no menu: their texts are never shown.
    actionCut->setText(QStringLiteral("Cut"));
    actionCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    actionCopy->setText(QStringLiteral("Copy"));
    actionCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    actionPaste->setText(QStringLiteral("Paste"));
    actionPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    actionMCWorld->setText(QStringLiteral("Open .mcworld"));
    actionMCWorld->setToolTip(QStringLiteral("Browse for an .mcworld file"));
    actionMCWorld->setStatusTip(QStringLiteral("Browse your computer for an .mcworld file"));
    //: The footer of the main window. Keep the HTML tags; translate the two sentences.
    label_author->setText(tr(
        "<html><head/><body>"
        "<p><a href=\"https://github.com/eifetx/Pixelify-Sans\"><span style=\"color:#cccccc;\">"
        "Font: Pixelify Sans (SIL Open Font License 1.1)</span></a></p>"
        "<p>Tessellon by the Tessellon developers. Keep a backup of every world you trim.</p>"
        "</body></html>"));
    text_version->setText(versionText);
    // Alt and the underlined letter press the buttons; Ctrl+O and Ctrl+B the menu's entries.
    buttonChooseWorld->setText(tr("&Choose World"));
    buttonChooseWorld->setToolTip(tr("Choose existing worlds from a list (Ctrl+O)"));
    buttonChooseWorld->setStatusTip(chooseWorldStatusTip());
    buttonOpenWorld->setText(tr("&Browse"));
    buttonOpenWorld->setToolTip(tr("Browse for your Minecraft World folder (Ctrl+B)"));
    buttonOpenWorld->setStatusTip(tr("Launch file browser and locate world folder..."));
    // Ctrl+O belongs to "Choose World" alone: giving the same key to this button
    // too would make it ambiguous, and Qt then fires neither.
    label_title->setText(QStringLiteral("<html><head/><body><p align=\"center\"><img "
                                        "src=\":/Corvane/Resources/gfx/mcbe_logo.png\" width=\"400\"/></p></body></html>"));
    menu_Help->setTitle(tr("&Help"));
    menu_File->setTitle(tr("&File"));
    //: Help menu: the submenu that picks the windows' language.
    menu_Language->setTitle(tr("&Language"));
    //: The Language menu's first entry: follow the system's language.
    actionSystemLanguage->setText(tr("System default"));
}

void applySavedLanguage() {
    installLanguage(chooseLanguage(readSettingText(QStringLiteral("Program"), QStringLiteral("language")),
                                   QLocale::system().uiLanguages()));
}

QString browseStartFolder() {
    const QStringList locations = worldChooserLocations();
    return locations.isEmpty() ? firstKnownWorldLocation() : locations.first();
}

Corvane::Corvane(QWidget* parent) : QMainWindow(parent) {
    ui.setupUi(this);
    connect(ui.buttonChooseWorld, &QToolButton::clicked, this, &Corvane::chooseWorld);
    connect(ui.buttonOpenWorld, &QToolButton::clicked, this, &Corvane::browseWorld);
    connect(ui.actionChooseWorld, &QAction::triggered, this, &Corvane::chooseWorld);
    connect(ui.actionOpenWorld, &QAction::triggered, this, &Corvane::browseWorld);
    connect(ui.actionAbout, &QAction::triggered, this, &Corvane::openAbout);
    for (QAction* a : ui.menu_Language->actions())
        if (a->isCheckable()) connect(a, &QAction::triggered, this, [this, a] { chooseLanguage(a->data().toString()); });
    showLanguageChoice();
    setWindowTitle(appTitle);
    fitWindowToScreen(this);
}

Corvane::~Corvane() = default;

// Qt hands over a close event already accepted, so the empty body lets the window close without
// asking or saving anything.
void Corvane::closeEvent(QCloseEvent*) {}

bool Corvane::checkWorld(QString worldFolder, QString type) {
    if (worldFolderParts(worldFolder.toStdString()).nameFile) return true;
    const QString text = type == QLatin1String("file")
                             ? QCoreApplication::translate("Corvane", "World files not found in selected file.")
                             : QCoreApplication::translate("Corvane", "World files not found in selected folder.");
    // An error box carries the warning icon, never the information one.
    //: Title of the box that says the chosen folder holds no world.
    QMessageBox::warning(this, QCoreApplication::translate("Corvane", "ERROR:"), text, QMessageBox::Ok);
    return false;
}

void Corvane::chooseWorld() {
    // The chooser's constructor scans the world folders before it returns, which can take a while,
    // hence the wait cursor. Override cursors form a stack, so each one set needs its own restore,
    // as at the end here.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Only closingChooserWindow, through worldChooserClosed, enables this window again, so the
    // chooser must emit it whichever way it is closed. As a window of its own, created after this
    // call, the chooser stays enabled although its parent is not.
    setEnabled(false);
    auto* chooser = new worldChooser(this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &worldChooser::loadWorldSignal, this, &Corvane::loadWorld);
    chooser->show();
    connect(chooser, &worldChooser::closingChooserWindow, this, &Corvane::worldChooserClosed);
    QApplication::restoreOverrideCursor();
}

void Corvane::browseWorld() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("Corvane", "Select World Folder..."), browseStartFolder(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling the dialog gives an empty string. Passed on, it would make checkWorld look for
    // the file directly under "/" and show an error to someone who only cancelled.
    if (folder.isEmpty()) return;
    if (!checkWorld(folder, QStringLiteral("folder"))) return;
    loadWorld(folder);
}

void Corvane::loadWorld(QString worldDir) {
    // One window per world opened, gone once closed: "Change World" brings this
    // window back before it goes.
    auto* window = new worldWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Both connections are made before the world is handed over, so a signal sent from within
    // receiveWorldDirectory is not missed.
    connect(window, &worldWindow::closingWindow, this, &Corvane::worldWindowClosed);
    connect(window, &worldWindow::exitAll, this, &Corvane::exitAllMain);
    window->show();
    window->receiveWorldDirectory(worldDir);
    emit sendWorldDirectory(worldDir);
    // Hidden rather than closed, so worldWindowClosed can show the same window again. Hiding also
    // ends its application modality, which would otherwise keep input from the new window.
    hide();
}

void Corvane::worldChooserClosed() {
    // Harmless to repeat, and it has to be: cancelling the chooser emits the signal twice.
    setEnabled(true);
}

void Corvane::worldWindowClosed() {
    show();
}

void Corvane::openAbout() {
    //: Title of the About box; %1 is the program's name.
    QMessageBox::about(this, tr("About %1").arg(appTitle), aboutBoxText());
}

void Corvane::chooseLanguage(const QString& choice) {
    writeSetting(QStringLiteral("Program"), QStringLiteral("language"), choice);
    installLanguage(::chooseLanguage(choice, QLocale::system().uiLanguages()));
    // Every other window is made when it is opened, in the language then in use.
    ui.retranslateUi(this);
    showLanguageChoice();
}

void Corvane::showLanguageChoice() {
    const QString saved = readSettingText(QStringLiteral("Program"), QStringLiteral("language"));
    // A saved choice shows as itself; anything else (none, "system", a language
    // no longer shipped) as the system's.
    bool named = false;
    for (QAction* a : ui.menu_Language->actions()) named = named || (a->data().toString() == saved && a->isCheckable());
    for (QAction* a : ui.menu_Language->actions()) {
        if (!a->isCheckable()) continue;
        const QString code = a->data().toString();
        a->setChecked(named && saved != kSystemLanguage ? code == saved : code == kSystemLanguage);
    }
}



void Corvane::exitAllMain() {
    // Passes through closeEvent, which does not object, so the exit needs no confirmation here.
    close();
}
