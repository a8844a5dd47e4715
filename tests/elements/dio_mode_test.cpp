// Placing doors and windows with scripted clicks on the view test's window
// (a metre a pixel, the world origin at the lower-left corner, pixel y =
// 50 - world y), in 6 m walls 0.3 thick whose outlines the story's
// regeneration built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/messages.h"
#include "core/segment_record.h"
#include "elements/dio_entity.h"
#include "elements/dio_mode.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// The wall's derived plan as text: outline pieces and hatch polygons.
std::string DioModeWallShape(const TEV_WALL_ENTITY& wall) {
  // Describes the shape by its content, so two walls compare equal even when one is a copy put in
  // place by undo. The pieces are sorted because their order in the outline list is not part of
  // the shape; the hatch polygons keep their stored order.
  std::vector<std::string> pieces;
  for (TevListNode* n = wall.outline->head; n; n = n->next) {
    const auto& r = *static_cast<const TevSegmentRecord*>(n->item);
    std::ostringstream piece;
    // Streams print six significant digits by default, so coordinate differences smaller than that
    // do not count as a change of shape.
    piece << r.colour << ":" << r.flag << " " << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
    pieces.push_back(piece.str());
  }
  std::sort(pieces.begin(), pieces.end());
  std::ostringstream out;
  for (const std::string& p : pieces) out << " [" << p << "]";
  for (const auto& polygon : wall.fillPolygons) {
    out << " (";
    for (const GeoPoint2& p : polygon) out << " " << p.x << "," << p.y;
    out << " )";
  }
  return out.str();
}

class DioModeTest : public ModeTest {
 protected:
  // The offset is half the thickness, so the axis runs down the middle of the wall: the faces of
  // the wall at y = 20 lie at 19.85 and 20.15.
  DioModeTest() {
    TevRegisterWallEntity();
    TevRegisterDioEntity();
    TevRegisterDioMode();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 0.3);
    s.SetDouble(TevWallSettings::Offset, 0.15);
    s.SetFlag(TevWallSettings::Plaster, false);
    TevByteView d = TevGS().Dio();
    d.SetDouble(TevDioSettings::Width, 0.9);
    d.SetDouble(TevDioSettings::Distance, 0.5);
    d.SetInt(TevDioSettings::Snap, TEV_DIO_SNAP_LEFT);
    CTevGraphWindow& w = Ready();
    // Node lock and snapping are turned off and the aperture is one pixel, a metre here, so a
    // click counts where the script puts it. The viewport has to recompute its aperture after the
    // setting changes.
    w.Aids().lockToNodes = 0;
    w.Aids().pickAperture = 1;
    w.Viewport().UpdatePickAperture();
    w.Drawing().Document()->header->snapMode = 0;
    // The walls are parallel and 15 m apart, so a click on one cannot pick the other. Both
    // outlines must exist before a test starts, because the tests take the uncut shape as their
    // reference.
    wall_ = TevAddSettingsWall(drawing_, 20, 20, 26, 20);
    other_ = TevAddSettingsWall(drawing_, 20, 35, 26, 35);
    TevRegenerateStory(drawing_);
  }
  // The mode class was registered by name in the constructor; taking it out here keeps one test's
  // registration from reaching the next.
  ~DioModeTest() override { TevUnregisterModeClass("TEV_DRAW_DIO"); }

  // Creates the mode through the command factory, as a command would, and hands it to the window's
  // mode manager. The reference returned does not own the mode: use it only while the mode runs,
  // not after a cancel or the finishing click.
  TEV_DRAW_DIO& Start(int command = 1053) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* dio = dynamic_cast<TEV_DRAW_DIO*>(mode.get());
    EXPECT_NE(dio, nullptr);
    w.Modes().Start(std::move(mode));
    return *dio;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_DIO*>(Window().Modes().Main()) != nullptr; }
  // One script step at a world point, with y turned over into pixels: At("m", 21, 20) gives "m 21
  // 30;". Coordinates are rounded to whole pixels, so a fraction of a metre is lost.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The pointer moves to the point before the button goes down there.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Keeps the order of the drawing's entity list, which the tests rely on when they take index 1
  // for the newer opening.
  std::vector<TEV_DIO_ENTITY*> Dios() {
    std::vector<TEV_DIO_ENTITY*> dios;
    for (TEV_DIO_ENTITY* d : TevEntitiesOf<TEV_DIO_ENTITY>(drawing_.Entities())) dios.push_back(d);
    return dios;
  }
  // Undo and redo put copies in place: walls are found by handle.
  TEV_WALL_ENTITY* WallNow(int32_t handle) {
    return dynamic_cast<TEV_WALL_ENTITY*>(drawing_.GetEntityById(handle));
  }
  // Reads the current settings, not the opening, so a test can tell whether a choice was kept for
  // later openings.
  int32_t DistanceFrom() { return TevGS().Dio().Int(TevDioSettings::DistanceFrom); }
  bool Prompted(const std::string& text) { return std::find(prompts_.begin(), prompts_.end(), text) != prompts_.end(); }

  // Valid until an undo, a redo or a cancel puts a copy in the wall's place; tests that go past
  // that point save the handle first and use WallNow.
  TEV_WALL_ENTITY* wall_ = nullptr;
  TEV_WALL_ENTITY* other_ = nullptr;
};

