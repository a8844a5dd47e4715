#include "view/hosting_window.h"

#include "model/drawing.h"
#include "view/graph_window.h"

CTevGraphWindow* TevHostingWindow(const TevDrawing& drawing) {
  return dynamic_cast<CTevGraphWindow*>(drawing.Host());
}
