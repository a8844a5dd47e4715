// The continuous foundation settings driven by control id: the offset
// choice the stored offset opens on and the offset it follows while the
// stem width is typed, the fields that keep their value on a zero, the
// next foundation's number from the mode and the name from the object edit.
#include "structure/foundation_settings_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/member_factory.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/foundation_entity.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

using FoundSetF = TevContinuousFoundationSettings;

// Drives the dialog by script and checks what it leaves in the settings. TevGS() is shared by the
// tests, so SetUp keeps a full copy and writes known values, and TearDown puts the copy back; a
// test may change settings freely in between.
class FoundationSettingsDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    saved_ = TevGS();
    // The view writes through into TevGS(), so the values are there for the dialog without a
    // separate store step.
    TevByteView s = Settings();
    s.SetDouble(FoundSetF::Width, 0.6);
    s.SetDouble(FoundSetF::Offset, 0.3);
    s.SetDouble(FoundSetF::Height, 1.2);
    for (size_t field : {FoundSetF::UpperHeight1, FoundSetF::UpperHeight2, FoundSetF::UnderHeight1, FoundSetF::UnderHeight2}) s.SetDouble(field, 0.4);
    s.SetDouble(FoundSetF::UpperWidth, 0.5);
    s.SetDouble(FoundSetF::UnderWidth, 0.5);
    s.SetDouble(FoundSetF::BentBarAngle, 45);
    drawing_.SetNamingCounter(TEV_NAME_FOUNDATION, 3);
  }
  void TearDown() override { TevGS() = saved_; }

  static TevByteView Settings() { return TevGS().ContinuousFoundation(); }
  // The script is queued before the dialog is run, because RunModal plays it and returns when the
  // dialog has ended.
  int Run(TevScriptedUserInterface::DialogScript script, std::string* name = nullptr) {
    ui_.ExpectDialog(TEV_DLG_FOUNDATION_SETTINGS, std::move(script));
    CTevFoundationSettingsDialog dialog(nullptr, &drawing_, name);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

// Gives the id of the checked radio button, 0 for none and -1 for more than one. Once at -1 a
// further checked button keeps it there, since -1 is not zero.
int FoundCheckedChoice(TevMemoryDialogWindow& w) {
  int checked = 0;
  for (int id : {TEV_IDC_FOUND_ALIGN_TOP, TEV_IDC_FOUND_ALIGN_BOTTOM, TEV_IDC_FOUND_ALIGN_MIDDLE,
                 TEV_IDC_FOUND_ALIGN_DEFINED})
    if (w.CheckState(id) == TEV_BST_CHECKED) checked = checked ? -1 : id;  // -1: more than one
  return checked;
}

}  // namespace

