// The plan level mark: its text with and without the sign style (zero and
// the values just below it written without a minus), its level from the
// story in each plan and from its slab, shown and picked only in its own
// plan, following its anchor, the symbol of each kind (a kind from a file
// outside 1 to 5 drawn as the first), and its settings cut toward zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "annotation/annotation_kinds.h"
#include "annotation/level_mark_entity.h"
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "tests/annotation/text_test_support.h"
#include "tests/support/draw_log.h"

namespace level_mark_entity_test {

// The working-mode switch, and the story at 3.0 (2.8 high) the drawing
// belongs to.
class StoryHost : public TevDrawingHost {
 public:
  StoryHost() {
    // The two calls leave the story at level 3.0 with 2.8 above it, which is where the expected
    // texts come from: +3.00 in one plan and 3.0 + 2.8 = +5.80 in the other.
    story.SetHeight(5.8);
    story.SetElevation(3.0);
  }
  void Regenerate(TevDrawing&) override {}
  void ToggleWorkingMode(TevDrawing& drawing) override {
    // The mode is changed through a reference into the drawing's counters, so the switch is
    // visible to everything that asks the drawing for its mode. Zero becomes 1 and any other value
    // goes back to 0.
    int& mode = drawing.Counters().workingMode;
    mode = mode == 0 ? 1 : 0;
  }

  TevStory story{"KAT", nullptr};
};

class LevelMarkTest : public ::testing::Test {
 protected:
  LevelMarkTest() {
    TevRegisterAnnotationKinds();
    drawing_.SetHost(&host_);
    drawing_.SetOwningStory(&host_.story);
  }
  // The level mark settings are global and the settings test writes into them. Without this reset,
  // marks built by a later test would start from the values left behind.
  ~LevelMarkTest() override { TevSettingsLevelMarkDefaults(TevGS().LevelMark()); }

  // Sets a mark down in the drawing's present mode and brings it up to date. The order matters:
  // the handle comes before the links that refer to it, and the parent before AttachToNodes, which
  // picks the anchor from the host when there is one. The last two calls then take the position
  // from the anchor and the level from the story and the host.
  TEV_LEVEL_DIMENSION_ENTITY* Place(double x, double y, TEV_ENTITY* parent = nullptr) {
    auto* mark = new TEV_LEVEL_DIMENSION_ENTITY(&drawing_);
    mark->workingMode = drawing_.WorkingMode();
    mark->AssignHandle();
    mark->SetPointXY(0, x, y);
    if (parent) mark->AddParent(parent, true);
    drawing_.AddEntity(mark);
    mark->AttachToNodes();
    mark->UpdateFromNodes();
    mark->UpdateFromRelated();
    return mark;
  }

  // The host stands before the drawing because the drawing keeps a pointer to it: members are
  // destroyed in reverse order, so the host outlives the drawing.
  HalfEmFonts fonts_;
  StoryHost host_;
  TevDrawing drawing_;
};

TEST(LevelText, SignStylesAsTheMarkWritesThem) {
  struct Case {
    double value;
    bool sign;
    const char* text;
  };
  // The rows cover both signs, zero and its neighbourhood in both styles. Without the sign style
  // -1.2 loses its minus and reads 1.20; -5e-8 and 8e-8 count as zero, so the signed text is ±0.00
  // rather than -0.00 or +0.00. 2.345 shows the rounding to two decimals.
  const Case cases[] = {
      {3.0, true, "+3.00"},   {5.8, true, "+5.80"},  {2.8, true, "+2.80"},  {0, true, "±0.00"},
      {-1.2, true, "-1.20"},  {-1.2, false, "1.20"}, {2.8, false, "2.80"},  {0, false, "0.00"},
      {-5e-8, true, "±0.00"}, {-5e-8, false, "0.00"}, {8e-8, true, "±0.00"}, {2.345, true, "+2.35"},
  };
  for (const Case& c : cases) EXPECT_EQ(TEV_LEVEL_DIMENSION_ENTITY::LevelText(c.value, c.sign), c.text) << c.value;
}

TEST_F(LevelMarkTest, TheLevelIsTheStorysAndTheFormworkPlanAddsItsHeight) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(1, 1);
  EXPECT_EQ(mark->Text(), "+3.00");
  // The mark was placed in mode 0, yet its level goes by the mode the drawing is in now: 3.0
  // before the switch, 5.8 after it.
  drawing_.ToggleWorkingMode();
  mark->UpdateFromRelated();
  EXPECT_EQ(mark->Text(), "+5.80");
  host_.story.SetElevation(3.5);
  mark->UpdateFromRelated();
  // The height is asked of the story again instead of being written as 2.8, so the check holds
  // even if setting the elevation alters the height.
  EXPECT_NEAR(mark->LevelValue(), 3.5 + host_.story.Height(), 1e-12) << "a changed story is followed";
}

