#include "model/undo_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"
#include "tests/support/change_log.h"

namespace {

// An action that reports what happens to it.
class LoggingAction : public TEV_ACTION_BASE {
 public:
  LoggingAction(TevDrawing* drawing, std::string name, std::vector<std::string>* log)
      : TEV_ACTION_BASE(drawing), name_(std::move(name)), log_(log) {}
  ~LoggingAction() override { log_->push_back("delete " + name_); }
  void Undo() override {
    TEV_ACTION_BASE::Undo();
    log_->push_back("undo " + name_);
  }
  void Redo() override {
    TEV_ACTION_BASE::Redo();
    log_->push_back("redo " + name_);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// An action that changes the view alone, as a zoom does.
class ViewAction : public LoggingAction {
 public:
  using LoggingAction::LoggingAction;
  bool ChangesDrawing() const override { return false; }
};

// An action that knows the box it touched.
class BoxAction : public LoggingAction {
 public:
  BoxAction(TevDrawing* drawing, std::string name, std::vector<std::string>* log, GeoBox box)
      : LoggingAction(drawing, std::move(name), log), box_(box) {}
  GeoBox Touched() const override { return box_; }

 private:
  GeoBox box_;
};

class UndoListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
  }
  // Records one step of actions with these names, in the recording order.
  void Record(std::initializer_list<const char*> names) {
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    for (const char* name : names) step.push_back(std::make_unique<LoggingAction>(&drawing_, name, &log_));
    list().RecordStep(std::move(step));
  }
  TevUndoList& list() { return drawing_.UndoList(); }
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  std::vector<std::string> log_;  // outlives the drawing, whose actions report here
  RecordingHost host_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
};

TEST_F(UndoListTest, AStepIsUndoneAndRedoneWhole) {
  Record({"a1", "a2", "a3"});
  EXPECT_EQ(list().At(0)->place, 0);
  EXPECT_EQ(list().At(2)->place, 2);
  EXPECT_FALSE(list().CanRedo()) << "nothing undone right after recording";
  list().Undo();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"undo a3", "undo a2", "undo a1"}));
  EXPECT_EQ(list().Position(), 0);
  list().Redo();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"redo a1", "redo a2", "redo a3"}));
  EXPECT_EQ(list().Position(), 3);
}

TEST_F(UndoListTest, OnlyTheStepUndoneLastCanBeRedone) {
  Record({"a"});
  Record({"b1", "b2"});
  list().Undo();
  list().Undo();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"undo b2", "undo b1", "delete b2", "delete b1", "undo a"}))
      << "the second undo discards the step undone first";
  list().Redo();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"redo a"});
  list().Redo();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(prompts_.Last(), "Bir önceki komut \"geri al\" değildi.");
}

TEST_F(UndoListTest, NothingToUndoOrRedoOnlyTellsSo) {
  list().Undo();
  EXPECT_EQ(prompts_.Last(), "Geri Alınacak Birşey Yok.");
  list().Redo();
  EXPECT_EQ(prompts_.Last(), "İleri Alınacak Birşey Yok.");
  EXPECT_EQ(list().ChangeCounter(), 0);
  EXPECT_EQ(list().Size(), 0);
}

TEST_F(UndoListTest, TheChangeCounterTellsWhetherTheDrawingWasSaved) {
  Record({"a"});
  list().MarkSaved();
  Record({"b"});
  EXPECT_TRUE(list().IsModified());
  list().Undo();
  EXPECT_FALSE(list().IsModified()) << "back at the saved state";
  list().Undo();
  EXPECT_TRUE(list().IsModified());
  // Discarding with everything undone clears the list and the counter.
  list().DiscardRedo();
  EXPECT_EQ(list().Size(), 0);
  EXPECT_EQ(list().ChangeCounter(), 0);
}

