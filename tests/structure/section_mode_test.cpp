// Drawing section lines with scripted clicks on the ground story's window
// of a project (a metre a pixel, pixel y = 50 - world y): the points, the
// steps square to the cuts and the cuts along the first, the side by the
// click, the definition stored under the section counter and the story
// windows asked to draw their marks again; the structural variant making
// its block into the copy buffer.
#include "scene/section_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "core/dxf_document.h"
#include "core/prompt_line.h"
#include "core/view_mapping.h"
#include "model/copy_buffer.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "scene/scene_kinds.h"
#include "scene/section_dialog.h"
#include "scene/section_generator.h"
#include "scene/take_section_dialog.h"
#include "platform/memory_dialog_window.h"
#include "view/window_commands.h"
#include "tests/scene/world_clicks.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/input_script.h"
#include "tests/view/canvas_host.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

namespace section_mode_test {
namespace {

constexpr int kGround = 2;

// Each test starts a mode in the ground story's window, plays clicks and keys into it as a script,
// and then reads what is left behind: the project's sections, the prompts, the section counter,
// the copy buffer and the frame's general drawings.
class SectionModeTest : public StoryFixture {
 protected:
  SectionModeTest() {
    TevRegisterSceneModes();
    previousSink_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
    CTevGraphWindow& w = Window(kGround);
    // Limits of 100 x 50 on a viewport of 100 x 50 pixels make one pixel one metre, so the limits
    // and the size must be set before StartAtLimits fits the view.
    DxfSetLimits(w.Drawing().Document(), {0, 0}, {100, 50});
    w.Viewport().Resize(100, 50);
    w.Viewport().StartAtLimits();
    // With node locking and snap off, a click gives the very point it names, which ExpectPoints
    // compares to 1e-9.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    host_.canvas = &canvas_;
    w.AttachHost(&host_);
    w.Modes().SetFrame(&frame_);
    // The first paint is thrown away, so that the shapes recorded later come from the test's own
    // input.
    w.Paint(canvas_);
    canvas_.Clear();
    // The tests count from this 7: the first section is named "7", and the next number is 8 once
    // it is taken.
    TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::NextSectionNumber, 7);
  }
  // The window holds a pointer to host_ and the prompt sink captures this object, so both are
  // released here, before the members go. The mode classes and the copy buffer are shared by the
  // whole program and would otherwise reach the next test.
  ~SectionModeTest() override {
    Window(kGround).AttachHost(nullptr);
    TevUnregisterModeClass("TEV_GET_SECTION");
    TevUnregisterModeClass("TEV_DRAW_LIGHT_SOURCE");
    TevSetPromptSink(previousSink_);
    TevProgramCopyBuffer().Clear();
  }

