// Story windows in the frame: shown as children with the frame's drawing
// state, their commands, and the question before a modified drawing
// closes, whose answers save, drop or keep it.
#include "shell/graph_child.h"

#include <gtest/gtest.h>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/story_window_shell.h"
#include "tests/shell/shell_fixture.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/zoom_to_entity.h"

namespace {

// Each test runs against a started app with one project. Windows are opened through the story and
// closed through the frame window's child, so a close takes the same route as one from the user
// and its question lands in ui_, where answers are queued beforehand with ExpectBox and
// ExpectFile.
class GraphChildTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The app has to be running before its frame can be fetched on the next line.
    StartApp();
    frame_ = app_->MainFrame();
    project_ = std::make_unique<TevProject>("Ev");
  }
  void TearDown() override {
    // The project goes first, so its stories are destroyed before the base fixture takes down what
    // it holds.
    project_.reset();
    ShellTest::TearDown();
  }
  TevStoryWindows& Windows() { return *app_->StoryWindows(); }
  CTevStoryWindowShell& Shell() { return *app_->WindowShell(); }

  // The ground story opened and shown; its window.
  CTevGraphWindow& OpenGround() {
    TevStory& story = *project_->GetStory(0);
    EXPECT_TRUE(story.OpenWindow(false));
    return *Windows().WindowOf(story);
  }
  // A change the drawing counts: a zoom recorded as an undo step.
  static void Change(CTevGraphWindow& window) { window.Viewport().ZoomWindow(1, 1, 5, 4, true); }

  // Borrowed from app_, not owned; it stays the same while a test swaps projects.
  CTevMainFrame* frame_ = nullptr;
  // Owned here and replaceable: the looping tests assign a fresh project per case, which destroys
  // the previous one only after the new one is built.
  std::unique_ptr<TevProject> project_;
};

}  // namespace

TEST_F(GraphChildTest, AShownStoryBecomesTheFramesActiveDrawing) {
  CTevGraphWindow& window = OpenGround();
  CTevGraphChild* child = Shell().ChildOf(window);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), child);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  ASSERT_EQ(FrameWindow().Children().size(), 1u);
  EXPECT_EQ(FrameWindow().Children()[0]->Title(), project_->GetStory(0)->Name());
  EXPECT_EQ(window.Host(), nullptr) << "no screen in memory";

  // The command enters at the frame, and its effect is read from the window's own snapper below,
  // which shows that it was passed down to the active child.
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_SNAP_ENDPOINT)) << "the active child sees it first";
  EXPECT_TRUE(window.Snapper().On(TEV_SNAP_ENDPOINT));
  TevCommandState state;
  EXPECT_TRUE(child->CommandState(TEV_CMD_SNAP_ENDPOINT, &state));
  EXPECT_TRUE(state.enabled);
}

TEST_F(GraphChildTest, AnUnchangedDrawingClosesWithoutAQuestion) {
  OpenGround();
  // No answer is queued, because a drawing without recorded changes must close without a box.
  FrameWindow().Children()[0]->Close();
  EXPECT_TRUE(ui_.Boxes().empty());
  EXPECT_FALSE(project_->GetStory(0)->HasDrawing()) << "the story closes with its window";
  EXPECT_EQ(Windows().Count(), 0);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), nullptr);
}

