#include "platform/qt/qt_canvas.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_map>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QList>
#include <QTextLayout>
#include <QPolygon>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QTransform>
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace {

// A read-only view of the pixels; TevImage's 0xAARRGGBB words are
// QImage's ARGB32 layout, so nothing is copied.
QImage View(const TevImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32);
}

QColor Opaque(TevColor color) { return QColor::fromRgb(color & 0xFFFFFF); }

QRect ToQtRect(const TevRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

// One picture per pattern and pair of colours, painted once and kept: the
// toolkit's own monochrome brushes do not promise which bit takes which
// colour, nor stay put under every raster operation.
const QBrush& PatternBrush(const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  using Key = std::tuple<int, TevColor, TevColor>;
  static std::map<Key, QBrush> cache;
  Key key{pattern.number, fore & 0xFFFFFF, back & 0xFFFFFF};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  if (cache.size() >= 512) cache.clear();  // colours change rarely; a bound all the same
  QImage picture(pattern.width, pattern.height, QImage::Format_RGB32);
  for (int y = 0; y < pattern.height; ++y)
    for (int x = 0; x < pattern.width; ++x)
      picture.setPixel(x, y, 0xFF000000u | (pattern.Background(x, y) ? back : fore));
  return cache.emplace(key, QBrush(picture)).first->second;
}

}  // namespace

TevQtCanvas::TevQtCanvas(QPainter& painter) : painter_(painter) {}

TevQtCanvas::~TevQtCanvas() = default;

// Pictures, fills and the plain lines always copy: the raster operation
// belongs to the pen and brush shapes.
void TevQtCanvas::DrawImage(int x, int y, const TevImage& image) {
  if (!image.Valid()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(QPoint(x, y), View(image));
}

void TevQtCanvas::StretchImage(int x, int y, int w, int h, const TevImage& image) {
  if (!image.Valid() || w <= 0 || h <= 0) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QRect(x, y, w, h), View(image));
  painter_.restore();
}

void TevQtCanvas::FillRect(const TevRect& rect, TevColor color) {
  if (rect.Empty()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(ToQtRect(rect), Opaque(color));
}

void TevQtCanvas::DrawLine(int x1, int y1, int x2, int y2, TevColor color) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // A cosmetic pen stays one pixel wide whatever the painter's transform.
  QPen pen(Opaque(color), 0);
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
  if (x1 == x2 && y1 == y2) painter_.drawPoint(x1, y1);
  else painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
}

void TevQtCanvas::FillPolygon(const std::vector<TevPoint>& points, TevColor color) {
  if (points.size() < 3) return;
  QPolygon polygon;
  for (const TevPoint& p : points) polygon << QPoint(p.x, p.y);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // The outline in the fill colour, so the polygon's edge pixels are its own.
  QPen pen(Opaque(color), 0);
  painter_.setPen(pen);
  painter_.setBrush(Opaque(color));
  painter_.drawPolygon(polygon);
  painter_.restore();
}

void TevQtSetFamily(QFont& font, const std::string& face) {
  if (face == "Symbol") font.setFamilies({"Nimbus Roman", "Times New Roman"});
  else font.setFamily(QString::fromStdString(face));
}

QFont TevQtFont(const TevCanvasFont& font) {
  QFont qfont;
  TevQtSetFamily(qfont, font.face);
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000)));
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeOut);
  int height = font.height == 0 ? 13 : std::abs(font.height);
  qfont.setPixelSize(std::max(1, height));
  if (font.height > 0) {
    int cell = QFontMetrics(qfont).height();
    if (cell > 0 && cell != height)
      qfont.setPixelSize(std::max(1, static_cast<int>(height * static_cast<double>(height) / cell)));
  }
  return qfont;
}

int TevQtCanvas::TextWidth(const TevCanvasFont& font, const std::string& text) {
  return QFontMetrics(TevQtFont(font)).horizontalAdvance(QString::fromStdString(text));
}

