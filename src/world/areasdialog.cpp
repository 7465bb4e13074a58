#include "world/areasdialog.h"

#include "world/coordinatefield.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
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
#include <algorithm>
#include <climits>
#include <atomic>
#include <memory>

#include "app/backgroundtask.h"
#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "engine/prune_values.h"
#include "engine/run_messages.h"
#include "engine/world_options.h"
#include "engine/world_areas.h"
#include "leveldb/db.h"
#include "terrain/areas_from_world.h"
#include "terrain/evidence.h"
#include "world/areasstore.h"

namespace {

// Indexed by dimension, in the same order as the tabs and the lists in areas_.
const char* const kListNames[3] = {"overworldAreas", "netherAreas", "endAreas"};
const char* const kMarginNames[3] = {"overworldMargin", "netherMargin", "endMargin"};

QString number(int64_t v) { return QString::number(static_cast<qlonglong>(v)); }

QString areaText(const keepArea& a) { return uiAreaText(a); }

// "1 place", "32 places": what the tab, the Areas button and the message count.
QString placesText(size_t n) {
    //: A count of places: areas of one name next to each other (a find of player evidence) are one place.
    return n == 1 ? QCoreApplication::translate("areasDialog", "1 place")
                  : QCoreApplication::translate("areasDialog", "%1 places").arg(uiNumber(uint64_t(n)));
}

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
    //: Where a place lies: the blocks around all its areas (coordinates, never grouped).
    QString text = QCoreApplication::translate("areasDialog", "X %1 to %2, Z %3 to %4").arg(x1).arg(x2).arg(z1).arg(z2);
    // Counted chunk by chunk over the box around them, when that box is of a
    // size a place of player evidence has.
    const int64_t cx1 = blockToChunk(x1), cx2 = blockToChunk(x2), cz1 = blockToChunk(z1), cz2 = blockToChunk(z2);
    if ((cx2 - cx1 + 1) * (cz2 - cz1 + 1) <= 1000000) {
        const DimensionRule rule = narrowBounds(place);
        uint64_t chunks = 0;
        for (int64_t x = cx1; x <= cx2; ++x)
            for (int64_t z = cz1; z <= cz2; ++z)
                if (rule.areas && rule.areas->contains(int32_t(x), int32_t(z))) ++chunks;
        //: After where a place lies: how many chunks its areas keep.
        text += QLatin1Char(' ') + (chunks == 1 ? QCoreApplication::translate("areasDialog", "(%1 chunk)")
                                                : QCoreApplication::translate("areasDialog", "(%1 chunks)"))
                                       .arg(uiNumber(chunks));
    }
    return text;
}

}  // namespace

// What reading the world's own areas came to.
struct worldRead {
    enum class status { Ok, InUse, Failed, Cancelled } result = status::Ok;
    bool damaged = false;  // Failed on damage: error holds the plain damage message
    std::string error;
    worldAreas found;
    terrain::worldEvidence evidence;
};

namespace {

worldRead readAreasOfWorld(const std::string& worldDir, unsigned kinds, int64_t radiusBlocks, unsigned evidenceKinds,
                           const std::atomic<bool>* cancel) {
    terrain::worldAreasRequest request;
    request.worldDir = worldDir;
    request.kinds = kinds;
    request.radiusBlocks = radiusBlocks;
    request.evidenceKinds = evidenceKinds;
    terrain::worldAreasRead read = terrain::readAreasFromWorld(request, cancel);
    worldRead r;
    using status = terrain::worldAreasStatus;
    r.result = read.status == status::Ok          ? worldRead::status::Ok
               : read.status == status::InUse     ? worldRead::status::InUse
               : read.status == status::Cancelled ? worldRead::status::Cancelled
                                                  : worldRead::status::Failed;
    r.damaged = read.status == status::Damaged;
    r.error = std::move(read.error);
    r.found = std::move(read.found);
    r.evidence = std::move(read.evidence);
    return r;
}

// The picker's words for the kinds of evidence, by kind.
const char* const kEvidenceTexts[terrain::kEvidenceKinds] = {
    //: Kinds of player evidence, each a box: blocks that players placed.
    QT_TRANSLATE_NOOP("worldAreasPicker", "Built blocks"),
    //: Chests, barrels and the like that hold items.
    QT_TRANSLATE_NOOP("worldAreasPicker", "Used containers"),
    QT_TRANSLATE_NOOP("worldAreasPicker", "Signs with text"),
    QT_TRANSLATE_NOOP("worldAreasPicker", "Beds"),
    QT_TRANSLATE_NOOP("worldAreasPicker", "Item frames and armor stands"),
    //: Pets: animals that are tamed, have a name tag or are on a lead.
    QT_TRANSLATE_NOOP("worldAreasPicker", "Tamed, named or leashed animals")};

}  // namespace

