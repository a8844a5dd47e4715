// The beam, panel and tie beam settings driven by control id: the
// alignment the stored offset opens on and the offset it follows while the
// width is typed, the zero entries that leave a value alone, the sub-record
// and counter each template writes, the pages a panel and a tie beam do
// without, and the name edited through the object edit.
#include "structure/beam_settings_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/member_factory.h"
#include "model/program_settings.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

using BeamSetF = TevBeamSettings;
using BeamSetScript = TevScriptedUserInterface::DialogScript;

// Gives the three kinds of settings the same known start: width 0.25 with offset 0.125, which is
// the middle alignment. Run drives one dialog by script, and tests then read the global settings
// or the drawing's counters to see what was stored.
class BeamSettingsDialog : public BeamFixture {
 protected:
  void SetUp() override {
    BeamFixture::SetUp();
    // The views write through to the global settings, so changing these copies sets the real
    // sub-records.
    for (TevByteView s : {TevGS().Beam(), TevGS().Panel(), TevGS().TieBeam()}) {
      s.SetDouble(BeamSetF::Width, 0.25);
      s.SetDouble(BeamSetF::Offset, 0.125);
      s.SetDouble(BeamSetF::Height, 0.5);
      s.SetDouble(BeamSetF::BentBarAngle, 45);
    }
    // Three different counts, so a dialog that reads or writes another kind's counter is noticed.
    drawing_.SetNamingCounter(TEV_NAME_BEAM, 4);
    drawing_.SetNamingCounter(TEV_NAME_PANEL, 2);
    drawing_.SetNamingCounter(TEV_NAME_TIE_BEAM, 9);
  }

  // The script has to be queued before RunModal, which plays it against the dialog and returns the
  // id the dialog was closed with. Without a name the dialog edits the settings and the naming
  // counter, not an object.
  int Run(int templateId, BeamSetScript script, std::string* name = nullptr) {
    ui_.ExpectDialog(templateId, std::move(script));
    CTevBeamSettingsDialog dialog(nullptr, &drawing_, name, templateId);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
};

// Returns the id of the one checked alignment button, 0 if none is checked and -1 if several are.
// Comparing with an id therefore also proves that the other three are clear.
int BeamCheckedAlignment(TevMemoryDialogWindow& w) {
  int checked = 0;
  for (int id : {TEV_IDC_BEAM_ALIGN_TOP, TEV_IDC_BEAM_ALIGN_BOTTOM, TEV_IDC_BEAM_ALIGN_MIDDLE,
                 TEV_IDC_BEAM_ALIGN_DEFINED})
    if (w.CheckState(id) == TEV_BST_CHECKED) checked = checked ? -1 : id;  // -1: more than one
  return checked;
}

}  // namespace

// The alignment is not stored but derived from offset and width: half the width is middle, 0 is
// top, the full width is bottom, and other values count as defined. With width 0 and offset 0 all
// three rules would match, and top has to win.
TEST_F(BeamSettingsDialog, OpensOnTheAlignmentTheStoredOffsetMeans) {
  struct Case {
    double width, offset;
    int radio;
    const char* shown;
  };
  for (const Case& c : {Case{0.25, 0.125, TEV_IDC_BEAM_ALIGN_MIDDLE, "0.125"},
                        Case{0.25, 0, TEV_IDC_BEAM_ALIGN_TOP, "0"}, Case{0.25, 0.25, TEV_IDC_BEAM_ALIGN_BOTTOM, "0.25"},
                        Case{0.25, 0.07, TEV_IDC_BEAM_ALIGN_DEFINED, "0.07"},
                        Case{0, 0, TEV_IDC_BEAM_ALIGN_TOP, "0"}}) {
    SCOPED_TRACE(c.offset);
    TevGS().Beam().SetDouble(BeamSetF::Width, c.width);
    TevGS().Beam().SetDouble(BeamSetF::Offset, c.offset);
    // The script runs inside Run, while the case is still alive, so capturing it by reference is
    // fine.
    Run(TEV_DLG_BEAM_SETTINGS, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(BeamCheckedAlignment(w), c.radio);
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), c.shown);
      // Leaving by cancel keeps the check to how the dialog opens; nothing is stored.
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}

