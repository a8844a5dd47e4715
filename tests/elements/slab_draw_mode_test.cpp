// Drawing slabs with scripted clicks on the view test's window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y): rooms of walls in the architectural plan, rooms of beams in the
// formwork plan.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/utf8_text.h"
#include "elements/room_label_entity.h"
#include "elements/slab_draw_mode.h"
#include "elements/wall_draw_mode.h"
#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/mode_factory.h"

namespace {

// The four members round the axis square (10, 10)-(40, 40), as stored:
// left to right and upwards.
struct SlabDrawRoom {
  TEV_ENTITY *bottom, *left, *top, *right;
};

// Members are compared by handle because recording a step, undo and redo can leave other objects
// standing for the same entities.
std::vector<int32_t> HandlesOf(const std::vector<TEV_ENTITY*>& members) {
  std::vector<int32_t> handles;
  for (const TEV_ENTITY* m : members) handles.push_back(m->handle);
  return handles;
}

// The same for an entity's own parent or child list, so that both sides of a comparison are plain
// vectors.
std::vector<int32_t> HandlesOf(const TevEntityHandles& handles) { return {handles.begin(), handles.end()}; }

// Plays mouse and key scripts against the slab mode and looks at the drawing after each part. A
// usual run is Start(), a click that traces the room and makes a pending slab, a second click that
// places the label, then typing and Enter, which record one undo step. Questions and notices go to
// answers_ instead of message boxes, so tests can script the replies and read what was said.
class SlabDrawTest : public ModeTest {
 protected:
  SlabDrawTest() {
    TevRegisterSlabDrawMode();
    // With fast drawing on, the second click would commit at once and the naming step could not be
    // tested.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    // Puts structural slabs at level 0, the level that the beams' tops and bottoms are measured
    // against in the tests below.
    TevGS().Slab().SetDouble(TevSlabSettings::RibbedElevation, 0);
    CTevGraphWindow& w = Ready();
    // Node lock and snapping are off so that a click counts at exactly the point given.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
  }
  ~SlabDrawTest() override {
    // The window works on answers_ itself, so it is given another policy here, before that member
    // is destroyed.
    Window().SetUserPolicy(TevMessageBoxes());
    TevUnregisterModeClass("TEV_DRAW_SLAB");
  }

  // The walls enter the drawing in the order bottom, left, top, right, since a braced list is
  // evaluated from left to right. The test with two equally near walls relies on the left one
  // coming after the bottom one.
  SlabDrawRoom WallRoom() {
    return {TevPlaceWall(drawing_, 10, 10, 40, 10), TevPlaceWall(drawing_, 10, 10, 10, 40),
            TevPlaceWall(drawing_, 10, 40, 40, 40), TevPlaceWall(drawing_, 40, 10, 40, 40)};
  }
  SlabDrawRoom BeamRoom() {
    return {TevPlaceBeam(drawing_, 10, 10, 40, 10), TevPlaceBeam(drawing_, 10, 10, 10, 40),
            TevPlaceBeam(drawing_, 10, 40, 40, 40), TevPlaceBeam(drawing_, 40, 10, 40, 40)};
  }
  void Regenerate() { TevRegenerateStory(drawing_); }
  void Formwork() {
    // Toggles only when needed, so loops may call this again. Nothing here switches back, which is
    // why tests covering both plans take the architectural cases first.
    if (drawing_.WorkingMode() != TEV_MODE_FORMWORK) drawing_.ToggleWorkingMode();
  }

  // The window takes over the mode, so the reference returned is good only while the mode runs;
  // tests ask Running() once it may have ended.
  TEV_DRAW_SLAB& Start(int command = 1212) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* slab = dynamic_cast<TEV_DRAW_SLAB*>(mode.get());
    EXPECT_NE(slab, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *slab;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_SLAB*>(Window().Modes().Main()) != nullptr; }
  // Turns world metres into a step with whole pixels, y counted downwards: At("l", 25, 30) gives
  // "l 25 20;".
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The mouse moves to the point before the button goes down, so a label that follows the mouse is
  // already there when the click fixes it.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Each character of the UTF-8 text typed, then the given control keys.
  static std::string Type(const std::string& text) {
    std::string script;
    for (size_t i = 0; i < text.size();) {
      // Gives the byte length of the next character: for "Şa" the loop takes two bytes, then one.
      size_t next = TevUtf8CharsPrefix(text.substr(i), 1);
      script += "c " + std::to_string(CodeOf(text.substr(i, next))) + ";";
      i += next;
    }
    return script;
  }
  // Decodes characters of one to three bytes. "Ş" is C5 9E: the low five bits of the first byte
  // give 5, the low six of the second 30, and 5 * 64 + 30 is 350, its code point.
  static int CodeOf(const std::string& character) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return b(0);
    if (character.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  }
  // The tests send 13 for Enter, 8 for backspace, 3 for Ctrl+C and 32 for space.
  static std::string Key(int code) { return "c " + std::to_string(code) + ";"; }

