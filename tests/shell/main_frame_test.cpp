/*
 * Runs the main frame on an in-memory frame window and checks its bars, prompt line, title,
 * commands, autosave and shutdown. Commands are offered to the active child window first and then
 * to the frame's command table, where some tests put handlers of their own to record what arrives.
 * Autosave is driven by timer ticks that the tests count out, so no real time passes. Closing
 * walks the child windows first; if none refuses, the project, the settings and the bar layout are
 * written to the fixture's directory, from which a second start reads the layout back.
 */
#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/prompt_line.h"
#include "core/utf8_text.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "shell/hidden_prompt.h"
#include "shell/mdi_child.h"
#include "shell/open_project.h"
#include "tests/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// Turns a bar into plain numbers that compare in one line: a button gives its command, a separator
// the negative of its image field, which holds its width. A separator 10 wide becomes -10 and
// cannot be mistaken for a command.
std::vector<int> Commands(const std::vector<TEV_GADGET>& entries) {
  std::vector<int> commands;
  for (const TEV_GADGET& e : entries)
    commands.push_back(e.style == TEV_GADGET_SEPARATOR ? -e.image : e.command);
  return commands;
}

// Walks the menu tree depth first. A popup adds what is inside it but no number of its own, and
// separators add nothing.
void CollectCommands(const std::vector<TevMenuItem>& items, std::vector<int>& out) {
  for (const TevMenuItem& item : items) {
    if (item.popup) CollectCommands(item.items, out);
    else if (!item.separator) out.push_back(item.command);
  }
}

class FrameTest : public FrameShellTest {
 protected:
  // The bar must exist, since the result of FindBar is dereferenced unchecked.
  const TevMemoryFrameWindow::Bar& Bar(int id) { return *FrameWindow().FindBar(id); }
};

TEST_F(FrameTest, AfterStart) {
  TevMemoryFrameWindow& w = FrameWindow();
  EXPECT_EQ(w.Title(), "tevNORVA OXL 98");
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_NO_PROJECT);
  EXPECT_EQ(Commands(w.BarButtons(TEV_BAR_DRAWING)), (std::vector<int>{1067, 1068}));
  EXPECT_TRUE(w.IsBarVisible(TEV_BAR_DRAWING));
  EXPECT_FALSE(w.IsBarVisible(TEV_BAR_SETTINGS));
  // Before any mode has used it, the settings bar holds a lone separator.
  EXPECT_EQ(Commands(w.BarButtons(TEV_BAR_SETTINGS)), (std::vector<int>{-10}));
  EXPECT_EQ(frame_->PromptText(), "");
  EXPECT_EQ(frame_->EntityInfoText(), "");
  // A tick every 100 milliseconds; the autosave tests below count their minutes in these ticks.
  EXPECT_EQ(w.TimerPeriod(), 100);
  EXPECT_EQ(frame_->ActiveChild(), nullptr);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  // This flag makes the first PrepareSettingsBar float the bar at its starting place.
  EXPECT_TRUE(frame_->SettingsBarNeverShown());
}

