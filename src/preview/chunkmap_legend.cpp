// The chunk map's legends: the colour scale, the terrain's and the activity's
// swatches, the markers' key and the scale bar, full or on one line.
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

namespace {
// The terrain legend's swatches: the colours that are not blocks.

const char* const kTerrainLegend[4] = {
    QT_TRANSLATE_NOOP("chunkMapWidget", "water"), QT_TRANSLATE_NOOP("chunkMapWidget", "unreadable data"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "no blocks stored"),
    //: A lighter colour means higher ground.
    QT_TRANSLATE_NOOP("chunkMapWidget", "lighter = higher")};
// The compact activity legend's one word per kind of evidence.
QString evidenceShortWord(int kind) {
    // Indexed by the kind's number, so the order of the words has to follow the numbering of the
    // evidence kinds.
    static const char* const words[terrain::kEvidenceKinds] = {
        //: One word per kind of player evidence, in the map's one-line legend.
        QT_TRANSLATE_NOOP("chunkMapWidget", "built"), QT_TRANSLATE_NOOP("chunkMapWidget", "containers"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "signs"), QT_TRANSLATE_NOOP("chunkMapWidget", "beds"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "frames"), QT_TRANSLATE_NOOP("chunkMapWidget", "pets")};
    return kind >= 0 && kind < terrain::kEvidenceKinds ? chunkMapWidget::tr(words[kind]) : QString();
}
QString scaleBarText(double blocks) {

    //: Beside the map's scale bar; %1 is a round number of blocks.
    return chunkMapWidget::tr("%1 blocks, north up").arg(uiNumber(int64_t(blocks)));

}
QString bytesPerChunkText() {
    //: Legend of the data-size map's colour scale.
    return chunkMapWidget::tr("bytes per chunk");
}
// A round number of blocks (1, 2 or 5 times a power of ten) at least 60 pixels long.

double scaleBarBlocks(double pxPerBlock) {
    // Tries 1, 2, 5, 10, 20 and so on, and takes the first that is long enough. At 4 pixels per
    // chunk a block is 0.25 pixels: 200 blocks give 50 pixels, too short, so 500 is taken, at 125
    // pixels. Neighbouring candidates differ by at most 2.5 times, so the bar stays under 150
    // pixels as long as a single block is shorter than 60.
    for (double m = 1; m < 1e9; m *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (m * f * pxPerBlock >= 60) return m * f;
    return 1e9;
}
// The activity legend's swatches: the kinds, then what no colour and brightness mean.
const char* const kActivityLegend[] = {
    QT_TRANSLATE_NOOP("chunkMapWidget", "built blocks"),  QT_TRANSLATE_NOOP("chunkMapWidget", "used containers"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "signs with text"), QT_TRANSLATE_NOOP("chunkMapWidget", "beds"),
    //: Item frames and armor stands.
    QT_TRANSLATE_NOOP("chunkMapWidget", "frames, stands"), QT_TRANSLATE_NOOP("chunkMapWidget", "pets"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "nothing found"),
    //: A brighter colour means more player evidence in the chunk.
    QT_TRANSLATE_NOOP("chunkMapWidget", "brighter = more")};

}  // namespace

void chunkMapWidget::drawMarkerLegend(QPainter& p) const {
    // The kinds this map shows, bottom right, so the main legend keeps its place.
    std::vector<terrain::worldMarker::kind> kinds;
    for (int k = 0; k < terrain::worldMarker::KindCount; ++k) {
        const auto kind = terrain::worldMarker::kind(k);
        // The spawn is kept in spawn_, apart from the marker list, so its presence is read from
        // there.
        const bool present = kind == terrain::worldMarker::Spawn
                                 ? spawn_.has_value()
                                 : std::any_of(markers_.begin(), markers_.end(),
                                               [kind](const terrain::worldMarker& m) { return m.type == kind; });
        if (present && markerKindVisible(kind)) kinds.push_back(kind);
    }
    if (kinds.empty()) return;
    const QFontMetrics fm(p.font());
    const int lineH = fm.height() + 4;
    if (compactLegend()) {
        // One row, beside the folded legend where it fits, else just above it.
        int rowW = 12;
        // Each kind takes 20 pixels for swatch and gap, its name, and 12 pixels before the next
        // one. The drawing loop below advances x by the same sum; change both together or the
        // names run out of the box.
        for (terrain::worldMarker::kind k : kinds) rowW += 20 + fm.horizontalAdvance(markerKindText(k)) + 12;
        const int besideLegend = compactLegendWidth(fm) + 16;
        const int boxH = lineH + 8;
        // The row needs the folded legend's width, 16 pixels of space, its own width and 8 pixels
        // of margin. A legend of 400 and a row of 200 fit side by side from a width of 624; on a
        // narrower map the row moves up by one box height and 4 pixels, so that it doesn't cover
        // the legend.
        const int top = besideLegend + rowW + 8 <= width() ? height() - boxH - 8 : height() - 2 * boxH - 12;
        const QRect box(width() - rowW - 8, top, rowW, boxH);
        p.fillRect(box, QColor(0, 0, 0, 170));
        int x = box.left() + 10;
        for (terrain::worldMarker::kind k : kinds) {
            const QString name = markerKindText(k);
            p.fillRect(QRect(x, box.top() + 4 + 4, 12, lineH - 8), markerColor(k));
            p.setPen(QColor(230, 230, 230));
            p.drawText(QRect(x + 18, box.top() + 4, fm.horizontalAdvance(name) + 4, lineH), Qt::AlignVCenter, name);
            x += 20 + fm.horizontalAdvance(name) + 12;
        }
        return;
    }
    int widest = 0;
    for (terrain::worldMarker::kind k : kinds) widest = std::max(widest, fm.horizontalAdvance(markerKindText(k)));
    // The name starts 30 pixels into the box and gets boxW - 36, which leaves the widest name at
    // least 8 pixels to spare. The 12 in the height is 6 pixels above and below the rows.
    const int boxW = std::max(150, 36 + widest + 8), boxH = int(kinds.size()) * lineH + 12;
    const QRect box(width() - boxW - 8, height() - boxH - 8, boxW, boxH);
    p.fillRect(box, QColor(0, 0, 0, 170));
    int y = box.top() + 6;
    for (terrain::worldMarker::kind k : kinds) {
        p.fillRect(QRect(box.left() + 10, y + 4, 12, lineH - 8), markerColor(k));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(box.left() + 30, y, boxW - 36, lineH), Qt::AlignVCenter, markerKindText(k));
        y += lineH;
    }
}

