/*
 * Walks the drawing's entity list pair by pair and cuts childless walls where their segments
 * cross. The prompt comes first, so a cancelled dialog returns before any transaction exists. A
 * pair must pass the crossing test and then the arm test before a node is found or made for it.
 * Every split goes through the one transaction, which is purged and committed after the walk.
 */
#include "elements/wall_crossing_split.h"

#include <cmath>
#include <string>

#include "core/geo_tolerance.h"
#include "core/input_dialog.h"
#include "core/list.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"

namespace {

constexpr int TEV_STR_MIN_WALL_LENGTH = 22770;  // "Minimum Duvar Uzunluğu :"
constexpr int TEV_STR_SPLIT_CROSSING_UNDONE = 3140;
constexpr size_t kLengthChars = 21;

bool Splittable(const TEV_ENTITY* entity) {
  return entity->typeCode == TEV_TYPE_WALL && entity->children.empty();
}

TEV_ENTITY* EntityOf(TevListNode* n) { return static_cast<TEV_ENTITY*>(n->item); }

GeoSegment2 SegmentOf(TEV_ENTITY& wall) {
  GeoSegment2 s{};
  wall.GetSegment(&s);
  return s;
}

// An arm shorter than the minimum: the distance from the crossing to one
// of the four ends.
bool ArmTooShort(const GeoPoint2& x, const GeoSegment2& a, const GeoSegment2& b, double minimum) {
  // With a minimum of 0.5, a crossing 0.3 from any of the four ends refuses the pair, even if the
  // other three arms are long.
  for (const GeoPoint2& end : {a.p1, a.p2, b.p1, b.p2})
    if (GeoTolBelow(std::hypot(end.x - x.x, end.y - x.y), minimum)) return true;
  return false;
}

bool AskMinimum(double* minimum) {
  std::string text;
  CInputDialog input(TEV_STR_MIN_WALL_LENGTH, text, kLengthChars + 1, TevUI().MainWindow(),
                     TevInputAccepts::kNumberOrEmpty);
  if (input.RunModal() != TEV_IDOK) return false;
  *minimum = input.Number();
  return true;
}

}  // namespace

int TevSplitCrossingWalls(CTevGraphWindow& window) {
  double minimum = 0;
  if (!AskMinimum(&minimum)) return 0;
  TevWaitCursor wait;
  TevDrawing& drawing = window.Drawing();
  TevEditTransaction edit(drawing, TEV_STR_SPLIT_CROSSING_UNDONE);
  int splits = 0;
  // Pieces are appended at the tail as the walk goes, so both walks meet
  // them too; each pair is met once, the inner walk starting at the outer.
  for (TevListNode* i = drawing.Entities()->head; i; i = i->next) {
    TEV_ENTITY& a = *EntityOf(i);
    if (!Splittable(&a)) continue;
    GeoSegment2 sa = SegmentOf(a);
    for (TevListNode* j = i; j; j = j->next) {
      TEV_ENTITY& b = *EntityOf(j);
      if (!Splittable(&b)) continue;
      GeoSegment2 sb = SegmentOf(b);
      GeoPoint2 x;
      bool insideA = false, insideB = false;
      if (!TevSegmentsCrossInterior(sa, sb, &x, &insideA, &insideB)) continue;
      if (ArmTooShort(x, sa, sb, minimum)) continue;
      TEV_NODE* node = drawing.FindOrAddNode(x.x, x.y);
      // Each wall is cut only if the crossing lies inside it, so a T-junction can add one to the
      // count and a full crossing two.
      if (insideA && edit.SplitAtNode(a, *node, window.UserPolicy())) {
        ++splits;
        // The cut changed this wall, so its segment is read again; the rest of the inner walk
        // would otherwise test the old span.
        sa = SegmentOf(a);
      }
      if (insideB && edit.SplitAtNode(b, *node, window.UserPolicy())) ++splits;
    }
  }
  edit.PurgeUnusedNodes();
  edit.Commit();
  return splits;
}
