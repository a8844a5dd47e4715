/*
 * Reads the list's current item as a 32-bit id and asks the drawing for that entity.
 */
#include "view/handle_lookup.h"

#include <cstdint>

#include "core/list.h"
#include "model/drawing.h"

TEV_ENTITY* TevEntityAtHandle(const TevDrawing& drawing, TevList* handles) {
  // Tested first, because the current item is dereferenced unchecked below.
  if (!handles || ListCount(handles) == 0) return nullptr;
  return drawing.GetEntityById(*static_cast<const int32_t*>(ListCurrent(handles)));
}
