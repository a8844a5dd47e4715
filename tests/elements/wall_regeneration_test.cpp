// Regenerating walls again over the pieces they hold: the same outlines,
// plaster and fills as the first time and as a fresh build, with the pieces
// reused rather than taken again.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/address_sanitizer.h"
#include "core/block_pool.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "tests/elements/wall_fixture.h"

namespace {

// Under the address sanitizer a released pool block waits in the pool's
// quarantine and still counts as live, so the caps a join takes out and a
// rebuild puts back are counted twice for a while.
#if TEV_ADDRESS_SANITIZER
constexpr bool kPoolReleasesAtOnce = false;
#else
constexpr bool kPoolReleasesAtOnce = true;
#endif

// Every derived piece of a wall, in list order.
struct Shape {
  std::vector<TevSegmentRecord> outline, plaster;
  std::vector<std::array<GeoPoint2, 6>> fill;
};

std::vector<TevSegmentRecord> Records(const TevList* list) {
  std::vector<TevSegmentRecord> records;
  for (const TevListNode* n = list->head; n; n = n->next) records.push_back(*static_cast<TevSegmentRecord*>(n->item));
  return records;
}

void ExpectSamePieces(const std::vector<TevSegmentRecord>& is, const std::vector<TevSegmentRecord>& was,
                      const std::string& what) {
  ASSERT_EQ(is.size(), was.size()) << what;
  for (size_t i = 0; i < is.size(); ++i) {
    EXPECT_EQ(is[i].colour, was[i].colour) << what << " piece " << i;
    EXPECT_EQ(is[i].flag, was[i].flag) << what << " piece " << i;
    for (auto [a, b] : {std::pair{is[i].x1, was[i].x1}, {is[i].y1, was[i].y1}, {is[i].x2, was[i].x2},
                        {is[i].y2, was[i].y2}})
      EXPECT_NEAR(a, b, 1e-9) << what << " piece " << i;
  }
}

void ExpectSameShape(const Shape& is, const Shape& was, const std::string& what) {
  ExpectSamePieces(is.outline, was.outline, what + " outline");
  ExpectSamePieces(is.plaster, was.plaster, what + " plaster");
  ASSERT_EQ(is.fill.size(), was.fill.size()) << what;
  for (size_t i = 0; i < is.fill.size(); ++i)
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(is.fill[i][k].x, was.fill[i][k].x, 1e-9) << what << " fill " << i << " corner " << k;
      EXPECT_NEAR(is.fill[i][k].y, was.fill[i][k].y, 1e-9) << what << " fill " << i << " corner " << k;
    }
}

class WallRegenerationTest : public WallFixture {
 protected:
  // A cross at the middle node, which the caller puts near (4, 4), with T's
  // and an L about it and a free end, plastered and hatched.
  static std::vector<TEV_WALL_ENTITY*> Build(TevDrawing& drawing, double middleX, double middleY) {
    const std::array<double, 4> lines[] = {
        {0, 4, middleX, middleY}, {middleX, middleY, 8, 4}, {4, 0, middleX, middleY}, {middleX, middleY, 4, 8},
        {0, 0, 4, 0},             {0, 0, 0, 4},             {8, 4, 8, 10},
    };
    TevGS().Wall().SetFlag(TevWallSettings::Plaster, true);
    std::vector<TEV_WALL_ENTITY*> walls;
    for (const auto& l : lines) {
      auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
      wall->SetPointXY(0, l[0], l[1]);
      wall->SetPointXY(1, l[2], l[3]);
      wall->hatchPattern = 25047;
      wall->NormalizeDirection();
      wall->AssignHandle();
      wall->AddToDrawing(&drawing);
      walls.push_back(wall);
    }
    return walls;
  }
  static std::vector<Shape> Shapes(const std::vector<TEV_WALL_ENTITY*>& walls) {
    std::vector<Shape> shapes;
    for (TEV_WALL_ENTITY* w : walls)
      shapes.push_back(
          {Records(w->outline), Records(w->plasterEdges), {w->fillPolygons.begin(), w->fillPolygons.end()}});
    return shapes;
  }
};

TEST_F(WallRegenerationTest, ASecondRegenerationGivesTheSamePiecesAndKeepsThePoolAsItWas) {
  std::vector<TEV_WALL_ENTITY*> walls = Build(drawing_, 4, 4);
  TevRegenerateStory(drawing_);
  std::vector<Shape> first = Shapes(walls);
  ASSERT_EQ(first[0].outline.size(), 2u) << "the fixture joins: no cap at either end of the first wall";
  TevPoolStats pool = TevPoolStatistics();
  TevRegenerateStory(drawing_);
  if (kPoolReleasesAtOnce) {
    EXPECT_EQ(TevPoolStatistics().liveBlocks, pool.liveBlocks);
    EXPECT_EQ(TevPoolStatistics().slabs, pool.slabs);
  }
  std::vector<Shape> again = Shapes(walls);
  for (size_t i = 0; i < walls.size(); ++i) ExpectSameShape(again[i], first[i], "wall " + std::to_string(i));
}

// Each edit lands on walls whose face lines a first regeneration has
// already worked out: the next one must see the edit, not the old lines.
struct WallEdit {
  const char* name;
  std::vector<GeoPoint2> middleSteps;  // where the middle node goes, in turn
  double thickness0 = 0.2;             // of the first wall
  double plaster3 = 0.02;              // plaster thickness of the fourth
  bool plastered3 = true;              // whether the fourth keeps its plaster
};

TEST_F(WallRegenerationTest, AnEditRegeneratedAroundItsNodeGivesTheShapesOfAFreshBuild) {
  const WallEdit edits[] = {
      {"the middle node moved", {{4.5, 3.5}}},
      {"a wall made thicker", {}, 0.3},
      {"a wall's plaster made thicker", {}, 0.2, 0.05},
      {"the middle node moved and put back", {{4.5, 3.5}, {4, 4}}},
      {"a wall's plaster taken off", {}, 0.2, 0.02, false},
  };
  for (const WallEdit& edit : edits) {
    TevDrawing drawing;
    std::vector<TEV_WALL_ENTITY*> walls = Build(drawing, 4, 4);
    TevRegenerateStory(drawing);
    TEV_NODE* middle = walls[0]->GetNode(1);
    ASSERT_NE(middle, nullptr);
    walls[0]->thickness = edit.thickness0;
    walls[3]->plasterThick = edit.plaster3;
    walls[3]->SetOptionFlags(TEV_OPT_PLASTER, edit.plastered3);
    TevRegenerateAroundNodes(drawing, {middle});
    for (const GeoPoint2& step : edit.middleSteps) {
      middle->SetPosition(step.x, step.y);
      TevRegenerateAroundNodes(drawing, {middle});
    }

    GeoPoint2 at = edit.middleSteps.empty() ? GeoPoint2{4, 4} : edit.middleSteps.back();
    TevDrawing fresh;
    std::vector<TEV_WALL_ENTITY*> built = Build(fresh, at.x, at.y);
    built[0]->thickness = edit.thickness0;
    built[3]->plasterThick = edit.plaster3;
    built[3]->SetOptionFlags(TEV_OPT_PLASTER, edit.plastered3);
    TevRegenerateStory(fresh);
    std::vector<Shape> expected = Shapes(built);
    std::vector<Shape> edited = Shapes(walls);
    for (size_t i = 0; i < walls.size(); ++i)
      ExpectSameShape(edited[i], expected[i], std::string(edit.name) + ": wall " + std::to_string(i));
  }
}

}  // namespace
