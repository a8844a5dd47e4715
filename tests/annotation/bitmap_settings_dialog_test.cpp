// The bitmap settings dialog run on a window in memory: the height
// following a typed width in the picture's proportions (never divided by
// a zero width), the proportional box, OK keeping a stored size for a zero,
// the file chosen by a click on the preview with unreadable pictures and
// over-long paths told, Cancel writing nothing, and the preview drawn
// fitted inside its frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annotation/bitmap_settings_dialog.h"
#include "platform/memory_dialog_window.h"
#include "tests/annotation/bitmap_fixture.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_user_interface.h"

namespace bitmap_settings_dialog_test {

using F = TevBitmapSettings;

// The settings dialog is opened in memory and driven by a script that types, clicks and looks at
// its items. Run queues the script with the scripted user interface, opens the dialog modally and
// returns the code it ended with. File choices and message boxes are queued too, and must be there
// before Run because they are used up while it is under way. Inside the script the tests see the
// dialog's working values, and after Run they read the global settings to learn what was really
// stored.
class BitmapDialogTest : public ::testing::Test, public TevBitmapPictures {
 protected:
  // The script gets the dialog for its preview and the window for its items. Captures by reference
  // hold, because the script runs inside RunModal, before this method returns.
  int Run(const std::function<void(CTevBitmapSettingsDialog&, TevMemoryDialogWindow&)>& script) {
    CTevBitmapSettingsDialog dialog(nullptr);
    ui_.ExpectDialog(TEV_DLG_BITMAP_SETTINGS, [&](TevMemoryDialogWindow& window) {
      script(dialog, window);
      // A script that only looks leaves the dialog open, and Cancel then ends it without storing
      // anything. One that has clicked OK or Cancel itself is left alone, so its own result is
      // returned.
      if (!window.Ended()) window.ClickItem(TEV_IDCANCEL);
    });
    return dialog.RunModal();
  }
  // The path in the stored settings, which may differ from the preview's file until OK is clicked.
  static std::string Path() { return TevGS().Bitmap().Text(F::FileName, F::FileNameSize); }

  TevScriptedUserInterface ui_;
};

TEST_F(BitmapDialogTest, OpensOnTheSettingsWithThePictureAndTheBoxCleared) {
  const std::string file = Picture("plan.bmp", 200, 100);
  Settings(3, 2, file);
  Run([&](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Bitmap Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_WIDTH), "3");
    // For a width of 3 the 200 x 100 picture would give 1.5, so the 2 shows that opening the
    // dialog computes nothing.
    EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_HEIGHT), "2") << "shown as stored, not from the picture";
    EXPECT_EQ(w.CheckState(TEV_IDC_BITMAP_PROPORTIONAL), TEV_BST_UNCHECKED);
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_BITMAP_HEIGHT));
    EXPECT_EQ(d.Preview().File(), file);
    ASSERT_NE(d.Preview().Picture(), nullptr);
  });
}

TEST_F(BitmapDialogTest, TheHeightFollowsATypedWidthInThePicturesProportionsButNeverAZeroWidth) {
  Settings(3, 2, Picture("plan.bmp", 200, 100));
  struct Case {
    const char* typed;
    const char* height;
  };
  // The rows run in order in one open dialog. The first sets the height to 2 and the next three
  // must leave that value alone, so moving a row changes what the others have to expect.
  const Case cases[] = {
      {"4", "2"},      // 200 x 100 pixels: half the width, with the box cleared
      {"0", "2"},      // zero gives no height: the one before stays
      {"", "2"},       // nor does an empty box
      {".", "2"},      // nor a text that is no number yet
      {"7.5", "3.75"},
  };
  Run([&](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_BITMAP_WIDTH, "");
    w.TypeText(TEV_IDC_BITMAP_WIDTH, "3");
    // 3 x 100 / 200 = 1.5, replacing the stored height of 2.
    EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_HEIGHT), "1.5") << "typed as a user types";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      w.SetItemText(TEV_IDC_BITMAP_WIDTH, c.typed);
      // The change notice is sent by hand after the whole text is in place. Typed key by key,
      // "7.5" would also pass through "7" and "7." on its way.
      d.OnCommand(w, TEV_IDC_BITMAP_WIDTH, TEV_EN_CHANGE);
      EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_HEIGHT), c.height);
    }
  });
}

TEST_F(BitmapDialogTest, WithoutAPictureTheHeightStaysAsTyped) {
  Settings(3, 2, pictures_ / "yok.bmp");
  Run([](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow& w) {
    EXPECT_EQ(d.Preview().Picture(), nullptr);
    w.SetItemText(TEV_IDC_BITMAP_WIDTH, "");
    w.TypeText(TEV_IDC_BITMAP_WIDTH, "8");
    // Checking the box is the second way to have the height recomputed, and without a picture it
    // must leave the stored 2 as well.
    w.ClickItem(TEV_IDC_BITMAP_PROPORTIONAL);
    EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_HEIGHT), "2");
  });
}

TEST_F(BitmapDialogTest, CheckingTheProportionalBoxLocksTheHeightAndRecomputesItAtOnce) {
  Settings(3, 2, Picture("plan.bmp", 200, 100));
  Run([](CTevBitmapSettingsDialog&, TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_BITMAP_PROPORTIONAL);
    EXPECT_EQ(w.CheckState(TEV_IDC_BITMAP_PROPORTIONAL), TEV_BST_CHECKED);
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_BITMAP_HEIGHT));
    // The height opened at 2 and no width was typed, so the click alone brings 3 x 100 / 200.
    EXPECT_EQ(w.ItemText(TEV_IDC_BITMAP_HEIGHT), "1.5");
    w.ClickItem(TEV_IDC_BITMAP_PROPORTIONAL);
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_BITMAP_HEIGHT));
  });
}

