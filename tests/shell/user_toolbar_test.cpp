// The user toolbar of the main frame: built at start from the active
// toolbar definition of the customisation file, and rebuilt when its
// customisation dialog (a right click on the bar) ends with OK.
#include <gtest/gtest.h>

#include "controls/input_menu_dialog.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

std::vector<int> ToolbarCommands(const std::vector<TEV_GADGET>& entries) {
  std::vector<int> out;
  for (const TEV_GADGET& e : entries) out.push_back(e.style == TEV_GADGET_SEPARATOR ? -e.image : e.command);
  return out;
}

class UserToolbar : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir_.Write("custnrv.ini",
               "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=Tek duvar\n"
               "ITEMNAME1=SEPARATOR\nITEMNAME2=Pan\n[TOOLBARb]\nITEMNAME0=Sil\n"
               "[ACTIVEMENU]\nITEMNAME=MENUm\n[MENUm]\nITEMNAME0=Taşı\n");
    StartApp();
  }
  std::vector<int> UserButtons() { return ToolbarCommands(FrameWindow().BarButtons(TEV_BAR_USER)); }
};

TEST_F(UserToolbar, BuiltAtStartFromTheActiveDefinition) {
  EXPECT_EQ(UserButtons(), (std::vector<int>{1044, -4, 1011}));
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_USER));
}

TEST_F(UserToolbar, RightClickEditsTheToolbarsAndOkRebuildsTheBar) {
  for (int answer : {TEV_IDCANCEL, TEV_IDOK}) {
    ui_.ExpectDialog(TEV_DLG_INPUT_MENU, [answer](TevMemoryDialogWindow& w) {
      TevListBox* saved = w.ListBox(TEV_IDC_MENU_SAVED);
      ASSERT_EQ(saved->GetCount(), 2);
      w.SelectItem(TEV_IDC_MENU_SAVED, saved->FindStringExact(-1, "TOOLBARb"));
      w.ClickItem(answer);
    });
    FrameWindow().RightClickBar(TEV_BAR_USER);
    // A choice cancelled stays active in the file, but the bar changes
    // only at the next OK (or the next start).
    std::vector<int> expected = answer == TEV_IDOK ? std::vector<int>{1030}
                                                   : std::vector<int>{1044, -4, 1011};
    EXPECT_EQ(UserButtons(), expected);
  }
}

TEST_F(UserToolbar, RightClickOnTheInputBarEditsTheMenus) {
  ui_.ExpectDialog(TEV_DLG_INPUT_MENU, [](TevMemoryDialogWindow& w) {
    TevListBox* saved = w.ListBox(TEV_IDC_MENU_SAVED);
    ASSERT_EQ(saved->GetCount(), 1);
    EXPECT_EQ(saved->GetText(0), "MENUm");
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_CURRENT)->GetText(0), "Taşı");
    w.ClickItem(TEV_IDOK);
  });
  FrameWindow().RightClickBar(TEV_BAR_INPUT);
  EXPECT_EQ(UserButtons(), (std::vector<int>{1044, -4, 1011}));
  // Other bars have no customisation.
  FrameWindow().RightClickBar(TEV_BAR_STANDARD);
}

}  // namespace
