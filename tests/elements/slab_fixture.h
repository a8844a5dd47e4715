#pragma once
// Slabs on rooms of walls for the outline and rib tests: four walls 0.2
// thick round an axis rectangle, a slab whose parents are those walls in
// chain order, and the story regenerated as the program does.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/entity_points.h"
#include "model/regeneration.h"
#include "tests/elements/wall_fixture.h"

// The four walls of a room: stored left to right and upwards.
struct SlabRoom {
  TEV_WALL_ENTITY *bottom, *left, *top, *right;
  // Clockwise round the inside: the slab lies on the left face of the
  // bottom wall (REFSIDE 0).
  std::vector<TEV_ENTITY*> Inner() const { return {bottom, left, top, right}; }
  // Counter-clockwise: the slab lies on the right face of the bottom wall
  // (REFSIDE 1), outside the room.
  std::vector<TEV_ENTITY*> Outer() const { return {bottom, right, top, left}; }
};

class SlabFixture : public WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    TevRegisterSlabEntity();
  }

  // Walls round the axis rectangle from (0, 0) to (width, height).
  SlabRoom Room(double width, double height) {
    return {Wall(0, 0, width, 0), Wall(0, 0, 0, height), Wall(0, height, width, height),
            Wall(width, 0, width, height)};
  }

  TEV_SLAB_ENTITY* Slab(const std::vector<TEV_ENTITY*>& chain, int refSide, int32_t subtype = TEV_SLAB_FLOOR) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, subtype);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
    slab->refNode = chain.front()->nodeIds[0];
    slab->refSide = refSide;
    return slab;
  }

  void Regenerate() { TevRegenerateStory(drawing_); }

  static void ExpectPoints(const TEV_ENTITY& entity, const std::vector<GeoPoint2>& expected) {
    std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << "point " << i;
      EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << "point " << i;
    }
  }
};
