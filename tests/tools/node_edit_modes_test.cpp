// Turning and stretching groups of nodes with scripted clicks on the view
// test's window (a metre a pixel, the origin at the lower-left corner,
// pixel y = 50 - world y): the nodes come from the node selection, what
// follows them moves live, a refused end lets the drag go on, a cancel puts
// back every byte, and each commit is one step a full regeneration agrees
// with and undo and redo replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/line_entity.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/rotate_node_mode.h"
#include "tools/stretch_node_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/transparent_modes.h"

namespace {

class NodeEditModesTest : public ModeTest {
 protected:
  NodeEditModesTest() {
    TevRegisterAnnotationKinds();
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterTransparentModes();
    TevRegisterRotateNodeMode();
    TevRegisterStretchNodeMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    // The frame starts the node selection as the program's does.
    frame_.onStart = [this](int command) { Window().Modes().Start(TevCreateCommandMode(command, Window())); };
    for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) {
      saved_.push_back(TevNodeFollows(kind));
      TevSetNodeFollows(kind, true);
    }
  }
  ~NodeEditModesTest() override {
    for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) TevSetNodeFollows(kind, saved_[kind]);
    TevUnregisterModeClass("TEV_ROTATE_NODE");
    TevUnregisterModeClass("TEV_STRETCH_NODE");
  }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) { return TevPlaceWall(drawing_, x0, y0, x1, y1); }
  std::string Before() {
    TevRegenerateStory(drawing_);
    return TevDrawingBytes(drawing_);
  }
  TEV_NODE_EDIT_MODE& Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    auto* edit = dynamic_cast<TEV_NODE_EDIT_MODE*>(mode.get());
    EXPECT_NE(edit, nullptr);
    Window().Modes().Start(std::move(mode));
    return *edit;
  }
  TEV_NODE_EDIT_MODE* Running() { return dynamic_cast<TEV_NODE_EDIT_MODE*>(Window().Modes().Main()); }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Starts the command and picks the nodes at the points, one click each,
  // the selection ended by a right click.
  TEV_NODE_EDIT_MODE& StartOn(int command, const std::vector<GeoPoint2>& nodes) {
    TEV_NODE_EDIT_MODE& mode = Start(command);
    std::string script;
    for (const GeoPoint2& p : nodes) script += Click(p.x, p.y);
    Play(script + At("r", 95, 45));
    return mode;
  }
  TEV_ENTITY* Live(int32_t handle) { return drawing_.GetEntityById(handle); }
  GeoPoint2 Point(int32_t handle, int i) { return {Live(handle)->X[i], Live(handle)->Y[i]}; }
  // The commit left the story as a whole regeneration builds it, and undo
  // and redo give the bytes before and after it.
  void ExpectOneStep(const std::string& before) {
    EXPECT_EQ(Running(), nullptr) << "the mode is finished";
    EXPECT_EQ(Steps(), 1);
    const std::string after = TevDrawingBytes(drawing_);
    auto outlines = TevOutlines(drawing_);
    TevRegenerateStory(drawing_);
    EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the edit's joins are a full regeneration's";
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "a full regeneration changes no byte";
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "D.N. edit geri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "undo";
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), "D.N. edit ileri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "redo";
  }
  void ExpectNodesApart() {
    std::vector<TEV_NODE*> nodes;
    for (TevListNode* n = drawing_.Nodes()->head; n; n = n->next) nodes.push_back(static_cast<TEV_NODE*>(n->item));
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j)
        EXPECT_FALSE(nodes[i]->x == nodes[j]->x && nodes[i]->y == nodes[j]->y)
            << "two nodes at " << nodes[i]->x << "," << nodes[i]->y;
  }

  std::vector<bool> saved_;
};

