// Building blocks: degenerate and (with the unique variants) repeated
// pieces dropped, texts moved across their direction, placing, and
// entities taken out of the drawing into the block.
#include <gtest/gtest.h>

#include <functional>

#include "annotation/block_entity.h"
#include "annotation/line_entity.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "tests/annotation/curve_test_support.h"

namespace block_building_test {

// Blocks are built piece by piece and their contents checked by count, by position and by owner.
// The builders are tried first, plain and unique, then the shifting of texts and the placing of a
// whole block, and last the handing over of entities. Lines and symbols are kept as simple pieces
// inside the block, while sub-entities are full entities that it takes over, so those must leave
// the drawing's list and follow the block when it moves or changes owner.
class BlockBuildingTest : public CurveTest {};

TEST_F(BlockBuildingTest, PiecesAreKeptOrDroppedAsTheBuildersSay) {
  struct Case {
    const char* what;
    std::function<void(TEV_BLOCK_ENTITY&)> build;
    size_t segments, symbols;
  };
  // Equal ends are dropped by plain and unique builders alike, and 0.00005 at x = 1000 still
  // counts as equal. The unique ones compare with what the block already has: 2 to 3 lies inside 0
  // to 10 and is dropped, but 8 to 12 only overlaps it and is kept whole, neither cut nor joined.
  // Colour is part of the comparison, and for symbols so is the radius, where 0.010 and 0.011
  // differ.
  const Case cases[] = {
      {"a line of equal ends", [](TEV_BLOCK_ENTITY& b) { b.AddLine(2, 3, 2, 3, 1); }, 0, 0},
      {"a line closer than the tolerance", [](TEV_BLOCK_ENTITY& b) { b.AddLine(1000, 0, 1000.00005, 0, 1); }, 0, 0},
      {"a segment of equal ends", [](TEV_BLOCK_ENTITY& b) { b.AddSegment({{1, 1}, {1, 1}}, 1); }, 0, 0},
      {"a plain line", [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 1, 0, 1); }, 1, 0},
      {"the same line twice, plain", [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 1, 0, 1), b.AddLine(0, 0, 1, 0, 1); }, 2,
       0},
      {"a unique line inside a longer one of its colour",
       [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 10, 0, 1), b.AddLineUnique(2, 0, 3, 0, 1); }, 1, 0},
      {"a unique line inside a longer one of another colour",
       [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 10, 0, 1), b.AddLineUnique(2, 0, 3, 0, 2); }, 2, 0},
      {"a unique line reaching past the one there",
       [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 10, 0, 1), b.AddLineUnique(8, 0, 12, 0, 1); }, 2, 0},
      {"a unique line reversed", [](TEV_BLOCK_ENTITY& b) { b.AddLine(0, 0, 10, 0, 1), b.AddLineUnique(10, 0, 0, 0, 1); },
       1, 0},
      {"a unique line of equal ends", [](TEV_BLOCK_ENTITY& b) { b.AddLineUnique(4, 4, 4, 4, 1); }, 0, 0},
      {"the same symbol twice, unique",
       [](TEV_BLOCK_ENTITY& b) { b.AddSymbolUnique(1, 1, 0.01, 3), b.AddSymbolUnique(1, 1, 0.01, 3); }, 0, 1},
      {"radii 0.010 and 0.011, unique",
       [](TEV_BLOCK_ENTITY& b) { b.AddSymbolUnique(1, 1, 0.010, 3), b.AddSymbolUnique(1, 1, 0.011, 3); }, 0, 2},
      {"the same symbol in another colour",
       [](TEV_BLOCK_ENTITY& b) { b.AddSymbolUnique(1, 1, 0.01, 3), b.AddSymbolUnique(1, 1, 0.01, 4); }, 0, 2},
      {"the same symbol twice, plain", [](TEV_BLOCK_ENTITY& b) { b.AddSymbol(1, 1, 0.01, 3), b.AddSymbol(1, 1, 0.01, 3); },
       0, 2},
  };
  for (const Case& c : cases) {
    // A new block for every row, so no piece of an earlier case can make a later unique one look
    // repeated.
    TEV_BLOCK_ENTITY block(&drawing_);
    c.build(block);
    EXPECT_EQ(block.Segments().size(), c.segments) << c.what;
    EXPECT_EQ(block.Symbols().size(), c.symbols) << c.what;
  }
}