// Each sequence of recordings ("r"), saves ("s"), undos ("u"), redos
// ("d"), clears ("c"), results an analysis wrote beside the history ("a")
// and whole regenerations ("g"), and whether the drawing then differs from
// its save. A counter that falls with undo and rises with a new step meets its
// saved value again on another path; a step's serial never does.
TEST_F(UndoListTest, TheDrawingDiffersFromItsSaveExactlyWhenItsStateDoes) {
  struct Case {
    const char* steps;
    bool modified;
  } cases[] = {
      {"", false},
      {"r", true},
      {"rs", false},
      {"rsu", true},
      {"rsud", false},
      {"rsur", true},  // undo to nothing, then a new step: the save is lost
      {"rrsur", true},  // undo one, then a new step in its place
      {"rrsuru", true},   // taken back too: neither is the saved drawing
      {"rsru", false},    // a step and its undo: the saved drawing again
      {"rsuc", true},  // clearing changes nothing in the drawing
      {"rsc", false},
      {"rscr", true},
      {"rscru", false},  // its step went with the clear, the drawing did not
      {"rsurus", false},
      {"a", true},
      {"rsa", true},
      {"rsau", true},   // no undo takes the results back
      {"rsad", true},
      {"rsac", true},
      {"rsas", false},  // only a save does
      {"rsg", false},   // a regeneration changes nothing a save keeps
  };
  for (const Case& c : cases) {
    TevDrawing drawing;
    TevUndoList& undo = drawing.UndoList();
    for (const char* step = c.steps; *step; ++step) {
      switch (*step) {
        case 'r': {
          std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions;
          actions.push_back(std::make_unique<TEV_ACTION_BASE>(&drawing));
          undo.RecordStep(std::move(actions));
          break;
        }
        case 's': undo.MarkSaved(); break;
        case 'u': undo.Undo(); break;
        case 'd': undo.Redo(); break;
        case 'c': undo.Clear(); break;
        case 'a':
        case 'g': {
          TevDrawingChange change;
          change.cause = *step == 'a' ? TevChangeCause::Results : TevChangeCause::Regeneration;
          change.whole = true;
          drawing.TellChange(change);
          break;
        }
      }
    }
    EXPECT_EQ(undo.IsModified(), c.modified) << c.steps;
  }
}

// A change recorded without an action to take back (a step of none) still
// leaves a drawing that no save has seen.
TEST_F(UndoListTest, AStepOfNoActionsStillChangesTheDrawing) {
  Record({"a"});
  list().MarkSaved();
  list().RecordStep({});
  EXPECT_TRUE(list().IsModified());
  list().Undo();
  EXPECT_TRUE(list().IsModified());
}

TEST_F(UndoListTest, RecordingOverUndoneActionsDiscardsThemFirst) {
  Record({"a"});
  Record({"b"});
  list().Undo();
  TakeLog();
  Record({"c"});
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"delete b"});
  EXPECT_EQ(list().Size(), 2);
  EXPECT_EQ(list().Position(), 2);
  EXPECT_EQ(list().At(1)->place, 0) << "a step of its own";
  list().Undo();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"undo c"});
}

TEST_F(UndoListTest, ActionsGoBackToTheWorkingModeTheyWereRecordedIn) {
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  Record({"a"});
  drawing_.ToggleWorkingMode();
  host_.events.clear();
  list().Undo();
  EXPECT_EQ(host_.events, std::vector<std::string>{"mode 1"}) << "the project switches (and regenerates)";
  EXPECT_EQ(drawing_.WorkingMode(), TEV_MODE_FORMWORK);
  list().Redo();
  EXPECT_EQ(host_.events.size(), 1u) << "already in its mode";
}

// One event per step, whatever its actions; a step that changed the view
// alone, and an undo or redo with nothing to do, tell nothing.
TEST_F(UndoListTest, AnUndoOrRedoOfAStepTellsTheListenersOnce) {
  TevChangeLog log(drawing_);
  list().Undo();
  list().Redo();
  EXPECT_TRUE(log.changes.empty()) << "nothing to take back or give again";

  std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
  step.push_back(std::make_unique<BoxAction>(&drawing_, "b1", &log_, GeoBox{0, 0, 1, 1}));
  step.push_back(std::make_unique<BoxAction>(&drawing_, "b2", &log_, GeoBox{2, 3, 4, 5}));
  list().RecordStep(std::move(step));
  list().Undo();
  list().Redo();
  ASSERT_EQ(log.Causes(), (std::vector<TevChangeCause>{TevChangeCause::Undo, TevChangeCause::Redo}));
  for (const TevDrawingChange& change : log.changes) {
    EXPECT_FALSE(change.whole);
    EXPECT_EQ(change.box.x1, 0);
    EXPECT_EQ(change.box.y1, 0);
    EXPECT_EQ(change.box.x2, 4);
    EXPECT_EQ(change.box.y2, 5);
  }

  // Actions that do not say where they changed the drawing leave all of it
  // to be shown again.
  log.changes.clear();
  Record({"a1", "a2"});
  list().Undo();
  ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Undo});
  EXPECT_TRUE(log.changes[0].whole);
  list().Redo();

  log.changes.clear();
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> zoom;
  zoom.push_back(std::make_unique<ViewAction>(&drawing_, "zoom", &log_));
  list().RecordStep(std::move(zoom));
  list().Undo();
  list().Redo();
  EXPECT_TRUE(log.changes.empty()) << "a zoom changes no drawing";
}

}  // namespace
