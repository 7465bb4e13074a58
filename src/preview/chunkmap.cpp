// The chunk map's state: what it is given to show and what changes with it.
#include "preview/chunkmap.h"
#include "preview/chunkmap_parts.h"

#include "engine/progress.h"
#include "app/language.h"

#include <QLinearGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace chunkMapParts;

const QColor chunkMapWidget::kAxisColor(250, 250, 250);
const QColor chunkMapWidget::kSpawnColor(255, 200, 0);
const QColor chunkMapWidget::kAreaColor(120, 255, 170);

chunkMapWidget::chunkMapWidget(int dimension, QWidget* parent) : QWidget(parent), dimension_(dimension) {
    setMouseTracking(true);
    setMinimumSize(320, 120);
    // Tab reaches the map too: it zooms and pans from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void chunkMapWidget::setCells(std::vector<chunkCell> cells) {
    // A recount keeps the view the user zoomed or panned to; a first scan (or a
    // view never touched) frames the world.
    const bool keepView = fitted_ && !cells_.empty();
    cells_ = std::move(cells);
    // Zero means "no size seen yet", so chunks of 0 bytes are skipped below; they would otherwise
    // pull the low end of the scale down to nothing.
    minBytes_ = maxBytes_ = 0;
    for (const chunkCell& c : cells_) {
        if (c.bytes == 0) continue;
        if (minBytes_ == 0 || c.bytes < minBytes_) minBytes_ = c.bytes;
        maxBytes_ = std::max(maxBytes_, c.bytes);
    }
    // Logarithmic, so a lived-in chunk stands out from the thousands of plain
    // generated ones around it.
    const double lo = std::log(double(std::max<uint64_t>(minBytes_, 1)));
    // The floor of 1e-9 avoids a division by zero when all sizes are equal; t is then 0 for each
    // chunk. With sizes from 100 to 10000 bytes, a chunk of 1000 gets t = 0.5 and a heat of about
    // 128.
    const double span = std::max(1e-9, std::log(double(std::max<uint64_t>(maxBytes_, 1))) - lo);
    heat_.resize(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        const double t = cells_[i].bytes == 0 ? 0.0 : (std::log(double(cells_[i].bytes)) - lo) / span;
        heat_[i] = uint8_t(std::clamp(t, 0.0, 1.0) * 255 + 0.5);
    }
    heat_.shrink_to_fit();
    cacheDirty_ = true;
    if (keepView) {
        update();
        return;
    }
    // While this is false, resizeEvent frames the world again at each new size.
    fitted_ = false;
    fitToContents();
}

void chunkMapWidget::setMode(mode m) {
    if (mode_ == m) return;
    mode_ = m;
    cacheDirty_ = true;
    update();
}

void chunkMapWidget::addTerrain(std::vector<terrain::packedTile> tiles) {
    if (tiles.empty()) return;
    std::vector<uint64_t> keys = terrain_.add(std::move(tiles));
    // The keys are collected in the other modes too, though only the terrain mode repaints for
    // them. cacheDirty_ stays as it was, so new tiles alone ask for no full redraw.
    freshTiles_.insert(freshTiles_.end(), keys.begin(), keys.end());
    if (mode_ == mode::Terrain) update();
}

void chunkMapWidget::clearTerrain() {
    terrain_.clear();
    freshTiles_.clear();
    cacheDirty_ = true;
    update();
}

void chunkMapWidget::setEvidence(std::vector<terrain::chunkEvidence> chunks) {
    evidence_ = std::move(chunks);
    maxEvidence_ = 0;
    // Chunks below the default minimum stay out of the maximum, as they are not coloured.
    for (const terrain::chunkEvidence& e : evidence_)
        if (e.shows(kAllEvidence, terrain::kDefaultMinBlocks)) maxEvidence_ = std::max(maxEvidence_, evidenceTotal(e));
    // The other modes need no repaint: setMode marks the cache dirty when the user switches to
    // this one.
    if (mode_ == mode::Activity) {
        cacheDirty_ = true;
        update();
    }
}

void chunkMapWidget::setEvidenceNote(const QString& text) {
    evidenceNote_ = text;
    if (mode_ == mode::Activity) update();
}

// Binary search, so evidence_ has to be sorted by x, then z. With chunks (2, 0) and (2, 7) stored,
// asking for (2, 3) lands on (2, 7), and the equality check turns that into null. The pointer
// leads into evidence_ and must not be kept across setEvidence.
const terrain::chunkEvidence* chunkMapWidget::evidenceAt(int32_t x, int32_t z) const {
    const auto it = std::lower_bound(evidence_.begin(), evidence_.end(), std::make_pair(x, z),
                                     [](const terrain::chunkEvidence& e, const std::pair<int32_t, int32_t>& p) {
                                         return std::make_pair(e.x, e.z) < p;
                                     });
    return it != evidence_.end() && it->x == x && it->z == z ? &*it : nullptr;
}

void chunkMapWidget::setMarkers(std::vector<terrain::worldMarker> markers) {
    markers_ = std::move(markers);
    update();
}

void chunkMapWidget::setMarkerKindVisible(terrain::worldMarker::kind k, bool visible) {
    // One bit per kind, set while the kind is hidden: kind 2 is mask 4, which hiding sets and
    // showing clears. Starting from 0 therefore shows each kind.
    if (visible) hiddenKinds_ &= ~(1u << k);
    else hiddenKinds_ |= 1u << k;
    update();
}

void chunkMapWidget::setSafeArea(const DimensionRule& bounds) {
    safeArea_ = bounds;
    update();
}

void chunkMapWidget::setLegendTexts(const QString& shaded, const QString& outline) {
    shadedText_ = shaded;
    outlineText_ = outline;
    update();
}

void chunkMapWidget::setUntouchedText(const QString& text) {
    untouchedText_ = text;
    update();
}

void chunkMapWidget::setAreas(std::vector<keepArea> areas) {
    areas_ = std::move(areas);
    update();
}

void chunkMapWidget::setAreaNamesVisible(bool visible) {
    areaNames_ = visible;
    update();
}

void chunkMapWidget::setMessage(const QString& text) {
    message_ = text;
    update();
}

void chunkMapWidget::setSpawn(std::optional<QPoint> blocks) {
    spawn_ = blocks;
    update();
}