// The shared node of two walls in line moved by (5, 0): the walls follow
// the cursor before the click, then one is longer and the other shorter.
TEST_F(NodeEditModesTest, StretchingMovesTheNodesWithTheirWallsLiveAndCommitsOneStep) {
  const int32_t left = Wall(10, 20, 30, 20)->handle;
  const int32_t right = Wall(30, 20, 50, 20)->handle;
  const std::string before = Before();
  TEV_NODE_EDIT_MODE& mode = Start(TEV_CMD_STRETCH_NODE);
  EXPECT_NE(std::find(prompts_.begin(), prompts_.end(), "Konumu değiştirilecek düğüm noktasını seçin."), prompts_.end())
      << "the command's own prompt before the selection's";
  EXPECT_EQ(Window().Modes().Transparent() != nullptr, true) << "the node selection runs over it";
  EXPECT_EQ(LastPrompt(), "Düğüm noktalarını seçin.");
  Play(Click(30, 20) + At("r", 95, 45));
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
  Play(Click(30, 30));
  EXPECT_EQ(LastPrompt(), "Düğüm noktalarının yeni konumlarını belirleyin.");
  ASSERT_EQ(mode.Nodes().size(), 1u);
  EXPECT_EQ(mode.Followers().size(), 2u);
  EXPECT_TRUE(Live(left)->stateFlags & TEV_STATE_HIDDEN) << "off the paints while it follows";
  Play(At("m", 33, 34));
  EXPECT_EQ(Point(left, 1).x, 33) << "the walls follow live";
  EXPECT_EQ(Point(left, 1).y, 24);
  EXPECT_EQ(Point(right, 0).x, 33);
  Play(At("m", 35, 31) + Click(35, 30));
  EXPECT_EQ(Point(left, 1).x, 35);
  EXPECT_EQ(Point(left, 1).y, 20);
  EXPECT_EQ(Point(right, 0).x, 35);
  EXPECT_FALSE(Live(left)->stateFlags & TEV_STATE_HIDDEN);
  EXPECT_FALSE(drawing_.FindNodeAt(35, 20)->selected) << "unhighlighted";
  EXPECT_TRUE(drawing_.FindNodeAt(35, 20)->active);
  EXPECT_EQ(drawing_.FindNodeAt(30, 20), nullptr);
  ExpectOneStep(before);
}

// The end clicked where the base was (the base direction, for a turn)
// moves nothing and is still a step.
TEST_F(NodeEditModesTest, AnEndClickedOnTheBaseRecordsAStepThatMovesNothing) {
  Wall(10, 20, 30, 20);
  const std::string before = Before();
  int steps = 0;
  for (int command : {int(TEV_CMD_STRETCH_NODE), int(TEV_CMD_ROTATE_NODE)}) {
    SCOPED_TRACE(command);
    StartOn(command, {{30, 20}});
    if (command == TEV_CMD_ROTATE_NODE) Play(Click(20, 10));  // the centre
    Play(Click(40, 40) + At("m", 45, 45) + Click(40, 40));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Steps(), ++steps);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  }
}

// A place that leaves a wall on an equal wall or of no length is refused;
// the drag goes on and a valid place is taken.
TEST_F(NodeEditModesTest, ARefusedPlaceLetsTheDragGoOn) {
  struct Case {
    const char* name;
    GeoPoint2 refused;
  };
  const int32_t a = Wall(10, 10, 30, 10)->handle;
  Wall(10, 10, 30, 25);
  const std::string before = Before();
  for (const Case& c : {Case{"onto the wall's other end", {10, 10}}, Case{"onto an equal wall", {30, 25}}}) {
    SCOPED_TRACE(c.name);
    TEV_NODE_EDIT_MODE& mode = StartOn(TEV_CMD_STRETCH_NODE, {{30, 10}});
    Play(Click(30, 10) + At("m", 20, 20) + Click(c.refused.x, c.refused.y));
    EXPECT_EQ(LastPrompt(), "Aynı koordinatlarda başka obje var !");
    EXPECT_EQ(Running(), &mode);
    EXPECT_TRUE(mode.Dragging());
    Play(At("m", 40, 5));
    EXPECT_EQ(Point(a, 1).x, 40) << "still following";
    Play(At("r", 40, 5));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "the cancel puts every byte back";
  }
  StartOn(TEV_CMD_STRETCH_NODE, {{30, 10}});
  Play(Click(30, 10) + Click(10, 10) + Click(40, 5));
  EXPECT_EQ(Point(a, 1).x, 40);
  EXPECT_EQ(Point(a, 1).y, 5);
  ExpectOneStep(before);
}