TEST_F(FrameTest, BarsAreMadeInOrderAndDockedAtTheirSides) {
  TevMemoryFrameWindow& w = FrameWindow();
  // The order of making is not the order on the screen: the user bar is made first but docks in
  // the second row, at the top.
  EXPECT_EQ(w.BarOrder(), (std::vector<int>{TEV_BAR_USER, TEV_BAR_INPUT, TEV_BAR_STANDARD,
                                            TEV_BAR_DRAWING, TEV_BAR_MODE, TEV_BAR_SETTINGS}));
  struct Case {
    int bar;
    int allowed;
    bool floating;
    int side, row;
  } cases[] = {
      {TEV_BAR_STANDARD, TEV_DOCK_ANY, false, TEV_DOCK_TOP, 0},
      {TEV_BAR_DRAWING, TEV_DOCK_ANY, false, TEV_DOCK_TOP, 1},
      {TEV_BAR_USER, TEV_DOCK_ANY, false, TEV_DOCK_TOP, 1},
      {TEV_BAR_MODE, TEV_DOCK_TOP | TEV_DOCK_BOTTOM, false, TEV_DOCK_BOTTOM, 0},
      {TEV_BAR_INPUT, TEV_DOCK_NONE, true, TEV_DOCK_NONE, 0},
      {TEV_BAR_SETTINGS, TEV_DOCK_NONE, false, TEV_DOCK_NONE, 0},
  };
  // The input bar may dock nowhere and floats from the start. The settings bar may not dock
  // either, but does not float until a mode prepares it.
  for (const Case& c : cases) {
    const auto& bar = Bar(c.bar);
    EXPECT_EQ(bar.spec.allowedSides, c.allowed) << c.bar;
    EXPECT_EQ(bar.floating, c.floating) << c.bar;
    EXPECT_EQ(bar.side, c.side) << c.bar;
    EXPECT_EQ(bar.row, c.row) << c.bar;
    EXPECT_FALSE(bar.spec.title.empty()) << c.bar;
  }
  EXPECT_EQ(Bar(TEV_BAR_INPUT).x, 250);
  EXPECT_EQ(Bar(TEV_BAR_INPUT).y, 250);
  ASSERT_TRUE(frame_->InputBar()) << "the input bar is laid out from its template";
  EXPECT_TRUE(frame_->InputBar()->HasItem(12101));
  for (int bar : {TEV_BAR_STANDARD, TEV_BAR_DRAWING, TEV_BAR_USER, TEV_BAR_SETTINGS}) {
    EXPECT_EQ(Bar(bar).bitmap, TEV_BITMAP_TOOLBAR) << bar;
    EXPECT_EQ(Bar(bar).buttonWidth, 26) << bar;
    EXPECT_EQ(Bar(bar).imageWidth, 20) << bar;
  }
  EXPECT_EQ(Bar(TEV_BAR_MODE).bitmap, TEV_BITMAP_MODE_BAR);
  EXPECT_EQ(Bar(TEV_BAR_MODE).buttonWidth, 36);
  EXPECT_EQ(Bar(TEV_BAR_MODE).buttonHeight, 22);
  EXPECT_EQ(Bar(TEV_BAR_MODE).imageWidth, 30);
  EXPECT_EQ(Bar(TEV_BAR_MODE).imageHeight, 16);
}

TEST_F(FrameTest, StandardToolbarAndModeBarEntries) {
  std::vector<TEV_GADGET> standard = FrameWindow().BarButtons(TEV_BAR_STANDARD);
  EXPECT_EQ(standard.size(), 37u);
  // Negative numbers are separators and their widths, so the spacing of the bar is checked
  // together with its buttons.
  EXPECT_EQ(Commands(standard),
            (std::vector<int>{1034, 1035, -2, 1126, -4, 1007, 1009, 1008, 1011, -4, 1171, 1124,
                              1216, 1217, -6, 1014, -4, 1021, 1020, 1022, 1081, 1082, -4, 1088,
                              1089, 1091, 1062, -4, 1186, 1187, -4, 1214, 1094, -4, 1120, 1119,
                              1316}));
  for (const TEV_GADGET& e : standard) {
    if (e.style == TEV_GADGET_BUTTON) {
      // A button's picture in the shared bitmap follows from its command: 1034 uses image 34, 1316
      // uses image 316. A new button here has to keep to this.
      EXPECT_EQ(e.image, e.command - 1000);
    }
  }

  std::vector<TEV_GADGET> mode = FrameWindow().BarButtons(TEV_BAR_MODE);
  ASSERT_EQ(mode.size(), 5u);
  EXPECT_EQ(mode[0], (TEV_GADGET{1103, TEV_GADGET_BUTTON, 0}));
  EXPECT_EQ(Commands(mode), (std::vector<int>{1103, -10, -120, -10, -600}));
  // Panes are keyed by their place in the bar: entry 2, the separator 120 wide, holds the entity
  // text and entry 4, 600 wide, the prompt. Inserting an entry before them would shift these keys.
  EXPECT_EQ(Bar(TEV_BAR_MODE).panes,
            (std::map<int, int>{{2, TEV_PANE_ENTITY}, {4, TEV_PANE_PROMPT}}));
}

