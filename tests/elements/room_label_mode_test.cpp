// Placing room labels with scripted input on the view test's window (a
// metre a pixel, pixel y = 50 - world y) in a room of four walls with its
// architectural slab: the drag, the typed name and its limits, the one
// undo step, the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "elements/room_label_entity.h"
#include "elements/room_label_mode.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Drives the mode through the window with scripts of moves, clicks and characters: the first click
// picks a slab, the second fixes the label, then the name is typed and Enter stores it. Settings
// and mode registration are global, so the destructor undoes both.
class RoomLabelModeTest : public ModeTest {
 protected:
  RoomLabelModeTest() {
    saved_ = TevGS();
    TevRegisterWallEntity();
    TevRegisterSlabEntity();
    TevRegisterRoomLabelEntity();
    TevRegisterRoomLabelMode();
    TevGS().Wall().SetDouble(TevWallSettings::Thickness, 0.2);
    TevGS().Wall().SetDouble(TevWallSettings::Offset, 0.1);
    // Tall texts: the feedback rectangle is five name heights wide.
    TevGS().Slab().SetDouble(TevSlabSettings::RoomNameHeight, 2);
    TevGS().Slab().SetDouble(TevSlabSettings::RoomSizeHeight, 1);
    TevGS().Slab().SetDouble(TevSlabSettings::RoomTextGap, 0.5);
    TevGS().Slab().SetFlag(TevSlabSettings::CoveringShown, false);
    CTevGraphWindow& w = Ready();
    // With node lock and snapping off a click lands exactly where the script puts it and is not
    // drawn to a wall's node or middle.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(policy_);
    // Two rooms side by side that differ in the work type of their slab: the mode takes the one
    // with 0 and passes over the one with 1.
    slab_ = RoomSlab(10, 10, 60, 40, 0);
    slabHandle_ = slab_->handle;
    formworkSlab_ = RoomSlab(70, 10, 90, 40, 1);
    // Runs once all walls and slabs are in, so that the slabs have their outlines and areas before
    // the first click looks for one.
    TevRegenerateStory(drawing_);
  }
  ~RoomLabelModeTest() override {
    TevUnregisterModeClass("TEV_DRAW_SARCHI_TEXT");
    TevGS() = saved_;
  }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    wall->RebuildOutline();
    return wall;
  }
  // Four walls round the rectangle and a slab inside them.
  TEV_SLAB_ENTITY* RoomSlab(double x1, double y1, double x2, double y2, int32_t workType) {
    // In the order bottom, left, top, right. The first of them also supplies the slab's reference
    // node.
    std::vector<TEV_ENTITY*> chain = {Wall(x1, y1, x2, y1), Wall(x1, y1, x1, y2), Wall(x1, y2, x2, y2),
                                      Wall(x2, y1, x2, y2)};
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
    slab->workType = workType;
    slab->SetEntityId("");
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
    slab->refNode = chain.front()->nodeIds[0];
    slab->refSide = 0;
    return slab;
  }

  // Makes the mode from its command number, as the program's commands do, and hands it to the
  // window. The reference is good only while the mode runs; after Enter or a refusal ask Running()
  // instead.
  TEV_DRAW_SARCHI_TEXT& Start() {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1118, w);
    auto* placing = dynamic_cast<TEV_DRAW_SARCHI_TEXT*>(mode.get());
    EXPECT_NE(placing, nullptr);
    w.Modes().Start(std::move(mode));
    return *placing;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_SARCHI_TEXT*>(Window().Modes().Main()) != nullptr; }
  // One script step in pixels: At("m", 20, 20) gives "m 20 30;". Coordinates are rounded to whole
  // pixels, so tests use whole metres.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The move comes first so that the mode has the pointer at the place before the button goes
  // down.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Keys(const std::vector<int>& chars) {
    std::string script;
    for (int ch : chars) script += "c " + std::to_string(ch) + ";";
    return script;
  }
  // The pointers are those of this moment. Undo and redo can replace the entities, so call it
  // again after either.
  std::vector<TEV_SARCHI_TEXT_ENTITY*> Labels() {
    std::vector<TEV_SARCHI_TEXT_ENTITY*> labels;
    for (TEV_SARCHI_TEXT_ENTITY* l : TevEntitiesOf<TEV_SARCHI_TEXT_ENTITY>(drawing_.Entities())) labels.push_back(l);
    return labels;
  }
  TEV_SLAB_ENTITY* SlabNow() { return dynamic_cast<TEV_SLAB_ENTITY*>(drawing_.GetEntityById(slabHandle())); }
  // By handle: an undo brings the slab back as a new copy.
  int32_t slabHandle() const { return slabHandle_; }
  // Places a label at (20, 20), typed name and Enter.
  void PlaceLabel(const std::vector<int>& name) {
    Start();
    // The first click picks the slab and the second fixes the label point at (25, 25). Code 13 is
    // Enter and ends the name.
    Play(Click(20, 20) + At("m", 25, 25) + Click(25, 25) + Keys(name) + Keys({13}));
  }
  // The world x-range the inverted feedback covers since the last clear.
  std::pair<double, double> FeedbackXRange() const {
    // If nothing was drawn the range stays reversed, from 1e9 to -1e9, and fails the tests' checks
    // instead of passing unseen.
    double lo = 1e9, hi = -1e9;
    for (const auto& shape : InvertedLines())
      for (const TevPoint& p : shape.points) lo = std::min(lo, double(p.x)), hi = std::max(hi, double(p.x));
    return {lo, hi};
  }

  TevGeneralSettings saved_;
  TevFixedAnswers policy_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
  int32_t slabHandle_ = 0;
  TEV_SLAB_ENTITY* formworkSlab_ = nullptr;
};