areaEditor::areaEditor(const keepArea& area, QWidget* parent) : QDialog(parent), area_(area) {
    setObjectName(QStringLiteral("areaEditor"));
    const bool circle = area.kind == keepArea::shape::circle;
    setWindowTitle(circle ? tr("Circle Area") : tr("Rectangle Area"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    name_ = new QLineEdit(QString::fromStdString(area.name), this);
    name_->setObjectName(QStringLiteral("areaName"));
    //: The name of a keep area.
    form->addRow(tr("Name:"), name_);
    const QStringList labels = circle ? QStringList{tr("Centre X:"), tr("Centre Z:"), tr("Radius (blocks):")}
                                      : QStringList{tr("From X:"), tr("From Z:"), tr("To X:"), tr("To Z:")};
    const int64_t values[4] = {circle ? area.x : area.x1, circle ? area.z : area.z1, circle ? area.radius : area.x2,
                               area.z2};
    const char* const names[4] = {"areaX1", "areaZ1", "areaX2", "areaZ2"};
    for (int i = 0; i < labels.size(); ++i) {
        fields_[i] = new QLineEdit(number(values[i]), this);
        fields_[i]->setObjectName(QLatin1String(names[i]));
        form->addRow(labels[i], fields_[i]);
    }
    layout->addLayout(form);
    auto* hint = new QLabel(circle ? tr("Every chunk with a block within the radius of the centre is kept.")
                                   : tr("Every chunk holding a block between the two corners is kept."),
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
    //: The area editor's fields, naming the one whose value is wrong ("From X: ...").
    static const char* const rectangleNames[4] = {
        QT_TRANSLATE_NOOP("areaEditor", "From X"), QT_TRANSLATE_NOOP("areaEditor", "From Z"),
        QT_TRANSLATE_NOOP("areaEditor", "To X"), QT_TRANSLATE_NOOP("areaEditor", "To Z")};
    static const char* const circleNames[3] = {QT_TRANSLATE_NOOP("areaEditor", "Centre X"),
                                               QT_TRANSLATE_NOOP("areaEditor", "Centre Z"),
                                               QT_TRANSLATE_NOOP("areaEditor", "Radius")};
    keepArea a = area_;
    const bool circle = a.kind == keepArea::shape::circle;
    qint64 v[4] = {};
    for (int i = 0; i < (circle ? 3 : 4); ++i) {
        const QString problem = coordinateProblem(checkCoordinate(fields_[i]->text(), &v[i]));
        if (!problem.isEmpty())
            return QStringLiteral("%1: %2").arg(tr(circle ? circleNames[i] : rectangleNames[i]), problem);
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
            //: %1 is what the user typed.
            error_->setText(tr("\"%1\" is not a whole number of blocks.").arg(fields_[i]->text()));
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
    //: Window title.
    setWindowTitle(tr("Add Areas from the World"));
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
    layout->addWidget(new QLabel(tr("Keep the places the world itself records:"), this));
    struct kindText {
        unsigned kind;
        const char* name;
        const char* text;
        bool checked;
    };
    const kindText texts[6] = {
        {kAreaPlayers, "kindPlayers", QT_TRANSLATE_NOOP("worldAreasPicker", "Every player's last position"), true},
        //: The world's spawn point.
        {kAreaSpawn, "kindSpawn", QT_TRANSLATE_NOOP("worldAreasPicker", "The world spawn"), true},
        //: Ticking areas as the game's /tickingarea command makes them.
        {kAreaTickingAreas, "kindTickingAreas", QT_TRANSLATE_NOOP("worldAreasPicker", "Ticking areas (their bounds)"),
         true},
        {kAreaVillages, "kindVillages", QT_TRANSLATE_NOOP("worldAreasPicker", "Villages (their bounds)"), true},
        //: A Nether portal's two ends: one in the Overworld, one in the Nether.
        {kAreaPortals, "kindPortals", QT_TRANSLATE_NOOP("worldAreasPicker", "Both ends of every portal"), true},
        {kAreaBlockEntities, "kindBlockEntities",
         QT_TRANSLATE_NOOP("worldAreasPicker", "Every chunk with a chest, sign, bed or other block entity"), false},
    };
    for (int i = 0; i < 6; ++i) {
        kinds_[i] = new QCheckBox(tr(texts[i].text), this);
        kinds_[i]->setObjectName(QLatin1String(texts[i].name));
        kinds_[i]->setProperty("kind", texts[i].kind);
        kinds_[i]->setChecked(texts[i].checked);
        layout->addWidget(kinds_[i]);
    }
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(tr("Radius around players, spawn and portals:"), this));
    radius_ = new QSpinBox(this);
    radius_->setObjectName(QStringLiteral("radiusChunks"));
    radius_->setRange(0, 1000);
    radius_->setValue(8);
    //: After a number of chunks in a number field; keep the leading space.
    radius_->setSuffix(tr(" chunks"));
    row->addWidget(radius_);
    row->addStretch();
    layout->addLayout(row);

    // What players left: each chunk that holds it is kept on its own, widened by
    // the margin, never the space between two of them.
    layout->addSpacing(8);
    //: Player evidence: what players left in a chunk (builds, chests, signs, beds, pets).
    evidence_ = new QCheckBox(tr("Chunks with player evidence:"), this);
    evidence_->setObjectName(QStringLiteral("kindEvidence"));
    layout->addWidget(evidence_);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(24, 0, 0, 0);
    for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
        evidenceKinds_[k] = new QCheckBox(tr(kEvidenceTexts[k]), this);
        evidenceKinds_[k]->setObjectName(QStringLiteral("evidence_") + QLatin1String(terrain::evidenceWord(k)));
        evidenceKinds_[k]->setChecked(true);
        grid->addWidget(evidenceKinds_[k], k / 2, k % 2);
    }
    layout->addLayout(grid);
    auto* evidenceRow = new QHBoxLayout();
    evidenceRow->setContentsMargins(24, 0, 0, 0);
    //: How many chunks around each found chunk are kept too.
    auto* marginLabel = new QLabel(tr("Margin:"), this);
    evidenceRow->addWidget(marginLabel);
    evidenceMargin_ = new QSpinBox(this);
    evidenceMargin_->setObjectName(QStringLiteral("evidenceMargin"));
    evidenceMargin_->setRange(0, terrain::kMaxEvidenceMargin);
    connect(evidenceMargin_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        //: After the number 1 in a number field; keep the leading space.
        evidenceMargin_->setSuffix(v == 1 ? tr(" chunk") : tr(" chunks"));
    });
    evidenceMargin_->setValue(1);
    marginLabel->setBuddy(evidenceMargin_);
    evidenceRow->addWidget(evidenceMargin_);
    evidenceRow->addSpacing(12);
    //: The least number of player-built blocks that makes a chunk count.
    auto* minLabel = new QLabel(tr("Built blocks a chunk, at least:"), this);
    evidenceRow->addWidget(minLabel);
    minBlocks_ = new QSpinBox(this);
    minBlocks_->setObjectName(QStringLiteral("minBlocks"));
    minBlocks_->setRange(1, 100000);
    minBlocks_->setValue(int(terrain::kDefaultMinBlocks));
    minBlocks_->setToolTip(tr("Villages and ruins hold a few such blocks too; a build holds more"));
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
    //: Starts reading the world for the chosen places.
    ok_->setText(tr("Read the World"));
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

// Goes by the resulting masks, not by the ticks: the evidence box ticked with none of its kinds
// still counts as nothing to read.
void worldAreasPicker::updateOk() { ok_->setEnabled(kinds() != 0 || evidenceKinds() != 0); }

unsigned worldAreasPicker::evidenceKinds() const {
    // The boxes keep their ticks while greyed out, so the main box has to be asked first.
    if (!evidence_->isChecked()) return 0;
    unsigned k = 0;
    // Kind i is bit i: kinds 0 and 2 ticked give 1 + 4 = 5.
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

// In chunks, as the user typed it; addFromWorld turns it into blocks.
int worldAreasPicker::radiusChunks() const { return radius_->value(); }

areasDialog::areasDialog(const QString& worldDir, const areasFile& areas, QWidget* parent)
    : QDialog(parent), worldDir_(worldDir), areas_(areas) {
    setObjectName(QStringLiteral("areasDialog"));
    //: Window title; %1 is the program's name.
    setWindowTitle(tr("%1 - Keep Areas").arg(appTitle));
    resize(640, 460);
    fitWindowToScreen(this);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The safe area typed in the window is always kept. The areas below are "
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
        auto* marginLabel = new QLabel(tr("Margin around every area:"), page);
        margins_[d] = new QSpinBox(page);
        margins_[d]->setObjectName(QLatin1String(kMarginNames[d]));
        margins_[d]->setRange(0, kMaxMargin);
        //: After a number of chunks in a number field; keep the leading space.
        margins_[d]->setSuffix(tr(" chunks"));
        margins_[d]->setValue(areas_.margin[d]);
        marginLabel->setBuddy(margins_[d]);
        marginRow->addWidget(marginLabel);
        marginRow->addWidget(margins_[d]);
        marginRow->addStretch();
        pageLayout->addLayout(marginRow);
        tabs_->addTab(page, uiDimensionName(d));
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
    addButton("addRectangleButton", tr("Add &Rectangle..."), &areasDialog::addRectangle);
    addButton("addCircleButton", tr("Add &Circle..."), &areasDialog::addCircle);
    //: Adds areas found in the world's own records (players, spawn, portals...).
    addButton("addFromWorldButton", tr("Add from &World..."), &areasDialog::addFromWorld);
    editButton_ = addButton("editButton", tr("&Edit..."), &areasDialog::editArea);
    removeButton_ = addButton("removeButton", tr("Re&move"), &areasDialog::removeArea);
    // Import and Export sit with OK and Cancel, so the column of buttons is short
    // enough for a small screen at 200 % scaling.
    QPushButton* fileButtons[] = {
        //: Reads keep areas from a file.
        addButton("importButton", tr("&Import..."), &areasDialog::importFile),
        //: Writes the keep areas to a file.
        addButton("exportButton", tr("E&xport..."), &areasDialog::exportFile)};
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
        // A dimension without areas still counts when it has a margin, because the margin widens
        // the safe area too. No areas and a margin of 4 is present; no areas and a margin of 0 is
        // not.
        a.present[d] = !a.areas[d].empty() || a.margin[d] != 0;
    }
    return a;
}

// The tabs were added in dimension order, so the tab index is the dimension number.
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
            //: One row for many areas of one name; %1 is the name, %2 how many (always 2 or more), %3 where they lie
            //: ("X 0 to 47, Z 16 to 31 (6 chunks)").
            auto* item = new QListWidgetItem(
                tr("%1: %2 areas, %3").arg(QString::fromStdString(all[i].name), uiNumber(uint64_t(n)), where));
            // Where the place lies first, then its areas, then why Edit is
            // greyed and what to do instead: a place found in the world is
            // one find, its areas are not changed one by one.
            QStringList tip;
            tip << where;
            constexpr size_t kShown = 8;
            for (size_t k = i; k < i + std::min(n, kShown); ++k) tip << areaText(all[k]);
            //: The last line of a tooltip that lists the first areas of a place; %1 is how many are not listed.
            if (n > kShown) tip << tr("... and %1 more").arg(uiNumber(uint64_t(n - kShown)));
            //: The last line of a grouped row's tooltip: why Edit is greyed for it, and what to do instead.
            tip << tr("A place of many areas is removed as a whole, not edited: to keep other ground, remove it "
                      "and add a rectangle or a circle, or add it from the world again.");
            item->setToolTip(tip.join(QLatin1Char('\n')));
            list->addItem(item);
        }
        i += n;
    }
    if (list->count() > 0) list->setCurrentRow(std::min(std::max(row, 0), list->count() - 1));
    // The tab counts the rows below it: places, as the Areas button does.
    tabs_->setTabText(d, areas_.areas[d].empty()
                             ? uiDimensionName(d)
                             : QStringLiteral("%1 (%2)").arg(uiDimensionName(d), placesText(size_t(list->count()))));
    updateButtons();
}

