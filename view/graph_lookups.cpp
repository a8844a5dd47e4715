// Lookups of the drawing window through the handle lists of its nodes.
#include <cstdint>

#include "core/list.h"
#include "model/drawing.h"
#include "view/graph_window.h"

TEV_ENTITY* CTevGraphWindow::GetEntityAt(TevList* handles) const {
  if (!handles || ListCount(handles) == 0) return nullptr;
  return drawing_->GetEntityById(*static_cast<const int32_t*>(ListCurrent(handles)));
}
