// The frame's file commands driven as a user would, with the file dialogs
// and message boxes answered by script, and the files checked on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "shell/document_windows.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/open_project.h"
#include "shell/render_child.h"
#include "shell/story_window_shell.h"
#include "shell/toolbar_sets.h"
#include "stages/analysis_driver.h"
#include "structure/structure_kinds.h"
#include "tests/shell/shell_fixture.h"
#include "tests/structure/placed_members.h"
#include "tests/support/bmp_builder.h"
#include "view/dxf_dialog.h"
#include "view/dxf_file.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FileCommandsTest : public FrameShellTest {
 protected:
  void Run(int command) { FrameWindow().TriggerCommand(command); }
  TevProject* Project() { return frame_->CurrentProject(); }
  CTevGraphWindow* WindowOfStory(int index) {
    return app_->StoryWindows()->WindowOf(*Project()->GetStory(index));
  }
  // The names of the files in the test's folder.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.insert(entry.path().filename().string());
    return names;
  }
  // A change the drawing counts: a zoom recorded as an undo step.
  static void Change(CTevGraphWindow& window) { window.Viewport().ZoomWindow(1, 1, 5, 4, true); }

  // A new project saved under dir/name with its ground story window open.
  std::string NewSavedProject(const std::string& name) {
    Run(TEV_CMD_NEW_PROJECT);
    std::string path = dir_ / name;
    ui_.ExpectFile(path);
    Run(TEV_CMD_SAVE_PROJECT);
    return path;
  }
  // The marker the tests put in the general settings to tell files apart.
  static int32_t Marker() { return TevGS().DrawingAids().Int(TevDrawingAidsSettings::AutoSaveMinutes); }
  static void SetMarker(int32_t value) {
    TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::AutoSaveMinutes, value);
  }
};

TEST_F(FileCommandsTest, ProjectCommandsAreEnabledWhereTheyCanStartWork) {
  TevMemoryFrameWindow& w = FrameWindow();
  w.UpdateCommandStates();
  struct Case {
    int command;
    bool withoutProject;
  } cases[] = {
      {TEV_CMD_NEW_PROJECT, true},       {TEV_CMD_LOAD_PROJECT, true},
      {TEV_CMD_LOAD_GENERAL_DRAWING, true}, {TEV_CMD_NEW_GENERAL_DRAWING, true},
      {TEV_CMD_LOAD_BMP, true},          {TEV_CMD_LOAD_SETTINGS, true},
      {TEV_CMD_SAVE_SETTINGS, true},     {TEV_CMD_LOAD_GPD, true},
      {TEV_CMD_CLOSE_PROJECT, false},    {TEV_CMD_SAVE_PROJECT, false},
      {TEV_CMD_SAVE_PROJECT_AS, false},  {TEV_CMD_OPEN_ALL_STORIES, false},
      {TEV_CMD_SAVE_GPD, false},
  };
  for (const Case& c : cases) EXPECT_EQ(w.ShownState(c.command).enabled, c.withoutProject) << c.command;
  Run(TEV_CMD_NEW_PROJECT);
  w.UpdateCommandStates();
  for (const Case& c : cases) EXPECT_TRUE(w.ShownState(c.command).enabled) << c.command;
}

TEST_F(FileCommandsTest, NewProjectOpensItsGroundStoryWindow) {
  TevGS().Light().SetInt(TevLightSettings::NextNumber, 7);
  TevGS().Camera().SetInt(TevLightSettings::SecondCounter, 9);
  Run(TEV_CMD_NEW_PROJECT);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->Name(), "İSİMSİZ PROJE");
  EXPECT_EQ(Project()->StoryCount(), 1);
  ASSERT_NE(WindowOfStory(0), nullptr);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
  ASSERT_EQ(FrameWindow().Children().size(), 1u);
  EXPECT_TRUE(FrameWindow().Children()[0]->IsMaximized());
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98 - İSİMSİZ PROJE");
  EXPECT_EQ(TevGS().Light().Int(TevLightSettings::NextNumber), 1);
  EXPECT_EQ(TevGS().Camera().Int(TevLightSettings::SecondCounter), 1);

  // A second new project asks about the changed drawing of the first.
  Change(*WindowOfStory(0));
  ui_.ExpectBox(TEV_IDCANCEL);
  TevProject* first = Project();
  Run(TEV_CMD_NEW_PROJECT);
  EXPECT_EQ(Project(), first) << "a refused close keeps the project";
  EXPECT_TRUE(frame_->CloseCancelled());
  ui_.ExpectBox(TEV_IDNO);
  Run(TEV_CMD_NEW_PROJECT);
  EXPECT_EQ(FrameWindow().Children().size(), 1u) << "one window, of the new project";
  EXPECT_FALSE(frame_->CloseCancelled());
}

