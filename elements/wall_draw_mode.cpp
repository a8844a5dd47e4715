#include "elements/wall_draw_mode.h"

#include <algorithm>
#include <vector>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/prompt_line.h"
#include "core/thick_line.h"
#include "elements/wall_entity.h"
#include "model/column_ties.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/member_draw_edit.h"
#include "view/member_space_cycle.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_WALL_SINGLE = 1044,
  TEV_CMD_WALL_MULTI = 1043,
  TEV_CMD_WALL_RECTANGLE = 1042,
  TEV_CMD_WALL_SETTINGS = 1056,
  TEV_WALL_CURSOR = 24150,
};

enum : int {
  TEV_STR_SAME_POINTS = 20360,       // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_WALL_FIRST = 20620,        // "Duvarın ilk noktasını belirleyin."
  TEV_STR_RECT_FIRST = 20630,        // "Dörtlü duvarın ilk noktasını belirleyin."
  TEV_STR_WALL_SECOND = 20640,       // "Duvarın ikinci noktasını belirleyin."
  TEV_STR_RECT_SECOND = 22980,       // "Dörtlü duvarın ikinci noktasını belirleyin."
  TEV_STR_RECT_DEPTH = 22990,        // "Dörtlü duvarın üçüncü ve dördüncü noktalarını belirleyin."
  TEV_STR_SAME_NODES = 24640,        // "1. ve 2. düğüm noktaları aynı olamaz !"
};

constexpr int kSpace = 32;
constexpr int kCancelChar = 3;

// The direction rule's range, (90, 270] widened by the tolerance: a segment
// in it is stored reversed.
bool Reversed(double angle) { return angle > GEO_90_ABOVE && angle <= GEO_270_ABOVE; }

// The wall takes the other face as its reference line.
void FlipReference(TEV_WALL_ENTITY& wall) {
  wall.delta = wall.thickness - wall.delta;
  wall.referenceOffset = wall.delta;
}

}  // namespace

