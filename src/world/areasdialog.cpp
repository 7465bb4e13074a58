#include "world/areasdialog.h"

#include "world/coordinatefield.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <climits>
#include <atomic>
#include <memory>

#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "engine/prune_values.h"
#include "engine/run_messages.h"
#include "engine/world_options.h"
#include "engine/world_areas.h"
#include "leveldb/db.h"
#include "terrain/evidence.h"
#include "world/areasstore.h"

namespace {

const char* const kListNames[3] = {"overworldAreas", "netherAreas", "endAreas"};
const char* const kMarginNames[3] = {"overworldMargin", "netherMargin", "endMargin"};

QString number(int64_t v) { return QString::number(static_cast<qlonglong>(v)); }

QString areaText(const keepArea& a) { return QString::fromStdString(describeArea(a)); }

// "1 place", "32 places": what the tab, the Areas button and the message count.
QString placesText(size_t n) { return n == 1 ? QStringLiteral("1 place") : QStringLiteral("%1 places").arg(n); }

// Where a place of n areas from first lies: the blocks around all of them, and
// the chunks they keep (before the dimension's margin).
QString placeText(const std::vector<keepArea>& all, size_t first, size_t n) {
    int64_t x1 = INT64_MAX, z1 = INT64_MAX, x2 = INT64_MIN, z2 = INT64_MIN;
    dimensionValues place;
    place.trim = true;
    place.rectangle = false;
    for (size_t k = first; k < first + n; ++k) {
        const keepArea& a = all[k];
        const bool circle = a.kind == keepArea::shape::circle;
        x1 = std::min(x1, circle ? a.x - a.radius : std::min(a.x1, a.x2));
        x2 = std::max(x2, circle ? a.x + a.radius : std::max(a.x1, a.x2));
        z1 = std::min(z1, circle ? a.z - a.radius : std::min(a.z1, a.z2));
        z2 = std::max(z2, circle ? a.z + a.radius : std::max(a.z1, a.z2));
        place.areas.push_back(a);
    }
    QString text = QStringLiteral("X %1 to %2, Z %3 to %4").arg(x1).arg(x2).arg(z1).arg(z2);
    // Counted chunk by chunk over the box around them, when that box is of a
    // size a place of player evidence has.
    const int64_t cx1 = blockToChunk(x1), cx2 = blockToChunk(x2), cz1 = blockToChunk(z1), cz2 = blockToChunk(z2);
    if ((cx2 - cx1 + 1) * (cz2 - cz1 + 1) <= 1000000) {
        const DimensionRule rule = narrowBounds(place);
        uint64_t chunks = 0;
        for (int64_t x = cx1; x <= cx2; ++x)
            for (int64_t z = cz1; z <= cz2; ++z)
                if (rule.areas && rule.areas->contains(int32_t(x), int32_t(z))) ++chunks;
        text += QStringLiteral(" (%1 chunk%2)").arg(chunks).arg(chunks == 1 ? QString() : QStringLiteral("s"));
    }
    return text;
}

}  // namespace

// What reading the world's own areas came to.
struct worldRead {
    enum class status { Ok, InUse, Failed, Cancelled } result = status::Ok;
    std::string error;
    worldAreas found;
    terrain::worldEvidence evidence;
};

namespace {

worldRead readAreasOfWorld(const std::string& worldDir, unsigned kinds, int64_t radiusBlocks, unsigned evidenceKinds,
                           const std::atomic<bool>* cancel) {
    worldRead r;
    std::unique_ptr<ReadOnlyDatabase> db;
    const leveldb::Status opened = openDatabaseReadOnly(worldDir + "/db", &db);
    if (!opened.ok()) {
        r.result = opened.IsInUse() ? worldRead::status::InUse : worldRead::status::Failed;
        r.error = opened.ToString();
        return r;
    }
    if (kinds && !readWorldAreas(db->get(), worldDir, kinds, radiusBlocks, &r.found, &r.error, cancel)) {
        r.result = cancel->load() ? worldRead::status::Cancelled : worldRead::status::Failed;
        return r;
    }
    if (cancel->load()) {
        r.result = worldRead::status::Cancelled;
        return r;
    }
    if (evidenceKinds && !terrain::readWorldEvidence(db->get(), evidenceKinds, nullptr, &r.evidence, &r.error, cancel))
        r.result = cancel->load() ? worldRead::status::Cancelled : worldRead::status::Failed;
    return r;
}

// The picker's words for the kinds of evidence, by kind.
const char* const kEvidenceTexts[terrain::kEvidenceKinds] = {
    "Built blocks",  "Used containers", "Signs with text", "Beds", "Item frames and armor stands",
    "Tamed, named or leashed animals"};

}  // namespace

