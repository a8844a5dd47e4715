/*
 * Draws the program's command icons from vector recipes and serves them by command number. A table
 * ties each command to a drawing function and an optional badge; a map built from it on first use
 * answers lookups. Rendering scales a painter so that the recipe's 20 x 20 grid fills the
 * requested pixel size, then draws the picture, shrunk to leave room when a badge follows. The
 * public functions share that one renderer, so images, pixmaps and the overview sheet show the
 * same drawings. Small base pictures are reused by many recipes, so changing one changes several
 * icons.
 */
#include "platform/qt/command_icons.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/qt/building_glyphs.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

using G = TevIconGlyphs;
using Draw = void (*)(G&);

// ---- base pictures shared by several commands ----

QPainterPath RectPath(const QRectF& r) {
  QPainterPath path;
  path.addRect(r);
  return path;
}

// Serves the plain wall command, the variants with pencil and gear, and the conversion to a wall
// through ConvertTo, so a change here shows in all four.
void SingleWall(G& g) { TevWallGlyph(g, {{1.5, 10}, {18.5, 10}}, 5.5); }
void ContinuousWall(G& g) {
  TevWallGlyph(g, {{3.5, 18.5}, {3.5, 3.5}, {16.5, 3.5}, {16.5, 13}}, 4.5);
}
// The wall stubs leave an opening from x 4.5 to 15.5, 11 wide, and their upper face is at y 13.
// The arc has its centre on that face at the hinge and the opening's width as radius, so it runs
// from the far jamb at (15.5, 13) up to the top of the leaf at (4.5, 2).
void DoorWindow(G& g) {
  TevWallGlyph(g, {{0.5, 15.5}, {4.5, 15.5}}, 5);
  TevWallGlyph(g, {{15.5, 15.5}, {19.5, 15.5}}, 5);
  g.Arc({4.5, 13}, 11, 0, 90, kWallInk, 1.1);
  g.Box(QRectF(4.5, 2, 1.8, 11), kWall, kWallInk, 1.1);
}
void Axis(G& g) { TevAxisGlyph(g, {10, 5}, {10, 19.5}, "1", 4.2); }
// The bubbles of the two vertical axes sit at the top and those of the horizontal ones at the
// left, so the four crossings, at x 6 and 15 and y 9.5 and 16, stay free. The axis limits icon
// lays its frame around exactly these crossings.
void AxisGrid(G& g) {
  TevAxisGlyph(g, {6, 3}, {6, 19.5}, "1", 2.8);
  TevAxisGlyph(g, {15, 3}, {15, 19.5}, "2", 2.8);
  TevAxisGlyph(g, {2.8, 9.5}, {19.5, 9.5}, "A", 2.6);
  TevAxisGlyph(g, {2.8, 16}, {19.5, 16}, "B", 2.6);
}
void RectColumn(G& g) {
  TevColumnGlyph(g, QRectF(4.5, 4.5, 11, 11));
  g.Grip({4.5, 15.5});
  g.Grip({15.5, 4.5});
}
void RoundColumn(G& g) {
  TevRoundColumnGlyph(g, {10, 10}, 6.5);
  g.Grip({10, 10});
}
void PolygonColumn(G& g) {
  TevPolygonColumnGlyph(g, {{3.5, 3.5}, {16.5, 3.5}, {16.5, 9}, {9, 9}, {9, 16.5}, {3.5, 16.5}});
}
// The door mode's flips: a wall with an opening and a door leaf, then what
// the flip turns over, with its mirror line and the way it turns.
void FlipWall(G& g) {
  // The stubs leave an opening from x 5 to 15 with wall faces at y 8 and 12. The flips below take
  // their hinges from these numbers, so they must move together.
  TevWallGlyph(g, {{0.5, 10}, {5, 10}}, 4);
  TevWallGlyph(g, {{15, 10}, {19.5, 10}}, 4);
}
// The filled circle is the label's present place and the hollow one its mirrored place, both 6
// from the wall's axis at y 10. Two opposite arrows show that the flip works either way.
void FlipLabel(G& g) {
  TevWallGlyph(g, {{0.5, 10}, {19.5, 10}}, 4);
  g.Line({10, 8}, {10, 6.5}, kPurple, 1.2);
  g.Circle({10, 4}, 3, kPaleBlue, kPurple, 1.2);
  g.Circle({10, 16}, 3, kNone, kMidPurple, 1.0);
  g.Arrow({16.5, 6}, {16.5, 15}, kGreen, 1.4, 3.5);
  g.Arrow({3.5, 14}, {3.5, 5}, kGreen, 1.4, 3.5);
}
// Mirrors the door over the wall's axis at y 10: the hinge at (5, 8) goes to (5, 12), and the leaf
// that pointed up points down. The mirrored door is dashed, its arc running from 270 degrees,
// straight down, a quarter turn to the right.
void FlipAcross(G& g) {
  FlipWall(g);
  g.Line({0.5, 10}, {19.5, 10}, kMidBlue, 0.9, Qt::DashDotLine);
  TevDoorGlyph(g, {5, 8}, {15, 8}, {5, 0.5});
  g.Arc({5, 12}, 7, 270, 90, kMidBlue, 1.0, Qt::DashLine);
  g.Line({5, 12}, {5, 19}, kMidBlue, 1.3, Qt::DashLine);
  g.Arrow({15.5, 5}, {15.5, 17}, kGreen, 1.4, 3.5);
}
// Mirrors the door over the upright line x 10, so the hinge goes from x 5 to 15 on the same wall
// face. The dashed arc runs from 90 to 180 degrees, back towards the old hinge.
void FlipAlong(G& g) {
  FlipWall(g);
  g.Line({10, 1}, {10, 19}, kMidBlue, 0.9, Qt::DashDotLine);
  TevDoorGlyph(g, {5, 8}, {15, 8}, {5, 1});
  g.Arc({15, 8}, 7, 90, 90, kMidBlue, 1.0, Qt::DashLine);
  g.Line({15, 8}, {15, 1}, kMidBlue, 1.3, Qt::DashLine);
  g.Arrow({4, 16}, {16, 16}, kGreen, 1.4, 3.5);
}
// The axis mode's offset: an axis and its parallel copy a step away.
void AxisOffset(G& g) {
  // The copy lies 10 to the right and has an empty bubble, since only the first axis carries a
  // name here.
  TevAxisGlyph(g, {5, 3.5}, {5, 19.5}, "1", 3.2);
  g.Line({15, 7}, {15, 19.5}, kMidBlue, 1.1, Qt::DashDotLine);
  g.Circle({15, 3.5}, 3.2, kNone, kMidBlue, 1.0);
  g.Arrow({6.5, 13}, {14, 13}, kGreen, 1.5, 3.5);
}
// A guide (an edge or an axis crossing) and a shape placed against it.
void EdgeGuide(G& g) { g.Line({1, 3.5}, {19, 3.5}, kMidBlue, 1.2); }
void CornerGuide(G& g) { g.Polyline({{3.5, 19}, {3.5, 3.5}, {19, 3.5}}, kMidBlue, 1.2); }
// Two centre lines crossing at (10, 10), the middle of the grid. Unlike the other guides, this one
// is drawn after its shape, which would otherwise cover the crossing.
void CentreGuide(G& g) {
  g.Line({10, 0.5}, {10, 19.5}, kMidBlue, 1.0, Qt::DashDotLine);
  g.Line({0.5, 10}, {19.5, 10}, kMidBlue, 1.0, Qt::DashDotLine);
}
// The beam's axis ends at the column centres, and the columns are drawn after it, so they hide the
// square ends of the band.
void Beam(G& g) {
  TevBeamGlyph(g, {{4, 10}, {16, 10}}, 4);
  TevColumnGlyph(g, QRectF(1, 7, 6, 6));
  TevColumnGlyph(g, QRectF(13, 7, 6, 6));
}
// One column stands on each point of the beam's axis, drawn last to cover the band's ends and
// mitred corners. The loop repeats the axis points, so both lists must change together.
void ContinuousBeam(G& g) {
  TevBeamGlyph(g, {{4, 16}, {4, 4}, {16, 4}, {16, 16}}, 3.5);
  for (QPointF c : {QPointF(4, 16), QPointF(4, 4), QPointF(16, 4), QPointF(16, 16)})
    TevColumnGlyph(g, QRectF(c.x() - 2.6, c.y() - 2.6, 5.2, 5.2));
}
// The footings reach from 0.5 to 8.5 and from 11.5 to 19.5, which leaves 3 units of the tie beam
// in sight between them.
void TieBeam(G& g) {
  TevBeamGlyph(g, {{5, 10}, {15, 10}}, 2.5);
  TevFootingGlyph(g, {4.5, 10}, 8);
  TevFootingGlyph(g, {15.5, 10}, 8);
}
void Panel(G& g) { TevPanelGlyph(g, QRectF(1.5, 7, 17, 6)); }
void Footing(G& g) { TevFootingGlyph(g, {10, 10}, 15); }
void StripFooting(G& g) { TevStripFootingGlyph(g, {{1, 10}, {19, 10}}, 9); }
void ContinuousStripFooting(G& g) { TevStripFootingGlyph(g, {{5, 19.5}, {5, 5}, {19.5, 5}}, 7.5); }
void Slab(G& g) { TevSlabGlyph(g, QRectF(2, 3, 16, 14)); }
void MatSlab(G& g) { TevSlabGlyph(g, QRectF(2, 3, 16, 14), true); }
// A slab edge: the slab's area behind, the edge drawn as a heavy line.
void EdgeOf(G& g, bool mat, const std::vector<QPointF>& edge) {
  // The area is painted without a border, so that the heavy line is the only edge to be seen. A
  // mat differs from a slab by its darker fill, a second hatch across the first and a thicker
  // edge, 3.2 against 2.4. Each point of the edge gets a grip, so the same code serves single and
  // continuous edges.
  QPainterPath area;
  area.addRect(QRectF(1, 1, 18, 15));
  g.Shape(area, mat ? QColor(200, 205, 210) : kConcreteLight, kNone);
  g.Hatch(area, mat ? 2.6 : 3.2, 45, kConcrete, 0.7);
  if (mat) g.Hatch(area, 2.6, 135, kConcrete, 0.7);
  g.Polyline(edge, kConcreteInk, mat ? 3.2 : 2.4);
  for (const QPointF& p : edge) g.Grip(p);
}
void SlabEdge(G& g) { EdgeOf(g, false, {{2, 15}, {18, 15}}); }
void ContinuousSlabEdge(G& g) { EdgeOf(g, false, {{3, 3}, {3, 15}, {12, 15}, {17, 9}}); }
void MatSlabEdge(G& g) { EdgeOf(g, true, {{2, 15}, {18, 15}}); }
void ContinuousMatSlabEdge(G& g) { EdgeOf(g, true, {{3, 3}, {3, 15}, {12, 15}, {17, 9}}); }
void Ribs(G& g) {
  g.Box(QRectF(2, 3, 16, 14), kConcreteLight, kConcreteInk, 1.2);
  for (double x : {5.5, 10.0, 14.5}) g.Box(QRectF(x - 1, 3, 2, 14), kConcrete, kConcreteInk, 0.8);
}
// The recesses are 3.5 wide at a spacing of 5, so ribs of 1.5 remain between them and also along
// the border, which runs from 2 to 18.
void Coffer(G& g) {
  g.Box(QRectF(2, 2, 16, 16), kConcrete, kConcreteInk, 1.2);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      g.Box(QRectF(3.5 + 5 * j, 3.5 + 5 * i, 3.5, 3.5), kConcreteLight, kConcreteInk, 0.8);
}
// The arrows end at y 11, one unit above the slab's top at 12, so the heads stay clear of its
// border.
void SlabLoad(G& g) {
  TevSlabGlyph(g, QRectF(1.5, 12, 17, 6));
  for (double x : {4.0, 10.0, 16.0}) g.Arrow({x, 1}, {x, 11}, kMidBlue, 1.4, 3.5);
}
void Roof(G& g) { TevRoofGlyph(g, QRectF(1.5, 4, 17, 12)); }
void RoofSurface(G& g) {
  g.Polygon({{1.5, 16}, {6, 4}, {18.5, 4}, {14, 16}}, kRoofLight, kRoof, 1.2);
  // Points on the slanted sides at the fraction t of the height: t 0.5 gives y 10 and a line from
  // x 3.95 to 16.05. The 0.2 at either end keeps the line inside the border.
  for (double t : {0.25, 0.5, 0.75})
    g.Line({1.5 + 4.5 * t + 0.2, 16 - 12 * t}, {14 + 4.5 * t - 0.2, 16 - 12 * t}, kRoof, 0.7);
  g.Arrow({9, 14.5}, {11.5, 6}, kInk, 1.3, 3.2);
}
void Stair(G& g) { TevStairGlyph(g, QRectF(5, 1.5, 10, 17), 7); }
void Room(G& g) {
  TevWallGlyph(g, {{3, 3}, {17, 3}, {17, 17}, {3, 17}}, 2.6, true);
  g.Line({6.5, 8.5}, {13.5, 8.5}, kMidBlue, 1.8);
  g.Line({7.5, 12}, {12.5, 12}, kLightBlue, 1.5);
}
// One outline for the three hatch icons. They use it for the fill or clip as well as for the
// border, so pattern and edge can't drift apart.
QPainterPath HatchArea() {
  return TevPathThrough({{3, 4}, {15, 2.5}, {18, 11}, {12, 17.5}, {2, 15}}, true);
}
void ParametricHatch(G& g) {
  g.Hatch(HatchArea(), 2.6, 45, kInk, 0.9);
  g.Shape(HatchArea(), kNone, kInk, 1.4);
}
void DefinedHatch(G& g) {
  g.Shape(HatchArea(), QColor(233, 185, 150), kNone);
  // The clip keeps the bricks inside the area. It has to be gone again before the border is drawn,
  // because the border's line straddles the outline and its outer half would be cut off; save and
  // restore take care of that.
  g.Painter().save();
  g.Painter().setClipPath(HatchArea());
  for (int row = 0; row < 7; ++row) {
    const double y = 2 + row * 2.6;
    g.Line({0, y}, {20, y}, kRoof, 0.8);
    // Odd rows start at 2.5, half a brick of 5, which gives the bond: joints at 0, 5, 10 in one
    // row and at 2.5, 7.5, 12.5 in the next.
    for (double x = (row % 2) * 2.5; x < 20; x += 5) g.Line({x, y}, {x, y + 2.6}, kRoof, 0.8);
  }
  g.Painter().restore();
  g.Shape(HatchArea(), kNone, kInk, 1.4);
}
void BitmapHatch(G& g) {
  g.Painter().save();
  g.Painter().setClipPath(HatchArea());
  const QColor tiles[3] = {kLightGreen, kLightBlue, kLightOrange};
  // Seven tiles of 3 make 21, enough to cover the grid of 20. Tiles with an odd i + j are paper;
  // the others step through the three colours, so row 0 shows green, blue, orange and green at j
  // 0, 2, 4 and 6.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j)
      g.Box(QRectF(j * 3, i * 3, 3, 3), (i + j) % 2 ? kPaper : tiles[(i + j / 2) % 3], kNone);
  g.Painter().restore();
  g.Shape(HatchArea(), kNone, kInk, 1.4);
}
void Bitmap(G& g) { g.Picture(QRectF(1.5, 3.5, 17, 13)); }
void Library(G& g) {
  g.Book(QRectF(2, 4, 4.5, 14), kMidBlue);
  g.Book(QRectF(7, 2, 4.5, 16), kRoof);
  g.Polygon({{12.5, 5.5}, {16.5, 4}, {19.5, 16.5}, {15.5, 18}}, kGreen, kInk, 1.0);
  g.Line({1, 18.5}, {19.5, 18.5}, kWallInk, 1.4);
}
void Text(G& g) { g.Text({10, 10}, "A", kBlue, 14); }
void Fonts(G& g) {
  g.Text({6, 11}, "A", kBlue, 13);
  g.Text({15, 13}, "a", kMidBlue, 7);
}
// The grips mark the measured points at y 16, and the offset of 8 puts the dimension line at y 8.
// The bar above it is a filled box in place of a figure, which would be too small to read.
void FreeDimension(G& g) {
  g.Grip({3, 16});
  g.Grip({17, 16});
  TevDimensionGlyph(g, {3, 16}, {17, 16}, 8);
  g.Box(QRectF(7, 3.5, 6, 2), kMidBlue, kNone);
}
void InnerDimension(G& g) {
  TevWallGlyph(g, {{2.5, 1}, {2.5, 19}}, 3.5);
  TevWallGlyph(g, {{17.5, 1}, {17.5, 19}}, 3.5);
  g.Arrow({10, 10}, {4.4, 10}, kBlue, 1.2, 3.5);
  g.Arrow({10, 10}, {15.6, 10}, kBlue, 1.2, 3.5);
  g.Box(QRectF(7.5, 5.5, 5, 2), kMidBlue, kNone);
}
// The wall's lower face is at y 5 and the offsets are negative, so both lines lie below it, at y
// 10.5 and 16.5. The nearer one is divided at 0.4 of its length, x 8.4; the farther one shows the
// total.
void OuterDimension(G& g) {
  TevWallGlyph(g, {{1, 3}, {19, 3}}, 4);
  TevDimensionGlyph(g, {2, 5}, {18, 5}, -5.5, {0.4});
  TevDimensionGlyph(g, {2, 5}, {18, 5}, -11.5);
}
void IntersectionDimension(G& g) {
  for (double x : {3.0, 10.0, 17.0}) g.Line({x, 1}, {x, 19}, kGrey, 1.2, Qt::DashDotLine);
  g.Line({1, 8}, {19, 8}, kGrey, 1.2, Qt::DashDotLine);
  // Measured along the horizontal axis from the first upright axis to the last. The fraction 0.5
  // puts a mark on the middle one at x 10, and the negative offset places the line below, at y 14.
  TevDimensionGlyph(g, {3, 8}, {17, 8}, -6, {0.5});
}
void Level(G& g) {
  const QPointF c(6, 13);
  g.Circle(c, 4, kPaper, kBlue, 1.2);
  g.Painter().save();
  // Two opposite quarters in one path: upper right from 0 degrees and lower left from 180. Each
  // starts at the centre and is closed back to it, as without the centre point only the sliver
  // between arc and chord would be filled.
  QPainterPath quarter;
  quarter.moveTo(c);
  quarter.arcTo(QRectF(c.x() - 4, c.y() - 4, 8, 8), 0, 90);
  quarter.closeSubpath();
  quarter.moveTo(c);
  quarter.arcTo(QRectF(c.x() - 4, c.y() - 4, 8, 8), 180, 90);
  quarter.closeSubpath();
  g.Shape(quarter, kBlue, kNone);
  g.Painter().restore();
  g.Line({10, 13}, {19, 13}, kBlue, 1.0);
  g.Text({14.5, 8}, "0.0", kBlue, 4.2);
}
// The triangle stands with its tip at (6, 16), on the level line, and the leader rises from the
// middle of its top side to carry the text.
void SectionLevel(G& g) {
  g.Line({1, 16}, {19, 16}, kInk, 1.4);
  g.Polygon({{6, 16}, {2.5, 10.5}, {9.5, 10.5}}, kBlue, kBlue, 0.8);
  g.Line({6, 10.5}, {6, 5}, kBlue, 1.0);
  g.Line({6, 5}, {18, 5}, kBlue, 1.0);
  g.Text({13, 8.4}, "3.0", kBlue, 4.2);
}
void Label(G& g) {
  g.Box(QRectF(7.5, 2.5, 11, 8), kPaleBlue, kBlue, 1.1);
  g.Line({9.5, 5}, {16.5, 5}, kMidBlue, 1.1);
  g.Line({9.5, 8}, {14.5, 8}, kMidBlue, 1.1);
  g.Arrow({9, 10.5}, {2.5, 17.5}, kBlue, 1.2, 4);
}
// The heavy strokes mark the two ends of the cut, and both arrows point left because a section is
// seen in one direction.
void Section(G& g) {
  g.Line({10, 4}, {10, 16}, kRed, 1.0, Qt::DashDotLine);
  for (double y : {2.5, 17.5}) {
    g.Line({10, y - 2}, {10, y + 2}, kRed, 2.6);
    g.Arrow({10, y}, {3, y}, kInk, 1.4, 4);
  }
  g.Text({15, 10}, "A", kRed, 6);
}
void SingleLine(G& g) {
  g.Line({3, 17}, {17, 3}, kInk, 1.6);
  g.Grip({3, 17});
  g.Grip({17, 3});
}
void Polyline(G& g) {
  const std::vector<QPointF> points = {{2, 16}, {6.5, 4}, {12, 14}, {18, 4}};
  g.Polyline(points, kInk, 1.6);
  for (QPointF p : points) g.Grip(p);
}
void Rectangle(G& g) {
  g.Box(QRectF(2.5, 4.5, 15, 11), kNone, kInk, 1.6);
  g.Grip({2.5, 15.5});
  g.Grip({17.5, 4.5});
}
// The dashed radius ends on the circle: 5.3 across and 5.3 up make a length of about 7.5.
void CircleShape(G& g) {
  g.Circle({10, 10}, 7.5, kNone, kInk, 1.6);
  g.Line({10, 10}, {15.3, 4.7}, kMidGrey, 1.0, Qt::DashLine);
  g.Grip({10, 10});
}
// The dashed radii end where the arc does, at (17, 16) and (4, 3), both 13 from the centre. A new
// radius means moving these ends as well.
void ArcCentre(G& g) {
  g.Arc({4, 16}, 13, 0, 90, kInk, 1.6);
  g.Line({4, 16}, {17, 16}, kMidGrey, 0.9, Qt::DashLine);
  g.Line({4, 16}, {4, 3}, kMidGrey, 0.9, Qt::DashLine);
  g.Grip({4, 16});
}
void ArcThreePoints(G& g) {
  g.Arc({10, 17}, 8.5, 10, 160, kInk, 1.6);
  // The arc covers 10 to 170 degrees and the outer grips sit at 12 and 168, just inside its ends.
  // The sine is subtracted because y runs down: 12 degrees gives about (18.3, 15.2).
  for (double a : {12.0, 90.0, 168.0})
    g.Grip({10 + 8.5 * std::cos(a * std::numbers::pi / 180),
            17 - 8.5 * std::sin(a * std::numbers::pi / 180)});
}
// A dashed boundary holding a few selected or grey shapes.
void Selection(G& g, const QColor& ink) {
  // The shapes stay the same and only the ink changes, blue for select all and grey for select
  // none, so the two icons read as a pair.
  g.Shape(RectPath(QRectF(1.5, 1.5, 17, 17)), kNone, kMidBlue, 1.0, Qt::DashLine);
  g.Circle({7, 7}, 3, kNone, ink, 1.4);
  g.Box(QRectF(10, 10, 6, 6), kNone, ink, 1.4);
  g.Line({4, 15.5}, {8, 11.5}, ink, 1.4);
}
void SelectAll(G& g) {
  Selection(g, kMidBlue);
  g.Grip({10, 10});
  g.Grip({16, 16});
}
void SelectNone(G& g) { Selection(g, kMidGrey); }
void Block(G& g) {
  g.Shape(RectPath(QRectF(1.5, 1.5, 17, 17)), kNone, kMidBlue, 1.0, Qt::DashLine);
  g.Circle({7, 7}, 3.2, kLightOrange, kInk, 1.1);
  g.Box(QRectF(10.5, 4, 6, 6), kLightBlue, kInk, 1.1);
  g.Polygon({{4, 16}, {8.5, 11}, {13, 16}}, kLightGreen, kInk, 1.0);
  for (QPointF p : {QPointF(1.5, 1.5), QPointF(18.5, 1.5), QPointF(1.5, 18.5), QPointF(18.5, 18.5)})
    g.Grip(p);
}
// Shared by the commands that edit, copy, insert and calculate a contour, which differ only in
// their badge. The fill is half transparent.
void Contour(G& g) {
  const std::vector<QPointF> pts = {{3, 4}, {13, 2.5}, {17.5, 9}, {14, 17}, {6, 15}, {2.5, 10}};
  g.Polygon(pts, QColor(214, 230, 248, 160), kNone);
  // Polyline leaves its ends open, so the first point is added again at the end. Without it the
  // side from (2.5, 10) back to (3, 4) would be missing.
  std::vector<QPointF> closed = pts;
  closed.push_back(pts.front());
  g.Polyline(closed, kMidPurple, 2.0, Qt::DashLine);
}
void ObjectEditBase(G& g) {
  g.Box(QRectF(3, 3, 14, 11), kPaleBlue, kInk, 1.3);
  for (QPointF p : {QPointF(3, 3), QPointF(17, 3), QPointF(3, 14), QPointF(17, 14), QPointF(10, 3),
                    QPointF(10, 14)})
    g.Grip(p);
}
void GridDots(G& g) {
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) g.Dot(QPointF(2 + 4 * j, 2 + 4 * i), 1.0, kInk);
}
// The line is drawn first and the circles, filled with paper, cover it at the nodes, so each node
// looks like an open ring.
void Nodes(G& g) {
  const std::vector<QPointF> pts = {{3, 16}, {8, 5}, {17, 8}};
  g.Polyline({pts[0], pts[1], pts[2], {13, 17}}, kMidGrey, 1.2);
  for (QPointF p : pts) g.Circle(p, 2.2, kPaper, kMidBlue, 1.4);
  g.Circle({13, 17}, 2.2, kPaper, kMidBlue, 1.4);
}
// One node sits at the end of a line and two belong to no line. With the cross badge it is the
// picture for command 1092.
void FreeNodes(G& g) {
  g.Line({2, 4}, {9, 4}, kMidGrey, 1.2);
  g.Circle({9, 4}, 2.2, kPaper, kMidBlue, 1.4);
  g.Circle({5, 12}, 2.2, kPaper, kMidBlue, 1.4);
  g.Circle({14, 9}, 2.2, kPaper, kMidBlue, 1.4);
}
// Local coordinate axes; strong picks the axis drawn heavier ('x', 'y' or 0).
void LocalAxes(G& g, char strong) {
  // The chosen axis keeps its width of 1.8 while the other drops to 1.0, and the letter is drawn
  // in the chosen axis's colour. With 0 both stay heavy and there is no letter, which leaves the
  // place at (12.5, 8) free.
  const QPointF o(4.5, 15.5);
  g.Arrow(o, {18, 15.5}, kRed, strong == 'y' ? 1.0 : 1.8, 4);
  g.Arrow(o, {4.5, 2}, kGreen, strong == 'x' ? 1.0 : 1.8, 4);
  g.Circle(o, 2, kPaper, kBlue, 1.3);
  if (strong) g.Text({12.5, 8}, strong == 'x' ? "X" : "Y", strong == 'x' ? kRed : kGreen, 7.5);
}
// Passes 0, so that no letter is drawn where the point's mark goes.
void LocalPoint(G& g) {
  LocalAxes(g, 0);
  g.Circle({12.5, 8}, 3, kNone, kBlue, 1.2);
  g.Dot({12.5, 8}, 1, kBlue);
}
// A line with a snap mark on it.
void SnapLine(G& g) { g.Line({2, 16}, {18, 4}, kGrey, 1.6); }
// The content comes as a plain function pointer, so a lambda given here can't capture and has to
// draw through its own parameter. The lens is drawn last and lies over the content.
void Magnified(G& g, void (*inside)(G&)) {
  g.Inset(QRectF(0, 0, 14, 14), [&] { inside(g); });
  g.Magnifier({9, 9}, 6.5);
}
void ZoomWindow(G& g) {
  g.Shape(RectPath(QRectF(1.5, 1.5, 13, 10)), kNone, kInk, 1.1, Qt::DashLine);
  g.Magnifier({11, 11}, 5);
}
// Two arrows of 150 degrees starting half a turn apart, at 100 and 280, leave gaps of 30 degrees
// between one head and the next tail. The radius is a parameter because some icons put something
// inside the ring.
void Refresh(G& g, double r) {
  g.ArcArrow({10, 10}, r, 100, 150, kGreen, 2.0, 4.5);
  g.ArcArrow({10, 10}, r, 280, 150, kGreen, 2.0, 4.5);
}
void Copy(G& g) {
  g.Box(QRectF(2, 2, 11, 11), kPaper, kGrey, 1.3);
  g.Box(QRectF(7, 7, 11, 11), kPaleBlue, kMidBlue, 1.3);
}
void Eraser(G& g) {
  g.Line({1, 17.5}, {19, 17.5}, kMidGrey, 1.2, Qt::DashLine);
  // Moving the origin to (11, 9) before turning makes the eraser turn about its own middle, so its
  // parts can be given as level boxes around (0, 0). The two halves have no border of their own;
  // one outline goes round both. Restoring the painter keeps whatever is drawn next upright.
  g.Painter().save();
  g.Painter().translate(11, 9);
  g.Painter().rotate(-40);
  g.Box(QRectF(-7, -3.5, 7, 7), QColor(239, 130, 140), kNone);
  g.Box(QRectF(0, -3.5, 7, 7), kPaleBlue, kNone);
  g.Box(QRectF(-7, -3.5, 14, 7), kNone, kInk, 1.2, 1);
  g.Painter().restore();
}
void Document(G& g) { g.Document(QRectF(3.5, 1.5, 13, 17)); }
// A document with a kind of content drawn on it.
void ProjectDocument(G& g) {
  Document(g);
  g.House(QRectF(5.5, 7, 9, 9));
}
void DrawingDocument(G& g) {
  Document(g);
  g.Line({5.5, 16}, {12, 8}, kInk, 1.1);
  g.Circle({11, 13}, 3, kNone, kMidBlue, 1.1);
}
void PictureDocument(G& g) {
  Document(g);
  g.Picture(QRectF(5.5, 8, 9, 8));
}
void SettingsDocument(G& g) {
  Document(g);
  g.Gear({10, 11.5}, 4.5);
}
void TextDocument(G& g) {
  Document(g);
  // The last of the four lines ends at x 11 instead of 14.5, like the end of a paragraph.
  for (int i = 0; i < 4; ++i)
    g.Line({5.5, 8 + 2.5 * i}, {i == 3 ? 11.0 : 14.5, 8 + 2.5 * i}, kGrey, 1.1);
}
// The label's band runs from x 2 to 18, wider than the sheet's 3.5 to 16.5, so it reads as a tag
// stuck across the page and leaves more room for the letters.
void LabelledDocument(G& g, const char* label) {
  Document(g);
  g.Box(QRectF(2, 9, 16, 7), kMidBlue, kBlue, 1.0, 1);
  g.Text({10, 12.5}, label, kPaper, 4.3);
}
// An open folder with the kind of its files on the front.
void FolderWith(G& g, void (*content)(G&)) {
  // The content is fitted into a square of 10, half the grid. Content functions should therefore
  // fill the grid and avoid fine detail, as the ones that follow do.
  g.Folder(QRectF(1, 3, 17, 14));
  g.Inset(QRectF(6, 7, 10, 10), [&] { content(g); });
}
void HouseOnly(G& g) { g.House(QRectF(1, 1, 18, 18)); }
void LineCircleOnly(G& g) {
  g.Line({2, 18}, {16, 3}, kInk, 1.6);
  g.Circle({12, 12}, 6, kNone, kMidBlue, 1.6);
}
void PictureOnly(G& g) { g.Picture(QRectF(1, 3, 18, 14)); }
void GearOnly(G& g) { g.Gear({10, 10}, 8.5); }
// A corner of two lines, its old point dashed, rounded or cut.
void CutCorner(G& g) {
  // The old corner at (3, 3) is dashed, and the solid lines stop 8 away from it, at (3, 11) and
  // (11, 3). The fillet and the chamfer both join these two points, so all three functions depend
  // on them.
  g.Polyline({{3, 11}, {3, 3}, {11, 3}}, kMidGrey, 1.3, Qt::DashLine);
  g.Line({3, 19}, {3, 11}, kInk, 2.2);
  g.Line({11, 3}, {19, 3}, kInk, 2.2);
}
void FilletCorner(G& g) {
  CutCorner(g);
  // The centre lies 8 from both lines, so the arc from 90 to 180 degrees meets them without a kink
  // at (11, 3) and (3, 11).
  g.Arc({11, 11}, 8, 90, 90, kGreen, 2.4);
}
void ChamferCorner(G& g) {
  CutCorner(g);
  g.Line({3, 11}, {11, 3}, kGreen, 2.4);
}
void TextOnly(G& g) {
  g.Box(QRectF(2, 1, 16, 18), kPaper, kGrey, 1.2);
  for (int i = 0; i < 4; ++i)
    g.Line(QPointF(4.5, 5 + 3.5 * i), QPointF(i == 3 ? 11 : 15.5, 5 + 3.5 * i), kGrey, 1.8);
}
// Drawn from back to front; each window covers part of the one before and leaves its upper left
// edge showing.
void Cascade(G& g) {
  g.Window(QRectF(1, 1, 12, 10));
  g.Window(QRectF(4, 5, 12, 10));
  g.Window(QRectF(7, 9, 12, 10));
}
// A line turned into an element: the dashed line, an arrow, and the new
// element on the right.
void ConvertTo(G& g, void (*target)(G&)) {
  // Any base picture with the signature of a draw function can be the target. It is drawn for the
  // full grid and shrunk into a square of 11.5 at the right.
  g.Line({1.5, 17}, {4.5, 3}, kInk, 1.4, Qt::DashLine);
  g.Arrow({3.5, 10}, {9, 10}, kGreen, 2.0, 4.5);
  g.Inset(QRectF(8.5, 4.5, 11.5, 11.5), [&] { target(g); });
}
void Cube(G& g) { g.Cube({10, 1.5}, 8.5, kLightPurple, kMidPurple, kPurple); }
// The building cut by a section plane.
void SectionCube(G& g) {
  Cube(g);
  // An alpha of 110 out of 255 lets the cube's edges show through the cutting plane.
  g.Polygon({{13, 3.5}, {13, 14}, {4, 19}, {4, 8.5}}, QColor(239, 41, 41, 110), kRed, 1.2);
}
void Printer(G& g) {
  // The order makes the depth: the sheet going in is partly covered by the body, and the sheet
  // coming out lies over the body.
  g.Document(QRectF(5, 1.5, 10, 8));
  g.Box(QRectF(1.5, 7.5, 17, 8), kMidGrey, kInk, 1.2, 1.5);
  g.Box(QRectF(4.5, 12.5, 11, 6), kPaper, kInk, 1.1);
  g.Dot({15.5, 10}, 1, kLightGreen);
}