namespace {

// A text laid out once in a font: its glyphs placed from the start of its
// baseline, and the measures the alignment takes. Laying out (itemizing
// and shaping) costs far more than drawing the few glyphs of a label, and
// a story repeats its labels (step numbers, axis names, dimensions) many
// times in one font.
struct LaidText {
  QList<QGlyphRun> runs;
  int advance = 0, ascent = 0, descent = 0;
  // Set when the text is one run of glyphs without flags, which a run of
  // texts may join: that run's font, glyphs and their places, read once
  // here rather than copied out of the run for every text drawn.
  bool plain = false;
  QRawFont font;
  QList<quint32> glyphs;
  QList<QPointF> positions;
};

class LaidTexts {
 public:
  const LaidText& Get(const TevCanvasFont& font, const std::string& text) {
    // The layout does not turn with the text: the escapement is left out.
    if (!SameUpright(font)) {
      font_ = font;
      font_.escapement = 0;
      qfont_ = TevQtFont(font_);
      texts_.clear();
    }
    auto found = texts_.find(text);
    if (found != texts_.end()) return found->second;
    if (texts_.size() >= 4096) texts_.clear();  // a bound on texts seen once
    LaidText laid;
    QString q = QString::fromStdString(text);
    QFontMetrics metrics(qfont_);
    laid.advance = metrics.horizontalAdvance(q);
    laid.ascent = metrics.ascent();
    laid.descent = metrics.descent();
    QTextLayout layout(q, qfont_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
      // Placed from the baseline's start, as the painter's own text is.
      QPointF origin(line.x(), line.y() + line.ascent());
      for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions) at -= origin;
        run.setPositions(positions);
        laid.runs.push_back(run);
      }
    }
    if (laid.runs.size() == 1 && laid.runs.front().flags() == QGlyphRun::GlyphRunFlags()) {
      const QGlyphRun& run = laid.runs.front();
      laid.plain = true;
      laid.font = run.rawFont();
      laid.glyphs = run.glyphIndexes();
      laid.positions = run.positions();
    }
    return texts_.emplace(text, std::move(laid)).first->second;
  }
  const QFont& Font() const { return qfont_; }

 private:
  bool SameUpright(const TevCanvasFont& font) const {
    return font.height == font_.height && font.weight == font_.weight && font.italic == font_.italic &&
           font.underline == font_.underline && font.strikeOut == font_.strikeOut && font.face == font_.face;
  }

  TevCanvasFont font_{"", -1, -1};
  QFont qfont_;
  // Hashed by a hasher of our own: with the library's own string hash a
  // map of up to twenty texts (a story's step numbers) is searched by
  // comparing the text with each of them.
  struct TextHash {
    size_t operator()(const std::string& text) const noexcept { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, LaidText, TextHash> texts_;
};

// The laid glyph runs hold the application's font engines, which go with
// it: they are dropped when the application object ends (before static
// objects do), and a later application lays its texts afresh.
LaidTexts* laidTexts = nullptr;

void DropLaidTexts() {
  delete laidTexts;
  laidTexts = nullptr;
}

LaidTexts& TheLaidTexts() {
  if (!laidTexts) {
    laidTexts = new LaidTexts;
    qAddPostRoutine(DropLaidTexts);
  }
  return *laidTexts;
}

}  // namespace

namespace {

// Where a laid text starts for the alignment, from its point.
QPoint AlignedStart(const LaidText& laid, int align) {
  int dx = 0, dy = 0;
  int horizontal = align & TEV_TEXT_CENTER;
  int vertical = align & TEV_TEXT_BASELINE;
  if (horizontal == TEV_TEXT_CENTER) dx = -laid.advance / 2;
  else if (horizontal == TEV_TEXT_RIGHT) dx = -laid.advance;
  if (vertical == TEV_TEXT_BOTTOM) dy = -laid.descent;
  else if (vertical == TEV_TEXT_TOP) dy = laid.ascent;
  return {dx, dy};
}

// Whether a text joins a run of upright texts drawn as one glyph run: one
// plain run of glyphs, no lines under or through it.
bool Joinable(const TevCanvasText& t) {
  return t.font.escapement == 0 && !t.font.underline && !t.font.strikeOut && !t.text.empty();
}

}  // namespace

