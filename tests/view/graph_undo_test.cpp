// The window's Undo and Redo: the steps as the commands see them, their
// texts, the command states, and whether the window counts as changed
// since its save. The commands themselves are one-shot modes.
#include <gtest/gtest.h>

#include "model/drawing.h"
#include "core/list.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "tests/view/view_test_support.h"
#include "view/graph_window.h"

namespace {

class GraphUndoTest : public ViewTest {
 protected:
  bool Enabled(int command) { return Window().CommandEnabled(command); }
};

}  // namespace

TEST_F(GraphUndoTest, UndoAndRedoReportAndEnableAsTheHistoryAllows) {
  CTevGraphWindow& w = Window();
  EXPECT_FALSE(Enabled(TEV_CMD_UNDO));
  EXPECT_FALSE(Enabled(TEV_CMD_REDO));
  w.Undo();
  EXPECT_EQ(prompts_.back(), "Geri Alınacak Birşey Yok.");
  w.Redo();
  EXPECT_EQ(prompts_.back(), "İleri Alınacak Birşey Yok.");

  RecordLine(5);
  EXPECT_TRUE(Enabled(TEV_CMD_UNDO));
  EXPECT_FALSE(Enabled(TEV_CMD_REDO)) << "nothing undone right after a step";
  w.Undo();
  EXPECT_EQ(prompts_.back().rfind("Obje oluşturma geri alındı.", 0), 0u) << prompts_.back();
  EXPECT_EQ(ListCount(drawing_.Entities()), 0);
  EXPECT_TRUE(Enabled(TEV_CMD_REDO));
  w.Redo();
  EXPECT_EQ(prompts_.back().rfind("Obje oluşturma ileri alındı.", 0), 0u) << prompts_.back();
  EXPECT_EQ(ListCount(drawing_.Entities()), 1);
  w.Redo();
  EXPECT_EQ(prompts_.back(), "Bir önceki komut \"geri al\" değildi.");
}

// The sequence that once lost an edit: a step, a save, an undo, another
// step. The drawing differs from the file and must say so.
TEST_F(GraphUndoTest, AStepRecordedAfterUndoingToTheSaveIsAChange) {
  CTevGraphWindow& w = Window();
  RecordLine(5);
  w.MarkSaved();
  EXPECT_FALSE(w.IsModified());
  w.Undo();
  EXPECT_TRUE(w.IsModified());
  RecordLine(7);
  EXPECT_TRUE(w.IsModified());
  w.Undo();
  EXPECT_TRUE(w.IsModified()) << "the saved line is not there either";
}
