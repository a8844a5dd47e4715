// The small settings dialogs driven by control id: each shows the values it
// edits, writes them on OK only, and Cancel leaves every byte as it was.
// The limits dialog refuses corners in the wrong order and stays open; the
// pick window's "<< Seç" ends with its own number and stores nothing.
#include <gtest/gtest.h>

#include "controls/color_select_dialog.h"
#include "controls/tab_control.h"
#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "shell/limits_settings_dialog.h"
#include "shell/pick_window_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/primitive_object_dialog.h"
#include "shell/project_settings_dialog.h"
#include "tests/shell/shell_fixture.h"
#include "view/graph_window.h"

namespace {

using F = TevDrawingAidsSettings;

// The base fixture puts the general settings back to their defaults after each test, so a test
// here may change TevGS() freely. The dialogs need no started application: each is built with a
// null parent and worked by its script.
class SettingsDialogs : public ShellTest {
 protected:
  // Runs the dialog once with the script working it; the result.
  template <typename Dialog>
  int Run(Dialog& dialog, int templateId, TevScriptedUserInterface::DialogScript script) {
    // The script has to be queued before RunModal, which returns only once the dialog has ended
    // and so leaves no moment to work its controls from outside.
    ui_.ExpectDialog(templateId, std::move(script));
    return dialog.RunModal();
  }
  static bool Checked(TevMemoryDialogWindow& w, int id) { return w.CheckState(id) == TEV_BST_CHECKED; }
};

// Every control of the preferences set away from what it showed.
void ChangeEveryPreference(TevMemoryDialogWindow& w) {
  // Each box is flipped from the state it shows, not set to a fixed one, so it differs from the
  // stored flag whatever that was. Calling this twice in one dialog would put the boxes back.
  for (int id : {TEV_IDC_PREF_COLUMN_AXES, TEV_IDC_PREF_AUTO_SAVE, TEV_IDC_PREF_BLOCK_COORDINATES,
                 TEV_IDC_PREF_FAST_DRAWING, TEV_IDC_PREF_TURKISH_LETTERS, TEV_IDC_PREF_FOLLOW_COLUMNS,
                 TEV_IDC_PREF_FOLLOW_BEAMS, TEV_IDC_PREF_FOLLOW_WALLS, TEV_IDC_PREF_FOLLOW_STAIRS,
                 TEV_IDC_PREF_FOLLOW_FOUNDATIONS, TEV_IDC_PREF_FOLLOW_OTHERS})
    w.SetCheck(id, w.CheckState(id) == TEV_BST_CHECKED ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
  // The texts are fixed values, so a test that wants to see a change must start from others: the
  // first test stores 12 minutes and finds 7 after OK.
  w.SetItemText(TEV_IDC_PREF_AUTO_SAVE_MINUTES, "7");
  w.SetItemText(TEV_IDC_PREF_PICK_DISTANCE, "9");
  w.SetItemText(TEV_IDC_PREF_NODE_RADIUS, "3");
  w.SetItemText(TEV_IDC_PREF_NODE_SKIP, "2.5");
  w.SelectItem(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE, 2);
}

}  // namespace

TEST_F(SettingsDialogs, PreferencesShowTheSettingsAndOkStoresEveryControl) {
  // A view writes into and reads from the live settings, so the same variable prepares the values
  // before the dialog and sees what OK stored after it.
  TevByteView aids = TevGS().DrawingAids();
  aids.SetInt(F::Background, 250);
  aids.SetInt(F::NodeColor, 44);
  aids.SetInt(F::AutoSaveMinutes, 12);
  aids.SetFlag(F::AutoSave, false);
  TevSetNodeFollows(F::Stairs, true);
  // The page goes in by pointer and is the dialog's memory of where it was left. With 1 the node
  // radius shows and the background does not, and as the script never turns the page it is still 1
  // at the end.
  int32_t page = 1;
  CTevPreferencesDialog dialog(nullptr, &page);
  std::string chosenType;
  EXPECT_EQ(Run(dialog, TEV_DLG_PREFERENCES, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_PREF_AUTO_SAVE_MINUTES), "12");
    // The skip factor is left at its default, so the expected text is made with the dialog's own
    // formatter instead of a number written here.
    EXPECT_EQ(w.ItemText(TEV_IDC_PREF_NODE_SKIP), TevDialogDoubleText(aids.Double(F::NodeSkipFactor)));
    EXPECT_FALSE(Checked(w, TEV_IDC_PREF_AUTO_SAVE));
    EXPECT_TRUE(Checked(w, TEV_IDC_PREF_FOLLOW_STAIRS));
    EXPECT_EQ(w.ComboBox(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE)->GetText(
                  w.ComboBox(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE)->GetCurSel()),
              aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize));
    EXPECT_TRUE(w.IsItemVisible(TEV_IDC_PREF_NODE_RADIUS)) << "opens on the page used last";
    EXPECT_FALSE(w.IsItemVisible(TEV_IDC_PREF_BACKGROUND));
    ChangeEveryPreference(w);
    // The name is read from the list while the dialog is open, so the test does not depend on
    // which line type stands in row 2.
    chosenType = w.ComboBox(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE)->GetText(2);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  // The script does not touch these two colours. OK writes them back with the rest, and they must
  // come out as they went in, not as defaults.
  EXPECT_EQ(aids.Int(F::Background), 250);
  EXPECT_EQ(aids.Int(F::NodeColor), 44);
  EXPECT_EQ(aids.Int(F::AutoSaveMinutes), 7);
  EXPECT_TRUE(aids.Flag(F::AutoSave));
  EXPECT_EQ(aids.Int(F::PickDistance), 9);
  EXPECT_EQ(aids.Int(F::NodeRadius), 3);
  EXPECT_EQ(aids.Double(F::NodeSkipFactor), 2.5);
  EXPECT_FALSE(TevNodeFollows(F::Stairs));
  // The test never set the columns' flag, so the value before the flip is the default. It is read
  // from a fresh settings object, at the offset where the follow flags begin.
  EXPECT_EQ(TevNodeFollows(F::Columns), !TevGeneralSettings().DrawingAids().Flag(F::NodeFollow));
  EXPECT_EQ(aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize), chosenType);
  EXPECT_EQ(page, 1);
}

