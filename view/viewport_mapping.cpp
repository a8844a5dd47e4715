// The viewport's record of its view in the document's view mapping:
// the client size, the current zoom window, and the zoom of a viewport as a
// matrix world points go through before the base mapping.
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "core/view_matrix.h"
#include "model/drawing.h"
#include "view/viewport.h"

void TevViewport::StoreClientSize() {
  DxfDocument* document = drawing_.Document();
  if (!document || !document->view) return;
  document->view->clientWidth = transform_.ClientWidth();
  document->view->clientHeight = transform_.ClientHeight();
}

void TevViewport::StoreViewWindow() {
  DxfDocument* document = drawing_.Document();
  if (!document || !document->view || transform_.ZoomStack().empty()) return;
  StoreClientSize();
  ViewState& view = *document->view;
  view.left = 0;
  view.top = 0;
  view.right = transform_.ClientWidth();
  view.bottom = transform_.ClientHeight();
  const TevZoomEntry& shown = transform_.ZoomStack().back();
  ViewSetWindow(&view, shown.x1, shown.y1, shown.x2, shown.y2);
}

int TevViewport::SetViewportZoom(int viewport, const GeoBox& window, double scale) {
  DxfDocument* document = drawing_.Document();
  if (!document || !document->view || viewport < 0 || viewport >= document->view->viewportCount ||
      viewport >= VIEW_MAX_VIEWPORTS)
    return -1;
  DxfViewport* v = document->view->viewports[static_cast<size_t>(viewport)];
  if (!v) return -1;
  GeoPoint2 c{(window.x1 + window.x2) / 2, (window.y1 + window.y2) / 2};
  // The window's centre to the middle of the view, distances grown by scale.
  ViewMatrix m;
  ViewIdentity(&m);
  ViewTranslate(-c.x, -c.y, 0, &m);
  ViewScaleAbout(scale, scale, scale, {0, 0, 0}, &m);
  ViewTranslate(v->viewCentre.x, v->viewCentre.y, 0, &m);
  ViewMatrix inverse;
  if (ViewInvertMatrix(m, &inverse) != 0) return -1;
  v->zoomMatrix = m;
  v->zoomInverse = inverse;
  v->zoomOn = 1;
  v->zoomWindow = window;
  v->zoomScale = scale;
  v->zoomCentre = c;
  return 0;
}