  // The plain keyword goes through the mode factory, as the command does; another keyword builds
  // the mode directly and sets its command id by hand. The window's mode list takes ownership, so
  // the reference returned may be used only while the mode runs.
  TEV_GET_SECTION& Start(const std::string& keyword = "SECTION") {
    std::unique_ptr<TEV_BASE_MODE> mode;
    if (keyword == "SECTION") {
      mode = TevCreateCommandMode(TEV_CMD_SECTION, Window(kGround));
    } else {
      mode = std::make_unique<TEV_GET_SECTION>(&Window(kGround), keyword);
      mode->commandId = TEV_CMD_SECTION;
    }
    auto* typed = dynamic_cast<TEV_GET_SECTION*>(mode.get());
    EXPECT_NE(typed, nullptr);
    Window(kGround).Modes().Start(std::move(mode));
    return *typed;
  }
  // Asks the window rather than a reference kept from Start, which may dangle once the mode has
  // ended.
  bool Running() { return dynamic_cast<TEV_GET_SECTION*>(Window(kGround).Modes().Main()) != nullptr; }
  void Play(const std::string& script) { TevPlayInput(Window(kGround).Input(), script, canvas_, &keys_); }
  std::string Enter() { return "c 13;"; }
  // The line that follows the mouse is drawn with the inverting raster operation, which sets it
  // apart from the other shapes on the canvas.
  std::vector<TevRecordingCanvas::PenShape> InvertedLines() const {
    std::vector<TevRecordingCanvas::PenShape> lines;
    for (const auto& s : canvas_.PenShapes())
      if (s.rop == TEV_ROP_INVERT) lines.push_back(s);
    return lines;
  }

  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
  RecordingFrame frame_;
  TevScriptedKeyState keys_;
  // Every prompt in the order it came; back() is the one now showing.
  std::vector<std::string> prompts_;
  TevPromptSink previousSink_;
};

// A failed size check leaves only this helper: the points are then not compared, so neither list
// is read past its end, and the calling test goes on.
void ExpectPoints(const std::vector<GeoPoint2>& got, const std::vector<GeoPoint2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

TEST_F(SectionModeTest, TwoAndThreeClickLinesAreStoredUnderTheCounterWithTheSideClicked) {
  struct Case {
    std::string clicks;
    GeoPoint2 sideClick;
    std::vector<GeoPoint2> line;
    int side;
  } cases[] = {
      // Two clicks: one segment; clicked above it (to its left): side 1.
      {TevSceneClick(10, 20) + TevSceneClick(40, 20), {25, 30}, {{10, 20}, {40, 20}}, 1},
      // Three clicks: the step at the end is dropped; clicked below: side 0.
      {TevSceneClick(10, 20) + TevSceneClick(40, 20) + TevSceneClick(45, 28), {25, 10}, {{10, 20}, {40, 20}}, 0},
  };
  // Runs along with the program's counter over both cases, since the sections and the counter are
  // not reset between them.
  int number = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(number);
    TEV_GET_SECTION& mode = Start();
    EXPECT_EQ(prompts_.back(), "Kesit hattının noktalarını verin.");
    EXPECT_EQ(mode.cursorId, 24310);
    ASSERT_EQ(mode.modeButtons.size(), 1u);
    EXPECT_EQ(mode.modeButtons[0].command, 1100);
    EXPECT_EQ(mode.modeButtons[0].image, 100);
    // Read before the clicks, so the check at the end shows that the window was invalidated since,
    // not how many times.
    int invalidations = host_.invalidations;
    Play(c.clicks + Enter());
    EXPECT_TRUE(mode.ChoosingSide());
    EXPECT_EQ(mode.cursorId, 24320);
    EXPECT_EQ(prompts_.back(), "Kesit hattının bakış yönünü belirleyin.");
    // The answer is queued before the click on the side, because the dialog opens and closes
    // inside that Play call.
    ui_.ExpectDialog(TEV_DLG_SECTION, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_SECTION_NAME), std::to_string(number)) << "named by the counter";
      EXPECT_EQ(w.ItemText(TEV_IDC_SECTION_DESIGNATION), std::to_string(number));
      w.ClickItem(TEV_IDOK);
    });
    Play(TevSceneClick(c.sideClick.x, c.sideClick.y));
    EXPECT_FALSE(Running());
    // The sections pile up over the cases: number 7 leaves 1 of them, number 8 leaves 2.
    ASSERT_EQ(project_.sections.size(), size_t(number - 6));
    const TevSectionDefinition& d = project_.sections.back();
    // In the second case the third click lies 8 from the first cut's line, which would make a step
    // from (40, 20) to (40, 28). No cut follows it, so only the first two points are stored.
    ExpectPoints(d.points, c.line);
    // The cast is only for reading through a TevByteView; the definition in the project is not
    // itself const.
    TevByteView s = const_cast<TevSectionDefinition&>(d).settings.View();
    EXPECT_EQ(s.Int(TevSectionSettings::SideFlag), c.side);
    EXPECT_EQ(s.Double(TevSectionSettings::LineAngle), 0);
    EXPECT_EQ(s.Text(TevSectionSettings::Name, TevSectionSettings::NameSize), std::to_string(number));
    EXPECT_EQ(s.Text(TevSectionSettings::Description, TevSectionSettings::DescriptionSize), std::to_string(number));
    ++number;
    EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::NextSectionNumber), number);
    EXPECT_TRUE(project_.Modified());
    EXPECT_GT(host_.invalidations, invalidations) << "the story window draws the new mark";
  }
}

