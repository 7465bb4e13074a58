#pragma once
// The dialog that lists the worlds the game keeps, newest first, and hands the
// clicked one to the main window.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCloseEvent;
class QKeyEvent;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The form: non-owning pointers; the widgets belong to the dialog through Qt's
// parent-child tree.
struct Ui_dialog_worldChooser {
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QListWidget* worldList = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Folders the chooser scans, in order: every known location of the game and its
// launchers that exists (knownWorldLocations, the one list of them). Paths use
// "/" as separator and never end with one.
QStringList worldChooserLocations();
// Where the game would keep its worlds when no known location exists yet: the
// first of knownWorldLocations, or empty when the system names none.
QString firstKnownWorldLocation();

class worldChooser : public QDialog {
    Q_OBJECT

public:
    explicit worldChooser(QWidget* parent = nullptr);
    // Scans the given folders instead of the known locations; used by tests.
    worldChooser(const QStringList& locations, QWidget* parent);
    ~worldChooser() override;

signals:
    void loadWorldSignal(QString worldDir);
    void closingChooserWindow();

public slots:
    void itemChosen();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter opens the selected world (unless a button has the focus, which then
    // takes the key itself); without a selection it does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillList(const QStringList& locations);

    Ui_dialog_worldChooser ui;
};