TEST_F(FrameTest, ButtonSetsFollowTheKindOfWindow) {
  // Set 7 exists but is empty, so choosing it clears the bar and is remembered as the current set,
  // unlike number 12 further down.
  struct Case {
    int set;
    std::vector<int> commands;
  } cases[] = {
      {1, {1043, 1053, 1041, 1215, 1090, 1212, 1078, 1096, 1073, 1095, 1099, 1105, 1114, -12}},
      {2, {1051, -6, 1012, 1002, 1005, 1006, 1096, 1073, 1105, -6, 1029, 1028, 1207, 1208, 1176,
           1183, 1227, 1304, 1311, 1312, 1313, -12}},
      {3, {1144}},
      {0, {1067, 1068}},
      {7, {}},
  };
  for (const Case& c : cases) {
    frame_->SetDrawingToolbar(c.set);
    EXPECT_EQ(frame_->CurrentButtonSet(), c.set);
    EXPECT_EQ(Commands(FrameWindow().BarButtons(TEV_BAR_DRAWING)), c.commands) << c.set;
  }
  // The bar is hidden by hand first, so that it can only be visible again because a set was
  // chosen.
  FrameWindow().ShowBar(TEV_BAR_DRAWING, false);
  frame_->SetDrawingToolbar(1);
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_DRAWING)) << "showing a set shows the bar";
  frame_->SetDrawingToolbar(12);
  EXPECT_EQ(frame_->CurrentButtonSet(), 1) << "a set that does not exist changes nothing";
}

TEST_F(FrameTest, EveryMenuCommandAndKeyHasAnAction) {
  std::vector<int> commands;
  CollectCommands(TevRes().FindMenu(100)->items, commands);
  // Guards the loop below, which would pass without checking anything if the menu were found
  // empty.
  ASSERT_GT(commands.size(), 150u);
  for (int command : commands) EXPECT_TRUE(FrameWindow().HasCommand(command)) << command;
  for (const TevAccelerator& key : TevRes().FindAccelerators(100)->entries)
    EXPECT_TRUE(FrameWindow().HasCommand(key.command)) << key.command;
}

TEST_F(FrameTest, PromptLineAndEntityPane) {
  frame_->SetPrompt(24780);
  EXPECT_EQ(frame_->PromptText(), "Ortho modu aktif.");
  frame_->SetPromptText("Birinci noktayı gösterin");
  EXPECT_EQ(frame_->PromptText(), "Birinci noktayı gösterin");
  frame_->SetPrompt(4711);
  EXPECT_EQ(frame_->PromptText(), "") << "a missing text empties the line";
  std::string longText;
  // The letter takes two bytes in UTF-8, so the text is 300 characters but 600 bytes. The limit is
  // counted in characters, and a cut must not split a letter.
  for (int i = 0; i < 300; ++i) longText += "ş";
  frame_->SetPromptText(longText);
  EXPECT_EQ(TevUtf8Length(frame_->PromptText()), TEV_PROMPT_MAX);
  frame_->SetEntityInfoText("DUVAR");
  EXPECT_EQ(frame_->EntityInfoText(), "DUVAR");
  EXPECT_TRUE(FrameWindow().ScreenTexts().empty());

  // These free functions reach the frame without naming it, which lets code that does not know the
  // frame write to its prompt line and entity pane.
  TevShowPrompt(24790);  // the program-wide prompt service ends here
  EXPECT_EQ(frame_->PromptText(), "Ortho modu inaktif.");
  TevShowEntityInfo("KOLON");
  EXPECT_EQ(frame_->EntityInfoText(), "KOLON");
  // Destroys the app and the frame with it, so frame_ must not be used from here on.
  app_.reset();
  TevShowPromptText("after the frame");  // goes nowhere once the frame is gone
  TevShowEntityInfo("after the frame");
}

