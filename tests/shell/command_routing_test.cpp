// Commands through the main frame: the order in which they are offered,
// the states of the drawing commands in each kind of active window and
// working mode, the snap and display switches, and the commands whose mode
// is not built in yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annotation/line_entity.h"
#include "controls/text_gadget.h"
#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "shell/story_window_shell.h"
#include "tests/shell/shell_fixture.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "shell/layer_settings_dialog.h"
#include "view/mode_factory.h"
#include "shell/pen_thickness_dialog.h"
#include "view/small_modes.h"
#include "view/story_windows.h"
#include "view/transparent_modes.h"

namespace {

// The kinds of active window the states are checked in.
enum Situation { kNothing, kArchitectural, kFormwork, kGeneral, kPicture, kSituations };

// Brings the application up and builds one chosen kind of active window per test. The stories come
// from a project of the fixture's own, apart from the project state that OpenProject gives the
// application. Enter selects the situation and Shown reads back what the menu displays in it.
class CommandRoutingTest : public ShellTest {
 protected:
  // The frame exists only once StartApp has run, so frame_ is fetched after it.
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    frame_ = app_->MainFrame();
    stories_ = std::make_unique<TevProject>("Ev");
  }
  // general_ is built on generalWindow_, and both child windows on the frame. The children
  // therefore go first, then the window and the stories, and the application last, in the base's
  // TearDown.
  void TearDown() override {
    picture_.reset();
    general_.reset();
    generalWindow_.reset();
    stories_.reset();
    ShellTest::TearDown();
  }

  // The ground story's window, shown and active.
  CTevGraphWindow& OpenGround() {
    // Checked with EXPECT because ASSERT returns without a value, which a function returning a
    // reference does not allow. OpenPicture returns void and can use ASSERT.
    TevStory& story = *stories_->GetStory(0);
    EXPECT_TRUE(story.OpenWindow(false));
    return *app_->StoryWindows()->WindowOf(story);
  }
  // A general drawing window, shown and active.
  CTevGraphWindow& OpenGeneral() {
    generalWindow_ = std::make_unique<CTevGraphWindow>();
    general_ = std::make_unique<CTevGraphChild>(*frame_, *generalWindow_, nullptr);
    EXPECT_TRUE(general_->Show(false));
    return *generalWindow_;
  }
  // A rendered picture, active over the drawing windows.
  void OpenPicture() {
    picture_ = std::make_unique<CTevMDIChild>(*frame_);
    picture_->SetKind(TEV_CHILD_PICTURE);
    ASSERT_TRUE(picture_->Create("Render", false));
  }
  // Leaves the application in the given situation. kNothing opens not even a project; the others
  // open a project first and then one window on it. Working mode 1 is used for kFormwork alone, so
  // the general drawing and the picture are checked in mode 0.
  void Enter(Situation situation) {
    if (situation == kNothing) return;
    // The mode is set before a window opens, so that the window comes up in the mode being tested.
    OpenProject().mode = situation == kFormwork ? 1 : 0;
    if (situation == kGeneral) OpenGeneral();
    else OpenGround();
    // The ground story's window is already open by now, so a picture situation has a drawing
    // window lying behind the picture.
    if (situation == kPicture) OpenPicture();
  }
  // What the menu item shows after the frame's pass over the states.
  TevCommandState Shown(int command) {
    // The menu shows the result of the last pass. Without a new one here, a test would read the
    // state from before its latest change.
    FrameWindow().UpdateCommandStates();
    return FrameWindow().ShownState(command);
  }

  // Borrowed from the application and not deleted here.
  CTevMainFrame* frame_ = nullptr;
  std::unique_ptr<TevProject> stories_;
  // Declared ahead of general_, since members are destroyed in reverse order and the child has to
  // go before the window it was built on.
  std::unique_ptr<CTevGraphWindow> generalWindow_;
  std::unique_ptr<CTevGraphChild> general_;
  std::unique_ptr<CTevMDIChild> picture_;
};

}  // namespace