TEST_F(SettingsDialogs, PreferencesCancelLeavesEveryByte) {
  // This is a copy of the whole record, not a view, so the comparison at the end also covers
  // settings that have no control in the dialog.
  TevGeneralSettings before = TevGS();
  int32_t page = 0;
  CTevPreferencesDialog dialog(nullptr, &page);
  EXPECT_EQ(Run(dialog, TEV_DLG_PREFERENCES, [](TevMemoryDialogWindow& w) {
    ChangeEveryPreference(w);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(TevGS() == before);
}

// The box is ticked in each case, and the minutes decide whether the flag survives. Only an
// interval above zero keeps it: "1" stays on, while "0", an empty box and "-3" are stored as off.
// The number itself is stored as typed, so -3 remains -3.
TEST_F(SettingsDialogs, AnAutomaticSaveWithoutAnIntervalIsStoredAsOff) {
  struct Case {
    const char* minutes;
    bool on;
    int32_t stored;
  } cases[] = {{"0", false, 0}, {"", false, 0}, {"-3", false, -3}, {"1", true, 1}};
  for (const Case& c : cases) {
    int32_t page = 0;
    CTevPreferencesDialog dialog(nullptr, &page);
    Run(dialog, TEV_DLG_PREFERENCES, [&](TevMemoryDialogWindow& w) {
      w.SetCheck(TEV_IDC_PREF_AUTO_SAVE, TEV_BST_CHECKED);
      w.SetItemText(TEV_IDC_PREF_AUTO_SAVE_MINUTES, c.minutes);
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_EQ(TevGS().DrawingAids().Flag(F::AutoSave), c.on) << c.minutes;
    EXPECT_EQ(TevGS().DrawingAids().Int(F::AutoSaveMinutes), c.stored) << c.minutes;
  }
}

// A box for whole numbers refuses "2,5" as well as letters, and the factor's box refuses a text
// with two commas. The empty text is not among these cases, since the minutes take it as 0.
TEST_F(SettingsDialogs, PreferencesWithABoxThatIsNoNumberAreRefusedAndNothingIsStored) {
  for (auto [box, typed] : {std::pair{TEV_IDC_PREF_AUTO_SAVE_MINUTES, "abc"}, std::pair{TEV_IDC_PREF_AUTO_SAVE_MINUTES, "2,5"},
                            std::pair{TEV_IDC_PREF_NODE_SKIP, "1,2,3"}}) {
    SCOPED_TRACE(typed);
    const TevGeneralSettings before = TevGS();
    int32_t page = 0;
    CTevPreferencesDialog dialog(nullptr, &page);
    ui_.ExpectBox(TEV_IDOK);
    // Copies: a lambda may not name a structured binding in every compiler.
    Run(dialog, TEV_DLG_PREFERENCES, [&, box = box, typed = typed](TevMemoryDialogWindow& w) {
      // The other controls get good values first. If the dialog stored them before it reached the
      // bad box, the comparison with the earlier settings would fail.
      ChangeEveryPreference(w);
      w.SetItemText(box, typed);
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended());
      EXPECT_EQ(w.FocusedItem(), box);
      // The refused OK left the dialog open, so the script has to end it for RunModal to return.
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
    EXPECT_TRUE(TevGS() == before);
  }
}

TEST_F(SettingsDialogs, PreferencesReachAnOpenWindowWhenAsked) {
  // The window is made before the settings change, so the values checked below cannot be ones it
  // took over when it was built.
  CTevGraphWindow window;
  TevByteView aids = TevGS().DrawingAids();
  aids.SetInt(F::SelectionColor, 33);
  aids.SetInt(F::PickDistance, 11);
  aids.SetFlag(F::LockToNodes, true);
  aids.SetDouble(F::NodeSkipFactor, 4);
  TevApplyPreferencesTo(window);
  EXPECT_EQ(window.Aids().selectionColor, 33);
  EXPECT_EQ(window.Aids().pickAperture, 11);
  EXPECT_EQ(window.Aids().lockToNodes, 1);
  EXPECT_EQ(window.Aids().nodeJumpFactor, 4);
}

TEST_F(SettingsDialogs, LimitsOkSetsTheWindowsLimitsAndCancelKeepsThem) {
  CTevGraphWindow window;
  window.Viewport().Resize(200, 100);
  // The zoom also sets the drawing's limits, which is where the 30 and the 0 that the dialog shows
  // come from.
  window.Viewport().PushZoom(0, 0, 30, 20);
  // Cancel goes first on purpose: the second dialog must again open with 30 and 0, which proves
  // that the first stored nothing.
  for (int answer : {TEV_IDCANCEL, TEV_IDOK}) {
    CTevLimitsSettingsDialog dialog(nullptr, window);
    Run(dialog, TEV_DLG_LIMITS, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_LIMITS_X2), "30");
      EXPECT_EQ(w.ItemText(TEV_IDC_LIMITS_Y1), "0");
      w.SetItemText(TEV_IDC_LIMITS_X1, "-5.5");
      w.SetItemText(TEV_IDC_LIMITS_Y1, "-2");
      w.SetItemText(TEV_IDC_LIMITS_X2, "40");
      w.SetItemText(TEV_IDC_LIMITS_Y2, "25");
      w.ClickItem(answer);
    });
  }
  const DxfHeader& h = *window.Drawing().Document()->header;
  EXPECT_EQ(h.limitsMin.x, -5.5);
  EXPECT_EQ(h.limitsMin.y, -2);
  EXPECT_EQ(h.limitsMax.x, 40);
  EXPECT_EQ(h.limitsMax.y, 25);
}

TEST_F(SettingsDialogs, LimitsWithTheMinimumAtOrAboveTheMaximumAreRefusedAndTheDialogStays) {
  // Equal sides count as the wrong order (10 against 10), and one bad axis is enough (6 above 5
  // while x is right). The third case fails as a number before any order can be compared.
  struct Case {
    const char *x1, *y1, *x2, *y2;
  } cases[] = {{"10", "0", "10", "5"}, {"0", "6", "10", "5"}, {"abc", "0", "0", "5"}, {"0", "0", "-1", "-1"}};
  for (const Case& c : cases) {
    CTevGraphWindow window;
    window.Viewport().PushZoom(0, 0, 30, 20);
    CTevLimitsSettingsDialog dialog(nullptr, window);
    ui_.ExpectBox(TEV_IDOK);
    Run(dialog, TEV_DLG_LIMITS, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_LIMITS_X1, c.x1);
      w.SetItemText(TEV_IDC_LIMITS_Y1, c.y1);
      w.SetItemText(TEV_IDC_LIMITS_X2, c.x2);
      w.SetItemText(TEV_IDC_LIMITS_Y2, c.y2);
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended()) << c.x1 << " " << c.y1;
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(window.Drawing().Document()->header->limitsMax.x, 30);
  }
  // The windows are new for each case but the user interface is shared, so its boxes add up to one
  // per case. Index 0 is the case of equal sides and index 2 the one with letters.
  ASSERT_EQ(ui_.Boxes().size(), 4u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Sol alt köşe, sağ üst köşenin solunda ve altında olmalı.");
  EXPECT_EQ(ui_.Boxes()[2].text, "Geçerli bir sayı girin.");
}

TEST_F(SettingsDialogs, ProjectInformationGoesInAndOutOnOkOnly) {
  TevProject project("Ev");
  project.SetInfo(TEV_INFO_PROVINCE, "İzmir");
  project.baseArea = 120.5;
  project.totalStories = 4;
  // The Cancel pass runs first on the same project, so the opening values checked in the OK pass
  // also show that Cancel kept them.
  for (int answer : {TEV_IDCANCEL, TEV_IDOK}) {
    CTevProjectSettingsDialog dialog(nullptr, project);
    Run(dialog, TEV_DLG_PROJECT_SETTINGS, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_PROJECT_PROVINCE), "İzmir");
      EXPECT_EQ(w.ItemText(TEV_IDC_PROJECT_BASE_AREA), "120.5");
      EXPECT_EQ(w.ItemText(TEV_IDC_PROJECT_TOTAL_STORIES), "4");
      // The field holds 49 letters: of the 60 typed here, the last 11 are gone in the stored text.
      w.TypeText(TEV_IDC_PROJECT_MAP_SHEET, std::string(60, 'P'));
      w.SetItemText(TEV_IDC_PROJECT_DISTRICT, "Bornova");
      w.SetItemText(TEV_IDC_PROJECT_FLOORS_AREA, "300.25");
      w.SetItemText(TEV_IDC_PROJECT_TOTAL_STORIES, "yok");
      w.SetItemText(TEV_IDC_PROJECT_STORIES_ABOVE, "3");
      // In the Cancel pass the bad count stays in its box and no message is queued, because
      // leaving with Cancel must not check the boxes.
      if (answer == TEV_IDOK) {
        ui_.ExpectBox(TEV_IDOK);
        w.ClickItem(TEV_IDOK);
        EXPECT_FALSE(w.Ended()) << "a count that is no number is refused";
        // The district was typed correctly, so finding it still empty shows that all boxes are
        // checked before the first one is stored.
        EXPECT_EQ(project.Info(TEV_INFO_DISTRICT), "") << "and nothing is stored";
        EXPECT_FALSE(project.Modified());
        w.SetItemText(TEV_IDC_PROJECT_TOTAL_STORIES, "5");
      }
      w.ClickItem(answer);
    });
    if (answer == TEV_IDCANCEL) {
      EXPECT_EQ(project.Info(TEV_INFO_DISTRICT), "");
      EXPECT_EQ(project.totalStories, 4);
      EXPECT_FALSE(project.Modified());
    }
  }
  EXPECT_EQ(project.Info(TEV_INFO_MAP_SHEET), std::string(49, 'P'));
  EXPECT_EQ(project.Info(TEV_INFO_DISTRICT), "Bornova");
  EXPECT_EQ(project.Info(TEV_INFO_PROVINCE), "İzmir");
  EXPECT_EQ(project.floorsArea, 300.25);
  EXPECT_EQ(project.totalStories, 5);
  EXPECT_EQ(project.storiesAboveGround, 3);
  EXPECT_TRUE(project.Modified());
}

