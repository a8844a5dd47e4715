/*
 * Repeats a cycle of two clicks: FirstPoint picks and highlights a source, NextPoint makes its
 * copies and returns to picking. pointCount tells the two stages apart, and the cursor and snap
 * flags are switched along with it. The source is kept as a handle and looked up again at the
 * second click, so one no longer found is passed over. MakeCopies sends it to the line, curve or
 * hatch routine. One edit opened in Begin gathers the copies of all cycles until Cancel commits
 * it.
 */
#include "tools/offset_mode.h"

#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/input_dialog.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/polygon_offset.h"
#include "core/prompt_line.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"
#include "view/curve_pieces.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"

namespace {

// Serves as a fixed margin and, multiplied by the compared value, as a relative one: around 1000
// the two add up to about 0.0001. A distance no greater than it counts as none given.
constexpr double kOffsetTolerance = 1e-7;
constexpr double kOffsetRadians = 0.01745329252;
constexpr size_t kOffsetTextSize = 150;  // the box takes 149 characters

// Read from the settings at each use, so a changed distance applies from the next side click.
double OffsetDistance() { return TevGS().DrawingAids().Double(TevDrawingAidsSettings::OffsetDistance); }

GeoPoint2 Along(const GeoPoint2& from, double distance, double degrees) {
  return {from.x + distance * std::cos(degrees * kOffsetRadians), from.y + distance * std::sin(degrees * kOffsetRadians)};
}

}  // namespace

TEV_OFFSET_MODE::TEV_OFFSET_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_OFFSET;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = false;
  AddModeButtons();
}

TEV_OFFSET_MODE::~TEV_OFFSET_MODE() = default;

void TEV_OFFSET_MODE::AddModeButtons() { AddModeButton(TEV_CMD_OFFSET_SETTINGS); }

void TEV_OFFSET_MODE::Begin() {
  // The question comes before the pick prompt, because that prompt shows the distance.
  if (TevModeWord(1, name) == "SETTINGS") AskDistance();
  ShowPickPrompt();
  pointCount = 0;
  source_ = 0;
  copies_ = 0;
  edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), TEV_STR_UNDO_OFFSET);
  objectSnapsAllowed = false;
  gridSnapApplies = false;
}

void TEV_OFFSET_MODE::ShowPickPrompt() {
  std::string prompt;
  TevFormatStringId(prompt, TEV_STR_PICK_TO_OFFSET, OffsetDistance());
  TevShowPromptText(prompt);
}

void TEV_OFFSET_MODE::AskDistance() {
  std::string text = TevFormatTrimmed(OffsetDistance(), "%f");
  CInputDialog dialog(TEV_STR_OFFSET_DISTANCE, text, kOffsetTextSize, TevUI().MainWindow());
  if (dialog.RunModal() == TEV_IDOK) {
    // Text that is not wholly a number is no distance: the copies go
    // through the clicked point.
    TevTypedNumber read = TevReadTypedNumber(text);
    TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::OffsetDistance, read.IsNumber() ? read.value : 0.0);
  }
  // Whatever the answer, the mode and its repeat are the plain offset.
  commandId = TEV_CMD_OFFSET;
  View()->Modes().SetLastCommand(TEV_CMD_OFFSET);
}

void TEV_OFFSET_MODE::FirstPoint() {
  CTevGraphWindow& window = *View();
  TEV_ENTITY* source =
      window.PickEntityAt(current, {TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC, TEV_TYPE_HATCH});
  if (!source) return;
  source_ = source->handle;
  window.Screen().BeginDraw();
  source->Select();
  window.Screen().EndDraw();
  TevShowPrompt(TEV_STR_OFFSET_SIDE);
  pointCount = 1;
  cursorId = TEV_OFFSET_SIDE_CURSOR;
  SetCursor();
  // Snapping is off for picking but on for the side click, whose exact position matters when the
  // copy is to pass through it.
  objectSnapsAllowed = true;
  gridSnapApplies = true;
}

void TEV_OFFSET_MODE::NextPoint() {
  if (pointCount != 1) return;
  CTevGraphWindow& window = *View();
  if (TEV_ENTITY* source = window.Drawing().GetEntityById(source_)) {
    // The edit is refreshed only when something was made; a click that gives no copy still drops
    // the source and returns to picking.
    if (edit_ && MakeCopies(*source, current, OffsetDistance()) > 0) edit_->Refresh();
    window.Screen().BeginDraw();
    if (source->Selected()) source->Deselect(true);
    window.Screen().EndDraw();
  }
  source_ = 0;
  cursorId = TEV_SELECT_CURSOR;
  SetCursor();
  pointCount = 0;
  objectSnapsAllowed = false;
  gridSnapApplies = false;
  ShowPickPrompt();
}

void TEV_OFFSET_MODE::Cancel() {
  CTevGraphWindow& window = *View();
  if (TEV_ENTITY* source = source_ ? window.Drawing().GetEntityById(source_) : nullptr; source && source->Selected()) {
    window.Screen().BeginDraw();
    source->Deselect(true);
    window.Screen().EndDraw();
  }
  source_ = 0;
  pointCount = 0;
  if (edit_) {
    edit_->Commit();  // nothing recorded when no copy was made
    edit_.reset();
  }
  finished = true;
}

