// Entities that go where others take them, carried by every tool once: a
// library object on its slab picked together with its room keeps its place
// in the room after a move, a turn, a mirror and a copy, just as when the
// room alone is picked; a stair picked with its edges moves each edge once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "annotation/library_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_dependents.h"
#include "model/entity_on_nodes.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_placement.h"
#include "tests/annotation/library_fixture.h"
#include "tests/elements/wall_fixture.h"
#include "tests/view/mode_test_support.h"
#include "tools/copy_mode.h"
#include "tools/move_mode.h"
#include "tools/rotate_mode.h"
#include "tools/tool_registration.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace carried_dependents_test {

class CarriedDependentsTest : public ModeTest, public TevLibraryTestFolder {
 public:
  CarriedDependentsTest() {
    TevRegisterTools();
    CTevGraphWindow& window = Ready();
    window.Aids().lockToNodes = 0;
    drawing_.Document()->header->snapMode = 0;
  }

  // Four walls round (10, 10)-(30, 24), the slab inside them, and a table
  // at (x, y) on the slab, each placed as its drawing mode places it.
  void Room(double x, double y) {
    TEV_SLAB_ENTITY* slab = TevAddLibraryRoom(drawing_, 10, 10, 30, 24);
    TevPlaceLibraryObject(drawing_, x, y, slab);
    drawing_.UndoList().Clear();
  }
  std::vector<TEV_ENTITY*> RoomEntities(bool withTable) {
    std::vector<TEV_ENTITY*> picked;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities()))
      if (withTable || !dynamic_cast<TEV_LIBRARY_ENTITY*>(e)) picked.push_back(e);
    return picked;
  }
  TevDrawing& Drawing() { return drawing_; }
  void Script(const std::string& script) { Play(script); }
  void Run(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }

  // Where each table stands, less the centroid of its slab.
  struct Seat {
    GeoPoint2 at, inRoom;
  };
  std::vector<Seat> Seats() {
    std::vector<Seat> seats;
    for (TEV_LIBRARY_ENTITY* table : TevEntitiesOf<TEV_LIBRARY_ENTITY>(drawing_.Entities())) {
      const TEV_ENTITY* slab = table->GetParent(0);
      EXPECT_NE(slab, nullptr) << "the table keeps its host";
      if (!slab) continue;
      GeoPoint2 c{0, 0};
      for (int i = 0; i < slab->PointCount(); ++i) c.x += slab->X[i] / slab->PointCount(), c.y += slab->Y[i] / slab->PointCount();
      GeoPoint2 at = table->EffectivePoint();
      seats.push_back({at, {at.x - c.x, at.y - c.y}});
    }
    return seats;
  }
};

// What one tool does to the picked entities, as the user gives it.
struct ToolCase {
  const char* name;
  std::function<void(CarriedDependentsTest&, const std::vector<TEV_ENTITY*>&)> apply;
  // Where the table placed at (20, 17), 3 right of its room's centre,
  // stands afterwards; for a copy, where the copy stands.
  GeoPoint2 table;
};

using T = CarriedDependentsTest;

// The table stands at (23, 18), 3 right of and 1 above its room's centre.
const ToolCase kTools[] = {
    // Walls bounding a slab stay on their nodes under the move and turn
    // tools (the slab holds them): the room stays, so does the table.
    {"Move",
     [](T& t, const std::vector<TEV_ENTITY*>& picked) {
       for (TEV_ENTITY* e : picked) e->Select();
       t.Run(TEV_CMD_MOVE);
       t.Script(T::At("r", 95, 45) + T::Click(40, 40) + T::At("m", 42, 41) + T::Click(45, 43));
     },
     {23, 18}},
    {"Rotate",
     [](T& t, const std::vector<TEV_ENTITY*>& picked) {
       for (TEV_ENTITY* e : picked) e->Select();
       t.Run(TEV_CMD_ROTATE);
       t.Script(T::At("r", 95, 45) + T::Click(40, 30) + T::Click(45, 30) + T::At("m", 42, 35) + T::Click(40, 35));
     },
     {23, 18}},
    // A mirror carries through the same routine as the tools that move.
    {"Mirror",
     [](T& t, const std::vector<TEV_ENTITY*>& picked) {
       std::vector<TEV_ENTITY*> all = TevWithDependentParents(picked);
       TevEditTransaction edit(t.Drawing());
       edit.Change(all);
       TevTransformCarried(all, GeoAffine2::Mirror({40, 0}, {40, 1}));
       for (TEV_ENTITY* e : all) {
         if (TevEntityOnNodes* on = e->OnNodes()) on->ReattachNodes();
         e->RebuildOutline();
         e->UpdateFromRelated();
         e->Regenerate();
         e->ComputeExtents();
       }
       edit.Commit();
     },
     {23, 18}},
    // A copy takes the walls to new nodes: the room's copy stands 40 to the
    // left and 5 up, the table's copy in it where the table stands in its own.
    {"CopyAndPaste",
     [](T& t, const std::vector<TEV_ENTITY*>& picked) {
       TevCopyBuffer buffer;
       buffer.Copy(t.Drawing(), TevEntitiesToCopy(t.Drawing(), picked), {0, 0});
       TevEditTransaction edit(t.Drawing());
       buffer.Paste(t.Drawing(), {-40, 5}, &edit);
       edit.Commit();
     },
     {-17, 23}},
};