// The handlers write down who was asked, so the string proves both the order and where the search
// stopped. The frame declines 9001, which gives "fa"; it takes 9002, which gives "f".
TEST_F(CommandRoutingTest, ACommandGoesToTheChildThenTheFrameThenTheApplication) {
  std::string order;
  // Makes a handler that notes its letter and returns whether it takes the command. The letter and
  // the answer are copied, but the string is held by reference, so these handlers must not be
  // called once the test body has ended.
  auto taker = [&order](char who, bool takes) {
    return [&order, who, takes](int) {
      order += who;
      return takes;
    };
  };
  app_->Commands().Add(9001, taker('a', true));
  frame_->Commands().Add(9001, taker('f', false));  // declines: goes on
  app_->Commands().Add(9002, taker('a', true));
  frame_->Commands().Add(9002, taker('f', true));
  EXPECT_TRUE(frame_->OnCommand(9001));
  EXPECT_EQ(order, "fa");
  order.clear();
  EXPECT_TRUE(frame_->OnCommand(9002));
  EXPECT_EQ(order, "f") << "the application never hears a command the frame took";

  // The frame's rule decides a state before the application's.
  frame_->Commands().Add(9003, taker('f', true), [](int) { return TevCommandTable::Enabled(false); });
  // Added without a state rule, which on its own counts as enabled, as 9002 shows below. The
  // disabled answer for 9003 can therefore come only from the frame's rule.
  app_->Commands().Add(9003, taker('a', true));
  EXPECT_FALSE(frame_->CommandState(9003).enabled);
  EXPECT_TRUE(frame_->CommandState(9002).enabled);
  EXPECT_TRUE(frame_->CommandState(TEV_CMD_ABOUT).enabled) << "the application's own command";
  EXPECT_FALSE(frame_->CommandState(9004).enabled) << "nobody handles it";
}

// Guards against a row added to the mode table without a handler in the frame: the user could then
// never start that mode. EXPECT lets one run report every missing command.
TEST_F(CommandRoutingTest, EveryModeOfTheTableHasADrawingCommandWithAState) {
  for (const TevModeRow& row : TevModeRows()) {
    // The node selection is started by the node-moving modes, not by the user.
    if (row.command == 1211) continue;
    EXPECT_TRUE(frame_->Commands().Has(row.command)) << row.command << " " << row.keyword;
  }
  // These are listed by hand because they are buttons that act on a mode already running. A new
  // button of that sort has to be added here as well.
  for (int command : {1000, 1013, 1100, 1209, 1222, 1223, 1224, 1277, 1278})
    EXPECT_TRUE(frame_->Commands().Has(command)) << command << ": a mode's own button";
}

// Runs the same table once for each situation. The parameter interface is a second base because
// CommandRoutingTest itself takes no parameter.
class CommandStatesTest : public CommandRoutingTest,
                          public ::testing::WithParamInterface<Situation> {};

// Each row gives one command's expected state in all five situations, and the situation's enum
// value picks the column. For kFormwork, which is 2, the row of 1045 gives true and the row of
// 1044 gives false.
TEST_P(CommandStatesTest, FollowTheActiveWindowAndTheWorkingMode) {
  struct Case {
    int command;
    const char* rule;
    // Sized by the last enumerator. A new situation goes before kSituations and needs its column
    // in each row, since a column left out would silently read as false.
    bool enabled[kSituations];  // nothing, architectural, formwork, general, picture
  };
  const Case cases[] = {
      {1155, "project open", {false, true, true, true, true}},
      {1002, "drawing window", {false, true, true, true, false}},
      {1011, "drawing window", {false, true, true, true, false}},
      {1020, "drawing window", {false, true, true, true, false}},
      {1041, "story plan", {false, true, true, false, false}},
      {1044, "architectural plan", {false, true, false, false, false}},
      {1045, "formwork plan", {false, false, true, false, false}},
      {1304, "general drawing", {false, false, false, true, false}},
      {1125, "a selection", {false, false, false, false, false}},
      {1000, "always", {true, true, true, true, true}},
      {1103, "project open", {false, true, true, true, true}},
  };
  // The situation is entered once and the commands are only queried, not run, so no row can
  // influence the next.
  Enter(GetParam());
  for (const Case& c : cases)
    EXPECT_EQ(Shown(c.command).enabled, c.enabled[GetParam()]) << c.command << " (" << c.rule << ")";
}

