#pragma once
// The drawing and settings the beam tests start from: the program's
// resources and the structural kinds loaded, the general settings restored
// after each test; members added on their nodes with their outline built
// and not yet joined.
#include <gtest/gtest.h>

#include <string>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"

class BeamFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterStructureKinds();
    saved_ = TevGS();
  }
  void TearDown() override { TevGS() = saved_; }

  // A member of the kind from (x0, y0) to (x1, y1), width and offset as
  // given, on its nodes with its outline built.
  TEV_BEAM_ENTITY* Member(double x0, double y0, double x1, double y1, double width = 0.25, double offset = 0.125,
                          int subtype = TEV_BEAM_SUBTYPE_BEAM, int typeCode = TEV_TYPE_BEAM) {
    auto* beam = new TEV_BEAM_ENTITY(&drawing_, typeCode, subtype);
    beam->SetPointXY(0, x0, y0);
    beam->SetPointXY(1, x1, y1);
    beam->thickness = width;
    beam->delta = offset;
    beam->NormalizeDirection();
    beam->AssignHandle();
    // A member on top of an equal one would not be added: tests place each
    // member apart.
    EXPECT_EQ(beam->AddToDrawing(&drawing_), beam);
    beam->ComputeExtents();
    beam->RebuildOutline();
    return beam;
  }

  // A rectangular column xLength by yLength standing on the node at
  // (x, y), its centre raised by lift.
  TEV_COLUMN_ENTITY* Column(double x, double y, double xLength, double yLength, double lift = 0) {
    auto* column = new TEV_COLUMN_ENTITY(&drawing_);
    column->AssignHandle();
    column->origin = {x, y};
    column->xLength = xLength;
    column->yLength = yLength;
    column->deltaX = xLength / 2;
    column->deltaY = yLength / 2 + lift;
    column->BuildOutline();
    drawing_.AddEntity(column);
    TEV_NODE* node = drawing_.FindOrAddNode(x, y);
    column->nodeIds = {node->number};
    node->Attach(column);
    return column;
  }

  TevDrawing drawing_;
  TevGeneralSettings saved_;
};