TEST_F(LevelMarkTest, ItsSlabAddsItsElevationUnlessHiddenInTheCurrentPlan) {
  // A line entity serves as the host here: the level needs just an elevation and a plan
  // restriction from its parent. In mode 0 the host is visible, so the level is 3.0 + 0.45 = 3.45.
  auto* slab = new TEV_LINE_ENTITY(&drawing_);
  slab->SetPointXY(0, 0, 0);
  slab->SetPointXY(1, 4, 0);
  slab->AssignHandle();
  slab->elevation = 0.45;
  slab->notAllowedWorkingMode = 1;  // an architectural element
  drawing_.AddEntity(slab);
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(3, 1, slab);
  EXPECT_NEAR(mark->LevelValue(), 3.45, 1e-12);
  EXPECT_TRUE(mark->anchoredAtCentroid) << "a host without edge members hangs by its centroid";
  // The line from (0, 0) to (4, 0) has its centroid at (2, 0), and the mark was set at (3, 1),
  // which leaves an offset of (1, 1).
  EXPECT_NEAR(mark->anchorOffset.x, 1, 1e-12);
  EXPECT_NEAR(mark->anchorOffset.y, 1, 1e-12);
  // The centroid goes from (2, 0) to (4, 0); with the kept offset of 1 the mark lands at x = 5.
  slab->Move(2, 0);
  mark->UpdateFromNodes();
  EXPECT_NEAR(mark->X[0], 5, 1e-12) << "it follows its anchor";
  // Now the host is barred from mode 0, the current one, so its 0.45 drops out and the bare story
  // level of 3.0 remains.
  slab->notAllowedWorkingMode = 0;
  mark->UpdateFromRelated();
  EXPECT_NEAR(mark->LevelValue(), 3.0, 1e-12);
}

TEST_F(LevelMarkTest, WithoutASlabItHangsOnTheNodeAtItsPoint) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(2, 3);
  TEV_NODE* node = mark->GetNode(0);
  ASSERT_NE(node, nullptr);
  EXPECT_DOUBLE_EQ(node->x, 2);
  EXPECT_DOUBLE_EQ(node->y, 3);
  // Moving the node alone changes nothing in the mark until UpdateFromNodes reads the new
  // position.
  node->SetPosition(4, 4);
  mark->UpdateFromNodes();
  EXPECT_DOUBLE_EQ(mark->X[0], 4);
  EXPECT_DOUBLE_EQ(mark->Y[0], 4);
  mark->Move(1, 0);  // carried alone, it keeps its new place
  // The node is read once more to show that the update does not pull the mark from 5 back to the 4
  // it had before the move.
  mark->UpdateFromNodes();
  EXPECT_DOUBLE_EQ(mark->X[0], 5);
}

TEST_F(LevelMarkTest, ItIsDrawnAndPickedOnlyInThePlanItWasPlacedIn) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(0, 0);
  EXPECT_EQ(mark->DistanceTo({0, 0}), 0);
  // One point on either side along both axes, so a signed difference in x or y would show up as a
  // negative distance.
  for (GeoPoint2 p : {GeoPoint2{-5, 0}, GeoPoint2{5, 0}, GeoPoint2{0, -5}, GeoPoint2{0, 5}})
    EXPECT_GT(mark->DistanceTo(p), 0) << "a distance is never negative";
  TevDrawLog shown;
  mark->Draw(shown);
  EXPECT_FALSE(shown.entries.empty());
  drawing_.ToggleWorkingMode();
  EXPECT_EQ(mark->DistanceTo({0, 0}), TEV_FAR_AWAY);
  TevDrawLog hidden;
  mark->Draw(hidden);
  EXPECT_TRUE(hidden.entries.empty());
}

