// Placing library objects with scripted input on the view test's window (a
// metre a pixel, the world origin at the lower-left corner, pixel y = 50 -
// world y): following the cursor, the reference point cycled by Space, the
// first click on a slab linking it, Enter turning it with the cursor, the
// second click recording one undo step, a right click leaving nothing, and
// a missing object file refused at once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annotation/library_draw_mode.h"
#include "annotation/library_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/annotation/library_fixture.h"
#include "tests/elements/wall_fixture.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/object_edit.h"
#include "view/mode_factory.h"

namespace {

// The window base is built first and the library folder second, so on the way out the folder
// restores the settings, the cache and the program directory while the window's part still exists.
class LibraryModeTest : public ModeTest, public TevLibraryTestFolder {
 protected:
  LibraryModeTest() {
    // The folder base has saved the settings by the time this body runs, so its destructor puts
    // this flag back along with the rest.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    CTevGraphWindow& w = Ready();
    // Node lock, pick aperture and snapping are all switched off so that a click counts at exactly
    // the scripted point; the tests compare positions to the metre clicked. The viewport has to be
    // told after the aperture changes, through UpdatePickAperture.
    w.Aids().lockToNodes = 0;
    w.Aids().pickAperture = 0;  // pixels
    w.Viewport().UpdatePickAperture();
    w.Drawing().Document()->header->snapMode = 0;
  }

  // Creates the mode for a command and starts it as the view would. The raw pointer serves the
  // type check alone; the result is asked of the window again, because a mode may end during its
  // own start and the old pointer would then dangle. Null means no library mode is running.
  TEV_DRAW_LIBRARY* Start(int command = TEV_CMD_LIBRARY) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* library = dynamic_cast<TEV_DRAW_LIBRARY*>(mode.get());
    EXPECT_NE(library, nullptr);
    w.Modes().Start(std::move(mode));
    return Running();
  }
  TEV_DRAW_LIBRARY* Running() { return dynamic_cast<TEV_DRAW_LIBRARY*>(Window().Modes().Main()); }
  // Writes one scripted step at a world point. Pixel y runs downwards, so At("m", 12, 14) gives "m
  // 12 36;". Coordinates are rounded to whole pixels, which here are whole metres, so fractions
  // cannot be expressed.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The cursor is moved to the point before the button goes down, as a real mouse would do:
  // Click(10, 10) plays "m 10 40;l 10 40;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // The pointers are good until the next edit, undo or redo; the tests call this again after such
  // a step instead of keeping the old ones.
  std::vector<TEV_LIBRARY_ENTITY*> Objects() {
    std::vector<TEV_LIBRARY_ENTITY*> out;
    for (TEV_LIBRARY_ENTITY* e : TevEntitiesOf<TEV_LIBRARY_ENTITY>(drawing_.Entities())) out.push_back(e);
    return out;
  }
  // A room of four walls round (20, 10)-(40, 30) with its slab.
  TEV_SLAB_ENTITY* Room() { return TevAddLibraryRoom(drawing_, 20, 10, 40, 30); }
};

TEST_F(LibraryModeTest, WithoutEnterTheObjectIsRecordedAsPlacedInOneStep) {
  TEV_DRAW_LIBRARY* mode = Start();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(LastPrompt(), "Kütüphanenin yerleştirileceği noktayı belirleyin.");
  Play(At("m", 10, 10) + At("m", 12, 14));
  // The object exists before any click, held by the mode, and takes the cursor's last position.
  ASSERT_NE(mode->Pending(), nullptr);
  GeoPoint2 following = mode->Pending()->EffectivePoint();
  EXPECT_DOUBLE_EQ(following.x, 12) << "the object follows the cursor";
  EXPECT_DOUBLE_EQ(following.y, 14);
  EXPECT_FALSE(InvertedLines().empty()) << "its outline is drawn inverted";
  // The first click fixes the point at (12, 14). Without Enter in between, the move to (15, 20)
  // neither carries nor turns the object, and the second click just records it.
  Play(Click(12, 14) + At("m", 15, 20) + Click(15, 20));
  EXPECT_EQ(Running(), nullptr);
  ASSERT_EQ(Objects().size(), 1u);
  TEV_LIBRARY_ENTITY* object = Objects()[0];
  GeoPoint2 at = object->EffectivePoint();
  EXPECT_DOUBLE_EQ(at.x, 12) << "no turn without Enter: where the first click set it";
  EXPECT_DOUBLE_EQ(at.y, 14);
  EXPECT_DOUBLE_EQ(object->angle, 0);
  EXPECT_TRUE(object->parents.empty());
  ASSERT_NE(object->GetNode(0), nullptr) << "on a node of its own";
  // Two clicks, one undo step: the first click alone records nothing.
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_LIBRARY);
}

