/*
 * Gathers the entities of one drawing and copies them into another inside a single edit
 * transaction. The gathered list holds pointers into the source drawing and can serve several
 * targets, so the source must stay unchanged until the last copy is done. Within a target the old
 * entities go first, then the copies come in, then the contour is replaced.
 */
#include "tools/fast_copy.h"

#include <cstdint>

#include "core/list.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_transfer.h"

namespace {

constexpr int kUndoFastCopy = 3900;

// Without modeOnly nothing stays; with it, a hidden entity still goes when its kind has the
// erasedWhenHidden fact.
bool StaysOnErase(const TEV_ENTITY& entity, bool modeOnly) {
  return modeOnly && entity.HiddenInWorkingMode() && !TevKindFact(entity, &TevKindCode::erasedWhenHidden, false);
}

}  // namespace

std::vector<const TEV_ENTITY*> TevFastCopySources(const TevDrawing& source, bool modeOnly) {
  std::vector<const TEV_ENTITY*> sources;
  for (TevListNode* n = source.Entities()->head; n; n = n->next) {
    auto* entity = static_cast<const TEV_ENTITY*>(n->item);
    if (!(modeOnly && entity->HiddenInWorkingMode())) sources.push_back(entity);
  }
  return sources;
}

void TevFastCopyInto(TevDrawing& target, TevDrawing& source, const std::vector<const TEV_ENTITY*>& sources,
                     const TevFastCopyOptions& options) {
  TevEditTransaction edit(target, kUndoFastCopy);
  edit.RecordEvenIfEmpty();  // a copy that found everything in place is still one to undo
  if (options.eraseOld) {
    // By handle: an erase may take other entities with it.
    std::vector<int32_t> going;
    for (TevListNode* n = target.Entities()->head; n; n = n->next)
      if (auto* entity = static_cast<TEV_ENTITY*>(n->item); !StaysOnErase(*entity, options.modeOnly))
        going.push_back(entity->handle);
    // A handle whose entity already went with an earlier erase finds nothing and is passed over.
    for (int32_t handle : going)
      if (TEV_ENTITY* entity = target.GetEntityById(handle)) edit.Erase(*entity);
    edit.PurgeUnusedNodes();
  }
  TevEntityTransfer(target, {0, 0}, &edit).Run(sources);
  if (options.contour) {
    // Called while the drawing still has its old contour; the border rectangle is updated only
    // after the new one is in place.
    edit.ChangeDrawingState();
    target.Contour() = source.Contour();
    target.UpdateBorderRectangle();
  }
  edit.Commit();
}