TEST_F(GraphChildTest, TheCloseQuestionKeepsDropsOrSaves) {
  // Without a path the save asks for one: a name, or a cancel.
  enum Path { kHasPath, kChosen, kDialogCancelled };
  // An answer and a path situation, then the expected outcome. Yes with a cancelled file dialog
  // counts as a cancel: the window stays open and nothing is written.
  struct Case { int answer; Path path; bool closes; bool saved; };
  for (Case c : {Case{TEV_IDCANCEL, kHasPath, false, false}, Case{TEV_IDNO, kHasPath, true, false},
                 Case{TEV_IDYES, kHasPath, true, true}, Case{TEV_IDYES, kChosen, true, true},
                 Case{TEV_IDYES, kDialogCancelled, false, false}}) {
    project_ = std::make_unique<TevProject>("Ev");
    // Answer and path kind are both in the name, so the two Yes cases ending in -0.prj and -1.prj
    // cannot find each other's file and pass the existence check by mistake.
    std::string path = dir_.Path().string() + "/ev" + std::to_string(c.answer) + "-" + std::to_string(c.path) + ".prj";
    if (c.path == kHasPath) project_->SetFilePath(path);
    if (c.path == kChosen) ui_.ExpectFile(path);
    if (c.path == kDialogCancelled) ui_.ExpectFile("");
    CTevGraphWindow& window = OpenGround();
    Change(window);
    // Without a recorded change the close would ask nothing, and the queued answer would stay
    // unused.
    ASSERT_TRUE(window.Drawing().UndoList().IsModified());
    // The frame outlives each case, so a cancel left from the one before would spoil the check of
    // CloseCancelled.
    frame_->SetCloseCancelled(false);
    // Boxes pile up over the loop, so the close is checked for exactly one more rather than for a
    // total.
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(c.answer);
    FrameWindow().Children().back()->Close();
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
    EXPECT_EQ(ui_.Boxes().back().text, "Çizim " + project_->GetStory(0)->Name() + "\nDeğişti, kaydedilsin mi ?");
    std::string label = "answer " + std::to_string(c.answer) + ", path " + std::to_string(c.path);
    EXPECT_EQ(!project_->GetStory(0)->HasDrawing(), c.closes) << label;
    EXPECT_EQ(frame_->CloseCancelled(), !c.closes) << label;
    EXPECT_EQ(std::filesystem::exists(path), c.saved) << label;
    // A kept window must go before the next case replaces the project. Marking the drawing saved
    // lets this second close pass without a question, for which no answer is queued.
    if (!c.closes) {
      window.Drawing().UndoList().MarkSaved();
      FrameWindow().Children().back()->Close();
    }
    EXPECT_EQ(Windows().Count(), 0) << label;
  }
}

TEST_F(GraphChildTest, TheSaveDialogNeverDemandsThatTheFileExist) {
  CTevGraphWindow& window = OpenGround();
  Change(window);
  // A path longer than 259 characters, in folders that exist.
  std::string folder = dir_.Path().string() + "/" + std::string(120, 'a') + "/" + std::string(120, 'b');
  // Two folder names of 120 characters keep each part short while the whole grows long:
  // separators, folders and file name add 249 characters to the test directory's path, so that
  // path needs at least 11 for the assertion below to hold.
  std::filesystem::create_directories(folder);
  std::string path = folder + "/ev.prj";
  ASSERT_GT(path.size(), 259u);
  // The project has no path yet, so Yes leads on to the file dialog and both answers must be
  // queued before the close.
  ui_.ExpectBox(TEV_IDYES);
  ui_.ExpectFile(path);
  FrameWindow().Children().back()->Close();
  ASSERT_EQ(ui_.FileDialogs().size(), 1u);
  const TevFileDialogSpec& spec = ui_.FileDialogs().back();
  EXPECT_TRUE(spec.save) << "a save dialog: the file need not exist";
  EXPECT_EQ(spec.title, "Proje Kaydet");
  EXPECT_EQ(spec.filter, "Proje Dosyaları (*.prj)|*.prj|");
  EXPECT_EQ(project_->FilePath(), path) << "the path is kept whole";
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(project_->GetStory(0)->HasDrawing());
}