// Gives the first index and the count of areas behind the selected row; a count of 0 means nothing
// is selected, and the index then has no meaning.
std::pair<size_t, size_t> areasDialog::currentAreas(int d) const {
    const int row = d >= 0 && d < 3 ? lists_[d]->currentRow() : -1;
    // Row signals can arrive while showAreas is rebuilding, when rows_ is shorter than the old row
    // number.
    if (row < 0 || row >= int(rows_[d].size())) return {0, 0};
    return rows_[d][size_t(row)];
}

void areasDialog::updateButtons() {
    // Relies on editButton_ being null until it is made. removeButton_ is made straight after it,
    // with no call to this method in between, so one test covers both.
    if (!editButton_) return;  // still being built
    const int d = currentDimension();
    const size_t n = currentAreas(d).second;
    // A group is removed as a whole; its areas are not edited one by one.
    editButton_->setEnabled(n == 1);
    removeButton_->setEnabled(n >= 1);
}

void areasDialog::editNew(const keepArea& area) {
    areaEditor editor(area, this);
    // The editor is modal, so the tab cannot change under it and the dimension can be read
    // afterwards. Cancel leaves the list untouched.
    if (editor.exec() != QDialog::Accepted) return;
    const int d = currentDimension();
    areas_.areas[d].push_back(editor.area());
    showAreas(d);
    // The new area is at the end, so it is in the last row, even if its name made it join the
    // group there.
    lists_[d]->setCurrentRow(lists_[d]->count() - 1);
}

