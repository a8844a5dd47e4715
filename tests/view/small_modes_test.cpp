// The one-shot commands run from their command numbers: each does its work
// at once, repaints and leaves the window in its default mode; only the
// axis definition repeats; what waits for other subsystems is not
// available until it is put in place; the reset of the settings keeps the
// blocks where they are.
#include "model/undo_list.h"
#include "view/graph_commands.h"
#include "view/small_modes.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "tests/view/mode_test_support.h"
#include "view/drawing_aids_dialog.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

class SmallModesTest : public ModeTest {
 protected:
  SmallModesTest() : savedStructural_(TevSS()) { TevRegisterSmallModes(); }
  ~SmallModesTest() override {
    TevUnregisterModeClass("TEV_SMALL_MODES");
    TevSS() = savedStructural_;
  }
  // The command as the frame starts it: its mode installed in the window.
  void Run(int command) {
    CTevGraphWindow& w = Ready();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    ASSERT_NE(mode, nullptr) << command;
    w.Modes().Start(std::move(mode));
  }

  TevStructSettings savedStructural_;
};

}  // namespace

TEST_F(SmallModesTest, EachCommandFinishesAtOnceAndRepaints) {
  struct Case {
    int command;
    int dialog;  // cancelled; 0 for none
  };
  const Case cases[] = {{1016, TEV_DLG_DRAWING_AIDS}, {1034, 0}, {1035, 0}, {1062, 0}, {1092, 0}};
  CTevGraphWindow& w = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    if (c.dialog) ui_.ExpectDialog(c.dialog, [](TevMemoryDialogWindow& d) { d.ClickItem(TEV_IDCANCEL); });
    int before = host_.invalidations;
    Run(c.command);
    EXPECT_EQ(w.Modes().Main(), w.Modes().Default()) << "back in the default mode";
    EXPECT_GT(host_.invalidations, before) << "a whole repaint";
    EXPECT_EQ(w.Modes().LastCommand(), 0) << "nothing to repeat";
  }
}

TEST_F(SmallModesTest, OnlyTheAxisDefinitionRepeats) {
  CTevGraphWindow& w = Window();
  for (const TevModeRow& row : TevModeRows()) {
    if (std::string(row.className) != "TEV_SMALL_MODES") continue;
    TEV_SMALL_MODES mode(&w, row.keyword);
    EXPECT_EQ(mode.repeatable, row.command == TEV_CMD_DEFINE_AXIS) << row.keyword;
  }
}

TEST_F(SmallModesTest, UndoAndRedoTakeTheNodesWithTheStepAndReportWhenThereIsNothing) {
  CTevGraphWindow& w = Ready();
  Run(TEV_CMD_UNDO);
  EXPECT_EQ(prompts_.back(), "Geri Alınacak Birşey Yok.");
  Run(TEV_CMD_REDO);
  EXPECT_EQ(prompts_.back(), "İleri Alınacak Birşey Yok.");

  RecordLine(5);
  Run(TEV_CMD_UNDO);
  EXPECT_EQ(ListCount(drawing_.Entities()), 0);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 0) << "the line's nodes went with it";
  Run(TEV_CMD_REDO);
  EXPECT_EQ(ListCount(drawing_.Entities()), 1);
  EXPECT_FALSE(w.Drawing().UndoList().CanRedo());
}

TEST_F(SmallModesTest, DeletingUnusedNodesKeepsTheUsedOnes) {
  Ready();
  AddLine(0, 0, 10, 0);
  drawing_.FindOrAddNode(40, 40);
  ASSERT_EQ(ListCount(drawing_.Nodes()), 3);
  Run(TEV_CMD_PURGE_NODES);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 2);
  Run(TEV_CMD_UNDO);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 3) << "the purge is one undo step";
  Run(TEV_CMD_REDO);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 2);
}

TEST_F(SmallModesTest, CommandsOfLaterSubsystemsWaitUntilTheirWorkIsPutInPlace) {
  for (int command : {1023, 1059, 1093, 1125, 1185, 1187, 1303, 1319, 1326})
    EXPECT_EQ(TevCommandModeAvailability(command), TevModeAvailability::NotYet) << command;
  for (int command : {1014, 1015, 1016, 1034, 1035, 1062, 1092, 1112, 1155, 1317})
    EXPECT_EQ(TevCommandModeAvailability(command), TevModeAvailability::Available) << command;

  CTevGraphWindow& w = Ready();
  std::vector<CTevGraphWindow*> ran;
  TevSetSmallCommand(1093, [&ran](CTevGraphWindow& window) { ran.push_back(&window); });
  EXPECT_EQ(TevCommandModeAvailability(1093), TevModeAvailability::Available);
  Run(1093);
  EXPECT_EQ(ran, std::vector<CTevGraphWindow*>{&w});
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default());
  TevSetSmallCommand(1093, nullptr);
  EXPECT_EQ(TevCommandModeAvailability(1093), TevModeAvailability::NotYet);
}

TEST_F(SmallModesTest, TheSettingsDialogsOfTheShellAreAskedOfTheFrame) {
  // The recording frame has none of them: the command only repaints.
  CTevGraphWindow& w = Ready();
  uint64_t version = drawing_.ContentVersion();
  Run(1014);
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default());
  EXPECT_EQ(drawing_.ContentVersion(), version);
}

// The blocks are reset where they stand: a view of a sub-record taken
// before the reset (as an open dialog or a settings bar holds it) reads
// the defaults afterwards, and never freed memory.
TEST_F(SmallModesTest, TheResetKeepsTheBlocksInPlaceAndACancelKeepsTheirValues) {
  TevByteView wall = TevGS().Wall();
  TevStructSettings& structural = TevSS();
  const double defaultThickness = TevGeneralSettings().Wall().Double(TevWallSettings::Thickness);
  TevStructSettings defaults;
  TevBuildStructSettings(defaults);

  wall.SetDouble(TevWallSettings::Thickness, defaultThickness + 0.17);
  structural.Data()[0] ^= 0x5A;
  TevStructSettings changed = structural;

  ui_.ExpectBox(TEV_IDCANCEL);
  Run(TEV_CMD_RESET_SETTINGS);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Bütün ayarlar, ilk haline getirilecek.\nEmin misiniz ?");
  EXPECT_EQ(ui_.Boxes()[0].style, unsigned(TEV_MB_OKCANCEL | TEV_MB_ICONQUESTION));
  EXPECT_EQ(wall.Double(TevWallSettings::Thickness), defaultThickness + 0.17);
  EXPECT_TRUE(structural == changed);

  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_RESET_SETTINGS);
  EXPECT_EQ(wall.Double(TevWallSettings::Thickness), defaultThickness) << "the view taken before reads the default";
  EXPECT_EQ(&TevSS(), &structural);
  EXPECT_TRUE(structural == defaults);
}