TEST_F(BitmapDialogTest, OkStoresTheSizesAndPathButKeepsAStoredSizeForAZero) {
  const std::string file = Picture("plan.bmp", 4, 4);
  Settings(3, 2, "");
  // Answers the file dialog that the click on the preview opens further down.
  ui_.ExpectFile(file);
  int result = Run([](CTevBitmapSettingsDialog&, TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_BITMAP_WIDTH, "0");
    w.SetItemText(TEV_IDC_BITMAP_HEIGHT, "5.5");
    w.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(result, TEV_IDOK);
  EXPECT_DOUBLE_EQ(TevGS().Bitmap().Double(F::Width), 3) << "a width of 0 keeps the stored one";
  // The two sizes are judged separately: the refused width does not keep the new height from being
  // stored.
  EXPECT_DOUBLE_EQ(TevGS().Bitmap().Double(F::Height), 5.5);
  EXPECT_EQ(Path(), file);
  ASSERT_EQ(ui_.FileDialogs().size(), 1u);
  EXPECT_EQ(ui_.FileDialogs()[0].title, "BMP Yükle");
  EXPECT_EQ(ui_.FileDialogs()[0].filter, "BMP Dosyaları (*.bmp)|*.bmp|");
  EXPECT_EQ(ui_.FileDialogs()[0].defaultExtension, "BMP");
  EXPECT_FALSE(ui_.FileDialogs()[0].save);
}

TEST_F(BitmapDialogTest, CancelWritesNothingAndACancelledFileDialogKeepsThePicture) {
  const std::string file = Picture("plan.bmp", 4, 4);
  Settings(3, 2, file);
  ui_.ExpectFile("");
  int result = Run([&](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    EXPECT_EQ(d.Preview().File(), file);
    EXPECT_NE(d.Preview().Picture(), nullptr);
    // A changed width gives Cancel something to throw away. Had it been stored, the check below
    // would find 9 instead of 3.
    w.SetItemText(TEV_IDC_BITMAP_WIDTH, "9");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(result, TEV_IDCANCEL);
  EXPECT_DOUBLE_EQ(TevGS().Bitmap().Double(F::Width), 3);
  EXPECT_EQ(Path(), file);
}

// A chosen file that gives no picture is told with the reason, and kept:
// it may be readable later. A path longer than the settings' field is told
// and never cut into another path.
TEST_F(BitmapDialogTest, AnUnreadableChoiceIsToldAndAnOverLongPathRefused) {
  const std::string file = Picture("plan.bmp", 4, 4);
  // Declares 49.4 million pixels in a file of a few bytes, well over the limit of 4096 x 4096,
  // which is 16,777,216.
  const std::string big = RunLengthPicture("big.bmp", 24700000, 2);
  Settings(3, 2, file);
  // Files and boxes are queued in the order the two clicks need them: a choice and its message,
  // then the next choice and its message.
  ui_.ExpectFile(big);
  ui_.ExpectBox(TEV_IDOK);
  // The slash, 1600 letters and the extension make 1605 characters, six more than the field can
  // hold.
  ui_.ExpectFile("/" + std::string(1600, 'c') + ".bmp");
  ui_.ExpectBox(TEV_IDOK);
  Run([&](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    EXPECT_EQ(d.Preview().File(), big);
    EXPECT_EQ(d.Preview().Picture(), nullptr);
    w.ClickItem(TEV_IDC_BITMAP_PREVIEW);
    EXPECT_EQ(d.Preview().File(), big) << "the over-long path is not taken";
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(ui_.Boxes().size(), 2u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Resim çok büyük.");
  EXPECT_EQ(ui_.Boxes()[1].text, "Dosyanın yolu çok uzun: en çok 1599 karakter olabilir.");
  // OK stores the first choice although it shows no picture, and nothing of the refused second
  // path gets in.
  EXPECT_EQ(Path(), big);
}

TEST_F(BitmapDialogTest, ThePreviewDrawsThePictureFittedAndCentredInsideABlackFrame) {
  Settings(3, 2, Picture("plan.bmp", 200, 100));
  Run([](CTevBitmapSettingsDialog& d, TevMemoryDialogWindow&) {
    TevRecordingCanvas canvas;
    // The dialog gives out its preview as const, while drawing it needs a changeable one.
    auto& preview = const_cast<CTevBmpPreviewButton&>(d.Preview());
    preview.DrawItem(canvas, {0, 0, 100, 100}, false, false);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    // The 200 x 100 picture is halved to 100 x 50 to fit the width. The 50 rows left over are
    // shared above and below, so it starts at row 25.
    EXPECT_EQ(canvas.Calls()[0],
              (TevRecordingCanvas::Call{TevRecordingCanvas::Kind::StretchedImage, 0, 25, 100, 50, 200, 100}));
    ASSERT_EQ(canvas.PenShapes().size(), 1u);
    // The right and bottom of the item's rectangle lie just outside it, so the frame runs at 99
    // and not at 100. The first point comes again at the end to close it.
    EXPECT_EQ(canvas.PenShapes()[0].points,
              (std::vector<TevPoint>{{0, 0}, {99, 0}, {99, 99}, {0, 99}, {0, 0}}));
    EXPECT_EQ(canvas.PenShapes()[0].pen.color, TevArgb(0, 0, 0)) << "solid black";
  });
}

}  // namespace bitmap_settings_dialog_test