void areasDialog::addRectangle() {
    const int n = int(areas_.areas[currentDimension()].size()) + 1;
    //: The name a new keep area starts with; %1 is its number.
    editNew(keepArea::rectangle(tr("Area %1").arg(n).toStdString(), 0, 0, 0, 0));
}

void areasDialog::addCircle() {
    const int n = int(areas_.areas[currentDimension()].size()) + 1;
    editNew(keepArea::circle(tr("Area %1").arg(n).toStdString(), 0, 0, 128));

}

void areasDialog::editArea() {
    const int d = currentDimension();
    // These are positions in areas_, good only until the next change to the list. The modal editor
    // below lets nothing else change it meanwhile.
    const auto [first, n] = currentAreas(d);
    // The edit button is off for groups, but a double click gets here without it.
    if (n != 1) return;
    areaEditor editor(areas_.areas[d][first], this);
    if (editor.exec() != QDialog::Accepted) return;
    // Replaced in place, so the order stays. A new name can join the area to a neighbouring group
    // or split it from one, which showAreas works out again.
    areas_.areas[d][first] = editor.area();
    showAreas(d);
}

void areasDialog::removeArea() {
    const int d = currentDimension();
    const auto [first, n] = currentAreas(d);
    if (n == 0) return;
    auto& list = areas_.areas[d];
    // A group's areas lie side by side, so one range removes them: first 2 and n 3 takes out 2, 3
    // and 4.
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
    auto* progress = new QProgressDialog(evidenceKinds ? tr("Reading what the world records and what players left...")
                                                       : tr("Reading what the world records..."),
                                         tr("Cancel"), 0, 0, this);
    progress->setWindowTitle(appTitle);
    progress->setWindowModality(Qt::WindowModal);
    showProgressSoon(progress);
    // The panel's child: a panel closed mid-read stops the read and waits for it,
    // leaving nothing reading the world behind it.
    auto* task = new taskWithResult<worldRead>(this);
    connect(progress, &QProgressDialog::canceled, task, &backgroundTask::cancel);
    worldReadChoice choice;
    choice.kinds = kinds;
    choice.evidenceKinds = evidenceKinds;
    choice.minBlocks = uint32_t(picker.minBlocks());
    choice.evidenceMargin = picker.evidenceMargin();
    connect(task, &backgroundTask::finished, this, [this, task, progress, choice] {
        delete progress;
        task->deleteLater();
        addWorldAreas(task->result(), choice);
    });
    const std::string dir = worldDir_.toStdString();
    task->start([dir, kinds, radiusBlocks, evidenceKinds](const std::atomic<bool>& cancel, Reporter&) {
        return readAreasOfWorld(dir, kinds, radiusBlocks, evidenceKinds, &cancel);
    });
}