  // A slab still being placed is found too, as it stands in the drawing from the first click; some
  // tests below count it before anything is recorded.
  std::vector<TEV_SLAB_ENTITY*> Slabs() {
    std::vector<TEV_SLAB_ENTITY*> slabs;
    for (TEV_SLAB_ENTITY* s : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing_.Entities())) slabs.push_back(s);
    return slabs;
  }
  std::vector<TEV_SARCHI_TEXT_ENTITY*> Labels() {
    std::vector<TEV_SARCHI_TEXT_ENTITY*> labels;
    for (TEV_SARCHI_TEXT_ENTITY* l : TevEntitiesOf<TEV_SARCHI_TEXT_ENTITY>(drawing_.Entities())) labels.push_back(l);
    return labels;
  }
  // Every entity's handle with its children, so that any trace left shows.
  std::string Links() {
    std::string text;
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next) {
      auto* e = static_cast<TEV_ENTITY*>(n->item);
      // An entity 12 with the children 30 and 31 adds " 12:30,31,". Comparing two such strings
      // shows an entity added or removed and a changed child list alike.
      text += " " + std::to_string(e->handle) + ":";
      for (int32_t child : e->children) text += std::to_string(child) + ",";
    }
    return text;
  }
  std::vector<int> NoticeIds() const {
    std::vector<int> ids;
    for (const TevNotice& n : answers_.Notices()) ids.push_back(n.textId);
    return ids;
  }

  TevFixedAnswers answers_;
};

// -- rooms of walls

// Walls drawn one by one with the single-wall command, 0.2 thick on their
// axes, clicked without a snap: an inner wall that stops on another wall's
// body leaves that wall whole.
class SlabRoomsTest : public SlabDrawTest {
 protected:
  SlabRoomsTest() {
    TevRegisterWallDrawMode();
    TevByteView wall = TevGS().Wall();
    wall.SetDouble(TevWallSettings::Thickness, 0.2);
    // Half the thickness, which centres the wall's body on the line clicked and puts a face 0.1 to
    // each side.
    wall.SetDouble(TevWallSettings::Offset, 0.1);
  }
  ~SlabRoomsTest() override { TevUnregisterModeClass("TEV_DRAW_WALL"); }

  // Each wall from (x0, y0) to (x1, y1).
  void DrawWalls(std::initializer_list<std::array<double, 4>> walls) {
    CTevGraphWindow& w = Window();
    for (const auto& [x0, y0, x1, y1] : walls) {
      // The command is started again for each wall, so every pair of clicks is a wall of its own.
      w.Modes().Start(TevCreateCommandMode(1044, w));
      Play(Click(x0, y0) + Click(x1, y1));
    }
  }
  // A slab made with a click inside, its label placed and named.
  void MakeRoom(double x, double y, double labelX, double labelY, const std::string& name) {
    Start();
    // The first click traces the room, the second puts the label at its point, and Enter after the
    // name records both.
    Play(Click(x, y) + At("m", labelX, labelY) + Click(labelX, labelY) + Type(name) + Key(13));
  }
  size_t WallCount() {
    size_t count = 0;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities())) count += w != nullptr;
    return count;
  }
  TEV_SLAB_ENTITY* SlabNamed(const std::string& name) {
    for (TEV_SLAB_ENTITY* s : Slabs())
      if (s->entityId.str() == name) return s;
    return nullptr;
  }
  // The slab's outline is the rectangle of the wall faces given, and its
  // label shows the name.
  void ExpectRoom(const std::string& name, double x0, double y0, double x1, double y1) {
    TEV_SLAB_ENTITY* slab = SlabNamed(name);
    ASSERT_NE(slab, nullptr) << name;
    std::vector<GeoPoint2> outline = TevGetEntityPoints(*slab);
    ASSERT_EQ(outline.size(), 4u) << name;
    // Each corner has to lie on one of the two x faces and one of the two y faces, whatever corner
    // the outline starts at and whichever way it runs. Four corners could still fall together,
    // which the area check afterwards rules out.
    for (const GeoPoint2& p : outline) {
      EXPECT_TRUE(std::fabs(p.x - x0) < 1e-9 || std::fabs(p.x - x1) < 1e-9) << name << " x " << p.x;
      EXPECT_TRUE(std::fabs(p.y - y0) < 1e-9 || std::fabs(p.y - y1) < 1e-9) << name << " y " << p.y;
    }
    EXPECT_NEAR(slab->area, (x1 - x0) * (y1 - y0), 1e-9) << name;
    int labels = 0;
    for (TEV_SARCHI_TEXT_ENTITY* l : Labels())
      if (l->Slab() == slab) {
        ++labels;
        EXPECT_EQ(l->roomName, name);
      }
    // Exactly one label may belong to the slab: none or a second one would both be wrong.
    EXPECT_EQ(labels, 1) << name;
  }
};

