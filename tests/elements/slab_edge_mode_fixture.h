#pragma once
// The slab-edge mode on the view test's window (a metre a pixel, the world
// origin at the lower-left corner, pixel y = 50 - world y), with the wall
// kind and the mode registered; the structure tests add their kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "elements/slab_edge_mode.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

// A wall (or architectural slab edge) with the current settings on its
// nodes, its outline built.
inline TEV_WALL_ENTITY* TevPlaceTestWall(TevDrawing& drawing, double x0, double y0, double x1, double y1,
                                         int type = TEV_TYPE_WALL) {
  auto* wall = new TEV_WALL_ENTITY(&drawing, type);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->NormalizeDirection();
  wall->AssignHandle();
  wall->AddToDrawing(&drawing);
  wall->ComputeExtents();
  wall->RebuildOutline();
  return wall;
}

class SlabEdgeModeTest : public ModeTest {
 protected:
  SlabEdgeModeTest() {
    TevRegisterWallEntity();
    TevRegisterSlabEdgeMode();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 2);
    s.SetDouble(TevWallSettings::Offset, 1);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~SlabEdgeModeTest() override { TevUnregisterModeClass("TEV_DRAW_SLABEDGE"); }

  TEV_DRAW_SLABEDGE& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* edge = dynamic_cast<TEV_DRAW_SLABEDGE*>(mode.get());
    EXPECT_NE(edge, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *edge;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_SLABEDGE*>(Window().Modes().Main()) != nullptr; }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  std::vector<TEV_ENTITY*> OfType(int type) {
    std::vector<TEV_ENTITY*> out;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities()))
      if (e->typeCode == type) out.push_back(e);
    return out;
  }
  TEV_WALL_ENTITY* PlaceWall(double x0, double y0, double x1, double y1, int type = TEV_TYPE_WALL) {
    return TevPlaceTestWall(drawing_, x0, y0, x1, y1, type);
  }
  // Whether the entity runs between the two points, in either direction.
  static bool Runs(const TEV_ENTITY& e, double x0, double y0, double x1, double y1) {
    auto at = [&e](int i, double x, double y) { return e.X[i] == x && e.Y[i] == y; };
    return (at(0, x0, y0) && at(1, x1, y1)) || (at(0, x1, y1) && at(1, x0, y0));
  }
};