TEST_F(LevelMarkTest, EachKindDrawsItsOwnSymbolAndAnOddKindDrawsTheFirst) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(0, 0);
  // The same mark is redrawn with another kind, so position, text and settings are equal and the
  // logs differ by the symbol alone.
  auto log = [&](int kind) {
    mark->kind = kind;
    TevDrawLog out;
    mark->Draw(out);
    return out.entries;
  };
  auto count = [](const std::vector<std::string>& entries, const std::string& prefix) {
    // rfind with position 0 can match at the start only, which makes it a test for the prefix:
    // entries are counted by the shape name they begin with.
    return std::count_if(entries.begin(), entries.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  };
  struct Case {
    int kind;
    long circles, quarters;
  };
  // Kinds 1 to 4 have one circle, and 2 to 4 fill two quarters of it with hatches; kind 5 has
  // neither. The level text is the last entry for all five.
  for (Case c : {Case{1, 1, 0}, Case{2, 1, 2}, Case{3, 1, 2}, Case{4, 1, 2}, Case{5, 0, 0}}) {
    std::vector<std::string> entries = log(c.kind);
    EXPECT_EQ(count(entries, "circle"), c.circles) << c.kind;
    EXPECT_EQ(count(entries, "hatch"), c.quarters) << c.kind;
    EXPECT_EQ(entries.back(), TevDrawLog::TextEntry("+3.00", 500)) << c.kind;
  }
  const std::vector<std::string> first = log(1);
  // The whole logs are compared, not just the counts, for the values next to both ends of the
  // range 1 to 5 and a negative one.
  for (int odd : {0, 6, -1}) EXPECT_EQ(log(odd), first) << odd;
}

TEST_F(LevelMarkTest, TheFrameIsDrawnWithItsOffsetButAZeroTextHeightSkipsIt) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(0, 0);
  auto lines = [&] {
    TevDrawLog out;
    mark->Draw(out);
    return std::count_if(out.entries.begin(), out.entries.end(),
                         [](const std::string& e) { return e.rfind("line", 0) == 0; });
  };
  const long plain = lines();
  mark->frame = true;
  EXPECT_EQ(lines(), plain + 4);
  // A copy, since ComputeExtents rewrites the mark's own box.
  const GeoBox before = mark->box;
  mark->textOffset = {1, 1};
  mark->ComputeExtents();
  EXPECT_DOUBLE_EQ(mark->box.x2, before.x2) << "the offset does not widen the box";
  // The frame flag is still set here, so the four extra lines vanish because of the zero height
  // alone.
  mark->textHeight = 0;
  EXPECT_EQ(lines(), plain);
}

TEST_F(LevelMarkTest, TheSettingsKeepWholeNumbersCutTowardZero) {
  TEV_LEVEL_DIMENSION_ENTITY* mark = Place(0, 0);
  using F = TevLevelMarkSettings;
  // This is a view onto the global settings, not a copy: what StoreAsCurrentSettings writes is
  // read back through it.
  TevByteView s = TevGS().LevelMark();
  struct Case {
    double height, angle, radius;
    int32_t storedHeight, storedAngle, storedSize;
  };
  // Lengths are stored in thousandths and the radius as a diameter: 0.2559 gives 255.9, cut to
  // 255; -12.7 is cut to -12, not -13; a radius of 0.10049 doubles to 0.20098 and is kept as 200.
  const Case cases[] = {
      {0.2559, -12.7, 0.10049, 255, -12, 200},
      {0.35, 45, 0.15, 350, 45, 300},
      // Out of range: the field's end, never a wrapped number.
      {1e300, -1e300, 1e300, INT_MAX, INT_MIN, INT_MAX},
  };
  for (const Case& c : cases) {
    mark->textHeight = c.height;
    mark->planAngle = c.angle;
    mark->symbolRadius = c.radius;
    mark->StoreAsCurrentSettings();
    EXPECT_EQ(s.Int(F::TextHeight), c.storedHeight);
    EXPECT_EQ(s.Int(F::PlanAngle), c.storedAngle);
    EXPECT_EQ(s.Int(F::SymbolSize), c.storedSize);
  }
  // Fresh values go straight into the settings, so the constructor is tested apart from the
  // storing. The size of 300 must come back halved, as a radius of 0.15.
  s.SetInt(F::TextHeight, 250);
  s.SetInt(F::PlanAngle, 30);
  s.SetInt(F::SymbolSize, 300);
  TEV_LEVEL_DIMENSION_ENTITY fresh(&drawing_);
  EXPECT_DOUBLE_EQ(fresh.textHeight, 0.25);
  EXPECT_DOUBLE_EQ(fresh.planAngle, 30);
  EXPECT_DOUBLE_EQ(fresh.symbolRadius, 0.15);
}

}  // namespace level_mark_entity_test