// Ten by eight on the axes, shifted by (10, 10), with an inner wall six
// from the left: faces 0.1 either side of each axis.
TEST_F(SlabRoomsTest, EachRoomOfAPlanWithAnInnerWallTakesItsOwnSlabAndUndoRedoKeepsThem) {
  DrawWalls({{10, 10, 20, 10},
             {20, 10, 20, 18},
             {10, 18, 20, 18},
             {10, 10, 10, 18},
             {16, 10, 16, 18}});
  ASSERT_EQ(WallCount(), 5u) << "the inner wall split nothing";
  // Drawing the walls may have recorded steps already, so the rooms are counted from here: each
  // adds one step for slab and label together.
  int steps = Steps();

  MakeRoom(12, 13, 13, 14, "SALON");
  EXPECT_TRUE(answers_.Questions().empty()) << "no slab stands in the second room";
  MakeRoom(18, 13, 18, 14, "ODA");
  EXPECT_TRUE(answers_.Questions().empty()) << "the first slab keeps to its room";
  EXPECT_EQ(Steps(), steps + 2);
  ASSERT_EQ(Slabs().size(), 2u);
  ExpectRoom("SALON", 10.1, 10.1, 15.9, 17.9);  // 5.8 x 7.8 = 45.24
  ExpectRoom("ODA", 16.1, 10.1, 19.9, 17.9);    // 3.8 x 7.8 = 29.64
  EXPECT_NEAR(SlabNamed("SALON")->area, 45.24, 1e-9);
  EXPECT_NEAR(SlabNamed("ODA")->area, 29.64, 1e-9);

  // Takes back the second room only; the first must keep its name and outline although they share
  // the inner wall.
  Window().Document().Undo();
  ASSERT_EQ(Slabs().size(), 1u);
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_NE(SlabNamed("SALON"), nullptr);
  ExpectRoom("SALON", 10.1, 10.1, 15.9, 17.9);
  Window().Document().Redo();
  ASSERT_EQ(Slabs().size(), 2u);
  ExpectRoom("SALON", 10.1, 10.1, 15.9, 17.9);
  ExpectRoom("ODA", 16.1, 10.1, 19.9, 17.9);
  // The first undo removes the second room again, the next one the first room, which brings the
  // drawing back to its bare walls.
  Window().Document().Undo();
  Window().Document().Undo();
  EXPECT_TRUE(Slabs().empty());
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(WallCount(), 5u) << "the walls are whole again";
}

TEST_F(SlabRoomsTest, CancelAfterTheFirstClickLeavesTheWallsItSplitWhole) {
  DrawWalls({{10, 10, 20, 10}, {20, 10, 20, 18}, {10, 18, 20, 18}, {10, 10, 10, 18}, {16, 10, 16, 18}});
  int steps = Steps();
  TEV_DRAW_SLAB& mode = Start();
  Play(Click(12, 13));
  ASSERT_NE(mode.PendingSlab(), nullptr);
  // Five walls, plus one more for each of the two that the inner wall divides at x = 16.
  EXPECT_EQ(WallCount(), 7u) << "the bottom and top walls split where the inner one meets them";
  Play(Key(3));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Slabs().empty());
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(WallCount(), 5u);
  EXPECT_EQ(Steps(), steps);
  // A cancelled slab must also leave no entry in any wall's child list, which the counts above
  // would not show.
  for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
    EXPECT_TRUE(w->children.empty()) << "wall " << w->handle;
}

// An L of walls, (10, 10)-(44, 10)-(44, 28)-(26, 28)-(26, 44)-(10, 44),
// with two inner walls meeting at its inner corner: one from the bottom
// wall, one from the left wall.
TEST_F(SlabRoomsTest, EachRoomOfAnLShapedPlanWithTwoInnerWallsTakesItsOwnSlab) {
  // Four walls end at the inner corner (26, 28), so each room's trace has to turn there into the
  // wall that bounds its own room.
  DrawWalls({{10, 10, 44, 10},
             {44, 10, 44, 28},
             {26, 28, 44, 28},
             {26, 28, 26, 44},
             {10, 44, 26, 44},
             {10, 10, 10, 44},
             {26, 10, 26, 28},
             {10, 28, 26, 28}});

  MakeRoom(15, 15, 16, 16, "MUTFAK");
  MakeRoom(35, 15, 36, 16, "SALON");
  MakeRoom(15, 35, 16, 36, "YATAK");
  EXPECT_TRUE(answers_.Questions().empty());
  ASSERT_EQ(Slabs().size(), 3u);
  ExpectRoom("MUTFAK", 10.1, 10.1, 25.9, 27.9);  // 15.8 x 17.8 = 281.24
  ExpectRoom("SALON", 26.1, 10.1, 43.9, 27.9);   // 17.8 x 17.8 = 316.84
  ExpectRoom("YATAK", 10.1, 28.1, 25.9, 43.9);   // 15.8 x 15.8 = 249.64
  EXPECT_NEAR(SlabNamed("MUTFAK")->area, 281.24, 1e-9);
  EXPECT_NEAR(SlabNamed("SALON")->area, 316.84, 1e-9);
  EXPECT_NEAR(SlabNamed("YATAK")->area, 249.64, 1e-9);
}