TEST_F(FileCommandsTest, SaveWritesTheProjectAndItsStoryFilesAndSaveAsMovesThem) {
  std::string path = NewSavedProject("ev.prj");
  ASSERT_EQ(ui_.FileDialogs().size(), 1u);
  const TevFileDialogSpec& dialog = ui_.FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.title, "Proje Kaydet");
  EXPECT_EQ(dialog.filter, "Proje Dosyaları (*.prj)|*.prj|");
  EXPECT_EQ(dialog.defaultExtension, "PRJ");
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(Project()->FilePath(), path);
  std::string story = Project()->GetStory(0)->FileName();
  EXPECT_TRUE(fs::is_regular_file(story)) << story;

  Change(*WindowOfStory(0));
  Run(TEV_CMD_SAVE_PROJECT);  // named: no dialog
  EXPECT_EQ(ui_.FileDialogs().size(), 1u);
  EXPECT_FALSE(WindowOfStory(0)->Drawing().UndoList().IsModified());

  std::string copy = dir_ / "kopya/ev2.prj";
  fs::create_directories(dir_ / "kopya");
  ui_.ExpectFile(copy);
  Run(TEV_CMD_SAVE_PROJECT_AS);
  EXPECT_TRUE(fs::is_regular_file(copy));
  EXPECT_EQ(Project()->FilePath(), copy);
  EXPECT_TRUE(fs::is_regular_file(Project()->GetStory(0)->FileName()));
  EXPECT_TRUE(Contains(FrameWindow().Title(), "ev2.prj"));

  ui_.ExpectFile("");  // cancelled: nothing changes
  Run(TEV_CMD_SAVE_PROJECT_AS);
  EXPECT_EQ(Project()->FilePath(), copy);
}

// The title names the project's file as soon as a save gave it one, by the
// save command or by the close question of a window.
TEST_F(FileCommandsTest, TheTitleNamesTheFileFromTheFirstSave) {
  const std::string title = "tevNORVA OXL 98 - ev.prj - İSİMSİZ PROJE";
  NewSavedProject("ev.prj");
  EXPECT_EQ(FrameWindow().Title(), title) << "by the save command";

  Run(TEV_CMD_CLOSE_PROJECT);
  Run(TEV_CMD_NEW_PROJECT);
  Change(*WindowOfStory(0));
  ui_.ExpectBox(TEV_IDYES);
  ui_.ExpectFile(dir_ / "ev.prj");
  Run(TEV_CMD_CLOSE_ALL);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(FrameWindow().Title(), title) << "by the close question";
}

// The file dialogs open in the project's folder, else in the folder of the
// last file chosen; never in the program's own folder, where it starts.
TEST_F(FileCommandsTest, FileDialogsOpenInTheProjectsFolderOrTheLastOneUsed) {
  fs::current_path(dir_.Path());
  ui_.ExpectFile("");
  Run(TEV_CMD_LOAD_PROJECT);
  EXPECT_EQ(ui_.FileDialogs().back().folder, "") << "the desktop's choice, not the program's folder";

  fs::create_directories(dir_ / "projeler");
  fs::create_directories(dir_ / "kopya");
  NewSavedProject("projeler/ev.prj");
  ui_.ExpectFile(dir_ / "kopya/ev2.prj");
  Run(TEV_CMD_SAVE_PROJECT_AS);
  EXPECT_EQ(ui_.FileDialogs().back().folder, dir_ / "projeler") << "the project's folder";
  ui_.ExpectFile("");
  Run(TEV_CMD_LOAD_GPD);
  EXPECT_EQ(ui_.FileDialogs().back().folder, dir_ / "kopya") << "the project's new folder";

  Run(TEV_CMD_CLOSE_PROJECT);
  ui_.ExpectFile("");
  Run(TEV_CMD_LOAD_PROJECT);
  EXPECT_EQ(ui_.FileDialogs().back().folder, dir_ / "kopya") << "the last folder used";
}

