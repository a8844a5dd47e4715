// The change event of a drawing: listeners told in their order, one that
// leaves while the drawing tells, and the groups that make one event of
// what a commit or an undo step tells on its way.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/drawing.h"
#include "model/drawing_change.h"
#include "tests/support/change_log.h"

namespace {

TevDrawingChange Touching(GeoBox box, std::vector<int32_t> changed = {}) {
  TevDrawingChange change;
  change.box = box;
  change.changed = std::move(changed);
  return change;
}

// Calls what it is given when it hears, then notes that it heard.
class Reacting final : public TevDrawingListener {
 public:
  explicit Reacting(std::function<void()> react = {}) : react_(std::move(react)) {}
  void OnDrawingChanged(const TevDrawingChange&) override {
    ++heard;
    if (react_) react_();
  }
  int heard = 0;

 private:
  std::function<void()> react_;
};

}  // namespace

TEST(DrawingChangeTest, EveryListenerHearsEachChangeOnceUntilRemoved) {
  TevDrawing drawing;
  Reacting first, second;
  drawing.AddListener(&first);
  drawing.AddListener(&second);
  drawing.AddListener(&first);  // once is enough
  drawing.TellChange(Touching({0, 0, 1, 1}));
  EXPECT_EQ(first.heard, 1);
  EXPECT_EQ(second.heard, 1);
  drawing.RemoveListener(&first);
  drawing.TellChange(Touching({0, 0, 1, 1}));
  EXPECT_EQ(first.heard, 1);
  EXPECT_EQ(second.heard, 2);
  drawing.RemoveListener(&second);
}

TEST(DrawingChangeTest, AListenerRemovedWhileTheDrawingTellsHearsNoMore) {
  TevDrawing drawing;
  Reacting later;
  Reacting first([&] { drawing.RemoveListener(&later); });
  drawing.AddListener(&first);
  drawing.AddListener(&later);
  drawing.TellChange(Touching({0, 0, 1, 1}));
  EXPECT_EQ(first.heard, 1);
  EXPECT_EQ(later.heard, 0) << "removed before its turn came";
  drawing.RemoveListener(&first);
}

TEST(DrawingChangeTest, AChangeOfNothingIsToldToNobody) {
  TevDrawing drawing;
  TevChangeLog log(drawing);
  drawing.TellChange({});
  {
    TevDrawingChangeGroup group(drawing, TevChangeCause::Commit);
    drawing.TellChange({});
  }
  EXPECT_TRUE(log.changes.empty());
}

// A commit whose regeneration rebuilds the whole drawing on its way, and
// an undo step of two actions, are each one event of the outer cause.
TEST(DrawingChangeTest, AGroupTellsOnceWithItsCauseWhatWasToldInside) {
  TevDrawing drawing;
  TevChangeLog log(drawing);
  {
    TevDrawingChangeGroup commit(drawing, TevChangeCause::Commit);
    TevDrawingChange whole;
    whole.cause = TevChangeCause::Regeneration;
    whole.whole = true;
    drawing.TellChange(whole);
    {
      TevDrawingChangeGroup inner(drawing, TevChangeCause::Undo);
      drawing.TellChange(Touching({0, 0, 2, 1}, {7}));
    }
    EXPECT_TRUE(log.changes.empty()) << "nothing is told before the outer group ends";
    drawing.TellChange(Touching({-1, 3, 1, 4}, {9}));
  }
  ASSERT_EQ(log.changes.size(), 1u);
  const TevDrawingChange& told = log.changes[0];
  EXPECT_EQ(told.cause, TevChangeCause::Commit);
  EXPECT_TRUE(told.whole);
  EXPECT_EQ(told.changed, (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(told.box.x1, -1);
  EXPECT_EQ(told.box.y1, 0);
  EXPECT_EQ(told.box.x2, 2);
  EXPECT_EQ(told.box.y2, 4);

  // The next group starts afresh.
  {
    TevDrawingChangeGroup redo(drawing, TevChangeCause::Redo);
    drawing.TellChange(Touching({5, 5, 6, 6}));
  }
  ASSERT_EQ(log.changes.size(), 2u);
  EXPECT_EQ(log.changes[1].cause, TevChangeCause::Redo);
  EXPECT_FALSE(log.changes[1].whole);
  EXPECT_TRUE(log.changes[1].changed.empty());
}
