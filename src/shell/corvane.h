#pragma once
// The first window: pick a world from the game's list or browse for its folder,
// then hand it to a new world window.
#include <QCoreApplication>
#include <QMainWindow>
#include <QString>

class QAction;
class QCloseEvent;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QSpacerItem;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The form: non-owning pointers in the order the form creates the objects; they
// belong to the window through Qt's parent-child tree.
struct Ui_CorvaneClass {
    // Its texts are the main window's: one context for translators.
    Q_DECLARE_TR_FUNCTIONS(CorvaneClass)

public:
    QAction* actionAbout = nullptr;
    QAction* actionSystemLanguage = nullptr;
    QAction* actionChooseWorld = nullptr;
    QAction* actionOpenWorld = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionMCWorld = nullptr;
    QWidget* centralWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* headerLayout = nullptr;
    QLabel* label_title = nullptr;
    QSpacerItem* verticalSpacer_header = nullptr;
    QHBoxLayout* centralLayout = nullptr;
    QSpacerItem* horizontalSpacer_left = nullptr;
    QToolButton* buttonChooseWorld = nullptr;
    QSpacerItem* horizontalSpacer_middle = nullptr;
    QToolButton* buttonOpenWorld = nullptr;
    QSpacerItem* horizontalSpacer_right = nullptr;
    QSpacerItem* verticalSpacer_footer = nullptr;
    QSpacerItem* horizontalSpacer_footer = nullptr;
    QHBoxLayout* footerLayout = nullptr;
    QLabel* label_author = nullptr;
    QLabel* text_version = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menu_File = nullptr;
    QMenu* menu_Help = nullptr;
    QMenu* menu_Language = nullptr;
    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

class Corvane : public QMainWindow {
    Q_OBJECT

public:
    explicit Corvane(QWidget* parent = nullptr);
    ~Corvane() override;

signals:
    // The world a new world window was opened on, for whoever watches; the
    // window itself is given it by a call.
    void sendWorldDirectory(QString worldDir);

public slots:
    bool checkWorld(QString worldFolder, QString type);
    void chooseWorld();
    void browseWorld();
    void loadWorld(QString worldDir);
    void worldChooserClosed();
    void worldWindowClosed();
    void openAbout();
    void exitAllMain();
    // Installs the language chosen in the Language menu ("system" or a code),
    // remembers it and shows this window in it.
    void chooseLanguage(const QString& choice);

private:
    void showLanguageChoice();


protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_CorvaneClass ui;
};

// Where the folder dialog opens: the first known world location that exists, or
// the first the game would make when none does.
QString browseStartFolder();

// Installs the language saved by the Language menu, or the system's. Needs the
// application object; call it before the first window is made.
void applySavedLanguage();
