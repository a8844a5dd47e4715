// The stair in plan: the spiral's arcs and steps, the turn's arcs, the
// story landing, the step lines in their two colours, the walking line
// with its marks and the step numbers, each on the stair's layers; and
// the selection test over the same pieces.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/geo_intersect.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"
#include "view/text_record.h"

namespace {

// The marks are sized in world units, so they scale with the plan and not with the screen.
constexpr double kStairMarkCircle = 0.05;
constexpr double kStairMarkArrow = 0.2;

void StairLine(TevDrawingView& out, const GeoPoint2& a, const GeoPoint2& b) { out.DrawWorldLine(a.x, a.y, b.x, b.y); }

// Takes a start and a sweep in degrees and stores a start and an end. The end is not wrapped: a
// start of 300 with a sweep of 90 ends at 390.
GeoArc StairArc(const GeoPoint2& centre, double radius, double start, double sweep) {
  return {centre.x, centre.y, radius, GEO_ARC_DEGREES, start, start + sweep};
}

// The sweep the spiral is drawn over: a turn and more shows as one turn.
double StairSpiralSweep(double angle) { return angle > 360.0000361 ? 359.9 : angle; }

// Tests the piece against the four sides only, not against the area they enclose, and stops at the
// first side crossed.
bool StairCrosses(const GeoSegment2& piece, const GeoSegment2 (&sides)[4]) {
  GeoPoint2 at;
  for (const GeoSegment2& side : sides)
    if (GeoCrossSegments(piece, side, &at)) return true;
  return false;
}

// The same test for an arc. A side may meet an arc in up to two points, so the count decides and
// the points themselves are not used.
bool StairArcCrosses(const GeoArc& arc, const GeoSegment2 (&sides)[4]) {
  GeoPoint2 p1, p2;
  for (const GeoSegment2& side : sides) {
    int count = 0;
    GeoIntersectArcSegment(arc, side, &p1, &p2, &count);
    if (count > 0) return true;
  }
  return false;
}

// The story landing's outline lines, by point indexes.
std::vector<std::pair<int, int>> StairLandingLines(int type) {
  // These lines reach point 5 for a straight stair and point 11 for the others. Callers must first
  // check that PointCount() is at least CornerCount() + 2.
  if (type == TEV_STAIR_STRAIGHT) return {{0, 4}, {4, 5}, {5, 1}};
  return {{10, 11}, {11, 5}, {10, 0}, {1, 4}};
}

}  // namespace

int TevStairStepColorIndex(const TEV_STAIR_ENTITY& stair, int line, int treads) {
  int e = treads - stair.winderEnd + 2;
  return line >= stair.winderStart - 2 && line <= e - 2 ? stair.stepColor2 : stair.stepColor1;
}