TEST_F(SlabDrawTest, AClickInsideARoomOfWallsMakesASlabOnItsInsideWithARoomLabelNamedAsTyped) {
  SlabDrawRoom room = WallRoom();
  Regenerate();
  // Kept as handles now, because the wall pointers no longer serve once the step is recorded.
  const std::vector<int32_t> walls = HandlesOf({room.bottom, room.left, room.top, room.right});
  int32_t counter = drawing_.NamingCounter(TEV_NAME_SLAB);
  TEV_DRAW_SLAB& mode = Start();
  EXPECT_EQ(mode.cursorId, 24140);
  EXPECT_EQ(LastPrompt(), "Döşemenin oluşturulacağı alanı tıklayın.");
  EXPECT_EQ(frame_.log.back(), "buttons 1109:109 1212:212 1052:52 1019:19");

  Play(Click(20, 25));
  TEV_SLAB_ENTITY* slab = mode.PendingSlab();
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(mode.Stage(), TEV_SLAB_DRAW_PLACING);
  EXPECT_FALSE(mode.Structural());
  // The nearest wall is the left one; the click lies by its right face.
  EXPECT_EQ(HandlesOf(slab->parents), HandlesOf({room.left, room.top, room.right, room.bottom}))
      << "clockwise round the inside";
  // The left wall runs upwards from (10, 10), so its right-hand face, side 1, looks into the room.
  EXPECT_EQ(slab->refSide, 1);
  EXPECT_EQ(slab->refNode, room.left->nodeIds[0]);
  EXPECT_EQ(slab->workType, 0);
  EXPECT_EQ(slab->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  std::vector<GeoPoint2> outline = TevGetEntityPoints(*slab);
  ASSERT_EQ(outline.size(), 4u);
  // The axes are 30 apart and each wall takes 0.1 of the room on its side, leaving 29.8 each way.
  EXPECT_NEAR(slab->area, 29.8 * 29.8, 1e-6) << "the inside faces";
  ASSERT_NE(mode.PendingRoomLabel(), nullptr);
  EXPECT_EQ(mode.PendingRoomLabel()->Slab(), slab);
  EXPECT_EQ(mode.PendingRoomLabel()->LabelPoint().x, 20);
  EXPECT_EQ(mode.PendingRoomLabel()->LabelPoint().y, 25);
  EXPECT_EQ(LastPrompt(), "Mahal adı ve metrekaresinin yerini belirleyin.");
  EXPECT_TRUE(room.left->children.empty()) << "the members list the slab only once it is recorded";

  Play(At("m", 25, 30));
  EXPECT_EQ(mode.PendingRoomLabel()->LabelPoint().x, 25) << "the label follows the mouse";
  Play(Click(25, 30));
  EXPECT_EQ(mode.Stage(), TEV_SLAB_DRAW_NAMING);
  EXPECT_EQ(LastPrompt(), "MAHALİN ADI:");
  // Placing the label records nothing yet; the step comes with Enter at the end of the name.
  EXPECT_EQ(Steps(), 0);

  Play(Type("Salon"));
  EXPECT_EQ(LastPrompt(), "MAHALİN ADI:Salon");
  Play(Key(13));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  ASSERT_EQ(Slabs().size(), 1u);
  ASSERT_EQ(Labels().size(), 1u);
  // Fetched from the drawing again, as the pending pointer belongs to the mode that has just
  // ended.
  slab = Slabs()[0];
  EXPECT_EQ(slab->entityId.str(), "Salon");
  EXPECT_EQ(Labels()[0]->roomName, "Salon");
  EXPECT_EQ(Labels()[0]->Slab(), slab);
  // The walls now are the recorded step's copies: found by handle.
  for (int32_t wall : walls) EXPECT_EQ(HandlesOf(drawing_.GetEntityById(wall)->children), std::vector<int32_t>{slab->handle});
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), counter) << "an architectural slab takes the room's name";
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());
  EXPECT_TRUE(answers_.Questions().empty());
}

TEST_F(SlabDrawTest, OneUndoTakesTheSlabAndItsRoomLabelAndRedoBringsBothBack) {
  SlabDrawRoom room = WallRoom();
  Regenerate();
  // Only the handle is kept, to find the wall in the drawing after undo and redo.
  const int32_t top = room.top->handle;
  std::string before = Links();
  Start();
  Play(Click(20, 25) + Click(25, 30) + Type("Mutfak") + Key(13));
  ASSERT_EQ(Steps(), 1);
  int32_t slabHandle = Slabs()[0]->handle, labelHandle = Labels()[0]->handle;

  Window().Document().Undo();
  EXPECT_TRUE(Slabs().empty());
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(Links(), before) << "no wall lists the slab any more";
  Window().Document().Redo();
  ASSERT_EQ(Slabs().size(), 1u);
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Slabs()[0]->handle, slabHandle);
  EXPECT_EQ(Labels()[0]->handle, labelHandle);
  EXPECT_EQ(Labels()[0]->Slab(), Slabs()[0]);
  EXPECT_EQ(HandlesOf(drawing_.GetEntityById(top)->children), std::vector<int32_t>{slabHandle});
}

TEST_F(SlabDrawTest, AFreeWallEndInsideTheRoomIsEnteredBackedOutOfAndExcluded) {
  // The bottom wall in two pieces, a stub standing on their common node.
  TEV_ENTITY* bottomLeft = TevPlaceWall(drawing_, 10, 10, 25, 10);
  TEV_ENTITY* bottomRight = TevPlaceWall(drawing_, 25, 10, 40, 10);
  TEV_ENTITY* left = TevPlaceWall(drawing_, 10, 10, 10, 40);
  TEV_ENTITY* top = TevPlaceWall(drawing_, 10, 40, 40, 40);
  TEV_ENTITY* right = TevPlaceWall(drawing_, 40, 10, 40, 40);
  TEV_ENTITY* stub = TevPlaceWall(drawing_, 25, 10, 25, 20);
  Regenerate();
  TEV_DRAW_SLAB& mode = Start();
  // At (15, 30) the left wall is nearest, 5 away from its axis, so the trace starts there and
  // meets the stub on its way along the bottom.
  Play(Click(15, 30));
  TEV_SLAB_ENTITY* slab = mode.PendingSlab();
  ASSERT_NE(slab, nullptr);
  // The trace follows the stub, finds no way on from its free end, goes back and lists it as
  // excluded. The slab's parents are then the five walls round the room, the bottom counting as
  // two.
  EXPECT_EQ(mode.Excluded(), std::vector<int32_t>{stub->handle});
  EXPECT_EQ(HandlesOf(slab->parents), HandlesOf({left, top, right, bottomRight, bottomLeft}));
  EXPECT_NEAR(slab->area, 29.8 * 29.8, 1e-6) << "the slab still closes round the room";
}

