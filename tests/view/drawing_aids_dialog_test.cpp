// The drawing aids dialog driven by control id: the window's switches and
// spacings shown, set in the window and stored as the defaults of new
// windows on OK, a zero spacing kept out, an empty or unreadable one
// refused, and Cancel changing nothing.
#include "view/drawing_aids_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/dxf_document.h"
#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/support/number_box_refusal.h"
#include "tests/view/view_test_support.h"

namespace {

using F = TevDrawingAidsSettings;

// ViewTest supplies the window and the scripted user interface; each test sets the window's
// values, lets a script work the dialog, then reads the window and the global settings.
class DrawingAidsDialog : public ViewTest {
 protected:
  // The script is queued before RunModal, which blocks until the script has ended the dialog.
  // Checks inside a script therefore see the controls, and those after Run see what was applied.
  // Returns the id the dialog ended with.
  int Run(TevScriptedUserInterface::DialogScript script) {
    CTevDrawingAidsDialog dialog(nullptr, Window());
    ui_.ExpectDialog(TEV_DLG_DRAWING_AIDS, std::move(script));
    return dialog.RunModal();
  }
  // Ortho and lock to grid live in the document's header, not in Aids(), so the tests have to look
  // in both places.
  DxfHeader& Header() { return *Window().Drawing().Document()->header; }
};

// Every switch on, both spacings typed.
void SetAll(TevMemoryDialogWindow& w, const char* x, const char* y) {
  // All six boxes are ticked whatever they showed, so an applied dialog leaves 1 in each switch
  // and a refused one leaves the old values. The spacings are raw text and may be unreadable on
  // purpose.
  for (int id : {TEV_IDC_AIDS_ORTHO, TEV_IDC_AIDS_LOCK_TO_GRID, TEV_IDC_AIDS_AXIS_BORDER, TEV_IDC_AIDS_CONTOURS,
                 TEV_IDC_AIDS_GRID, TEV_IDC_AIDS_SHOW_NODES})
    w.SetCheck(id, TEV_BST_CHECKED);
  w.SetItemText(TEV_IDC_AIDS_GRID_X, x);
  w.SetItemText(TEV_IDC_AIDS_GRID_Y, y);
}

}  // namespace

TEST_F(DrawingAidsDialog, OkSetsTheWindowAndTheDefaultsOfNewWindows) {
  Window().Aids().gridX = 0.5;
  Window().Aids().gridY = 0.25;
  Window().Aids().gridOn = 0;
  // Ortho starts on and the grid off, so the script sees one ticked and one clear box.
  Header().orthoMode = 1;
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_AIDS_GRID_X), "0.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_AIDS_GRID_Y), "0.25");
    EXPECT_EQ(w.CheckState(TEV_IDC_AIDS_ORTHO), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_AIDS_GRID), TEV_BST_UNCHECKED);
    SetAll(w, "2", "3.5");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  const TevDrawingAids& aids = Window().Aids();
  EXPECT_EQ(aids.gridX, 2);
  EXPECT_EQ(aids.gridY, 3.5);
  EXPECT_EQ(aids.gridOn, 1);
  EXPECT_EQ(aids.axisBorderShown, 1);
  EXPECT_EQ(aids.contourShown, 1);
  EXPECT_EQ(aids.showNodes, 1);
  // The lock to grid box ends up as the header's snapMode.
  EXPECT_EQ(Header().snapMode, 1);
  EXPECT_EQ(Header().orthoMode, 1);
  // A window opened now starts with the dialog's values.
  TevDrawingAids fresh = TevDefaultDrawingAids();
  EXPECT_EQ(fresh.gridX, 2);
  EXPECT_EQ(fresh.gridY, 3.5);
  EXPECT_EQ(fresh.gridOn, 1);
  EXPECT_EQ(fresh.contourShown, 1);
  // The two switches that a window keeps in its document header are stored in the defaults as
  // flags.
  EXPECT_TRUE(TevGS().DrawingAids().Flag(F::LockToGrid));
  EXPECT_TRUE(TevGS().DrawingAids().Flag(F::Ortho));
}

