#pragma once
// The story window of the modes that pick walls, on the view test's window
// (a metre a pixel, pixel y = 50 - world y): walls 0.2 thick on an offset of
// 0.1 without plaster, a pick aperture of one metre, no capture to nodes and
// no snap. The general settings are put back after each test.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/dxf_document.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/elements/story_walls.h"
#include "tests/view/mode_test_support.h"

class StoryWallModeTest : public ModeTest {
 protected:
  StoryWallModeTest() {
    TevRegisterWallEntity();
    saved_ = TevGS();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 0.2);
    s.SetDouble(TevWallSettings::Offset, 0.1);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Aids().pickAperture = 1;
    w.Viewport().UpdatePickAperture();
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~StoryWallModeTest() override { TevGS() = saved_; }

  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1) {
    return TevAddStoryWall(Window().Drawing(), x0, y0, x1, y1);
  }
  TEV_WALL_ENTITY* Find(int32_t handle) {
    return dynamic_cast<TEV_WALL_ENTITY*>(Window().Drawing().GetEntityById(handle));
  }
  // The script of a move to and a click at the pixel of the world point.
  static std::string Click(double x, double y) {
    std::string at = " " + std::to_string(int(std::lround(x))) + " " + std::to_string(int(std::lround(50 - y))) + ";";
    return "m" + at + "l" + at;
  }

  TevGeneralSettings saved_;
};
