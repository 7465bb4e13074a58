#pragma once
// The "Areas..." panel: besides the safe area typed in the world window, each
// dimension keeps any number of rectangles and circles, each widened by the
// dimension's margin. Nothing reaches the world window until OK; Cancel (or
// Escape) leaves its areas as they were.
#include <QDialog>
#include <QString>

#include "engine/areas_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
struct worldRead;

// One area, new or to be changed: a name and the shape's block values. OK
// checks the values and stays open with the reason shown when they are unusable.
class areaEditor : public QDialog {
    Q_OBJECT

public:
    areaEditor(const keepArea& area, QWidget* parent = nullptr);
    keepArea area() const { return area_; }

public slots:
    void accept() override;

private:
    keepArea area_;
    QLineEdit* name_ = nullptr;
    QLineEdit* fields_[4] = {};  // x1, z1, x2, z2 or x, z, radius
    QLabel* error_ = nullptr;
};

// What "Add from world" reads: which kinds, and the radius in chunks around the
// points (players, spawn, portals).
class worldAreasPicker : public QDialog {
    Q_OBJECT

public:
    explicit worldAreasPicker(QWidget* parent = nullptr);
    unsigned kinds() const;
    int radiusChunks() const;

private:
    QCheckBox* kinds_[6] = {};
    QSpinBox* radius_ = nullptr;
    QPushButton* ok_ = nullptr;
};

class areasDialog : public QDialog {
    Q_OBJECT

public:
    areasDialog(const QString& worldDir, const areasFile& areas, QWidget* parent = nullptr);
    areasFile areas() const;

    // The dimension whose tab is shown.
    int currentDimension() const;

    // Import and export without the file dialogs: a file that cannot be used is
    // refused with its reason and changes nothing.
    bool importFrom(const QString& path);
    bool exportTo(const QString& path);

public slots:
    void addRectangle();
    void addCircle();
    void addFromWorld();
    void editArea();
    void removeArea();
    void importFile();
    void exportFile();

private:
    void showAreas(int dimension);
    void updateButtons();
    void editNew(const keepArea& area);
    // What "Add from world" read, once the read is over: added and told.
    void addWorldAreas(const worldRead& read);

    QString worldDir_;
    areasFile areas_;
    QTabWidget* tabs_ = nullptr;
    QListWidget* lists_[3] = {};
    QSpinBox* margins_[3] = {};
    QPushButton* editButton_ = nullptr;
    QLabel* note_ = nullptr;  // what the last import or export did
    QPushButton* removeButton_ = nullptr;
};