areaEditor::areaEditor(const keepArea& area, QWidget* parent) : QDialog(parent), area_(area) {
    setObjectName(QStringLiteral("areaEditor"));
    const bool circle = area.kind == keepArea::shape::circle;
    setWindowTitle(circle ? QStringLiteral("Circle Area") : QStringLiteral("Rectangle Area"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    name_ = new QLineEdit(QString::fromStdString(area.name), this);
    name_->setObjectName(QStringLiteral("areaName"));
    form->addRow(QStringLiteral("Name:"), name_);
    const QStringList labels = circle ? QStringList{"Centre X:", "Centre Z:", "Radius (blocks):"}
                                      : QStringList{"From X:", "From Z:", "To X:", "To Z:"};
    const int64_t values[4] = {circle ? area.x : area.x1, circle ? area.z : area.z1, circle ? area.radius : area.x2,
                               area.z2};
    const char* const names[4] = {"areaX1", "areaZ1", "areaX2", "areaZ2"};
    for (int i = 0; i < labels.size(); ++i) {
        fields_[i] = new QLineEdit(number(values[i]), this);
        fields_[i]->setObjectName(QLatin1String(names[i]));
        form->addRow(labels[i], fields_[i]);
    }
    layout->addLayout(form);
    auto* hint = new QLabel(circle ? QStringLiteral("Every chunk with a block within the radius of the centre is kept.")
                                   : QStringLiteral("Every chunk holding a block between the two corners is kept."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("areaError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #ff6b5e; font-weight: bold;"));
    error_->hide();
    layout->addWidget(error_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("areaButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &areaEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &areaEditor::reject);
    layout->addWidget(buttons);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    // Checked as the user types, by the rule of the form's fields: what is
    // wrong shows at once, and OK waits until nothing is.
    for (QLineEdit* f : fields_) {
        if (!f) continue;
        f->setValidator(new blockCoordinateValidator(f));
        connect(f, &QLineEdit::textChanged, this, [this] { showProblem(problem()); });
    }
    showProblem(problem());
}

QString areaEditor::problem() const {
    static const char* const rectangleNames[4] = {"From X", "From Z", "To X", "To Z"};
    static const char* const circleNames[3] = {"Centre X", "Centre Z", "Radius"};
    keepArea a = area_;
    const bool circle = a.kind == keepArea::shape::circle;
    qint64 v[4] = {};
    for (int i = 0; i < (circle ? 3 : 4); ++i) {
        const QString problem = coordinateProblem(checkCoordinate(fields_[i]->text(), &v[i]));
        if (!problem.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(circle ? circleNames[i] : rectangleNames[i]), problem);
    }
    if (circle) {
        a.x = v[0], a.z = v[1], a.radius = v[2];
    } else {
        a.x1 = v[0], a.z1 = v[1], a.x2 = v[2], a.z2 = v[3];
    }
    return QString::fromStdString(checkArea(a));
}

void areaEditor::showProblem(const QString& problem) {
    error_->setText(problem);
    error_->setVisible(!problem.isEmpty());
    if (ok_) ok_->setEnabled(problem.isEmpty());
}

void areaEditor::accept() {
    keepArea a = area_;
    a.name = name_->text().trimmed().toStdString();
    int64_t v[4] = {};
    const bool circle = a.kind == keepArea::shape::circle;
    for (int i = 0; i < (circle ? 3 : 4); ++i) {
        bool ok = false;
        v[i] = fields_[i]->text().trimmed().toLongLong(&ok);
        if (!ok) {
            error_->setText(QStringLiteral("\"%1\" is not a whole number of blocks.").arg(fields_[i]->text()));
            error_->show();
            fields_[i]->setFocus();
            return;
        }
    }
    if (circle) {
        a.x = v[0], a.z = v[1], a.radius = v[2];
    } else {
        a.x1 = v[0], a.z1 = v[1], a.x2 = v[2], a.z2 = v[3];
    }
    const std::string problem = checkArea(a);
    if (!problem.empty()) {
        error_->setText(QString::fromStdString(problem));
        error_->show();
        return;
    }
    area_ = a;
    QDialog::accept();
}

worldAreasPicker::worldAreasPicker(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("worldAreasPicker"));
    setWindowTitle(QStringLiteral("Add Areas from the World"));
    // The choices scroll where the screen is too low for them (a small screen at
    // 200 % scaling); the buttons below them stay in sight.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pickerScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    layout->addWidget(new QLabel(QStringLiteral("Keep the places the world itself records:"), this));
    struct kindText {
        unsigned kind;
        const char* name;
        const char* text;
        bool checked;
    };
    const kindText texts[6] = {
        {kAreaPlayers, "kindPlayers", "Every player's last position", true},
        {kAreaSpawn, "kindSpawn", "The world spawn", true},
        {kAreaTickingAreas, "kindTickingAreas", "Ticking areas (their bounds)", true},
        {kAreaVillages, "kindVillages", "Villages (their bounds)", true},
        {kAreaPortals, "kindPortals", "Both ends of every portal", true},
        {kAreaBlockEntities, "kindBlockEntities", "Every chunk with a chest, sign, bed or other block entity", false},
    };
    for (int i = 0; i < 6; ++i) {
        kinds_[i] = new QCheckBox(QLatin1String(texts[i].text), this);
        kinds_[i]->setObjectName(QLatin1String(texts[i].name));
        kinds_[i]->setProperty("kind", texts[i].kind);
        kinds_[i]->setChecked(texts[i].checked);
        layout->addWidget(kinds_[i]);
    }
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(QStringLiteral("Radius around players, spawn and portals:"), this));
    radius_ = new QSpinBox(this);
    radius_->setObjectName(QStringLiteral("radiusChunks"));
    radius_->setRange(0, 1000);
    radius_->setValue(8);
    radius_->setSuffix(QStringLiteral(" chunks"));
    row->addWidget(radius_);
    row->addStretch();
    layout->addLayout(row);

    // What players left: each chunk that holds it is kept on its own, widened by
    // the margin, never the space between two of them.
    layout->addSpacing(8);
    evidence_ = new QCheckBox(QStringLiteral("Chunks with player evidence:"), this);
    evidence_->setObjectName(QStringLiteral("kindEvidence"));
    layout->addWidget(evidence_);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(24, 0, 0, 0);
    for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
        evidenceKinds_[k] = new QCheckBox(QLatin1String(kEvidenceTexts[k]), this);
        evidenceKinds_[k]->setObjectName(QStringLiteral("evidence_") + QLatin1String(terrain::evidenceWord(k)));
        evidenceKinds_[k]->setChecked(true);
        grid->addWidget(evidenceKinds_[k], k / 2, k % 2);
    }
    layout->addLayout(grid);
    auto* evidenceRow = new QHBoxLayout();
    evidenceRow->setContentsMargins(24, 0, 0, 0);
    auto* marginLabel = new QLabel(QStringLiteral("Margin:"), this);
    evidenceRow->addWidget(marginLabel);
    evidenceMargin_ = new QSpinBox(this);
    evidenceMargin_->setObjectName(QStringLiteral("evidenceMargin"));
    evidenceMargin_->setRange(0, terrain::kMaxEvidenceMargin);
    connect(evidenceMargin_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        evidenceMargin_->setSuffix(v == 1 ? QStringLiteral(" chunk") : QStringLiteral(" chunks"));
    });
    evidenceMargin_->setValue(1);
    marginLabel->setBuddy(evidenceMargin_);
    evidenceRow->addWidget(evidenceMargin_);
    evidenceRow->addSpacing(12);
    auto* minLabel = new QLabel(QStringLiteral("Built blocks a chunk, at least:"), this);
    evidenceRow->addWidget(minLabel);
    minBlocks_ = new QSpinBox(this);
    minBlocks_->setObjectName(QStringLiteral("minBlocks"));
    minBlocks_->setRange(1, 100000);
    minBlocks_->setValue(int(terrain::kDefaultMinBlocks));
    minBlocks_->setToolTip(QStringLiteral("Villages and ruins hold a few such blocks too; a build holds more"));
    minLabel->setBuddy(minBlocks_);
    evidenceRow->addWidget(minBlocks_);
    evidenceRow->addStretch();
    layout->addLayout(evidenceRow);
    auto enableEvidence = [this] {
        const bool on = evidence_->isChecked();
        for (QCheckBox* c : evidenceKinds_) c->setEnabled(on);
        evidenceMargin_->setEnabled(on);
        minBlocks_->setEnabled(on && evidenceKinds_[terrain::kBuilt]->isChecked());
    };
    connect(evidence_, &QCheckBox::toggled, this, enableEvidence);
    enableEvidence();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("Read the World"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    // Opens with every choice in sight where the screen has the room.
    const QMargins m = outer->contentsMargins();
    resize(body->sizeHint().width() + m.left() + m.right() + scroll->verticalScrollBar()->sizeHint().width(),
           body->sizeHint().height() + buttons->sizeHint().height() + outer->spacing() + m.top() + m.bottom());
    fitWindowToScreen(this);
    // Nothing ticked, nothing to read.
    for (QCheckBox* c : kinds_) connect(c, &QCheckBox::toggled, this, &worldAreasPicker::updateOk);
    for (QCheckBox* c : evidenceKinds_) {
        connect(c, &QCheckBox::toggled, this, &worldAreasPicker::updateOk);
        connect(c, &QCheckBox::toggled, this, enableEvidence);
    }
    connect(evidence_, &QCheckBox::toggled, this, &worldAreasPicker::updateOk);
}

void worldAreasPicker::updateOk() { ok_->setEnabled(kinds() != 0 || evidenceKinds() != 0); }

unsigned worldAreasPicker::evidenceKinds() const {
    if (!evidence_->isChecked()) return 0;
    unsigned k = 0;
    for (int i = 0; i < terrain::kEvidenceKinds; ++i)
        if (evidenceKinds_[i]->isChecked()) k |= 1u << i;
    return k;
}

int worldAreasPicker::evidenceMargin() const { return evidenceMargin_->value(); }

int worldAreasPicker::minBlocks() const { return minBlocks_->value(); }

unsigned worldAreasPicker::kinds() const {
    unsigned k = 0;
    for (QCheckBox* c : kinds_)
        if (c->isChecked()) k |= c->property("kind").toUInt();
    return k;
}

int worldAreasPicker::radiusChunks() const { return radius_->value(); }

areasDialog::areasDialog(const QString& worldDir, const areasFile& areas, QWidget* parent)
    : QDialog(parent), worldDir_(worldDir), areas_(areas) {
    setObjectName(QStringLiteral("areasDialog"));
    setWindowTitle(appTitle + QStringLiteral(" - Keep Areas"));
    resize(640, 460);
    fitWindowToScreen(this);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("The safe area typed in the window is always kept. The areas below are "
                                            "kept as well, and the margin widens every area of the dimension, the "
                                            "safe area included."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("areaTabs"));
    for (int d = 0; d < 3; ++d) {
        auto* page = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(page);
        lists_[d] = new QListWidget(page);
        lists_[d]->setObjectName(QLatin1String(kListNames[d]));
        pageLayout->addWidget(lists_[d], 1);
        auto* marginRow = new QHBoxLayout();
        auto* marginLabel = new QLabel(QStringLiteral("Margin around every area:"), page);
        margins_[d] = new QSpinBox(page);
        margins_[d]->setObjectName(QLatin1String(kMarginNames[d]));
        margins_[d]->setRange(0, kMaxMargin);
        margins_[d]->setSuffix(QStringLiteral(" chunks"));
        margins_[d]->setValue(areas_.margin[d]);
        marginLabel->setBuddy(margins_[d]);
        marginRow->addWidget(marginLabel);
        marginRow->addWidget(margins_[d]);
        marginRow->addStretch();
        pageLayout->addLayout(marginRow);
        tabs_->addTab(page, QLatin1String(dimensionName(d)));
        connect(lists_[d], &QListWidget::currentRowChanged, this, &areasDialog::updateButtons);
        connect(lists_[d], &QListWidget::itemDoubleClicked, this, &areasDialog::editArea);
        showAreas(d);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &areasDialog::updateButtons);

    auto* body = new QHBoxLayout();
    body->addWidget(tabs_, 1);
    auto* side = new QVBoxLayout();
    auto addButton = [this, side](const char* name, const QString& text, void (areasDialog::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    addButton("addRectangleButton", QStringLiteral("Add &Rectangle..."), &areasDialog::addRectangle);
    addButton("addCircleButton", QStringLiteral("Add &Circle..."), &areasDialog::addCircle);
    addButton("addFromWorldButton", QStringLiteral("Add from &World..."), &areasDialog::addFromWorld);
    editButton_ = addButton("editButton", QStringLiteral("&Edit..."), &areasDialog::editArea);
    removeButton_ = addButton("removeButton", QStringLiteral("Re&move"), &areasDialog::removeArea);
    // Import and Export sit with OK and Cancel, so the column of buttons is short
    // enough for a small screen at 200 % scaling.
    QPushButton* fileButtons[] = {
        addButton("importButton", QStringLiteral("&Import..."), &areasDialog::importFile),
        addButton("exportButton", QStringLiteral("E&xport..."), &areasDialog::exportFile)};
    for (QPushButton* b : fileButtons) side->removeWidget(b);
    side->addStretch();
    body->addLayout(side);
    layout->addLayout(body, 1);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("areasNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();
    layout->addWidget(note_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dialogButtons"));
    for (QPushButton* b : fileButtons) buttons->addButton(b, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    updateButtons();
}

areasFile areasDialog::areas() const {
    areasFile a = areas_;
    for (int d = 0; d < 3; ++d) {
        a.margin[d] = margins_[d]->value();
        a.present[d] = !a.areas[d].empty() || a.margin[d] != 0;
    }
    return a;
}

int areasDialog::currentDimension() const { return tabs_->currentIndex(); }

void areasDialog::showAreas(int d) {
    QListWidget* list = lists_[d];
    const int row = list->currentRow();
    list->clear();
    rows_[d].clear();
    const std::vector<keepArea>& all = areas_.areas[d];
    for (size_t i = 0; i < all.size();) {
        // A place of player evidence is many areas of one name: one row, which
        // says where it lies and what it keeps.
        const size_t n = placeLength(all, i);
        rows_[d].emplace_back(i, n);
        if (n == 1) {
            list->addItem(areaText(all[i]));
        } else {
            const QString where = placeText(all, i, n);
            auto* item = new QListWidgetItem(QStringLiteral("%1: %2 areas, %3")
                                                 .arg(QString::fromStdString(all[i].name))
                                                 .arg(n)
                                                 .arg(where));
            QStringList tip;
            constexpr size_t kShown = 8;
            for (size_t k = i; k < i + std::min(n, kShown); ++k) tip << areaText(all[k]);
            if (n > kShown) tip << QStringLiteral("... and %1 more").arg(n - kShown);
            item->setToolTip(tip.join(QLatin1Char('\n')));
            list->addItem(item);
        }
        i += n;
    }
    if (list->count() > 0) list->setCurrentRow(std::min(std::max(row, 0), list->count() - 1));
    // The tab counts the rows below it: places, as the Areas button does.
    tabs_->setTabText(d, areas_.areas[d].empty() ? QLatin1String(dimensionName(d))
                                                 : QStringLiteral("%1 (%2)").arg(QLatin1String(dimensionName(d)),
                                                                                 placesText(list->count())));
    updateButtons();
}

std::pair<size_t, size_t> areasDialog::currentAreas(int d) const {
    const int row = d >= 0 && d < 3 ? lists_[d]->currentRow() : -1;
    if (row < 0 || row >= int(rows_[d].size())) return {0, 0};
    return rows_[d][size_t(row)];
}

void areasDialog::updateButtons() {
    if (!editButton_) return;  // still being built
    const int d = currentDimension();
    const size_t n = currentAreas(d).second;
    // A group is removed as a whole; its areas are not edited one by one.
    editButton_->setEnabled(n == 1);
    removeButton_->setEnabled(n >= 1);
}

void areasDialog::editNew(const keepArea& area) {
    areaEditor editor(area, this);
    if (editor.exec() != QDialog::Accepted) return;
    const int d = currentDimension();
    areas_.areas[d].push_back(editor.area());
    showAreas(d);
    lists_[d]->setCurrentRow(lists_[d]->count() - 1);
}

void areasDialog::addRectangle() {
    const int n = int(areas_.areas[currentDimension()].size()) + 1;
    editNew(keepArea::rectangle(QStringLiteral("Area %1").arg(n).toStdString(), 0, 0, 0, 0));
}

void areasDialog::addCircle() {
    const int n = int(areas_.areas[currentDimension()].size()) + 1;
    editNew(keepArea::circle(QStringLiteral("Area %1").arg(n).toStdString(), 0, 0, 128));
}

void areasDialog::editArea() {
    const int d = currentDimension();
    const auto [first, n] = currentAreas(d);
    if (n != 1) return;
    areaEditor editor(areas_.areas[d][first], this);
    if (editor.exec() != QDialog::Accepted) return;
    areas_.areas[d][first] = editor.area();
    showAreas(d);
}

void areasDialog::removeArea() {
    const int d = currentDimension();
    const auto [first, n] = currentAreas(d);
    if (n == 0) return;
    auto& list = areas_.areas[d];
    list.erase(list.begin() + std::ptrdiff_t(first), list.begin() + std::ptrdiff_t(first + n));
    showAreas(d);
}

void areasDialog::addFromWorld() {
    worldAreasPicker picker(this);
    if (picker.exec() != QDialog::Accepted || (picker.kinds() == 0 && picker.evidenceKinds() == 0)) return;
    const unsigned kinds = picker.kinds();
    const int64_t radiusBlocks = int64_t(picker.radiusChunks()) * 16;
    const unsigned evidenceKinds = picker.evidenceKinds();

    // A read-only pass over the whole database: on a worker thread, so the
    // window keeps answering; cancelling it stops the read and adds nothing.
    auto* progress = new QProgressDialog(evidenceKinds ? QStringLiteral("Reading what the world records and what players left...")
                                                       : QStringLiteral("Reading what the world records..."),
                                         QStringLiteral("Cancel"), 0, 0, this);
    progress->setWindowTitle(appTitle);
    progress->setWindowModality(Qt::WindowModal);
    showProgressSoon(progress);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    connect(progress, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });
    // A panel closed mid-read leaves nothing reading the world behind it.
    connect(this, &QObject::destroyed, [cancel] { *cancel = true; });
    worldReadChoice choice;
    choice.kinds = kinds;
    choice.evidenceKinds = evidenceKinds;
    choice.minBlocks = uint32_t(picker.minBlocks());
    choice.evidenceMargin = picker.evidenceMargin();
    auto* watcher = new QFutureWatcher<worldRead>(this);
    connect(watcher, &QFutureWatcher<worldRead>::finished, this, [this, watcher, progress, choice] {
        delete progress;
        watcher->deleteLater();
        addWorldAreas(watcher->result(), choice);
    });
    const std::string dir = worldDir_.toStdString();
    watcher->setFuture(QtConcurrent::run([dir, kinds, radiusBlocks, evidenceKinds, cancel] {
        return readAreasOfWorld(dir, kinds, radiusBlocks, evidenceKinds, cancel.get());
    }));
}

void areasDialog::addWorldAreas(const worldRead& read, const worldReadChoice& choice) {
    const unsigned kinds = choice.kinds;
    const unsigned evidenceKinds = choice.evidenceKinds;
    if (read.result == worldRead::status::Cancelled) {
        note_->setText(QStringLiteral("Reading the world was cancelled. No area was added."));
        note_->show();
        return;
    }
    if (read.result == worldRead::status::InUse) {
        QMessageBox::warning(this, QStringLiteral("World in use"),
                             worldInUseText(worldDir_) + QStringLiteral("\nNo area was added."));
        return;
    }
    if (read.result == worldRead::status::Failed) {
        QMessageBox::warning(this, QStringLiteral("World not readable"),
                             QStringLiteral("The world's records could not be read (%1).\nNo area was added.")
                                 .arg(QString::fromStdString(read.error)));
        return;
    }
    QStringList added, evidence;
    for (int d = 0; d < 3; ++d) {
        const std::vector<keepArea>& found = read.found.areas[d];
        areas_.areas[d].insert(areas_.areas[d].end(), found.begin(), found.end());
        added << QStringLiteral("%1: %2").arg(QLatin1String(dimensionName(d)), placesText(countPlaces(found)));
        if (evidenceKinds) {
            uint64_t chunks = 0;
            std::vector<keepArea> areas =
                terrain::evidenceAreas(read.evidence.chunks[d], evidenceKinds, choice.minBlocks, nullptr,
                                       choice.evidenceMargin, &chunks);
            const size_t places = countPlaces(areas);
            areas_.areas[d].insert(areas_.areas[d].end(), std::make_move_iterator(areas.begin()),
                                   std::make_move_iterator(areas.end()));
            evidence << QStringLiteral("%1: %2 chunk%3 in %4")
                            .arg(QLatin1String(dimensionName(d)))
                            .arg(static_cast<qulonglong>(chunks))
                            .arg(chunks == 1 ? QString() : QStringLiteral("s"))
                            .arg(placesText(places));
        }
        showAreas(d);
    }
    QString text;
    if (kinds) text = QStringLiteral("Places added from the world (%1).").arg(added.join(QStringLiteral(", ")));
    if (evidenceKinds) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QStringLiteral("Chunks with player evidence, each kept with a margin of %1 chunk%2 (%3).")
                    .arg(choice.evidenceMargin)
                    .arg(choice.evidenceMargin == 1 ? QString() : QStringLiteral("s"))
                    .arg(evidence.join(QStringLiteral(", ")));
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Areas from the World"), text, QMessageBox::Ok, this);
    std::vector<std::string> unread = read.found.skipped;
    unread.insert(unread.end(), read.evidence.skipped.begin(), read.evidence.skipped.end());
    if (!unread.empty()) {
        QStringList skipped;
        for (const std::string& s : unread) skipped << QString::fromStdString(s);
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(QStringLiteral("%1 records could not be read and were skipped; see the details.")
                                   .arg(skipped.size()));
        box.setDetailedText(skipped.join(QLatin1Char('\n')));
    }
    box.exec();
}

bool areasDialog::importFrom(const QString& path) {
    areasFile file;
    QString error;
    if (!importAreas(path, &file, &error)) {
        QMessageBox::warning(this, QStringLiteral("Import Areas"),
                             error + QStringLiteral("\nNothing was imported."));
        return false;
    }
    // The dimensions the file names take its areas and margin; the others stay.
    for (int d = 0; d < 3; ++d) {
        if (!file.present[d]) continue;
        areas_.areas[d] = file.areas[d];
        margins_[d]->setValue(file.margin[d]);
        showAreas(d);
    }
    return true;
}

bool areasDialog::exportTo(const QString& path) {
    QString error;
    const areasFile out = areas();
    if (!exportAreas(path, out, &error)) {
        QMessageBox::warning(this, QStringLiteral("Export Areas"), error);
        return false;
    }
    // Said where the user will see it, without a box to dismiss.
    size_t count = 0;
    for (const auto& list : out.areas) count += list.size();
    note_->setText(QStringLiteral("Exported %1 area%2 to %3")
                       .arg(count)
                       .arg(count == 1 ? QString() : QStringLiteral("s"))
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    note_->show();
    return true;
}

void areasDialog::importFile() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import Keep Areas"), QString(),
                                                      QStringLiteral("Keep areas (*.json);;All files (*)"));
    if (!path.isEmpty()) importFrom(path);
}

void areasDialog::exportFile() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Keep Areas"),
                                                      QStringLiteral("keep-areas.json"),
                                                      QStringLiteral("Keep areas (*.json);;All files (*)"));
    if (!path.isEmpty()) exportTo(path);
}