// ---- the recipes ----

struct Recipe {
  // The key for lookups; it must occur once in the table.
  int command;
  // A plain function pointer, so a recipe's lambda may not capture anything. Lambdas inside it,
  // such as those passed to Inset, may capture g.
  Draw draw;
  // When left out, the picture uses the whole grid; with a badge it is shrunk to make room.
  TevBadge badge = TevBadge::kNone;
};

// To add an icon, add a line with a command number that isn't here yet. The groups only help the
// reader, since lookups go through a map sorted by number. A recipe draws as if it had all 20 x 20
// units, whether or not it has a badge, because the renderer does the shrinking. The map keeps
// pointers to these entries, so the table must stay in place for as long as the program runs.
const Recipe kRecipes[] = {
    // Files, windows and help.
    {1067, ProjectDocument, TevBadge::kStar},
    {1068, [](G& g) { FolderWith(g, HouseOnly); }},
    {1069, ProjectDocument, TevBadge::kCross},
    {1070, [](G& g) { g.Floppy(QRectF(2, 2, 16, 16)); }},
    {1071, [](G& g) { g.Floppy(QRectF(2, 2, 16, 16)); }, TevBadge::kPencil},
    {1276,
     [](G& g) {
       g.Window(QRectF(1, 2, 18, 15));
       g.Inset(QRectF(4, 6, 10, 10), [&] { LineCircleOnly(g); });
     },
     TevBadge::kStar},
    {1072, [](G& g) { FolderWith(g, LineCircleOnly); }},
    {1051, DrawingDocument, TevBadge::kFloppy},
    {1024, [](G& g) { LabelledDocument(g, "DXF"); }},
    {1206,
     [](G& g) {
       g.Cube({5, 1}, 4.5, kLightPurple, kMidPurple, kPurple);
       g.Arrow({9.5, 6}, {14.5, 9.5}, kGreen, 1.6, 4);
       g.Box(QRectF(10, 11.5, 8, 7), kPaleBlue, kBlue, 1.2);
     }},
    {1152, [](G& g) { FolderWith(g, PictureOnly); }},
    {1144, PictureDocument, TevBadge::kFloppy},
    {1156, [](G& g) { FolderWith(g, GearOnly); }},
    {1157, SettingsDocument, TevBadge::kFloppy},
    {1023, Printer},
    {1301, [](G& g) { FolderWith(g, TextOnly); }},
    {1302, TextDocument, TevBadge::kFloppy},
    {1306, TextDocument, TevBadge::kInsert},
    {1261, [](G& g) { LabelledDocument(g, "TXT"); }},
    {57665,
     [](G& g) {
       g.Box(QRectF(2, 1.5, 10, 17), QColor(160, 110, 70), kInk, 1.2);
       g.Polygon({{2, 1.5}, {8, 3.5}, {8, 19}, {2, 18.5}}, kWall, kInk, 1.1);
       g.Arrow({9, 10}, {19, 10}, kRed, 2.2, 5);
     }},
    {57650, Cascade},
    {57652,
     [](G& g) {
       g.Window(QRectF(1, 2, 8.5, 16));
       g.Window(QRectF(10.5, 2, 8.5, 16));
     }},
    {57649,
     [](G& g) {
       g.Window(QRectF(1.5, 2.5, 17, 15));
       for (double x : {3.0, 8.5}) g.Box(QRectF(x, 13, 4.5, 2.8), kMidBlue, kGrey, 0.9);
       g.Box(QRectF(3, 9, 4.5, 2.8), kMidBlue, kGrey, 0.9);
     }},
    {12465, Cascade, TevBadge::kCross},
    {1134, Cascade, TevBadge::kPlus},
    {1181,
     [](G& g) {
       g.Window(QRectF(1.5, 2, 17, 16));
       for (int i = 0; i < 4; ++i) g.Box(QRectF(3 + 3.8 * i, 6.5, 3, 3), kLightOrange, kGrey, 0.8);
       for (int i = 0; i < 2; ++i) g.Box(QRectF(3, 11 + 3.4 * i, 3, 2.6), kLightGreen, kGrey, 0.8);
     }},
    {24381,
     [](G& g) {
       g.Book(QRectF(3, 1.5, 14, 17), kMidBlue);
       g.Text({10, 10}, "?", kPaper, 9);
     }},
    {24389,
     [](G& g) {
       g.Circle({10, 10}, 8.5, kMidBlue, kBlue, 1.2);
       g.Text({10, 10.5}, "i", kPaper, 11);
     }},
    {1179,
     [](G& g) {
       g.Box(QRectF(2, 1.5, 14, 17), kPaper, kGrey, 1.1);
       for (int i = 0; i < 4; ++i) g.Line({4, 5 + 3.5 * i}, {13, 5 + 3.5 * i}, kGrey, 1.4);
       // Drawn after the text lines and partly transparent, so the line at y 8.5 shows through as
       // the highlighted one.
       g.Box(QRectF(2.7, 7.5, 12.6, 3), QColor(114, 159, 207, 140), kNone);
     },
     TevBadge::kStar},
    {1100,
     [](G& g) {
       g.Check({10, 10.5}, 7.5, kGreen, 3);
     }},
    {1192,
     [](G& g) {
       g.Ruler({1, 15}, {19, 15}, 6);
       g.Text({10, 6}, "cm", kBlue, 7);
     }},
    {1193,
     [](G& g) {
       // The same ruler as in the recipe before; only the unit differs, so the two should be
       // changed together.
       g.Ruler({1, 15}, {19, 15}, 6);
       g.Text({10, 6}, "m", kBlue, 7);
     }},

    // Project and story settings, drawing limits, contours and axis limits.
    {1133, HouseOnly, TevBadge::kGear},
    {1061,
     [](G& g) {
       g.Box(QRectF(3, 4, 14, 15), kWall, kWallInk, 1.2);
       for (double y : {9.0, 14.0}) g.Line({3, y}, {17, y}, kWallInk, 1.2);
       for (double y : {5.5, 10.5, 15.5})
         for (double x : {5.5, 11.5}) g.Box(QRectF(x, y, 3, 2.2), kPaleBlue, kBlue, 0.8);
       g.Polygon({{1.5, 4}, {10, 0.5}, {18.5, 4}}, kRoof, kRoof, 1.0);
     },
     TevBadge::kGear},
    {1015,
     [](G& g) {
       g.Box(QRectF(3, 3, 14, 14), QColor(214, 230, 248, 120), kNone);
       for (QPointF c : {QPointF(3, 3), QPointF(17, 3), QPointF(3, 17), QPointF(17, 17)}) {
         // The signs point from each corner into the area. At (3, 3) both are 1: the red angle
         // runs 4 inwards, to (7, 3) and (3, 7), and the black ticks 2 outwards, to (1, 3) and (3,
         // 1).
         const double sx = c.x() < 10 ? 1 : -1, sy = c.y() < 10 ? 1 : -1;
         g.Polyline({{c.x() - sx * 2, c.y()}, c, {c.x(), c.y() - sy * 2}}, kInk, 1.2);
         g.Polyline({{c.x() + sx * 4, c.y()}, c, {c.x(), c.y() + sy * 4}}, kRed, 1.8);
       }
     }},
    {1058, Contour, TevBadge::kPencil},
    {1059,
     [](G& g) {
       AxisGrid(g);
       // Encloses the four crossings of AxisGrid and leaves the bubbles outside.
       g.Box(QRectF(4.5, 7.5, 12.5, 10.5), kNone, kRed, 1.6);
     },
     TevBadge::kGear},

    // Snaps and drawing aids.
    {1082,
     [](G& g) {
       g.Line({10, 0.5}, {10, 19.5}, kInk, 1.0);
       g.Line({0.5, 10}, {19.5, 10}, kInk, 1.0);
       g.Box(QRectF(6, 6, 8, 8), kNone, kInk, 1.3);
       g.Circle({10, 10}, 2.2, kLightGreen, kGreen, 1.2);
     }},
    {1063,
     [](G& g) {
       SnapLine(g);
       // The mark surrounds (10, 10), the middle of the snap line from (2, 16) to (18, 4).
       g.Polygon({{10, 6.5}, {13.5, 12.5}, {6.5, 12.5}}, kNone, kGreen, 1.8);
     }},
    {1064,
     [](G& g) {
       SnapLine(g);
       // The square has its centre at (18, 4), the end of the snap line.
       g.Box(QRectF(14.5, 0.5, 7, 7), kNone, kGreen, 1.8);
     }},
    {1065,
     [](G& g) {
       g.Line({2, 16}, {18, 4}, kMidGrey, 1.4);
       g.Line({2, 4}, {18, 16}, kMidGrey, 1.4);
       // The two lines run corner to corner of the same rectangle, so they cross at (10, 10),
       // where the mark goes.
       g.Cross({10, 10}, 3.5, kGreen, 2.0);
     }},
    {1066,
     [](G& g) {
       SnapLine(g);
       // The points go left to right along the top and again left to right along the bottom, so
       // the outline crosses itself and makes an hourglass. Listed in ring order they would make a
       // square.
       g.Polygon({{6.5, 8}, {13.5, 8}, {6.5, 15}, {13.5, 15}}, kNone, kGreen, 1.8);
     }},
    {1026, SelectAll},
    {1027, SelectNone, TevBadge::kCross},
    {1092, FreeNodes, TevBadge::kCross},
    {1124, LocalPoint},
    {1178, [](G& g) { LocalAxes(g, 'y'); }},
    {1180, [](G& g) { LocalAxes(g, 'x'); }},
    {1216,
     [](G& g) {
       g.Line({1, 16}, {19, 7}, kGrey, 2.0);
       // Stands at a right angle to the grey line: the directions (18, -9) and (-4.5, -9) have a
       // product of -81 + 81 = 0. Its foot (10, 11.5) lies on the line, and the small black angle
       // marks the corner.
       g.Line({10, 11.5}, {5.5, 2.5}, kGreen, 2.2);
       g.Polyline({{8.3, 8.5}, {11.2, 7.1}, {12.6, 10}}, kInk, 1.1);
     }},
    {1217,
     [](G& g) {
       g.Line({1, 15}, {13, 3}, kGrey, 2.0);
       // Has the same direction as the grey line, (12, -12), so the two are parallel. The arrow
       // crosses from one to the other at a right angle.
       g.Line({7, 19}, {19, 7}, kGreen, 2.2);
       g.Arrow({7.5, 9.5}, {12, 14}, kInk, 1.3, 3.5);
     }},
    {1020,
     [](G& g) {
       g.Arrow({4, 16}, {4, 2}, kInk, 1.6, 4);
       g.Arrow({4, 16}, {18, 16}, kInk, 1.6, 4);
       g.Box(QRectF(4, 11.5, 4.5, 4.5), kNone, kGreen, 1.2);
     }},
    {1021, GridDots, TevBadge::kMagnet},
    {1022, GridDots},
    {1081, Nodes, TevBadge::kMagnet},
    {1084, Nodes},
    {1016,
     [](G& g) {
       GridDots(g);
       // The red lines cross on the middle dot of the grid, whose dots lie at 2, 6, 10, 14 and 18.
       g.Line({10, 3}, {10, 17}, kRed, 1.3);
       g.Line({3, 10}, {17, 10}, kRed, 1.3);
     },
     TevBadge::kGear},
    {1083,
     [](G& g) {
       // Only the block is shrunk, into the upper left; the axes are drawn over it at full size so
       // that they stay readable.
       g.Inset(QRectF(0, 0, 15, 15), [&] { Block(g); });
       LocalAxes(g, 0);
     }},

    // Undo, inquiry and naming.
    {1034, [](G& g) { g.Undo(false); }},
    {1035, [](G& g) { g.Undo(true); }},
    {1186,
     [](G& g) {
       g.Polyline({{2, 18}, {8, 12}, {13, 16}}, kInk, 1.4);
       // The dashed red segment ends without a grip, which sets it apart from the three points
       // that are kept.
       g.Line({13, 16}, {18.5, 10}, kRed, 1.4, Qt::DashLine);
       for (QPointF p : {QPointF(2, 18), QPointF(8, 12), QPointF(13, 16)}) g.Grip(p);
       g.ArcArrow({11, 8}, 5, 0, 170, kMidBlue, 2.0, 4.5);
     }},
    {1187, [](G& g) { Magnified(g, [](G& i) {
                        // The parameter is called i because this lambda can't capture the outer g;
                        // Magnified passes the same glyph object in.
                        i.Check({10, 10}, 6, kGreen, 3.2);
                      }); }},
    {1320, [](G& g) { Magnified(g, [](G& i) { TevColumnGlyph(i, QRectF(5, 5, 10, 10)); }); }},
    {1296,
     [](G& g) {
       TevColumnGlyph(g, QRectF(2, 9, 9, 9));
       g.Tag({9.5, 2.5}, 11);
     }},
    {1210, [](G& g) { TevColumnGlyph(g, QRectF(3, 3, 12, 12)); }, TevBadge::kInfo},
    {1171,
     [](G& g) {
       TevColumnGlyph(g, QRectF(1.5, 11.5, 7, 7));
       // The tool is drawn along its own x axis, starting at the column's centre (5, 15), and
       // turned by -45 degrees to point to the upper right. Its parts can then be plain boxes, and
       // restoring the painter undoes the turn.
       g.Painter().save();
       g.Painter().translate(5, 15);
       g.Painter().rotate(-45);
       g.Box(QRectF(2, -1.2, 9, 2.4), kPaleBlue, kInk, 1.0);
       g.Box(QRectF(11, -2.5, 5, 5), kInk, kInk, 1.0, 1.2);
       g.Line({0, 0}, {2, 0}, kInk, 1.2);
       g.Painter().restore();
     }},
    {1225,
     [](G& g) {
       const std::vector<QPointF> pts = {{2, 4}, {17, 2}, {18, 17}, {4, 16}};
       g.Polygon(pts, kPaleBlue, kBlue, 1.4);
       g.Text({10.3, 10}, "m\u00b2", kBlue, 6);
     }},
    {1226,
     [](G& g) {
       g.Ruler({1, 15.5}, {19, 15.5}, 5.5);
       g.Arrow({10, 6}, {2, 6}, kBlue, 1.3, 3.5);
       g.Arrow({10, 6}, {18, 6}, kBlue, 1.3, 3.5);
       g.Line({1.5, 3}, {1.5, 9}, kBlue, 1.0);
       g.Line({18.5, 3}, {18.5, 9}, kBlue, 1.0);
     }},
    {1103,
     [](G& g) {
       g.Inset(QRectF(0.5, 0.5, 10, 10), [&] { ContinuousWall(g); });
       g.Inset(QRectF(9.5, 9.5, 10, 10), [&] { ContinuousBeam(g); });
       // The arrows start at 10 and 190 degrees, half a turn apart, so they fill the two corners
       // that the wall and the beam leave empty.
       g.ArcArrow({10, 10}, 7.5, 10, 70, kGreen, 1.4, 3.5);
       g.ArcArrow({10, 10}, 7.5, 190, 70, kGreen, 1.4, 3.5);
     }},
    {1326, Contour, TevBadge::kCalculator},
    {1233, [](G& g) { g.Table(QRectF(1.5, 2, 17, 16), 5, 3); }, TevBadge::kCalculator},

    // Blocks, copies and conversions.
    {1303, Copy, TevBadge::kLightning},
    {1140, Block},
    {1141, Block, TevBadge::kInsert},
    {1142, Block, TevBadge::kFloppy},
    {1143, Block, TevBadge::kFolder},
    {1122, Contour, TevBadge::kCopy},
    {1123, Contour, TevBadge::kInsert},
    {1227,
     [](G& g) {
       g.Box(QRectF(1.5, 4, 7, 7), kPaleBlue, kInk, 1.2);
       g.Circle({5, 15.5}, 2.5, kPaleBlue, kInk, 1.2);
       g.Box(QRectF(11.5, 4, 7, 7), kLightGreen, kGreen, 1.2);
       g.Circle({15, 15.5}, 2.5, kLightGreen, kGreen, 1.2);
       g.Line({9.2, 7.5}, {10.8, 7.5}, kInk, 1.0);
       g.Line({7.8, 15.5}, {12.2, 15.5}, kInk, 1.0, Qt::DashLine);
     }},
    {1125,
     [](G& g) {
       for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
           g.Box(QRectF(1.5 + 6.2 * j, 1.5 + 6.2 * i, 4.5, 4.5), i + j ? kLightGreen : kLightBlue,
                 i + j ? kGreen : kInk, 1.1);
     }},
    {1176,
     [](G& g) {
       // Both arcs share the centre (19, 19), with radii 8 and 14.5, as an offset curve keeps its
       // centre. The arrow runs along the diagonal from the first arc to the second.
       g.Arc({19, 19}, 8, 90, 90, kInk, 1.6);
       g.Line({11, 19}, {11, 20}, kInk, 1.6);
       g.Arc({19, 19}, 14.5, 90, 90, kGreen, 1.6);
       g.Arrow({13.5, 13.5}, {9, 9}, kGreen, 1.2, 3);
     }},
    {1160, [](G& g) { ConvertTo(g, SingleWall); }},
    {1161, [](G& g) { ConvertTo(g, Beam); }},
    {1162, [](G& g) { ConvertTo(g, Panel); }},
    {1275, [](G& g) { ConvertTo(g, PolygonColumn); }},
    {1158, [](G& g) { ConvertTo(g, Ribs); }},
    {1159, [](G& g) { ConvertTo(g, Coffer); }},
    {1191,
     [](G& g) {
       const QPointF c(10, 10);
       const QPointF corners[4] = {{4.5, 4.5}, {15.5, 4.5}, {15.5, 15.5}, {4.5, 15.5}};
       for (int i = 0; i < 4; ++i) {
         const QPointF a = corners[i], b = corners[(i + 1) % 4];
         // The middle of each side lies 5.5 from the centre, so dividing by 5.5 gives a direction
         // of length 1, and the triangle is pushed out by 3.2. For the top side, (0, -5.5) becomes
         // (0, -3.2). The corners must be in ring order, since each side joins neighbours.
         const QPointF out = ((a + b) / 2 - c) / 5.5 * 3.2;
         g.Polygon({a + out, b + out, c + out}, kPaleBlue, kInk, 1.2);
       }
       g.Dot(c, 1.6, kMidOrange);
     }},
    {1319, AxisGrid, TevBadge::kPencil},

    // Drawing elements.
    {1041, Axis},
    {1044, SingleWall},
    {1043, ContinuousWall},
    {1042,
     [](G& g) {
       TevWallGlyph(g, {{4, 4}, {16, 4}, {16, 16}, {4, 16}}, 4, true);
     }},
    {1215, RectColumn},
    {1048, RoundColumn},
    {1049, PolygonColumn},
    {1074,
     [](G& g) {
       // The guide lies at y 3.5 and the column's top edge is placed on it. The two recipes for
       // footings on guides follow the same number: a size of 14 around y 10.5 also begins at 3.5.
       EdgeGuide(g);
       TevColumnGlyph(g, QRectF(5, 3.5, 10, 10));
     }},
    {1075,
     [](G& g) {
       CornerGuide(g);
       TevColumnGlyph(g, QRectF(3.5, 3.5, 10, 10));
     }},
    {1076,
     [](G& g) {
       // The column goes first here, so that the centre lines remain visible across it.
       TevColumnGlyph(g, QRectF(5, 5, 10, 10));
       CentreGuide(g);
     }},
    {1045, Beam},
    {1090, ContinuousBeam},
    {1087, Panel},
    {1135, Footing},
    {1136,
     [](G& g) {
       TevFootingGlyph(g, {10, 10}, 14);
       CentreGuide(g);
     }},
    {1137,
     [](G& g) {
       CornerGuide(g);
       TevFootingGlyph(g, {10.5, 10.5}, 14);
     }},
    {1138,
     [](G& g) {
       EdgeGuide(g);
       TevFootingGlyph(g, {10, 10.5}, 14);
     }},
    {1077, StripFooting},
    {1078, ContinuousStripFooting},
    {1212, Slab},
    {1108, SlabEdge},
    {1109, ContinuousSlabEdge},
    {1267, MatSlabEdge},
    {1268, ContinuousMatSlabEdge},
    {1085, MatSlab},
    {1052,
     [](G& g) {
       Slab(g);
       QPainterPath hole;
       hole.addRect(QRectF(6.5, 6.5, 7, 7));
       // The opening is cleared after the slab is painted and before its own lines are drawn. Any
       // other order would either leave the slab's hatch in it or wipe out the border and the
       // cross.
       g.Clear(hole);
       g.Shape(hole, kNone, kConcreteInk, 1.2);
       g.Line({6.5, 6.5}, {13.5, 13.5}, kConcreteInk, 0.9);
       g.Line({6.5, 13.5}, {13.5, 6.5}, kConcreteInk, 0.9);
     }},
    {1118, Room},
    {1105, ParametricHatch},
    {1104, DefinedHatch},
    {1107, BitmapHatch},
    {1213, OuterDimension},
    {1097, InnerDimension},
    {1096, FreeDimension},
    {1244, IntersectionDimension},
    {1110, Level},
    {1101, SectionLevel},
    {1172, Label},
    {1073, Library},
    {1095, Roof},
    {1174, RoofSurface},
    {1114, Stair},
    {1053, DoorWindow},
    {1222, FlipLabel},
    {1223, FlipAcross},
    {1224, FlipAlong},
    {1000, AxisOffset},
    {1012, Text},
    {1002, SingleLine},
    {1003, Polyline},
    {1004, Rectangle},
    {1005, CircleShape},
    {1006, ArcCentre},
    {1219, ArcThreePoints},
    {1099, Section},
    {1343, Section, TevBadge::kCopy},
    {1344, Section, TevBadge::kInsert},
    {1189, Bitmap},

    // Editing.
    {1030, Eraser},
    {1029,
     [](G& g) {
       g.FourArrows({10, 10}, 9, kInk);
       g.Box(QRectF(7.5, 7.5, 5, 5), kLightGreen, kGreen, 1.1);
     }},
    {1028,
     [](G& g) {
       g.Polygon({{10, 4}, {16, 10}, {10, 16}, {4, 10}}, kPaleBlue, kInk, 1.2);
       // The negative span turns the arrow clockwise, from 200 degrees over the top to -50.
       g.ArcArrow({10, 10}, 8.5, 200, -250, kGreen, 1.8, 4.5);
     }},
    {1207,
     [](G& g) {
       g.Line({12, 1}, {12, 19}, kInk, 2.0);
       g.Line({1.5, 10}, {12, 10}, kInk, 2.0);
       // The piece beyond the cutting line at x 12 is dashed in red and crossed out, as it is what
       // goes away.
       g.Line({12, 10}, {19, 10}, kRed, 1.6, Qt::DashLine);
       g.Cross({15.5, 14.5}, 2.2, kRed, 1.6);
     }},
    {1208,
     [](G& g) {
       g.Line({17, 1}, {17, 19}, kInk, 2.0);
       g.Line({1.5, 10}, {8, 10}, kInk, 2.0);
       // The dashes and the arrow head carry the line on from its old end at x 8 to the boundary
       // at x 17.
       g.Line({8, 10}, {12.5, 10}, kGreen, 1.8, Qt::DashLine);
       g.Head({17, 10}, {1, 0}, kGreen, 4.5);
     }},
    {1183,
     [](G& g) {
       g.Line({10, 1}, {10, 19}, kInk, 1.0, Qt::DashDotLine);
       // The two triangles are mirror images about x 10: 1.5 matches 18.5 and 8 matches 12. The
       // settings icon for the same command repeats these points.
       g.Polygon({{1.5, 16}, {8, 16}, {8, 4}}, kPaleBlue, kInk, 1.2);
       g.Polygon({{18.5, 16}, {12, 16}, {12, 4}}, kLightGreen, kGreen, 1.2);
     }},
    {1304,
     [](G& g) {
       g.Shape(RectPath(QRectF(2, 2, 16, 16)), kNone, kGreen, 1.3, Qt::DashLine);
       // The small square shares its lower left corner (2, 18) with the dashed one, so the shape
       // is seen to grow from a fixed point.
       g.Box(QRectF(2, 11, 7, 7), kPaleBlue, kInk, 1.3);
       g.Arrow({9, 11}, {16, 4}, kGreen, 1.6, 4);
     }},
    {1305,
     [](G& g) {
       g.Shape(RectPath(QRectF(2, 7, 11, 11)), kNone, kGreen, 1.3, Qt::DashLine);
       g.Box(QRectF(2, 13, 5, 5), kPaleBlue, kInk, 1.3);
       g.Arrow({7, 13}, {12, 8}, kGreen, 1.4, 3.5);
       // With an offset of 0 the dimension line runs through the measured points themselves, and
       // the extension lines shrink to short stubs.
       TevDimensionGlyph(g, {2, 4}, {18, 4}, 0);
       g.Line({18, 4}, {18, 18}, kBlue, 1.0);
     }},
    {1311,
     [](G& g) {
       g.Line({1, 10}, {7.5, 10}, kInk, 2.2);
       g.Line({12.5, 10}, {19, 10}, kInk, 2.2);
       g.Polyline({{8.5, 16}, {10.5, 12.5}, {9.5, 7.5}, {11.5, 4}}, kRed, 1.6);
       g.Grip({7.5, 10});
       g.Grip({12.5, 10});
     }},
    {1312, FilletCorner},
    {1313, ChamferCorner},
    {1088,
     [](G& g) {
       g.Polyline({{1, 5}, {7, 8}, {5, 19}}, kMidGrey, 1.3);
       g.Line({7, 8}, {17, 3}, kMidGrey, 1.3);
       g.Circle({7, 8}, 2.4, kPaper, kMidBlue, 1.5);
       g.Arrow({9, 10}, {17, 17}, kGreen, 1.8, 4.5);
     }},
    {1089,
     [](G& g) {
       g.Line({10, 10}, {2, 3}, kMidGrey, 1.3);
       g.Line({10, 10}, {19, 6}, kMidGrey, 1.3);
       g.Line({10, 10}, {7, 19}, kMidGrey, 1.3);
       g.ArcArrow({10, 10}, 6, 120, 200, kGreen, 1.7, 4);
       g.Circle({10, 10}, 2.4, kPaper, kMidBlue, 1.5);
     }},
    {1091,
     [](G& g) {
       g.Line({2, 17}, {10, 10}, kInk, 1.6);
       g.Line({10, 10}, {17, 4}, kGreen, 1.3, Qt::DashLine);
       g.Grip({2, 17});
       g.Box(QRectF(8, 8, 4, 4), kLightGreen, kGreen, 1.2);
       g.Head({18, 3}, {1, -0.86}, kGreen, 4.5);
     }},
    {1214,
     [](G& g) {
       TevWallGlyph(g, {{1, 7}, {14, 7}}, 5);
       g.Line({7.5, 3}, {7.5, 11}, kRed, 1.8);
       g.Arrow({13, 15}, {19, 15}, kGreen, 1.8, 4.5);
       // The wall is 5 thick around y 7, so its faces are at 4.5 and 9.5; the dashed lines
       // continue them to show where it will grow.
       g.Line({14, 4.5}, {19.5, 4.5}, kWallInk, 0.9, Qt::DashLine);
       g.Line({14, 9.5}, {19.5, 9.5}, kWallInk, 0.9, Qt::DashLine);
     }},
    {1094, SingleWall, TevBadge::kPencil},
    {1093,
     [](G& g) {
       // The four stubs stop 2.5 short of the middle, leaving the crossing open for the red cross.
       TevWallGlyph(g, {{1, 10}, {7.5, 10}}, 4.5);
       TevWallGlyph(g, {{12.5, 10}, {19, 10}}, 4.5);
       TevWallGlyph(g, {{10, 1}, {10, 7.5}}, 4.5);
       TevWallGlyph(g, {{10, 12.5}, {10, 19}}, 4.5);
       g.Cross({10, 10}, 2, kRed, 1.6);
     }},
    {1126, ObjectEditBase, TevBadge::kPencil},
    {1115, Stair, TevBadge::kPencil},
    {1182,
     [](G& g) {
       // The side faces are moved outwards by this much, so the four roof faces stand apart. They
       // have the colours of TevRoofGlyph, where the faces join.
       const double gap = 1.0;
       g.Polygon({{2, 3}, {18, 3}, {13, 8.5}, {7, 8.5}}, kRoofLight, kRoof, 1.0);
       g.Polygon({{2, 17}, {18, 17}, {13, 11.5}, {7, 11.5}}, QColor(214, 136, 92), kRoof, 1.0);
       g.Polygon({{2 - gap, 4}, {6 - gap, 10}, {2 - gap, 16}}, QColor(224, 150, 104), kRoof, 1.0);
       g.Polygon({{18 + gap, 4}, {14 + gap, 10}, {18 + gap, 16}}, QColor(200, 120, 80), kRoof, 1.0);
     }},
    {1036, Text, TevBadge::kPencil},
    {1285,
     [](G& g) {
       TevColumnGlyph(g, QRectF(7, 7, 11, 11));
       TevDimensionGlyph(g, {7, 7}, {18, 7}, 4);
       // Given from bottom to top, so the same positive offset falls to the left of the column;
       // from top to bottom it would run through the column.
       TevDimensionGlyph(g, {7, 18}, {7, 7}, 4);
     }},
    {1324,
     [](G& g) {
       TevWallGlyph(g, {{2, 19}, {2, 2}, {19, 2}}, 3.5);
       TevBeamGlyph(g, {{2, 12}, {14, 12}}, 3);
       TevColumnGlyph(g, QRectF(11, 9, 6, 6));
     },
     TevBadge::kGear},

    // Analysis: the frame under its loads.
    {1330,
     [](G& g) {
       TevColumnGlyph(g, QRectF(2, 8, 4, 11));
       TevColumnGlyph(g, QRectF(14, 8, 4, 11));
       // Drawn after the columns, so the beam passes over their tops.
       TevBeamGlyph(g, {{2, 8}, {18, 8}}, 3);
       g.Arrow({10, 0.5}, {10, 6}, kRed, 1.4, 3.5);
       g.Arrow({0.5, 13}, {6.5, 13}, kGreen, 1.4, 3.5);
     }},
    {1331,
     [](G& g) {
       TevBeamGlyph(g, {{1, 15}, {19, 15}}, 4);
       for (double x : {4.0, 10.0, 16.0}) g.Arrow({x, 2}, {x, 12}, kRed, 1.4, 3.5);
     }},
    {1332,
     [](G& g) {
       TevColumnGlyph(g, QRectF(8, 4, 4, 15));
       g.Arrow({0.5, 6}, {7, 6}, kGreen, 1.4, 3.5);
       g.Polyline({{13, 17}, {15, 13}, {17, 17}, {19, 13}}, kRed, 1.2);
     }},
    {1333,
     [](G& g) {
       TevColumnGlyph(g, QRectF(2, 4, 4, 15));
       TevColumnGlyph(g, QRectF(14, 4, 4, 15));
       TevBeamGlyph(g, {{2, 4}, {18, 4}}, 3);
       TevBeamGlyph(g, {{2, 12}, {18, 12}}, 3);
     }},
    {1334,
     [](G& g) {
       // The arrows come from below, as the ground's answer to the load, while the slab's load
       // arrows come from above.
       StripFooting(g);
       for (double x : {4.0, 10.0, 16.0}) g.Arrow({x, 19.5}, {x, 14}, kGreen, 1.2, 3);
     }},
    {1335,
     [](G& g) {
       MatSlab(g);
       for (double x : {6.0, 14.0}) g.Arrow({x, 19.5}, {x, 12}, kGreen, 1.4, 3.5);
     }},
    {1336,
     [](G& g) {
       Slab(g);
       for (double x : {6.0, 14.0}) g.Arrow({x, 1}, {x, 9}, kRed, 1.4, 3.5);
     }},
    // The slab's moments as a field: green in the span, red at its edges.
    {1345,
     [](G& g) {
       // The boxes are nested and painted from the outside in, each covering the middle of the one
       // before, so their order matters.
       g.Box(QRectF(2, 3, 16, 14), QColor(180, 40, 40), kBlue, 1.4);
       g.Box(QRectF(5, 6, 10, 8), QColor(60, 150, 60), QColor(60, 150, 60), 0.5);
       g.Box(QRectF(8, 8, 4, 4), QColor(0, 220, 0), QColor(0, 220, 0), 0.5);
     }},
    // A footing's settlements: green cells, deepest under its column.
    {1346,
     [](G& g) {
       g.Box(QRectF(2, 4, 16, 12), QColor(0, 110, 0), Qt::black, 1.4);
       g.Box(QRectF(6, 7, 8, 6), QColor(0, 180, 0), QColor(0, 180, 0), 0.5);
       g.Box(QRectF(8, 8.5, 4, 3), QColor(0, 255, 0), Qt::black, 1.2);
     }},
    // The rib details: a rib on two beams with its bottom bar bent up at
    // both ends; a waffle's grid with one rib's bars.
    {1352,
     [](G& g) {
       g.Box(QRectF(1, 5, 4, 11), QColor(200, 200, 200), kBlue, 1.0);
       g.Box(QRectF(15, 5, 4, 11), QColor(200, 200, 200), kBlue, 1.0);
       g.Line({5, 5}, {15, 5}, kBlue, 1.0);
       g.Line({5, 10}, {15, 10}, kBlue, 1.0);
       // The bar runs between the rib's lines at y 5 and 10, and its ends are inside the beams, at
       // x 2.5 and 17.5.
       g.Polyline({{2.5, 6.5}, {2.5, 8.5}, {17.5, 8.5}, {17.5, 6.5}}, kRed, 1.3);
       g.Line({3, 6}, {17, 6}, kRed, 1.0);
     }},
    {1353,
     [](G& g) {
       // The same three values serve for x and for y, which makes the grid square.
       for (double v : {3.0, 10.0, 17.0}) {
         g.Line({v, 2}, {v, 18}, kBlue, 1.2);
         g.Line({2, v}, {18, v}, kBlue, 1.2);
       }
       g.Line({2, 12}, {18, 12}, kRed, 1.3);
     }},
    // The foundation details: a sheet with a foundation beam's elevation
    // and its bottom bar hooked at both ends; two sheets for every story.
    {1356,
     [](G& g) {
       g.Box(QRectF(1, 2, 18, 16), Qt::white, kBlue, 1.0);
       g.Box(QRectF(3, 7, 14, 6), kConcreteLight, kConcrete, 1.0);
       g.Polyline({{5, 9}, {4, 11.5}, {16, 11.5}, {15, 9}}, kRed, 1.4);
     }},
    {1357,
     [](G& g) {
       // The sheet behind is painted first. The front one covers it except for a strip at the top
       // and the right.
       g.Box(QRectF(4, 1, 15, 13), Qt::white, kBlue, 1.0);
       g.Box(QRectF(1, 5, 15, 14), Qt::white, kBlue, 1.0);
       g.Box(QRectF(3, 9, 11, 6), kConcreteLight, kConcrete, 1.0);
       g.Polyline({{5, 11}, {4, 13.5}, {13, 13.5}, {12, 11}}, kRed, 1.4);
     }},
    {1337,
     [](G& g) {
       TevColumnGlyph(g, QRectF(13, 2, 4, 17));
       // The arrows all end at x 12, just before the column's face at 13, and start farther right
       // going down. Their lengths of 11, 7 and 3 show a load that grows with the height.
       g.Arrow({1, 4}, {12, 4}, kGreen, 1.4, 3.5);
       g.Arrow({5, 10}, {12, 10}, kGreen, 1.4, 3.5);
       g.Arrow({9, 16}, {12, 16}, kGreen, 1.4, 3.5);
     }},
    {1338,
     [](G& g) {
       TevColumnGlyph(g, QRectF(15, 2, 4, 17));
       g.Polyline({{8, 2}, {3, 6}, {9, 10}, {3, 14}, {8, 18}}, kGreen, 1.4);
       g.Polyline({{12, 2}, {10, 10}, {12, 18}}, kRed, 1.2);
     }},
    {1339,
     [](G& g) {
       TevColumnGlyph(g, QRectF(15, 2, 4, 17));
       g.Polyline({{12, 2}, {5, 10}, {12, 18}}, kGreen, 1.6);
     }},
    // The frame handed to the programs outside: the viewer, a SAP90 file,
    // one beam's loads.
    {1340,
     [](G& g) {
       // The same frame as in the next recipe, where only the badge differs; a change should go
       // into both.
       TevColumnGlyph(g, QRectF(2, 6, 4, 13));
       TevColumnGlyph(g, QRectF(14, 6, 4, 13));
       TevBeamGlyph(g, {{2, 6}, {18, 6}}, 3);
     },
     TevBadge::kInfo},
    {1341,
     [](G& g) {
       TevColumnGlyph(g, QRectF(2, 6, 4, 13));
       TevColumnGlyph(g, QRectF(14, 6, 4, 13));
       TevBeamGlyph(g, {{2, 6}, {18, 6}}, 3);
     },
     TevBadge::kFloppy},
    {1342,
     [](G& g) {
       TevBeamGlyph(g, {{1, 15}, {19, 15}}, 4);
       for (double x : {5.0, 15.0}) g.Arrow({x, 2}, {x, 12}, kRed, 1.4, 3.5);
     },
     TevBadge::kFloppy},

    // Settings.
    {1056, SingleWall, TevBadge::kGear},
    {1054, DoorWindow, TevBadge::kGear},
    {1060, Axis, TevBadge::kGear},
    {1057, RectColumn, TevBadge::kGear},
    {1050, PolygonColumn, TevBadge::kPencil},
    {1046, Beam, TevBadge::kGear},
    {1298, Panel, TevBadge::kGear},
    {1019, Slab, TevBadge::kGear},
    {1266, SlabLoad, TevBadge::kGear},
    {1106, ParametricHatch, TevBadge::kGear},
    {1080, Library, TevBadge::kGear},
    {1098, FreeDimension, TevBadge::kGear},
    {1173, Label, TevBadge::kGear},
    {1102, SectionLevel, TevBadge::kGear},
    {1111, Level, TevBadge::kGear},
    {1280, IntersectionDimension, TevBadge::kGear},
    {1314, FilletCorner, TevBadge::kGear},
    {1315, ChamferCorner, TevBadge::kGear},
    {1116, Stair, TevBadge::kGear},
    {1139, Footing, TevBadge::kGear},
    {1079, StripFooting, TevBadge::kGear},
    {1151, Roof, TevBadge::kGear},
    {1175, RoofSurface, TevBadge::kGear},
    {1014, [](G& g) { g.Layers(); }},
    {1018, Fonts, TevBadge::kGear},
    {1190, Bitmap, TevBadge::kGear},
    {1155,
     [](G& g) {
       g.Line({2, 4}, {18, 4}, kInk, 0.8);
       g.Line({2, 9}, {18, 9}, kInk, 1.8);
       g.Line({2, 15}, {18, 15}, kInk, 3.4);
     }},
    {1112,
     [](G& g) {
       g.Gear({8, 8}, 7);
       g.Gear({15, 15}, 4.5, kLightGrey);
     }},
    {1177,
     [](G& g) {
       // The two arcs of the offset command, without its arrow, as the gear badge shrinks the
       // picture.
       g.Arc({19, 19}, 8, 90, 90, kInk, 1.6);
       g.Arc({19, 19}, 14.5, 90, 90, kGreen, 1.6);
     },
     TevBadge::kGear},
    {1184,
     [](G& g) {
       g.Line({10, 1}, {10, 19}, kInk, 1.0, Qt::DashDotLine);
       g.Polygon({{1.5, 16}, {8, 16}, {8, 4}}, kPaleBlue, kInk, 1.2);
       g.Polygon({{18.5, 16}, {12, 16}, {12, 4}}, kLightGreen, kGreen, 1.2);
     },
     TevBadge::kGear},
    {1317,
     [](G& g) {
       g.Gear({10, 10}, 5.5);
       g.ArcArrow({10, 10}, 8.5, 60, 280, kGreen, 1.8, 4.5);
     }},
    {1209, LineCircleOnly, TevBadge::kGear},

    // Views.
    {1025,
     [](G& g) {
       Refresh(g, 7.5);
       g.Line({7, 13}, {13, 7}, kInk, 1.6);
     }},
    {1062,
     [](G& g) {
       Refresh(g, 8);
       // Half the diagonal of this square of 10 is about 7.1, so its corners stay inside the ring
       // of radius 8.
       g.Inset(QRectF(5, 5, 10, 10), [&] { ContinuousWall(g); });
     }},
    {1007, ZoomWindow},
    {1008,
     [](G& g) {
       for (QPointF c :
            {QPointF(1.5, 1.5), QPointF(18.5, 1.5), QPointF(1.5, 18.5), QPointF(18.5, 18.5)}) {
         // The signs turn each angle towards the middle of the picture, so one line of code draws
         // all four corners.
         const double sx = c.x() < 10 ? 1 : -1, sy = c.y() < 10 ? 1 : -1;
         g.Polyline({{c.x() + sx * 4, c.y()}, c, {c.x(), c.y() + sy * 4}}, kMidBlue, 1.6);
       }
       g.Magnifier({8.5, 8.5}, 4.5);
     }},
    {1010,
     [](G& g) {
       g.Document(QRectF(1.5, 1.5, 14, 17));
       g.Magnifier({10, 10}, 5);
       g.Plus({10, 10}, 2.5, kInk, 1.3);
     }},
    {1009,
     [](G& g) {
       g.Magnifier({11, 11}, 5.5);
       g.ArcArrow({7, 7}, 5, 60, 120, kGreen, 1.8, 4);
     }},
    {1011, [](G& g) { g.Hand(); }},
    {1121,
     [](G& g) {
       g.Polyline({{1, 17}, {6, 11}, {9, 14}, {14, 6}}, kMidGrey, 1.3);
       g.Lightning({12, 11}, 17);
     }},

    // 3D, lights, cameras and render.
    {1120,
     [](G& g) {
       g.Polygon({{1.5, 6}, {10, 2.5}, {10, 18}, {1.5, 14.5}}, kLightPurple, kPurple, 1.2);
       g.Polygon({{10, 2.5}, {18.5, 6}, {18.5, 14.5}, {10, 18}}, kMidPurple, kPurple, 1.2);
       g.Line({1.5, 10.2}, {10, 10.2}, kPurple, 0.8, Qt::DashLine);
       g.Line({10, 10.2}, {18.5, 10.2}, kPurple, 0.8, Qt::DashLine);
     }},
    {1119,
     [](G& g) {
       g.Painter().save();
       // The bright point at (7.5, 7) lies up and to the left of the ball's centre (10, 9.5), so
       // the light seems to come from there. Brush and pen are set on the painter directly, which
       // is why this part is enclosed in save and restore.
       QRadialGradient shade(QPointF(7.5, 7), 10);
       shade.setColorAt(0, kYellow);
       shade.setColorAt(0.5, kMidOrange);
       shade.setColorAt(1, kOrange);
       QPainterPath ball;
       ball.addEllipse(QPointF(10, 9.5), 7.5, 7.5);
       g.Painter().setBrush(shade);
       g.Painter().setPen(Qt::NoPen);
       g.Painter().drawEllipse(QPointF(10, 18), 7, 1.5);
       g.Painter().fillPath(ball, shade);
       g.Painter().restore();
       g.Shape(
           [] {
             // Shape takes a path, so this lambda builds the flat ellipse and is called on the
             // spot.
             QPainterPath p;
             p.addEllipse(QPointF(10, 18.2), 6, 1.3);
             return p;
           }(),
           QColor(85, 87, 83, 120), kNone);
     }},
    {1316,
     [](G& g) {
       g.Cube({10, 1.5}, 8.5, kLightOrange, kMidOrange, kOrange);
     }},
    {1218,
     [](G& g) {
       g.Bulb({10, 8}, 5.5);
     }},
    {1146,
     [](G& g) {
       g.Sun({5, 5}, 3);
       for (int k = 0; k < 3; ++k)
         g.Arrow(QPointF(6 + 4 * k, 13 - 4 * k), QPointF(11 + 4 * k, 18 - 4 * k), kMidOrange, 1.5,
                 3.5);
     }},
    {1147,
     [](G& g) {
       // The cone of light is partly transparent and drawn first, so the lamp's body covers its
       // upper end.
       g.Polygon({{7.5, 7}, {12.5, 7}, {19, 19}, {1, 19}}, QColor(252, 233, 79, 150), kNone);
       g.Polygon({{6, 1}, {14, 1}, {13, 7.5}, {7, 7.5}}, kInk, kInk, 1.0);
     }},
    {1148, [](G& g) { g.Camera(QRectF(1.5, 4, 17, 12)); }},
    {1149,
     [](G& g) {
       g.Bulb({10, 8}, 5.5);
     },
     TevBadge::kGear},
    {1150, [](G& g) { g.Camera(QRectF(1.5, 4, 17, 12)); }, TevBadge::kGear},
    {1153,
     [](G& g) {
       g.Camera(QRectF(1, 1, 9, 7));
       g.Arc({10, 20}, 9, 165, -125, kMidPurple, 1.8, Qt::DashLine);
       g.Head({19.5, 15}, {0.45, 1}, kMidPurple, 4.5);
     }},
    {1154,
     [](G& g) {
       g.Box(QRectF(4, 1, 12, 18), kInk, kInk, 1.0);
       // Five holes at a spacing of 3.5 run down both edges of the film strip, from y 2 to 17.8,
       // inside its height of 1 to 19.
       for (int i = 0; i < 5; ++i) {
         g.Box(QRectF(4.8, 2 + 3.5 * i, 1.6, 1.8), kPaper, kNone);
         g.Box(QRectF(13.6, 2 + 3.5 * i, 1.6, 1.8), kPaper, kNone);
       }
       g.Box(QRectF(7.5, 2.5, 5, 6.5), kLightPurple, kNone);
       g.Box(QRectF(7.5, 11, 5, 6.5), kLightOrange, kNone);
     }},
    {1221, SectionCube},
    {1204, SectionCube, TevBadge::kStar},
    {1205, SectionCube, TevBadge::kPencil},

    // Declarations: the element with a table.
    {1127, Axis, TevBadge::kTable},
    {1128, RectColumn, TevBadge::kTable},
    {1129, Beam, TevBadge::kTable},
    {1130, StripFooting, TevBadge::kTable},
    {1131, Footing, TevBadge::kTable},
    {1132, TieBeam, TevBadge::kTable},
    {1279, Panel, TevBadge::kTable},
};

