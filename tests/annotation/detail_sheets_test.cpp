// The detail sheets: the paper in world units, the grouping layout's rows
// (rounds of growing slack, the counts below which five and six blocks are
// tried), spacing and stacking on numbered sheets, the simple layout's
// order by name numbers, the titles, and the blocks moved into the sheets
// a host opens.
#include "annotation/detail_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/undo_list.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/annotation/curve_test_support.h"

namespace detail_sheets_test {

constexpr double kNear = 1e-9;

// Sheets as plain drawings; what the layout asked of the host.
class RecordingHost : public TevSheetHost {
 public:
  TevDrawing* OpenSheet(const std::string& title) override {
    titles.push_back(title);
    return &sheets.emplace_back();
  }
  void ZoomSheet(TevDrawing& sheet, const GeoBox& box) override {
    for (size_t i = 0; i < sheets.size(); ++i)
      if (&sheets[i] == &sheet) zooms.push_back({static_cast<int>(i) + 1, box});
  }
  void BeginProgress(int textId, int range) override {
    progressText = textId;
    progressRange = range;
  }
  void StepProgress() override { ++steps; }
  void EndProgress() override { ended = true; }

  struct Zoom {
    int sheet;
    GeoBox box;
  };
  std::deque<TevDrawing> sheets;
  std::vector<std::string> titles;
  std::vector<Zoom> zooms;
  int progressText = 0, progressRange = -1, steps = 0;
  bool ended = false;
};

TevSheetLayout DefaultPaper() { return TevSheetLayoutFromPaper(1189, 841, 20, 2, 2, 4, 2, 5, 50, false); }

std::vector<TevSheetBlockRecord> Records(const std::vector<std::pair<double, double>>& sizes) {
  std::vector<TevSheetBlockRecord> records;
  for (const auto& [width, height] : sizes) records.push_back(TevMakeBlockRecord(width, height, nullptr));
  return records;
}

class SheetTest : public CurveTest {
 protected:
  void TearDown() override {
    TevSS() = savedStructural_;
    CurveTest::TearDown();
  }
  // A block of the scratch drawing showing a w x h rectangle from (x, y).
  TEV_BLOCK_ENTITY* Block(double x, double y, double w, double h, const std::string& name = "") {
    auto* block = new TEV_BLOCK_ENTITY(&scratch_);
    block->AddLine(x, y, x + w, y, 1);
    block->AddLine(x + w, y, x + w, y + h, 1);
    block->AddLine(x + w, y + h, x, y + h, 1);
    block->AddLine(x, y + h, x, y, 1);
    block->SetEntityId(name);
    owned_.emplace_back(block);
    return block;
  }
  TevByteView Sheets() { return TevStructSubView(TevSS(), TevStructSub::kSheets); }

