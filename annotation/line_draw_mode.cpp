/*
 * Builds lines from mouse clicks, showing temporary lines until the permanent ones are added.
 * Begin opens an edit, FirstPoint makes the temporary line or four sides at the click, Track moves
 * them with the cursor, and NextPoint either fixes a point or adds the real lines and lets Commit
 * settle the edit. pointCount tells the stages apart: 0 before the first click, 1 while an end
 * follows the cursor, 2 while the width of a rectangle does. Feedback is drawn inverted, so it is
 * erased before the lines it shows are moved or deleted.
 */
#include "annotation/line_draw_mode.h"

#include <cmath>

#include "annotation/line_entity.h"
#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/member_draw_edit.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_LINE_SINGLE = 1002,
  TEV_CMD_LINE_MULTI = 1003,
  TEV_CMD_LINE_RECTANGLE = 1004,
  TEV_LINE_CURSOR = 24040,
};

enum : int {
  TEV_STR_LINE_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_LINE_FIRST = 23070,        // "Çizginin ilk noktasını belirleyin."
  TEV_STR_LINE_SECOND = 20500,       // "Çizginin ikinci noktasını belirleyin."
  TEV_STR_LINE_RECT_FIRST = 23170,   // "Dörtlü çizginin ilk noktasını belirleyin."
  TEV_STR_LINE_RECT_SECOND = 23180,  // "Dörtlü çizginin ikinci noktasını belirleyin."
  TEV_STR_LINE_RECT_WIDTH = 23190,   // "Dörtlü çizginin üçüncü ve dördüncü noktalarını belirleyin."
};

bool LineModeSamePoint(const GeoPoint2& p, const GeoPoint2& stored) {
  return GeoTolEqual(p.x, stored.x) && GeoTolEqual(p.y, stored.y);
}

void LineModeSetSegment(TEV_LINE_ENTITY& line, const GeoPoint2& a, const GeoPoint2& b) {
  line.SetPointXY(0, a.x, a.y);
  line.SetPointXY(1, b.x, b.y);
}

}  // namespace

// d is the cursor's distance from the line through p1 and p2. For p1 (0,0), p2 (4,0) and cursor
// (5,3) n is (0,1) and d is 3; the cursor is nearer to (4,3) than to p2, so the corners c0 to c3
// are (0,3), (0,0), (4,0) and (4,3). With the cursor at (5,-3) they are (0,0), (0,-3), (4,-3) and
// (4,0).
std::array<GeoSegment2, 4> TevLineRectangleSides(const GeoPoint2& p1, const GeoPoint2& p2, const GeoPoint2& cursor) {
  double length = GeoDistance2(p1, p2);
  GeoPoint2 n{0, 0};  // the unit normal on the left of p1-p2
  double d = 0;
  // For equal points n and d stay zero, which avoids the division and puts the corners on the
  // points themselves.
  if (length > 0) {
    n = {-(p2.y - p1.y) / length, (p2.x - p1.x) / length};
    d = std::fabs(n.x * (cursor.x - p1.x) + n.y * (cursor.y - p1.y));
  }
  auto offset = [&](const GeoPoint2& p, double by) { return GeoPoint2{p.x + by * n.x, p.y + by * n.y}; };
  GeoPoint2 leftOverP2 = offset(p2, d);
  GeoPoint2 c[4];
  if (GeoTolBelow(GeoDistance2(cursor, leftOverP2), GeoDistance2(cursor, p2))) {
    c[0] = offset(p1, d), c[1] = p1, c[2] = p2, c[3] = leftOverP2;
  } else {
    c[0] = p1, c[1] = offset(p1, -d), c[2] = offset(p2, -d), c[3] = p2;
  }
  return {GeoSegment2{c[1], c[2]}, GeoSegment2{c[2], c[3]}, GeoSegment2{c[3], c[0]}, GeoSegment2{c[0], c[1]}};
}

TEV_DRAW_LINE::TEV_DRAW_LINE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_LINE_CURSOR;
  commandId = TEV_CMD_LINE_SINGLE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_LINE::~TEV_DRAW_LINE() = default;