// The map is built once, at the first call, and only read afterwards. It stores pointers into
// kRecipes, which is constant and is never freed while the program runs.
const std::map<int, const Recipe*>& Recipes() {
  static const std::map<int, const Recipe*> recipes = [] {
    std::map<int, const Recipe*> map;
    for (const Recipe& recipe : kRecipes) {
      // emplace doesn't replace an existing entry, so where asserts are compiled out, the first of
      // two recipes for a command wins. The variable is then unused, hence the attribute.
      [[maybe_unused]] const bool added = map.emplace(recipe.command, &recipe).second;
      assert(added && "one recipe per command");
    }
    return map;
  }();
  return recipes;
}

// Gives a null image for a command without a recipe or a size below 1. Otherwise the image is
// square, with a transparent background.
QImage Render(int command, int size) {
  const auto found = Recipes().find(command);
  if (found == Recipes().end() || size < 1) return QImage();
  const Recipe& recipe = *found->second;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(size / 20.0, size / 20.0);
  TevIconGlyphs g(painter);
  if (recipe.badge == TevBadge::kNone) {
    recipe.draw(g);
  } else {
    // The picture steps back to the upper left to make room for its mark.
    g.Inset(QRectF(0, 0, 17, 17), [&] { recipe.draw(g); });
    // Drawn after the picture and outside its inset, so it keeps its own size and lies on top.
    g.Badge(recipe.badge);
  }
  // The painter has to let go of the image before it is returned.
  painter.end();
  return image;
}

}  // namespace