TEST_F(FrameTest, HiddenGreetingNeedsAllFourWallValues) {
  TevHiddenPromptTrigger t = TevHiddenPromptTriggerValues();
  TevByteView wall = TevGS().Wall();
  // Three of the four values are set to the trigger's, and the ordinary prompt must still appear.
  wall.SetDouble(TevWallSettings::Thickness, t.thickness);
  wall.SetDouble(TevWallSettings::Height, t.height);
  wall.SetDouble(TevWallSettings::Offset, t.offset);
  frame_->SetPrompt(24780);
  EXPECT_EQ(frame_->PromptText(), "Ortho modu aktif.") << "three of four values are not enough";

  wall.SetDouble(TevWallSettings::PlasterThickness, t.plaster);
  std::string greeting = TevHiddenPromptText();
  EXPECT_FALSE(greeting.empty());
  frame_->SetPrompt(24780);
  EXPECT_EQ(frame_->PromptText(), greeting);
  ASSERT_EQ(FrameWindow().ScreenTexts().size(), 1u);
  // The second number is worked out in whole numbers from left to right: 1024 * 4 is 4096, divided
  // by 3 gives 1365, divided by 28 gives 48.
  EXPECT_EQ(FrameWindow().ScreenTexts()[0], std::make_pair(greeting, 1024 * 4 / 3 / 28));
  // While the four values match, a text passed directly is replaced by the greeting as well, but
  // nothing more is drawn on the screen, so the count stays at one.
  frame_->SetPromptText("başka");
  EXPECT_EQ(frame_->PromptText(), greeting);
  EXPECT_EQ(FrameWindow().ScreenTexts().size(), 1u) << "only the variant with a text number draws";
}

TEST_F(FrameTest, TitleAndModeBarFollowTheProject) {
  FakeProject& project = OpenProject();
  // The title shows the last part of the path, with either kind of slash as the divider, followed
  // by the project's name. An empty path leaves out the file part together with its dash.
  struct Case {
    std::string path;
    const char* title;
  } cases[] = {
      {"/home/ece/ev.prj", "tevNORVA OXL 98 - ev.prj - EV"},
      {"C:\\PROJE\\EV.PRJ", "tevNORVA OXL 98 - EV.PRJ - EV"},
      {"", "tevNORVA OXL 98 - EV"},
  };
  for (const Case& c : cases) {
    project.path = c.path;
    frame_->UpdateTitle();
    EXPECT_EQ(FrameWindow().Title(), c.title);
  }
  project.mode = 1;
  frame_->SetupModeBar();
  // The project's mode selects the picture of the first button; without a project it goes back to
  // 0.
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 1);
  EXPECT_EQ(Bar(TEV_BAR_MODE).panes.size(), 2u) << "the panes keep their places";
  app_->SetProject(nullptr);
  frame_->SetupModeBar();
  frame_->UpdateTitle();
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 0);
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98");
}

TEST_F(FrameTest, SettingsBarFloatsTheFirstTimeAndStartsEmptyEveryTime) {
  frame_->PrepareSettingsBar();
  EXPECT_TRUE(Bar(TEV_BAR_SETTINGS).floating);
  EXPECT_EQ(Bar(TEV_BAR_SETTINGS).x, 250);
  EXPECT_EQ(Bar(TEV_BAR_SETTINGS).y, 150);
  EXPECT_FALSE(frame_->SettingsBarNeverShown());
  // A control left in the bar, so that the next preparation has something to clear.
  FrameWindow().AddBarControl(TEV_BAR_SETTINGS, TevBarCombo(15001, 0, {}, "", 250));
  frame_->ShowSettingsBar();
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));

  FrameWindow().FloatBar(TEV_BAR_SETTINGS, 600, 400);  // the user moved it
  // The second preparation empties the bar but does not float it again at (250, 150), as the bar
  // has been shown before.
  frame_->PrepareSettingsBar();
  EXPECT_TRUE(Bar(TEV_BAR_SETTINGS).controls.empty()) << "the previous mode's controls are gone";
  EXPECT_EQ(Bar(TEV_BAR_SETTINGS).x, 600) << "it stays where the user put it";
  frame_->HideSettingsBar();
  EXPECT_FALSE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS));
}

