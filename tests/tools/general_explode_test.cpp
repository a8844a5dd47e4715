// The general explode (command 1191) on the view tests' window (a metre a
// pixel, pixel y = 50 - world y): a text, a line hatch, a bitmap hatch and
// a block each become what their drawing makes, an entity that makes
// nothing is still removed, and every explode is one undo step that gives
// the drawing's bytes back.
#include "tools/general_explode_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

namespace general_explode_test {

// Explodes texts, hatches and blocks and checks what stands in the drawing afterwards. The fixture
// registers the tools and switches node locking and snapping off, and its helpers place entities
// with known figures. Most tests hand a list straight to the explode function, whose result is the
// number of entities made; the last two run the command's mode with played clicks. Undo and redo
// are judged by comparing the drawing's bytes, so the bytes must be taken after the set-up and
// before the explode.
class GeneralExplodeTest : public ModeTest {
 protected:
  GeneralExplodeTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~GeneralExplodeTest() override { TevUnregisterModeClass("TEV_GENERAL_EXPLODE_MODE"); }

  int Count(int typeCode) {
    int n = 0;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) n += e->typeCode == typeCode;
    return n;
  }
  int EntityCount() { return ListCount(drawing_.Entities()); }
  // The factory has already put the text in the drawing, so there is no AddEntity here, unlike in
  // the block helper. The extents are computed last because the point has moved.
  TEV_TEXT_ENTITY* Text(const std::string& string, double x, double y) {
    auto* text = static_cast<TEV_TEXT_ENTITY*>(TevNewTextEntity(drawing_, string));
    text->SetPointXY(0, x, y);
    text->ComputeExtents();
    return text;
  }
  // A square of side 4 with its lower left corner at (x, y), so the x given can later tell which
  // hatch a result came from.
  TEV_HATCH_ENTITY* Hatch(double x, double y) {
    const GeoPoint2 square[] = {{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}};
    return static_cast<TEV_HATCH_ENTITY*>(TevNewHatchEntityFromPoints(drawing_, square, 4, 25005, 3, 0));
  }
  // A block of one item of each kind and a line it owns, in the drawing.
  TEV_BLOCK_ENTITY* Block() {
    auto* block = new TEV_BLOCK_ENTITY(&drawing_);
    block->AddLine(30, 30, 35, 30, 2);
    // Comes out of the explode as a circle: the test expects centre x 32, radius 1 and colour 4
    // from these arguments.
    block->AddSymbol(32, 35, 1, 4);
    block->AddText("blok", 30, 40, 0.5, "Times New Roman", 0, 6, TEV_ALIGN_LEFT, TEV_ALIGN_BASELINE);
    // The line the block owns as an entity. Its x of 40 and colour 7 set it apart from the plain
    // line item above, and the block test finds its copy by them.
    block->AddLineEntity(40, 30, 40, 45, 7, "CONTINUOUS");
    block->AssignHandle();
    drawing_.AddEntity(block);
    block->ComputeExtents();
    return block;
  }
};

TEST_F(GeneralExplodeTest, ATextBecomesATextInItsPlace) {
  TEV_TEXT_ENTITY* text = Text("Kat planı", 5, 6);
  const std::string before = TevDrawingBytes(drawing_);
  const int steps = Steps();
  EXPECT_EQ(TevExplodeEntities(drawing_, {text}), 1);
  ASSERT_EQ(EntityCount(), 1);
  // The result is read afresh from the list's head, as the old pointer belongs to an entity the
  // explode has removed.
  auto* made = dynamic_cast<TEV_TEXT_ENTITY*>(static_cast<TEV_ENTITY*>(drawing_.Entities()->head->item));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Lines()[0], "Kat planı");
  EXPECT_NEAR(made->X[0], 5, 1e-9);
  EXPECT_NEAR(made->Y[0], 6, 1e-9);
  EXPECT_EQ(Steps(), steps + 1);
  Window().Document().Undo();
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
}

TEST_F(GeneralExplodeTest, ALineHatchBecomesItsLinesAndABitmapHatchAHatch) {
  TEV_HATCH_ENTITY* lines = Hatch(0, 0);
  lines->hatchKind = TEV_HATCH_PARAMETRIC;
  lines->MarkForRegeneration();
  lines->Regenerate();
  // Counted before the explode, which removes the hatch. The count is not fixed in the test; the
  // lines made must match whatever the regeneration gave.
  const size_t segments = lines->Segments().size();
  ASSERT_GT(segments, 2u);
  TEV_HATCH_ENTITY* bitmap = Hatch(10, 0);
  bitmap->Regenerate();
  // One line for each segment plus one hatch for the bitmap: 8 segments would give 9.
  EXPECT_EQ(TevExplodeEntities(drawing_, {lines, bitmap}), static_cast<int>(segments) + 1);
  EXPECT_EQ(Count(TEV_TYPE_LINE), static_cast<int>(segments));
  ASSERT_EQ(Count(TEV_TYPE_HATCH), 1);
  for (TEV_HATCH_ENTITY* h : TevEntitiesOf<TEV_HATCH_ENTITY>(drawing_.Entities())) {
    EXPECT_EQ(h->hatchKind, TEV_HATCH_BITMAP);
    // Only the low 16 bits are compared with the number given to the helper; the upper bits are
    // left out of the check.
    EXPECT_EQ(h->bitmapId & 0xFFFF, 25005);
    EXPECT_NEAR(h->box.x1, 10, 1e-9);
  }
}

