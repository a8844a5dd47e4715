/*
 * Finds a drawing's window by downcasting its host to the window's document.
 */
#include "view/hosting_window.h"

#include "model/drawing.h"
#include "view/window_document.h"

CTevGraphWindow* TevHostingWindow(const TevDrawing& drawing) {
  // A null host, or one of another type, casts to null.
  auto* document = dynamic_cast<TevWindowDocument*>(drawing.Host());
  return document ? &document->Window() : nullptr;
}