TEST_F(LibraryModeTest, EnterThenACursorNorthOfTheInsertionPointTurnsItAQuarter) {
  // The angle is set before the mode starts, because a new object reads the settings when it is
  // built.
  TevGS().Library().SetDouble(TevLibrarySettings::Angle, 30);
  TEV_DRAW_LIBRARY* mode = Start();
  ASSERT_NE(mode, nullptr);
  // Key 13 is Enter, pressed between the clicks. The cursor then stands at (10, 20), straight
  // above the insertion point at (10, 10), a direction of 90 degrees that is added to the 30 from
  // the settings.
  Play(Click(10, 10) + "c 13 0;" + At("m", 10, 20));
  EXPECT_TRUE(mode->Turning());
  Play(Click(10, 20));
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_NEAR(Objects()[0]->angle, 120, 1e-9) << "the settings' 30 and a further 90";
  GeoPoint2 at = Objects()[0]->EffectivePoint();
  EXPECT_DOUBLE_EQ(at.x, 10) << "turned about its insertion point";
  EXPECT_DOUBLE_EQ(at.y, 10);
}

TEST_F(LibraryModeTest, SpaceThreeTimesHoldsTheObjectByItsOriginCorner) {
  TEV_DRAW_LIBRARY* mode = Start();
  ASSERT_NE(mode, nullptr);
  // Key 32 is Space. The fixture starts with insertion point 0, and three presses lead to
  // reference 3. The keys come before the first click, while the object is still loose on the
  // cursor.
  Play("c 32 0;c 32 0;c 32 0;" + Click(10, 10) + Click(10, 10));
  ASSERT_EQ(Objects().size(), 1u);
  TEV_LIBRARY_ENTITY* object = Objects()[0];
  EXPECT_EQ(object->referenceKind, 3);
  EXPECT_NEAR(object->box.x1, 10, 1e-9) << "the table's (0, 0) corner at the click";
  EXPECT_NEAR(object->box.y1, 10, 1e-9);
  // The table is 1.2 wide, so held by its corner it reaches from 10 to 11.2; held by the centre it
  // would have begun at 9.4.
  EXPECT_NEAR(object->box.x2, 11.2, 1e-9);
}

TEST_F(LibraryModeTest, OnASlabItBecomesTheSlabsChildAndUndoTakesItAway) {
  TEV_SLAB_ENTITY* slab = Room();
  // The handle and a copy of the child list are kept rather than relying on the slab pointer,
  // since the slab is looked up anew after placing and after undo.
  const int32_t slabHandle = slab->handle;
  const std::vector<int32_t> childrenBefore(slab->children.begin(), slab->children.end());
  ASSERT_NE(Start(), nullptr);
  Play(Click(22, 13) + Click(22, 13));
  ASSERT_EQ(Objects().size(), 1u);
  TEV_LIBRARY_ENTITY* object = Objects()[0];
  ASSERT_EQ(object->parents.size(), 1u);
  EXPECT_EQ(object->parents[0], slabHandle);
  // The point (22, 13) is about 3.6 from the corner (20, 10) and more than 10 from the middle of
  // the room, so the corner becomes the reference and the object stands 2 and 3 away from it.
  EXPECT_DOUBLE_EQ(object->X[0], 20) << "the nearest end node of the room's walls";
  EXPECT_DOUBLE_EQ(object->Y[0], 10);
  GeoPoint2 at = object->EffectivePoint();
  EXPECT_DOUBLE_EQ(at.x, 22);
  EXPECT_DOUBLE_EQ(at.y, 13);
  auto* slabNow = dynamic_cast<TEV_SLAB_ENTITY*>(drawing_.GetEntityById(slabHandle));
  ASSERT_NE(slabNow, nullptr);
  EXPECT_EQ(slabNow->children.size(), childrenBefore.size() + 1);
  // Counted with the object in place, to be compared after the redo: repeating the step must not
  // add a node of its own.
  const int nodes = ListCount(drawing_.Nodes());
  drawing_.UndoList().Undo();
  EXPECT_TRUE(Objects().empty());
  slabNow = dynamic_cast<TEV_SLAB_ENTITY*>(drawing_.GetEntityById(slabHandle));
  ASSERT_NE(slabNow, nullptr);
  // The whole list is compared, so undo has to restore the order of the children as well as their
  // number.
  EXPECT_EQ(std::vector<int32_t>(slabNow->children.begin(), slabNow->children.end()), childrenBefore);
  drawing_.UndoList().Redo();
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(ListCount(drawing_.Nodes()), nodes);
}

