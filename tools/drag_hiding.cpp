/*
 * Takes dragged entities out of the ordinary display, then lifts the hidden flag around each
 * feedback draw.
 */
#include "tools/drag_hiding.h"

#include "model/entity.h"
#include "platform/window_host.h"
#include "view/graph_window.h"

void TevHideForDrag(CTevGraphWindow& window, const std::vector<TEV_ENTITY*>& entities) {
  window.Screen().BeginDraw();
  for (TEV_ENTITY* entity : entities) {
    entity->Deselect(false);
    entity->SetStateFlags(TEV_STATE_HIDDEN, true);
  }
  window.Screen().EndDraw();
  if (TevWindowHost* host = window.Host()) host->Invalidate();
}

void TevDrawDraggedGeometry(TevDrawingView& out, const std::vector<TEV_ENTITY*>& entities) {
  for (TEV_ENTITY* entity : entities) {
    entity->SetStateFlags(TEV_STATE_HIDDEN, false);
    entity->DrawGeometry(out);
    // Set again at once, so a later ordinary paint still skips the entity.
    entity->SetStateFlags(TEV_STATE_HIDDEN, true);
  }
}