TEST_F(GeneralExplodeTest, ABlockGivesItsItemsAsEntitiesAndCopiesOfWhatItOwns) {
  TEV_BLOCK_ENTITY* block = Block();
  EXPECT_EQ(TevExplodeEntities(drawing_, {block}), 4);
  EXPECT_EQ(Count(TEV_TYPE_BLOCK), 0);
  EXPECT_EQ(Count(TEV_TYPE_LINE), 2);
  EXPECT_EQ(Count(TEV_TYPE_CIRCLE), 1);
  EXPECT_EQ(Count(TEV_TYPE_TEXT), 1);
  for (TEV_CIRCLE_ENTITY* c : TevEntitiesOf<TEV_CIRCLE_ENTITY>(drawing_.Entities())) {
    EXPECT_NEAR(c->Centre().x, 32, 1e-9);
    EXPECT_NEAR(c->Radius(), 1, 1e-9);
    EXPECT_EQ(c->color, 4);
  }
  // Without this flag the checks in the loop would pass unnoticed if no line matched.
  bool ownedLine = false;
  for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities()))
    if (l->X[0] == 40 && l->color == 7) {
      ownedLine = true;
      EXPECT_EQ(l->drawing, &drawing_);
      EXPECT_NE(l->GetNode(0), nullptr) << "the copy stands on the drawing's nodes";
    }
  EXPECT_TRUE(ownedLine);
}

TEST_F(GeneralExplodeTest, ThreeEntitiesAndOneThatMakesNothingAreOneUndoStep) {
  TEV_TEXT_ENTITY* text = Text("A", 1, 1);
  TEV_BLOCK_ENTITY* block = Block();
  // Has no items and owns nothing, so it adds 0 to the count but must still go and come back with
  // the undo.
  auto* empty = new TEV_BLOCK_ENTITY(&drawing_);
  empty->AssignHandle();
  drawing_.AddEntity(empty);
  const std::string before = TevDrawingBytes(drawing_);
  const int steps = Steps();
  // The text gives 1, the filled block 4 and the empty one 0. The drawing then holds exactly these
  // 5, so all three originals are gone.
  EXPECT_EQ(TevExplodeEntities(drawing_, {text, block, empty}), 5);
  EXPECT_EQ(Count(TEV_TYPE_BLOCK), 0) << "the empty block is removed too";
  EXPECT_EQ(EntityCount(), 5);
  EXPECT_EQ(Steps(), steps + 1);
  // Kept for the redo, which must lead to the same bytes as the first explode and not merely to
  // the same number of entities.
  const std::string after = TevDrawingBytes(drawing_);
  Window().Document().Undo();
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
  EXPECT_EQ(LastPrompt(), "Obje parçalama geri alındı");
  Window().Document().Redo();
  EXPECT_EQ(TevDrawingBytes(drawing_), after);
}

TEST_F(GeneralExplodeTest, TheModeExplodesWhatIsSelectedAtTheRightClick) {
  Text("A", 10, 10);
  std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1191, Window());
  ASSERT_NE(dynamic_cast<TEV_GENERAL_EXPLODE_MODE*>(mode.get()), nullptr);
  Window().Modes().Start(std::move(mode));
  EXPECT_EQ(LastPrompt(), "Parçalara bölünecek objeyi seçin.");
  // Pixel (10, 39) is world (10, 11), a metre above the text's point. The left click selects, and
  // the right click at the same place explodes and ends the mode.
  Play("m 10 39;l 10 39;r 10 39;");
  EXPECT_EQ(LastPrompt(), "Obje parçalara ayrıldı.");
  EXPECT_EQ(dynamic_cast<TEV_GENERAL_EXPLODE_MODE*>(Window().Modes().Main()), nullptr);
  EXPECT_EQ(Count(TEV_TYPE_TEXT), 1);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(GeneralExplodeTest, AnEmptySelectionEndsTheModeWithNothingRecorded) {
  Text("A", 10, 10);
  Window().Modes().Start(TevCreateCommandMode(1191, Window()));
  // A right click with nothing selected: the mode must end without adding an undo step, and the
  // text must stay.
  Play("r 40 5;");
  EXPECT_EQ(dynamic_cast<TEV_GENERAL_EXPLODE_MODE*>(Window().Modes().Main()), nullptr);
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(Count(TEV_TYPE_TEXT), 1);
}

}  // namespace general_explode_test