// kSituations is a count and stays out of this list: as a parameter it would index one past the
// end of each row.
INSTANTIATE_TEST_SUITE_P(Windows, CommandStatesTest,
                         ::testing::Values(kNothing, kArchitectural, kFormwork, kGeneral, kPicture));

// The state of 1125 has to follow the selection in both directions. The line is taken out of the
// selection only, not out of the drawing, so the last check shows that an existing entity is not
// enough.
TEST_F(CommandRoutingTest, TheSelectionCommandWaitsForASelectedEntity) {
  Enter(kArchitectural);
  CTevGraphWindow* window = frame_->ActiveGraphWindow();
  // Stops the test here, because the next lines dereference the window.
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(1125).enabled);
  TEV_LINE_ENTITY* line = TevAddLineEntity(window->Drawing(), {1, 1}, {2, 2});
  ASSERT_TRUE(window->Drawing().Selection().Add(line));
  EXPECT_TRUE(Shown(1125).enabled);
  window->Drawing().Selection().Remove(line);
  EXPECT_FALSE(Shown(1125).enabled);
}

// The item's text names the plan a click would lead to, not the current one: "Kalıp Planı" while
// mode 0 is active and "Mimari Plan" once it is 1. The two plan commands 1044 and 1045 trade their
// states at the same moment.
TEST_F(CommandRoutingTest, TheWorkingModeSwitchSwapsTheCommandsAndNamesTheOtherMode) {
  Enter(kArchitectural);
  EXPECT_TRUE(Shown(1044).enabled);
  EXPECT_FALSE(Shown(1045).enabled);
  EXPECT_EQ(Shown(TEV_CMD_WORKING_MODE).text, "Kalıp Planı");
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_WORKING_MODE));
  EXPECT_EQ(app_->Project()->WorkingMode(), 1);
  EXPECT_FALSE(Shown(1044).enabled);
  EXPECT_TRUE(Shown(1045).enabled);
  EXPECT_EQ(Shown(TEV_CMD_WORKING_MODE).text, "Mimari Plan");
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 1) << "the mode bar follows";
}

// With no project there is no other mode to name. setText stays false, so the frame supplies no
// text and the item keeps the one it has.
TEST_F(CommandRoutingTest, TheWorkingModeItemKeepsItsTextWithoutAProject) {
  TevCommandState state = Shown(TEV_CMD_WORKING_MODE);
  EXPECT_FALSE(state.enabled);
  EXPECT_FALSE(state.setText);
}

// Runs each switch twice from a known off state, so the first click must announce on and the
// second off. The prompt texts are matched exactly.
TEST_F(CommandRoutingTest, SwitchesFlipTheActiveWindowsStateAndSayWhatTheyDid) {
  struct Case {
    int command;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {1020, "Ortho modu aktif.", "Ortho modu inaktif."},
      {1021, "Izgaraya kilitlenme aktif.", "Izgaraya kilitlenme inaktif."},
      {1081, "Düğüm noktalarına kilitlenme aktif.", "Düğüm noktalarına kilitlenme inaktif."},
      {1082, "Gelişmiş yakalama aktif.", "Gelişmiş yakalama inaktif."},
      {1121, "Hızlı çizim modu açık.", "Hızlı çizim modu kapalı."},
  };
  CTevGraphWindow& window = OpenGround();
  // All five start from off. If one began switched on, its two expected texts would arrive in the
  // opposite order.
  window.Drawing().Document()->header->orthoMode = 0;
  window.Drawing().Document()->header->snapMode = 0;
  window.Aids().lockToNodes = 0;
  window.Aids().advancedCapture = 0;
  // Fast drawing is kept in the general settings, unlike the four switches above, which belong to
  // the drawing or its window.
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
  for (const Case& c : cases) {
    EXPECT_TRUE(frame_->OnCommand(c.command));
    EXPECT_EQ(frame_->PromptText(), c.on) << c.command;
    EXPECT_TRUE(frame_->OnCommand(c.command));
    EXPECT_EQ(frame_->PromptText(), c.off) << c.command;
  }
  // The loop left the switches off, so one more click must store 1. This checks the value itself,
  // which the prompt alone does not prove.
  EXPECT_TRUE(frame_->OnCommand(1020));
  EXPECT_EQ(window.Drawing().Document()->header->orthoMode, 1);
  EXPECT_TRUE(frame_->OnCommand(1081));
  EXPECT_EQ(window.Aids().lockToNodes, 1);
  // The display switches show no prompt.
  frame_->SetPromptText("");
  // The starting values are not set by the test, so it remembers them and asks only that a click
  // changes them.
  int grid = window.Aids().gridOn, nodes = window.Aids().showNodes;
  EXPECT_TRUE(frame_->OnCommand(1022));
  EXPECT_TRUE(frame_->OnCommand(1084));
  EXPECT_NE(window.Aids().gridOn, grid);
  EXPECT_NE(window.Aids().showNodes, nodes);
  EXPECT_EQ(frame_->PromptText(), "");
  bool blocks = TevGS().DrawingAids().Flag(TevDrawingAidsSettings::BlockCoordinates);
  EXPECT_TRUE(frame_->OnCommand(1083));
  EXPECT_NE(TevGS().DrawingAids().Flag(TevDrawingAidsSettings::BlockCoordinates), blocks);
}

