#pragma once
// A ribbed or waffle slab of the desktop tests over x1 to x2 and 0 to 4 on
// its beams, which carry it as their child: 12 x 32 ribs 0.52 m apart
// (waffle ribs 20 x 30, 1 m apart) on a 7 cm topping, the second rib
// line typical. The slab is made as the slab tool makes it from a click
// inside: its chain traced from the first beam on the side of the click,
// so that a regeneration builds its outline along the beams' inner faces.
#include <gtest/gtest.h>

#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "tests/structure/placed_members.h"

namespace rib_slab_desktop {

// beams: the first is the one the click is nearest to; all of them carry
// the slab.
inline TEV_SLAB_ENTITY* RibSlab(TevDrawing& drawing, const char* name, int kind, double x1, double x2,
                                const std::vector<TEV_ENTITY*>& beams) {
  TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(drawing, x1, 0, x2, 4);
  const GeoPoint2 click{(x1 + x2) / 2, 2};
  TevSlabTrace trace(drawing, TevSlabBoundsFor(false, TEV_MODE_FORMWORK), slab->elevation);
  const int side = TevSlabSideOfMember(*beams.front(), click);
  EXPECT_TRUE(trace.Run(beams.front(), side)) << name << ": no closed chain round the click";
  slab->refSide = side;
  slab->refNode = beams.front()->nodeIds[0];
  for (TEV_ENTITY* member : trace.Chain()) slab->AddParent(member, true);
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
  slab->AttachToNodes();
  slab->ComputeExtents();
  slab->ComputeArea();
  return slab;
}

}  // namespace rib_slab_desktop