  TevStructSettings savedStructural_ = TevSS();
  TevDrawing scratch_;
  // Blocks not yet placed; a placed one belongs to its sheet.
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> owned_;
};

// The paper and its margins in world units at the scale (mm x s / 1000);
// a scale of 0 counts as 20, a negative one by its size.
TEST_F(SheetTest, ThePaperIsMeasuredInWorldUnitsAtItsScale) {
  const TevSheetLayout d = TevSheetLayoutOf(TevSS());
  EXPECT_NEAR(d.width, 23.78, kNear);
  EXPECT_NEAR(d.height, 16.82, kNear);
  EXPECT_NEAR(d.usable, 23.70, kNear);
  EXPECT_NEAR(d.gap, 0.08, kNear);
  EXPECT_NEAR(d.rowGap, 0.1, kNear);
  EXPECT_NEAR(d.heightTolerance, 1.0, kNear);
  EXPECT_FALSE(d.simple);
  struct Case {
    double scale, width;
  } cases[] = {{0, 23.78}, {5e-8, 23.78}, {-50, 59.45}, {100, 118.9}};
  for (const Case& c : cases)
    EXPECT_NEAR(TevSheetLayoutFromPaper(1189, 841, c.scale, 2, 2, 4, 2, 5, 50, false).width, c.width, kNear)
        << c.scale;
}

// Rows of the grouping layout for small fixtures, each the rows it must
// give by the rounds: a block wider than the paper alone first; blocks
// that fill the width within the slack; heights too far apart kept apart;
// what no round takes packed in list order.
TEST_F(SheetTest, TheGroupingLayoutFormsRowsRoundByRound) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> sizes;
    std::vector<std::vector<int>> rows;
  } cases[] = {
      {"11 and 12 fill 23.08 of 23.70 in the first round", {{11, 3}, {12, 3.5}}, {{0, 1}}},
      {"heights 1.0 apart are not one row", {{11, 3}, {12, 4}, {12, 3.2}}, {{0, 2}, {1}}},
      {"wider than the paper alone, first", {{5, 1}, {30, 1}, {18.5, 1}}, {{1}, {0, 2}}},
      {"a single block within the slack", {{3, 1}, {23, 1}}, {{1}, {0}}},
      {"the fourth round's slack reaches 0.8 u", {{10, 1}, {9, 1}}, {{0, 1}}},
      {"three reach the fourth round's slack", {{9, 1}, {9, 1}, {1, 1}}, {{0, 1, 2}}},
      {"a triple passes a block packing would take", {{7, 1}, {7, 1}, {3, 1}, {9, 1}}, {{0, 1, 3}, {2}}},
      {"packing skips what does not fit", {{15, 1}, {12, 1}, {3, 1}}, {{0, 2}, {1}}},
  };
  for (const Case& c : cases) {
    std::vector<TevSheetBlockRecord> records = Records(c.sizes);
    EXPECT_EQ(TevGroupSheetRows(records, DefaultPaper()), c.rows) << c.what;
    for (const std::vector<int>& row : c.rows) {
      for (int i : row) EXPECT_TRUE(records[static_cast<size_t>(i)].taken) << c.what;
      EXPECT_TRUE(records[static_cast<size_t>(row.back())].lastInRow) << c.what;
    }
  }
}

// 200 equal blocks that no round takes, packed in list order as many to a
// row as fit. Of 3.0: four with their gaps are 12.24, short of even the
// fourth round's 0.8 u (18.96), and fives and sixes are not tried with so
// many left; seven fit a row (7 x 3.08 = 21.56, eight 24.64 > 23.70). Of
// 8.0: two are 16.08, short of 0.8 u, and three 24.16, over u; two to a row.
TEST_F(SheetTest, EqualBlocksNoRoundTakesArePackedInListOrder) {
  struct Case {
    double width;
    int perRow;
  } cases[] = {{3.0, 7}, {8.0, 2}};
  for (const Case& c : cases) {
    std::vector<TevSheetBlockRecord> records = Records(std::vector<std::pair<double, double>>(200, {c.width, 1.0}));
    const std::vector<std::vector<int>> rows = TevGroupSheetRows(records, DefaultPaper());
    ASSERT_EQ(rows.size(), static_cast<size_t>((200 + c.perRow - 1) / c.perRow)) << c.width;
    for (size_t r = 0; r < rows.size(); ++r) {
      std::vector<int> expected;
      for (int i = static_cast<int>(r) * c.perRow; i < std::min(200, static_cast<int>(r + 1) * c.perRow); ++i)
        expected.push_back(i);
      EXPECT_EQ(rows[r], expected) << c.width << " row " << r;
    }
  }
}