TEV_DRAW_WALL::TEV_DRAW_WALL(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_WALL_CURSOR;
  commandId = TEV_CMD_WALL_SINGLE;
  typeFilter = TEV_TYPE_WALL;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_WALL::~TEV_DRAW_WALL() = default;

void TEV_DRAW_WALL::AddModeButtons() {
  for (int command : {TEV_CMD_WALL_MULTI, TEV_CMD_WALL_RECTANGLE, TEV_CMD_WALL_SETTINGS}) AddModeButton(command);
}

void TEV_DRAW_WALL::RunSettingsDialog() {
  TevRunKindSettingsDialog(TEV_TYPE_WALL, TevUI().MainWindow());
  commandId = TEV_CMD_WALL_MULTI;
  View()->Modes().SetLastCommand(TEV_CMD_WALL_MULTI);
}

void TEV_DRAW_WALL::Begin() {
  std::string kind = TevModeWord(1, name);
  if (kind == "SETTINGS") {
    RunSettingsDialog();
    kind = "MULTI";
  }
  DeleteTemporaryWalls();
  edit_->Open();
  continuous_ = kind == "MULTI";
  rectangle_ = kind == "RECTANGLE";
  TevShowPrompt(rectangle_ ? TEV_STR_RECT_FIRST : TEV_STR_WALL_FIRST);
  referenceState_ = TEV_MEMBER_REFERENCE_UNSET;
}

// -- the clicks

void TEV_DRAW_WALL::FirstPoint() {
  first_ = previous_ = current;
  if (rectangle_) StartRectangle();
  else StartWall();
  pointCount = 1;
}

void TEV_DRAW_WALL::StartWall() {
  TevDrawing& drawing = View()->Drawing();
  wall_ = std::make_unique<TEV_WALL_ENTITY>(&drawing, TEV_TYPE_WALL);
  wall_->AssignHandle();
  wall_->SetPointXY(0, current.x, current.y);
  wall_->SetPointXY(1, current.x, current.y);
  TevTieEndToColumn(*wall_, 0);
  wall_->AttachPointToNode(0);
  TevShowPrompt(TEV_STR_WALL_SECOND);
}

void TEV_DRAW_WALL::StartRectangle() {
  TevDrawing& drawing = View()->Drawing();
  for (int i = 0; i < 4; ++i) {
    sides_[i] = std::make_unique<TEV_WALL_ENTITY>(&drawing, TEV_TYPE_WALL);
    sides_[i]->AssignHandle();
    sides_[i]->SetPointXY(0, current.x, current.y);
    sides_[i]->SetPointXY(1, current.x, current.y);
  }
  FlipReference(*sides_[1]);
  FlipReference(*sides_[2]);
  TevShowPrompt(TEV_STR_RECT_SECOND);
}

void TEV_DRAW_WALL::Track() {
  EraseFeedback();
  if (rectangle_ && pointCount == 2) {
    TrackRectangleDepth();
  } else if (rectangle_) {
    sides_[0]->SetPointXY(1, current.x, current.y);
    corners_[1] = current;
  } else if (wall_) {
    wall_->SetPointXY(1, current.x, current.y);
  }
  ShowFeedback();
}

// The rectangle over the side A-B that reaches the cursor's line: the walls
// run round it counter-clockwise, so the clicked side keeps the reference
// line the flips of the first two clicks gave each wall.
void TEV_DRAW_WALL::TrackRectangleDepth() {
  GeoLine2 line;
  if (!SideLine(&line)) return;
  double f = std::fabs(GeoLineValue(current, line));
  double left[8], right[8];
  TevThickLineOutline(first_.x, first_.y, previous_.x, previous_.y, f, f, left);
  TevThickLineOutline(first_.x, first_.y, previous_.x, previous_.y, f, 0, right);
  GeoPoint2 leftOverB{left[6], left[7]};
  bool useLeft = GeoTolBelow(GeoDistance2(current, leftOverB), GeoDistance2(current, previous_));
  const double* c = useLeft ? left : right;
  GeoPoint2 corner[4] = {{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}};
  for (int i = 0; i < 4; ++i) {
    const GeoPoint2& from = corner[(i + 1) % 4];
    const GeoPoint2& to = corner[(i + 2) % 4];
    sides_[i]->SetPointXY(0, from.x, from.y);
    sides_[i]->SetPointXY(1, to.x, to.y);
    corners_[i] = from;
  }
}

bool TEV_DRAW_WALL::SideLine(GeoLine2* line) const {
  if (GeoLineThroughPoints(first_, previous_, line) != GEO_OK) return false;
  GeoNormalizeLine(line);
  return true;
}

bool TEV_DRAW_WALL::SameAsClicked(const GeoPoint2& p) const {
  auto same = [&p](const GeoPoint2& q) { return GeoTolEqual(p.x, q.x) && GeoTolEqual(p.y, q.y); };
  return same(first_) || same(previous_);
}

void TEV_DRAW_WALL::NextPoint() {
  if (SameAsClicked(current)) {
    TevShowPrompt(TEV_STR_SAME_POINTS);
    return;
  }
  if (rectangle_ && pointCount == 2) {
    // A third click on the line A-B would give walls of no length.
    GeoLine2 line;
    if (!SideLine(&line) || GeoIsZero(GeoLineValue(current, line))) {
      TevShowPrompt(TEV_STR_SAME_POINTS);
      return;
    }
  }
  EraseFeedback();
  previous_ = current;
  if (!rectangle_) AddWall();
  else if (pointCount == 1) SecondCorner();
  else AddRectangle();
}

void TEV_DRAW_WALL::AddWall() {
  CTevGraphWindow* view = View();
  TevDrawing& drawing = view->Drawing();
  int32_t tied = TevTieEndToColumn(*wall_, 1);
  if (tied != 0 && tied == wall_->nodeIds[0]) {
    TevShowPrompt(TEV_STR_SAME_NODES);
    wall_->SetEndOffset(1, 0, 0);
    ShowFeedback();
    return;
  }
  wall_->SetPointXY(1, current.x, current.y);
  wall_->AttachPointToNode(1);
  wall_->delta = wall_->referenceOffset;
  wall_->NormalizeDirection();
  wall_->ComputeExtents();
  if (TevFindDuplicateEntity(*wall_, drawing)) {
    Cancel();
  } else {
    TEV_WALL_ENTITY* wall = wall_.release();
    edit_->Edit().Add(wall);
    if (continuous_) TevGS().Wall().SetDouble(TevWallSettings::Offset, wall->delta);
    SplitSnappedWalls();
    Commit();
  }
  if (continuous_) {
    pointCount = 0;
    SnapPoint(false);
    finished = false;
    FirstPoint();
  }
}

void TEV_DRAW_WALL::SecondCorner() {
  sides_[0]->NormalizeDirection();
  pointCount = 2;
  double angle = TevLineAngle(first_.x, first_.y, previous_.x, previous_.y);
  // Swapped whenever the direction rule would store A-B reversed, a side
  // drawn straight down included, so the clicked side keeps its faces.
  if (Reversed(angle)) {
    std::swap(first_, previous_);
    angle = TevLineAngle(first_.x, first_.y, previous_.x, previous_.y);
  }
  if (angle > GEO_270_ABOVE || GeoIsZero(angle)) {
    FlipReference(*sides_[1]);
    FlipReference(*sides_[3]);
  }
  ShowFeedback();
  TevShowPrompt(TEV_STR_RECT_DEPTH);
}

void TEV_DRAW_WALL::AddRectangle() {
  CTevGraphWindow* view = View();
  TevDrawing& drawing = view->Drawing();
  TEV_NODE* nodes[4];
  for (int i = 0; i < 4; ++i) nodes[i] = drawing.FindOrAddNode(corners_[i].x, corners_[i].y);
  SplitSnappedWalls();
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<TEV_WALL_ENTITY> side = std::move(sides_[i]);
    side->delta = side->referenceOffset;
    side->nodeIds = {nodes[i]->number, nodes[(i + 1) % 4]->number};
    side->NormalizeDirection();
    side->ComputeExtents();
    if (TevFindDuplicateEntity(*side, drawing)) continue;
    edit_->Edit().Add(side.release());
  }
  Commit();
}