TEST_F(LibraryModeTest, ARightClickAfterTheFirstClickLeavesNothingBehind) {
  // Taken before the start, so that whatever the mode adds to the drawing up to the cancel would
  // show in the difference.
  const int nodes = ListCount(drawing_.Nodes());
  ASSERT_NE(Start(), nullptr);
  Play(Click(30, 30) + At("m", 33, 33) + At("r", 33, 33));
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(ListCount(drawing_.Nodes()), nodes) << "the node made at the click went too";
  EXPECT_EQ(Steps(), 0);
}

TEST_F(LibraryModeTest, AMissingObjectFileIsReportedAndTheModeEndsAtOnce) {
  Use("YOK.IDK");
  const int nodes = ListCount(drawing_.Nodes());
  // The answer is queued before the start, because the message box comes up while the mode is
  // starting.
  ui_.ExpectBox(TEV_IDOK);
  CTevGraphWindow& w = Window();
  w.Modes().Start(TevCreateCommandMode(TEV_CMD_LIBRARY, w));
  ASSERT_FALSE(ui_.Boxes().empty());
  EXPECT_EQ(ui_.Boxes().back().text, "Hatalı kütüphane dosyası !");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(ListCount(drawing_.Nodes()), nodes);
}

TEST_F(LibraryModeTest, TheSettingsCommandRunsTheDialogThenPlacesWithItsChoice) {
  // The dialog opens during the start of the mode, so its script must be waiting. The width typed
  // for the stool is 0.8 against its own 0.4, which is where the scale of 2 comes from. Item 1 is
  // the OK button.
  ui_.ExpectDialog(10240, [](TevMemoryDialogWindow& dialog) {
    dialog.ClickItem(10017);  // the stool, second on the page
    dialog.SetItemText(10004, "0.8");
    dialog.ClickItem(1);
  });
  TEV_DRAW_LIBRARY* mode = Start(TEV_CMD_LIBRARY_SETTINGS);
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(mode->Pending(), nullptr);
  EXPECT_EQ(mode->Pending()->geometry.fileName, "TABURE.IDK");
  EXPECT_DOUBLE_EQ(mode->Pending()->scaleX, 2);
  EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_LIBRARY) << "Enter later places another";
  // The right click ends the mode, so nothing is left pending when the window is torn down.
  Play("r 5 5;");
}

TEST_F(LibraryModeTest, TheObjectEditOfAPlacedObjectRebuildsItWhereItStandsAsOneStep) {
  ASSERT_NE(Start(), nullptr);
  Play(Click(12, 14) + At("m", 15, 20) + Click(15, 20));
  ASSERT_EQ(Objects().size(), 1u);
  const int32_t handle = Objects()[0]->handle;
  // The placing has already made its own step, so the edit is measured against this count.
  const int steps = Steps();
  ui_.ExpectDialog(10240, [](TevMemoryDialogWindow& dialog) {
    EXPECT_EQ(dialog.ItemText(10023), "Masa") << "the placed object is the chosen one";
    dialog.ClickItem(10017);  // the stool
    dialog.SetItemText(10030, "90");
    dialog.ClickItem(1);
  });
  // The object is fetched again after the call instead of keeping the reference, as the edit may
  // put another one in its place; the handle taken above identifies it after the undo.
  ASSERT_TRUE(TevObjectEditEntity(Window(), *Objects()[0], nullptr));
  ASSERT_EQ(Objects().size(), 1u);
  TEV_LIBRARY_ENTITY* stool = Objects()[0];
  EXPECT_EQ(stool->geometry.fileName, "TABURE.IDK");
  EXPECT_DOUBLE_EQ(stool->angle, 90);
  EXPECT_DOUBLE_EQ(stool->EffectivePoint().x, 12) << "it stays where it stood";
  EXPECT_DOUBLE_EQ(stool->EffectivePoint().y, 14);
  // The stool is 0.4 square, so the quarter turn leaves the width of its box unchanged.
  EXPECT_NEAR(stool->box.x2 - stool->box.x1, 0.4, 1e-9);
  EXPECT_EQ(Steps(), steps + 1);
  Window().Document().Undo();
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Objects()[0]->handle, handle);
  EXPECT_EQ(Objects()[0]->geometry.fileName, "MASA.IDK") << "undo gives the table back";
  EXPECT_DOUBLE_EQ(Objects()[0]->angle, 0);
  EXPECT_EQ(TevGS().Library().Text(TevLibrarySettings::ObjectFile, TevLibrarySettings::ObjectFileSize), "MASA.IDK")
      << "the settings of new objects stay as they were";
}

}  // namespace
