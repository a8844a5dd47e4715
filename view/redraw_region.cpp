#include "view/redraw_region.h"

#include "model/drawing.h"
#include "model/entity.h"
#include "view/graph_window.h"

void TevRedrawRegion(CTevGraphWindow& window, double x1, double y1, double x2, double y2) {
  // One index query serves the passes and the grips: nothing below asks
  // the index again while the list is walked.
  const std::vector<TEV_ENTITY*>& entities = window.EntitiesIn(x1, y1, x2, y2);
  // Entities lie scattered in memory: each is asked for a little ahead of
  // its turn, and fetched in one sweep for its pass and its selected mark.
  constexpr size_t kAhead = 8;
  std::vector<TEV_ENTITY*> passes[3], selected;
  for (size_t i = 0; i < entities.size(); ++i) {
    if (i + kAhead < entities.size()) __builtin_prefetch(entities[i + kAhead]);
    TEV_ENTITY* entity = entities[i];
    if (entity->drawPass >= 0 && entity->drawPass <= 2) passes[entity->drawPass].push_back(entity);
    if (entity->Selected()) selected.push_back(entity);
  }
  for (const std::vector<TEV_ENTITY*>& pass : passes)
    for (size_t i = 0; i < pass.size(); ++i) {
      if (i + kAhead < pass.size()) __builtin_prefetch(pass[i + kAhead]);
      // The points live apart from the entity; by half the distance the
      // entity itself has arrived and tells where they are.
      if (i + kAhead / 2 < pass.size()) {
        const TEV_ENTITY* next = pass[i + kAhead / 2];
        __builtin_prefetch(next->X.data());
        __builtin_prefetch(next->Y.data());
      }
      pass[i]->DrawIfVisible();
    }
  int selection = window.State().selectionColor;
  window.SelectPen(selection);
  window.SelectBrushIndex(selection);
  TevDrawing& drawing = window.Drawing();
  // The kinds draw grips only while selected.
  for (TEV_ENTITY* entity : selected)
    if (drawing.LayerOn(entity->layer)) entity->DrawGrips();
}
