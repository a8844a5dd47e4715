#pragma once
// Doors and windows set into walls of the wall fixture: the door takes the
// current door settings, is a child of its wall and is placed as a story's
// regeneration places it.
#include <string>

#include "elements/dio_entity.h"
#include "model/regeneration.h"
#include "tests/elements/wall_fixture.h"

class DioFixture : public WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    TevRegisterDioEntity();
  }

  // A wall of thickness t whose left face lies u left of its axis.
  TEV_WALL_ENTITY* WallOf(double x0, double y0, double x1, double y1, double t, double u, bool plaster = false) {
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, t);
    s.SetDouble(TevWallSettings::Offset, u);
    return Wall(x0, y0, x1, y1, plaster);
  }

  // A door from the current settings in the wall, in the drawing, placed.
  TEV_DIO_ENTITY* Door(TEV_WALL_ENTITY* wall) {
    auto* door = new TEV_DIO_ENTITY(&drawing_);
    door->AssignHandle();
    door->AddParent(wall, true);
    drawing_.AddEntity(door);
    door->UpdateFromRelated();
    return door;
  }

  TevByteView DioSettings() { return TevGS().Dio(); }
};