// Looks in the same map as the renderer, so true means that any size from 1 up gives a picture.
bool TevHasCommandIcon(int command) { return Recipes().count(command) != 0; }

// The numbers come out in ascending order, because the map is sorted by key, and not in the order
// of the table.
std::vector<int> TevCommandIconList() {
  std::vector<int> list;
  for (const auto& [command, recipe] : Recipes()) list.push_back(command);
  return list;
}

TevImage TevCommandImage(int command, int size) {
  return TevImageFromQImage(Render(command, size));
}

// Renders anew at each call, as nothing is cached here. A null image becomes a null pixmap.
// QPixmap needs the GUI application object to exist first.
QPixmap TevCommandPixmap(int command, int size) {
  return QPixmap::fromImage(Render(command, size));
}

// Lays the icons out in rows of 16 with their numbers beneath, in the order given. An empty list,
// or a size or zoom below 1, gives an empty image.
TevImage TevCommandIconSheet(const std::vector<int>& commands, int size, int zoom) {
  if (commands.empty() || size < 1 || zoom < 1) return TevImage();
  // A cell leaves 6 pixels on either side of the enlarged icon but is never under 40, so the
  // number has room: size 24 at zoom 1 needs 36 and gets 40, size 32 at zoom 2 gets 76.
  const int columns = 16, cell = std::max(size * zoom + 12, 40), label = 14;
  // Rounds up, so a started row counts in full: 16 commands take one row, 17 take two.
  const int rows = (static_cast<int>(commands.size()) + columns - 1) / columns;
  QImage sheet(columns * cell, rows * (cell + label), QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  painter.setFont(font);
  for (size_t i = 0; i < commands.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cell,
              y = static_cast<int>(i / columns) * (cell + label);
    // Rendered at its true size and enlarged only when drawn, so the sheet shows the pixels the
    // icon really has instead of a finer drawing.
    const QImage icon = Render(commands[i], size);
    const QRect place(x + (cell - size * zoom) / 2, y + 6, size * zoom, size * zoom);
    painter.fillRect(place, QColor(238, 238, 236));
    // A command without a recipe leaves its grey square empty but still gets its number, so gaps
    // stand out on the sheet.
    if (!icon.isNull()) painter.drawImage(place, icon);
    painter.setPen(QColor(46, 52, 54));
    // The text box starts 4 above the cell's end and is 14 high, so it stays within the cell and
    // the 14 pixels added to each row.
    painter.drawText(QRect(x, y + cell - 4, cell, label), Qt::AlignCenter,
                     QString::number(commands[i]));
  }
  painter.end();
  return TevImageFromQImage(sheet);
}