TEST_F(SectionModeTest, TheDialogsAnswerDecidesWhatIsStoredAndTheNumberStaysTaken) {
  // Both runs use the same clicks, so whatever differs in the result comes from the dialog's
  // answer. The last click, above the line, gives side 1.
  std::string line = TevSceneClick(10, 20) + TevSceneClick(40, 20) + Enter() + TevSceneClick(25, 30);
  // Cancel: nothing stored, the mode ends, the number 7 is used up.
  Start();
  ui_.ExpectDialog(TEV_DLG_SECTION, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
  Play(line);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(project_.sections.empty());
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::NextSectionNumber), 8);

  // OK: what was filled in is stored, with the line's angle and side.
  Start();
  ui_.ExpectDialog(TEV_DLG_SECTION, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_SECTION_NAME), "8");
    w.TypeText(TEV_IDC_SECTION_NAME, "Cephe");
    // Choosing the active story is what clears the WholeProject byte checked below.
    w.ClickItem(TEV_IDC_SECTION_ACTIVE_STORY);
    w.ClickItem(TEV_IDOK);
  });
  Play(line);
  ASSERT_EQ(project_.sections.size(), 1u);
  TevByteView s = project_.sections[0].settings.View();
  EXPECT_EQ(s.Text(TevSectionSettings::Name, TevSectionSettings::NameSize), "Cephe");
  // The designation was filled from the counter too, and typing another name leaves it at "8".
  EXPECT_EQ(s.Text(TevSectionSettings::Description, TevSectionSettings::DescriptionSize), "8");
  EXPECT_EQ(s.Byte(TevSectionSettings::WholeProject), 0);
  EXPECT_EQ(s.Int(TevSectionSettings::SideFlag), 1);
  EXPECT_EQ(s.Double(TevSectionSettings::LineAngle), 0);
  EXPECT_EQ(TevGS().Section().Text(TevSectionSettings::Name, TevSectionSettings::NameSize), "Cephe")
      << "the dialog edits the current settings";
}

TEST_F(SectionModeTest, StepsRunSquareToTheCutsAndLaterCutsAlongTheFirstNeverBackwards) {
  struct Case {
    GeoPoint2 fourth;  // the cursor at the fourth click
  } cases[] = {{{50, 31}}, {{10, 31}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fourth.x);
    Start();
    ui_.ExpectDialog(TEV_DLG_SECTION, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDOK); });
    // The third click 7 from the first cut's line, up and right of its end:
    // the step goes straight up by 7. The fourth click's distance from the
    // step's line, 20 either way, is the next cut's length along +x.
    Play(TevSceneClick(10, 20) + TevSceneClick(30, 20) + TevSceneClick(33, 27) +
         TevSceneClick(c.fourth.x, c.fourth.y) + Enter() + TevSceneClick(40, 10));
    ASSERT_EQ(project_.sections.size(), 1u);
    // The step stands on x = 30, and both |50 - 30| and |10 - 30| are 20, so each case ends at
    // (50, 27). The fourth click's own y of 31 is not used, as the cut stays at the height of the
    // step's end.
    ExpectPoints(project_.sections[0].points, {{10, 20}, {30, 20}, {30, 27}, {50, 27}});
    TevByteView s = project_.sections[0].settings.View();
    // At x = 40 the first cut has already ended, at x = 30; the last one, from x = 30 to 50 at y =
    // 27, lies above the click's y = 10, so the click is below the line.
    EXPECT_EQ(s.Int(TevSectionSettings::SideFlag), 0) << "the probe up from (40, 10) meets the last cut";
    // Emptied so that the next case again finds exactly one section.
    project_.SetSections({});
  }
}