// Adds up the same steps drawLegend takes in its one-line forms, and drawMarkerLegend uses the
// result to find room beside them. A change to the spacing there has to be made here too.
int chunkMapWidget::compactLegendWidth(const QFontMetrics& fm) const {
    if (mode_ == mode::Activity) {
        // The 10 is the margin before the first swatch. This form has neither outline nor scale
        // bar, so their widths are left out.
        int w = 10 + 32 + fm.horizontalAdvance(shadedText_) + 16;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k)
            w += 20 + fm.horizontalAdvance(evidenceShortWord(k)) + 12;
        return w;
    }
    const double pxPerBlock = scale_ / 16;
    const double blocks = scaleBarBlocks(pxPerBlock);
    const QString scaleText = scaleBarText(blocks);
    // The final 20 is a margin of 10 pixels on each side, since the box starts at 8 and its
    // content at 18.
    return 32 + fm.horizontalAdvance(shadedText_) + 16 + (outlineText_.isEmpty() ? 0 : 32 +
           fm.horizontalAdvance(outlineText_) + 16) + int(blocks * pxPerBlock) + 8 +
           fm.horizontalAdvance(scaleText) + 4 + 20;
}

// Compares with the full height and not with legendHeight(), which calls this method and would
// recurse without end. With a line height of 18 and five rows the full legend is 106 pixels high,
// so maps lower than 318 pixels fold it.
bool chunkMapWidget::compactLegend() const {
    // A short map (a small window, or a high scale factor) keeps its height for
    // the world: the legend folds to one line.
    return height() < 3 * fullLegendHeight();
}