TEST_F(SlabDrawTest, AClickOutsideEveryClosedAreaMakesNothingAndSaysNothing) {
  WallRoom();
  Regenerate();
  std::string before = Links();
  Start();
  Play(Click(70, 25));
  EXPECT_FALSE(Running()) << "the trace went round the outside";
  EXPECT_EQ(Links(), before);
  EXPECT_EQ(Steps(), 0);
  // Here the mode ends without a word, while a failed trace on beams gives notice 20190.
  EXPECT_TRUE(answers_.Notices().empty());
}

TEST_F(SlabDrawTest, AClickInADrawingWithoutMembersEndsSilentlyAndAnEmptyDrawingKeepsTheMode) {
  Start();
  Play(Click(20, 25));
  EXPECT_TRUE(Running()) << "nothing in the drawing: the click is ignored";
  // A line bounds no slab, but the drawing is no longer empty: the same click now looks for a
  // member, finds none and ends the mode.
  AddLine(0, 0, 5, 5);
  Play(Click(20, 25));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Slabs().empty());
  EXPECT_TRUE(answers_.Notices().empty());
}

TEST_F(SlabDrawTest, OfTwoWallsEquallyFarFromTheClickTheLaterOneStarts) {
  TevGS().Wall().SetFlag(TevWallSettings::Plaster, false);
  SlabDrawRoom room = WallRoom();
  // Faces on whole metres: the click is 9 from both lower walls, give or
  // take what the joins leave in the last digits.
  for (TEV_ENTITY* wall : {room.bottom, room.left, room.top, room.right}) wall->thickness = 2, wall->delta = 1;
  Regenerate();
  ASSERT_NEAR(room.bottom->DistanceTo({20, 20}), room.left->DistanceTo({20, 20}), 1e-9);
  TEV_DRAW_SLAB& mode = Start();
  Play(Click(20, 20));
  TEV_SLAB_ENTITY* slab = mode.PendingSlab();
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(HandlesOf(slab->parents), HandlesOf({room.left, room.top, room.right, room.bottom}))
      << "the left wall comes after the bottom one in the drawing";
  EXPECT_EQ(slab->refSide, 1);
  EXPECT_NEAR(slab->area, 28.0 * 28.0, 1e-6);
}

TEST_F(SlabDrawTest, CancelAfterTheFirstClickLeavesNothing) {
  struct Case {
    const char* name;
    bool formwork;
    std::string cancel;
  };
  const Case cases[] = {
      {"walls, right button", false, At("r", 30, 30)},
      {"walls, Ctrl+C", false, Key(3)},
      {"beams, right button", true, At("r", 30, 30)},
      {"beams, Ctrl+C while naming", true, Click(30, 30) + Key(3)},
  };
  // The cases with beams come last because Formwork() switches the plan for the rest of the test.
  // Clearing the drawing after each case keeps the rooms from lying on top of each other.
  for (const Case& c : cases) {
    if (c.formwork) {
      Formwork();
      BeamRoom();
    } else {
      WallRoom();
    }
    Regenerate();
    std::string before = Links();
    int32_t counter = drawing_.NamingCounter(TEV_NAME_SLAB);
    TEV_DRAW_SLAB& mode = Start();
    Play(Click(20, 25));
    ASSERT_NE(mode.PendingSlab(), nullptr) << c.name;
    Play(c.cancel);
    EXPECT_FALSE(Running()) << c.name;
    EXPECT_EQ(Links(), before) << c.name << ": no slab, no room label, no member lists them";
    EXPECT_EQ(Steps(), 0) << c.name;
    // A name offered and then cancelled is not used up, so the next slab can still have it.
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), counter) << c.name;
    drawing_.Clear();
  }
}

TEST_F(SlabDrawTest, RoomNamesStopAtTheirFieldAndBackspaceOnAnEmptyNameDoesNothing) {
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
  };
  const std::string ascii(60, 'a');
  std::string turkish;
  for (int i = 0; i < 30; ++i) turkish += "Ş";
  const Case cases[] = {
      {"49 plain letters", ascii, std::string(49, 'a')},
      // 24 two-byte letters fill 48 bytes; a 25th would not fit 49.
      {"Turkish letters", turkish, turkish.substr(0, 48)},
      {"backspace first", Key(8) + Type("Oda") + Key(8), "Od"},
  };
  for (const Case& c : cases) {
    WallRoom();
    Regenerate();
    TEV_DRAW_SLAB& mode = Start();
    Play(Click(20, 25) + Click(25, 30));
    // A case that needs control keys holds a finished script, recognised by its leading "c ";
    // other cases hold plain text to be typed. In the third the first backspace finds nothing to
    // remove, then "Oda" loses its last letter and "Od" stays.
    std::string script = c.typed.find("c ") == 0 ? c.typed : Type(c.typed);
    Play(script);
    ASSERT_NE(mode.PendingRoomLabel(), nullptr) << c.name;
    EXPECT_EQ(mode.PendingRoomLabel()->roomName, c.kept) << c.name;
    Play(Key(13));
    ASSERT_EQ(Slabs().size(), 1u) << c.name;
    // The slab's identifier has a limit of its own, so it takes the label's name cut to
    // TEV_ENTITY_ID_CHARS.
    EXPECT_EQ(Slabs()[0]->entityId.str(), TevUtf8Truncate(c.kept, TEV_ENTITY_ID_CHARS)) << c.name;
    drawing_.Clear();
  }
}