TEST_F(BeamSettingsDialog, TheOffsetFollowsTheWidthAndTheChoice) {
  Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    // The dialog opened on middle, so the offset becomes half of the typed width, 0.15, while the
    // text is still being entered.
    w.TypeText(TEV_IDC_BEAM_WIDTH, "0.3");
    EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), "0.15");
    w.ClickItem(TEV_IDC_BEAM_ALIGN_BOTTOM);
    EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), "0.3");
    EXPECT_EQ(BeamCheckedAlignment(w), TEV_IDC_BEAM_ALIGN_BOTTOM);
    // A decimal comma is read like a point. Bottom is chosen by now, so the offset takes the full
    // 0.4.
    w.TypeText(TEV_IDC_BEAM_WIDTH, "0,4");
    EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), "0.4");
    w.ClickItem(TEV_IDC_BEAM_ALIGN_TOP);
    EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), "0");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_DOUBLE_EQ(TevGS().Beam().Double(BeamSetF::Width), 0.4);
  // What is stored is the offset that the last choice, top, left in the box, not one belonging to
  // an earlier alignment.
  EXPECT_DOUBLE_EQ(TevGS().Beam().Double(BeamSetF::Offset), 0);
}

TEST_F(BeamSettingsDialog, ADefinedOffsetIsTakenAsTypedAndTheWidthNoLongerMovesIt) {
  // 0.07 is neither 0, half nor all of the width 0.25, so the dialog opens on the defined
  // alignment.
  TevGS().Beam().SetDouble(BeamSetF::Offset, 0.07);
  Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(BeamCheckedAlignment(w), TEV_IDC_BEAM_ALIGN_DEFINED);
    w.TypeText(TEV_IDC_BEAM_OFFSET, "0.09");
    // Typed after the offset on purpose: if the width still drove the offset, 0.09 would be
    // replaced, for instance by 0.15 under middle.
    w.TypeText(TEV_IDC_BEAM_WIDTH, "0.3");
    EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_OFFSET), "0.09");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_DOUBLE_EQ(TevGS().Beam().Double(BeamSetF::Offset), 0.09);
  EXPECT_DOUBLE_EQ(TevGS().Beam().Double(BeamSetF::Width), 0.3);
}

TEST_F(BeamSettingsDialog, AZeroEntryLeavesTheValuesThatRefuseItAsTheyWere) {
  // A defined offset does not follow the width, so the zero typed into the offset box is judged by
  // itself and not recalculated from the width box.
  TevGS().Beam().SetDouble(BeamSetF::Offset, 0.07);
  // Starts away from zero, so that a stored zero can be told from an entry that was ignored.
  TevGS().Beam().SetDouble(BeamSetF::Elevation, 1.5);
  Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    for (int id : {TEV_IDC_BEAM_WIDTH, TEV_IDC_BEAM_HEIGHT, TEV_IDC_BEAM_BENT_ANGLE, TEV_IDC_BEAM_OFFSET,
                   TEV_IDC_BEAM_ELEVATION})
      w.TypeText(id, "0");
    w.ClickItem(TEV_IDOK);
    // The zeros are passed over without a message, and OK closes the dialog as usual.
    EXPECT_TRUE(w.Ended());
  });
  TevByteView s = TevGS().Beam();
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::Width), 0.25);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::Height), 0.5);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::BentBarAngle), 45);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::Offset), 0.07);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::Elevation), 0) << "the elevation takes a zero";
}