TEST_F(SettingsDialogs, PickWindowStoresTheCornersOnOkAndNothingOnSelect) {
  TevByteView print = TevGS().Print();
  size_t corner = TevPrintSettings::PickedWindow;
  // The window is four doubles in the order x1, y1, x2, y2, so x2 starts two doubles, or 16 bytes,
  // after the first.
  print.SetDouble(corner + 16, 8);
  // OK comes last because it alone stores. Until then each new dialog must still show the 8 set
  // above.
  for (int button : {int{TEV_IDC_PICK_SELECT}, int{TEV_IDCANCEL}, int{TEV_IDOK}}) {
    CPickWindowDialog dialog(nullptr);
    int result = Run(dialog, TEV_DLG_PICK_WINDOW, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_PICK_X2), "8");
      // The text comes from the id's distance to the first box: x1 gets "1.5" and y2 gets "4.5".
      // This needs the four ids to be consecutive in this order, which is also the order of the
      // stored doubles.
      for (int id : {TEV_IDC_PICK_X1, TEV_IDC_PICK_Y1, TEV_IDC_PICK_X2, TEV_IDC_PICK_Y2})
        w.SetItemText(id, std::to_string(id - TEV_IDC_PICK_X1 + 1) + ".5");
      w.ClickItem(button);
    });
    EXPECT_EQ(result, button);
    if (button != TEV_IDOK) {
      EXPECT_EQ(print.Double(corner), 0) << button;
    }
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(print.Double(corner + 8 * i), i + 1.5);
}