// Every file dialog opens where the file menu's do, not only those: an
// export in the saved project's folder; for a project never saved, its
// save in the folder of the last file chosen, whichever dialog chose it.
TEST_F(FileCommandsTest, ExportAndSaveDialogsOpenInTheProjectsFolderOrTheLastOneUsed) {
  fs::create_directories(dir_ / "projeler");
  fs::create_directories(dir_ / "cizimler");
  auto exportDxf = [this] {
    ui_.ExpectDialog(TEV_DLG_DXF_OPTIONS, [](TevMemoryDialogWindow& d) { d.ClickItem(TEV_IDOK); });
    TevExportDxfCommand(*WindowOfStory(0));
  };
  NewSavedProject("projeler/ev.prj");
  ui_.ExpectFile("");
  exportDxf();
  EXPECT_EQ(ui_.FileDialogs().back().folder, dir_ / "projeler") << "the export, in the project's folder";

  Run(TEV_CMD_CLOSE_PROJECT);
  Run(TEV_CMD_NEW_PROJECT);
  ui_.ExpectFile(dir_ / "cizimler/plan.dxf");
  exportDxf();
  EXPECT_TRUE(fs::is_regular_file(dir_ / "cizimler/plan.dxf"));
  ui_.ExpectFile("");
  Run(TEV_CMD_SAVE_PROJECT);
  EXPECT_EQ(ui_.FileDialogs().back().folder, dir_ / "cizimler") << "the folder the export was written to";
}

// A save that cannot be written is reported, marks nothing saved, keeps
// the project's name as it was and stops the close that asked for it.
TEST_F(FileCommandsTest, AFailedSaveIsReportedAndStopsTheClose) {
  std::string blocker = dir_.Write("plain-file", "x");
  struct Case {
    const char* what;
    std::string path;
    bool needsUnprivileged;
  } cases[] = {
      {"a folder under a regular file", blocker + "/ev.prj", false},
      {"a read-only folder", dir_ / "readonly/ev.prj", true},
  };
  fs::create_directories(dir_ / "readonly");
  fs::permissions(dir_ / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsUnprivileged && geteuid() == 0) continue;  // a privileged user writes anyway
    Run(TEV_CMD_NEW_PROJECT);
    CTevGraphWindow& window = *WindowOfStory(0);
    Change(window);
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectFile(c.path);
    ui_.ExpectBox(TEV_IDOK);  // the failure
    Run(TEV_CMD_SAVE_PROJECT);
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
    EXPECT_TRUE(Contains(ui_.Boxes().back().text, "yazılamadı")) << ui_.Boxes().back().text;
    EXPECT_EQ(Project()->FilePath(), "") << "nothing was saved under the name";
    EXPECT_TRUE(window.Drawing().UndoList().IsModified());
    EXPECT_FALSE(fs::exists(c.path));

    // Closing: Yes to saving, the same failure, and the window stays.
    ui_.ExpectBox(TEV_IDYES);
    ui_.ExpectFile(c.path);
    ui_.ExpectBox(TEV_IDOK);
    Run(TEV_CMD_CLOSE_PROJECT);
    EXPECT_TRUE(frame_->CloseCancelled());
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
    ui_.ExpectBox(TEV_IDNO);
    Run(TEV_CMD_CLOSE_PROJECT);
    EXPECT_EQ(Project(), nullptr);
  }
  fs::permissions(dir_ / "readonly", fs::perms::owner_all);
}

