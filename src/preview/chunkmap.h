#pragma once
// A top-down map of one dimension's chunks: one cell per chunk coloured by how
// many bytes it holds, the safe area as the trim applies it, and the cells a trim
// would delete shaded. Wheel zooms, dragging pans, Shift+drag draws a new safe area,
// Ctrl+Shift+drag adds a keep area, a double click (or Home) frames the world
// again; + and - zoom and the arrows pan from the keyboard.
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/prune_values.h"
#include "engine/previewscan.h"
#include "preview/terrainlayer.h"
#include "terrain/evidence.h"
#include "terrain/world_markers.h"

class chunkMapWidget : public QWidget {
    Q_OBJECT

public:
    explicit chunkMapWidget(int dimension, QWidget* parent = nullptr);

    int dimension() const { return dimension_; }
    void setCells(std::vector<chunkCell> cells);
    const std::vector<chunkCell>& cells() const { return cells_; }
    void setSafeArea(const DimensionRule& bounds);
    const DimensionRule& safeArea() const { return safeArea_; }
    // The dimension's keep areas, outlined and named on the map (the shading
    // follows the safe area's bounds, which hold them too).
    void setAreas(std::vector<keepArea> areas);
    const std::vector<keepArea>& areas() const { return areas_; }
    // When on, Shift+drag adds a keep area as Ctrl+Shift+drag does, instead of
    // replacing the safe area.
    void setDrawAddsArea(bool on) { drawAddsArea_ = on; }
    bool drawAddsArea() const { return drawAddsArea_; }
    // Terrain (the blocks seen from above, the default), the bytes each chunk
    // holds, or what players left in it. The safe area, the shading of what goes
    // and the grid show on all of them.
    enum class mode { Terrain, DataSize, Activity };
    void setMode(mode m);
    mode mapMode() const { return mode_; }
    // Decoded tiles as they come from the scan; drawn at once, without redrawing
    // what is already on the map.
    void addTerrain(std::vector<terrain::packedTile> tiles);
    void clearTerrain();
    const terrainLayer& terrain() const { return terrain_; }
    // The player evidence of this dimension's chunks (sorted by x, then z), for
    // the activity mode; a chunk is coloured when it shows with the default
    // minimum of built blocks.
    void setEvidence(std::vector<terrain::chunkEvidence> chunks);
    const std::vector<terrain::chunkEvidence>& evidence() const { return evidence_; }
    // Said on the map in the activity mode while there is no evidence to show.
    void setEvidenceNote(const QString& text);
    // The colour of a kind of evidence on the activity map.
    static QRgb evidenceColor(int kind);
    // Places the world records (players, portals, villages, ticking areas) of this
    // map's dimension; the world spawn is setSpawn's. Each kind can be hidden.
    void setMarkers(std::vector<terrain::worldMarker> markers);
    const std::vector<terrain::worldMarker>& markers() const { return markers_; }
    void setMarkerKindVisible(terrain::worldMarker::kind k, bool visible);
    bool markerKindVisible(terrain::worldMarker::kind k) const { return !(hiddenKinds_ & (1u << k)); }
    // The names of the keep areas drawn on the map (their outlines stay).
    void setAreaNamesVisible(bool visible);
    bool areaNamesVisible() const { return areaNames_; }
    // Where the pointer's line and the label of an untouched dimension go: under
    // the top ruler, never over each other (for tests).
    QRect hoverBox(const QFontMetrics& fm, const QString& text) const;
    QRect untouchedBox(const QFontMetrics& fm) const;
    // The marker drawn under a widget position (the nearest point, else the
    // smallest area), or -1.
    int markerAt(QPointF pos) const;
    static QColor markerColor(terrain::worldMarker::kind k);
    // What the shading and the outline stand for, in the legend and the pointer's
    // line; an empty outline text leaves the outline and its legend entry out
    // (a map that shades by its keep areas alone).
    void setLegendTexts(const QString& shaded, const QString& outline);
    // The label of a map whose dimension the trim leaves alone; empty for none
    // (the restore window's map is never a trim's).
    void setUntouchedText(const QString& text);
    const QString& untouchedText() const { return untouchedText_; }
    // Placeholder text drawn while there is nothing to show (scanning, errors).
    void setMessage(const QString& text);
    const QString& message() const { return message_; }
    // The world spawn in blocks, marked on the map; none by default.
    void setSpawn(std::optional<QPoint> blocks);
    std::optional<QPoint> spawn() const { return spawn_; }
    // The block spacing of the coordinate grid at the current zoom.
    qint64 gridStep() const;