// With the stem 0.6 wide, 0 means top, half the width middle, the full width bottom, and another
// value such as 0.15 defined. Typing a width of 0.8 carries the first three along, so 0.3 becomes
// 0.4 and 0.6 becomes 0.8, while a defined offset stays.
TEST_F(FoundationSettingsDialog, OpensOnTheChoiceTheStoredOffsetMeansAndFollowsTheStemWidth) {
  struct Case {
    double offset;
    int radio;
    const char* afterWidth;  // 10130 once the stem is 0.8 wide
  };
  for (const Case& c : {Case{0.3, TEV_IDC_FOUND_ALIGN_MIDDLE, "0.4"}, Case{0, TEV_IDC_FOUND_ALIGN_TOP, "0"},
                        Case{0.6, TEV_IDC_FOUND_ALIGN_BOTTOM, "0.8"},
                        Case{0.15, TEV_IDC_FOUND_ALIGN_DEFINED, "0.15"}}) {
    SCOPED_TRACE(c.offset);
    Settings().SetDouble(FoundSetF::Offset, c.offset);
    Run([&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(FoundCheckedChoice(w), c.radio);
      w.TypeText(TEV_IDC_FOUND_WIDTH, "0.8");
      EXPECT_EQ(w.ItemText(TEV_IDC_FOUND_OFFSET), c.afterWidth);
      // Cancel keeps the stored width at 0.6 for the next case; at 0.8 an offset of 0.6 would no
      // longer mean bottom.
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}

TEST_F(FoundationSettingsDialog, ATypedDefinedOffsetIsStoredAsTheOffset) {
  Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_FOUND_ALIGN_DEFINED);
    w.TypeText(TEV_IDC_FOUND_OFFSET, "0.15");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_DOUBLE_EQ(Settings().Double(FoundSetF::Offset), 0.15);
  EXPECT_DOUBLE_EQ(Settings().Double(FoundSetF::Width), 0.6);
}

// A zero height or angle is ignored on OK and the old 0.4 or 45 stays, while a zero projection
// width is a real value: a foundation without a projection on that side.
TEST_F(FoundationSettingsDialog, AZeroKeepsTheProjectionHeightsAndTheAngleButNotTheOthers) {
  struct Case {
    int id;
    size_t field;
    double stored;
  };
  for (const Case& c : {Case{TEV_IDC_FOUND_UPPER_H1, FoundSetF::UpperHeight1, 0.4}, Case{TEV_IDC_FOUND_UPPER_H2, FoundSetF::UpperHeight2, 0.4},
                        Case{TEV_IDC_FOUND_UNDER_H1, FoundSetF::UnderHeight1, 0.4}, Case{TEV_IDC_FOUND_UNDER_H2, FoundSetF::UnderHeight2, 0.4},
                        Case{TEV_IDC_FOUND_BENT_ANGLE, FoundSetF::BentBarAngle, 45},
                        Case{TEV_IDC_FOUND_UPPER_WIDTH, FoundSetF::UpperWidth, 0},
                        Case{TEV_IDC_FOUND_UNDER_WIDTH, FoundSetF::UnderWidth, 0}}) {
    SCOPED_TRACE(c.id);
    const TevGeneralSettings before = TevGS();
    Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(c.id, "0");
      w.ClickItem(TEV_IDOK);
      // The dialog closes on OK even where the zero is not taken.
      EXPECT_TRUE(w.Ended());
    });
    EXPECT_DOUBLE_EQ(Settings().Double(c.field), c.stored);
    TevGS() = before;
  }
}

// The typed number becomes the drawing's next foundation number, and the member made afterwards in
// the same drawing takes it: prefix TK and 12 give TK12.
TEST_F(FoundationSettingsDialog, TwelveTypedInTheModesDialogNamesTheNextFoundationTK12) {
  ui_.ExpectDialog(TEV_DLG_FOUNDATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_FOUND_NAME_PREFIX), "TK");
    EXPECT_EQ(w.ItemText(TEV_IDC_FOUND_NAME), "3");
    w.TypeText(TEV_IDC_FOUND_NAME, "12");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevRunKindSettingsDialog(TEV_TYPE_FOUNDATION, nullptr, nullptr, nullptr, &drawing_));
  std::unique_ptr<TEV_ENTITY> foundation(TevNewMember(TEV_TYPE_FOUNDATION, &drawing_));
  ASSERT_NE(foundation, nullptr);
  EXPECT_EQ(foundation->entityId, "TK12");
  // A raft slab edge can be built from the same entity class but has no settings dialog of its
  // kind.
  EXPECT_FALSE(TevHasKindSettingsDialog(TEV_TYPE_RAFT_EDGE));
}