// The wall runs from x = 20 to 26, so its thirds meet at 22 and 24. The value set before each
// click differs from the one expected, so a mode that left the setting alone would fail.
TEST_F(DioModeTest, TheThirdOfTheWallClickedChoosesWhereTheDistanceIsMeasuredFrom) {
  struct Case {
    double x;
    int32_t before, from;
    const char* prompt;
  } cases[] = {
      {21, TEV_DIO_FROM_MIDDLE, TEV_DIO_FROM_START, "Duvar soluna göre."},  // 1 m from the start
      {23, TEV_DIO_FROM_START, TEV_DIO_FROM_MIDDLE, "Duvar ortasina göre."},  // 3 m from the start
      {25, TEV_DIO_FROM_START, TEV_DIO_FROM_END, "Duvar sağına göre."},     // 1 m from the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    TevGS().Dio().SetInt(TevDioSettings::DistanceFrom, c.before);
    // Prompted searches the whole list, so a prompt left from the previous case could pass for
    // this one.
    prompts_.clear();
    TEV_DRAW_DIO& mode = Start();
    Play(Click(c.x, 20));
    ASSERT_NE(mode.PendingDio(), nullptr);
    EXPECT_EQ(DistanceFrom(), c.from) << "kept in the settings for later openings";
    EXPECT_EQ(mode.PendingDio()->distanceFrom, c.from);
    EXPECT_TRUE(Prompted(c.prompt)) << c.prompt;
    EXPECT_EQ(LastPrompt(), "Kapı/Pencere çizimini bitirin.");
    // Character 3 is Ctrl+C. The cancel takes the opening out again, so the next case clicks on an
    // uncut wall.
    Play("c 3 0;");
    EXPECT_FALSE(Running());
  }
}

TEST_F(DioModeTest, AClickOnTheBorderOfAThirdKeepsThePreviousChoice) {
  // A third of 6 m is 2 m, so these clicks lie exactly on the borders and belong to neither
  // neighbour. Trying all three earlier values shows that the choice is really kept and not
  // replaced by a fixed one.
  for (double x : {22.0, 24.0}) {  // 2 m from the start, 2 m from the end
    for (int32_t before : {TEV_DIO_FROM_START, TEV_DIO_FROM_END, TEV_DIO_FROM_MIDDLE}) {
      SCOPED_TRACE(std::to_string(x) + " " + std::to_string(before));
      TevGS().Dio().SetInt(TevDioSettings::DistanceFrom, before);
      TEV_DRAW_DIO& mode = Start();
      Play(Click(x, 20));
      ASSERT_NE(mode.PendingDio(), nullptr);
      EXPECT_EQ(DistanceFrom(), before);
      EXPECT_EQ(mode.PendingDio()->distanceFrom, before);
      Play("c 3 0;");
    }
  }
}

TEST_F(DioModeTest, SpaceMovesTheOpeningAcrossTheWallAndThreePressesBringItBack) {
  TEV_DRAW_DIO& mode = Start();
  Play(Click(21, 20));
  TEV_DIO_ENTITY* dio = mode.PendingDio();
  ASSERT_NE(dio, nullptr);
  std::vector<int32_t> snaps;
  std::vector<double> ys;
  // The state is recorded before the press, so the four entries show the start and the results of
  // three presses: left, middle, right, left. The fourth press comes after the last entry and
  // leaves the opening at middle.
  for (int i = 0; i < 4; ++i) {
    snaps.push_back(dio->snap);
    ys.push_back(dio->Y[0]);
    Play("c 32 0;");
  }
  EXPECT_EQ(snaps, (std::vector<int32_t>{TEV_DIO_SNAP_LEFT, TEV_DIO_SNAP_MIDDLE, TEV_DIO_SNAP_RIGHT,
                                          TEV_DIO_SNAP_LEFT}));
  // The axis moves only because the door is thinner than the wall; with equal thicknesses the
  // three snaps would give the same y.
  EXPECT_NE(ys[0], ys[1]);
  EXPECT_NE(ys[1], ys[2]);
  EXPECT_DOUBLE_EQ(ys[3], ys[0]);
  EXPECT_EQ(dio->snap, TEV_DIO_SNAP_MIDDLE) << "the fourth press";
}