TEST_F(SettingsDialogs, PrimitiveObjectsTakeTheColourAndLineTypeOnOkOnly) {
  TevByteView aids = TevGS().DrawingAids();
  aids.SetInt(F::PrimitiveColor, 3);
  std::string chosen;
  for (int answer : {TEV_IDCANCEL, TEV_IDOK}) {
    CTevPrimitiveObjectEditDialog dialog(nullptr);
    Run(dialog, TEV_DLG_PRIMITIVE_OBJECTS, [&](TevMemoryDialogWindow& w) {
      TevComboBox* types = w.ComboBox(TEV_IDC_PRIMITIVE_LINE_TYPE);
      EXPECT_EQ(types->GetText(types->GetCurSel()), "CONTINUOUS");
      // The palette opens on a click and answers with colour 72.
      ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [](TevMemoryDialogWindow& palette) {
        // The point is x 54, y 90: ten units into column 2, row 4, both counted from 0, on a grid
        // of 22 by 20. No button is clicked in the palette; the double click and its release
        // choose the colour.
        palette.DoubleClick(TEV_IDC_PALETTE, 22 * 2 + 10, 20 * 4 + 10);
        palette.MouseUp(TEV_IDC_PALETTE, 22 * 2 + 10, 20 * 4 + 10);
      });
      // This click opens the palette inside the running dialog, so the palette's script had to be
      // queued before it.
      w.ClickAt(TEV_IDC_PRIMITIVE_COLOR, 5, 5);
      w.SelectItem(TEV_IDC_PRIMITIVE_LINE_TYPE, 4);
      chosen = types->GetText(4);
      w.ClickItem(answer);
    });
    // The palette has already answered with 72 here, but its colour belongs to the dialog until
    // OK, so Cancel must drop it too.
    if (answer == TEV_IDCANCEL) {
      EXPECT_EQ(aids.Int(F::PrimitiveColor), 3);
      EXPECT_EQ(aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize), "CONTINUOUS");
    }
  }
  EXPECT_EQ(aids.Int(F::PrimitiveColor), 72);
  EXPECT_EQ(aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize), chosen);
}