void chunkMapWidget::drawLegend(QPainter& p) const {
    const QFontMetrics fm(p.font());
    const int lineH = fm.height() + 4;
    const bool compact = compactLegend();
    // Wide enough for every line's text: a translation may be longer than English.
    const double rowBlocks = scaleBarBlocks(scale_ / 16);
    // Swatch rows put their text 32 pixels in, and the scale row puts it 8 pixels after the bar.
    // The extra 24 covers the margins and the few spare pixels each text rectangle gets.
    const int rowsW = std::max({32 + fm.horizontalAdvance(shadedText_), 32 + fm.horizontalAdvance(outlineText_),
                                int(rowBlocks * scale_ / 16) + 8 + fm.horizontalAdvance(scaleBarText(rowBlocks))}) +
                      24;
    // Zero in the compact case because both one-line forms take their width from
    // compactLegendWidth.
    const int boxW = compact                  ? 0
                     : mode_ == mode::Terrain  ? std::max(rowsW, terrainLegendWidth(fm))
                     : mode_ == mode::Activity ? std::max(rowsW, activityLegendWidth(fm))
                                               : std::max({rowsW, 290, 170 + fm.horizontalAdvance(bytesPerChunkText()) + 14}),
              boxH = legendHeight();
    // These positions serve the one-line forms; the full legend sets its own further down. The box
    // is filled from y - 8, which leaves 8 pixels under it, and y then moves up by 4 to centre the
    // row in a box 8 pixels higher than the line.
    int x = 18, y = height() - boxH;
    // The deleted swatch is a sample colour of the current mode with the map's shading applied, so
    // the legend has to pick its colour by mode.
    const QRgb sample = mode_ == mode::Terrain    ? qRgb(106, 159, 67)
                        : mode_ == mode::Activity ? evidenceColor(terrain::kBuilt)
                                                  : heatColor(0.5);
    // Terrain and activity share the terrain layer's shading, while the data-size map has its own
    // function. The mask drops the alpha byte before the colour goes to the terrain layer.
    const auto washed = [this](QRgb c, bool stripe) {
        return mode_ != mode::DataSize ? QColor(QRgb(terrainLayer::deletedColor(c & 0xFFFFFF, stripe)))
                                       : QColor(deletedColor(c, stripe));
    };
    const QString deletedText = shadedText_, safeText = outlineText_;
    const double pxPerBlock = scale_ / 16;
    const double blocks = scaleBarBlocks(pxPerBlock);
    const int len = int(blocks * pxPerBlock);
    const QString scaleText = scaleBarText(blocks);
    auto drawDeleted = [&](int at, int row) {
        const QRect del(at, row + 3, 24, lineH - 6);
        p.fillRect(del, washed(sample, false));
        // Stripes 3 pixels wide start at 0, 8 and 16 within the 24-pixel swatch.
        for (int i = 0; i < del.width(); i += 8)
            p.fillRect(QRect(del.left() + i, del.top(), 3, del.height()), washed(sample, true));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(at + 32, row, fm.horizontalAdvance(deletedText) + 4, lineH), Qt::AlignVCenter, deletedText);
    };
    auto drawSafe = [&](int at, int row) {
        p.setPen(QPen(kSafeArea, 2));
        p.drawRect(QRect(at + 1, row + 4, 22, lineH - 8));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(at + 32, row, fm.horizontalAdvance(safeText) + 4, lineH), Qt::AlignVCenter, safeText);
    };
    auto drawScale = [&](int at, int row) {
        p.setPen(QPen(QColor(230, 230, 230), 2));
        p.drawLine(at, row + lineH / 2, at + len, row + lineH / 2);
        p.drawLine(at, row + 4, at, row + lineH - 4);
        p.drawLine(at + len, row + 4, at + len, row + lineH - 4);
        p.drawText(QRect(at + len + 8, row, fm.horizontalAdvance(scaleText) + 4, lineH), Qt::AlignVCenter, scaleText);
    };

    if (compact && mode_ == mode::Activity) {
        // One line: the colours are what this map is read by; what goes after them.
        p.fillRect(QRect(8, y - 8, compactLegendWidth(fm), boxH), QColor(0, 0, 0, 170));
        y -= 4;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
            const QString word = evidenceShortWord(k);
            p.fillRect(QRect(x, y + 3, 14, lineH - 6), QColor(evidenceColor(k)));
            p.setPen(QColor(230, 230, 230));
            p.drawText(QRect(x + 20, y, fm.horizontalAdvance(word) + 4, lineH), Qt::AlignVCenter, word);
            x += 20 + fm.horizontalAdvance(word) + 12;
        }
        drawDeleted(x, y);
        return;
    }
    if (compact) {
        // One line: what goes, what stays, and the scale.
        const int wDeleted = 32 + fm.horizontalAdvance(deletedText) + 16;
        // With no outline text this is 0, and the scale bar moves left into the free place.
        const int wSafe = safeText.isEmpty() ? 0 : 32 + fm.horizontalAdvance(safeText) + 16;
        p.fillRect(QRect(8, y - 8, compactLegendWidth(fm), boxH), QColor(0, 0, 0, 170));
        y -= 4;
        drawDeleted(x, y);
        if (!safeText.isEmpty()) drawSafe(x + wDeleted, y);
        drawScale(x + wDeleted + wSafe, y);
        return;
    }
    const QRect box(8, height() - boxH - 8, boxW, boxH);
    p.fillRect(box, QColor(0, 0, 0, 170));
    y = box.top() + 8;
    x = box.left() + 10;
    // Each mode's own part moves y down by the lines it used: two for terrain and data size, three
    // for activity. fullLegendHeight counts on these numbers.
    if (mode_ == mode::Terrain) {
        drawTerrainLegend(p, x, y, lineH, boxW);
        y += 2 * lineH;
    } else if (mode_ == mode::Activity) {
        drawActivityLegend(p, x, y, lineH, boxW);
        y += 3 * lineH;
    } else {
        // Heat: the colour scale is logarithmic, so a lived-in chunk stands out
        // from the thousands of plain generated ones around it.
        QLinearGradient g(x, 0, x + 150, 0);
        for (const stop& s : kHeatStops) g.setColorAt(s.at, QColor(s.r, s.g, s.b));
        p.fillRect(QRect(x, y + 2, 150, lineH - 6), g);
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(x + 156, y, boxW - 170, lineH), Qt::AlignVCenter, bytesPerChunkText());
        y += lineH;
        // The smallest and largest sizes share the 150 pixels under the scale, 75 each, aligned to
        // its two ends.
        p.drawText(QRect(x, y, 75, lineH), Qt::AlignLeft | Qt::AlignVCenter, uiSize(minBytes_));
        p.drawText(QRect(x + 75, y, 75, lineH), Qt::AlignRight | Qt::AlignVCenter, uiSize(maxBytes_));
        y += lineH;
    }
    drawDeleted(x, y);
    y += lineH;
    if (!safeText.isEmpty()) {
        drawSafe(x, y);
        y += lineH;
    }
    drawScale(x, y);
}