TEST_F(RoomLabelModeTest, ANamedLabelIsOneUndoStepAndNamesItsSlab) {
  int before = Steps();
  TEV_DRAW_SARCHI_TEXT& mode = Start();
  EXPECT_EQ(mode.cursorId, 24140);
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_ROOM_LABEL);
  Play(Click(20, 20));
  ASSERT_NE(mode.PendingLabel(), nullptr);
  EXPECT_EQ(mode.pointCount, TEV_DRAW_SARCHI_TEXT::kDragging);
  EXPECT_EQ(mode.PickedSlab(), slab_);
  Play(At("m", 25, 25) + Click(25, 25));
  EXPECT_EQ(mode.pointCount, TEV_DRAW_SARCHI_TEXT::kTyping);
  EXPECT_EQ(LastPrompt(), "MAHALİN ADI:");
  // S, İ, Backspace, A: the dotted capital goes as one character.
  Play(Keys({'S', 0x130, 8, 'A'}));
  EXPECT_EQ(LastPrompt(), "MAHALİN ADI:SA");
  EXPECT_TRUE(Labels().empty()) << "nothing is in the drawing before Enter";
  Play(Keys({13}));
  EXPECT_FALSE(Running());
  // The new label, its link to the slab and the slab's new name are settled together, so one undo
  // takes the label and the link away.
  EXPECT_EQ(Steps(), before + 1);
  ASSERT_EQ(Labels().size(), 1u);
  TEV_SARCHI_TEXT_ENTITY* label = Labels()[0];
  EXPECT_EQ(label->roomName, "SA");
  EXPECT_EQ(label->Slab(), SlabNow());
  EXPECT_EQ(TevRoomLabelOf(*SlabNow()), label);
  EXPECT_EQ(SlabNow()->entityId.str(), "SA");
  EXPECT_NEAR(label->LabelPoint().x, 25, 1e-9);
  EXPECT_NEAR(label->LabelPoint().y, 25, 1e-9);
  EXPECT_EQ(label->areaText, TevRoomAreaText(SlabNow()->area));

  Window().Document().Undo();
  EXPECT_TRUE(Labels().empty());
  ASSERT_NE(SlabNow(), nullptr);
  EXPECT_EQ(TevRoomLabelOf(*SlabNow()), nullptr);
  EXPECT_TRUE(SlabNow()->children.empty()) << "no handle left of the label";
  EXPECT_EQ(SlabNow()->entityId.str(), "SA") << "the name given stays given";
  Window().Document().Redo();
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(TevRoomLabelOf(*SlabNow()), Labels()[0]);
}

TEST_F(RoomLabelModeTest, EnterWithoutANameLeavesAnEmptyNameOnLabelAndSlab) {
  // The slab has a name beforehand, which shows that Enter writes the empty name over it and does
  // not merely skip the naming.
  slab_->SetEntityId("D1");
  PlaceLabel({});
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Labels()[0]->roomName, "");
  EXPECT_EQ(SlabNow()->entityId.str(), "");
}

TEST_F(RoomLabelModeTest, BackspaceOnAnEmptyNameDoesNothing) {
  Start();
  Play(Click(20, 20) + Click(25, 25));
  // Counted after typing has begun, so a prompt shown again by Backspace would raise it. The B
  // typed next shows that the mode still takes characters.
  unsigned long shown = TevPromptCount();
  Play(Keys({8, 8}));
  EXPECT_EQ(TevPromptCount(), shown);
  EXPECT_TRUE(Running());
  Play(Keys({'B', 13}));
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Labels()[0]->roomName, "B");
}