void TevQtCanvas::DrawText(int x, int y, const std::string& text, const TevCanvasFont& font,
                           TevColor color, int align) {
  if (text.empty()) return;
  int horizontal = align & TEV_TEXT_CENTER;
  int vertical = align & TEV_TEXT_BASELINE;
  if (font.underline || font.strikeOut) {
    // The painter draws the lines through or under the text itself.
    QFont qfont = TevQtFont(font);
    QFontMetrics metrics(qfont);
    QString q = QString::fromStdString(text);
    // The alignment is laid along the text's own direction, about (x, y).
    int dx = 0, dy = 0;
    if (horizontal == TEV_TEXT_CENTER) dx = -metrics.horizontalAdvance(q) / 2;
    else if (horizontal == TEV_TEXT_RIGHT) dx = -metrics.horizontalAdvance(q);
    if (vertical == TEV_TEXT_BOTTOM) dy = -metrics.descent();
    else if (vertical == TEV_TEXT_TOP) dy = metrics.ascent();
    painter_.save();
    painter_.setFont(qfont);
    painter_.setPen(Opaque(color));
    painter_.translate(x, y);
    if (font.escapement != 0) painter_.rotate(-font.escapement / 10.0);
    painter_.drawText(QPoint(dx, dy), q);
    painter_.restore();
    return;
  }
  const LaidText& laid = TheLaidTexts().Get(font, text);
  QPoint start = AlignedStart(laid, align);
  int dx = start.x(), dy = start.y();
  QTransform savedTransform = painter_.transform();
  // Every shape sets its own pen, so the text's stays: labels in a row
  // share it.
  QColor ink = Opaque(color);
  if (painter_.pen().color() != ink || painter_.pen().style() != Qt::SolidLine) painter_.setPen(ink);
  painter_.translate(x, y);
  if (font.escapement != 0) painter_.rotate(-font.escapement / 10.0);
  for (const QGlyphRun& run : laid.runs) painter_.drawGlyphRun(QPointF(dx, dy), run);
  painter_.setTransform(savedTransform);
}

void TevQtCanvas::DrawTexts(const TevCanvasText* texts, int count) {
  // A run of upright texts in one font and colour becomes one glyph run,
  // each glyph placed where its own text puts it: the same pixels, one
  // call into the painter for the run (a story's step numbers, a grid's
  // axis names).
  // Kept from call to call: cleared, their room stays.
  static QList<quint32>& glyphs = *new QList<quint32>;
  static QList<QPointF>& positions = *new QList<QPointF>;
  glyphs.clear();
  positions.clear();
  QRawFont font;
  TevColor colour = 0;
  auto flush = [&] {
    if (glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QColor ink = Opaque(colour);
    if (painter_.pen().color() != ink || painter_.pen().style() != Qt::SolidLine) painter_.setPen(ink);
    painter_.drawGlyphRun(QPointF(0, 0), run);
    glyphs.clear();
    positions.clear();
  };
  for (int i = 0; i < count; ++i) {
    const TevCanvasText& t = texts[i];
    if (!Joinable(t)) {
      flush();
      DrawText(t.x, t.y, t.text, t.font, t.color, t.align);
      continue;
    }
    const LaidText& laid = TheLaidTexts().Get(t.font, t.text);
    if (!laid.plain) {
      flush();
      DrawText(t.x, t.y, t.text, t.font, t.color, t.align);
      continue;
    }
    if (!glyphs.isEmpty() && (laid.font != font || t.color != colour)) flush();
    if (glyphs.isEmpty()) font = laid.font;
    colour = t.color;
    QPoint start = AlignedStart(laid, t.align);
    QPointF at(t.x + start.x(), t.y + start.y());
    glyphs.append(laid.glyphs);
    for (const QPointF& p : laid.positions) positions.append(at + p);
  }
  flush();
}

void TevQtCanvas::SetClipRect(const TevRect& rect) {
  painter_.setClipRect(ToQtRect(rect), Qt::ReplaceClip);
}

void TevQtCanvas::ResetClip() { painter_.setClipping(false); }

void TevQtCanvas::SetRasterOp(int op) {
  if (op == TEV_ROP_INVERT || op == TEV_ROP_XOR || op == TEV_ROP_COPY) rop_ = op;
}

void TevQtCanvas::ApplyRasterOp() {
  switch (rop_) {
    case TEV_ROP_INVERT: painter_.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case TEV_ROP_XOR: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    default: painter_.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
}

bool TevQtCanvas::ApplyShapeState(bool filled) {
  bool pen = pen_.style != TEV_PEN_NULL;
  bool brush = filled && !brush_.hollow;
  if (!pen && !brush) return false;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ApplyRasterOp();
  if (pen) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine};
    // Width 0 is Qt's cosmetic one-pixel pen; the flat cap leaves out the
    // last pixel of every line.
    QPen qpen(Opaque(pen_.color), pen_.width > 1 ? pen_.width : 0);
    qpen.setStyle(styles[std::clamp(pen_.style, 0, 4)]);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(qpen);
  } else {
    painter_.setPen(Qt::NoPen);
  }
  if (brush) painter_.setBrush(Opaque(brush_.color));
  else painter_.setBrush(Qt::NoBrush);
  return true;
}