void areasDialog::addWorldAreas(const worldRead& read, const worldReadChoice& choice) {
    const unsigned kinds = choice.kinds;
    const unsigned evidenceKinds = choice.evidenceKinds;
    if (read.result == worldRead::status::Cancelled) {
        note_->setText(tr("Reading the world was cancelled. No area was added."));
        note_->show();
        return;
    }
    if (read.result == worldRead::status::InUse) {
        QMessageBox::warning(this, tr("World in use"), worldInUseText(worldDir_) + QLatin1Char('\n') + tr("No area was added."));
        return;
    }
    if (read.result == worldRead::status::Failed && read.damaged) {
        //: Title of the box that says the world's database is damaged; the text is the core's reason, in English.
        QMessageBox::warning(this, tr("World damaged"),
                             QString::fromStdString(read.error) + QLatin1Char('\n') + tr("No area was added."));
        return;
    }
    if (read.result == worldRead::status::Failed) {
        //: %1 is the storage engine's reason, in English.
        QMessageBox::warning(this, tr("World not readable"),
                             tr("The world's records could not be read (%1).\nNo area was added.")
                                 .arg(QString::fromStdString(read.error)));
        return;
    }
    QStringList added, evidence;
    for (int d = 0; d < 3; ++d) {
        const std::vector<keepArea>& found = read.found.areas[d];
        areas_.areas[d].insert(areas_.areas[d].end(), found.begin(), found.end());
        added << QStringLiteral("%1: %2").arg(uiDimensionName(d), placesText(countPlaces(found)));
        if (evidenceKinds) {
            uint64_t chunks = 0;
            std::vector<keepArea> areas =
                terrain::evidenceAreas(read.evidence.chunks[d], evidenceKinds, choice.minBlocks, nullptr,
                                       choice.evidenceMargin, &chunks);
            const size_t places = countPlaces(areas);
            areas_.areas[d].insert(areas_.areas[d].end(), std::make_move_iterator(areas.begin()),
                                   std::make_move_iterator(areas.end()));
            //: %1 is a dimension, %2 a number of chunks, %3 how many places they make ("3 places").
            evidence << (chunks == 1 ? tr("%1: %2 chunk in %3") : tr("%1: %2 chunks in %3"))
                            .arg(uiDimensionName(d), uiNumber(chunks), placesText(places));
        }
        showAreas(d);
    }
    QString text;
    //: %1 lists how many places each dimension got, such as "Overworld: 3 places, Nether: 1 place".
    if (kinds) text = tr("Places added from the world (%1).").arg(added.join(QStringLiteral(", ")));
    if (evidenceKinds) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        //: %1 is the margin in chunks (here 1), %2 lists the chunks found per dimension.
        text += (choice.evidenceMargin == 1 ? tr("Chunks with player evidence, each kept with a margin of %1 chunk (%2).")
                                            : tr("Chunks with player evidence, each kept with a margin of %1 chunks (%2)."))
                    .arg(uiNumber(int64_t(choice.evidenceMargin)), evidence.join(QStringLiteral(", ")));
    }
    QMessageBox box(QMessageBox::Information, tr("Areas from the World"), text, QMessageBox::Ok, this);
    std::vector<std::string> unread = read.found.skipped;
    unread.insert(unread.end(), read.evidence.skipped.begin(), read.evidence.skipped.end());
    if (!unread.empty()) {
        QStringList skipped;
        for (const std::string& s : unread) skipped << QString::fromStdString(s);
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(
            tr("%1 records could not be read and were skipped; see the details.").arg(uiNumber(uint64_t(skipped.size()))));
        box.setDetailedText(skipped.join(QLatin1Char('\n')));
    }
    box.exec();
}