// Five blocks are tried together only while fewer than 60 are left, six
// while fewer than 20: one block more and the rows come out otherwise.
TEST_F(SheetTest, FivesAndSixesAreTriedOnlyBelowTheirCounts) {
  // 4 x 4.6 + 4.6 with four gaps is 23.32, in the first round's slack; the
  // 1.0 before the fifth 4.6 is what packing takes instead. Fillers are
  // too tall to join them and too narrow to make a row of their own.
  auto fives = [](int fillers) {
    std::vector<std::pair<double, double>> sizes = {{4.6, 1}, {4.6, 1}, {4.6, 1}, {4.6, 1}, {1, 1}, {4.6, 1}};
    for (int i = 0; i < fillers; ++i) sizes.push_back({0.01, 100});
    return Records(sizes);
  };
  std::vector<TevSheetBlockRecord> below = fives(53);
  EXPECT_EQ(TevGroupSheetRows(below, DefaultPaper()).front(), (std::vector<int>{0, 1, 2, 3, 5})) << "59 blocks";
  std::vector<TevSheetBlockRecord> at = fives(54);
  const std::vector<int> packed = TevGroupSheetRows(at, DefaultPaper()).front();
  EXPECT_EQ(std::vector<int>(packed.begin(), packed.begin() + 5), (std::vector<int>{0, 1, 2, 3, 4})) << "60 blocks";

  // Six of 3.8 with five gaps are 23.2; five are 19.32, which the fourth
  // round takes when six may not be tried.
  auto sixes = [](int fillers) {
    std::vector<std::pair<double, double>> sizes(6, {3.8, 1});
    for (int i = 0; i < fillers; ++i) sizes.push_back({0.01, 100});
    return Records(sizes);
  };
  std::vector<TevSheetBlockRecord> few = sixes(13);
  EXPECT_EQ(TevGroupSheetRows(few, DefaultPaper()).front(), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "19 blocks";
  std::vector<TevSheetBlockRecord> many = sixes(14);
  EXPECT_EQ(TevGroupSheetRows(many, DefaultPaper()).front(), (std::vector<int>{0, 1, 2, 3, 4})) << "20 blocks";
}

// Rows across: a row over half the usable width spans it, the spacing
// (u - S) / (n - 1); a narrower one is packed from the margin without
// gaps. Rows down from the top margin, a new sheet below the bottom one.
TEST_F(SheetTest, RowsSpanTheWidthAndStackDownTheSheets) {
  const TevSheetLayout paper = DefaultPaper();
  std::vector<TevSheetBlockRecord> records = Records({{11, 10}, {12, 10}, {3, 2}, {4, 1}, {5, 7}});
  const std::vector<std::vector<int>> rows = {{0, 1}, {2, 3}, {4}};
  const std::vector<TevSheetPlacement> placed = TevPlaceSheetRows(records, rows, paper);
  struct Want {
    int record, sheet;
    double x, y;
  } want[] = {
      {0, 1, 0.04, 16.78 - 10},
      {1, 1, 0.04 + 11 + 0.70, 16.78 - 10},  // spacing 23.70 - 23.0
      {2, 1, 0.04, 6.68 - 2},
      {3, 1, 0.04 + 3, 6.68 - 2},
      {4, 2, 0.04, 16.70 - 7},  // 4.58 - 0.04 is below 7: the next sheet, from H - mt - 2 mb
  };
  ASSERT_EQ(placed.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(placed[i].record, want[i].record) << i;
    EXPECT_EQ(placed[i].sheet, want[i].sheet) << i;
    EXPECT_NEAR(placed[i].x, want[i].x, 1e-7) << i;
    EXPECT_NEAR(placed[i].y, want[i].y, 1e-7) << i;
  }
}

// The simple layout sorts by the first number in each block's name and
// fills rows in that order from x = 0.
TEST_F(SheetTest, TheSimpleLayoutOrdersBlocksByTheirNameNumbers) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> order;
  } cases[] = {
      {{"K10", "K2", "K1"}, {"K1", "K2", "K10"}},
      {{"T3-A", "plan", "T12"}, {"plan", "T3-A", "T12"}},
  };
  for (const Case& c : cases) {
    std::vector<TevSheetBlockRecord> records;
    for (const std::string& name : c.names) records.push_back(TevMakeBlockRecord(5, 2, Block(0, 0, 5, 2, name)));
    const std::vector<TevSheetPlacement> placed = TevLayOutSheetSimple(records, DefaultPaper());
    std::vector<std::string> order;
    for (const TevSheetPlacement& p : placed) order.push_back(records[static_cast<size_t>(p.record)].block->entityId);
    EXPECT_EQ(order, c.order);
    // Three blocks of 5 in one row, spaced (23.70 - 15) / 2 from x = 0.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NEAR(placed[0].x, 0, kNear);
    EXPECT_NEAR(placed[1].x, 5 + 4.35, kNear);
    EXPECT_NEAR(placed[2].x, 10 + 8.7, kNear);
  }
  // A row takes blocks while k g + x + w stays below u; one too wide alone.
  std::vector<TevSheetBlockRecord> wide = Records({{12, 1}, {11.6, 1}, {30, 2}, {1, 1}});
  const std::vector<TevSheetPlacement> placed = TevLayOutSheetSimple(wide, DefaultPaper());
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_NEAR(placed[1].x, 12 + 0.1, kNear) << "12 + 11.6 + 0.08 is below 23.70; spacing (23.70 - 23.6)";
  EXPECT_NEAR(placed[2].x, 0, kNear);
  EXPECT_NEAR(placed[2].y, placed[1].y - 0.1 - 2, kNear) << "the wide block on a row of its own";
  EXPECT_NEAR(placed[3].y, placed[2].y - 0.1 - 1, kNear);
}