int TEV_OFFSET_MODE::MakeCopies(TEV_ENTITY& source, const GeoPoint2& p, double d) {
  // The kinds picked answer with their curve (lines, arcs and circles) or
  // have none and offset their outline (hatches).
  TevCurve curve;
  int made = 0;
  if (!source.GetCurve(&curve)) made = OffsetHatch(source, p, d);
  else if (curve.shape == TevCurve::Shape::Segment) made = OffsetLine(source, curve.segment, p, d);
  else made = OffsetCurve(source, curve, p, d);
  copies_ += made;
  return made;
}

// Both candidates for the moved start point are measured against the click, and the nearer one
// gives the side. They mirror each other across the line, so this holds wherever along it the
// click falls. For a line from (0,0) to (10,0), d = 2 and a click at (3,5), (0,2) is 4.24 away and
// (0,-2) is 7.62, so the copy runs from (0,2) to (10,2). A tie goes to t + 90.
int TEV_OFFSET_MODE::OffsetLine(TEV_ENTITY& line, const GeoSegment2& segment, const GeoPoint2& p, double d) {
  const GeoPoint2 a = segment.p1, b = segment.p2;
  // With no distance given, the click's perpendicular distance is used, which brings the copy
  // through the click.
  if (d <= kOffsetTolerance) d = std::fabs(GeoPointLineDistance(p, segment));
  const double t = TevLineAngle(a.x, a.y, b.x, b.y);
  const double c1 = GeoDistance2(Along(a, d, t + 90), p), c2 = GeoDistance2(Along(a, d, t - 90), p);
  const double side = c1 - (kOffsetTolerance + kOffsetTolerance * c1) > c2 ? t - 90 : t + 90;
  return TevNewCurvePiece(View()->Drawing(), line, TevLinePiece(Along(a, d, side), Along(b, d, side))) ? 1 : 0;
}

// The copy keeps the centre and, for an arc, the start and end angles; only the radius changes.
// With radius 10 and d = 3, a click 6 from the centre gives 7 and one 12 away gives 13. With d =
// 10 the inner click would give 0, so nothing is made. Without a distance the radius is the
// click's own distance from the centre. A click on the curve itself counts as outside.
int TEV_OFFSET_MODE::OffsetCurve(TEV_ENTITY& entity, const TevCurve& curve, const GeoPoint2& p, double d) {
  const GeoPoint2 centre{curve.arc.cx, curve.arc.cy};
  const double big = curve.arc.radius, c = GeoDistance2(centre, p);
  double r;
  if (d <= kOffsetTolerance) {
    r = c;
  } else if (big - (kOffsetTolerance + kOffsetTolerance * std::fabs(big)) > c) {
    r = big - d;  // the click inside: the copy inside
    if (r <= kOffsetTolerance) return 0;
  } else {
    r = std::fabs(big + d);
  }
  TevCurve piece = curve.shape == TevCurve::Shape::Circle
                       ? TevCirclePiece(centre, r)
                       : TevArcPiece({centre.x, centre.y, r, GEO_ARC_DEGREES, 0, 0}, curve.arc.start, curve.arc.end);
  return TevNewCurvePiece(View()->Drawing(), entity, piece) ? 1 : 0;
}

int TEV_OFFSET_MODE::OffsetHatch(TEV_ENTITY& hatch, const GeoPoint2& p, double d) {
  const int n = hatch.PointCount();
  // Fewer than three points enclose no area, so there is no inside or outside to choose.
  if (n < 3) return 0;
  std::vector<GeoPoint2> outline;
  for (int i = 0; i < n; ++i) outline.push_back({hatch.X[i], hatch.Y[i]});
  // The click's distance to the nearest side stands in for a missing one. On a square from (0,0)
  // to (10,10) a click at (2,5) lies 2, 5, 8 and 5 from the sides, so d is 2; being inside it
  // becomes -2, and the four lines form the square from (2,2) to (8,8).
  if (d <= kOffsetTolerance) {
    double nearest = 1.7e200;
    for (int i = 0; i < n; ++i) {
      const double to = TevPointSegmentDistance(p, {outline[i], outline[(i + 1) % n]});
      if (to <= nearest + kOffsetTolerance + kOffsetTolerance * std::fabs(nearest)) nearest = to;
    }
    d = nearest;
  }
  // A click on the edge is not taken as inside, so d stays positive.
  if (TevPointInPolygon(p, outline.data(), n) && !TevPointOnPolygonEdge(p, outline.data(), n)) d = -d;
  // Clockwise, each side moved along its left normal: outward for a
  // positive distance, inward for a negative one.
  TevOffsetPointPolygon(outline.data(), n, d);
  int made = 0;
  // The modulo joins the last point to the first and closes the outline; only pieces really
  // created are counted.
  for (int i = 0; i < n; ++i)
    if (TevNewCurvePiece(View()->Drawing(), hatch, TevLinePiece(outline[i], outline[(i + 1) % n]))) ++made;
  return made;
}

void TevRegisterOffsetMode() {
  TevRegisterModeClass("TEV_OFFSET_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_OFFSET_MODE>(&window, keyword);
  });
}
