// The detail blocks of a story laid on sheets stand apart: for stories of
// 1 to 12 foundation beams of different lengths, and of as many rib lines,
// every block on a sheet is measured by what it draws (the elevation, its
// dimension chains, the section with its title, the bar shapes below with
// their labels) and no two of them overlap. Each sheet takes its blocks
// row by row: a block stands right of the one before it in its row, or
// below everything placed before it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/detail_sheets.h"
#include "design/foundation_details.h"
#include "design/rib_details.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "stages/rib_slab_stage.h"
#include "tests/annotation/drawn_extents.h"
#include "tests/annotation/text_test_support.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/design/rib_slab_fixture.h"
#include "tests/structure/placed_members.h"

namespace detail_sheet_blocks_test {

// Sheets as plain drawings.
class SheetDrawings : public TevSheetHost {
 public:
  TevDrawing* OpenSheet(const std::string&) override { return &sheets.emplace_back(); }
  void ZoomSheet(TevDrawing&, const GeoBox&) override {}
  std::deque<TevDrawing> sheets;
};

std::string Show(const GeoBox& b) {
  std::ostringstream out;
  out << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
  return out.str();
}

// The blocks handed to the sheets; the sheets own those they took. Every
// block must have been taken.
void LayOnSheets(SheetDrawings& host, std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks, int titleId) {
  std::vector<TEV_BLOCK_ENTITY*> raw;
  for (auto& block : blocks) raw.push_back(block.get());
  TevPlaceBlocksOnSheets(TevSS(), host, raw, titleId, "1. KAT");
  for (auto& block : blocks) {
    const bool taken = block->drawing && block->drawing->PlaceOfEntity(*block) >= 0;
    EXPECT_TRUE(taken) << block->entityId.str();
    if (taken) (void)block.release();
  }
}

// Over every sheet: the blocks' drawn boxes pairwise apart, and each block
// right of the one before it or below all before it. The count of blocks
// on all sheets together.
size_t ExpectBlocksApart(std::deque<TevDrawing>& sheets) {
  size_t count = 0;
  for (size_t s = 0; s < sheets.size(); ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    std::vector<GeoBox> boxes;
    std::vector<std::string> names;
    for (TEV_BLOCK_ENTITY* block : TevEntitiesOf<TEV_BLOCK_ENTITY>(sheets[s].Entities())) {
      boxes.push_back(TevDrawnBox(*block));
      names.push_back(block->entityId.str());
    }
    count += boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TevBoxesOverlap(boxes[i], boxes[j]))
            << names[i] << " " << Show(boxes[i]) << " meets " << names[j] << " " << Show(boxes[j]);
    double lowest = 1e300;
    for (size_t j = 0; j < boxes.size(); ++j) {
      if (j > 0) {
        const bool rightOfLast = boxes[j].x1 >= boxes[j - 1].x2 - 1e-9;
        const bool belowAll = boxes[j].y2 <= lowest + 1e-9;
        EXPECT_TRUE(rightOfLast || belowAll) << names[j] << " " << Show(boxes[j]) << " after " << names[j - 1]
                                             << " " << Show(boxes[j - 1]);
      }
      lowest = std::min(lowest, boxes[j].y1);
    }
  }
  return count;
}

// -- foundation beams

class FoundationSheets : public FoundationGridFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Beam i along y = 9 i, on columns at its ends, every third beam on a
  // column in the middle as well, with bars top and bottom, bent-up bars,
  // support bars, stirrups and footing bars.
  void Beams(int count) {
    const double lengths[] = {5.0, 8.5, 3.2, 12.0, 6.4, 15.5, 4.1, 9.7, 7.3, 11.2, 2.8, 19.0};
    for (int i = 0; i < count; ++i) {
      const double y = 9.0 * i, length = lengths[i];
      Column(0, y);
      Column(length, y);
      std::vector<TEV_FOUNDATION_ENTITY*> pieces;
      if (i % 3 == 2) {
        Column(length / 2, y);
        pieces = {Strip(0, length / 2, y), Strip(length / 2, length, y)};
      } else {
        pieces = {Strip(0, length, y)};
      }
      for (TEV_FOUNDATION_ENTITY* f : pieces) {
        f->SetEntityId("TK" + std::to_string(i + 1));
        TevGiveFoundationBars(*f);
      }
    }
    Regenerate();
  }

  HalfEmFonts fonts_;
  TevDrawing work_;
};

TEST_P(FoundationSheets, NoTwoBlocksOnASheetMeetAndRowsFollowEachOther) {
  const int count = GetParam();
  Beams(count);
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks =
      TevFoundationDetailDrawings(TevSS(), Drawing(), &Story(1), work_);
  ASSERT_EQ(blocks.size(), static_cast<size_t>(count));
  SheetDrawings host;
  LayOnSheets(host, std::move(blocks), TEV_STR_SHEET_FOUNDATION_DETAILS);
  EXPECT_EQ(ExpectBlocksApart(host.sheets), static_cast<size_t>(count));
}

INSTANTIATE_TEST_SUITE_P(OneToTwelveBeams, FoundationSheets, ::testing::Range(1, 13));

// -- rib lines

class RibSheets : public rib_slab_test::RibBars, public ::testing::WithParamInterface<int> {
 protected:
  // Slabs of different spans side by side, the ribs of each next one off
  // the line of the one before: one rib line per slab.
  void Slabs(int count) {
    const double spans[] = {4.0, 2.5, 6.0, 3.2, 5.5, 7.0, 3.0, 4.6, 2.2, 6.8, 3.7, 5.0};
    std::vector<double> xs{0};
    for (int i = 0; i < count; ++i) xs.push_back(xs.back() + spans[i]);
    std::vector<TEV_SLAB_ENTITY*> slabs = Row(xs);
    for (size_t i = 0; i < slabs.size(); ++i) {
      slabs[i]->entityId = "D" + std::to_string(i + 1);
      if (i % 2 == 1) slabs[i]->ribDoubles[TEV_RIB_D1] += 0.1;
    }
    TevRunRibSlabStage(TevSS(), Drawing());
  }

  HalfEmFonts fonts_;
};

TEST_P(RibSheets, NoTwoBlocksOnASheetMeetAndRowsFollowEachOther) {
  const int count = GetParam();
  Slabs(count);
  SheetDrawings host;
  size_t lines = 0;
  TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_RIBBED);
  generator.GenerateStory(Drawing(), &Story(1),
                          [&](std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks, int titleId, const std::string&) {
                            lines = blocks.size();
                            LayOnSheets(host, std::move(blocks), titleId);
                          });
  ASSERT_EQ(lines, static_cast<size_t>(count));
  EXPECT_EQ(ExpectBlocksApart(host.sheets), static_cast<size_t>(count));
}

INSTANTIATE_TEST_SUITE_P(OneToTwelveLines, RibSheets, ::testing::Range(1, 13));

}  // namespace detail_sheet_blocks_test