TEST_F(SectionModeTest, EqualPointsAreRefusedAndCancelStoresNothing) {
  TEV_GET_SECTION& mode = Start();
  Play(TevSceneClick(10, 20) + TevSceneClick(10, 20));
  EXPECT_EQ(prompts_.back(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  ASSERT_NE(mode.Pending(), nullptr);
  // After one click the pending line holds the point given and a second one that moves with the
  // cursor. Two points therefore mean that the equal click added none.
  EXPECT_EQ(mode.Pending()->points.size(), 2u) << "the click was ignored";
  Play(Enter());
  EXPECT_FALSE(mode.ChoosingSide()) << "Enter with one point given is ignored";
  // Cleared so that an inverted line found below can only come from the mouse move.
  canvas_.Clear();
  Play(TevSceneAt("m", 30, 25));
  EXPECT_FALSE(InvertedLines().empty()) << "the line follows the mouse, inverted";
  // Character 3 is Ctrl+C, which cancels the mode with a point already given.
  Play("c 3;");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(project_.sections.empty());
}

TEST_F(SectionModeTest, TheStructuralVariantMakesItsBlockAndStoresNothing) {
  // The line at y = 20 from x = 10 to 50 crosses this beam's axis x = 30 once, hence one outline
  // of four segments in the block.
  Beam(30, 10, 30, 40, kGround);
  Regenerate(kGround);
  TEV_GET_SECTION& mode = Start("SECTION ST");
  EXPECT_EQ(mode.Variant(), TEV_SECTION_OUTPUT_STRUCTURAL);
  // No dialog is queued here: the click on the side makes the block at once, without asking for a
  // name or settings.
  Play(TevSceneClick(10, 20) + TevSceneClick(50, 20) + Enter() + TevSceneClick(25, 30));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(project_.sections.empty());
  EXPECT_TRUE(frame_.generals.empty());
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_BLOCK_ENTITY* b : TevEntitiesOf<TEV_BLOCK_ENTITY>(TevProgramCopyBuffer().Drawing().Entities()))
    blocks.push_back(b);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->Segments().size(), 4u) << "the beam's cut outline";
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::NextSectionNumber), 7) << "no name taken";
}

TEST_F(SectionModeTest, TheBlockCommandsDrawTheStructuralAndFoundationSections) {
  struct Case {
    int command;
    int variant;
  } cases[] = {{TEV_CMD_STRUCTURAL_SECTION_BLOCK, TEV_SECTION_OUTPUT_STRUCTURAL},
               {TEV_CMD_FOUNDATION_SECTION_BLOCK, TEV_SECTION_OUTPUT_FOUNDATION}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(TevWindowCommandEnabled(c.command, Window(kGround)));
    ASSERT_TRUE(TevRunWindowCommand(c.command, Window(kGround)));
    auto* mode = dynamic_cast<TEV_GET_SECTION*>(Window(kGround).Modes().Main());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->Variant(), c.variant);
    // Both block commands run under the plain section command's id, as Start sets it for its other
    // keywords; only the variant tells them apart.
    EXPECT_EQ(mode->commandId, TEV_CMD_SECTION);
    EXPECT_EQ(prompts_.back(), "Kesit hattının noktalarını verin.");
    // Ends the mode so that the next command starts with none running.
    Play("c 3;");
    EXPECT_FALSE(Running());
  }
}

