#pragma once
// The "Areas..." panel: besides the safe area typed in the world window, each
// dimension keeps any number of rectangles and circles, each widened by the
// dimension's margin. Nothing reaches the world window until OK; Cancel (or
// Escape) leaves its areas as they were.
#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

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
    // What is wrong with the values typed, in one sentence; empty when nothing is.
    QString problem() const;
    void showProblem(const QString& problem);

    keepArea area_;
    QPushButton* ok_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* fields_[4] = {};  // x1, z1, x2, z2 or x, z, radius
    QLabel* error_ = nullptr;
};

// What "Add from world" reads: which kinds, and the radius in chunks around the
// points (players, spawn, portals); and the chunks with player evidence, by
// kind, widened by a margin.
class worldAreasPicker : public QDialog {
    Q_OBJECT

public:
    explicit worldAreasPicker(QWidget* parent = nullptr);
    unsigned kinds() const;
    int radiusChunks() const;
    // Bits 1 << terrain::evidenceKind; 0 when the chunks with player evidence
    // are not asked for.
    unsigned evidenceKinds() const;
    int evidenceMargin() const;
    int minBlocks() const;

private:
    void updateOk();

    QCheckBox* kinds_[6] = {};
    QSpinBox* radius_ = nullptr;
    QCheckBox* evidence_ = nullptr;
    QCheckBox* evidenceKinds_[6] = {};
    QSpinBox* evidenceMargin_ = nullptr;
    QSpinBox* minBlocks_ = nullptr;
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
    // The areas behind the list's current row: one, or a run of areas of one
    // name (nearby chunks with player evidence) shown as one row.
    std::pair<size_t, size_t> currentAreas(int dimension) const;
    void updateButtons();
    void editNew(const keepArea& area);
    // What the picker asked "Add from world" to read, kept for when the read is over.
    struct worldReadChoice {
        unsigned kinds = 0, evidenceKinds = 0;
        uint32_t minBlocks = 0;
        int evidenceMargin = 0;
    };
    // What "Add from world" read, once the read is over: added and told.
    void addWorldAreas(const worldRead& read, const worldReadChoice& choice);

    QString worldDir_;
    areasFile areas_;
    QTabWidget* tabs_ = nullptr;
    QListWidget* lists_[3] = {};
    std::vector<std::pair<size_t, size_t>> rows_[3];  // per row: first area, how many
    QSpinBox* margins_[3] = {};
    QPushButton* editButton_ = nullptr;
    QLabel* note_ = nullptr;  // what the last import or export did
    QPushButton* removeButton_ = nullptr;
};