TEST_F(SheetTest, SheetTitlesAreNumberedWithTheirSetName) {
  EXPECT_EQ(TevSheetTitle(3, TEV_STR_SHEET_FOUNDATION_DETAILS, "B"), "B-Temel Açılımları-3. Pafta");
  EXPECT_EQ(TevSheetTitle(3, TEV_STR_SHEET_FOUNDATION_DETAILS, nullptr), "3. Pafta");
  EXPECT_EQ(TevSheetTitle(1, TEV_STR_SHEET_RIB_DETAILS, "Z"), "Z-Nervür Açılımları-1. Pafta");
  EXPECT_EQ(TevSheetTitle(2, TEV_STR_SHEET_WAFFLE_DETAILS, "Z"), "Z-Kaset Açılımları-2. Pafta");
}

// No blocks: one sheet with its frame and title, zoomed to the paper.
TEST_F(SheetTest, AnEmptyListOpensOneFramedSheet) {
  RecordingHost host;
  const std::vector<TevDrawing*> sheets = TevPlaceBlocksOnSheets(TevSS(), host, {}, TEV_STR_SHEET_FOUNDATION_DETAILS, nullptr);
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(host.titles, std::vector<std::string>{"1. Pafta"});
  std::vector<std::pair<GeoPoint2, GeoPoint2>> lines;
  for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(sheets[0]->Entities()))
    lines.push_back({{line->X[0], line->Y[0]}, {line->X[1], line->Y[1]}});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(ListCount(sheets[0]->Entities()), 4);
  const std::pair<GeoPoint2, GeoPoint2> frame[] = {
      {{0, 0}, {0, 16.82}}, {{0, 0}, {23.78, 0}}, {{23.78, 16.82}, {23.78, 0}}, {{23.78, 16.82}, {0, 16.82}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(lines[i].first.x, frame[i].first.x, kNear) << i;
    EXPECT_NEAR(lines[i].first.y, frame[i].first.y, kNear) << i;
    EXPECT_NEAR(lines[i].second.x, frame[i].second.x, kNear) << i;
    EXPECT_NEAR(lines[i].second.y, frame[i].second.y, kNear) << i;
  }
  ASSERT_EQ(host.zooms.size(), 1u);
  EXPECT_NEAR(host.zooms[0].box.x1, -2, kNear);
  EXPECT_NEAR(host.zooms[0].box.y2, 16.82 + 2, kNear);
  EXPECT_EQ(host.progressRange, 0);
  EXPECT_TRUE(host.ended);
}

