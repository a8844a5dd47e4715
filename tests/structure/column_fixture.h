#pragma once
// What the column tests on nodes, joins, labels and 3D start from: the
// resources and the structure kinds, the general settings put back
// afterwards, columns placed on their nodes, and a plain entity of any kind
// for the axes, footings and dimensions around them.
#include <gtest/gtest.h>

#include <string>

#include "model/drawing.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"

// An entity of a kind whose own class is not at hand: a type code, a plan
// angle, and a count of the times it was asked to mark its dependents.
class PlainEntity : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  PlainEntity(TevDrawing* drawing, int code, double angle = 0) : TEV_ENTITY(drawing, 0) {
    InitType(code);
    planAngle = angle;
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  TevEntityOnNodes* OnNodes() override { return this; }
  void MarkDependentsForErase(TevUserPolicy&) override { ++marked; }
  int marked = 0;
};

// A rectangular column placed by the offsets from its origin and turned
// about it, its outline built; not yet in the drawing.
inline TEV_COLUMN_ENTITY* NewColumn(TevDrawing& drawing, GeoPoint2 at, double xLength, double yLength, double deltaX,
                                    double deltaY, double angle = 0) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->origin = at;
  column->xLength = xLength;
  column->yLength = yLength;
  column->deltaX = deltaX;
  column->deltaY = deltaY;
  column->SetPlanAngle(angle);
  column->BuildOutline();
  return column;
}

// The same in the drawing, standing on the node at its origin.
inline TEV_COLUMN_ENTITY* PlaceColumn(TevDrawing& drawing, GeoPoint2 at, double xLength, double yLength,
                                      double deltaX, double deltaY, double angle = 0) {
  TEV_COLUMN_ENTITY* column = NewColumn(drawing, at, xLength, yLength, deltaX, deltaY, angle);
  column->AddToDrawing(&drawing);
  column->AttachToNodes();
  return column;
}

class ColumnFixture : public ::testing::Test {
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

  TEV_COLUMN_ENTITY* Place(GeoPoint2 at, double xLength, double yLength, double deltaX, double deltaY,
                           double angle = 0) {
    return PlaceColumn(drawing_, at, xLength, yLength, deltaX, deltaY, angle);
  }
  PlainEntity* Add(int code, double angle = 0) {
    auto* entity = new PlainEntity(&drawing_, code, angle);
    entity->AssignHandle();
    drawing_.AddEntity(entity);
    return entity;
  }

  TevDrawing drawing_;
  TevGeneralSettings saved_;
};