TEST_F(BlockBuildingTest, TheLastTextMovesAcrossItsDirection) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.OffsetLastText(1);  // no text: nothing
  block.AddText("a", 0, 0, 0.2, "Times New Roman", 0, 1, TEV_ALIGN_CENTRE, TEV_ALIGN_BASELINE);
  block.AddText("b", 0, 0, 0.2, "Times New Roman", 90, 1, TEV_ALIGN_CENTRE, TEV_ALIGN_BASELINE);
  // The shift is a quarter turn to the left of the writing direction: for an angle of 90 it is 0.1
  // x (-sin 90, cos 90) = (-0.1, 0).
  block.OffsetLastText(0.1);
  EXPECT_NEAR(block.Texts()[1].position.x, -0.1, 1e-9) << "a text of angle 90 moves to the left";
  EXPECT_NEAR(block.Texts()[1].position.y, 0, 1e-9);
  EXPECT_EQ(block.Texts()[0].position.y, 0) << "only the last";
  block.AddText("c", 0, 0, 0.2, "Times New Roman", 0, 1, TEV_ALIGN_CENTRE, TEV_ALIGN_BASELINE);
  block.OffsetLastText(0.1);
  EXPECT_NEAR(block.Texts()[2].position.x, 0, 1e-9);
  EXPECT_NEAR(block.Texts()[2].position.y, 0.1, 1e-9) << "a text of angle 0 moves up";
}

TEST_F(BlockBuildingTest, AFaceNameKeepsThirtyFiveBytes) {
  TEV_BLOCK_ENTITY block(&drawing_);
  // Of the forty bytes the last five are dropped, and the text is added all the same.
  block.AddText("a", 0, 0, 0.2, std::string(40, 'F'), 0, 1, 0, 24);
  EXPECT_EQ(block.Texts()[0].face, std::string(35, 'F'));
}

TEST_F(BlockBuildingTest, PlacingPutsTheLowerLeftCornerOfTheContentsAtThePoint) {
  TEV_BLOCK_ENTITY block(&drawing_);
  // Together with the line entity below, the contents reach from (2, 1) to (4, 3), so their lower
  // left corner is (2, 1).
  block.AddLine(2, 1, 4, 3, 1);
  auto* line = new TEV_LINE_ENTITY(&drawing_);
  line->SetPointXY(0, 3, 2);
  line->SetPointXY(1, 4, 3);
  line->ComputeExtents();
  block.AddSubEntity(line);
  block.SetPointXY(0, 7, 7);  // the base point does not count
  // The shift is (10, 5) - (2, 1) = (8, 4), added to segments and sub-entities alike: the line's
  // first point goes from (3, 2) to (11, 6).
  block.PlaceAt(10, 5);
  EXPECT_EQ(block.Base().x, 7);
  EXPECT_NEAR(block.Segments()[0].p1.x, 10, 1e-12);
  EXPECT_NEAR(block.Segments()[0].p1.y, 5, 1e-12);
  EXPECT_NEAR(block.Segments()[0].p2.x, 12, 1e-12);
  EXPECT_NEAR(block.Segments()[0].p2.y, 7, 1e-12);
  EXPECT_NEAR(line->X[0], 11, 1e-12) << "the sub-entity moves by the same";
  EXPECT_NEAR(line->Y[0], 6, 1e-12);

  // Here the base point is what counts. It goes from (7, 7) to (0, 0), and the line entity moves
  // by the same (-7, -7), from (11, 6) to (4, -1).
  block.MoveSubEntitiesTo(0, 0);
  EXPECT_EQ(block.Base().x, 0);
  EXPECT_NEAR(line->X[0], 4, 1e-12);
  EXPECT_NEAR(line->Y[0], -1, 1e-12);
}

TEST_F(BlockBuildingTest, AnEntityTakenIntoTheBlockLeavesTheDrawingAndFollowsItsOwner) {
  auto* line = new TEV_LINE_ENTITY(&drawing_);
  line->SetPointXY(1, 1, 0);
  line->AssignHandle();
  drawing_.AddEntity(line);
  auto* block = new TEV_BLOCK_ENTITY(&drawing_);
  // The block takes the line over, and the drawing's list must lose it in the same call, or two
  // owners would hold one entity.
  block->AddSubEntity(line);
  EXPECT_EQ(ListCount(drawing_.Entities()), 0);
  EXPECT_EQ(block->SubEntityCount(), 1);
  // An unknown line type name is not refused: the line is made all the same, with the continuous
  // type.
  block->AddLineEntity(0, 0, 2, 0, 4, "NO SUCH TYPE");
  ASSERT_EQ(block->SubEntityCount(), 2);
  // Sub-entities keep the order they were added in, so the line just made comes second, after the
  // one taken from the drawing.
  auto* made = static_cast<TEV_LINE_ENTITY*>(block->SubEntities()[1]);
  EXPECT_EQ(made->LineType(), TevFindLineType("CONTINUOUS"));
  EXPECT_EQ(made->color, 4);
  EXPECT_EQ(block->ItemCount(), 2);

  auto* outer = new TEV_BLOCK_ENTITY(&drawing_);
  outer->AddSubEntity(block);
  TevDrawing other;
  // The new owner is passed down through every level: from the outer block to the nested one, and
  // from there to its line.
  outer->SetOwner(other);
  EXPECT_EQ(block->drawing, &other) << "the nested block";
  EXPECT_EQ(line->drawing, &other) << "what the nested block owns";
  // Only the outermost block is deleted here, since the nested block and its lines belong to it.
  // It goes before the other drawing does, which it still points to.
  delete outer;
}

}  // namespace block_building_test
