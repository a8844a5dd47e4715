/*
 * Runs the break command as a sequence of clicks: the first picks the object, the second gives the
 * first break point, and the third cuts. The mode holds the object by handle between clicks and
 * looks it up again when needed. Both a finished break and a cancelled one clear the handle and
 * the count and set finished.
 */
#include "tools/break_mode.h"

#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "tools/curve_cuts.h"
#include "view/curve_pieces.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_BREAK_MODE::TEV_BREAK_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_BREAK;
  nodeCaptureAllowed = true;  // the break points are captured to nodes
}

void TEV_BREAK_MODE::Begin() {
  cursorId = TEV_SELECT_CURSOR;
  SetCursor();
  TevShowPrompt(TEV_STR_PICK_OBJECT_TO_BREAK);
  pointCount = 0;
  object_ = 0;
}

TEV_ENTITY* TEV_BREAK_MODE::BreakObject() const {
  // The lookup gives the entity's present state, so no pointer is held from one click to the next.
  return object_ ? View()->Drawing().GetEntityById(object_) : nullptr;
}

void TEV_BREAK_MODE::FirstPoint() {
  TEV_ENTITY* object = View()->PickEntityAt(current, {TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC});
  if (!object) return;
  object_ = object->handle;
  View()->Screen().BeginDraw();
  if (!object->Selected()) object->Select();
  View()->Screen().EndDraw();
  cursorId = TEV_BREAK_POINT_CURSOR;
  SetCursor();
  TevShowPrompt(TEV_STR_FIRST_BREAK_POINT);
  // The pick counts as a point: 1 means an object is held, 2 that the first break point is too.
  pointCount = 1;
}

void TEV_BREAK_MODE::NextPoint() {
  if (pointCount == 1) {
    TevShowPrompt(TEV_STR_SECOND_BREAK_POINT);
    first_ = current;
    pointCount = 2;
    return;
  }
  if (pointCount == 2) Break();
}

void TEV_BREAK_MODE::Break() {
  TEV_ENTITY* object = BreakObject();
  TevCurve curve;
  // The object may be gone since it was picked, or give no curve to cut.
  if (!object || !object->GetCurve(&curve)) {
    Cancel();
    return;
  }
  std::vector<TevCurve> pieces;
  const TevBreakResult result = TevBreakCurve(curve, first_, current, &pieces);
  if (result == TevBreakResult::SamePointOnCircle) {
    TevShowPrompt(TEV_STR_CIRCLE_ONE_POINT);
    Cancel();
    return;
  }
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Done before the pieces take the object's place, while it can still be drawn unselected.
  if (object->Selected()) object->Deselect(true);
  window.Screen().EndDraw();
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_BREAK);
  // Points that left the whole object standing still make the step the
  // user asked for.
  edit.RecordEvenIfEmpty();
  if (result == TevBreakResult::Broken) TevReplaceByPieces(edit, *object, pieces, false);
  // Purged before Commit, so that the nodes removed belong to the same undo step as the cut.
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();
  object_ = 0;
  pointCount = 0;
  finished = true;
}

void TEV_BREAK_MODE::Cancel() {
  TEV_BASE_MODE::Cancel();
  // The lookup needs object_, so the handle is cleared after it; cleared earlier, the entity would
  // stay selected.
  if (TEV_ENTITY* object = BreakObject(); object && object->Selected()) {
    View()->Screen().BeginDraw();
    object->Deselect(true);
    View()->Screen().EndDraw();
  }
  object_ = 0;
  pointCount = 0;
  finished = true;
}

void TevRegisterBreakMode() {
  TevRegisterModeClass("TEV_BREAK_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_BREAK_MODE>(&window, keyword);
  });
}