class CarriedTableTest : public CarriedDependentsTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(CarriedTableTest, TheTableKeepsItsPlaceInItsRoomWhetherPickedWithItOrNot) {
  const ToolCase& tool = kTools[std::get<0>(GetParam())];
  const bool withTable = std::get<1>(GetParam());
  Room(23, 18);
  const std::vector<Seat> before = Seats();
  ASSERT_EQ(before.size(), 1u);
  ASSERT_NEAR(before[0].inRoom.x, 3, 1e-9);
  tool.apply(*this, RoomEntities(withTable));
  TevRegenerateStory(drawing_);  // as reading the story back does
  const std::vector<Seat> after = Seats();
  ASSERT_FALSE(after.empty());
  for (const Seat& seat : after) {
    EXPECT_NEAR(seat.inRoom.x, 3, 1e-9) << "the table keeps its place in its room";
    EXPECT_NEAR(seat.inRoom.y, 1, 1e-9);
  }
  EXPECT_NEAR(after.back().at.x, tool.table.x, 1e-9);
  EXPECT_NEAR(after.back().at.y, tool.table.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, CarriedTableTest, ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return std::string(kTools[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "TheTablePickedToo" : "TheRoomAlone");
                         });

// A stair's edges go where the stair goes, once, also when the selection
// holds them besides the stair.
TEST_F(CarriedDependentsTest, AStairPickedWithItsEdgesMovesEachEdgeOnce) {
  TevGeneralSettings saved = TevGS();
  TevByteView s = TevGS().Stair();
  s.SetInt(TevStairSettings::Type, 1);
  s.SetFlag(TevStairSettings::StoryLanding, false);
  s.SetDouble(TevStairSettings::TypeDimensions, 4);       // width
  s.SetDouble(TevStairSettings::TypeDimensions + 8, 10);  // length
  TEV_STAIR_ENTITY* stair = nullptr;
  {
    TevEditTransaction edit(drawing_);
    stair = TevPlaceStair(edit, {{20, 10}});
    edit.Commit();
  }
  TevGS() = saved;
  ASSERT_NE(stair, nullptr);
  std::vector<GeoPoint2> ends;
  stair->Select();
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) {
    ends.push_back({edge->X[0], edge->Y[0]});
    edge->SetStateFlags(TEV_STATE_SELECTED, true);
  }
  ASSERT_EQ(ends.size(), 4u);
  Run(TEV_CMD_MOVE);
  Script(At("r", 95, 45) + Click(22, 15) + At("m", 28, 15) + Click(32, 15));
  stair = nullptr;
  for (TEV_STAIR_ENTITY* s2 : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing_.Entities())) stair = s2;
  ASSERT_NE(stair, nullptr);
  EXPECT_EQ(stair->X[0], 30);
  ASSERT_EQ(stair->Edges().size(), 4u);
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(stair->Edges()[i]->X[0], ends[i].x + 10) << "edge " << i << " moved by the move alone";
    EXPECT_EQ(stair->Edges()[i]->Y[0], ends[i].y);
  }
}

}  // namespace carried_dependents_test