const std::vector<QPoint>& TevQtCanvas::Points(const TevPoint* points, int count) {
  points_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) points_[static_cast<size_t>(i)] = QPoint(points[i].x, points[i].y);
  return points_;
}

void TevQtCanvas::Polyline(const TevPoint* points, int count) {
  if (count < 2 || !ApplyShapeState(false)) return;
  const std::vector<QPoint>& p = Points(points, count);
  painter_.drawPolyline(p.data(), count);
}

void TevQtCanvas::Polygon(const TevPoint* points, int count) {
  if (count < 2 || !ApplyShapeState(true)) return;
  const std::vector<QPoint>& p = Points(points, count);
  painter_.drawPolygon(p.data(), count);
}

void TevQtCanvas::Ellipse(const TevRect& rect) {
  if (rect.Empty() || !ApplyShapeState(true)) return;
  painter_.drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void TevQtCanvas::Rectangle(const TevRect& rect) {
  if (rect.Empty() || !ApplyShapeState(true)) return;
  painter_.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void TevQtCanvas::PenLines(const TevPixelLine* lines, int count) {
  if (count <= 0 || !ApplyShapeState(false)) return;
  lines_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TevPixelLine& l = lines[i];
    lines_[static_cast<size_t>(i)] = QLine(l.x1, l.y1, l.x2, l.y2);
  }
  painter_.drawLines(lines_.data(), count);
}

void TevQtCanvas::FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern,
                                     TevColor fore, TevColor back) {
  FillPatternPolygons(points, &count, 1, pattern, fore, back);
}

// The painter is set up once for the whole batch.
void TevQtCanvas::FillPatternPolygons(const TevPoint* points, const int* counts, int polygons,
                                      const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  if (polygons <= 0 || pattern.width <= 0 || pattern.height <= 0) return;
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ApplyRasterOp();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(PatternBrush(pattern, fore, back));
  // The brush origin is in the painter's coordinates: the device's (0, 0)
  // mapped back through its transform.
  painter_.setBrushOrigin(painter_.deviceTransform().inverted().map(QPointF(0, 0)));
  for (int i = 0; i < polygons; ++i) {
    int count = counts[i];
    if (count >= 3) painter_.drawPolygon(Points(points, count).data(), count);
    points += count;
  }
  painter_.restore();
}

void TevQtCanvas::FillPatternRegion(const TevPoint* points, const int* counts, int loops,
                                    const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  if (loops <= 0 || pattern.width <= 0 || pattern.height <= 0) return;
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (int i = 0; i < loops; ++i) {
    int count = counts[i];
    if (count >= 3) {
      QPolygonF loop;
      for (int k = 0; k < count; ++k) loop << QPointF(points[k].x, points[k].y);
      path.addPolygon(loop);
      path.closeSubpath();
    }
    points += count;
  }
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ApplyRasterOp();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(PatternBrush(pattern, fore, back));
  painter_.setBrushOrigin(painter_.deviceTransform().inverted().map(QPointF(0, 0)));
  painter_.drawPath(path);
  painter_.restore();
}

TevImage TevPaintOffscreen(int width, int height, uint32_t fill,
                           const std::function<void(TevCanvas&)>& paint) {
  if (width <= 0 || height <= 0) return TevImage();
  QImage target(width, height, QImage::Format_RGB32);
  target.fill(fill);
  {
    QPainter painter(&target);
    TevQtCanvas canvas(painter);
    paint(canvas);
  }
  TevImage image(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(target.constScanLine(y));
    std::copy(row, row + width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return image;
}

struct TevOffscreenPicture::Parts {
  QImage image;
  QPainter painter;
  std::unique_ptr<TevQtCanvas> canvas;
};

TevOffscreenPicture::TevOffscreenPicture(int width, int height) : parts_(std::make_unique<Parts>()) {
  parts_->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  parts_->image.fill(Qt::white);
  parts_->painter.begin(&parts_->image);
  parts_->canvas = std::make_unique<TevQtCanvas>(parts_->painter);
}

TevOffscreenPicture::~TevOffscreenPicture() {
  parts_->canvas.reset();
  parts_->painter.end();
}

TevCanvas& TevOffscreenPicture::Canvas() { return *parts_->canvas; }

TevImage TevOffscreenPicture::Image() const {
  const QImage& source = parts_->image;
  TevImage image(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
    std::copy(row, row + source.width(), image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * source.width());
  }
  return image;
}