// A column at a position of no number added to a saved project: "Kaydet"
// is refused, every file keeps its bytes, and the one box names the node
// and the story's file, as the window's own save names them.
TEST_F(FileCommandsTest, AProjectSaveRefusedForANodeOfNoNumberSaysWhy) {
  TevRegisterStructureKinds();
  for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(x);
    StartApp();
    frame_ = app_->MainFrame();
    std::string path = NewSavedProject("ev.prj");
    TevStory& ground = *Project()->GetStory(0);
    const std::string story = ground.FileName();
    const std::string projectBytes = TevTempFolder::Read(path), storyBytes = TevTempFolder::Read(story);
    const std::set<std::string> listing = Listing();
    TEV_COLUMN_ENTITY* column = TevPlaceColumn(*ground.Drawing(), x, 0);
    const TEV_NODE* node = ground.Drawing()->GetNodeById(column->nodeIds[0]);
    ASSERT_NE(node, nullptr);
    ASSERT_FALSE(std::isfinite(node->x));
    Change(*WindowOfStory(0));

    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(TEV_IDOK);
    Run(TEV_CMD_SAVE_PROJECT);
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1) << "one box, and only one";
    EXPECT_EQ(ui_.Boxes().back().text, "Dosya " + story + "\nyazılmadı: " + std::to_string(node->number) +
                                           " numaralı düğümün konumu okunamayacak bir değer (sonsuz ya da sayı "
                                           "olmayan) taşıyor.\nDosyanın eski hali olduğu gibi bırakıldı.");
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, unsigned{TEV_MB_ICONERROR});
    EXPECT_EQ(TevTempFolder::Read(path), projectBytes);
    EXPECT_EQ(TevTempFolder::Read(story), storyBytes);
    EXPECT_EQ(Listing(), listing) << "no temporary file left, no other file written";
    EXPECT_TRUE(WindowOfStory(0)->Drawing().UndoList().IsModified()) << "nothing marked saved";
  }
}

TEST_F(FileCommandsTest, SaveAsThatFailsKeepsTheOldName) {
  std::string path = NewSavedProject("ev.prj");
  std::string story = Project()->GetStory(0)->FileName();
  std::string blocker = dir_.Write("plain-file", "x");
  ui_.ExpectFile(blocker + "/yeni.prj");
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_SAVE_PROJECT_AS);
  EXPECT_EQ(Project()->FilePath(), path);
  EXPECT_EQ(Project()->GetStory(0)->FileName(), story);
  EXPECT_TRUE(Contains(FrameWindow().Title(), "ev.prj"));
}

TEST_F(FileCommandsTest, CloseAndOpenAgainFromTheFileMenu) {
  std::string path = NewSavedProject("ev.prj");
  Project()->InsertStory(0);  // a second story, above the ground
  Run(TEV_CMD_SAVE_PROJECT);
  Run(TEV_CMD_CLOSE_PROJECT);
  EXPECT_EQ(Project(), nullptr);
  EXPECT_TRUE(FrameWindow().Children().empty());
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_NO_PROJECT);
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 0);
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98");

  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_PROJECT);
  const TevFileDialogSpec& dialog = ui_.FileDialogs().back();
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.title, "Proje Yükle");
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->StoryCount(), 2);
  int base = Project()->BaseStoryIndex();
  EXPECT_NE(WindowOfStory(base), nullptr) << "the ground story opens";
  EXPECT_EQ(WindowOfStory(1 - base), nullptr);
  EXPECT_EQ(FrameWindow().Children().size(), 1u);
  EXPECT_EQ(FrameWindow().Title(), "tevNORVA OXL 98 - ev.prj - İSİMSİZ PROJE");
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);

  Run(TEV_CMD_OPEN_ALL_STORIES);
  EXPECT_NE(WindowOfStory(1 - base), nullptr);
  EXPECT_EQ(FrameWindow().Children().size(), 2u);
}

// Opening reads the file aside: a bad file or a refused close leaves the
// open project and the settings in force as they were.
TEST_F(FileCommandsTest, OpeningKeepsTheOldProjectAndSettingsUnlessItSucceeds) {
  SetMarker(11);
  std::string stored = NewSavedProject("ev.prj");
  SetMarker(5);
  std::string current = NewSavedProject("current.prj");
  TevProject* open = Project();

  std::string bad = dir_.Write("bozuk.prj", "not a project");
  ui_.ExpectFile(bad);
  ui_.ExpectBox(TEV_IDOK);  // the bad file is reported
  Run(TEV_CMD_LOAD_PROJECT);
  EXPECT_EQ(Project(), open);
  EXPECT_EQ(Marker(), 5);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 1);

  // The close question is answered under the settings still in force.
  Change(*WindowOfStory(0));
  int markerWhenAsked = 0;
  ui_.ExpectFile(stored);
  ui_.ExpectBox(TEV_IDCANCEL);
  Run(TEV_CMD_LOAD_PROJECT);
  markerWhenAsked = Marker();
  EXPECT_EQ(Project(), open) << "the refused close keeps the old project";
  EXPECT_EQ(markerWhenAsked, 5) << "and its settings";

  ui_.ExpectFile(stored);
  ui_.ExpectBox(TEV_IDNO);
  Run(TEV_CMD_LOAD_PROJECT);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->FilePath(), stored);
  EXPECT_EQ(Marker(), 11) << "the opened project's settings are in force";
  EXPECT_TRUE(fs::is_regular_file(current));
}