// Working mode 1, the formwork plan, gets the outline arcs alone and returns before steps,
// landing, walking line and numbers. The other pieces switch layer as they go, so each block that
// leaves the stair's own layer selects it again before more of the stair is drawn.
void TEV_STAIR_ENTITY::Draw(TevDrawingView& out) {
  bool formwork = drawing && drawing->WorkingMode() == 1;
  bool walkShown = LayerOn(walkLayer), numbersShown = LayerOn(stepLayer);
  out.SelectLayer(layer);
  if (stairType == TEV_STAIR_SPIRAL) {
    if (PointCount() == 0) return;
    GeoPoint2 centre = Point(0);
    double sweep = StairSpiralSweep(spiralAngle);
    // Arcs run from a start by a positive sweep, so a mirrored spiral, which turns the other way,
    // starts its arc a whole spiral angle earlier. At plan angle 90 with a spiral angle of 270 it
    // runs from -180 to 90.
    double start = mirrored ? planAngle - spiralAngle : planAngle;
    out.SelectPen(outlineColor);
    out.DrawWorldArc(StairArc(centre, spiralInnerRadius, start, sweep));
    out.DrawWorldArc(StairArc(centre, spiralInnerRadius + spiralWidth, start, sweep));
    if (formwork) return;
    if (walkShown) {
      out.SelectLayer(walkLayer);
      out.DrawWorldArc(StairArc(centre, spiralWalkRadius, start, sweep));
      // The angle a points back along the walk at its end, and a + 90 is the radius on which the
      // tip lies. With plan angle 0 and a sweep of 270, a is 180, the tip stands at 270 and the
      // barbs leave it at 150 and 210. A mirrored spiral is walked the other way, so the negative
      // length below throws the barbs to the opposite side.
      double a = mirrored ? planAngle - sweep - 90 : planAngle + sweep - 90;
      TevNormalizeAngle(&a);
      GeoPoint2 tip = TevStairAdd(centre, TevStairUnit(a + 90), spiralWalkRadius);
      double length = mirrored ? -spiralInnerRadius : spiralInnerRadius;
      StairLine(out, tip, TevStairAdd(tip, TevStairUnit(a - 30), length));
      StairLine(out, tip, TevStairAdd(tip, TevStairUnit(a + 30), length));
      out.SelectLayer(layer);
    }
    out.SelectPen(stepColor2);
    // The loop includes the last index, because n steps are bounded by n + 1 lines. The size is
    // cast to int before 1 is taken off, so an empty vector gives -1 and draws nothing instead of
    // wrapping round.
    int shown = std::min(SpiralShownSteps(), static_cast<int>(spiralLines.size()) - 1);
    for (int j = 0; j <= shown; ++j) StairLine(out, spiralLines[j].p1, spiralLines[j].p2);
    if (numbersShown) DrawStepNumbers(out);
    return;
  }
  // From here on treadCounts[0] and the turn are read for a winder stair without a check of their
  // own, so a stair that has no layout must stop here.
  if (!HasLayout()) return;
  if (stairType == TEV_STAIR_WINDERS) {
    out.SelectPen(outlineColor);
    out.DrawWorldArc(turn.inner);
    if (!quadrilateral) out.DrawWorldArc(turn.outer);
  }
  if (formwork) return;
  DrawStoryLanding(out);
  if (numbersShown) DrawStepNumbers(out);
  // DrawStepNumbers leaves the step layer selected.
  out.SelectLayer(layer);
  auto steps = [&](const std::vector<GeoSegment2>& lines, int treads) {
    int pen = -1;
    for (int i = 0; i <= treads - 2 && i < static_cast<int>(lines.size()); ++i) {
      // A pen only where the colour changes: a flight has at most three runs.
      if (int colour = TevStairStepColorIndex(*this, i, treads); colour != pen) out.SelectPen(pen = colour);
      StairLine(out, lines[i].p1, lines[i].p2);
    }
  };
  if (stairType != TEV_STAIR_WINDERS) {
    int flights = stairType == TEV_STAIR_LANDING ? 2 : 1;
    // Walk segments 0 and 1 belong to the flights with the same indexes. A third one, if there is
    // one, crosses the landing and is drawn further down.
    for (int f = 0; f < flights && f < static_cast<int>(treadCounts.size()); ++f) {
      if (walkShown && f < static_cast<int>(walkSegments.size())) {
        out.SelectLayer(walkLayer);
        out.SelectPen(outlineColor);
        StairLine(out, walkSegments[f].p1, walkSegments[f].p2);
        out.SelectLayer(layer);
      }
      steps(f == 0 ? stepLines : secondStepLines, treadCounts[f]);
    }
  } else {
    steps(stepLines, treadCounts[0]);
    // The arcs drawn before the steps serve the formwork plan too, which returns early. Here they
    // are repeated after the step lines that meet them.
    out.SelectPen(outlineColor);
    out.DrawWorldArc(turn.inner);
    if (!quadrilateral) out.DrawWorldArc(turn.outer);
  }
  if (!walkShown || walkSegments.empty()) return;
  out.SelectLayer(walkLayer);
  out.SelectPen(outlineColor);
  // Segment 2 crosses the landing, so the path runs 0, 2, 1: from the end of the first flight to
  // the crossing, along it, and on to the start of the second flight.
  if (stairType == TEV_STAIR_LANDING && walkSegments.size() >= 3) {
    StairLine(out, walkSegments[0].p2, walkSegments[2].p1);
    StairLine(out, walkSegments[2].p1, walkSegments[2].p2);
    StairLine(out, walkSegments[2].p2, walkSegments[1].p1);
  }
  if (stairType == TEV_STAIR_WINDERS && walkSegments.size() >= 2) {
    out.DrawWorldArc(turn.walk);
    StairLine(out, walkSegments[0].p1, walkSegments[0].p2);
    StairLine(out, walkSegments[1].p1, walkSegments[1].p2);
  }
  // The marks: a ring where the walk begins, an arrow where it ends.
  out.DrawWorldCircle(walkSegments[0].p1.x, walkSegments[0].p1.y, kStairMarkCircle);
  // The walk ends on segment 1 where there are two flights or a turn, and on segment 0 otherwise.
  // The vector's last element would not do, as for a landing stair that is the crossing.
  const GeoSegment2& last = walkSegments[stairType == TEV_STAIR_STRAIGHT || walkSegments.size() < 2 ? 0 : 1];
  double d = TevStairDirection(last.p1, last.p2);
  // Barbs at 150 degrees either side of the walking direction point backwards, 30 degrees off the
  // line. For a walk towards 0 they leave the tip at -150 and 150.
  StairLine(out, last.p2, TevStairAdd(last.p2, TevStairUnit(d - 150), kStairMarkArrow));
  StairLine(out, last.p2, TevStairAdd(last.p2, TevStairUnit(d + 150), kStairMarkArrow));
  out.SelectLayer(layer);
}