// The list of stored sections: deleting, committing or not, and making the
// chosen one into a general drawing, by control id.
class TakeSectionTest : public SectionModeTest {
 protected:
  // The sections are put straight into the project, past the drawing mode and the undo history.
  // All three share the line y = 2, which crosses the side walls at x = 0 and x = 6, so that
  // viewing one has something to cut.
  TakeSectionTest() {
    for (const char* name : {"A", "B", "C"}) {
      TevSectionDefinition d;
      TevSettingsSectionDefaults(d.settings.View());
      // Set after the defaults, so that they cannot replace the name.
      d.settings.View().SetText(TevSectionSettings::Name, TevSectionSettings::NameSize, name);
      d.points = {{-1, 2}, {7, 2}};
      project_.sections.push_back(d);
    }
    Wall(0, 0, 6, 0, kGround);
    Wall(0, 4, 6, 4, kGround);
    Wall(0, 0, 0, 4, kGround);
    Wall(6, 0, 6, 4, kGround);
    Regenerate(kGround);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TevSectionDefinition& d : project_.sections)
      names.push_back(d.settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize));
    return names;
  }
  // Runs the command with the script answering its dialog.
  void Run(const std::function<void(TevMemoryDialogWindow&)>& script) {
    // The list is copied before the script touches it, so listed_ shows what the dialog opened
    // with. Without a list box the assertion leaves this lambda only, and the script is not run.
    ui_.ExpectDialog(TEV_DLG_TAKE_SECTION, [&](TevMemoryDialogWindow& w) {
      TevListBox* list = w.ListBox(TEV_IDC_TS_LIST);
      ASSERT_NE(list, nullptr);
      listed_.clear();
      for (int i = 0; i < list->GetCount(); ++i) listed_.push_back(list->GetText(i));
      script(w);
    });
    ASSERT_TRUE(TevRunWindowCommand(TEV_CMD_TAKE_SECTION, Window(kGround)));
  }
  std::vector<std::string> listed_;
};

TEST_F(TakeSectionTest, DeletingCommitsOnOkOnlyAndTheStoryWindowsHearOfIt) {
  ASSERT_TRUE(TevWindowCommandEnabled(TEV_CMD_TAKE_SECTION, Window(kGround)));
  Run([](TevMemoryDialogWindow& w) {
    w.ListBox(TEV_IDC_TS_LIST)->SetCurSel(1);
    w.ClickItem(TEV_IDC_TS_DELETE);
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(listed_, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"})) << "cancel keeps every section";

  // Read after the cancelled run, so only the committed deletion can raise it.
  int invalidations = host_.invalidations;
  Run([](TevMemoryDialogWindow& w) {
    w.ListBox(TEV_IDC_TS_LIST)->SetCurSel(1);
    w.ClickItem(TEV_IDC_TS_DELETE);
    EXPECT_EQ(w.ListBox(TEV_IDC_TS_LIST)->GetCount(), 2);
    EXPECT_EQ(w.ListBox(TEV_IDC_TS_LIST)->GetCurSel(), 0) << "the first is selected again";
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
  EXPECT_GT(host_.invalidations, invalidations) << "the marks are drawn again";
  EXPECT_TRUE(frame_.generals.empty()) << "OK makes nothing";

  Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_TS_DELETE);
    w.ClickItem(TEV_IDC_TS_DELETE);
    w.ClickItem(TEV_IDC_TS_DELETE);  // nothing left: nothing happens
    // View closes the dialog and commits as OK does: both deletions are stored although no section
    // is left to make.
    w.ClickItem(TEV_IDC_TS_VIEW);
  });
  EXPECT_TRUE(project_.sections.empty());
  EXPECT_TRUE(frame_.generals.empty()) << "no section to make";
}

TEST_F(TakeSectionTest, ChangeEditsTheChosenCopyInTheSectionDialogAndOkCommitsIt) {
  // A name unlike any stored section's, so that settings of the chosen section left behind in the
  // current ones would show.
  TevGS().Section().SetText(TevSectionSettings::Name, TevSectionSettings::NameSize, "Güncel");
  TevSectionSettings current;
  std::memcpy(current.Data(), TevGS().Section().Data(), TevSectionSettings::kSize);
  // Compares the whole settings block byte by byte, not just the name.
  auto currentKept = [&] {
    return std::memcmp(current.Data(), TevGS().Section().Data(), TevSectionSettings::kSize) == 0;
  };
  // The dialog's answer, then the list's.
  struct Case {
    bool sectionOk;
    int listButton;
    std::vector<std::string> names;
    double farDistance;
  } cases[] = {
      {true, TEV_IDCANCEL, {"A", "B", "C"}, 10},
      {false, TEV_IDOK, {"A", "B", "C"}, 10},
      {true, TEV_IDOK, {"A", "Bü", "C"}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sectionOk) + " " + std::to_string(c.listButton));
    Run([&](TevMemoryDialogWindow& w) {
      w.ListBox(TEV_IDC_TS_LIST)->SetCurSel(1);
      // Queued from inside the list's script, since the section dialog opens on top of the list
      // while that is still running.
      ui_.ExpectDialog(TEV_DLG_SECTION, [&](TevMemoryDialogWindow& d) {
        EXPECT_EQ(d.ItemText(TEV_IDC_SECTION_NAME), "B") << "the chosen section's settings";
        d.TypeText(TEV_IDC_SECTION_NAME, "Bü");
        d.SetItemText(TEV_IDC_SECTION_FAR_DISTANCE, "25");
        d.ClickItem(c.sectionOk ? TEV_IDOK : TEV_IDCANCEL);
      });
      w.ClickItem(TEV_IDC_TS_CHANGE);
      EXPECT_TRUE(currentKept()) << "the current settings are put back";
      // The list shows the new name at once, even in the case then cancelled, because the edit is
      // made to the dialog's copies and not to the project.
      EXPECT_EQ(w.ListBox(TEV_IDC_TS_LIST)->GetText(1), c.sectionOk ? "Bü" : "B");
      EXPECT_EQ(w.ListBox(TEV_IDC_TS_LIST)->GetCurSel(), 1);
      EXPECT_EQ(w.ListBox(TEV_IDC_TS_LIST)->GetCount(), 3);
      w.ClickItem(c.listButton);
    });
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(project_.sections[1].settings.View().Double(TevSectionSettings::FarDistance), c.farDistance);
    ExpectPoints(project_.sections[1].points, {{-1, 2}, {7, 2}});
  }
  // With no section left, Change opens nothing.
  project_.SetSections({});
  // No section dialog is queued, as none may open.
  Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_TS_CHANGE);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(currentKept());
}