TEST_F(FileCommandsTest, AProjectStoredInTheFormworkPlanOpensInIt) {
  std::string path = NewSavedProject("kalip.prj");
  Project()->SetFormworkMode();
  Run(TEV_CMD_SAVE_PROJECT);
  Run(TEV_CMD_CLOSE_PROJECT);
  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_PROJECT);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->WorkingMode(), TEV_MODE_FORMWORK);
  EXPECT_EQ(FrameWindow().BarButtons(TEV_BAR_MODE)[0].image, 1);
  CTevGraphWindow* window = WindowOfStory(Project()->BaseStoryIndex());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Drawing().Counters().workingMode, TEV_MODE_FORMWORK);
}

// The shutdown writes the project file only when it agrees with the story
// files on disk.
TEST_F(FileCommandsTest, ShutdownWritesTheProjectOnlyWhenItMatchesItsStoryFiles) {
  struct Case {
    const char* what;
    bool changeDrawing;
    int answer;  // to the close question
    bool written;
  } cases[] = {
      {"nothing changed", false, 0, true},
      {"a changed drawing dropped", true, TEV_IDNO, false},
      {"a changed drawing saved", true, TEV_IDYES, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartApp();
    frame_ = app_->MainFrame();
    SetMarker(3);
    std::string path = NewSavedProject("ev.prj");
    std::string before = TevTempFolder::Read(path);
    SetMarker(9);  // a rewrite of the project file would store it
    if (c.changeDrawing) {
      Change(*WindowOfStory(0));
      ui_.ExpectBox(c.answer);
    }
    FrameWindow().Close();
    ASSERT_FALSE(FrameWindow().IsOpen());
    EXPECT_EQ(TevTempFolder::Read(path) != before, c.written);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "norva.set"));
  }
}

// A load stage run while the upper story was closed writes its cantilever
// mark into that story, which stays loaded unseen. With every window closed
// unsaved, closing the project or the program still asks about it: Yes puts
// the mark in the story file, No lets it go, Cancel keeps it all open.
TEST_F(FileCommandsTest, ResultsInAStoryKeptUnseenAreAskedAboutOnClose) {
  struct Case {
    const char* what;
    bool quit;  // the program closes, else the project
    int answer;
    bool closes;
    bool marked;  // the story file holds the mark afterwards
  } cases[] = {
      {"project close, saved", false, TEV_IDYES, true, true},
      {"project close, dropped", false, TEV_IDNO, true, false},
      {"project close, cancelled", false, TEV_IDCANCEL, false, false},
      {"program close, saved", true, TEV_IDYES, true, true},
      {"program close, cancelled", true, TEV_IDCANCEL, false, false},
  };
  TevRegisterStructureKinds();  // the story files hold columns and beams
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartApp();
    frame_ = app_->MainFrame();
    std::string path = NewSavedProject("analiz.prj");
    TevStory& upper = *Project()->InsertStory(0);
    ASSERT_TRUE(upper.LoadDrawing());
    TevPlaceColumn(*upper.Drawing(), 0, 0);
    const int32_t beam = TevPlaceBeam(*upper.Drawing(), 0, 0, 3, 0)->handle;  // free at 3 m
    Run(TEV_CMD_SAVE_PROJECT);
    upper.DropDrawing();

    TevFixedAnswers answers(TevFixedAnswers::Rule::kAlwaysYes);
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{*Project(), answers, progress, drawings, TevSS()};
    // Without the model check: the column stands on nothing in the empty
    // ground story.
    ASSERT_EQ(TevRunLoadStage(context, true, false, true), TevStageResult::Done);
    ASSERT_TRUE(upper.HasDrawing());
    EXPECT_EQ(WindowOfStory(0), nullptr) << "the lent story is kept with no window";

    // The ground story's window goes unsaved first.
    ui_.ExpectBox(TEV_IDNO);
    Run(TEV_CMD_CLOSE_ALL);
    ASSERT_EQ(frame_->OpenDrawingWindows(), 0);
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(c.answer);
    if (c.quit) FrameWindow().Close();
    else Run(TEV_CMD_CLOSE_PROJECT);
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1) << "the kept story was not asked about";
    EXPECT_EQ(ui_.Boxes().back().text, "İSİMSİZ PROJE \n Kaydedilsin mi?");
    if (c.quit) EXPECT_EQ(FrameWindow().IsOpen(), !c.closes);
    else EXPECT_EQ(Project() == nullptr, c.closes);
    if (!c.closes) {
      EXPECT_TRUE(frame_->CloseCancelled());
      ASSERT_NE(Project(), nullptr);
      EXPECT_TRUE(upper.HasDrawing()) << "the cancelled close kept the results";
      EXPECT_TRUE(upper.Drawing()->UndoList().IsModified());
    }

    TevProject read("x");
    TevFixedAnswers quiet;
    ASSERT_TRUE(read.Load(path, quiet));
    ASSERT_EQ(read.StoryCount(), 2);
    ASSERT_TRUE(read.GetStory(0)->LoadDrawing());
    const TEV_ENTITY* stored = read.GetStory(0)->Drawing()->GetEntityById(beam);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ((stored->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) != 0, c.marked);
    read.GetStory(0)->DropDrawing();

    if (!c.closes) {
      // Saved now, the kept story closes with the project unasked.
      Run(TEV_CMD_SAVE_PROJECT);
      Run(TEV_CMD_CLOSE_PROJECT);
      EXPECT_EQ(Project(), nullptr);
      EXPECT_EQ(ui_.Boxes().size(), boxes + 1);
    }
  }
}

