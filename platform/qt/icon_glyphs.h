#pragma once
// The shared vocabulary of the program's pictures: a small palette and the
// glyphs (gear, document, magnifier, arrows, ...) that command pictures, the
// mode bar and the splash are put together from. Everything is drawn on a
// 20 x 20 grid; the caller scales the painter for other sizes, and Inset
// draws a part smaller somewhere else (badges, pictures inside pictures).
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <vector>

class QPainter;

// A path through the points, closed back to the first when asked.
QPainterPath TevPathThrough(const std::vector<QPointF>& points, bool closed);

namespace TevIconColor {
constexpr QColor kInk{46, 52, 54};
constexpr QColor kGrey{85, 87, 83};
constexpr QColor kMidGrey{136, 138, 133};
constexpr QColor kLightGrey{211, 215, 207};
constexpr QColor kPaper{255, 255, 255};
constexpr QColor kWall{206, 178, 140};
constexpr QColor kWallInk{110, 78, 46};
constexpr QColor kConcrete{150, 157, 162};
constexpr QColor kConcreteLight{214, 218, 222};
constexpr QColor kConcreteInk{62, 68, 74};
constexpr QColor kBlue{32, 74, 135};
constexpr QColor kMidBlue{52, 101, 164};
constexpr QColor kLightBlue{114, 159, 207};
constexpr QColor kPaleBlue{214, 230, 248};
constexpr QColor kGreen{78, 154, 6};
constexpr QColor kLightGreen{138, 226, 52};
constexpr QColor kRed{204, 0, 0};
constexpr QColor kLightRed{239, 41, 41};
constexpr QColor kPurple{92, 53, 102};
constexpr QColor kMidPurple{117, 80, 123};
constexpr QColor kLightPurple{173, 127, 168};
constexpr QColor kOrange{206, 92, 0};
constexpr QColor kMidOrange{245, 121, 0};
constexpr QColor kLightOrange{252, 175, 62};
constexpr QColor kYellow{252, 233, 79};
constexpr QColor kDarkYellow{196, 160, 0};
constexpr QColor kRoof{164, 72, 38};
constexpr QColor kRoofLight{233, 164, 118};
constexpr QColor kSkin{250, 218, 180};
constexpr QColor kNone{0, 0, 0, 0};
}  // namespace TevIconColor

// Small marks drawn over the lower right corner of a picture.
enum class TevBadge {
  kNone,
  kGear,
  kPencil,
  kTable,
  kFloppy,
  kFolder,
  kStar,
  kPlus,
  kCross,
  kCheck,
  kInfo,
  kLightning,
  kMagnet,
  kCalculator,
  kCopy,
  kInsert
};

class TevIconGlyphs {
 public:
  explicit TevIconGlyphs(QPainter& painter);
  QPainter& Painter() { return p_; }

  // Draws what draw paints on the full grid into target (a square part of
  // the grid); strokes get a little heavier there so they stay visible.
  template <class Draw>
  void Inset(const QRectF& target, Draw draw) {
    Push(target);
    draw();
    Pop();
  }
  // Makes the area under a badge or an overlay transparent again.
  void Clear(const QPainterPath& area);

  // Primitives; widths are in grid units.
  void Line(QPointF a, QPointF b, const QColor& ink, double width = 1.5,
            Qt::PenStyle style = Qt::SolidLine);
  void Polyline(const std::vector<QPointF>& points, const QColor& ink, double width = 1.5,
                Qt::PenStyle style = Qt::SolidLine);
  void Polygon(const std::vector<QPointF>& points, const QColor& fill, const QColor& ink,
               double width = 1.2);
  void Box(const QRectF& r, const QColor& fill, const QColor& ink, double width = 1.2,
           double radius = 0);
  void Circle(QPointF c, double r, const QColor& fill, const QColor& ink, double width = 1.2);
  void Shape(const QPainterPath& path, const QColor& fill, const QColor& ink, double width = 1.2,
             Qt::PenStyle style = Qt::SolidLine);
  // Counter-clockwise on the screen for a positive span, in degrees.
  void Arc(QPointF c, double r, double startDeg, double spanDeg, const QColor& ink,
           double width = 1.5, Qt::PenStyle style = Qt::SolidLine);
  void Arrow(QPointF from, QPointF to, const QColor& ink, double width = 1.5, double head = 4);
  void ArcArrow(QPointF c, double r, double startDeg, double spanDeg, const QColor& ink,
                double width = 1.6, double head = 4);
  void Head(QPointF tip, QPointF direction, const QColor& ink, double size = 4);
  // Parallel lines at angleDeg, spacing apart, clipped to the area.
  void Hatch(const QPainterPath& area, double spacing, double angleDeg, const QColor& ink,
             double width = 0.8);
  // Text filled as outlines, height the cap height in grid units.
  void Text(QPointF centre, const QString& text, const QColor& fill, double height,
            bool bold = true, const QColor& halo = TevIconColor::kNone);
  void Grip(QPointF c, const QColor& ink = TevIconColor::kMidBlue);
  void Dot(QPointF c, double r, const QColor& fill);

  // Symbols on the whole grid unless the arguments say where.
  void Gear(QPointF c, double r, const QColor& fill = TevIconColor::kMidGrey);
  void Pencil(QPointF tip, double length);
  void Document(const QRectF& r);
  void Folder(const QRectF& r);
  void Floppy(const QRectF& r);
  void Magnifier(QPointF lens, double r);
  void Hand();
  void Cross(QPointF c, double r, const QColor& ink = TevIconColor::kRed, double width = 2.2);
  void Check(QPointF c, double r, const QColor& ink = TevIconColor::kGreen, double width = 2.4);
  void Plus(QPointF c, double r, const QColor& ink = TevIconColor::kGreen, double width = 2.2);
  void Star(QPointF c, double r);
  void Lightning(QPointF c, double h);
  void Table(const QRectF& r, int rows, int columns);
  void Undo(bool redo);
  void Cube(QPointF top, double size, const QColor& top_face, const QColor& left_face,
            const QColor& right_face);
  void Window(const QRectF& r, const QColor& title = TevIconColor::kMidBlue);
  void Bulb(QPointF c, double r);
  void Sun(QPointF c, double r);
  void Camera(const QRectF& r);
  void House(const QRectF& r);
  void Ruler(QPointF a, QPointF b, double width);
  void Layers();
  void Tag(QPointF hole, double size);
  void Book(const QRectF& r, const QColor& cover);
  void Picture(const QRectF& r);
  void Calculator(const QRectF& r);
  void Magnet(QPointF c, double r);
  void FourArrows(QPointF c, double r, const QColor& ink);

  // The mark over the lower right corner, on a cleared background.
  void Badge(TevBadge badge);

 private:
  double W(double width) const { return width * widthScale_; }
  void Push(const QRectF& target);
  void Pop();

  QPainter& p_;
  double widthScale_ = 1.0;
  std::vector<double> widthStack_;
};
