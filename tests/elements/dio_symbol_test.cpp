// The door or window's plan symbol: scaled to the opening's width and
// depth, mirrored, turned with the wall and laid from the opening's right
// side; rescaled when a fitted thickness follows the wall; none for a
// missing symbol or one that cannot be scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/elements/dio_symbol_fixture.h"

namespace {

class DioSymbolTest : public DioSymbolFixture {
 protected:
  void SetUp() override {
    DioSymbolFixture::SetUp();
    // 0.9 by 0.2 in plan: a diagonal and a short stroke across.
    Symbol("k.dio", Drawing({0.9, 0.2, 0, 0}, {{0, 0, 0.9, 0.2}, {0.3, 0, 0.3, 0.1}}),
           Drawing({0.2, 2.1, 0, 0}, {{0, 0, 0.2, 2.1}}), Drawing({0.9, 2.1, 0, 0}, {{0, 0, 0.9, 2.1}}));
    DioSettings().SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "k.dio");
    DioSettings().SetDouble(TevDioSettings::Thickness, 0.1);
  }

  // A door 1.8 wide from 1 m along the wall, flush with its left face,
  // placed and its symbol laid without the update's nudge.
  TEV_DIO_ENTITY* Placed(TEV_WALL_ENTITY* wall) {
    TEV_DIO_ENTITY* door = Door(wall);
    door->distanceFrom = TEV_DIO_FROM_START, door->distanceBy = TEV_DIO_BY_LEFT_FACE;
    door->distance = 1, door->width = 1.8, door->snap = TEV_DIO_SNAP_LEFT;
    door->ComputePlacement();
    door->LoadSymbol();
    return door;
  }
};

void ExpectLine(const GeoSegment2& got, GeoSegment2 want, const std::string& what) {
  EXPECT_NEAR(got.p1.x, want.p1.x, 1e-9) << what;
  EXPECT_NEAR(got.p1.y, want.p1.y, 1e-9) << what;
  EXPECT_NEAR(got.p2.x, want.p2.x, 1e-9) << what;
  EXPECT_NEAR(got.p2.y, want.p2.y, 1e-9) << what;
}

// The wall from (0, 0) to (6, 0) has its left face at y = 0.1: the door's
// right side, where the symbol's y = 0 lies, is at y = 0.
TEST_F(DioSymbolTest, TheSymbolIsScaledToTheOpeningAndMirroredAsAsked) {
  struct Case {
    const char* what;
    bool horizontal, vertical;
    GeoSegment2 diagonal;
  } cases[] = {
      {"unmirrored", false, false, {{1, 0}, {2.8, 0.1}}},
      {"across the depth", true, false, {{1, 0.1}, {2.8, 0}}},
      {"along the width", false, true, {{2.8, 0}, {1, 0.1}}},
      {"both", true, true, {{2.8, 0.1}, {1, 0}}},
  };
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_DIO_ENTITY* door = Placed(wall);
    door->horizMirror = c.horizontal, door->vertMirror = c.vertical;
    door->LoadSymbol();
    ASSERT_EQ(door->symbolLines.size(), 2u);
    ExpectLine(door->symbolLines[0], c.diagonal, "diagonal");
    EXPECT_NEAR(door->symbolExtent.x1, 1.8, 1e-12);
    EXPECT_NEAR(door->symbolExtent.y1, 0.1, 1e-12);
  }
}

TEST_F(DioSymbolTest, TheSymbolTurnsWithTheWall) {
  // Upwards: the left face at x = -0.1, the right side of the door at
  // x = 0, the symbol's y running towards -x.
  TEV_DIO_ENTITY* door = Placed(WallOf(0, 0, 0, 6, 0.3, 0.1));
  ASSERT_EQ(door->symbolLines.size(), 2u);
  ExpectLine(door->symbolLines[0], {{0, 1}, {-0.1, 2.8}}, "diagonal");
  ExpectLine(door->symbolLines[1], {{0, 1.6}, {-0.05, 1.6}}, "stroke");
}

TEST_F(DioSymbolTest, AFittedDoorIsRescaledAcrossTheThickerWall) {
  DioSettings().SetFlag(TevDioSettings::FitToWall, true);
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  TEV_DIO_ENTITY* door = Door(wall);
  wall->thickness = 0.4;
  TevRegenerateStory(drawing_);
  ASSERT_EQ(door->symbolLines.size(), 2u);
  const GeoSegment2& diagonal = door->symbolLines[0];
  EXPECT_NEAR(diagonal.p2.y - diagonal.p1.y, 0.4, 1e-9) << "the symbol spans the new depth";
  EXPECT_NEAR(diagonal.p1.y, 0.1 - 0.4, 1e-9) << "from the right face, the door filling the wall";
}

TEST_F(DioSymbolTest, AMissingOrUnscalableSymbolLeavesOnlyTheLabel) {
  // No depth in plan: the reader refuses it rather than scale by infinity.
  Symbol("flat.dio", Drawing({0.9, 0, 0, 0}, {{0, 0, 0.9, 0}}), Drawing({0.2, 2.1, 0, 0}, {}),
         Drawing({0.9, 2.1, 0, 0}, {}));
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  for (const char* name : {"flat.dio", "none.dio", "../k.dio"}) {
    SCOPED_TRACE(name);
    TEV_DIO_ENTITY* door = Placed(wall);
    ASSERT_FALSE(door->symbolLines.empty());
    door->symbolFile = name;
    door->LoadSymbol();
    EXPECT_TRUE(door->symbolLines.empty());
  }
}

}  // namespace