TEST_F(BeamSettingsDialog, EachTemplateWritesItsOwnSubRecordAndCounter) {
  struct Case {
    int kind, templateId;
    // Pointer to the accessor of the sub-record this template must write, so the same checks can
    // run on all three kinds.
    TevByteView (TevGeneralSettings::*record)();
    int counter;
    const char* prefix;
    int tabs;
    bool constructive;
  };
  for (const Case& c : {Case{TEV_TYPE_BEAM, TEV_DLG_BEAM_SETTINGS, &TevGeneralSettings::Beam, TEV_NAME_BEAM, "K", 4, false},
                        Case{TEV_TYPE_PANEL, TEV_DLG_PANEL_SETTINGS, &TevGeneralSettings::Panel, TEV_NAME_PANEL, "P", 3,
                             false},
                        Case{TEV_TYPE_TIE_BEAM, TEV_DLG_TIE_BEAM_SETTINGS, &TevGeneralSettings::TieBeam,
                             TEV_NAME_TIE_BEAM, "BK", 3, true}}) {
    SCOPED_TRACE(c.templateId);
    // A copy of all settings, not just one sub-record, so that a write to the wrong kind shows up
    // in the comparison at the end.
    const TevGeneralSettings before = TevGS();
    std::array<int32_t, TEV_NAME_COUNTER_COUNT> counters{};
    for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) counters[i] = drawing_.NamingCounter(i);
    // Queued directly and not through Run, because the call under test opens the dialog itself and
    // has to choose the right template for the kind.
    ui_.ExpectDialog(c.templateId, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_NAME_PREFIX), c.prefix);
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_NAME), std::to_string(drawing_.NamingCounter(c.counter)));
      bool beam = c.templateId == TEV_DLG_BEAM_SETTINGS;
      for (int id : {TEV_IDC_BEAM_WALL_LOAD, TEV_IDC_BEAM_BENT_ANGLE, TEV_IDC_BEAM_DOUBLE_STIRRUPS}) {
        // Panels and tie beams share the dialog code but do without these controls, which must be
        // both disabled and hidden for them.
        EXPECT_EQ(w.IsItemEnabled(id), beam) << id;
        if (!beam) {
          EXPECT_FALSE(w.IsItemVisible(id)) << id;
        }
      }
      // These two stay hidden and disabled in all three templates, including the beam's.
      for (int id : {TEV_IDC_BEAM_GAMMA_I, TEV_IDC_BEAM_GAMMA_J}) {
        EXPECT_FALSE(w.IsItemVisible(id));
        EXPECT_FALSE(w.IsItemEnabled(id));
      }
      EXPECT_EQ(w.HasItem(TEV_IDC_BEAM_CONSTRUCTIVE), c.constructive);
      // Only the tie beam template has this box; checking it is what sets the Dummy flag tested
      // below.
      if (c.constructive) w.SetCheck(TEV_IDC_BEAM_CONSTRUCTIVE, TEV_BST_CHECKED);
      w.TypeText(TEV_IDC_BEAM_NAME, "7");
      w.TypeText(TEV_IDC_BEAM_HEIGHT, "0.6");
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_TRUE(TevRunKindSettingsDialog(c.kind, nullptr, nullptr, nullptr, &drawing_));
    // Calls the chosen accessor on the current settings, so the value is read from the kind's own
    // sub-record.
    EXPECT_DOUBLE_EQ((TevGS().*c.record)().Double(BeamSetF::Height), 0.6);
    EXPECT_EQ((TevGS().*c.record)().Flag(BeamSetF::Dummy), c.constructive);
    // The typed number becomes the counter itself, so the next member gets 7 and not 8.
    EXPECT_EQ(drawing_.NamingCounter(c.counter), 7);
    // Nothing else moved: the other sub-records and counters.
    (TevGS().*c.record)().SetDouble(BeamSetF::Height, 0.5);
    (TevGS().*c.record)().SetFlag(BeamSetF::Dummy, false);
    // The two intended changes were just put back to their starting values, height 0.5 and flag
    // off. Any difference left would be a write that does not belong to this dialog.
    EXPECT_TRUE(TevGS() == before);
    for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i)
      if (i != c.counter) {
        EXPECT_EQ(drawing_.NamingCounter(i), counters[i]) << i;
      }
    // Restores settings and counter so that the next template starts from the same state.
    TevGS() = before;
    drawing_.SetNamingCounter(c.counter, counters[c.counter]);
  }
}

TEST_F(BeamSettingsDialog, SevenTypedInThePanelDialogNamesTheNextPanelP7) {
  ui_.ExpectDialog(TEV_DLG_PANEL_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_BEAM_NAME, "7");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevRunKindSettingsDialog(TEV_TYPE_PANEL, nullptr, nullptr, nullptr, &drawing_));
  // The new member has not been added to the drawing, so the test owns it and frees it.
  std::unique_ptr<TEV_ENTITY> panel(TevNewMember(TEV_TYPE_PANEL, &drawing_));
  ASSERT_NE(panel, nullptr);
  // The name joins the panel prefix P and the counter 7 stored by the dialog.
  EXPECT_EQ(panel->entityId, "P7");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), 4);
}