// Two of these switches, 1083 and 1121, keep their flag in the general settings and could work
// without a window. They must still return false and leave the flag alone when no drawing window
// is there.
TEST_F(CommandRoutingTest, SwitchesWithoutADrawingWindowChangeNothing) {
  TevByteView aids = TevGS().DrawingAids();
  bool blocks = aids.Flag(TevDrawingAidsSettings::BlockCoordinates);
  bool fast = aids.Flag(TevDrawingAidsSettings::FastDrawing);
  EXPECT_TRUE(frame_->CommandState(1083).enabled) << "enabled although it will do nothing";
  for (int command : {1020, 1021, 1022, 1081, 1082, 1083, 1084, 1121})
    EXPECT_FALSE(frame_->OnCommand(command)) << command;
  EXPECT_EQ(aids.Flag(TevDrawingAidsSettings::BlockCoordinates), blocks);
  EXPECT_EQ(aids.Flag(TevDrawingAidsSettings::FastDrawing), fast);
}

TEST_F(CommandRoutingTest, ACommandWhoseModeIsNotBuiltInSaysSoAndChangesNothing) {
  // The test rests on 1212 having no mode yet. Once it gets one, this line fails first, and
  // another command that is still NotYet has to be chosen.
  ASSERT_EQ(TevCommandModeAvailability(1212), TevModeAvailability::NotYet);
  EXPECT_FALSE(frame_->OnCommand(1212)) << "no drawing window: not handled";
  EXPECT_TRUE(ui_.Beeps().empty());

  Enter(kArchitectural);
  CTevGraphWindow& window = *frame_->ActiveGraphWindow();
  // Taken after the window is open, so the comparison below covers the command alone.
  uint64_t versions = window.Drawing().ContentVersion();
  // Returns true although nothing was drawn: the refusal, with its prompt and beep, counts as
  // handling the command. Without a window the same command returned false and made no sound.
  EXPECT_TRUE(frame_->OnCommand(1212));
  EXPECT_EQ(frame_->PromptText(), "Bu komut henüz kullanılamıyor.");
  EXPECT_EQ(ui_.Beeps().size(), 1u);
  EXPECT_FALSE(window.Drawing().UndoList().IsModified());
  EXPECT_EQ(window.Drawing().ContentVersion(), versions);

  // A 3D or picture window in front: the command still reaches the
  // drawing window, though its state keeps it disabled there.
  OpenPicture();
  EXPECT_FALSE(Shown(1212).enabled);
  EXPECT_TRUE(frame_->OnCommand(1212));
  // Beeps add up over the test: one from the first attempt and one from the attempt behind the
  // picture.
  EXPECT_EQ(ui_.Beeps().size(), 2u);
}

// Modes started through the frame.