TEST_F(DrawingAidsDialog, AZeroSpacingKeepsTheOldOneAndTheRestIsApplied) {
  Window().Aids().gridX = 0.5;
  Window().Aids().gridY = 0.25;
  // The default differs from the window's 0.5, so a zero that copied the window's spacing into the
  // defaults would show.
  TevGS().DrawingAids().SetDouble(F::GridX, 1.5);
  Run([](TevMemoryDialogWindow& w) {
    // "0,0" is zero with a decimal comma: it counts as a zero spacing, not as unreadable text.
    SetAll(w, "0", "0,0");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Window().Aids().gridX, 0.5);
  EXPECT_EQ(Window().Aids().gridY, 0.25);
  EXPECT_EQ(TevGS().DrawingAids().Double(F::GridX), 1.5);
  // A zero skips only its own spacing; the switches ticked beside it still take effect.
  EXPECT_EQ(Window().Aids().gridOn, 1);
}

TEST_F(DrawingAidsDialog, AnEmptyOrUnreadableSpacingIsRefusedAndNothingChanges) {
  Window().Aids().gridX = 0.5;
  Window().Aids().gridY = 0.25;
  Window().Aids().gridOn = 0;
  const TevGeneralSettings settings = TevGS();
  // Each row names the box at fault. In the second, x is a good "1" and must still not be applied,
  // because y is empty. "1,2,3" has a second comma and is no number.
  for (auto [x, y, refused] : {std::tuple{"x", "1", TEV_IDC_AIDS_GRID_X}, std::tuple{"1", "", TEV_IDC_AIDS_GRID_Y},
                               std::tuple{"1,2,3", "1", TEV_IDC_AIDS_GRID_X}}) {
    SCOPED_TRACE(std::string(x) + " " + y);
    // This answers the message box, not the dialog.
    ui_.ExpectBox(TEV_IDOK);
    // Copies: a lambda may not name a structured binding in every compiler.
    Run([&, x = x, y = y, refused = refused](TevMemoryDialogWindow& w) {
      SetAll(w, x, y);
      w.ClickItem(TEV_IDOK);
      // A refusal leaves the dialog open with the focus on the box at fault, so the script has to
      // cancel it or RunModal would not return.
      EXPECT_FALSE(w.Ended());
      EXPECT_EQ(w.FocusedItem(), refused);
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
    EXPECT_EQ(Window().Aids().gridX, 0.5);
    EXPECT_EQ(Window().Aids().gridY, 0.25);
    // The grid box was ticked, so a 0 here shows that nothing is applied before both spacings have
    // been read.
    EXPECT_EQ(Window().Aids().gridOn, 0);
    EXPECT_TRUE(TevGS() == settings);
  }
  // A single decimal comma is accepted: "1,5" gives 1.5 and "0,75" gives 0.75.
  Run([](TevMemoryDialogWindow& w) {
    SetAll(w, "1,5", "0,75");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Window().Aids().gridX, 1.5);
  EXPECT_EQ(Window().Aids().gridY, 0.75);
}

TEST_F(DrawingAidsDialog, CancelLeavesTheWindowAndTheSettings) {
  TevDrawingAids before = Window().Aids();
  TevGeneralSettings settings = TevGS();
  Run([](TevMemoryDialogWindow& w) {
    SetAll(w, "7", "8");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(Window().Aids().gridX, before.gridX);
  EXPECT_EQ(Window().Aids().gridOn, before.gridOn);
  EXPECT_EQ(Header().snapMode, 0);
  EXPECT_TRUE(TevGS() == settings);
}

// A spacing is a size: zero keeps it without a word, a negative or one
// beyond the drawing's range is refused with a message, the window's and
// the defaults' spacings as they were.
TEST_F(DrawingAidsDialog, ASpacingBelowZeroOrBeyondTheDrawingIsRefusedWithAMessage) {
  // The loop below writes to the global defaults, so they are kept here and put back at the end.
  const TevGeneralSettings saved = TevGS();
  auto open = [this] { CTevDrawingAidsDialog(nullptr, Window()).RunModal(); };
  // Each entry ties a control to the value it should change. y and defaultY type into the same
  // control, but one reads the window's spacing and the other the stored default.
  const TevDialogNumberBox x{"grid x", TEV_DLG_DRAWING_AIDS, open, TEV_IDC_AIDS_GRID_X,
                             [this] { return Window().Aids().gridX; }},
      y{"grid y", TEV_DLG_DRAWING_AIDS, open, TEV_IDC_AIDS_GRID_Y, [this] { return Window().Aids().gridY; }},
      defaultY{"default grid y", TEV_DLG_DRAWING_AIDS, open, TEV_IDC_AIDS_GRID_Y,
               [] { return TevGS().DrawingAids().Double(F::GridY); }};
  // Each row holds the box, the typed text, the message expected (null for none) and the value
  // afterwards. "0,5" gives 0.5; "0" and the refused texts leave the 2 set before each row.
  const TevBoxTyping typings[] = {
      {&x, "0,5", nullptr, 0.5},
      {&x, "0", nullptr, 2},
      {&x, "-3", kTevDrawingSizeRefused, 2},
      {&x, "10000000,5", kTevDrawingSizeRefused, 2},
      {&x, "1e12", kTevDrawingSizeRefused, 2},
      {&y, "-3", kTevDrawingSizeRefused, 2},
      {&defaultY, "1,5", nullptr, 1.5},
      {&defaultY, "-3", kTevDrawingSizeRefused, 2},
  };
  for (const TevBoxTyping& typing : typings) {
    // Set anew for each row, or the 0.5 accepted by the first would still stand where the second
    // expects 2.
    Window().Aids().gridX = Window().Aids().gridY = 2;
    TevGS().DrawingAids().SetDouble(F::GridX, 2);
    TevGS().DrawingAids().SetDouble(F::GridY, 2);
    TevCheckBoxTyping(ui_, typing);
  }
  TevGS() = saved;
}
