// Placing bitmaps with scripted input on the view test's window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y): the rectangle following the cursor by its lower left corner, the
// click placing it as one undo step that undo and redo take back and give
// again, a right click leaving nothing, the settings command, the picture
// drawn stretched into the rectangle and erased whole, and the object edit
// reading the picture again whatever the dialog's end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annotation/annotation_kinds.h"
#include "annotation/bitmap_draw_mode.h"
#include "annotation/bitmap_entity.h"
#include "annotation/bitmap_settings_dialog.h"
#include "core/dib.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "tests/annotation/bitmap_fixture.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/object_edit.h"
#include "view/screen_output.h"

namespace bitmap_draw_mode_test {

// Placing commands are run on the test window by short mouse scripts, and the tests then look at
// what the drawing, the undo list and the recording canvas hold. Start asks the mode factory for a
// command's mode and hands it to the window, Play feeds it the steps built by At and Click, and
// Running tells whether the command is still active. A new bitmap takes its size and path from the
// global settings, so a test writes those before it starts a command. Entities are looked up
// afresh after undo, redo and an edit, while the handle copied earlier shows that it is the same
// bitmap.
class BitmapModeTest : public ModeTest, public TevBitmapPictures {
 protected:
  // Node locking and snapping are set to zero so that the corner lands where the script puts the
  // cursor: the tests compare coordinates such as 12 and 14 exactly.
  BitmapModeTest() {
    TevRegisterAnnotationKinds();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }

  // The window owns the started mode, so the returned pointer is good only while the command runs.
  // It is null when the mode is of another class or has already ended.
  TEV_DRAW_BMP* Start(int command = TEV_CMD_BMP) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    // Checked before the move below, which leaves this pointer empty.
    EXPECT_NE(dynamic_cast<TEV_DRAW_BMP*>(mode.get()), nullptr);
    w.Modes().Start(std::move(mode));
    return Running();
  }
  TEV_DRAW_BMP* Running() { return dynamic_cast<TEV_DRAW_BMP*>(Window().Modes().Main()); }
  // One script step: a letter, the pixel column and the pixel row, the world y being flipped.
  // World (12, 14) with "m" gives "m 12 36;". Rounding comes before the cast, so 9.9999 becomes 10
  // and not 9.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The cursor is moved to the point before the button goes down there: (10, 10) gives "m 10 40;l
  // 10 40;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  std::vector<TEV_BITMAP_ENTITY*> Bitmaps() {
    std::vector<TEV_BITMAP_ENTITY*> out;
    for (TEV_BITMAP_ENTITY* e : TevEntitiesOf<TEV_BITMAP_ENTITY>(drawing_.Entities())) out.push_back(e);
    return out;
  }
  // Places one bitmap of the settings at (x, y).
  TEV_BITMAP_ENTITY* PlaceAt(double x, double y) {
    EXPECT_NE(Start(), nullptr);
    // The cursor first stops three metres short on both axes, so the waiting rectangle has been
    // shown elsewhere before it is brought to the point and clicked down.
    Play(At("m", x - 3, y - 3) + Click(x, y));
    // Holds only for a drawing that had no bitmap before. The null returned below lets the caller
    // stop at its own ASSERT.
    EXPECT_EQ(Bitmaps().size(), 1u);
    return Bitmaps().empty() ? nullptr : Bitmaps().back();
  }
  // The pictures a fresh paint of the window stretches.
  std::vector<TevRecordingCanvas::Call> PaintedPictures() {
    // What the mode drew on the canvas while the script played is dropped, so only this paint is
    // counted.
    canvas_.Clear();
    Window().Paint(canvas_);
    std::vector<TevRecordingCanvas::Call> out;
    for (const auto& call : canvas_.Calls())
      if (call.kind == TevRecordingCanvas::Kind::StretchedImage) out.push_back(call);
    return out;
  }
};