namespace {

// Stands in for the modes of kinds built elsewhere: a wall command that
// repeats, a regeneration that does not.
class StandInMode : public TEV_BASE_MODE {
 public:
  // The base's repeatable flag decides whether Enter may start the command again, so the wall
  // passes true and the regeneration false.
  StandInMode(CTevGraphWindow* view, const std::string& keyword, bool repeats) : TEV_BASE_MODE(view, keyword) {
    repeatable = repeats;
  }
  // Only notes the command, so a test can compare exactly what reached the mode and in what order.
  void OnCommand(int command) override { heard.push_back(command); }
  std::vector<int> heard;
};

class FrameModesTest : public CommandRoutingTest {
 protected:
  void SetUp() override {
    CommandRoutingTest::SetUp();
    TevRegisterTransparentModes();
    // The frame picks a mode by class name and keyword, so one factory serves each keyword of its
    // class. The factories must be in place before the first command is given.
    TevRegisterModeClass("TEV_DRAW_WALL", [](CTevGraphWindow& window, const std::string& keyword) {
      return std::make_unique<StandInMode>(&window, keyword, true);
    });
    TevRegisterModeClass("TEV_SMALL_MODES", [](CTevGraphWindow& window, const std::string& keyword) {
      return std::make_unique<StandInMode>(&window, keyword, false);
    });
    Enter(kArchitectural);
    window_ = frame_->ActiveGraphWindow();
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    TevUnregisterModeClass("TEV_DRAW_WALL");
    TevUnregisterModeClass("TEV_SMALL_MODES");
    CommandRoutingTest::TearDown();
  }
  StandInMode* Main() { return dynamic_cast<StandInMode*>(window_->Modes().Main()); }

  CTevGraphWindow* window_ = nullptr;
};

}  // namespace

TEST_F(FrameModesTest, ADrawingCommandInstallsItsModeAndHearsItself) {
  EXPECT_TRUE(frame_->OnCommand(1044));
  // The factory is called with the keyword of the command's table row, which is how 1044 arrives
  // as "WALL SINGLE".
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->name, "WALL SINGLE");
  EXPECT_EQ(Main()->commandId, 1044);
  EXPECT_EQ(Main()->heard, (std::vector<int>{1044})) << "the new main mode hears its command";
  EXPECT_EQ(window_->Modes().LastCommand(), 1044);
  EXPECT_TRUE(frame_->CommandState(1044).checked) << "the running mode's command shows checked";
  EXPECT_FALSE(frame_->CommandState(1043).checked);

  // A mode's own button (no mode of its own) reaches the running mode only.
  StandInMode* wall = Main();
  EXPECT_TRUE(frame_->OnCommand(1013));
  // Comparing the pointer shows that the same object still runs; comparing the name would also
  // pass for a freshly made wall.
  EXPECT_EQ(Main(), wall);
  EXPECT_EQ(wall->heard, (std::vector<int>{1044, 1013}));
}

TEST_F(FrameModesTest, TheZoomRunsOverTheCommandAndGivesItBack) {
  frame_->OnCommand(1044);
  StandInMode* wall = Main();
  // Fakes a wall with its first point placed. These values let the end of the test tell a wall
  // that was kept from one that was restarted.
  wall->pointCount = 1;
  wall->current = {3, 4};
  EXPECT_TRUE(frame_->OnCommand(1007));
  ASSERT_NE(window_->Modes().Transparent(), nullptr);
  EXPECT_EQ(window_->Modes().Transparent()->name, "@ZOOM WINDOW");
  EXPECT_TRUE(frame_->CommandState(1007).checked) << "and so does the transparent mode's";
  EXPECT_TRUE(frame_->CommandState(1044).checked);
  EXPECT_EQ(Main(), wall);
  EXPECT_EQ(wall->heard, (std::vector<int>{1044, 1007})) << "the command still reaches the main mode";

  // Zoom all does its work at once and ends the zoom window before it.
  EXPECT_TRUE(frame_->OnCommand(1010));
  // The zoom window is gone and zoom all leaves nothing behind, so the transparent place is empty
  // while the wall still has its point.
  EXPECT_EQ(window_->Modes().Transparent(), nullptr);
  EXPECT_EQ(Main(), wall);
  EXPECT_EQ(wall->pointCount, 1);
  EXPECT_EQ(wall->current.x, 3);
  // Neither zoom replaced the command that Enter would repeat.
  EXPECT_EQ(window_->Modes().LastCommand(), 1044);
}