bool areasDialog::importFrom(const QString& path) {
    areasFile file;
    QString error;
    if (!importAreas(path, &file, &error)) {
        QMessageBox::warning(this, tr("Import Areas"), error + QLatin1Char('\n') + tr("Nothing was imported."));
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
    if (!exportAreas(path, out, &error, worldDir_)) {
        QMessageBox::warning(this, tr("Export Areas"), error);
        return false;
    }
    // Said where the user will see it, without a box to dismiss.
    size_t count = 0;
    for (const auto& list : out.areas) count += list.size();
    //: %1 is how many areas, %2 the file.
    note_->setText((count == 1 ? tr("Exported %1 area to %2") : tr("Exported %1 areas to %2"))
                       .arg(uiNumber(uint64_t(count)), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    note_->show();
    return true;
}

void areasDialog::importFile() {
    //: File dialog filter: keep the parts in brackets as they are.
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Keep Areas"), QString(),
                                                      tr("Keep areas (*.json);;All files (*)"));
    if (!path.isEmpty()) importFrom(path);
}

void areasDialog::exportFile() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Keep Areas"),
                                                      QStringLiteral("keep-areas.json"),
                                                      tr("Keep areas (*.json);;All files (*)"));

    if (!path.isEmpty()) exportTo(path);
}
