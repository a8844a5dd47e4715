/*
 * Runs a two-click command that brings two walls together at one node. FirstPoint selects a wall
 * and keeps its handle; NextPoint looks that handle up again, picks the second wall and hands both
 * to TrimWalls. TrimWalls intersects the axes, then calls SplitOrExtend for each wall inside one
 * transaction. first_ and pointCount carry the state between clicks, and both a completed join and
 * Cancel drop the first wall through Forget.
 */
#include "elements/wall_trim_mode.h"

#include <cmath>
#include <memory>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/geometry2d.h"
#include "core/prompt_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_WALL_TRIM = 1214,
  TEV_STR_WALL_TRIM_FIRST = 20780,   // "İlk duvarı seçin."
  TEV_STR_WALL_TRIM_SECOND = 20790,  // "İkinci duvarı seçin."
  TEV_STR_WALL_TRIM_REFUSED = 20800,  // "Hatalı duvarlar !"
  TEV_STR_WALL_TRIM_UNDONE = 3240,   // "Duvar uzat / böl geri alındı." (redo 3250)
};

GeoPoint2 WallPoint(const TEV_WALL_ENTITY& wall, int end) { return {wall.X[end], wall.Y[end]}; }

GeoSegment2 AxisSegment(TEV_WALL_ENTITY& wall) {
  GeoSegment2 s{};
  wall.GetSegment(&s);
  return s;
}

}  // namespace

TEV_WALL_TRIM_MODE::TEV_WALL_TRIM_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_WALL_TRIM;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = false;
}

TEV_WALL_TRIM_MODE::~TEV_WALL_TRIM_MODE() = default;

bool TEV_WALL_TRIM_MODE::ShareEndPoint(const TEV_WALL_ENTITY& a, const TEV_WALL_ENTITY& b) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (GeoPointsEqual2(WallPoint(a, i), WallPoint(b, j))) return true;
  return false;
}

void TEV_WALL_TRIM_MODE::Begin() {
  first_ = 0;
  pointCount = 0;
  TevShowPrompt(TEV_STR_WALL_TRIM_FIRST);
}

// A click that hits no wall returns before any state changes.
void TEV_WALL_TRIM_MODE::FirstPoint() {
  auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(View()->PickEntityAt(current, {TEV_TYPE_WALL}));
  if (!wall) return;
  first_ = wall->handle;
  wall->Select();
  pointCount = 1;
  TevShowPrompt(TEV_STR_WALL_TRIM_SECOND);
}

void TEV_WALL_TRIM_MODE::NextPoint() {
  pointCount = 1;  // a refused second wall leaves the mode waiting for another
  // Looked up by handle, as the drawing may have changed since the first click; a null wall ends
  // the click without a new prompt.
  auto* first = dynamic_cast<TEV_WALL_ENTITY*>(View()->Drawing().GetEntityById(first_));
  auto* second = dynamic_cast<TEV_WALL_ENTITY*>(View()->PickEntityAt(current, {TEV_TYPE_WALL}));
  if (!first || !second) return;
  if (ShareEndPoint(*first, *second)) {
    TevShowPrompt(TEV_STR_WALL_TRIM_REFUSED);
    return;
  }
  TrimWalls(*first, *second);
}

// The meeting point may lie beyond either wall: axes (0,0)-(10,0) and (4,2)-(4,5) meet at (4,0),
// which splits the first wall and pulls the second's (4,2) end down to it. Both refusals come
// before the transaction opens.
void TEV_WALL_TRIM_MODE::TrimWalls(TEV_WALL_ENTITY& first, TEV_WALL_ENTITY& second) {
  GeoLine2 la{}, lb{};
  GeoPoint2 x{};
  if (!first.GetLine(&la) || !second.GetLine(&lb) || !GeoIntersectLineRecords(la, lb, &x)) {
    TevShowPrompt(TEV_STR_WALL_TRIM_REFUSED);
    return;
  }
  GeoPoint2 crossing{};
  const bool cross = GeoCrossSegments(AxisSegment(first), AxisSegment(second), &crossing) != 0;
  // Deselects the first wall before a split can replace it.
  Forget();
  TevDrawing& drawing = View()->Drawing();
  TevEditTransaction edit(drawing, TEV_STR_WALL_TRIM_UNDONE);
  TEV_NODE* node = drawing.FindOrAddNode(x.x, x.y);
  // Read before the first edit, after which the reference may no longer be valid.
  const int32_t secondHandle = second.handle;
  SplitOrExtend(edit, first, *node, cross || GeoPointOnSegment(AxisSegment(first), x));
  // A split may have replaced objects; the second wall is found again.
  if (auto* again = dynamic_cast<TEV_WALL_ENTITY*>(drawing.GetEntityById(secondHandle)))
    SplitOrExtend(edit, *again, *node, cross || GeoPointOnSegment(AxisSegment(*again), x));
  // Extending a wall can leave its former end node unused.
  edit.PurgeUnusedNodes();
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TEV_WALL_TRIM_MODE::SplitOrExtend(TevEditTransaction& edit, TEV_WALL_ENTITY& wall, TEV_NODE& node,
                                       bool split) {
  if (split) {
    // Refused under a slab (the split says so); the rest still runs.
    edit.SplitAtNode(wall, node, View()->UserPolicy());
    return;
  }
  const TEV_NODE* n0 = wall.GetNode(0);
  const TEV_NODE* n1 = wall.GetNode(1);
  if (!n0 || !n1) return;
  const double d0 = n0->DistanceTo(node.x, node.y);
  const double d1 = n1->DistanceTo(node.x, node.y);
  // End 1 moves only when nearer by more than the tolerance: distances 5 and 2 pick end 1, while 3
  // and 3 pick end 0.
  const int end = d1 < d0 - (GEO_EPS + GEO_EPS * std::fabs(d0)) ? 1 : 0;
  edit.Change(wall);
  // The link runs both ways, so the old node lets go of the wall and the new one takes it before
  // the wall is updated from its nodes.
  TEV_NODE* old = wall.GetNode(end);
  old->Detach(&wall);
  wall.nodeIds[end] = node.number;
  node.Attach(&wall);
  wall.SetEndOffset(end, 0, 0);
  wall.UpdateFromNodes();
}

void TEV_WALL_TRIM_MODE::Cancel() {
  Forget();
  TEV_BASE_MODE::Cancel();
  finished = true;
}

// When the handle finds no entity, only first_ is cleared.
void TEV_WALL_TRIM_MODE::Forget() {
  if (auto* wall = View()->Drawing().GetEntityById(first_)) wall->Deselect(true);
  first_ = 0;
}

void TevRegisterWallTrimMode() {
  TevRegisterModeClass("TEV_WALL_TRIM_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_WALL_TRIM_MODE>(&window, keyword);
  });
}