// A project changed only in its own records (a story added) is asked about
// too; one opened and left alone closes without a question.
TEST_F(FileCommandsTest, ClosingAsksAboutTheProjectsOwnChangesOnly) {
  std::string path = NewSavedProject("ev.prj");
  Run(TEV_CMD_CLOSE_PROJECT);
  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_PROJECT);
  ASSERT_NE(Project(), nullptr);
  size_t boxes = ui_.Boxes().size();
  Run(TEV_CMD_CLOSE_PROJECT);
  EXPECT_EQ(Project(), nullptr);
  EXPECT_EQ(ui_.Boxes().size(), boxes) << "an untouched project was asked about";

  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_PROJECT);
  Project()->InsertStory(0);
  ui_.ExpectBox(TEV_IDYES);
  Run(TEV_CMD_NEW_PROJECT);
  ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
  TevProject read("x");
  TevFixedAnswers quiet;
  ASSERT_TRUE(read.Load(path, quiet));
  EXPECT_EQ(read.StoryCount(), 2) << "Yes saved the added story";
}

TEST_F(FileCommandsTest, ShutdownWithAnUnnamedProjectWritesOnlyTheSettings) {
  Run(TEV_CMD_NEW_PROJECT);
  FrameWindow().Close();
  EXPECT_FALSE(FrameWindow().IsOpen());
  EXPECT_TRUE(fs::is_regular_file(dir_ / "norva.set"));
  for (const auto& entry : fs::directory_iterator(dir_.Path()))
    EXPECT_NE(entry.path().extension(), ".prj") << entry.path();
}

TEST_F(FileCommandsTest, GeneralDrawingsNewSavedAndOpened) {
  Run(TEV_CMD_NEW_GENERAL_DRAWING);
  CTevDocumentWindows& windows = *app_->DocumentWindows();
  ASSERT_EQ(windows.GeneralDrawingCount(), 1);
  ASSERT_EQ(FrameWindow().Children().size(), 1u);
  EXPECT_EQ(FrameWindow().Children()[0]->Title(), "2D");
  auto* child = dynamic_cast<CTevGraphChild*>(frame_->ActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Kind(), TEV_CHILD_GENERAL_DRAWING);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_GENERAL_DRAWING);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), child);

  std::string path = dir_ / "plan.gcm";
  ui_.ExpectFile(path);
  ASSERT_TRUE(child->GraphWindow().Document().SaveGeneralDrawing());
  ASSERT_TRUE(fs::is_regular_file(path));
  FrameWindow().Children()[0]->Close();
  EXPECT_EQ(windows.GeneralDrawingCount(), 0);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), nullptr);

  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_GENERAL_DRAWING);
  EXPECT_EQ(ui_.FileDialogs().back().title, "Genel çizim dosyası yükle");
  EXPECT_EQ(ui_.FileDialogs().back().defaultExtension, "");
  ASSERT_EQ(windows.GeneralDrawingCount(), 1);
  EXPECT_TRUE(Contains(FrameWindow().Children()[0]->Title(), path));

  std::string bad = dir_.Write("bozuk.gcm", "not a drawing");
  ui_.ExpectFile(bad);
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_LOAD_GENERAL_DRAWING);
  EXPECT_EQ(windows.GeneralDrawingCount(), 1) << "a file that cannot be read leaves no window";
}