TEST_F(SlabDrawTest, SpaceStepsTheRoomLabelArrangementWhileItFollowsTheMouse) {
  WallRoom();
  Regenerate();
  TEV_DRAW_SLAB& mode = Start();
  Play(Click(20, 25));
  std::vector<int> alignments;
  for (int i = 0; i < 4; ++i) {
    // Cleared before each press, so the eight lines counted below are the four of the old
    // rectangle and the four of the new one.
    canvas_.Clear();
    Play(Key(32));
    alignments.push_back(mode.PendingRoomLabel()->alignment);
    EXPECT_EQ(InvertedLines().size(), 8u) << "the old rectangle erased, the new one drawn";
  }
  // The arrangement starts at 0 and goes round after 3.
  EXPECT_EQ(alignments, (std::vector<int>{1, 2, 3, 0}));
  Play(Click(25, 30) + Key(32));
  EXPECT_EQ(mode.PendingRoomLabel()->roomName, " ") << "a space while naming is part of the name";
}

TEST_F(SlabDrawTest, AnExistingSlabUnderTheClickAsksBeforeASecondOne) {
  WallRoom();
  Regenerate();
  Start();
  // Enter without typing a name still records the slab and its label.
  Play(Click(20, 25) + Click(25, 30) + Key(13));
  ASSERT_EQ(Slabs().size(), 1u);

  answers_.Script({false});
  TEV_DRAW_SLAB& refused = Start();
  Play(Click(20, 25));
  ASSERT_EQ(answers_.Questions().size(), 1u);
  EXPECT_EQ(answers_.Questions()[0].textId, 21820);
  EXPECT_EQ(refused.PendingSlab(), nullptr);
  EXPECT_TRUE(Running()) << "No keeps the mode waiting for another click";

  answers_.Script({true});
  // Start() is not called again: after No the same mode takes this click, and Yes lets the second
  // slab be made.
  Play(Click(20, 25) + Click(25, 30) + Key(13));
  EXPECT_EQ(Slabs().size(), 2u);
}

// -- the structural slab

TEST_F(SlabDrawTest, ASlabOnBeamsTakesItsLabelAndNameAndTheCounterOutlivesTheUndo) {
  Formwork();
  SlabDrawRoom room = BeamRoom();
  Regenerate();
  // The next slab is offered the name D4, and recording it moves the counter on to 5.
  drawing_.SetNamingCounter(TEV_NAME_SLAB, 4);
  TEV_DRAW_SLAB& mode = Start();
  Play(Click(20, 25));
  TEV_SLAB_ENTITY* slab = mode.PendingSlab();
  ASSERT_NE(slab, nullptr);
  EXPECT_TRUE(mode.Structural());
  EXPECT_EQ(mode.PendingRoomLabel(), nullptr);
  EXPECT_EQ(slab->workType, 1);
  EXPECT_EQ(slab->notAllowedWorkingMode, TEV_MODE_ARCHITECTURAL);
  EXPECT_EQ(HandlesOf(slab->parents), HandlesOf({room.left, room.top, room.right, room.bottom}));
  GeoPoint2 centre;
  ASSERT_TRUE(slab->LabelCentre(&centre));
  EXPECT_NEAR(centre.x, 20, 1e-9);
  EXPECT_NEAR(centre.y, 25, 1e-9);
  Play(At("m", 30, 33));
  ASSERT_TRUE(slab->LabelCentre(&centre));
  EXPECT_NEAR(centre.x, 30, 1e-9) << "the label follows the mouse";

  // Of the room's corners (40, 40) is nearest to (35, 35). It is the upper end of the right beam,
  // and the label's offset is measured from it: 35 - 40 = -5 in both directions.
  Play(Click(35, 35));
  EXPECT_EQ(mode.Stage(), TEV_SLAB_DRAW_NAMING);
  EXPECT_EQ(slab->baseCountNode, room.right->nodeIds[1]) << "anchored at the nearest node";
  EXPECT_NEAR(slab->textDisp.x, -5, 1e-9);
  EXPECT_NEAR(slab->textDisp.y, -5, 1e-9);
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:D4");
  // The first backspace takes the 4 and the next two leave the D alone. Of "K12345" only "K123"
  // still fits into five characters.
  Play(Key(8) + Key(8) + Key(8) + Type("K12345"));
  EXPECT_EQ(slab->entityId.str(), "DK123") << "one character stays; five at most";
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:DK123");
  // A click ends the naming just as Enter does.
  Play(Click(35, 35));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 5);

  Window().Document().Undo();
  EXPECT_TRUE(Slabs().empty());
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 5) << "the name is not handed out again";
  Start();
  Play(Click(20, 25));
  // One click is enough here, as the pending slab is in the drawing and has its name already.
  ASSERT_EQ(Slabs().size(), 1u);
  EXPECT_EQ(Slabs()[0]->entityId.str(), "D5");
}

TEST_F(SlabDrawTest, SpaceTogglesTheLabelLayoutOfAStructuralSlab) {
  Formwork();
  BeamRoom();
  Regenerate();
  TEV_DRAW_SLAB& mode = Start();
  Play(Click(20, 25));
  ASSERT_NE(mode.PendingSlab(), nullptr);
  // A structural slab starts with layout 1, and each space switches between 1 and 0. In the
  // architectural plan the same key steps the room label's four arrangements.
  EXPECT_EQ(mode.PendingSlab()->labelLayout, 1);
  Play(Key(32));
  EXPECT_EQ(mode.PendingSlab()->labelLayout, 0);
  Play(Key(32));
  EXPECT_EQ(mode.PendingSlab()->labelLayout, 1);
}