TEST_F(FrameTest, ShowAllToolbarsBringsBackAllButTheSettingsBar) {
  const int bars[] = {TEV_BAR_INPUT, TEV_BAR_STANDARD, TEV_BAR_DRAWING, TEV_BAR_MODE, TEV_BAR_USER,
                      TEV_BAR_SETTINGS};
  for (int bar : bars) FrameWindow().ShowBar(bar, false);
  FrameWindow().TriggerCommand(TEV_CMD_SHOW_ALL_TOOLBARS);
  // The settings bar belongs to the running mode, which shows and hides it itself, so the command
  // leaves it hidden.
  for (int bar : bars) EXPECT_EQ(FrameWindow().IsBarVisible(bar), bar != TEV_BAR_SETTINGS) << bar;
}

TEST_F(FrameTest, CommandsWithoutHandlerAreDisabled) {
  TevMemoryFrameWindow& w = FrameWindow();
  // The states shown are those of the last update, so they are refreshed before being read.
  w.UpdateCommandStates();
  struct Case {
    int command;
    bool enabled;
  } cases[] = {
      {1067, true},   // a new project can be started without one
      {1069, false},  // closing needs a project
      {1044, false},  {1181, true},  {12465, true}, {57665, true}, {24381, true},
      {24389, true},  {57650, false}, {57652, false}, {57649, false},  // no child window
  };
  for (const Case& c : cases) EXPECT_EQ(w.ShownState(c.command).enabled, c.enabled) << c.command;
  EXPECT_FALSE(frame_->OnCommand(1044));
}

TEST_F(FrameTest, CommandsGoToTheActiveChildFirstThenTheTable) {
  // Notes each command offered to it but accepts 1044 alone, so the list seen tells what was
  // offered and the return value who handled it.
  class Child final : public CTevMDIChild {
   public:
    using CTevMDIChild::CTevMDIChild;
    std::vector<int> seen;
    bool OnCommand(int command) override {
      seen.push_back(command);
      return command == 1044;
    }
    bool CommandState(int command, TevCommandState* state) override {
      if (command != 1044) return false;
      *state = TevCommandTable::Enabled(true);
      return true;
    }
  };
  std::vector<int> handled;
  // The table takes an action and a state function for a command; the state function here makes
  // 1045 depend on an open project.
  frame_->Commands().Add(1045, [&](int c) { handled.push_back(c); return true; },
                         [this](int) { return frame_->NeedsProject(); });
  Child child(*frame_);
  ASSERT_TRUE(child.Create("Kat", false));
  EXPECT_TRUE(frame_->OnCommand(1044));
  EXPECT_TRUE(frame_->OnCommand(1045));
  EXPECT_FALSE(frame_->OnCommand(1046));
  // The child was offered all three. It kept 1044, the table took 1045, and 1046 found no taker,
  // so OnCommand returned false.
  EXPECT_EQ(child.seen, (std::vector<int>{1044, 1045, 1046}));
  EXPECT_EQ(handled, (std::vector<int>{1045}));
  // The state takes the same path as the command: the child answers for 1044, and its false for
  // 1045 passes the question on to the table.
  EXPECT_TRUE(frame_->CommandState(1044).enabled);
  EXPECT_FALSE(frame_->CommandState(1045).enabled) << "no project";
  OpenProject();
  EXPECT_TRUE(frame_->CommandState(1045).enabled);
  EXPECT_TRUE(frame_->CommandState(TEV_CMD_CASCADE).enabled) << "a child is open";
}

