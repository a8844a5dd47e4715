/*
 * Wraps the edit transaction of a mode that draws members. Open must come first, since the
 * constructor leaves edit_ null; after that, Settle and Drop each close the running transaction
 * and leave a new one open.
 */
#include "view/member_draw_edit.h"

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/undo_action.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

TevMemberDrawEdit::TevMemberDrawEdit(TEV_BASE_MODE& mode) : mode_(mode) {}

TevMemberDrawEdit::~TevMemberDrawEdit() = default;

void TevMemberDrawEdit::Open() {
  // Destroys the old transaction before the next is constructed; the assignment alone would build
  // the new one while the old was still open.
  edit_.reset();
  edit_ = std::make_unique<TevEditTransaction>(mode_.View()->Drawing(), TEV_STR_UNDO_CREATE);
}

void TevMemberDrawEdit::SplitSnapped(const TevSnapSplitFilter& takes) {
  CTevGraphWindow* view = mode_.View();
  TevDrawing& drawing = view->Drawing();
  for (size_t i = 0; i < mode_.snapSplitEntities.size(); ++i) {
    TEV_ENTITY* entity = mode_.snapSplitEntities[i];
    TEV_NODE* node = mode_.snapSplitNodes[i];
    // The four snap lists run in parallel. Only addresses are compared here, so a pointer an undo
    // left stale is never dereferenced.
    if (drawing.GetEntityById(mode_.snapSplitHandles[i]) != entity ||
        drawing.GetNodeById(mode_.snapSplitNumbers[i]) != node)
      continue;
    if (takes && !takes(*entity)) continue;
    edit_->SplitAtNode(*entity, *node, view->UserPolicy());
  }
  mode_.FreeTempArrays();
}

GeoBox TevMemberDrawEdit::Settle() {
  GeoBox touched = edit_->Commit();
  Open();
  return touched;
}

void TevMemberDrawEdit::Drop() {
  // The nodes the clicks made go with the edit: so do their splits.
  mode_.FreeTempArrays();
  edit_->Cancel();
  Open();
}
