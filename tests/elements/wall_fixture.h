#pragma once
// The drawing and settings the wall geometry tests start from: walls 0.2
// thick with their axis in the middle and plaster 0.02 thick when asked
// for, added on their nodes with their outline built and not yet joined.
#include <gtest/gtest.h>

#include <string>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"

// A wall from the current wall settings, on its nodes in the drawing, its
// outline built and not yet joined.
inline TEV_WALL_ENTITY* TevAddSettingsWall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->NormalizeDirection();
  wall->AssignHandle();
  wall->AddToDrawing(&drawing);
  wall->RebuildOutline();
  return wall;
}

class WallFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterWallEntity();
    saved_ = TevGS();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 0.2);
    s.SetDouble(TevWallSettings::Offset, 0.1);
    s.SetDouble(TevWallSettings::PlasterThickness, 0.02);
  }
  void TearDown() override { TevGS() = saved_; }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1, bool plaster = false) {
    TevGS().Wall().SetFlag(TevWallSettings::Plaster, plaster);
    return TevAddSettingsWall(drawing_, x0, y0, x1, y1);
  }

  TevDrawing drawing_;
  TevGeneralSettings saved_;
};