void TEV_DRAW_LINE::AddModeButtons() {
  for (int command : {int(TEV_CMD_LINE_SINGLE), int(TEV_CMD_LINE_MULTI), int(TEV_CMD_LINE_RECTANGLE), TEV_CMD_PRIMITIVE_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_LINE::Begin() {
  typeFilter = TEV_TYPE_LINE;
  DeleteTemporaryLines();
  edit_->Open();
  std::string kind = TevModeWord(1, name);
  continuous_ = kind == "MULTI";
  rectangle_ = kind == "RECTANGLE";
  TevShowPrompt(rectangle_ ? TEV_STR_LINE_RECT_FIRST : TEV_STR_LINE_FIRST);
}

// -- the clicks

void TEV_DRAW_LINE::FirstPoint() {
  pointCount = 1;
  // second_ starts equal to first_, so SameAsPicked has a valid second point to test while one
  // click has been made.
  first_ = second_ = current;
  feedbackHidden = true;
  if (rectangle_) StartRectangle();
  else StartLine();
}

void TEV_DRAW_LINE::StartLine() {
  line_ = std::make_unique<TEV_LINE_ENTITY>(&View()->Drawing());
  line_->AssignHandle();
  LineModeSetSegment(*line_, current, current);
  // Finds or adds a node at the click; the line itself is not added to the drawing.
  line_->AttachPointToNode(0);
  TevShowPrompt(TEV_STR_LINE_SECOND);
}

void TEV_DRAW_LINE::StartRectangle() {
  for (auto& side : sides_) {
    side = std::make_unique<TEV_LINE_ENTITY>(&View()->Drawing());
    side->AssignHandle();
    LineModeSetSegment(*side, current, current);
  }
  TevShowPrompt(TEV_STR_LINE_RECT_SECOND);
}

void TEV_DRAW_LINE::Track() {
  if (pointCount == 0) return;
  EraseFeedback();
  // Until the second click side 0 alone follows the cursor; after it the cursor sets the width and
  // all four sides move.
  if (rectangle_ && pointCount == 2) TrackRectangleWidth();
  else if (rectangle_ && sides_[0]) sides_[0]->SetPointXY(1, current.x, current.y);
  else if (line_) line_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

void TEV_DRAW_LINE::TrackRectangleWidth() {
  std::array<GeoSegment2, 4> lines = TevLineRectangleSides(first_, second_, current);
  for (int i = 0; i < 4; ++i) LineModeSetSegment(*sides_[i], lines[i].p1, lines[i].p2);
}

bool TEV_DRAW_LINE::SameAsPicked(const GeoPoint2& p) const {
  return LineModeSamePoint(p, first_) || LineModeSamePoint(p, second_);
}

void TEV_DRAW_LINE::NextPoint() {
  if (pointCount == 0) return;
  // A refused click leaves pointCount and the temporary lines as they are, so the user can pick
  // again.
  if (SameAsPicked(current)) {
    TevShowPrompt(TEV_STR_LINE_SAME_POINTS);
    return;
  }
  EraseFeedback();
  if (rectangle_ && pointCount == 2) {
    AddRectangle();
    return;
  }
  second_ = current;
  if (!rectangle_) {
    AddLine();
  } else {
    pointCount = 2;
    ShowFeedback();
    TevShowPrompt(TEV_STR_LINE_RECT_WIDTH);
  }
}

void TEV_DRAW_LINE::AddLine() {
  // The permanent line is a new entity built from the settings of this moment; copying colour and
  // type keeps those the temporary line had.
  TEV_LINE_ENTITY* line = TevAddLineEntity(View()->Drawing(), first_, second_);
  line->color = line_->color;
  line->SetLineType(line_->LineType());
  line_.reset();
  Commit();
  // Commit has set finished and zeroed pointCount; both are turned back here, FirstPoint setting
  // the count to 1. Clicks A, B, C thus give A-B and B-C.
  if (continuous_) {
    // The next line starts at the end of this one, on its node.
    finished = false;
    SnapPoint(false);
    FirstPoint();
  }
}

// Adjacent sides share their corner nodes; the four lines are one step.
void TEV_DRAW_LINE::AddRectangle() {
  std::array<GeoSegment2, 4> lines = TevLineRectangleSides(first_, second_, current);
  for (int i = 0; i < 4; ++i) {
    TEV_LINE_ENTITY* line = TevAddLineEntity(View()->Drawing(), lines[i].p1, lines[i].p2);
    line->color = sides_[i]->color;
    line->SetLineType(sides_[i]->LineType());
  }
  DeleteTemporaryLines();
  Commit();
}

void TEV_DRAW_LINE::Commit() {
  // Lines split nothing they snapped to.
  FreeTempArrays();
  edit_->Settle();
  finished = true;
  pointCount = 0;
}

// -- cancelling

// The edit puts back the node the first click made, unless something else
// uses it; committed lines are steps of their own and stay.
void TEV_DRAW_LINE::Cancel() {
  if (pointCount > 0) EraseFeedback();
  DeleteTemporaryLines();
  edit_->Drop();
  pointCount = 0;
  finished = true;
}

// The temporary lines belong to this mode alone, so resetting the pointers deletes them.
void TEV_DRAW_LINE::DeleteTemporaryLines() {
  line_.reset();
  for (auto& side : sides_) side.reset();
}

// -- feedback

void TEV_DRAW_LINE::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same pixels twice restores them, so the same lines drawn again wipe the
  // feedback. The earlier raster mode is put back below for other drawing.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (line_) line_->DrawGeometry(View()->Output());
  for (auto& side : sides_)
    if (side) side->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterLineDrawMode() {
  TevRegisterModeClass("TEV_DRAW_LINE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_LINE>(&window, keyword);
  });
}