TEST_F(FileCommandsTest, APictureWindowShowsABmpFileAtItsSize) {
  TevBmpSpec spec;
  spec.width = 3;
  spec.height = 2;
  spec.sizeImage = 24;  // as a 24-bit file is written: two rows of 12 bytes
  spec.pixels = TevPackBmpRows(3, 2, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0, 0, 0});
  std::vector<uint8_t> bytes = TevBuildBmp(spec);
  std::string path = dir_.Write("resim.bmp", std::string(bytes.begin(), bytes.end()));
  ui_.ExpectFile(path);
  Run(TEV_CMD_LOAD_BMP);
  EXPECT_EQ(ui_.FileDialogs().back().title, "BMP Yükle");
  CTevDocumentWindows& windows = *app_->DocumentWindows();
  ASSERT_EQ(windows.PictureCount(), 1);
  auto* picture = dynamic_cast<CTevRenderChild*>(frame_->ActiveChild());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Kind(), TEV_CHILD_PICTURE);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_PICTURE);
  EXPECT_EQ(picture->Window()->Title(), path);
  ASSERT_TRUE(picture->View().HasPicture());
  EXPECT_EQ(picture->View().Picture().width, 3);
  EXPECT_EQ(picture->View().Picture().height, 2);
  EXPECT_EQ(picture->View().Picture().pixels[0] & 0xFFFFFF, 0xFF0000u) << "the top left pixel";
  EXPECT_TRUE(windows.Renders().empty()) << "a BMP file is no render the frame renders again";

  // Saved again as BMP (1144): the same headers and pixel rows as the file
  // read (the writer leaves the resolution 0 where the file had 72 dots
  // per inch), and the window closes without a question.
  std::string copy = (dir_ / "kopya.bmp");
  ui_.ExpectFile(copy);
  EXPECT_TRUE(frame_->OnCommand(1144));
  ASSERT_TRUE(fs::is_regular_file(copy));
  std::ifstream in(copy, std::ios::binary);
  std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(written.size(), bytes.size());
  EXPECT_TRUE(std::equal(written.begin(), written.begin() + 38, bytes.begin())) << "up to the resolution";
  EXPECT_EQ(std::vector<uint8_t>(written.begin() + 38, written.begin() + 46), std::vector<uint8_t>(8, 0));
  EXPECT_TRUE(std::equal(written.begin() + 46, written.end(), bytes.begin() + 46)) << "colours and pixel rows";

  std::string bad = dir_.Write("bozuk.bmp", "BM");
  ui_.ExpectFile(bad);
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_LOAD_BMP);
  EXPECT_EQ(windows.PictureCount(), 1);
  picture->Window()->Close();
  EXPECT_EQ(windows.PictureCount(), 0);
}

TEST_F(FileCommandsTest, SettingsFilesSavedAndLoaded) {
  SetMarker(6);
  std::string path = dir_ / "ayar.set";
  ui_.ExpectFile(path);
  Run(TEV_CMD_SAVE_SETTINGS);
  EXPECT_TRUE(ui_.FileDialogs().back().save);
  EXPECT_EQ(ui_.FileDialogs().back().defaultExtension, "SET");
  ASSERT_TRUE(fs::is_regular_file(path));

  SetMarker(2);
  ui_.ExpectFile(path);
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_LOAD_SETTINGS);
  EXPECT_EQ(Marker(), 6);
  EXPECT_EQ(ui_.Boxes().back().text, "Ayarlar " + path + " \nDosyasından yüklendi.");
  EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, TEV_MB_ICONINFORMATION);

  std::string bad = dir_.Write("bozuk.set", "not settings");
  SetMarker(2);
  ui_.ExpectFile(bad);
  ui_.ExpectBox(TEV_IDOK);  // the wrong header
  Run(TEV_CMD_LOAD_SETTINGS);
  EXPECT_EQ(Marker(), 2);
  EXPECT_TRUE(Contains(ui_.Boxes().back().text, "tanınamayan")) << ui_.Boxes().back().text;

  std::string blocker = dir_.Write("plain-file", "x");
  ui_.ExpectFile(blocker + "/ayar.set");
  ui_.ExpectBox(TEV_IDOK);  // a settings save that fails is reported too
  Run(TEV_CMD_SAVE_SETTINGS);
  EXPECT_TRUE(Contains(ui_.Boxes().back().text, "yazılamadı"));
}