    // The view: the chunk position at the widget's centre and the pixels per chunk.
    void setView(QPointF centerChunk, double pixelsPerChunk);
    QPointF center() const { return center_; }
    double scale() const { return scale_; }
    // Frames the bulk of the chunks (stray far-off chunks do not shrink the world
    // to a dot).
    void fitToContents();
    // Frames the world and follows the map's size again until the user moves the view.
    void frameWorld();
    // True when the map is too short for the whole legend and shows it as one line.
    bool compactLegend() const;
    // Fractional chunk coordinates under a widget position, and back.
    QPointF chunkAt(QPointF pos) const;
    QPointF widgetPos(QPointF chunk) const;
    // The text shown for the pointer at pos: chunk, block and the chunk's bytes.
    QString hoverText(QPointF pos) const;

    // The colours of the grid's two axes through block 0 and of the spawn marker.
    static const QColor kAxisColor;
    static const QColor kSpawnColor;
    static const QColor kAreaColor;

    static constexpr double kMinScale = 1.0 / 64;
    static constexpr double kMaxScale = 64;

signals:
    void hoverChanged(QString text);
    // A safe area drawn with Shift+drag, as block values for the form's four
    // fields: the chunks from the first to the last cell touched are kept.
    void safeAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);
    // A keep area drawn with Ctrl+Shift+drag (or Shift+drag while drawing adds
    // areas), as the blocks of its first and last chunks.
    void areaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // + and - zoom on the middle, the arrows pan, Home frames the world again.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class drag { None, Pan, Draw };
    // The pixels chunk (cx, cz) covers in an image of w by h, less gap on its
    // right and bottom: [x0, x1) by [y0, y1), at least one pixel, so far zoomed
    // out every chunk still shows. False when none of it is in view.
    struct cellPixels {
        int x0, y0, x1, y1;
        int left;  // the column where the chunk starts, maybe outside the image
        int width;
    };
    bool cellInView(int32_t cx, int32_t cz, int w, int h, int gap, cellPixels* out) const;
    QImage renderCells() const;
    QImage renderTerrain() const;
    QImage renderActivity() const;
    void drawActivityLegend(class QPainter& p, int x, int y, int lineH, int boxW) const;
    int activityLegendWidth(const class QFontMetrics& fm) const;
    int terrainLegendWidth(const class QFontMetrics& fm) const;
    const terrain::chunkEvidence* evidenceAt(int32_t x, int32_t z) const;
    void drawTerrainLegend(class QPainter& p, int x, int y, int lineH, int boxW) const;
    void drawLegend(class QPainter& p) const;
    void drawGrid(class QPainter& p) const;
    void drawSpawn(class QPainter& p) const;
    // Where the spawn's name goes, when the spawn is shown and on the map.
    std::optional<QRectF> spawnLabelBox(const class QFontMetrics& fm) const;
    static QString spawnText();

public:
    // A marker kind's name (terrain::worldMarker::kind) in the language in use.
    static QString markerKindText(int kind);

private:


    void drawAreas(class QPainter& p) const;
    void drawMarkers(class QPainter& p) const;
    void drawMarkerLegend(class QPainter& p) const;
    int legendHeight() const;
    int fullLegendHeight() const;
    int compactLegendWidth(const class QFontMetrics& fm) const;
    void zoomAt(QPointF pos, double factor);

    int dimension_;
    std::vector<chunkCell> cells_;
    std::vector<uint8_t> heat_;  // per cell: its step on the colour scale
    QImage cache_;               // the cells as last drawn
    QPointF cacheCenter_;
    double cacheScale_ = 0;
    DimensionRule cacheSafeArea_;
    bool cacheDirty_ = true;
    uint64_t minBytes_ = 0, maxBytes_ = 0;
    DimensionRule safeArea_;
    QString message_;
    std::optional<QPoint> spawn_;
    //: Map legend: what the shading means.
    QString shadedText_ = tr("deleted by the trim");
    //: Map legend: what the outlined rectangle means.
    QString outlineText_ = tr("safe area (kept)");
    //: Over the map of a dimension that is not ticked for the trim.
    QString untouchedText_ = tr("Not included in the trim: nothing here is deleted");
    std::vector<keepArea> areas_;
    bool drawAddsArea_ = true;
    bool drawingArea_ = false;  // the drawing under way adds an area
    mode mode_ = mode::Terrain;
    std::vector<terrain::worldMarker> markers_;
    unsigned hiddenKinds_ = 0;
    bool areaNames_ = true;
    // The names drawn this paint, so the markers' names never pile onto the
    // areas' (filled by drawAreas, read by drawMarkers).
    mutable std::vector<QRectF> areaLabels_;
    terrainLayer terrain_;
    std::vector<terrain::chunkEvidence> evidence_;
    uint64_t maxEvidence_ = 0;  // the largest count of a coloured chunk, all kinds together
    QString evidenceNote_;
    std::vector<uint64_t> freshTiles_;  // tiles added since the map was last drawn
    QPointF center_{0, 0};
    double scale_ = 4;
    bool fitted_ = false;  // the user (or a caller) chose the view

    drag drag_ = drag::None;
    QPointF pressPos_;
    QPointF pressCenter_;
    QPoint drawStart_, drawEnd_;  // chunk cells, inclusive
    QPointF hoverPos_{-1, -1};
};