void chunkMapWidget::drawTerrainLegend(QPainter& p, int x, int y, int lineH, int boxW) const {
    // Two rows of swatches: what the colours that are not blocks mean.
    struct swatch {
        QRgb colour;
        const char* text;
    };
    const swatch rows[2][2] = {{{qRgb(0x33, 0x58, 0xd8), kTerrainLegend[0]}, {qRgb(0x8a, 0x8a, 0x8a), kTerrainLegend[1]}},
                               {{qRgb(58, 60, 66), kTerrainLegend[2]}, {qRgb(0xb0, 0xb0, 0xb0), kTerrainLegend[3]}}};
    p.setPen(QColor(230, 230, 230));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // A column is boxW / 2 - 4 pixels wide, the counterpart of the sum in
            // terrainLegendWidth.
            const int left = x + c * (boxW / 2 - 4);
            const swatch& s = rows[r][c];
            // The last cell explains a range, not one colour, so it shows a gradient from dark to
            // light in place of its table colour.
            if (r == 1 && c == 1) {
                QLinearGradient g(left, 0, left + 24, 0);
                g.setColorAt(0, QColor(70, 110, 45));
                g.setColorAt(1, QColor(150, 200, 110));
                p.fillRect(QRect(left, y + 3, 24, lineH - 6), g);
            } else {
                p.fillRect(QRect(left, y + 3, 24, lineH - 6), QColor(s.colour));
            }
            p.drawText(QRect(left + 30, y, boxW / 2 - 40, lineH), Qt::AlignVCenter, tr(s.text));
        }
        y += lineH;
    }
}

