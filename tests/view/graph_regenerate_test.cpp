// The whole-drawing rebuild: its passes in their order for a story and for
// a general drawing, the hidden window that takes no canvas, and the
// change event each rebuild raises.
#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/entity_on_nodes.h"
#include "model/entity_types.h"
#include "model/foundation_steps.h"
#include "tests/support/change_log.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/graph_window.h"

namespace {

// An entity that logs each pass it sees, with its name.
class PassLog : public TEV_ENTITY, public TevEntityOnNodes, public TevFoundationSteps {
 public:
  // The log is borrowed and shared by the entities of a test, so it must outlive them; one common
  // list is what makes the order between entities visible.
  PassLog(TevDrawing* drawing, std::string name, std::vector<std::string>* log, int type = TEV_TYPE_LINE)
      : TEV_ENTITY(drawing, 0), name_(std::move(name)), log_(log) {
    InitType(type);
    AssignHandle();
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  TevEntityOnNodes* OnNodes() override { return this; }
  void UpdateFromNodes() override { Log("nodes"); }
  // A step that is neither Outline nor Related is logged as "own".
  void Rebuild(TevRebuild step) override {
    Log(step == TevRebuild::Outline ? "outline" : step == TevRebuild::Related ? "related" : "own");
  }
  // Every PassLog can build step lines, so a missing "steps" entry means the rebuild did not ask,
  // not that the entity could not answer.
  void BuildStepLines() override { Log("steps"); }

 private:
  void Log(const char* pass) { log_->push_back(name_ + " " + pass); }
  std::string name_;
  std::vector<std::string>* log_;
};

// Counts the canvases asked for.
class CountingHost : public TevCanvasHost {
 public:
  // Counts the request first and then passes it on, so the window still gets its canvas and the
  // repaint runs as usual.
  TevCanvas* BeginCanvas() override {
    ++canvases;
    return TevCanvasHost::BeginCanvas();
  }
  int canvases = 0;
};

using GraphRegenerateTest = ViewTest;

}  // namespace

// In a story, nodes and outline run together for one entity before the next is touched, and the
// foundation's steps follow its own outline. "related" starts only after the last outline, and
// "own" only after the last "related".
TEST_F(GraphRegenerateTest, TheStoryPassesRunInTheirOrderOverTheWholeList) {
  std::vector<std::string> log;
  CTevGraphWindow& w = Window();
  drawing_.AddEntity(new PassLog(&drawing_, "a", &log));
  drawing_.AddEntity(new PassLog(&drawing_, "f", &log, TEV_TYPE_FOUNDATION));
  w.Document().Regenerate(drawing_);
  EXPECT_EQ(log, (std::vector<std::string>{"a nodes", "a outline", "f nodes", "f outline", "f steps",
                                           "a related", "f related", "a own", "f own"}));
}

// Here each pass crosses the whole list before the next begins: "f nodes" comes before "a
// outline", the reverse of the story's order. The foundation type brings no "steps" entry.
TEST_F(GraphRegenerateTest, AGeneralDrawingSeesTheFourEntityPassesAlone) {
  std::vector<std::string> log;
  CTevGraphWindow general;
  TevDrawing& drawing = general.Drawing();
  drawing.AddEntity(new PassLog(&drawing, "a", &log));
  drawing.AddEntity(new PassLog(&drawing, "f", &log, TEV_TYPE_FOUNDATION));
  general.Document().Regenerate(drawing);
  EXPECT_EQ(log, (std::vector<std::string>{"a nodes", "f nodes", "a outline", "f outline", "a related",
                                           "f related", "a own", "f own"}));
}

TEST_F(GraphRegenerateTest, AHiddenWindowTakesNoCanvasAndTheListenersHearOfEveryRebuild) {
  TevRecordingCanvas canvas;
  CountingHost host;
  host.canvas = &canvas;
  CTevGraphWindow& w = Window();
  w.AttachHost(&host);
  // Attached before the first rebuild, so the hidden one and the visible one are both counted.
  TevChangeLog log(drawing_);
  w.SetHidden(true);
  // Set so that the rebuild has something to lift: suppression must end with Regenerate even when
  // the hidden window paints nothing.
  w.Document().SuppressPainting();
  w.Document().Regenerate(drawing_);
  EXPECT_EQ(host.canvases, 0);
  EXPECT_EQ(host.invalidations, 0) << "a hidden window is not painted";
  EXPECT_FALSE(w.Document().PaintingSuppressed());
  w.SetHidden(false);
  w.Document().Regenerate(drawing_);
  EXPECT_EQ(host.canvases, 1);
  EXPECT_EQ(host.invalidations, 1);
  ASSERT_EQ(log.changes.size(), 2u) << "even when nothing visible changed";
  for (const TevDrawingChange& change : log.changes) {
    EXPECT_EQ(change.cause, TevChangeCause::Regeneration);
    EXPECT_TRUE(change.whole);
  }
  // The host is a local of this test while the window belongs to the fixture, so it is detached
  // before it goes out of scope.
  w.AttachHost(nullptr);
}