// A node stretched onto a node of a line takes it over; undo parts them.
TEST_F(NodeEditModesTest, ANodeLandingOnAnotherTakesItOver) {
  const int32_t wall = Wall(10, 10, 30, 10)->handle;
  const int32_t line = AddLine(40, 10, 45, 20)->handle;
  const std::string before = Before();
  StartOn(TEV_CMD_STRETCH_NODE, {{30, 10}});
  Play(Click(30, 10) + At("m", 35, 15) + Click(40, 10));
  TEV_NODE* node = Live(wall)->GetNode(1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(Live(line)->GetNode(0), node) << "one node holds both";
  ExpectNodesApart();
  ExpectOneStep(before);
}

// With the switch of the other kinds off, a line on the node stays behind
// on a node of its own at the old place.
TEST_F(NodeEditModesTest, WhatDoesNotFollowStaysBehindOnANodeOfItsOwn) {
  const int32_t wall = Wall(10, 10, 30, 10)->handle;
  const int32_t line = AddLine(30, 10, 30, 30)->handle;
  TevSetNodeFollows(TevDrawingAidsSettings::OtherKinds, false);
  const std::string before = Before();
  TEV_NODE_EDIT_MODE& mode = StartOn(TEV_CMD_STRETCH_NODE, {{30, 10}});
  Play(Click(30, 10));
  EXPECT_EQ(mode.Followers().size(), 1u);
  Play(At("m", 35, 5));
  EXPECT_EQ(Point(line, 0).x, 30) << "not even live";
  Play(Click(35, 5));
  EXPECT_EQ(Point(wall, 1).x, 35);
  TEV_NODE* left = Live(line)->GetNode(0);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->x, 30);
  EXPECT_EQ(left->y, 10);
  EXPECT_NE(left, Live(wall)->GetNode(1));
  ExpectOneStep(before);
}

// The walls round a room follow a stretched corner, and the slab on them
// follows its walls.
TEST_F(NodeEditModesTest, ASlabFollowsTheWallsOfAStretchedCorner) {
  std::vector<TEV_ENTITY*> room = {Wall(10, 10, 40, 10), Wall(10, 10, 10, 40), Wall(10, 40, 40, 40),
                                   Wall(40, 10, 40, 40)};
  auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing_.AddEntity(slab);
  for (TEV_ENTITY* member : room) slab->AddParent(member, true);
  slab->refNode = room.front()->nodeIds[0];
  slab->refSide = 0;
  const int32_t handle = slab->handle;
  const std::string before = Before();
  auto slabPoints = [&] { return Live(handle)->PlanPoints(); };
  std::vector<GeoPoint2> square = slabPoints();
  ASSERT_FALSE(square.empty());
  StartOn(TEV_CMD_STRETCH_NODE, {{40, 40}});
  Play(Click(40, 40) + At("m", 44, 45) + Click(45, 45));
  std::vector<GeoPoint2> stretched = slabPoints();
  double farthest = 0;
  for (const GeoPoint2& p : stretched) farthest = std::max(farthest, p.x + p.y);
  EXPECT_GT(farthest, 85) << "the slab's corner went out with the node";
  ExpectOneStep(before);
}

TEST_F(NodeEditModesTest, CancelAfterMovingAroundPutsBackEveryByte) {
  Wall(10, 10, 30, 10);
  Wall(30, 10, 30, 40);
  AddLine(30, 10, 45, 45);
  for (int command : {int(TEV_CMD_STRETCH_NODE), int(TEV_CMD_ROTATE_NODE)}) {
    SCOPED_TRACE(command);
    const std::string before = Before();
    TEV_NODE_EDIT_MODE& mode = StartOn(command, {{30, 10}, {30, 40}});
    ASSERT_EQ(Running(), &mode);
    // The base point, and for the turn its base direction too.
    Play(Click(20, 20) + (command == TEV_CMD_ROTATE_NODE ? Click(25, 20) : "") + At("m", 27, 30) + At("m", 11, 5) +
         At("m", 40, 33));
    EXPECT_TRUE(mode.Dragging());
    EXPECT_FALSE(TevDrawingBytes(drawing_) == before) << "the nodes moved";
    Play("c 3");
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    EXPECT_EQ(Steps(), 0);
    for (TevListNode* n = drawing_.Nodes()->head; n; n = n->next) {
      auto* node = static_cast<TEV_NODE*>(n->item);
      EXPECT_FALSE(node->selected);
      EXPECT_TRUE(node->active);
    }
  }
}