int chunkMapWidget::terrainLegendWidth(const QFontMetrics& fm) const {
    int column = 0;
    for (const char* t : kTerrainLegend) column = std::max(column, 30 + fm.horizontalAdvance(tr(t)) + 14);
    // The 8 makes up for the 4 pixels drawTerrainLegend takes off each half: a box of 2 * column +
    // 8 gives columns of exactly that width. At the minimum of 340 a column is 166 pixels.
    return std::max(340, 2 * column + 8);
}

int chunkMapWidget::activityLegendWidth(const QFontMetrics& fm) const {
    int column = 0;
    for (const char* t : kActivityLegend) column = std::max(column, 30 + fm.horizontalAdvance(tr(t)) + 12);
    // drawActivityLegend takes the 20 off again before it divides by three, so each column gets
    // back the width measured for the longest text.
    return std::max(340, 3 * column + 20);
}

void chunkMapWidget::drawActivityLegend(QPainter& p, int x, int y, int lineH, int boxW) const {
    const int column = (boxW - 20) / 3;
    p.setPen(QColor(230, 230, 230));
    for (int i = 0; i < int(std::size(kActivityLegend)); ++i) {
        // Entries run left to right, three to a row: entry 7 lands in the second column of the
        // third row. A tenth entry would need a fourth row, and with it another line in drawLegend
        // and fullLegendHeight.
        const int left = x + (i % 3) * column, top = y + (i / 3) * lineH;
        const QRect swatch(left, top + 3, 24, lineH - 6);
        // The first entries are the evidence kinds in their numeric order, so i doubles as the
        // kind. The entry right after them is the plain grey of a chunk with nothing found, and
        // what follows is drawn as the brightness scale.
        if (i < terrain::kEvidenceKinds) {
            p.fillRect(swatch, QColor(evidenceColor(i)));
        } else if (i == terrain::kEvidenceKinds) {
            p.fillRect(swatch, QColor(70, 72, 78));
        } else {
            QLinearGradient g(left, 0, left + 24, 0);
            const QRgb c = evidenceColor(terrain::kBuilt);
            // The dark end is the built colour at 45 percent of each channel, so a channel of 200
            // becomes 90.
            g.setColorAt(0, QColor(int(qRed(c) * 0.45), int(qGreen(c) * 0.45), int(qBlue(c) * 0.45)));
            g.setColorAt(1, QColor(c));
            p.fillRect(swatch, g);
        }
        p.drawText(QRect(left + 30, top, column - 34, lineH), Qt::AlignVCenter, tr(kActivityLegend[i]));
    }
}

// Rows are the mode's own two or three, then the shading, the outline and the scale: five, or six
// for activity, less one without an outline text. The 16 is 8 pixels above and below. There is no
// painter here, so a 9-point font is measured; drawLegend spaces its rows by the painter's font,
// and they match this height when that font is the same.
int chunkMapWidget::fullLegendHeight() const {
    QFont font = this->font();
    font.setPointSizeF(9);
    return (QFontMetrics(font).height() + 4) * ((mode_ == mode::Activity ? 6 : 5) - (outlineText_.isEmpty() ? 1 : 0)) +
           16;
}

int chunkMapWidget::legendHeight() const {
    if (!compactLegend()) return fullLegendHeight();
    QFont font = this->font();
    font.setPointSizeF(9);
    // One line with 4 pixels above and below it, the height drawMarkerLegend also gives its single
    // row.
    return QFontMetrics(font).height() + 4 + 8;
}
