#pragma once
// The arc and circle tests' drawing: program resources loaded, the
// annotation kinds registered, and arcs and circles placed as the factories
// place them. The program-wide settings a test stores (a text's or a
// primitive's current settings) are put back after it.
#include <gtest/gtest.h>

#include "annotation/annotation_kinds.h"
#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/entity_factories.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/temp_folder.h"

class CurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    TevRegisterAnnotationKinds();
  }
  void TearDown() override { TevGS() = saved_; }

  // The arc about (cx, cy) from start to end (degrees) as the factory makes
  // it: point 1 at the start angle, point 0 at the end angle.
  TEV_ARC_ENTITY* AddArc(double cx, double cy, double r, double start, double end) {
    return static_cast<TEV_ARC_ENTITY*>(
        TevNewArcEntity(drawing_, 0, 1, "", GeoArc{cx, cy, r, GEO_ARC_DEGREES, start, end}));
  }
  TEV_CIRCLE_ENTITY* AddCircle(double cx, double cy, double r) {
    return static_cast<TEV_CIRCLE_ENTITY*>(TevNewCircleEntity(drawing_, 0, 1, "", {cx, cy}, r));
  }

  TevGeneralSettings saved_ = TevGS();
  TevDrawing drawing_;
  TevTempFolder folder_;
};