TEST_F(FileCommandsTest, KeywordFilesSavedAndOpened) {
  Run(TEV_CMD_NEW_PROJECT);
  Project()->InsertStory(0);
  std::string path = dir_ / "ev.gpd";
  ui_.ExpectFile(path);
  Run(TEV_CMD_SAVE_GPD);
  EXPECT_EQ(ui_.FileDialogs().back().title, "Genel Proje Datası Kaydet");
  ASSERT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(TevTempFolder::Read(path).substr(0, 4), "GPD2");

  // The story added since the project was last saved is asked about.
  ui_.ExpectFile(path);
  ui_.ExpectBox(TEV_IDNO);
  Run(TEV_CMD_LOAD_GPD);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->StoryCount(), 2);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);

  std::string bad = dir_.Write("bozuk.gpd", "GPD1\n");
  ui_.ExpectFile(bad);
  ui_.ExpectBox(TEV_IDNO);  // the read project was never saved as one
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_LOAD_GPD);
  ASSERT_NE(Project(), nullptr) << "a new empty project stays";
  EXPECT_EQ(Project()->StoryCount(), 1);
}

using AutoSaveFilesTest = FileCommandsTest;

TEST_F(AutoSaveFilesTest, ACopyGoesToAutosaveAfterTheConfiguredMinutes) {
  std::string path = NewSavedProject("ev.prj");
  std::string story = Project()->GetStory(0)->FileName();
  Change(*WindowOfStory(0));
  Project()->SetModified(true);
  SetAutoSave(true, 2);
  Ticks(1199);
  EXPECT_FALSE(fs::exists(dir_ / "AUTOSAVE"));
  Ticks(1);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "AUTOSAVE/ev.prj")) << "the folder is made";
  bool storyCopied = false;
  for (const auto& entry : fs::directory_iterator(dir_ / "AUTOSAVE"))
    storyCopied = storyCopied || (entry.path().stem() == "ev" && entry.path().extension() != ".prj");
  EXPECT_TRUE(storyCopied);
  EXPECT_EQ(frame_->PromptText(), "Otomatik kayıt !");
  EXPECT_EQ(Project()->FilePath(), path);
  EXPECT_EQ(Project()->GetStory(0)->FileName(), story) << "the story keeps its own file";
  EXPECT_TRUE(WindowOfStory(0)->Drawing().UndoList().IsModified()) << "an automatic copy saves nothing";
  EXPECT_TRUE(Project()->Modified());
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(AutoSaveFilesTest, AFailureGoesToThePromptLine) {
  NewSavedProject("ev.prj");
  dir_.Write("AUTOSAVE", "a file where the folder would be");
  SetAutoSave(true, 1);
  Ticks(600);
  EXPECT_TRUE(Contains(frame_->PromptText(), "yazılamadı")) << frame_->PromptText();
  EXPECT_TRUE(ui_.Boxes().empty()) << "nobody is there to answer a box";
  EXPECT_EQ(Project()->FilePath(), dir_ / "ev.prj");
}

TEST_F(AutoSaveFilesTest, AnIntervalBelowAMinuteIsOff) {
  NewSavedProject("ev.prj");
  SetAutoSave(true, 0);
  Ticks(3000);
  EXPECT_FALSE(fs::exists(dir_ / "AUTOSAVE"));
}

TEST_F(FileCommandsTest, HelpContentsSaysSoWhenTheHelpFileIsMissing) {
  ui_.ExpectBox(TEV_IDOK);
  Run(TEV_CMD_HELP_CONTENTS);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_TRUE(Contains(ui_.Boxes()[0].text, "Yardım dosyası bulunamadı"));
  EXPECT_TRUE(Contains(ui_.Boxes()[0].text, TEV_HELP_FILE));
  dir_.Write(TEV_HELP_FILE, "help");
  Run(TEV_CMD_HELP_CONTENTS);  // handed to the desktop's viewer: no box
  EXPECT_EQ(ui_.Boxes().size(), 1u);
}

}  // namespace