TEST_F(TakeSectionTest, TheListsOkIsOneStepOfTheWindowsUndoHistory) {
  TevUndoList& undo = Window(kGround).Drawing().UndoList();
  // The size before any run, against which the runs that change nothing are measured.
  int steps = undo.Size();
  // Cancel, and an OK that changes nothing, record nothing.
  Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_TS_DELETE);
    w.ClickItem(TEV_IDCANCEL);
  });
  Run([](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDOK); });
  EXPECT_EQ(undo.Size(), steps);
  // Two deleted and one renamed in one OK: one step back and forth.
  Run([this](TevMemoryDialogWindow& w) {
    // The first entry is selected on opening and again after each deletion, so these two remove A
    // and B, and Change then renames C.
    w.ClickItem(TEV_IDC_TS_DELETE);
    w.ClickItem(TEV_IDC_TS_DELETE);
    ui_.ExpectDialog(TEV_DLG_SECTION, [](TevMemoryDialogWindow& d) {
      d.TypeText(TEV_IDC_SECTION_NAME, "Z");
      d.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_TS_CHANGE);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Names(), (std::vector<std::string>{"Z"}));
  EXPECT_TRUE(undo.CanUndo());
  // Read after the commit, so that the rise is due to the undo alone.
  int invalidations = host_.invalidations;
  undo.Undo();
  // A single undo brings back both deleted sections and C's old name, in the old order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_GT(host_.invalidations, invalidations) << "the marks are drawn again";
  undo.Redo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Z"}));
}

TEST_F(TakeSectionTest, ViewMakesTheChosenSectionIntoANewDrawing) {
  Run([](TevMemoryDialogWindow& w) {
    w.ListBox(TEV_IDC_TS_LIST)->SetCurSel(2);
    w.ClickItem(TEV_IDC_TS_VIEW);
  });
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_EQ(frame_.generals.size(), 1u);
  // The three sections have the same line and settings, so the title alone tells which one was
  // made.
  EXPECT_EQ(frame_.generals[0]->Title(), "KESİT - C");
}

}  // namespace
}  // namespace section_mode_test