// Blocks move into the sheets (not copied): the lower left corner of what
// each shows at its place, a handle of its sheet, every sheet zoomed once,
// the progress over twice the blocks.
TEST_F(SheetTest, BlocksMoveIntoNumberedSheets) {
  std::vector<TEV_BLOCK_ENTITY*> blocks = {Block(-3, 5, 11, 10), Block(2, 2, 12, 10), Block(0, 0, 5, 7)};
  RecordingHost host;
  const std::vector<TevDrawing*> sheets = TevPlaceBlocksOnSheets(TevSS(), host, blocks, TEV_STR_SHEET_FOUNDATION_DETAILS, "1");
  for (auto& block : owned_) (void)block.release();  // the sheets own them now
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(host.titles, (std::vector<std::string>{"1-Temel Açılımları-1. Pafta", "1-Temel Açılımları-2. Pafta"}));
  const struct {
    int sheet;
    double x, y;
  } want[] = {{0, 0.04, 6.78}, {0, 11.74, 6.78}, {1, 0.04, 16.70 - 7}};
  for (size_t i = 0; i < 3; ++i) {
    TEV_BLOCK_ENTITY* block = blocks[i];
    EXPECT_EQ(block->drawing, sheets[static_cast<size_t>(want[i].sheet)]) << i;
    EXPECT_GE(sheets[static_cast<size_t>(want[i].sheet)]->PlaceOfEntity(*block), 4) << "after the frame, " << i;
    EXPECT_NEAR(block->box.x1, want[i].x, 1e-7) << i;
    EXPECT_NEAR(block->box.y1, want[i].y, 1e-7) << i;
    EXPECT_NE(block->handle, 0) << i;
  }
  for (TevDrawing* sheet : sheets) EXPECT_TRUE(sheet->UndoList().IsModified()) << "a sheet is an unsaved drawing";
  ASSERT_EQ(host.zooms.size(), 2u);
  EXPECT_EQ(host.zooms[0].sheet, 1);
  EXPECT_EQ(host.zooms[1].sheet, 2);
  EXPECT_EQ(host.progressText, 23560);
  EXPECT_EQ(host.progressRange, 6);
  EXPECT_EQ(host.steps, 6);
  EXPECT_EQ(ListCount(scratch_.Entities()), 0);
}

// A host that can open no further sheet: what fits on the sheets it
// opened is placed, the rest stays the caller's; none at all, nothing.
TEST_F(SheetTest, BlocksNoSheetTakesStayTheCallers) {
  class OneSheetHost : public RecordingHost {
   public:
    TevDrawing* OpenSheet(const std::string& title) override {
      return sheets.empty() ? RecordingHost::OpenSheet(title) : nullptr;
    }
  } host;
  std::vector<TEV_BLOCK_ENTITY*> blocks = {Block(0, 0, 11, 10), Block(0, 0, 12, 10), Block(0, 0, 5, 7)};
  const std::vector<TevDrawing*> sheets = TevPlaceBlocksOnSheets(TevSS(), host, blocks, TEV_STR_SHEET_FOUNDATION_DETAILS, nullptr);
  owned_[0].release();
  owned_[1].release();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(blocks[0]->drawing, sheets[0]);
  EXPECT_EQ(blocks[2]->drawing, &scratch_) << "the block for the second sheet";
  EXPECT_EQ(sheets[0]->PlaceOfEntity(*blocks[2]), -1);
  EXPECT_TRUE(host.ended);

  class NoSheetHost : public RecordingHost {
   public:
    TevDrawing* OpenSheet(const std::string&) override { return nullptr; }
  } none;
  std::vector<TEV_BLOCK_ENTITY*> more = {Block(0, 0, 3, 3)};
  EXPECT_TRUE(TevPlaceBlocksOnSheets(TevSS(), none, more, TEV_STR_SHEET_FOUNDATION_DETAILS, nullptr).empty());
  EXPECT_EQ(more[0]->drawing, &scratch_);
}

// With the simple layout switched on the same call sorts by name.
TEST_F(SheetTest, TheSettingSwitchesToTheSimpleLayout) {
  Sheets().SetByte(TevSheets::kFlag112, 1);
  std::vector<TEV_BLOCK_ENTITY*> blocks = {Block(0, 0, 5, 2, "K10"), Block(0, 0, 5, 2, "K2"), Block(0, 0, 5, 2, "K1")};
  RecordingHost host;
  const std::vector<TevDrawing*> sheets = TevPlaceBlocksOnSheets(TevSS(), host, blocks, TEV_STR_SHEET_FOUNDATION_DETAILS, nullptr);
  for (auto& block : owned_) (void)block.release();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_NEAR(blocks[2]->box.x1, 0, kNear) << "K1 first, from x = 0";
  EXPECT_NEAR(blocks[1]->box.x1, 9.35, kNear);
  EXPECT_NEAR(blocks[0]->box.x1, 18.7, kNear);
  EXPECT_EQ(host.progressRange, -1) << "the simple layout shows no progress";
}

}  // namespace detail_sheets_test
