#pragma once
// Axes in a drawing of the default contour and axis border, with the
// program's resources and the axis settings put back after each test.
#include <gtest/gtest.h>

#include <string>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/axis_entity.h"
#include "structure/structure_kinds.h"

class AxisFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterStructureKinds();
    saved_ = TevGS();
    drawing_.UpdateBorderRectangle();
  }
  void TearDown() override { TevGS() = saved_; }

  // An axis of the current settings from (x0, y0) to (x1, y1), added to the
  // drawing; not yet rebuilt.
  TEV_AXIS_ENTITY* Axis(double x0, double y0, double x1, double y1, bool extend = false) {
    auto* axis = new TEV_AXIS_ENTITY(&drawing_);
    axis->SetPointXY(0, x0, y0);
    axis->SetPointXY(1, x1, y1);
    axis->extendToBorder = extend;
    axis->AssignHandle();
    drawing_.AddEntity(axis);
    return axis;
  }

  TevDrawing drawing_;
  TevGeneralSettings saved_;
};