// One node of a wall corner turned a right angle about a point: both walls
// turn their end with it.
TEST_F(NodeEditModesTest, RotatingTurnsTheNodesAboutTheCentreAsOneStep) {
  const int32_t a = Wall(10, 10, 30, 10)->handle;
  const int32_t b = Wall(30, 10, 30, 30)->handle;
  const std::string before = Before();
  TEV_NODE_EDIT_MODE& mode = Start(TEV_CMD_ROTATE_NODE);
  EXPECT_NE(std::find(prompts_.begin(), prompts_.end(), "Döndürülecek düğüm noktasını seçin."), prompts_.end())
      << "the command's own prompt before the selection's";
  EXPECT_EQ(LastPrompt(), "Düğüm noktalarını seçin.");
  Play(Click(30, 10) + At("r", 95, 45));
  EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
  Play(Click(20, 20));
  EXPECT_EQ(LastPrompt(), "Baz açıyı belirleyin.");
  Play(Click(30, 20));
  EXPECT_EQ(LastPrompt(), "Düğüm noktalarını döndürme işlemini bitirin.");
  Play(At("m", 25, 25));
  auto& rotate = dynamic_cast<TEV_ROTATE_NODE&>(mode);
  EXPECT_NEAR(rotate.Turn(), 45, 1e-9);
  Play(Click(20, 30));
  // (30, 10) a quarter turn about (20, 20) is (30, 30)... which is b's other
  // end: refused, the turn goes on.
  EXPECT_EQ(LastPrompt(), "Aynı koordinatlarda başka obje var !");
  Play(At("m", 15, 25) + Click(10, 20));  // half a turn: (10, 30)
  EXPECT_EQ(Running(), nullptr);
  EXPECT_NEAR(Point(a, 0).x, 10, 1e-9);
  EXPECT_NEAR(Point(b, 0).x, 10, 1e-9);
  EXPECT_NEAR(Point(b, 0).y, 30, 1e-9);
  ExpectOneStep(before);
}

TEST_F(NodeEditModesTest, AFullTurnOfTheCursorBringsTheNodesBackToTheBit) {
  const int32_t a = Wall(10, 10, 30, 10)->handle;
  Before();
  StartOn(TEV_CMD_ROTATE_NODE, {{30, 10}});
  Play(Click(20, 20) + Click(30, 20));
  for (const GeoPoint2& p : std::vector<GeoPoint2>{{25, 28}, {12, 26}, {11, 14}, {22, 11}, {30, 16}, {30, 20}}) {
    Play(At("m", p.x, p.y));
  }
  EXPECT_EQ(Point(a, 1).x, 30);
  EXPECT_EQ(Point(a, 1).y, 10);
  Play(At("r", 30, 20));
}

TEST_F(NodeEditModesTest, SpaceSwitchesTheRotationsInputBetweenGlobalAndLocal) {
  Wall(10, 10, 30, 10);
  StartOn(TEV_CMD_ROTATE_NODE, {{30, 10}});
  Play(Click(20, 20) + Click(30, 30));
  auto* rotate = dynamic_cast<TEV_ROTATE_NODE*>(Running());
  ASSERT_NE(rotate, nullptr);
  Play("c 32");
  EXPECT_EQ(LastPrompt(), "Lokal koordinatlar.");
  EXPECT_TRUE(rotate->LocalCoordinates());
  EXPECT_NEAR(Window().Input().LocalAxisAngle(), 45, 1e-9);
  Play("c 32");
  EXPECT_EQ(LastPrompt(), "Global koordinatlar.");
  EXPECT_EQ(Window().Input().LocalAxisAngle(), 0);
  Play("c 3");
}

// No node chosen ends the command without a word; with nodes, the first
// right click at the base prompt ends it.
TEST_F(NodeEditModesTest, TheSelectionEndsTheCommandWithoutNodesAndARightClickAfterIt) {
  Wall(10, 10, 30, 10);
  for (int command : {int(TEV_CMD_STRETCH_NODE), int(TEV_CMD_ROTATE_NODE)}) {
    SCOPED_TRACE(command);
    Start(command);
    Play(At("r", 95, 45));
    EXPECT_EQ(Running(), nullptr);
    StartOn(command, {{30, 10}});
    EXPECT_NE(Running(), nullptr);
    Play(At("r", 60, 40));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FALSE(drawing_.FindNodeAt(30, 10)->selected);
    EXPECT_EQ(Steps(), 0);
  }
}

}  // namespace
