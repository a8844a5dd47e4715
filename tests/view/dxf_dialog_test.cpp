// The DXF options dialog driven by control id: the radios show the two
// options of the general settings, OK stores what is checked, Cancel
// changes nothing.
#include "view/dxf_dialog.h"

#include <gtest/gtest.h>

#include "tests/view/view_test_support.h"

namespace {

using F = TevDrawingAidsSettings;

// The fixture plays both sides of the dialog. SetOptions writes the two flags straight into the
// general settings, Run opens a dialog over them, and Blocks and Outlines read the same settings
// back. Those settings are reached through TevGS() and not held by the fixture, so a test that
// depends on the flags sets both first.
class DxfDialog : public ViewTest {
 protected:
  static void SetOptions(bool blocks, bool outlines) {
    TevGS().DrawingAids().SetFlag(F::DxfBlocks, blocks);
    TevGS().DrawingAids().SetFlag(F::DxfTextOutlines, outlines);
  }
  static bool Blocks() { return TevGS().DrawingAids().Flag(F::DxfBlocks); }
  static bool Outlines() { return TevGS().DrawingAids().Flag(F::DxfTextOutlines); }
  // The script is queued before RunModal, which plays it. Scripts here end by clicking OK or
  // Cancel, and the id of that button is the result.
  int Run(TevScriptedUserInterface::DialogScript script) {
    CTevDXFDialog dialog(nullptr);
    ui_.ExpectDialog(TEV_DLG_DXF_OPTIONS, std::move(script));
    return dialog.RunModal();
  }
};

int Check(bool on) { return on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED; }

TEST_F(DxfDialog, TheRadiosShowTheOptions) {
  // All four combinations are run, so a radio tied to the wrong flag shows up where the two
  // differ: false and true must check "lines" and "outlines".
  for (bool blocks : {false, true}) {
    for (bool outlines : {false, true}) {
      SetOptions(blocks, outlines);
      Run([=](TevMemoryDialogWindow& w) {
        EXPECT_EQ(w.CheckState(TEV_IDC_DXF_AS_BLOCKS), Check(blocks));
        EXPECT_EQ(w.CheckState(TEV_IDC_DXF_AS_LINES), Check(!blocks));
        EXPECT_EQ(w.CheckState(TEV_IDC_DXF_TEXT_OUTLINES), Check(outlines));
        EXPECT_EQ(w.CheckState(TEV_IDC_DXF_TEXT_RECORDS), Check(!outlines));
        w.ClickItem(TEV_IDCANCEL);
      });
    }
  }
}

TEST_F(DxfDialog, OkStoresTheCheckedRadiosAndCancelChangesNothing) {
  // Both radios of a pair are set, so the script does not rely on one clearing the other. The
  // inner lambda copies its values because it runs after choose has returned.
  auto choose = [](bool blocks, bool outlines, int button) {
    return [=](TevMemoryDialogWindow& w) {
      w.SetCheck(TEV_IDC_DXF_AS_BLOCKS, Check(blocks));
      w.SetCheck(TEV_IDC_DXF_AS_LINES, Check(!blocks));
      w.SetCheck(TEV_IDC_DXF_TEXT_OUTLINES, Check(outlines));
      w.SetCheck(TEV_IDC_DXF_TEXT_RECORDS, Check(!outlines));
      w.ClickItem(button);
    };
  };
  SetOptions(true, true);
  // Both choices differ from what is stored, so a Cancel that stored anything would flip a flag.
  EXPECT_EQ(Run(choose(false, false, TEV_IDCANCEL)), TEV_IDCANCEL);
  EXPECT_TRUE(Blocks());
  EXPECT_TRUE(Outlines());
  EXPECT_EQ(Run(choose(false, true, TEV_IDOK)), TEV_IDOK);
  EXPECT_FALSE(Blocks());
  EXPECT_TRUE(Outlines());
  EXPECT_EQ(Run(choose(true, false, TEV_IDOK)), TEV_IDOK);
  EXPECT_TRUE(Blocks());
  EXPECT_FALSE(Outlines());
}

TEST_F(DxfDialog, TheTemplateHoldsItsCaptionAndLabels) {
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "DXF Çıktı Seçenekleri");
    EXPECT_EQ(w.ItemText(30), "Objeler :");
    EXPECT_EQ(w.ItemText(31), "Fontlar :");
    EXPECT_EQ(w.ItemText(TEV_IDC_DXF_AS_BLOCKS), "&Blok olarak aktar");
    EXPECT_EQ(w.ItemText(TEV_IDC_DXF_AS_LINES), "&Ayrı çizgi objeleri olarak aktar");
    EXPECT_EQ(w.ItemText(TEV_IDC_DXF_TEXT_OUTLINES), "&Dış çizgi olarak aktar");
    EXPECT_EQ(w.ItemText(TEV_IDC_DXF_TEXT_RECORDS), "&Standart DXF fontu olarak aktar");
    w.ClickItem(TEV_IDCANCEL);
  });
}

}  // namespace