TEST_F(BeamSettingsDialog, TheLabelsFlagsAndColoursGoIntoTheSubRecord) {
  // The view stays on the same sub-record while the dialog runs, so it serves both to set the
  // start values and to read the results.
  TevByteView s = TevGS().Beam();
  s.SetByte(BeamSetF::NameTextForm, 1);
  s.SetByte(BeamSetF::SizeTextForm, 0);
  s.SetInt(BeamSetF::TextArrangement, 1);
  s.SetByte(BeamSetF::NameAndSizeTogether, 0);
  s.SetInt(BeamSetF::NameTextColor, 3);
  Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    // A name form of 1 means the left button and a size form of 0 the right one; a text
    // arrangement of 1 checks corner 1.
    EXPECT_EQ(w.CheckState(TEV_IDC_BEAM_NAME_LEFT), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_BEAM_SIZE_RIGHT), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_BEAM_CORNER_1), TEV_BST_CHECKED);
    // The script clears the old button and checks the new one itself, so just one button of each
    // group is checked when OK reads them.
    w.SetCheck(TEV_IDC_BEAM_NAME_LEFT, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_BEAM_NAME_RIGHT, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_BEAM_SIZE_RIGHT, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_BEAM_SIZE_LEFT, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_BEAM_CORNER_1, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_BEAM_CORNER_3, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_BEAM_TOGETHER, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_BEAM_DOUBLE_BENT, TEV_BST_CHECKED);
    w.TypeText(TEV_IDC_BEAM_NAME_X, "0,05");
    // Label offsets may be negative, unlike the entries that refuse even a zero.
    w.TypeText(TEV_IDC_BEAM_SIZE_Y, "-0.1");
    w.TypeText(TEV_IDC_BEAM_WALL_LOAD, "450");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(s.Byte(BeamSetF::NameTextForm), 0);
  EXPECT_EQ(s.Byte(BeamSetF::SizeTextForm), 1);
  EXPECT_EQ(s.Int(BeamSetF::TextArrangement), 3);
  EXPECT_EQ(s.Byte(BeamSetF::NameAndSizeTogether), 1);
  EXPECT_TRUE(s.Flag(BeamSetF::DoubleBentBars));
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::NameTextX), 0.05);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::SizeTextY), -0.1);
  EXPECT_DOUBLE_EQ(s.Double(BeamSetF::WallLoad), 450);
  // The colour was not touched in the dialog, so OK has to write back the value it was opened
  // with.
  EXPECT_EQ(s.Int(BeamSetF::NameTextColor), 3);
}

// Two ways of not storing: leaving by cancel, and an entry that OK refuses. In both a valid width
// was typed first, so a dialog that stored fields one by one would be caught.
TEST_F(BeamSettingsDialog, CancelAndARefusedBoxChangeNothing) {
  const TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_BEAM_WIDTH, "0.4");
    w.TypeText(TEV_IDC_BEAM_NAME, "12");
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  // Answers the message that the unreadable height brings up in the next run.
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(Run(TEV_DLG_BEAM_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_BEAM_WIDTH, "0.4");
    w.TypeText(TEV_IDC_BEAM_HEIGHT, "-");
    w.ClickItem(TEV_IDOK);
    // After the refused entry the dialog stays open for correction, so the script has to close it
    // by cancel.
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  // Compares the whole settings, so the valid width of 0.4 must not have been stored either.
  EXPECT_TRUE(TevGS() == before);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), 4);
}