// In the object edit the name field holds the whole name and the prefix is empty, whereas the
// mode's dialog splits the two. The second case types 27 characters, of which 19 are kept.
TEST_F(FoundationSettingsDialog, TheObjectEditShowsTheNameAndStoresItUpperCasedAndCut) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{"tk5a", "TK5A"}, Case{"temel-abcdefghijklmnopqrstu", "TEMEL-ABCDEFGHIJKLM"}}) {
    SCOPED_TRACE(c.stored);
    auto* foundation = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    foundation->SetPointXY(0, 0, 0);
    foundation->SetPointXY(1, 5, 0);
    foundation->thickness = 0.6, foundation->delta = 0;
    foundation->AssignHandle();
    ASSERT_EQ(foundation->AddToDrawing(&drawing_), foundation);
    foundation->SetEntityId("TK1");
    ui_.ExpectDialog(TEV_DLG_FOUNDATION_SETTINGS, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_FOUND_NAME_PREFIX), "");
      EXPECT_EQ(w.ItemText(TEV_IDC_FOUND_NAME), "TK1");
      EXPECT_EQ(FoundCheckedChoice(w), TEV_IDC_FOUND_ALIGN_TOP);
      w.ClickItem(TEV_IDC_FOUND_ALIGN_BOTTOM);
      w.TypeText(TEV_IDC_FOUND_NAME, c.typed);
      w.ClickItem(TEV_IDOK);
    });
    ASSERT_TRUE(TevEditEntitySettings(*foundation, nullptr, true));
    EXPECT_EQ(foundation->entityId, c.stored);
    EXPECT_DOUBLE_EQ(foundation->delta, 0.6);
    // Renaming one foundation must not disturb the numbering of the next, so the counter is still
    // 3.
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_FOUNDATION), 3);
    // The drawing lets go of the foundation before it is deleted, so it keeps no pointer to freed
    // memory and the next case starts without it.
    drawing_.RemoveEntity(foundation);
    delete foundation;
  }
}

TEST_F(FoundationSettingsDialog, TheLabelsAndFlagsGoIntoTheSettingsAndCancelChangesNothing) {
  const TevGeneralSettings before = TevGS();
  Run([](TevMemoryDialogWindow& w) {
    w.SetCheck(TEV_IDC_FOUND_DOUBLE_BENT, TEV_BST_CHECKED);
    w.TypeText(TEV_IDC_FOUND_UPPER_H1, "0.7");
    w.ClickItem(TEV_IDCANCEL);
  });
  // The whole settings object is compared, so a change slipping through from another control would
  // show as well.
  EXPECT_TRUE(TevGS() == before);

  TevByteView s = Settings();
  s.SetByte(FoundSetF::NameTextForm, 0);
  s.SetByte(FoundSetF::SizeTextForm, 1);
  s.SetInt(FoundSetF::TextArrangement, 2);
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.CheckState(TEV_IDC_FOUND_NAME_BELOW), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_FOUND_SIZE_ABOVE), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_FOUND_CORNER_2), TEV_BST_CHECKED);
    // The script clears the old button and checks the new one itself, so one of the pair is
    // checked when OK is clicked.
    w.SetCheck(TEV_IDC_FOUND_NAME_BELOW, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_FOUND_NAME_ABOVE, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_FOUND_CORNER_2, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_FOUND_CORNER_0, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_FOUND_TOGETHER, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_FOUND_DOUBLE_BENT, TEV_BST_CHECKED);
    // A decimal comma is taken like a point, so this is stored as 0.7.
    w.TypeText(TEV_IDC_FOUND_UPPER_H1, "0,7");
    w.TypeText(TEV_IDC_FOUND_ELEVATION, "-1.5");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(s.Byte(FoundSetF::NameTextForm), 1);
  EXPECT_EQ(s.Byte(FoundSetF::SizeTextForm), 1);
  EXPECT_EQ(s.Int(FoundSetF::TextArrangement), 0);
  EXPECT_EQ(s.Byte(FoundSetF::NameAndSizeTogether), 1);
  EXPECT_TRUE(s.Flag(FoundSetF::DoubleBentBars));
  EXPECT_DOUBLE_EQ(s.Double(FoundSetF::UpperHeight1), 0.7);
  EXPECT_DOUBLE_EQ(s.Double(FoundSetF::Elevation), -1.5);
}