TEST_F(DioModeTest, TheSettingsBarButtonsFlipTheLabelAndTheSymbolOfTheOpeningBeingPlaced) {
  struct Case {
    int command;
    // A pointer to member lets one loop check three different flags.
    bool TEV_DIO_ENTITY::*field;
  } cases[] = {
      {TEV_CMD_DIO_FLIP_LABEL, &TEV_DIO_ENTITY::labelDirection},
      {TEV_CMD_DIO_FLIP_ACROSS, &TEV_DIO_ENTITY::horizMirror},
      {TEV_CMD_DIO_FLIP_ALONG, &TEV_DIO_ENTITY::vertMirror},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TEV_DRAW_DIO& mode = Start();
    // The buttons are on the bar before the first click, so the command must do nothing when no
    // opening is pending.
    mode.OnCommand(c.command);  // nothing to flip yet
    Play(Click(21, 20));
    TEV_DIO_ENTITY* dio = mode.PendingDio();
    ASSERT_NE(dio, nullptr);
    // The starting value is read, not assumed, because the label's direction comes from the
    // settings. The second command must bring it back.
    bool was = dio->*c.field;
    mode.OnCommand(c.command);
    EXPECT_EQ(dio->*c.field, !was);
    mode.OnCommand(c.command);
    EXPECT_EQ(dio->*c.field, was);
    Play("c 3 0;");
  }
}

TEST_F(DioModeTest, TheSecondClickRecordsOneStepWhoseUndoGivesTheWallItsFullOutlineBack) {
  int32_t handle = wall_->handle;
  std::string whole = DioModeWallShape(*wall_);
  int steps = Steps();
  // The door built by the first click takes P4 and moves the counter to 5. Copies made for the
  // undo step must leave it there, although cloning a door normally draws a name too.
  drawing_.SetNamingCounter(TEV_NAME_WINDOW, 4);
  TEV_DRAW_DIO& mode = Start();
  Play(Click(21, 20));
  ASSERT_NE(mode.PendingDio(), nullptr);
  EXPECT_NE(DioModeWallShape(*wall_), whole) << "the wall is cut while the opening is placed";
  // The finishing click lies far from both walls: it only ends the placing and needs no wall under
  // it.
  Play(Click(40, 45));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), steps + 1);
  ASSERT_EQ(Dios().size(), 1u);
  // Both sides are looked up afresh, which shows that the door is tied to the wall now in the
  // drawing and not to a replaced copy.
  EXPECT_EQ(Dios()[0]->HostWall(), WallNow(handle));
  EXPECT_EQ(Dios()[0]->entityId.str(), "P4");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 5) << "the step's copies take no names";
  std::string cut = DioModeWallShape(*WallNow(handle));
  EXPECT_NE(cut, whole);

  Window().Document().Undo();
  EXPECT_TRUE(Dios().empty());
  // Undo has to unlink the door from its wall as well as remove it, or the wall would keep the
  // handle of a door that is gone.
  EXPECT_TRUE(WallNow(handle)->children.empty());
  EXPECT_EQ(DioModeWallShape(*WallNow(handle)), whole);

  Window().Document().Redo();
  ASSERT_EQ(Dios().size(), 1u);
  EXPECT_EQ(Dios()[0]->HostWall(), WallNow(handle));
  EXPECT_EQ(Dios()[0]->entityId.str(), "P4");
  EXPECT_EQ(DioModeWallShape(*WallNow(handle)), cut);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 5);

  // The next opening takes the next name.
  Start();
  // The second wall is used because the same opening in the first would be refused as a duplicate.
  Play(Click(21, 35) + Click(40, 45));
  ASSERT_EQ(Dios().size(), 2u);
  EXPECT_EQ(Dios()[1]->entityId.str(), "P5");
}