// Enter has two conditions: the main mode is the default one, and the last command is a repeatable
// one. The regeneration tests the second, since it runs after the wall without taking its place as
// last command.
TEST_F(FrameModesTest, EnterInTheIdleWindowRepeatsTheLastRepeatableCommand) {
  frame_->OnCommand(1044);
  frame_->OnCommand(1062);  // does not repeat: the wall stays the last command
  EXPECT_EQ(Main()->name, "REGEN");
  EXPECT_EQ(window_->Modes().LastCommand(), 1044);
  // Setting the flag does not end the mode by itself; EndFinished removes it and puts the default
  // mode back.
  Main()->finished = true;
  window_->Modes().EndFinished();
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());

  // 13 is the carriage return that the Enter key sends.
  window_->Input().OnChar(13);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->name, "WALL SINGLE") << "started again through the frame";

  // While a zoom runs over the idle window nothing is repeated.
  Main()->finished = true;
  window_->Modes().EndFinished();
  // The wall is still there to be repeated, so the running zoom is the only thing that holds Enter
  // back.
  frame_->OnCommand(1007);
  window_->Input().OnChar(13);
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());
}

TEST_F(FrameModesTest, TheWorkingModeSwitchDropsPendingPointsAndTheLastCommand) {
  frame_->OnCommand(1044);
  Main()->pointCount = 1;
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_WORKING_MODE));
  EXPECT_EQ(window_->Modes().LastCommand(), 0) << "nothing left to repeat";
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->pointCount, 0) << "the right click cancelled the wall's point";
  EXPECT_EQ(app_->Project()->WorkingMode(), 1);
}

namespace {

// A mode with a settings bar as the member modes lay theirs out: two
// labels and two size boxes over seven places.
class BarMode final : public TEV_BASE_MODE {
 public:
  // Without this flag the mode gets no settings bar. It is set in the constructor so that it
  // already holds when the mode is installed.
  BarMode(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
    hasSettingsBar = true;
  }
  // Lays out the places first and then puts each control on a place by index. Places 0, 2, 4 and 6
  // hold label, box, label and box; 1, 3 and 5, with widths 4, 6 and 4, are the gaps between them.
  void FillSettingsBar() override {
    TevModeFrame* frame = View()->Modes().Frame();
    frame->SetSettingsBarPlaces({20, 4, 50, 6, 20, 4, 50});
    x->SetText("X = ");
    frame->AddSettingsBarControl(TevBarGadget(14001, 0, x));
    // Control 15001 sits on place 2 and starts with "30" chosen, which SettingsBarText returns
    // until the user picks another entry.
    frame->AddSettingsBarControl(TevBarCombo(15001, 2, {"20", "25", "30"}, "30", 250));
    frame->AddSettingsBarControl(TevBarGadget(14002, 4, std::make_shared<CTevTextGadget>()));
    frame->AddSettingsBarControl(TevBarCombo(15002, 6, {"20", "25"}, "25", 250));
  }
  // Notes the command together with the text of the control that has the same id. A command that
  // is no control, such as 1048, gives an empty text.
  void OnCommand(int command) override { heard.push_back({command, View()->Modes().Frame()->SettingsBarText(command)}); }
  // Shared with the bar, so a test can change the label's text while the bar is showing it.
  std::shared_ptr<CTevTextGadget> x = std::make_shared<CTevTextGadget>();
  std::vector<std::pair<int, std::string>> heard;
};

class SettingsBarTest : public FrameModesTest {
 protected:
  void SetUp() override {
    FrameModesTest::SetUp();
    TevRegisterModeClass("TEV_DRAW_COLUMN", [](CTevGraphWindow& window, const std::string& keyword) {
      return std::make_unique<BarMode>(&window, keyword);
    });
  }
  void TearDown() override {
    TevUnregisterModeClass("TEV_DRAW_COLUMN");
    FrameModesTest::TearDown();
  }
  const TevMemoryFrameWindow::Bar& Bar() { return *FrameWindow().FindBar(TEV_BAR_SETTINGS); }
};

}  // namespace