TEST_F(RoomLabelModeTest, ASecondLabelOnTheSlabIsRefused) {
  PlaceLabel({'A'});
  int steps = Steps();
  Start();
  // Another point of the same slab: the refusal goes by the slab that is hit and not by nearness
  // to the first label.
  Play(Click(40, 30));
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].textId, 22840);
  EXPECT_EQ(policy_.Notices()[0].kind, TevNoticeKind::kWarning);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(RoomLabelModeTest, AClickOutsideEveryArchitecturalSlabEndsTheModeSilently) {
  // The first point lies outside both rooms. The second is inside the other room, whose slab has
  // work type 1.
  for (GeoPoint2 at : {GeoPoint2{5, 5}, GeoPoint2{80, 20}}) {
    SCOPED_TRACE(at.x);
    Start();
    Play(Click(at.x, at.y));
    EXPECT_FALSE(Running());
    EXPECT_TRUE(policy_.Notices().empty());
    EXPECT_TRUE(Labels().empty());
  }
}

TEST_F(RoomLabelModeTest, SpaceWhileDraggingTurnsTheFeedbackToTheOtherSide) {
  TEV_DRAW_SARCHI_TEXT& mode = Start();
  Play(Click(30, 25) + At("m", 31, 25));
  ASSERT_NE(mode.PendingLabel(), nullptr);
  // Clears what the picking drew, so the range comes from the next move alone.
  canvas_.Clear();
  Play(At("m", 30, 25));
  auto [lo0, hi0] = FeedbackXRange();
  EXPECT_GE(lo0, 29.5) << "alignment 0 runs to the right";
  // Five name heights of 2 make the rectangle 10 wide, from 30 to 40. The tolerance of just over a
  // metre leaves room for the rectangle at the previous position, x 31.
  EXPECT_NEAR(hi0, 40, 1.01);
  canvas_.Clear();
  Play(Keys({' '}));
  EXPECT_EQ(mode.PendingLabel()->alignment, 1);
  canvas_.Clear();
  Play(At("m", 30, 25));
  auto [lo1, hi1] = FeedbackXRange();
  EXPECT_NEAR(lo1, 20, 1.01) << "alignment 1 ends at the point";
  EXPECT_LE(hi1, 30.5);
  // Each space goes one alignment on and wraps after 3: from 1 to 2, 3 and 0.
  Play(Keys({' ', ' ', ' '}));
  EXPECT_EQ(mode.PendingLabel()->alignment, 0) << "3 steps on to 0";
}

TEST_F(RoomLabelModeTest, TypedNamesStopBeforeACharacterTheFieldCannotHold) {
  struct Case {
    const char* what;
    int ch;
    size_t kept;  // characters
  };
  // The limit of 49 counts bytes. Two-byte letters stop at 24, which is 48 bytes, as one more
  // would make 50; three-byte signs stop at 16, also 48, as one more would make 51.
  for (const Case& c : {Case{"one-byte letters stop at 49 characters", 'A', 49},
                        Case{"two-byte letters stop at 49 bytes", 0x15F, 24},
                        Case{"three-byte signs stop at 49 bytes", 0x20AC, 16}}) {
    SCOPED_TRACE(c.what);
    // The cases share one drawing, and a slab with a label refuses another. The old label is taken
    // out and deleted, and below the slab's children are cleared so that it holds no handle to it.
    for (TEV_SARCHI_TEXT_ENTITY* label : Labels()) {
      drawing_.RemoveEntity(label);
      delete label;
    }
    SlabNow()->ClearChildren();
    // 60 characters exceed the limit in all three cases. Those that do not fit are ignored, and
    // the Enter after them still has to finish the label.
    PlaceLabel(std::vector<int>(60, c.ch));
    ASSERT_EQ(Labels().size(), 1u);
    const std::string& name = Labels()[0]->roomName;
    EXPECT_LE(name.size(), 49u);
    std::string one;
    // Builds one character with the mode's own function to learn its length in bytes.
    TevAppendRoomNameCharacter(one, c.ch);
    EXPECT_EQ(name.size(), c.kept * one.size());
  }
}

TEST_F(RoomLabelModeTest, ARightClickWhileTypingLeavesTheSlabAsItWas) {
  slab_->SetEntityId("D4");
  GeoPoint2 offset = slab_->textDisp;
  int steps = Steps();
  Start();
  // The label point is already fixed and a letter typed when the right click comes, so the cancel
  // has to take back the name, the link and the text offset on the slab, without recording a step.
  Play(Click(20, 20) + Click(30, 30) + Keys({'X'}) + At("r", 30, 30));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(SlabNow()->entityId.str(), "D4");
  EXPECT_TRUE(SlabNow()->children.empty());
  EXPECT_EQ(SlabNow()->textDisp.x, offset.x);
}

}  // namespace
