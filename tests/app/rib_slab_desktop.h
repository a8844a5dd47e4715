#pragma once
// A ribbed or waffle slab of the desktop tests over x1 to x2 and 0 to 4 on
// its beams, which carry it as their child: 12 x 32 ribs 0.52 m apart
// (waffle ribs 20 x 30, 1 m apart) on a 7 cm topping, the second rib
// line typical.
#include <vector>

#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "tests/structure/placed_members.h"

namespace rib_slab_desktop {

inline TEV_SLAB_ENTITY* RibSlab(TevDrawing& drawing, const char* name, int kind, double x1, double x2,
                                const std::vector<TEV_ENTITY*>& beams) {
  TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(drawing, x1, 0, x2, 4, beams);
  slab->SetEntityId(name);
  slab->workType = 1;
  slab->constructionType = kind;
  slab->thickness = 0.07;
  slab->deadLoad = 500;
  slab->liveLoad = 200;
  slab->referenceLines[0] = {0, 1, 0};
  slab->referenceLines[1] = {1, 0, -x1};
  auto& r = slab->ribDoubles;
  r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.12, r[TEV_RIB_H] = 0.32;
  r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.4, r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.8;
  r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.2, r[TEV_WAFFLE_H] = 0.3;
  slab->ribInts[TEV_RIB_TYPICAL1] = 2;
  slab->ribInts[TEV_WAFFLE_TYPICAL_X] = slab->ribInts[TEV_WAFFLE_TYPICAL_Y] = 2;
  for (TEV_ENTITY* beam : beams) beam->AddChild(slab);
  slab->ComputeExtents();
  slab->ComputeArea();
  return slab;
}

}  // namespace rib_slab_desktop