TEST_F(BeamSettingsDialog, TheObjectEditShowsTheMembersNameAndStoresItUpperCasedAndCut) {
  // The stored name is upper-cased and cut to 19 letters. The Turkish case also gives 19, three
  // full groups of six and one more, so the limit counts letters, not bytes.
  struct Case {
    const char* typed;  // null: left as shown
    const char* stored;
  };
  for (const Case& c : {Case{nullptr, "K3"}, Case{"k12a", "K12A"},
                        Case{"abcdefghijklmnopqrstuvwxyz12", "ABCDEFGHIJKLMNOPQRS"},
                        Case{"ÇĞİÖŞÜÇĞİÖŞÜÇĞİÖŞÜÇĞİÖŞÜ", "ÇĞİÖŞÜÇĞİÖŞÜÇĞİÖŞÜÇ"}}) {
    SCOPED_TRACE(c.stored);
    TEV_BEAM_ENTITY* beam = Member(0, 0, 5, 0);
    // Set in lower case, so the first case shows that OK upper-cases a name even when nothing was
    // typed.
    beam->SetEntityId("k3");
    ui_.ExpectDialog(TEV_DLG_BEAM_SETTINGS, [&](TevMemoryDialogWindow& w) {
      // For an object the whole name stands in the name box and the prefix stays empty, where the
      // settings dialog shows prefix and counter apart.
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_NAME_PREFIX), "");
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_NAME), "k3");
      if (c.typed) w.TypeText(TEV_IDC_BEAM_NAME, c.typed);
      w.ClickItem(TEV_IDOK);
    });
    ASSERT_TRUE(TevEditEntitySettings(*beam, nullptr, true));
    EXPECT_EQ(beam->entityId, c.stored);
    // Renaming an existing member must not use up or change the number kept for the next new beam.
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), 4);
    // Taken out of the drawing before it is deleted, so the drawing keeps no pointer to it and the
    // next case starts without this beam.
    drawing_.RemoveEntity(beam);
    delete beam;
  }
}

TEST_F(BeamSettingsDialog, TheObjectEditOfAPanelOrATieBeamOpensItsTemplateAndAppliesIt) {
  struct Case {
    int typeCode, subtype, templateId;
  };
  for (const Case& c : {Case{TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL, TEV_DLG_PANEL_SETTINGS},
                        Case{TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM, TEV_DLG_TIE_BEAM_SETTINGS}}) {
    SCOPED_TRACE(c.templateId);
    // Created with offset 0, so the dialog must open on top alignment. The values come from the
    // member, since the settings hold 0.25 and 0.125.
    TEV_BEAM_ENTITY* member = Member(0, 0, 5, 0, 0.3, 0, c.subtype, c.typeCode);
    ui_.ExpectDialog(c.templateId, [](TevMemoryDialogWindow& w) {
      EXPECT_EQ(BeamCheckedAlignment(w), TEV_IDC_BEAM_ALIGN_TOP);
      EXPECT_EQ(w.ItemText(TEV_IDC_BEAM_WIDTH), "0.3");
      // Middle is chosen before the width is typed, so the offset follows to half of 0.4, which is
      // the 0.2 expected in delta.
      w.ClickItem(TEV_IDC_BEAM_ALIGN_MIDDLE);
      w.TypeText(TEV_IDC_BEAM_WIDTH, "0.4");
      w.ClickItem(TEV_IDOK);
    });
    ASSERT_TRUE(TevEditEntitySettings(*member, nullptr, true));
    EXPECT_DOUBLE_EQ(member->thickness, 0.4);
    EXPECT_DOUBLE_EQ(member->delta, 0.2);
    drawing_.RemoveEntity(member);
    delete member;
  }
}

TEST_F(BeamSettingsDialog, OnlyBeamsPanelsAndTieBeamsHaveADialog) {
  for (int kind : {TEV_TYPE_BEAM, TEV_TYPE_PANEL, TEV_TYPE_TIE_BEAM}) EXPECT_TRUE(TevHasKindSettingsDialog(kind));
  EXPECT_FALSE(TevHasKindSettingsDialog(TEV_TYPE_BEAM_SLAB_EDGE));
  // No dialog was queued here, so the call has to report false without opening one.
  EXPECT_FALSE(TevRunKindSettingsDialog(TEV_TYPE_BEAM_SLAB_EDGE, nullptr));
}

TEST_F(BeamSettingsDialog, TheTextureNameLivesAtItsOffsetAndGoesFromMemberToMember) {
  TEV_BEAM_ENTITY* from = Member(0, 0, 5, 0);
  TEV_BEAM_ENTITY* to = Member(0, 3, 5, 3);
  from->SetTexture("beton.bmp");
  from->StoreAsCurrentSettings();
  // Reads the texture name by its plain position in the record, while the next line reads it
  // through the named constants. Together they pin the field to its place in the settings layout.
  EXPECT_EQ(TevGS().Beam().Text(296, 16), "beton.bmp");
  EXPECT_EQ(TevGS().Beam().Text(BeamSetF::Texture, BeamSetF::TextureSize), "beton.bmp");
  // The name reaches the second member only by way of the global settings, so both the storing and
  // the applying side are covered.
  to->ApplyCurrentSettings();
  EXPECT_EQ(to->texture, "beton.bmp");
}