TEST_F(BitmapModeTest, TheRectangleFollowsTheCursorAndAClickPlacesItAsOneStepThatUndoAndRedoTakeAndGive) {
  const std::string file = Picture("plan.bmp", 4, 2);
  Settings(20, 10, file);
  TEV_DRAW_BMP* mode = Start();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(LastPrompt(), "") << "no prompt";
  // Two moves, so the second finds a rectangle already following the cursor. The corner must be at
  // the last position, not at the first.
  Play(At("m", 10, 10) + At("m", 12, 14));
  ASSERT_NE(mode->Pending(), nullptr);
  EXPECT_DOUBLE_EQ(mode->Pending()->X[0], 12) << "its lower left corner at the cursor";
  EXPECT_DOUBLE_EQ(mode->Pending()->Y[0], 14);
  // Only a multiple of four is asked for, because drawing and taking back the outline each add
  // their own set of sides.
  EXPECT_EQ(InvertedLines().size() % 4, 0u);
  EXPECT_FALSE(InvertedLines().empty()) << "its four sides drawn inverted";
  EXPECT_TRUE(Bitmaps().empty()) << "nothing in the drawing before the click";
  // Counted after the moves, so the one step more expected below can come only from the click.
  const int steps = Steps();
  Play(Click(10, 10));
  EXPECT_EQ(Running(), nullptr) << "one bitmap a command";
  ASSERT_EQ(Bitmaps().size(), 1u);
  TEV_BITMAP_ENTITY* placed = Bitmaps()[0];
  // Copied now, because the entity leaves the drawing at the undo and the placed pointer is not
  // used after it.
  const int32_t handle = placed->handle;
  EXPECT_DOUBLE_EQ(placed->X[0], 10);
  EXPECT_DOUBLE_EQ(placed->Y[0], 10);
  EXPECT_DOUBLE_EQ(placed->width, 20);
  EXPECT_EQ(placed->path, file);
  ASSERT_NE(placed->Picture(), nullptr) << "the picture read at the click";
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified()) << "so closing asks to save it";

  Window().Document().Undo();
  EXPECT_TRUE(Bitmaps().empty());
  Window().Document().Redo();
  ASSERT_EQ(Bitmaps().size(), 1u);
  EXPECT_EQ(Bitmaps()[0]->handle, handle);
  ASSERT_NE(Bitmaps()[0]->Picture(), nullptr) << "the picture read again with the redone bitmap";
  EXPECT_EQ(Bitmaps()[0]->Picture()->Width(), 4);
}

TEST_F(BitmapModeTest, ThePictureIsStretchedIntoItsRectangleWhateverItsProportionsAndErasedWhole) {
  // A picture four times as high as wide goes into a rectangle twice as wide as high, so keeping
  // its proportions would show at once in the recorded call.
  Settings(20, 10, Picture("tall.bmp", 2, 8));
  TEV_BITMAP_ENTITY* bitmap = PlaceAt(10, 10);
  ASSERT_NE(bitmap, nullptr);
  std::vector<TevRecordingCanvas::Call> pictures = PaintedPictures();
  ASSERT_EQ(pictures.size(), 1u);
  // World (10, 10)-(30, 20) is pixels x 10 to 30, y 30 to 40.
  EXPECT_EQ(pictures[0], (TevRecordingCanvas::Call{TevRecordingCanvas::Kind::StretchedImage, 10, 30, 20, 10, 2, 8}));

  canvas_.Clear();
  TevScreenOutput& screen = Window().Screen();
  screen.DrawOn(canvas_, [&] { bitmap->Erase(screen); });
  // Erasing may record other shapes too. It is enough that one fill covers exactly pixels (10, 30)
  // to (30, 40).
  bool filled = false;
  for (const auto& shape : canvas_.Shapes())
    if (shape.kind == TevRecordingCanvas::ShapeKind::Fill && shape.x1 == 10 && shape.y1 == 30 && shape.x2 == 30 &&
        shape.y2 == 40)
      filled = true;
  EXPECT_TRUE(filled) << "the whole rectangle in the background colour, not only its outline";
  EXPECT_TRUE(canvas_.Calls().empty()) << "no picture drawn while erasing";
}

TEST_F(BitmapModeTest, AMissingFileDrawsNothingAndThePlacedBitmapIsStillPicked) {
  Settings(20, 10, pictures_ / "yok.bmp");
  TEV_BITMAP_ENTITY* bitmap = PlaceAt(10, 10);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(PaintedPictures().empty());
  // World (20, 15) is the centre of the rectangle, five metres from its nearest side, so a pick by
  // the outline alone would miss it.
  EXPECT_EQ(Window().PickEntityAt({20, 15}, {}), bitmap) << "a click inside its rectangle";
}

TEST_F(BitmapModeTest, ARightClickBeforeTheClickLeavesNothing) {
  Settings(20, 10, Picture("plan.bmp", 4, 2));
  const int steps = Steps();
  ASSERT_NE(Start(), nullptr);
  Play(At("m", 10, 10) + At("r", 10, 10));
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(Bitmaps().empty());
  // A cancelled command must not leave an empty undo step behind either.
  EXPECT_EQ(Steps(), steps);
}