// Puts a recording handler on the save command, so an autosave shows as an entry in saves and no
// file is needed.
class AutoSaveTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    frame_->Commands().Add(TEV_CMD_SAVE_PROJECT, [this](int) {
      // The path is read while the save is running, because the frame lends the project the
      // autosave path for that time and then puts its own path back. Reading it afterwards would
      // show the user's path.
      saves.push_back(app_->Project()->Path());
      savePrompts.push_back(frame_->PromptText());
      EXPECT_TRUE(frame_->AutoSaveRunning());
      return true;
    });
  }
  std::vector<std::string> saves, savePrompts;
};

TEST_F(AutoSaveTest, CopyWrittenEveryIntervalUnderAutosave) {
  SetAutoSave(true, 4);
  FakeProject& project = OpenProject();
  project.path = "/home/ece/ev.prj";
  // Four minutes are 240 seconds, or 2400 ticks of 100 milliseconds; this stops one tick short.
  Ticks(2399);
  EXPECT_TRUE(saves.empty());
  Ticks(1);
  ASSERT_EQ(saves.size(), 1u) << "2,400 ticks are four minutes";
  EXPECT_EQ(saves[0], dir_.Path().string() + "/AUTOSAVE/ev.prj");
  EXPECT_EQ(savePrompts[0], "Otomatik kayıt !");
  EXPECT_EQ(project.path, "/home/ece/ev.prj") << "the project takes its own path again";
  EXPECT_FALSE(frame_->AutoSaveRunning());
  Ticks(2400);
  EXPECT_EQ(saves.size(), 2u);

  // A project without a path has no file name to borrow, so its copy gets a fixed one.
  project.path = "";
  Ticks(2400);
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_EQ(saves[2], dir_.Path().string() + "/AUTOSAVE/isimsiz.prj");
}

TEST_F(AutoSaveTest, OffOrWithoutProjectNothingIsWritten) {
  SetAutoSave(true, 4);
  // The interval of 2400 ticks is over, but without a project the save stays due instead of
  // starting a new interval. That is why a single tick is enough once a project is open.
  Ticks(3000);  // no project: the clock does not restart
  EXPECT_TRUE(saves.empty());
  OpenProject();
  Ticks(1);
  EXPECT_EQ(saves.size(), 1u) << "a project opened later is saved at its first due tick";

  SetAutoSave(false, 4);
  Ticks(5000);
  EXPECT_EQ(saves.size(), 1u);
  SetAutoSave(true, 4);
  // With saving off the clock restarted after 2400 and 4800 ticks, so 5000 % 2400 = 200 ticks of
  // the new interval have already gone. Another 2199 bring it to 2399, one short of the next save.
  Ticks(2399 - 5000 % 2400);
  EXPECT_EQ(saves.size(), 1u) << "with saving off the clock restarted at every due check";
  Ticks(1);
  EXPECT_EQ(saves.size(), 2u);
}

TEST_F(FrameTest, CloseWritesTheProjectTheSettingsAndTheBarLayout) {
  int projectWrites = 0;
  FakeProject& project = OpenProject();
  // The counter lives outside the project, which the close destroys, so it can still be read
  // afterwards.
  project.fileWrites = &projectWrites;
  FrameWindow().ShowBar(TEV_BAR_MODE, false);
  FrameWindow().Close();
  EXPECT_FALSE(FrameWindow().IsOpen());
  EXPECT_EQ(projectWrites, 1) << "the project file is written without asking";
  EXPECT_EQ(app_->Project(), nullptr);
  EXPECT_FALSE(FrameWindow().TimerRunning());
  EXPECT_TRUE(fs::exists(dir_ / "norva.set"));
  ASSERT_TRUE(fs::exists(dir_ / TEV_BAR_PROFILE_FILE));

  // A second app in the same directory reads the layout the first one wrote: the hidden mode bar
  // stays hidden and the standard bar visible.
  StartApp();  // the next start puts the bars back where they were
  EXPECT_FALSE(FrameWindow().IsBarVisible(TEV_BAR_MODE));
  EXPECT_TRUE(FrameWindow().IsBarVisible(TEV_BAR_STANDARD));
  EXPECT_FALSE(FrameWindow().IsBarVisible(TEV_BAR_SETTINGS)) << "hidden at every start";
}

