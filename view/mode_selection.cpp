// Object selection through a mode: single picks and selection boxes,
// restricted to the entity types the mode accepts, with the beams and
// continuous foundations chained end to end selected together.
#include <algorithm>
#include <set>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "platform/key_state.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

namespace {

// The PLOT row of the mode table; the two numbers must stay equal.
constexpr int TEV_CMD_PRINT = 1023;

}  // namespace

void TEV_BASE_MODE::BeginSelect(std::vector<int> types) {
  // Has to be set before ClearSelection, which spares the entities the new list accepts. With an
  // empty list nothing is deselected.
  acceptedTypes = std::move(types);
  selecting = true;
  boxState = 0;
  ClearSelection();
  // Pair each call with EndSelect: a second call in between would save the selection cursor as the
  // one to restore.
  savedCursorId = cursorId;
  cursorId = TEV_SELECT_CURSOR;
  SetCursor();
}

void TEV_BASE_MODE::EndSelect() {
  if (!IsDefaultMode()) selecting = false;  // the idle window always selects
  boxState = 0;
  cursorId = savedCursorId;
  SetCursor();
}

bool TEV_BASE_MODE::SelectionTakes(const TEV_ENTITY& entity) const {
  return acceptedTypes.empty() ||
         std::find(acceptedTypes.begin(), acceptedTypes.end(), entity.typeCode) != acceptedTypes.end();
}

std::vector<TEV_ENTITY*> TEV_BASE_MODE::AdoptSelection() {
  view_->RebuildSelectionLists();
  std::vector<TEV_ENTITY*> taken;
  for (TEV_ENTITY* entity : view_->SelectedEntities())
    if (SelectionTakes(*entity)) taken.push_back(entity);
  return taken;
}

void TEV_BASE_MODE::ClearSelection() {
  // What was selected before stays so when the selection accepts it.
  CTevGraphWindow* view = View();
  view->RebuildSelectionLists();
  view->Screen().BeginDraw();
  for (TEV_ENTITY* e : view->SelectedEntities())
    if (!SelectionTakes(*e)) e->Deselect(true);
  view->Screen().EndDraw();
}

// Toggles the entity. True means the pick was accepted, not that the entity is now selected; false
// means null or a type not taken.
bool TEV_BASE_MODE::SelectEntity(TEV_ENTITY* entity, bool withLinked) {
  if (!entity || !SelectionTakes(*entity)) return false;
  bool select = !entity->Selected();
  View()->Screen().BeginDraw();
  if (select) entity->Select();
  else entity->Deselect(true);
  if (withLinked) SelectLinked(entity, select);
  View()->Screen().EndDraw();
  return true;
}

void TEV_BASE_MODE::SelectLinked(TEV_ENTITY* entity, bool select) {
  if (TevKeyDown(TEV_VK_CONTROL)) return;  // Ctrl: the one member alone
  TevChainStep step = TevLinkedStep(*entity);
  if (!step) return;
  // Shared by both walks, so a closed chain is finished by the first and the second stops at once.
  std::set<TEV_ENTITY*> seen{entity};
  for (int end = 0; end < 2; ++end) {
    TEV_ENTITY* member = entity;
    int at = end;
    while (TEV_ENTITY* next = step(at, member)) {
      if (!seen.insert(next).second) break;  // a closed chain ends where it began
      if (select && !next->Selected()) next->Select();
      if (!select && next->Selected()) next->Deselect(true);
      // Leaves the next member by the end opposite the shared node: if its node 0 is the one just
      // reached, the walk goes on from node 1, otherwise from node 0.
      at = next->GetNode(0) == member->GetNode(at) ? 1 : 0;
      member = next;
    }
  }
}

// Works over two clicks: the first picks an entity or, failing that, sets one corner of a box, and
// the second closes the box and applies it.
void TEV_BASE_MODE::WindowSelect() {
  CTevGraphWindow* view = View();
  if (boxState == 0) {
    boxFirst = current;
    // While a print window is being picked, the entity test is skipped, so a click on an entity
    // still sets a corner.
    if (!view->Modes().PickingPrintWindow() && SelectEntity(view->PickEntityAt(current, acceptedTypes), false)) return;
    // Nothing this selection takes under the point: a box.
    boxSecond = current;
    feedbackHidden = true;
    boxState = 1;
    return;
  }
  DrawFeedbackIf(!feedbackHidden);
  boxSecond = current;
  // Sorts the corners so the drag direction does not matter: clicks at (8,2) and (3,6) give a box
  // from (3,2) to (8,6).
  GeoBox box{std::min(boxFirst.x, boxSecond.x), std::min(boxFirst.y, boxSecond.y),
             std::max(boxFirst.x, boxSecond.x), std::max(boxFirst.y, boxSecond.y)};
  boxFirst = {box.x1, box.y1};
  boxSecond = {box.x2, box.y2};
  boxState = 0;
  if (view->Modes().PickingPrintWindow()) {
    TevStorePrintWindow(boxFirst, boxSecond);
    if (view->Modes().Frame()) view->Modes().Frame()->StartCommand(TEV_CMD_PRINT);
    return;
  }
  const GeoSegment2 sides[4] = {{{box.x1, box.y1}, {box.x2, box.y1}},
                                {{box.x2, box.y1}, {box.x2, box.y2}},
                                {{box.x2, box.y2}, {box.x1, box.y2}},
                                {{box.x1, box.y2}, {box.x1, box.y1}}};
  TevDrawing& drawing = view->Drawing();
  view->Screen().BeginDraw();
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    // What the window does not show is not selected by a box either.
    if (e->HiddenInWorkingMode() || !drawing.LayerOn(e->layer)) continue;
    // SelectEntity toggles, so a box over an entity that is already selected deselects it.
    if (view->Input().Crossing() && e->IntersectsPolygon(sides)) SelectEntity(e, false);
    // Strictly inside on all four sides: in a box from 0 to 10, an extent of 1 to 9 counts and one
    // of 0 to 5 does not.
    if (e->box.x1 > box.x1 && e->box.y1 > box.y1 && e->box.x2 < box.x2 && e->box.y2 < box.y2)
      SelectEntity(e, false);
  }
  view->Screen().EndDraw();
}

void TEV_BASE_MODE::UpdateSelectionBox() {
  if (boxState == 0) return;
  DrawFeedbackIf(!feedbackHidden);
  // The corner moves between the two draws, so the first still uses the old box.
  boxSecond = current;
  DrawFeedback();
  feedbackHidden = false;
}

void TEV_BASE_MODE::RedrawSelectionBox() { DrawFeedbackIf(selecting && !feedbackHidden && boxState == 1); }

// Drops a half-made box but leaves selecting set, so the next click starts afresh.
void TEV_BASE_MODE::HideSelectionBox() {
  if (!selecting) return;
  DrawFeedbackIf(boxState == 1 && !feedbackHidden);
  boxState = 0;
}