TEST_F(SettingsBarTest, AModeFillsTheBarHearsItsBoxesAndTheBarGoesWithIt) {
  frame_->OnCommand(1048);
  auto* mode = dynamic_cast<BarMode*>(window_->Modes().Main());
  ASSERT_NE(mode, nullptr);
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
  std::vector<int> widths;
  // A place is stored as a separator whose image field carries its width, so the widths are read
  // back from there.
  for (const TEV_GADGET& place : Bar().entries) {
    EXPECT_EQ(place.style, TEV_GADGET_SEPARATOR);
    widths.push_back(place.image);
  }
  EXPECT_EQ(widths, (std::vector<int>{20, 4, 50, 6, 20, 4, 50}));
  ASSERT_EQ(Bar().controls.size(), 4u);
  EXPECT_EQ(Bar().controls[1].place, 2);
  EXPECT_EQ(frame_->SettingsBarText(15001), "30");

  // Acts as the user choosing an entry: the new text must already be in the box when the mode
  // hears its id, or the mode would note "25".
  FrameWindow().ChooseInBarCombo(15002, "20");
  EXPECT_EQ(mode->heard, (std::vector<std::pair<int, std::string>>{{1048, ""}, {15002, "20"}}))
      << "the box's choice reaches the running mode with its text";

  // A label's new text asks the bar to repaint it; the bar keeps its place.
  mode->x->SetText("X: ");
  EXPECT_EQ(Bar().controls.size(), 4u);

  // The wall replaces the column mode, so the mode pointer must not be used from here on.
  frame_->OnCommand(1044);  // another command ends the mode
  EXPECT_FALSE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
  EXPECT_TRUE(Bar().controls.empty());
  EXPECT_EQ(frame_->SettingsBarText(15001), "");
}

namespace {

// A mode whose bar holds plain buttons, as the door and window flips.
class ButtonBarMode final : public TEV_BASE_MODE {
 public:
  ButtonBarMode(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
    hasSettingsBar = true;
  }
  void FillSettingsBar() override {
    // Uses button commands that the frame already handles as a mode's own, 1222 and 1223, so a
    // click needs no registration here.
    View()->Modes().Frame()->SetSettingsBarButtons({{.command = 1222, .style = TEV_GADGET_BUTTON, .image = 222},
                                                {.command = 1223, .style = TEV_GADGET_BUTTON, .image = 223}});
  }
  void OnCommand(int command) override { heard.push_back(command); }
  std::vector<int> heard;
};

}  // namespace

TEST_F(SettingsBarTest, AModesBarButtonsShowOnTheBarAndTheirClicksReachTheMode) {
  // Takes the place of the BarMode factory from SetUp under the same class name. It has to come
  // before the command, and the fixture's TearDown removes it.
  TevRegisterModeClass("TEV_DRAW_COLUMN", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<ButtonBarMode>(&window, keyword);
  });
  frame_->OnCommand(1048);
  auto* mode = dynamic_cast<ButtonBarMode*>(window_->Modes().Main());
  ASSERT_NE(mode, nullptr);
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
  // Filled by position: command, style, image.
  std::vector<TEV_GADGET> expected{{1222, TEV_GADGET_BUTTON, 222}, {1223, TEV_GADGET_BUTTON, 223}};
  EXPECT_EQ(Bar().entries, expected);
  frame_->OnCommand(1223);
  EXPECT_EQ(window_->Modes().Main(), mode) << "the click starts no other mode";
  EXPECT_EQ(mode->heard, (std::vector<int>{1048, 1223}));
}

// The frame has one settings bar for all windows, so changing the active window must empty it or
// fill it again for the mode running there.
TEST_F(SettingsBarTest, TheWindowInFrontShowsItsModesBar) {
  frame_->OnCommand(1048);
  ASSERT_NE(dynamic_cast<BarMode*>(window_->Modes().Main()), nullptr);
  // Fetched while the story's window is the newest child; after OpenGeneral the last entry would
  // be another window.
  TevMemoryChildWindow* story = FrameWindow().Children().back();
  OpenGeneral();  // idle: no bar
  EXPECT_FALSE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
  EXPECT_TRUE(Bar().controls.empty());
  story->Activate();
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
  // Four and not eight: filling the bar a second time starts from an empty one.
  EXPECT_EQ(Bar().controls.size(), 4u) << "laid out again by the story's running mode";
}