// Draws only when the landing is switched on and its points follow the stair's corners. The colour
// comes from the slab settings, not from the stair.
void TEV_STAIR_ENTITY::DrawStoryLanding(TevDrawingView& out) {
  if (!storyLanding || PointCount() < CornerCount() + 2) return;
  out.SelectLayer(layer);
  out.SelectPen(TevGS().Slab().Int(TevSlabSettings::PlainColor));
  for (auto [a, b] : StairLandingLines(stairType)) StairLine(out, Point(a), Point(b));
}

// -- step numbers

int TEV_STAIR_ENTITY::NumberSign() const {
  // A flight's numbers start at their anchors, a spiral's end there; a
  // mirror turns both round.
  int sign = stairType == TEV_STAIR_SPIRAL ? -1 : 1;
  return mirrored ? -sign : sign;
}

namespace {

// A step number written as "%d" writes it; a story's thousands of numbers
// are spared the format parser.
void StairNumberText(int number, char (&text)[16]) { *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0'; }

}  // namespace

// Gives the text origin and angle for a number read along the given angle. The sign tells on which
// side of the anchor the text lies: +1 goes with left aligned text, -1 with right aligned.
TevStairNumberPlace TEV_STAIR_ENTITY::NumberPlace(int number, const GeoPoint2& at, double angle, int sign) const {
  GeoPoint2 along = TevStairUnit(angle), across = TevStairUnit(angle + 90);
  // Text is upright while its up direction does not point down the page. The tolerance keeps text
  // at 270 degrees, whose up direction has a y of about zero, from flipping on a rounding error.
  if (across.y >= -1e-7) {
    GeoPoint2 p = TevStairAdd(TevStairAdd(at, along, sign * numberX), across, numberY);
    return {p.x, p.y, angle};
  }
  // Upside down it would read badly: turned half round.
  char text[16];
  StairNumberText(number, text);
  // Turning the text by 180 degrees about its origin would swing it to the other side of the
  // anchor. Moving the origin by the text's width and height as well keeps it over the same spot:
  // at angle 180 it is shifted by w + numberX along and numberHeight + numberY across, then drawn
  // at 360.
  double w = TevTextWidth(numberFont, numberHeight, text, angle, -1);
  GeoPoint2 p = TevStairAdd(TevStairAdd(at, along, sign * (w + numberX)), across, numberHeight + numberY);
  return {p.x, p.y, angle + 180};
}

// Draws the places PlaceStepNumbers stored and works out no positions itself. The number shown is
// firstNumber plus the index, so the places must be consecutive numbers without a gap.
void TEV_STAIR_ENTITY::DrawStepNumbers(TevDrawingView& out) const {
  out.SelectLayer(stepLayer);
  if (numberPlaces.empty()) return;
  char text[16];
  TevTextRecord record;  // its font is the number font, set below
  record.text = text;
  record.height = numberHeight;
  record.font = numberFont;
  record.color = numberColor;
  // The alignment must come from the same NumberSign() that the places were computed with. If the
  // stair is mirrored, the numbers have to be placed again before they are drawn.
  record.horizontalAlign = NumberSign() > 0 ? TEV_ALIGN_LEFT : TEV_ALIGN_RIGHT;
  record.verticalAlign = TEV_ALIGN_BASELINE;
  for (size_t i = 0; i < numberPlaces.size(); ++i) {
    StairNumberText(firstNumber + static_cast<int>(i), text);
    record.x = numberPlaces[i].x;
    record.y = numberPlaces[i].y;
    record.angle = numberPlaces[i].angle;
    out.DrawTextRecord(record);
  }
}

namespace {

// A reference the numbers of a flight are anchored against: the line of
// an edge, or a point.
struct StairNumberReference {
  GeoSegment2 line{};
  bool point = false;
  // The distance is taken to the endless line through the two points, not to the segment. A line
  // of no length has no direction and would divide by zero, so it is measured as a point. For the
  // line (0,0) to (4,0), the point (1,3) gives |1 * 0 - 3 * 4| / 4 = 3.
  double Distance(const GeoPoint2& p) const {
    if (point) return TevStairDistance(p, line.p1);
    double length = TevStairDistance(line.p1, line.p2);
    if (length <= 0) return TevStairDistance(p, line.p1);
    return std::fabs((p.x - line.p1.x) * (line.p2.y - line.p1.y) - (p.y - line.p1.y) * (line.p2.x - line.p1.x)) /
           length;
  }
};

}  // namespace

// Rebuilds numberPlaces and firstNumber from the laid out step lines, the tread counts and the
// edges, so it must run after these are up to date. A stair without a layout ends up with no
// numbers.
void TEV_STAIR_ENTITY::PlaceStepNumbers() {
  numberPlaces = {};  // each layout reserves what its numbers need, no more
  firstNumber = 1;
  const int sign = NumberSign();
  // The numbers run on from the first one placed: a flight too short for
  // numbers leaves the next flight's as they are.
  auto keep = [&](int number, const TevStairNumberPlace& place) {
    if (numberPlaces.empty()) firstNumber = number;
    numberPlaces.push_back(place);
  };
  if (stairType == TEV_STAIR_SPIRAL) {
    int c = spiralStepCount;
    if (c <= 0) return;
    double delta = spiralAngle / c;
    int m = SpiralShownSteps();
    numberPlaces.reserve(static_cast<size_t>(m));
    // A mirrored spiral is numbered backwards from the far end of its shown steps. With 270
    // degrees in 18 steps, delta is 15; if all 18 are shown, start is planAngle - 270 + 18 * 15,
    // which is planAngle again, and each number then goes 15 degrees back.
    double start = mirrored ? planAngle - spiralAngle + m * delta : planAngle;
    TevNormalizeAngle(&start);
    for (int i = 0; i < m && i < static_cast<int>(spiralLines.size()); ++i) {
      // The 180 turns the reading direction round for a mirror. NumberSign() changes with it, so
      // the offset still goes the same way from the line's end.
      double angle = mirrored ? start - i * delta + 180 : start + i * delta;
      keep(i + 1, NumberPlace(i + 1, spiralLines[i].p2, angle, sign));
    }
    return;
  }
  if (!HasLayout()) return;
  // A number a tread at most.
  size_t treads = 0;
  // A negative count is taken as 0, as it would otherwise become a huge unsigned size to reserve.
  for (int32_t n : treadCounts) treads += static_cast<size_t>(std::max(n, 0));
  numberPlaces.reserve(treads);
  // Anchors a number at a step line's far or near end against the
  // reference, shifted one tread before the line when asked.
  auto place = [&](int number, const GeoSegment2& line, const StairNumberReference& ref, bool far, bool shifted) {
    double dA = ref.Distance(line.p1), dB = ref.Distance(line.p2);
    // On a tie within the tolerance p2 counts as the far end, so rounding cannot make neighbouring
    // numbers jump from side to side.
    bool bFar = dB + 1e-7 + 1e-7 * dB >= dA;
    GeoPoint2 farEnd = bFar ? line.p2 : line.p1, nearEnd = bFar ? line.p1 : line.p2;
    GeoPoint2 anchor = far ? farEnd : nearEnd;
    // The direction always runs from the anchor to the line's other end, so the number lies over
    // the step. When mirrored, the angle gets 180 added and the sign is -1: for d = 0 the offset
    // is -numberX along 180, which is still numberX along 0.
    double d = far ? TevStairDirection(farEnd, nearEnd) : TevStairDirection(nearEnd, farEnd);
    if (shifted) anchor = TevStairAdd(anchor, TevStairUnit(mirrored ? d + 90 : d - 90), tread);
    keep(number, NumberPlace(number, anchor, mirrored ? d + 180 : d, sign));
  };
  std::vector<TEV_STAIR_EDGE_ENTITY*> edges = Edges();
  // Takes the first edge of that kind and flight. If there is none, the reference stays a line of
  // no length at (0,0), and distances are measured from there.
  auto edgeReference = [&](int kind, int flight) {
    StairNumberReference ref;
    for (TEV_STAIR_EDGE_ENTITY* edge : edges)
      if (edge->edgeKind == kind && edge->flight == flight) {
        ref.line = {edge->Start(), edge->End()};
        break;
      }
    return ref;
  };
  // One flight numbered from its start: number 1 a tread before line 0.
  auto fromStart = [&](const std::vector<GeoSegment2>& lines, int n, const StairNumberReference& ref) {
    if (n < 2 || lines.empty()) return;
    place(1, lines[0], ref, true, true);
    for (int k = 2; k <= n && k - 2 < static_cast<int>(lines.size()); ++k) place(k, lines[k - 2], ref, true, false);
  };
  if (stairType == TEV_STAIR_STRAIGHT) {
    fromStart(stepLines, treadCounts[0], edgeReference(TEV_STAIR_EDGE_SIDE, 0));
  } else if (stairType == TEV_STAIR_WINDERS) {
    // The lines of a winder stair change direction through the turn, so one fixed point is the
    // reference: the far end of each line is the end away from corner 1.
    StairNumberReference ref;
    ref.point = true;
    ref.line.p1 = PointCount() > 1 ? Point(1) : GeoPoint2{0, 0};
    fromStart(stepLines, treadCounts[0], ref);
  } else if (treadCounts.size() >= 2) {
    double l101 = 0, l103 = 0;
    for (TEV_STAIR_EDGE_ENTITY* edge : edges) {
      if (edge->flight != 0) continue;
      if (edge->edgeKind == TEV_STAIR_EDGE_SIDE) l101 += edge->Length();
      if (edge->edgeKind == TEV_STAIR_EDGE_OTHER_SIDE) l103 += edge->Length();
    }
    // The first flight is measured from the shorter of its two sides, or from the 101 side when
    // they are equal, and the second flight from the opposite kind. Sides of 3.0 (101) and 4.2
    // (103) give SIDE for flight 0 and OTHER_SIDE for flight 1.
    bool first101 = l103 + 1e-7 + 1e-7 * l103 >= l101;
    int N = treadCounts[0], M = treadCounts[1];
    fromStart(stepLines, N, edgeReference(first101 ? TEV_STAIR_EDGE_SIDE : TEV_STAIR_EDGE_OTHER_SIDE, 0));
    StairNumberReference second = edgeReference(first101 ? TEV_STAIR_EDGE_OTHER_SIDE : TEV_STAIR_EDGE_SIDE, 1);
    int lines = std::min(M - 1, static_cast<int>(secondStepLines.size()));
    for (int i = 0; i < lines; ++i) place(N + 1 + i, secondStepLines[i], second, false, false);
    if (M >= 2 && lines == M - 1) place(N + M, secondStepLines[M - 2], second, false, true);
  }
}

// -- selection

bool TEV_STAIR_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // The edges are entities of their own and hold the straight sides, so they are asked first. The
  // pieces tested after them are the ones Draw makes itself; the walking line and the numbers do
  // not count for selection.
  for (TEV_STAIR_EDGE_ENTITY* edge : Edges())
    if (edge->IntersectsPolygon(sides)) return true;
  if (stairType == TEV_STAIR_SPIRAL) {
    if (PointCount() == 0) return false;
    double start = mirrored ? planAngle - spiralAngle : planAngle;
    TevNormalizeAngle(&start);
    double sweep = StairSpiralSweep(spiralAngle);
    if (StairArcCrosses(StairArc(Point(0), spiralInnerRadius, start, sweep), sides) ||
        StairArcCrosses(StairArc(Point(0), spiralInnerRadius + spiralWidth, start, sweep), sides))
      return true;
    if (drawing && drawing->WorkingMode() == 1) return false;
    int shown = std::min(SpiralShownSteps(), static_cast<int>(spiralLines.size()) - 1);
    for (int j = 0; j <= shown; ++j)
      if (StairCrosses(spiralLines[j], sides)) return true;
    return false;
  }
  if (!HasLayout()) return false;
  auto turnArcs = [&] {
    return stairType == TEV_STAIR_WINDERS &&
           (StairArcCrosses(turn.inner, sides) || (!quadrilateral && StairArcCrosses(turn.outer, sides)));
  };
  if (turnArcs()) return true;
  // This must be the same condition as in DrawStoryLanding, or a landing that is not drawn could
  // be selected.
  if (storyLanding && PointCount() >= CornerCount() + 2)
    for (auto [a, b] : StairLandingLines(stairType))
      if (StairCrosses({Point(a), Point(b)}, sides)) return true;
  for (int f = 0; f < static_cast<int>(treadCounts.size()); ++f) {
    const std::vector<GeoSegment2>& lines = f == 0 ? stepLines : secondStepLines;
    for (int i = 0; i <= treadCounts[f] - 2 && i < static_cast<int>(lines.size()); ++i)
      if (StairCrosses(lines[i], sides)) return true;
  }
  return turnArcs();
}
