#include "view/redraw_region.h"

#include <algorithm>
#include <utility>

#include "model/drawing.h"
#include "model/entity.h"
#include "view/canvas_output.h"
#include "view/graph_window.h"

void TevRedrawRegion(CTevGraphWindow& window, TevCanvasOutput& output, const GeoBox& area) {
  // The index hands the entities over already in pass order, so each is
  // read from memory once, when it draws; nothing below asks the index
  // again while the list is walked.
  const std::vector<TevEntityIndex::DrawItem>& order = window.EntitiesInDrawOrder(area.x1, area.y1, area.x2, area.y2);
  // Entities lie scattered in memory: each is asked for a little ahead of
  // its turn, its points once the entity itself has arrived.
  constexpr size_t kAhead = 16;
  constexpr size_t kEntityBytes = sizeof(TEV_ENTITY) + 64;
  std::vector<std::pair<uint32_t, TEV_ENTITY*>> selected;
  bool stale = false;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size()) {
      // Drawing reads the entity's object from end to end (its kind's own
      // fields follow the base's): every cache line of it is asked for.
      const char* ahead = reinterpret_cast<const char*>(order[i + kAhead].entity);
      for (size_t line = 0; line < kEntityBytes; line += 64) __builtin_prefetch(ahead + line);
    }
    if (i + kAhead / 2 < order.size()) {
      const TEV_ENTITY* next = order[i + kAhead / 2].entity;
      __builtin_prefetch(next->X.data());
      __builtin_prefetch(next->Y.data());
    }
    const TevEntityIndex::DrawItem& item = order[i];
    // A pass lies over the passes before it, their fills and lines too.
    if (i > 0 && order[i - 1].pass != item.pass) output.FlushDrawing();
    TEV_ENTITY* entity = item.entity;
    int pass = entity->drawPass >= 0 && entity->drawPass < TevEntityIndex::kNoPass ? entity->drawPass
                                                                                   : TevEntityIndex::kNoPass;
    if (pass != item.pass) stale = true;
    if (item.pass != TevEntityIndex::kNoPass) entity->DrawIfVisible(output);
    if (entity->Selected()) selected.emplace_back(item.listIndex, entity);
  }
  // A pass changed behind the index's back: the next paint orders anew.
  if (stale) window.InvalidateEntityIndex();
  int selection = output.SelectionColor();
  output.SelectPen(selection);
  output.SelectBrushIndex(selection);
  TevDrawing& drawing = window.Drawing();
  // The grips follow the list order; the kinds draw them only while selected.
  std::sort(selected.begin(), selected.end());
  for (const auto& [place, entity] : selected)
    if (drawing.LayerOn(entity->layer)) entity->DrawGrips(output);
}