TEST_F(BitmapModeTest, TheSettingsCommandRunsTheDialogThenPlacesAndRepeatsAsThePlacingCommand) {
  const std::string file = Picture("plan.bmp", 4, 2);
  // The answers are queued before Start, since the dialog has run by the time Start returns the
  // mode.
  ui_.ExpectFile(file);
  ui_.ExpectDialog(TEV_DLG_BITMAP_SETTINGS, [](TevMemoryDialogWindow& dialog) {
    dialog.SetItemText(TEV_IDC_BITMAP_WIDTH, "6");
    dialog.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    dialog.ClickItem(TEV_IDOK);
  });
  TEV_DRAW_BMP* mode = Start(TEV_CMD_BMP_SETTINGS);
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(mode->Pending(), nullptr);
  EXPECT_DOUBLE_EQ(mode->Pending()->width, 6);
  EXPECT_EQ(mode->Pending()->path, file);
  // The remembered command is the plain placing one, so repeating it places another bitmap without
  // opening the dialog again.
  EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_BMP);
  Play(Click(5, 5));
  ASSERT_EQ(Bitmaps().size(), 1u);

  ui_.ExpectDialog(TEV_DLG_BITMAP_SETTINGS, [](TevMemoryDialogWindow& dialog) { dialog.ClickItem(TEV_IDCANCEL); });
  // Cancel ends only the dialog: a placing mode still starts.
  ASSERT_NE(Start(TEV_CMD_BMP_SETTINGS), nullptr);
  EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_BMP) << "also after Cancel";
  // Ends the mode that was started after the Cancel, so the test leaves no command running.
  Play(At("r", 5, 5));
}

TEST_F(BitmapModeTest, TheObjectEditReadsThePictureAgainAfterCancelAndRecordsAnOkAsOneStep) {
  const std::string first = Picture("plan.bmp", 4, 2);
  Settings(20, 10, first);
  TEV_BITMAP_ENTITY* bitmap = PlaceAt(10, 10);
  ASSERT_NE(bitmap, nullptr);
  const int32_t handle = bitmap->handle;
  const int steps = Steps();

  Picture("plan.bmp", 5, 3);  // the file changed on disk
  ui_.ExpectDialog(TEV_DLG_BITMAP_SETTINGS, [](TevMemoryDialogWindow& dialog) { dialog.ClickItem(TEV_IDCANCEL); });
  EXPECT_FALSE(TevObjectEditEntity(Window(), *bitmap, nullptr));
  ASSERT_NE(bitmap->Picture(), nullptr);
  EXPECT_EQ(bitmap->Picture()->Width(), 5) << "read again though the dialog was cancelled";
  EXPECT_EQ(Steps(), steps);

  const std::string second = Picture("logo.bmp", 7, 7);
  ui_.ExpectFile(second);
  ui_.ExpectDialog(TEV_DLG_BITMAP_SETTINGS, [](TevMemoryDialogWindow& dialog) {
    EXPECT_EQ(dialog.ItemText(TEV_IDC_BITMAP_WIDTH), "20") << "the bitmap's own values";
    dialog.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    dialog.SetItemText(TEV_IDC_BITMAP_HEIGHT, "4");
    dialog.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevObjectEditEntity(Window(), *bitmap, nullptr));
  ASSERT_EQ(Bitmaps().size(), 1u);
  // Looked up again rather than relying on the pointer from before the edit.
  bitmap = Bitmaps()[0];
  EXPECT_EQ(bitmap->path, second);
  EXPECT_DOUBLE_EQ(bitmap->height, 4);
  ASSERT_NE(bitmap->Picture(), nullptr);
  EXPECT_EQ(bitmap->Picture()->Width(), 7);
  EXPECT_EQ(Steps(), steps + 1);
  // OK in this dialog writes to the settings of new bitmaps, so the object edit has to put them
  // back: they must name the first file and not the second.
  EXPECT_EQ(TevGS().Bitmap().Text(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize), first)
      << "the settings of new bitmaps stay as they were";

  Window().Document().Undo();
  ASSERT_EQ(Bitmaps().size(), 1u);
  EXPECT_EQ(Bitmaps()[0]->handle, handle);
  EXPECT_EQ(Bitmaps()[0]->path, first);
  EXPECT_DOUBLE_EQ(Bitmaps()[0]->height, 10);
  ASSERT_NE(Bitmaps()[0]->Picture(), nullptr);
  // Five pixels wide and not four: the path leads to the file as it was rewritten above, not to
  // the picture first placed.
  EXPECT_EQ(Bitmaps()[0]->Picture()->Width(), 5);
  Window().Document().Redo();
  ASSERT_EQ(Bitmaps().size(), 1u);
  EXPECT_EQ(Bitmaps()[0]->path, second);
}

}  // namespace bitmap_draw_mode_test