void TEV_DRAW_WALL::SplitSnappedWalls() {
  edit_->SplitSnapped([](const TEV_ENTITY& entity) { return entity.typeCode == TEV_TYPE_WALL; });
}

// The walls and splits of the group become one undo step; the next group
// starts its own edit at once, since its first click may make nodes.
void TEV_DRAW_WALL::Commit() {
  edit_->Settle();
  finished = true;
  pointCount = 0;
}

// -- keys and cancelling

void TEV_DRAW_WALL::OnChar(int ch) {
  if (ch == kSpace) {
    if (rectangle_ || !wall_ || pointCount == 0) return;
    EraseFeedback();
    wall_->referenceOffset = TevCycleMemberReference(&referenceState_, wall_->thickness);
    ShowFeedback();
    return;
  }
  if (ch == kCancelChar) {
    Cancel();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_WALL::Cancel() {
  EraseFeedback();
  DeleteTemporaryWalls();
  edit_->Drop();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_WALL::DeleteTemporaryWalls() {
  wall_.reset();
  for (auto& side : sides_) side.reset();
}

// -- feedback

void TEV_DRAW_WALL::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  auto draw = [&screen](TEV_WALL_ENTITY* wall) {
    if (!wall) return;
    wall->ApplyReferenceOffset();
    wall->DrawGeometry(screen);
  };
  draw(wall_.get());
  for (auto& side : sides_) draw(side.get());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

// feedbackHidden tells whether the feedback is off the screen, so the
// base draws it again after a repaint wiped it.
void TevRegisterWallDrawMode() {
  TevRegisterModeClass("TEV_DRAW_WALL", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_WALL>(&window, keyword);
  });
}