TEST_F(DioModeTest, PlacingTheSameOpeningTwiceLeavesOneAndWaitsForAnotherWall) {
  Start();
  Play(Click(21, 20) + Click(40, 45));
  ASSERT_EQ(Dios().size(), 1u);
  int32_t handle = wall_->handle;
  std::string cut = DioModeWallShape(*wall_);
  int steps = Steps();

  TEV_DRAW_DIO& again = Start();
  // Same click and same settings, so the new opening falls exactly on the existing one and is
  // refused at the first click, before any step is recorded.
  Play(Click(21, 20));
  EXPECT_EQ(again.PendingDio(), nullptr);
  EXPECT_TRUE(Running()) << "waits for another first click";
  EXPECT_EQ(Dios().size(), 1u);
  EXPECT_EQ(WallNow(handle)->children.size(), 1u);
  EXPECT_EQ(DioModeWallShape(*WallNow(handle)), cut) << "the refused opening's cut is put back";
  EXPECT_EQ(Steps(), steps);

  // No new Start here: the mode that refused the duplicate must still be able to place.
  Play(Click(21, 35) + Click(40, 45));
  EXPECT_EQ(Dios().size(), 2u) << "another wall takes it";
}

TEST_F(DioModeTest, AClickOnNoWallShowsItsMessageAndChangesNothing) {
  int32_t entities = drawing_.Entities()->count;
  ui_.ExpectBox(1);
  TEV_DRAW_DIO& mode = Start();
  // Both walls end at x = 26, so nothing lies within the aperture of this click.
  Play(Click(60, 10));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Kapı / pencere için bir duvar gerekli.");
  EXPECT_EQ(mode.PendingDio(), nullptr);
  EXPECT_EQ(drawing_.Entities()->count, entities);
  EXPECT_TRUE(Running());
  // The failed click must leave the mode in its first stage, where a click on a wall still starts
  // an opening.
  Play(Click(21, 20));
  EXPECT_NE(mode.PendingDio(), nullptr);
}

// The opening being placed is not always the last entity of the list: a
// refused duplicate leaves an older door there.
TEST_F(DioModeTest, CancelRemovesExactlyTheOpeningItAdded) {
  Start();
  Play(Click(21, 20) + Click(40, 45));
  ASSERT_EQ(Dios().size(), 1u);
  int32_t kept = Dios()[0]->handle;
  // A cancelled edit puts copies back: the walls are found by handle.
  int32_t wallHandle = wall_->handle, otherHandle = other_->handle;
  std::string cut = DioModeWallShape(*WallNow(wallHandle));
  std::string whole = DioModeWallShape(*WallNow(otherHandle));

  Start();
  Play(Click(21, 20));  // the same again: refused
  // Nothing is pending now and the last door in the list is the older one, so a cancel that simply
  // removed the last entity would delete it.
  Play("c 3 0;");
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dios().size(), 1u);
  EXPECT_EQ(Dios()[0]->handle, kept);

  TEV_DRAW_DIO& placing = Start();
  Play(Click(21, 35));
  ASSERT_NE(placing.PendingDio(), nullptr);
  EXPECT_EQ(Dios().size(), 2u);
  Play("c 3 0;");
  ASSERT_EQ(Dios().size(), 1u);
  EXPECT_EQ(Dios()[0]->handle, kept);
  EXPECT_TRUE(WallNow(otherHandle)->children.empty());
  EXPECT_EQ(DioModeWallShape(*WallNow(otherHandle)), whole);
  EXPECT_EQ(DioModeWallShape(*WallNow(wallHandle)), cut);

  Start();
  Play(Click(21, 35) + At("r", 21, 35));  // a right click cancels too
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dios().size(), 1u);
  EXPECT_EQ(Dios()[0]->handle, kept);
  EXPECT_TRUE(WallNow(otherHandle)->children.empty());
  EXPECT_EQ(DioModeWallShape(*WallNow(otherHandle)), whole);
}

// What the user sees between the clicks is what the second click records:
// the wall cut and the opening placed as the recorded step leaves them.
TEST_F(DioModeTest, TheWallShowsTheOpeningBeforeTheSecondClickAsTheRecordedStepLeavesIt) {
  int32_t handle = wall_->handle;
  std::string whole = DioModeWallShape(*wall_);
  TEV_DRAW_DIO& mode = Start();
  Play(Click(21, 20));
  TEV_DIO_ENTITY* pending = mode.PendingDio();
  ASSERT_NE(pending, nullptr);
  std::string shown = DioModeWallShape(*wall_);
  EXPECT_NE(shown, whole);
  // The link to the wall is already made at the first click, with the pending door as its single
  // child.
  EXPECT_EQ(wall_->children, std::vector<int32_t>{pending->handle});
  double x0 = pending->X[0], x1 = pending->X[1];
  // The wall is horizontal, so the difference in x is the door's full width.
  EXPECT_NEAR(x1 - x0, 0.9, 1e-9) << "placed in the wall as wide as the settings";
  // Nothing is left for a regeneration of the whole story to do.
  std::string bytes = TevDrawingBytes(drawing_);
  // Taken beside the bytes because the outlines are derived data; a regeneration that changed
  // either would show that the first click left work undone.
  auto outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == bytes);
  EXPECT_EQ(TevOutlines(drawing_), outlines);
  EXPECT_EQ(DioModeWallShape(*wall_), shown);

  Play(Click(40, 45));
  ASSERT_EQ(Dios().size(), 1u);
  EXPECT_EQ(DioModeWallShape(*WallNow(handle)), shown);
  // Compared with the values saved after the first click: recording the step must not move the
  // door again.
  EXPECT_DOUBLE_EQ(Dios()[0]->X[0], x0);
  EXPECT_DOUBLE_EQ(Dios()[0]->X[1], x1);
}