TEST_F(SlabDrawTest, QuickDrawCommitsAtTheSecondClick) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  for (bool formwork : {false, true}) {
    if (formwork) {
      Formwork();
      BeamRoom();
    } else {
      WallRoom();
    }
    Regenerate();
    Start();
    Play(Click(20, 25) + Click(25, 30));
    EXPECT_FALSE(Running()) << formwork;
    EXPECT_EQ(LastPrompt(), "") << formwork << ": the name prompt goes with the step that skipped it";
    ASSERT_EQ(Slabs().size(), 1u) << formwork;
    EXPECT_EQ(Steps(), 1) << formwork;
    // Only the architectural plan makes a room label; a structural slab carries its label itself.
    EXPECT_EQ(Labels().size(), formwork ? 0u : 1u);
    drawing_.Clear();
    // The undo list is emptied too, so that the second pass again counts exactly one step.
    drawing_.UndoList().Clear();
  }
}

// A beam reaches from its elevation down by its depth and is followed if level 0 lies within that
// span, ends included. A top at -0.2 is too low, and 0.7 - 0.5 leaves the bottom at 0.2, too high;
// 0.5 - 0.5 just touches the level and counts.
TEST_F(SlabDrawTest, BeamsWhoseDepthMissesTheSlabLevelAreNotFollowed) {
  struct Case {
    const char* name;
    double elevation, depth;
    bool made;
  };
  const Case cases[] = {
      {"top below the level", -0.2, 0.5, false},
      {"bottom above the level", 0.7, 0.5, false},
      {"top at the level", 0, 0.5, true},
      {"bottom at the level", 0.5, 0.5, true},
  };
  for (const Case& c : cases) {
    Formwork();
    SlabDrawRoom room = BeamRoom();
    auto* top = static_cast<TEV_BEAM_ENTITY*>(room.top);
    top->elevation = c.elevation;
    top->height = c.depth;
    Regenerate();
    Start();
    Play(Click(20, 25));
    EXPECT_EQ(Running(), c.made) << c.name << ": a failed trace ends the mode";
    EXPECT_EQ(Slabs().size(), c.made ? 1u : 0u) << c.name;
    EXPECT_EQ(NoticeIds(), c.made ? std::vector<int>{} : std::vector<int>{20190}) << c.name;
    // Where no notice was given, kInformation stands in for its kind, so the same comparison
    // serves the cases that succeed.
    EXPECT_EQ(answers_.Notices().empty() ? TevNoticeKind::kInformation : answers_.Notices()[0].kind,
              c.made ? TevNoticeKind::kInformation : TevNoticeKind::kWarning)
        << c.name;
    // In the cases that succeed the mode is still placing its slab, so it is cancelled before the
    // drawing is cleared.
    Play(Key(3));
    drawing_.Clear();
    // Drops the notices collected so far, as each case expects to see only its own.
    answers_ = TevFixedAnswers();
  }
}

TEST_F(SlabDrawTest, AStructuralSlabAtTheSameLevelRefusesASecondOne) {
  Formwork();
  BeamRoom();
  Regenerate();
  Start();
  Play(Click(20, 25) + Click(25, 30) + Key(13));
  ASSERT_EQ(Slabs().size(), 1u);
  Start();
  Play(Click(20, 25));
  // On beams the second slab is refused outright with a notice, whereas the architectural plan
  // asks and accepts a Yes.
  EXPECT_EQ(NoticeIds(), std::vector<int>{21830});
  EXPECT_EQ(Slabs().size(), 1u);
  EXPECT_TRUE(answers_.Questions().empty());

  TevGS().Slab().SetDouble(TevSlabSettings::RibbedElevation, -0.3);  // another level, within the beams: allowed
  // The refusal left the mode running, and it reads the level at the click, so the new setting
  // applies without another start.
  Play(Click(20, 25));
  EXPECT_EQ(Slabs().size(), 2u);
}

TEST_F(SlabDrawTest, SettingsRunsTheDialogOfThePlanThenGoesOnAsSlab) {
  struct Case {
    bool formwork;
    int dialogKind;
  };
  // The architectural plan opens the settings of the room label, the formwork plan those of the
  // slab.
  for (const Case& c : {Case{false, TEV_TYPE_ROOM_LABEL}, Case{true, TEV_TYPE_SLAB}}) {
    if (c.formwork) Formwork();
    std::vector<int> runs;
    TevScopedKind room(TEV_TYPE_ROOM_LABEL, [&runs](TevKindRecord& r) {
      r.settingsDialog = [&runs](auto&&...) {
        runs.push_back(TEV_TYPE_ROOM_LABEL);
        return true;
      };
    });
    TevScopedKind slab(TEV_TYPE_SLAB, [&runs](TevKindRecord& r) {
      r.settingsDialog = [&runs](auto&&...) {
        runs.push_back(TEV_TYPE_SLAB);
        return true;
      };
    });
    TEV_DRAW_SLAB& mode = Start(1019);
    EXPECT_EQ(runs, std::vector<int>{c.dialogKind}) << c.formwork;
    EXPECT_EQ(mode.commandId, 1212);
    EXPECT_EQ(Window().Modes().LastCommand(), 1212) << "Enter repeats the slab, not the dialog";
    EXPECT_FALSE(mode.Raft());
  }
}

// -- the raft

