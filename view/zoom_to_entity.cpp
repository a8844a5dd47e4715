/*
 * Frames one entity in its drawing's window by padding its box in proportion to its size, then
 * optionally calls the installed activator.
 */
#include "view/zoom_to_entity.h"

#include <utility>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/node.h"
#include "view/graph_window.h"
#include "view/hosting_window.h"

namespace {

std::function<void(CTevGraphWindow&)>& Activator() {
  static std::function<void(CTevGraphWindow&)> activator;
  return activator;
}

}  // namespace

void TevSetWindowActivator(std::function<void(CTevGraphWindow&)> activator) { Activator() = std::move(activator); }

bool TevZoomToEntity(TEV_ENTITY& entity, bool withUndo, bool activate) {
  auto* window = entity.drawing ? TevHostingWindow(*entity.drawing) : nullptr;
  if (!window) return false;
  const GeoBox& b = entity.box;
  // A column is small beside the plan: more of its surroundings is shown.
  double factor = TEV_NODE::ListIndexOf(entity.typeCode) == TEV_NODE_COLUMNS ? 3.0 : 0.6;
  // An x range of 0 to 10 becomes -6 to 16 at 0.6; a zero-width box gets no x margin.
  double dx = factor * (b.x2 - b.x1), dy = factor * (b.y2 - b.y1);
  if (!window->Viewport().ZoomWindow(b.x1 - dx, b.y1 - dy, b.x2 + dx, b.y2 + dy, withUndo)) return false;
  // Calling an empty std::function throws, hence the test; with none installed the result is still
  // true.
  if (activate && Activator()) Activator()(*window);
  return true;
}