TEST_F(DioModeTest, ACancelledOpeningLeavesTheDrawingsBytesAsBefore) {
  const struct {
    const char* name;
    std::string script;
  } cancels[] = {
      {"a right click", At("r", 21, 20)},
      {"Ctrl+C", "c 3 0;"},
  };
  // A cancel puts a copy of the wall back: it is found by handle.
  int32_t handle = wall_->handle;
  for (const auto& c : cancels) {
    SCOPED_TRACE(c.name);
    // Taken anew for each way of cancelling, since the wall in the drawing may by then be a copy.
    std::string whole = DioModeWallShape(*WallNow(handle));
    std::string before = TevDrawingBytes(drawing_);
    int steps = Steps();
    TEV_DRAW_DIO& mode = Start();
    Play(Click(21, 20));
    ASSERT_NE(mode.PendingDio(), nullptr);
    EXPECT_FALSE(TevDrawingBytes(drawing_) == before) << "the opening is in the drawing while placed";
    Play(c.script);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Dios().empty());
    // Compares the whole drawing, so it also catches leftovers that the wall's outline does not
    // show, such as a child handle.
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    EXPECT_EQ(DioModeWallShape(*WallNow(handle)), whole);
    EXPECT_EQ(Steps(), steps);
  }
}

TEST_F(DioModeTest, UndoAndRedoOfAPlacedOpeningGiveTheBytesBeforeAndAfter) {
  std::string before = TevDrawingBytes(drawing_);
  Start();
  Play(Click(21, 20) + Click(40, 45));
  ASSERT_EQ(Dios().size(), 1u);
  std::string after = TevDrawingBytes(drawing_);
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

TEST_F(DioModeTest, TheModeShowsItsSettingsButtonAndItsThreeFlipsOnTheSettingsBar) {
  TEV_DRAW_DIO& mode = Start();
  EXPECT_EQ(mode.cursorId, 24160);
  EXPECT_EQ(LastPrompt(), "Kapı/Pencere çizilecek duvara tıklayın.");
  auto logged = [this](const std::string& entry) {
    return std::find(frame_.log.begin(), frame_.log.end(), entry) != frame_.log.end();
  };
  EXPECT_TRUE(logged("buttons 1054:54"));
  EXPECT_TRUE(logged("bar buttons 1222:222 1223:223 1224:224"));
}

TEST_F(DioModeTest, SettingsRunsTheDialogAndThenPlacesWhateverItsAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    int runs = 0;
    // The replaced dialog stays in force until the end of the loop body, so no real dialog opens
    // while the mode starts.
    TevScopedKind dialog(TEV_TYPE_DIO, [&](TevKindRecord& dio) {
      dio.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
        ++runs;
        // Neither a name nor an entity is passed: the dialog works on the current settings and not
        // on an existing door.
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(drawing, &drawing_);
        // Written whatever the answer, so the width of the placed door shows that the mode reads
        // the settings after the dialog has closed.
        TevGS().Dio().SetDouble(TevDioSettings::Width, 1.2);
        return answer;
      };
    });
    TEV_DRAW_DIO& mode = Start(1054);
    EXPECT_EQ(runs, 1);
    // Started as 1054, the mode carries on as the plain placing command 1053.
    EXPECT_EQ(mode.commandId, 1053);
    EXPECT_EQ(Window().Modes().LastCommand(), 1053) << "the repeat places, without the dialog";
    Play(Click(21, 20));
    ASSERT_NE(mode.PendingDio(), nullptr);
    EXPECT_DOUBLE_EQ(mode.PendingDio()->width, 1.2);
    Play("c 3 0;");
  }
}

}  // namespace