TEST_F(SlabDrawTest, ARaftClosesOnContinuousFoundationsAndTakesTheRaftCounter) {
  auto foundation = [&](double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    // The 0.3 above the axis leaves the other 0.3 below it, so the raft between the inner faces
    // measures 30 - 0.6 = 29.4 each way.
    f->thickness = 0.6, f->delta = 0.3, f->height = 1;
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(&drawing_);
    f->RebuildOutline();
    return static_cast<TEV_ENTITY*>(f);
  };
  TEV_ENTITY* bottom = foundation(10, 10, 40, 10);
  TEV_ENTITY* left = foundation(10, 10, 10, 40);
  TEV_ENTITY* top = foundation(10, 40, 40, 40);
  TEV_ENTITY* right = foundation(40, 10, 40, 40);
  TevPlaceWall(drawing_, 20, 20, 30, 20);  // walls bound no raft
  Regenerate();
  // The raft has a counter and a name prefix of its own: 3 gives RD3, and recording moves it to 4
  // while the slab counter stays.
  drawing_.SetNamingCounter(TEV_NAME_RAFT, 3);
  int32_t slabs = drawing_.NamingCounter(TEV_NAME_SLAB);
  TEV_DRAW_SLAB& mode = Start(1085);
  EXPECT_TRUE(mode.Raft());
  Play(Click(15, 30));
  TEV_SLAB_ENTITY* raft = mode.PendingSlab();
  ASSERT_NE(raft, nullptr);
  EXPECT_TRUE(mode.Structural());
  EXPECT_EQ(mode.PendingRoomLabel(), nullptr) << "a raft carries its own label";
  EXPECT_EQ(raft->subtype, TEV_SLAB_RAFT);
  // The mode treats a raft as structural, yet its workType is 0, unlike the 1 of a slab on beams.
  EXPECT_EQ(raft->workType, 0);
  EXPECT_EQ(raft->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(HandlesOf(raft->parents), HandlesOf({left, top, right, bottom}));
  EXPECT_NEAR(raft->area, 29.4 * 29.4, 1e-6);
  Play(Click(20, 30));
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:RD3");
  Play(Key(13));
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_RAFT), 4);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), slabs);
}

// -- the trace's pieces

TEST_F(SlabDrawTest, ATraceThatNeverComesBackFailsAtTheStepLimit) {
  Formwork();
  // The left beam in two pieces; a beam below the level reaches in from
  // their node and is where the trace starts, yet never a way back.
  TevPlaceBeam(drawing_, 10, 10, 40, 10);
  TevPlaceBeam(drawing_, 10, 10, 10, 25);
  TevPlaceBeam(drawing_, 10, 25, 10, 40);
  TevPlaceBeam(drawing_, 10, 40, 40, 40);
  TevPlaceBeam(drawing_, 40, 10, 40, 40);
  TEV_BEAM_ENTITY* stick = TevPlaceBeam(drawing_, 10, 25, 20, 25);
  stick->elevation = -1;
  Regenerate();

  // The last argument is the slab's level. The stick's top at -1 lies below it, so the trace can
  // leave from the stick but is not led back to it, and goes round the room until the step limit
  // stops it.
  TevSlabTrace trace(drawing_, TevSlabBoundsFor(false, TEV_MODE_FORMWORK), 0);
  EXPECT_FALSE(trace.Run(stick, 0));
  EXPECT_EQ(trace.Chain().size(), size_t{TevSlabTrace::kStepLimit - 1});

  Start();
  // The stick is 1 away and the left beams 5, so the click starts the trace from the stick as
  // well, and on its upper side.
  Play(Click(15, 26));
  EXPECT_FALSE(Running());
  EXPECT_EQ(NoticeIds(), std::vector<int>{20190});
  EXPECT_TRUE(Slabs().empty());
}

// Delta is how far the left face lies above the axis. With 0.2 and 0.1 the body runs from 9.9 to
// 10.1, and a point midway counts as side 1. With delta 0 it runs from 9.8 to 10, so the axis is
// the left face itself and gives side 0. A bare member behaves on its axis like a centred one, and
// points past its ends still get the side they lie on.
TEST_F(SlabDrawTest, TheSideOfAMemberFollowsItsFacesAndABareMemberCountsAsOneCentimetre) {
  struct Case {
    const char* name;
    double thickness, delta;
    GeoPoint2 point;
    int side;
  };
  // A member from (10, 10) to (20, 10): its left face is above it.
  const Case cases[] = {
      {"above a wall", 0.2, 0.1, {15, 12}, 0},
      {"below a wall", 0.2, 0.1, {15, 8}, 1},
      {"on the axis of a centred wall", 0.2, 0.1, {15, 10}, 1},
      {"on the axis of a wall hung below it", 0.2, 0, {15, 10}, 0},
      {"bare, above", 0, 0, {15, 10.2}, 0},
      {"bare, on the axis", 0, 0, {15, 10}, 1},
      {"bare, beyond the end above", 0, 0, {25, 12}, 0},
      {"bare, beyond the start below", 0, 0, {5, 8}, 1},
  };
  for (const Case& c : cases) {
    TevGS().Wall().SetDouble(TevWallSettings::Thickness, c.thickness);
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, 10, 10);
    wall->SetPointXY(1, 20, 10);
    wall->thickness = c.thickness;
    wall->delta = c.delta;
    EXPECT_EQ(TevSlabSideOfMember(*wall, c.point), c.side) << c.name;
    // The wall was not added to the drawing, so the test has to delete it itself.
    delete wall;
  }
}

}  // namespace