// The one-shot commands as the user gives them: from the menu to the
// active window's mode, which ends at once.

namespace {

class OneShotCommandsTest : public CommandRoutingTest {
 protected:
  void SetUp() override {
    CommandRoutingTest::SetUp();
    TevRegisterSmallModes();
    Enter(kArchitectural);
    window_ = frame_->ActiveGraphWindow();
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    TevUnregisterModeClass("TEV_SMALL_MODES");
    CommandRoutingTest::TearDown();
  }

  CTevGraphWindow* window_ = nullptr;
};

}  // namespace

TEST_F(OneShotCommandsTest, EnterAfterASettingsDialogDoesNotOpenItAgain) {
  // Scripted beforehand, because the dialog opens and closes within the OnCommand call below.
  ui_.ExpectDialog(TEV_DLG_LAYER_SETTINGS, [](TevMemoryDialogWindow& d) { d.ClickItem(TEV_IDCANCEL); });
  EXPECT_TRUE(frame_->OnCommand(1014));
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());
  // The command left nothing to repeat, which is what keeps Enter from opening the dialog again.
  EXPECT_EQ(window_->Modes().LastCommand(), 0);
  window_->Input().OnChar(13);  // an unexpected dialog would fail the test
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());
}

TEST_F(OneShotCommandsTest, UndoFromTheMenuTakesBackTheStepThroughItsMode) {
  TevDrawing& drawing = window_->Drawing();
  EXPECT_TRUE(frame_->OnCommand(1034));
  EXPECT_EQ(frame_->PromptText(), "Geri Alınacak Birşey Yok.");
  // Added straight to the drawing, not through a command. The redo that follows has no step to
  // apply and must leave this node where it is.
  drawing.FindOrAddNode(3, 3);
  EXPECT_TRUE(frame_->OnCommand(1035));
  EXPECT_EQ(frame_->PromptText(), "İleri Alınacak Birşey Yok.");
  EXPECT_NE(drawing.FindNodeAt(3, 3), nullptr) << "undo and redo touch only what their steps hold";
}

TEST_F(OneShotCommandsTest, OneShotCommandsOfLaterSubsystemsSaySo) {
  for (int command : {1093, 1187, 1319, 1326}) {
    // Cleared in each round, so the text left by the previous command cannot pass for this one's.
    frame_->SetPromptText("");
    EXPECT_TRUE(frame_->OnCommand(command)) << command;
    EXPECT_EQ(frame_->PromptText(), "Bu komut henüz kullanılamıyor.") << command;
    EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());
  }
  EXPECT_EQ(ui_.Beeps().size(), 4u);
}

// Opens a project but no window, unlike Enter. These commands must then still be handled, whereas
// a drawing command such as 1212 returns false in the same state.
TEST_F(CommandRoutingTest, ProjectCommandsWorkWithEveryStoryWindowClosed) {
  TevRegisterSmallModes();
  OpenProject();
  ASSERT_EQ(frame_->ActiveGraphWindow(), nullptr);
  ASSERT_TRUE(Shown(1155).enabled);
  ui_.ExpectDialog(TEV_DLG_PEN_THICKNESS, [](TevMemoryDialogWindow& d) { d.ClickItem(TEV_IDCANCEL); });
  EXPECT_TRUE(frame_->OnCommand(1155)) << "the pen widths open without a window";
  // Cancel answers the question, so the reset is asked for but not carried out.
  ui_.ExpectBox(TEV_IDCANCEL);
  EXPECT_TRUE(frame_->OnCommand(1317)) << "the reset asks without a window";
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Bütün ayarlar, ilk haline getirilecek.\nEmin misiniz ?");
  EXPECT_TRUE(frame_->OnCommand(1326)) << "no open story to fit, and nothing else to do";
  TevUnregisterModeClass("TEV_SMALL_MODES");
}