TEST_F(GraphChildTest, AGeneralDrawingAsksForItsFileOnEverySave) {
  // Built directly, without a story or project behind it, so it is saved through its own document
  // call.
  CTevGraphWindow general;
  std::string path = dir_.Path().string() + "/detay.gcm";
  // An empty path stands for a cancelled dialog.
  ui_.ExpectFile("");
  EXPECT_FALSE(general.Document().SaveGeneralDrawing()) << "cancelled";
  ui_.ExpectFile(path);
  EXPECT_TRUE(general.Document().SaveGeneralDrawing());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(general.Title(), " [" + path + "]");
  EXPECT_EQ(ui_.FileDialogs().back().title, "Genel çizim dosyası kaydet");
  EXPECT_EQ(ui_.FileDialogs().back().defaultExtension, "gcm");
}

TEST_F(GraphChildTest, YesAtTheFirstQuestionSavesEveryStorySoTheNextClosesUnasked) {
  project_->InsertStory(0)->SetName("1. KAT");
  // With a path already set, the save needs no file dialog, and the question box is the only
  // prompt to count.
  project_->SetFilePath(dir_.Path().string() + "/ev.prj");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(project_->GetStory(i)->OpenWindow(false));
    Change(*Windows().WindowOf(*project_->GetStory(i)));
  }
  // One answer serves both closes: the save it triggers also clears the modified state of the
  // story that is still open.
  ui_.ExpectBox(TEV_IDYES);
  FrameWindow().Children()[0]->Close();
  EXPECT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
  EXPECT_TRUE(frame_->DrawingChanged()) << "a drawing window is still open";
  CTevGraphWindow& second = *Windows().WindowOf(*project_->GetStory(1));
  EXPECT_FALSE(second.Drawing().UndoList().IsModified()) << "saved with the project";
  FrameWindow().Children().back()->Close();
  EXPECT_EQ(ui_.Boxes().size(), 1u) << "no second question";
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), nullptr);
}

TEST_F(GraphChildTest, AnAutomaticSaveLeavesTheDrawingsUnsaved) {
  // Both kinds of save write the file, but only the ordinary one clears the modified state; after
  // an automatic save the drawing still counts as changed.
  struct Case { bool automatic; bool modifiedAfter; };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    project_ = std::make_unique<TevProject>("Ev");
    std::string path = dir_.Path().string() + "/ev" + std::to_string(c.automatic) + ".prj";
    project_->SetFilePath(path);
    CTevGraphWindow& window = OpenGround();
    Change(window);
    bool cancelled = false;
    EXPECT_TRUE(window.Document().SaveProject(&cancelled, c.automatic));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(window.Drawing().UndoList().IsModified(), c.modifiedAfter) << "automatic " << c.automatic;
    // After the automatic save the drawing is still modified, and closing it would raise a
    // question with no answer queued.
    window.Drawing().UndoList().MarkSaved();
    FrameWindow().Children().back()->Close();
  }
}

TEST_F(GraphChildTest, AGeneralDrawingHasNoProjectToSave) {
  CTevGraphWindow general;
  bool cancelled = false;
  EXPECT_FALSE(general.Document().SaveProject(&cancelled));
  // The false result alone does not mean a cancel; the separate flag stays false because no dialog
  // was shown.
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(ui_.FileDialogs().empty());
}

TEST_F(GraphChildTest, ZoomingOntoAnEntityBringsItsStoryToTheFront) {
  project_->InsertStory(0);
  ASSERT_TRUE(project_->GetStory(1)->OpenWindow(false));
  // Opened last so that it is the active one. Otherwise the lower story would already be in front
  // and the final check would prove nothing.
  ASSERT_TRUE(project_->GetStory(0)->OpenWindow(false));
  CTevGraphWindow& lower = *Windows().WindowOf(*project_->GetStory(1));
  CTevGraphWindow& upper = *Windows().WindowOf(*project_->GetStory(0));
  EXPECT_EQ(frame_->ActiveDrawingWindow(), Shell().ChildOf(upper));

  TEV_LINE_ENTITY* line = TevAddLineEntity(lower.Drawing(), {1, 1}, {2, 2});
  ASSERT_TRUE(TevZoomToEntity(*line, false, true));
  EXPECT_EQ(frame_->ActiveDrawingWindow(), Shell().ChildOf(lower));
}