TEST_F(FrameTest, OpenProjectGivesTitleModeBarAndTheFileAtClose) {
  auto project = std::make_unique<TevProject>("KONUT");
  // The project is moved into the app below, and this reference remains valid as long as the app
  // holds it. The close lets the project go, so model must not be used after it.
  TevProject& model = *project;
  app_->SetProject(std::make_unique<TevOpenProject>(std::move(project)));
  frame_->UpdateTitle();
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98 - KONUT")
      << "a project never saved has no file part";
  // Formwork mode shows as image 1 on the first mode bar button, as mode 1 of the fake project
  // does above.
  model.SetFormworkMode();
  frame_->SetupModeBar();
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 1);

  std::string path = dir_ / "konut.prj";
  // The title does not change by itself when the path does; UpdateTitle has to be called.
  model.SetFilePath(path);
  frame_->UpdateTitle();
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98 - konut.prj - KONUT");
  FrameWindow().Close();
  EXPECT_TRUE(fs::exists(path)) << "the project file is written at the close";
  EXPECT_EQ(app_->Project(), nullptr);
}

// A child window that refuses to close while refuse_ is set. The field is public so that a test
// can give in halfway and try the close again.
class RefusingChild final : public CTevMDIChild {
 public:
  RefusingChild(CTevMainFrame& frame, bool refuse) : CTevMDIChild(frame), refuse_(refuse) {}
  bool refuse_;

 protected:
  bool CanClose() override { return !refuse_; }
};

// The frame's own list is walked in its order, whichever window is active,
// and the first refusal stops the walk.
TEST_F(FrameTest, CloseAllClosesEveryWindowUntilOneRefuses) {
  RefusingChild first(*frame_, false), second(*frame_, true), third(*frame_, false);
  ASSERT_TRUE(first.Create("1", false));
  ASSERT_TRUE(second.Create("2", false));
  ASSERT_TRUE(third.Create("3", false));  // active: made last
  frame_->CloseAllWindows();
  EXPECT_TRUE(frame_->CloseCancelled());
  // The first window was closed before the second refused, and it stays closed: a cancelled close
  // does not bring back windows already gone.
  EXPECT_FALSE(first.Window()->IsOpen());
  EXPECT_TRUE(second.Window()->IsOpen());
  EXPECT_TRUE(third.Window()->IsOpen()) << "no window after the refusing one is asked";

  FrameWindow().Close();
  EXPECT_TRUE(FrameWindow().IsOpen()) << "the shutdown stops too";
  // The refusal comes before any writing, so a stopped shutdown leaves no settings file behind.
  EXPECT_FALSE(fs::exists(dir_ / "norva.set"));

  second.refuse_ = false;
  // The exit command takes the same way as closing the frame. It walks the two windows still open,
  // and the earlier cancellation is cleared once the walk gets through.
  FrameWindow().TriggerCommand(TEV_CMD_EXIT);
  EXPECT_FALSE(FrameWindow().IsOpen());
  EXPECT_FALSE(frame_->CloseCancelled());
  EXPECT_FALSE(second.Window()->IsOpen());
  EXPECT_FALSE(third.Window()->IsOpen());
  EXPECT_TRUE(frame_->Children().empty());
  EXPECT_TRUE(fs::exists(dir_ / "norva.set"));
}

}  // namespace
