// The column's labels as texts of its window, its height from the window's
// story, and what a transfer into another drawing takes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/entity_types.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "tests/structure/column_fixture.h"
#include "view/graph_window.h"
#include "view/line_target.h"
#include "view/text_record.h"
#include "view/transfer_output.h"

namespace {

// Keeps what the window hands over while it copies its drawing.
class Transfer final : public TevLineTarget {
 public:
  struct Text {
    int layer;
    std::string text;
    GeoPoint2 at;
    double height;
    int32_t color;
  };
  void AddLine(int, int colorIndex, const std::string&, const GeoPoint2&, const GeoPoint2&) override {
    lineColors.push_back(colorIndex);
  }
  void AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) override {
    hatches.push_back(fill);
    // Overwritten at each call, so the count belongs to the last hatch handed over.
    hatchPoints = points.size();
  }
  void AddArc(int, int, const std::string&, const GeoArc&) override {}
  void AddCircle(int, int, const std::string&, const GeoPoint2&, double) override {}
  void AddText(int layer, const TevTextRecord& record, const std::string& text) override {
    texts.push_back({layer, text, {record.x, record.y}, record.height, record.color});
  }
  std::vector<Text> texts;
  std::vector<int> lineColors;
  std::vector<TevHatchFill> hatches;
  size_t hatchPoints = 0;
};

// Draws one turned column through a transfer output into a recording target, so a test reads what
// another drawing would receive rather than what the screen shows.
class ColumnLabelTest : public ColumnFixture {
 protected:
  void SetUp() override {
    ColumnFixture::SetUp();
    story_.SetHeight(3.5);
    drawing_.SetOwningStory(&story_);
    window_ = std::make_unique<CTevGraphWindow>(drawing_, &story_);
    TevByteView s = TevGS().Column();
    // Written before the column is placed; the first test finds 0.15 as the name's height and 501
    // as the size label's colour.
    s.SetDouble(TevColumnSettings::NameTextHeight, 0.15);
    s.SetInt(TevColumnSettings::SizeTextColor, 501);
    // 0.30 by 0.60 turned a quarter: 0.60 wide and 0.30 high in plan.
    column_ = Place({2, 3}, 0.3, 0.6, 0, 0, 90);
    column_->SetEntityId("S3");
  }
  void TearDown() override {
    // The window was built on the drawing and the story, so it goes before the base class cleans
    // up. A test may have released it already; a second reset does nothing.
    window_.reset();
    ColumnFixture::TearDown();
  }
  // Hands back a copy, so texts held from one mode survive the next call. Texts and line colours
  // start empty here while hatches pile up, so a count of hatches holds for the first call in a
  // test.
  std::vector<Transfer::Text> Draw(int mode) {
    drawing_.Counters().workingMode = mode;
    transfer_.texts.clear();
    transfer_.lineColors.clear();
    TevTransferOutput output(drawing_, transfer_);
    // Ties the output to the window's screen, the one on which the hatch test switches the
    // direction marks on.
    output.Follow(window_->Screen());
    column_->Draw(output);
    return transfer_.texts;
  }

  TevStory story_{"1", nullptr};
  Transfer transfer_;
  std::unique_ptr<CTevGraphWindow> window_;
  TEV_COLUMN_ENTITY* column_ = nullptr;
};

TEST_F(ColumnLabelTest, TurnedColumnLabelsItsSidesNotItsPlanInTheFormworkPlanOnly) {
  std::vector<Transfer::Text> texts = Draw(TEV_MODE_FORMWORK);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "S3");
  EXPECT_EQ(texts[0].layer, column_->nameLayer);
  EXPECT_EQ(texts[0].height, 0.15);
  // The label gives the section's own sides in centimetres, x before y: 0.3 and 0.6 make 30/60
  // even after the quarter turn.
  EXPECT_EQ(texts[1].text, "30/60") << "the plan shows 60 by 30";
  EXPECT_EQ(texts[1].layer, column_->sizeLayer);
  EXPECT_EQ(texts[1].color, 501);
  // The outline is (2, 3) (2, 3.3) (2.6, 3.3) (2.6, 3): the name hangs left
  // of (2, 3.3), the size right of (2.6, 3.3).
  EXPECT_NEAR(texts[0].at.x, 2 - column_->nameOffset.x, 1e-9);
  EXPECT_NEAR(texts[0].at.y, 3.3 + column_->nameOffset.y, 1e-9);
  EXPECT_NEAR(texts[1].at.x, 2.6 + column_->sizeOffset.x, 1e-9);

  // In this mode the same column hands over no text, neither name nor size.
  EXPECT_TRUE(Draw(TEV_MODE_ARCHITECTURAL).empty());
  column_->columnType = TEV_COLUMN_POLYGON;
  column_->polygon = {{0, 0}, {0.3, 0}, {0.3, -0.6}};
  // Type and points were set by hand, so the outline has to be rebuilt from them before the next
  // draw.
  column_->BuildOutline();
  texts = Draw(TEV_MODE_FORMWORK);
  ASSERT_EQ(texts.size(), 1u) << "a polygon has no size label";
  EXPECT_EQ(texts[0].text, "S3");
}

TEST_F(ColumnLabelTest, TransferTakesTheHatchAsItIsAndLeavesTheDirectionMarkOut) {
  window_->Screen().SetDirectionMarks(true, 33);
  // Different colours for outline (21), marks (33) and hatch (9) let the counts below tell which
  // part a line came from.
  column_->columnColor = 21;
  column_->hatchPattern = 25010;
  column_->hatchColor = 9;
  drawing_.Layers().SetOn(column_->hatchLayer, false);
  Draw(TEV_MODE_ARCHITECTURAL);
  EXPECT_EQ(std::count(transfer_.lineColors.begin(), transfer_.lineColors.end(), 21), 4);
  EXPECT_EQ(std::count(transfer_.lineColors.begin(), transfer_.lineColors.end(), 33), 0);
  ASSERT_EQ(transfer_.hatches.size(), 1u);
  EXPECT_EQ(transfer_.hatches[0].pattern, 25010);
  EXPECT_EQ(transfer_.hatches[0].colorIndex, 9) << "a hatch switched off here is still the column's hatch there";
  EXPECT_EQ(transfer_.hatches[0].layer, column_->hatchLayer);
  EXPECT_EQ(transfer_.hatchPoints, 4u);
}

TEST_F(ColumnLabelTest, HeightIsTheDrawingsStoryHeightPlusTheTopOffset) {
  column_->elevation = 0.5;
  column_->upperElevation = 0.2;
  // The top offset raises the column's head and the elevation raises its foot: 3.5 + 0.2 - 0.5 =
  // 3.2, the figure the info text must print.
  EXPECT_DOUBLE_EQ(column_->GetHeight(), 3.5 + 0.2 - 0.5);
  std::string info;
  column_->InfoLines(info);
  EXPECT_NE(info.find("= 3.200000"), std::string::npos) << info;
  window_.reset();
  EXPECT_DOUBLE_EQ(column_->GetHeight(), 3.5 + 0.2 - 0.5) << "the drawing knows its story, window or none";
  drawing_.SetOwningStory(nullptr);
  // Without a story the default height steps in, and both offsets still count.
  EXPECT_DOUBLE_EQ(column_->GetHeight(), TevStory::kDefaultHeight + 0.2 - 0.5) << "no story in sight";
}

}  // namespace
