// What is selected, the snap and capture commands and the grid snap of the
// drawing window; the picks and the snaps themselves are the picker's and
// the snapper's (view/picker.h, view/snapper.h).
#include <algorithm>
#include <cmath>

#include "core/dxf_document.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/list_helpers.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind_group.h"
#include "model/node.h"
#include "model/selection.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/grid_lines.h"

std::vector<TEV_ENTITY*> CTevGraphWindow::SelectedEntities() const { return drawing_->Selection().InListOrder(); }

int CTevGraphWindow::RebuildSelectionLists() {
  selectedNodes_.clear();
  for (TevListNode* n = drawing_->Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (node->selected) selectedNodes_.push_back(node);
  }
  return drawing_->Selection().Count();
}

void CTevGraphWindow::ClearSelection() {
  screen_.BeginDraw();
  drawing_->Selection().Clear();
  // Only nodes still in the drawing are touched: the list may hold nodes
  // purged since it was built.
  for (TEV_NODE* node : selectedNodes_)
    if (TevListContains(drawing_->Nodes(), node)) node->Unhighlight(screen_);
  selectedNodes_.clear();
  screen_.EndDraw();
}

void CTevGraphWindow::ShowSelectionChange(const TevSelectionChange& change) {
  if (!change.redraw) return;
  screen_.BeginDraw();
  int mode = screen_.RasterMode();
  screen_.SetRasterMode(TEV_RASTER_COPY);
  for (TEV_ENTITY* e : change.added) {
    e->Erase(screen_);
    e->DrawIfVisible(screen_);
    screen_.SelectPen(screen_.SelectionColor());
    e->DrawGrips(screen_);
  }
  for (TEV_ENTITY* e : change.removed) {
    // Still selected while told: its grips are drawn over in the background.
    screen_.SelectPen(screen_.BackgroundColor());
    e->DrawGrips(screen_);
    e->Draw(screen_);
  }
  screen_.SetRasterMode(mode);
  screen_.EndDraw();
}

void CTevGraphWindow::ClearNodeMoveFlags() {
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next)
    static_cast<TEV_ENTITY*>(n->item)->SetStateFlags(TEV_STATE_FOLLOWING_NODE, false);
}

void CTevGraphWindow::OnSelectAll() {
  screen_.BeginDraw();
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    if (picker_.Pickable(*e) && !e->Selected()) e->Select();
  }
  screen_.EndDraw();
  RebuildSelectionLists();
}

void CTevGraphWindow::OnSelectNone() {
  screen_.BeginDraw();
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    if (picker_.Pickable(*e) && e->Selected()) e->Deselect(true);
  }
  screen_.EndDraw();
  RebuildSelectionLists();
}

void CTevGraphWindow::SnapToGrid(GeoPoint2* p) const {
  if (!drawing_->Document()->header->snapMode || Aids().gridX <= 0 || Aids().gridY <= 0) return;
  GeoBox visible = screen_.VisibleRect();
  auto snap = [](double v, double anchor, double spacing) {
    double lo = std::floor((v - anchor) / spacing) * spacing + anchor;
    double hi = std::ceil((v - anchor) / spacing) * spacing + anchor;
    return v - lo >= (hi - v) - GeoTol(hi - v) ? hi : lo;  // a tie goes to the higher line
  };
  p->x = snap(p->x, TevFirstGridLine(visible.x1, Aids().gridX), Aids().gridX);
  p->y = snap(p->y, TevFirstGridLine(visible.y1, Aids().gridY), Aids().gridY);
}
