// The window's Undo and Redo: the steps as the commands see them, their
// texts, the command states, and whether the window counts as changed
// since its save. The commands themselves are one-shot modes. And what
// the window does when its drawing tells of a change: its extents, its
// entity index and the repaint.
#include <gtest/gtest.h>

#include "core/dxf_document.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

class GraphUndoTest : public ViewTest {
 protected:
  bool Enabled(int command) { return TevGraphCommandEnabled(Window(), command); }
};

}  // namespace

TEST_F(GraphUndoTest, UndoAndRedoReportAndEnableAsTheHistoryAllows) {
  CTevGraphWindow& w = Window();
  EXPECT_FALSE(Enabled(TEV_CMD_UNDO));
  EXPECT_FALSE(Enabled(TEV_CMD_REDO));
  w.Document().Undo();
  EXPECT_EQ(prompts_.back(), "Geri Alınacak Birşey Yok.");
  w.Document().Redo();
  EXPECT_EQ(prompts_.back(), "İleri Alınacak Birşey Yok.");

  RecordLine(5);
  EXPECT_TRUE(Enabled(TEV_CMD_UNDO));
  EXPECT_FALSE(Enabled(TEV_CMD_REDO)) << "nothing undone right after a step";
  w.Document().Undo();
  EXPECT_EQ(prompts_.back().rfind("Obje oluşturma geri alındı.", 0), 0u) << prompts_.back();
  EXPECT_EQ(ListCount(drawing_.Entities()), 0);
  EXPECT_TRUE(Enabled(TEV_CMD_REDO));
  w.Document().Redo();
  EXPECT_EQ(prompts_.back().rfind("Obje oluşturma ileri alındı.", 0), 0u) << prompts_.back();
  EXPECT_EQ(ListCount(drawing_.Entities()), 1);
  w.Document().Redo();
  EXPECT_EQ(prompts_.back(), "Bir önceki komut \"geri al\" değildi.");
}

// The sequence that once lost an edit: a step, a save, an undo, another
// step. The drawing differs from the file and must say so.
TEST_F(GraphUndoTest, AStepRecordedAfterUndoingToTheSaveIsAChange) {
  CTevGraphWindow& w = Window();
  RecordLine(5);
  w.Drawing().UndoList().MarkSaved();
  EXPECT_FALSE(w.Drawing().UndoList().IsModified());
  w.Document().Undo();
  EXPECT_TRUE(w.Drawing().UndoList().IsModified());
  RecordLine(7);
  EXPECT_TRUE(w.Drawing().UndoList().IsModified());
  w.Document().Undo();
  EXPECT_TRUE(w.Drawing().UndoList().IsModified()) << "the saved line is not there either";
}

namespace {

// The extents the window keeps: the entities' box widened by 1.003 about
// its centre.
GeoBox Widened(const GeoBox& box) {
  double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
  double hx = 1.003 * (box.x2 - box.x1) / 2, hy = 1.003 * (box.y2 - box.y1) / 2;
  return {cx - hx, cy - hy, cx + hx, cy + hy};
}

void ExpectExtents(const TevDrawing& drawing, const GeoBox& expected) {
  const DxfHeader* h = drawing.Document()->header;
  EXPECT_NEAR(h->extentsMin.x, expected.x1, 1e-9);
  EXPECT_NEAR(h->extentsMin.y, expected.y1, 1e-9);
  EXPECT_NEAR(h->extentsMax.x, expected.x2, 1e-9);
  EXPECT_NEAR(h->extentsMax.y, expected.y2, 1e-9);
}

}  // namespace

// The window sees 0..100 by 0..50: a change there is painted, one far
// outside is not; the extents and the index follow every change.
TEST_F(GraphUndoTest, TheWindowFollowsEachChangeOfItsDrawing) {
  CTevGraphWindow& w = Window();
  TevCanvasHost host;
  w.AttachHost(&host);
  TEV_LINE_ENTITY* near = RecordLine(5);
  EXPECT_EQ(host.invalidations, 1);
  ExpectExtents(drawing_, Widened(near->box));
  EXPECT_EQ(w.EntitiesIn(0, 4, 10, 6), std::vector<TEV_ENTITY*>{near});

  GeoBox nearBox = near->box;
  TEV_LINE_ENTITY* far = nullptr;
  {
    TevEditTransaction edit(drawing_);
    far = AddLine(500, 500, 510, 500);
    edit.Commit();
  }
  EXPECT_EQ(host.invalidations, 1) << "nothing of it shows";
  ExpectExtents(drawing_, Widened({nearBox.x1, nearBox.y1, far->box.x2, far->box.y2}));
  EXPECT_EQ(w.EntitiesIn(499, 499, 511, 501), std::vector<TEV_ENTITY*>{far});

  w.Document().Undo();
  EXPECT_EQ(host.invalidations, 1);
  ExpectExtents(drawing_, Widened(nearBox));
  EXPECT_TRUE(w.EntitiesIn(499, 499, 511, 501).empty());
  w.Document().Undo();
  EXPECT_EQ(host.invalidations, 2);
  EXPECT_TRUE(w.EntitiesIn(0, 4, 10, 6).empty());
  EXPECT_GT(drawing_.Document()->header->extentsMin.x, drawing_.Document()->header->extentsMax.x)
      << "nothing left to measure";
  w.Document().Redo();
  EXPECT_EQ(host.invalidations, 3);
  ExpectExtents(drawing_, Widened(nearBox));
  ASSERT_EQ(w.EntitiesIn(0, 4, 10, 6).size(), 1u);

  // A hidden window measures but paints nothing.
  w.SetHidden(true);
  RecordLine(20);
  EXPECT_EQ(host.invalidations, 3);
  ExpectExtents(drawing_, Widened({0, 5, 10, 20}));
  w.AttachHost(nullptr);
}
