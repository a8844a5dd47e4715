// The slab in plan: in which plan it shows, its label at the anchor, the
// colours of its outline and rib lines on the screen, on paper and in a
// transfer, its reinforcement lines, the label's drag feedback, the grips
// and picking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dxf_entities.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "tests/core/dxf_capture.h"
#include "tests/support/draw_log.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/view_test_support.h"
#include "view/dxf_output.h"

namespace {

// Keeps each world line and circle with its pen and layer, each text with
// its layer, and the pixel polylines. World y = 50 - pixel y, one metre a
// pixel.
class SlabRecorder : public TevDrawingView {
 public:
  // Pen and layer are the ones in force when the line arrived, so a test can tell which selection
  // preceded each line.
  struct Line {
    int pen, layer;
    GeoSegment2 segment;
  };
  struct Circle {
    int pen, layer;
    GeoPoint2 centre;
    double radius;
  };
  struct Text {
    int layer, color;
    std::string text;
    GeoPoint2 at;
    double height;
    int32_t fontWeight;
  };
  // Only remembers the pen; DrawWorldLine and DrawWorldCircle stamp it on whatever follows, until
  // the next call changes it.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({pen_, layer_, {{x1, y1}, {x2, y2}}});
  }
  void DrawWorldCircle(double cx, double cy, double r) override { circles.push_back({pen_, layer_, {cx, cy}, r}); }
  // Hatches are dropped, so a test that expects empty lists says nothing about hatching.
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // The colour comes from the record and not from the pen, while the layer is still the last one
  // selected.
  void OutputText(const TevTextRecord& record) override {
    texts.push_back({layer_, record.color, record.text, {record.x, record.y}, record.height, record.font.weight});
  }
  bool Transferring() const override { return transferring; }
  // Flips y, since pixels count downwards: world (2, 3) lands on pixel (2, 47).
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = 50 - y; }
  // Stores x and y alternately in one flat list, so a closed rectangle of five points gives ten
  // numbers.
  void DrawScreenPolyline(const int* xy, int points) override { polylines.emplace_back(xy, xy + 2 * points); }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 50; }
  bool Printing() const override { return printing; }

  // Empties what was recorded but keeps the pen, the layer and the two flags, so a test that loops
  // over cases must set the flags itself.
  void Clear() { lines.clear(), circles.clear(), texts.clear(), polylines.clear(); }

  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<Text> texts;
  std::vector<std::vector<int>> polylines;
  bool printing = false, transferring = false;

 private:
  // Starts at -1, so something drawn before a pen or layer was chosen shows up as a mismatch with
  // the numbers the tests expect.
  int pen_ = -1, layer_ = -1;
};

// Uses EXPECT rather than ASSERT, so a wrong x still lets y be reported and the calling test goes
// on.
void ExpectNear(const GeoPoint2& got, const GeoPoint2& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

class SlabDrawingTest : public ViewTest {
 protected:
  SlabDrawingTest() {
    TevRegisterWallEntity();
    TevRegisterSlabEntity();
  }

  // A slab over the square (0, 0)-(10, 10) whose label hangs on node 0 of a
  // wall from (2, 3) to (12, 3), with label fields of its own.
  TEV_SLAB_ENTITY* Slab(int32_t subtype = TEV_SLAB_FLOOR, int32_t workType = 1) {
    // The fixture is built anew for each test, so the wall is made on the first call and later
    // slabs of the same test hang on that one wall.
    if (!wall_) {
      wall_ = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
      wall_->SetPointXY(0, 2, 3);
      wall_->SetPointXY(1, 12, 3);
      // The handle must be given before the slab is set up, because the slab refers to its parent
      // by handle and not by pointer.
      wall_->AssignHandle();
      // Checks that the entity now in the drawing is the very one kept in wall_, whose handle the
      // slabs store.
      EXPECT_EQ(wall_->AddToDrawing(&drawing_), wall_);
    }
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, subtype);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    // The points are made first, as SetPointXY below only fills in nodes 0 to 3.
    slab->AddPoints(4);
    const GeoPoint2 square[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (int i = 0; i < 4; ++i) slab->SetPointXY(i, square[i].x, square[i].y);
    slab->workType = workType;
    // The anchor is found in two steps: baseCountParent picks an entry of this list and baseCount
    // a node of that member. With 0 and 0 that is the wall's start.
    slab->parents = {wall_->handle};
    slab->baseCountParent = 0;
    slab->baseCount = 0;
    slab->textDisp = {1.5, -0.5};
    slab->diameter = 0.6;
    slab->textHeight = 0.1;
    slab->SetEntityId("D7");
    // The four text points are world positions of their own; the drawing tests expect them back
    // unchanged, without the anchor or textDisp added.
    slab->namePoint = {3.3, 2.6};
    slab->thicknessPoint = {3.35, 2.3};
    slab->deadLoadPoint = {3.9, 2.6};
    slab->liveLoadPoint = {3.9, 2.3};
    // The colours and layers from here on all differ from one another, so a part drawn with
    // another part's pen or on its layer fails its test.
    slab->color = 11;
    slab->nameColor = 12;
    slab->parameterColor = 13;
    slab->circleColor = 14;
    slab->ribInts[TEV_RIB_COLOR] = 21;
    slab->ribInts[TEV_WAFFLE_COLOR] = 22;
    slab->lineLayer = 31;
    slab->nameLayer = 32;
    slab->parameterLayer = 33;
    slab->circleLayer = 34;
    slab->rebarLineDisplay = 0;
    return slab;
  }

  // The working mode belongs to the drawing and not to a slab, so it governs all slabs drawn after
  // the call: 0 is the architectural plan, 1 the formwork plan.
  void Mode(int mode) { drawing_.Counters().workingMode = mode; }

  SlabRecorder view_;
  TEV_WALL_ENTITY* wall_ = nullptr;
};

TEST_F(SlabDrawingTest, ASlabShowsOnlyInThePlanItBelongsTo) {
  struct Case {
    const char* what;
    int32_t subtype, workType;
    int mode;
    bool label;
    bool drawn;
  } cases[] = {
      {"structural slab in the formwork plan: its label only", TEV_SLAB_FLOOR, 1, 1, true, true},
      {"structural slab in the architectural plan", TEV_SLAB_FLOOR, 1, 0, false, false},
      {"architectural slab in its own plan: no label", TEV_SLAB_FLOOR, 0, 0, false, false},
      {"raft of the architectural plan is structural", TEV_SLAB_RAFT, 0, 0, true, true},
      {"raft of the architectural plan in the formwork plan", TEV_SLAB_RAFT, 0, 1, false, false},
  };
  // Slabs of earlier cases stay in the drawing, but only the new one is asked to draw, so they add
  // nothing to the recorder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_SLAB_ENTITY* slab = Slab(c.subtype, c.workType);
    Mode(c.mode);
    view_.Clear();
    slab->Draw(view_);
    if (c.label) {
      // Must stop the test on failure, because the next line reads lines[0].
      ASSERT_EQ(view_.lines.size(), 1u) << "the diameter line, no outline of its own";
      EXPECT_EQ(view_.lines[0].layer, 34);
      EXPECT_EQ(view_.circles.size(), 1u);
      // The name, the thickness, the dead load and the live load.
      EXPECT_EQ(view_.texts.size(), 4u);
    } else {
      // The architectural slab in its own plan ends here too: Slab() gives it no outline segments
      // and no reinforcement lines, so without a label nothing is left to draw.
      EXPECT_TRUE(view_.lines.empty() && view_.circles.empty() && view_.texts.empty());
    }
  }
}

// While a slab's name is typed the old one goes off the screen: the slab
// drawn as ever with only its name in the background colour, and the slab
// left as it was.
TEST_F(SlabDrawingTest, TheNameErasedDrawTakesTheBackgroundForTheNameAlone) {
  TEV_SLAB_ENTITY* slab = Slab();
  Mode(1);
  // A snapshot of the whole drawing, compared at the end to show that neither draw changed the
  // slab or anything beside it.
  const std::string before = TevDrawingBytes(drawing_);
  TevDrawLog drawn, erased;
  // 250 is none of the slab's own colours, so an entry in the background pen cannot be mistaken
  // for an ordinary one.
  drawn.SetBackgroundColor(250);
  erased.SetBackgroundColor(250);
  slab->Draw(drawn);
  slab->DrawNameErased(erased);
  // Without this check the comparison below could hold for a slab that never drew its name at all.
  EXPECT_NE(std::find(drawn.entries.begin(), drawn.entries.end(),
                      TevDrawLog::TextEntry(slab->entityId.str(), slab->nameColor)),
            drawn.entries.end());
  // The expected log is derived from the ordinary draw, with only the name's text put in pen 250,
  // and the whole logs are compared, so a missing or extra entry fails as well.
  EXPECT_EQ(erased.entries, TevTextsInPen(drawn.entries, {slab->entityId.str()}, 250));
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
}

TEST_F(SlabDrawingTest, TheLabelStandsAtTheAnchorNodeMovedByTheTextOffset) {
  TEV_SLAB_ENTITY* slab = Slab();
  slab->font.weight = 700;
  Mode(1);
  slab->Draw(view_);
  // Node 0 of the wall at (2, 3), moved by (1.5, -0.5).
  ASSERT_EQ(view_.circles.size(), 1u);
  EXPECT_EQ(view_.circles[0].pen, 14);
  EXPECT_EQ(view_.circles[0].layer, 34);
  ExpectNear(view_.circles[0].centre, {3.5, 2.5}, "circle centre");
  // Half the diameter of 0.6; the diameter line below therefore runs from 3.5 - 0.3 = 3.2 to 3.5 +
  // 0.3 = 3.8.
  EXPECT_DOUBLE_EQ(view_.circles[0].radius, 0.3);
  ASSERT_EQ(view_.lines.size(), 1u);
  EXPECT_EQ(view_.lines[0].pen, 14);
  ExpectNear(view_.lines[0].segment.p1, {3.2, 2.5}, "diameter start");
  ExpectNear(view_.lines[0].segment.p2, {3.8, 2.5}, "diameter end");
  // Listed in drawing order, since the loop compares by index. The three parameter texts are read
  // from the slab, so this test checks where and how they are drawn and not how they are worded.
  struct Expected {
    std::string text;
    GeoPoint2 at;
    int layer, color;
  } expected[] = {
      {"D7", {3.3, 2.6}, 32, 12},
      {slab->thicknessText, {3.35, 2.3}, 33, 13},
      {slab->deadLoadText, {3.9, 2.6}, 33, 13},
      {slab->liveLoadText, {3.9, 2.3}, 33, 13},
  };
  ASSERT_EQ(view_.texts.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const SlabRecorder::Text& t = view_.texts[i];
    EXPECT_EQ(t.text, expected[i].text) << i;
    ExpectNear(t.at, expected[i].at, expected[i].text);
    EXPECT_EQ(t.layer, expected[i].layer) << expected[i].text;
    EXPECT_EQ(t.color, expected[i].color) << expected[i].text;
    EXPECT_DOUBLE_EQ(t.height, 0.1) << expected[i].text;
    EXPECT_EQ(t.fontWeight, 700) << "the label font: " << expected[i].text;
  }
}

TEST_F(SlabDrawingTest, WithoutItsAnchorMemberASlabShowsNoLabel) {
  TEV_SLAB_ENTITY* slab = Slab();
  // Index 1 lies just past the end of the one-entry parent list, so no anchor can be found; both
  // the drawing and the drag feedback must cope with that.
  slab->baseCountParent = 1;  // it has one parent only
  Mode(1);
  slab->Draw(view_);
  slab->DrawGeometry(view_);
  EXPECT_TRUE(view_.circles.empty());
  EXPECT_TRUE(view_.texts.empty());
  EXPECT_TRUE(view_.lines.empty());
  EXPECT_TRUE(view_.polylines.empty());
}

TEST_F(SlabDrawingTest, TypicalRibsStandOutOnTheScreenOnly) {
  // Pens of the outline segment and of rib lines A plain, A typical, B
  // plain, B typical, as drawn.
  struct Case {
    const char* what;
    int32_t construction;
    bool printing, transferring;
    // In drawing order, so {11, 21, 13} is the outline in the slab's colour, the plain rib in the
    // rib colour and the typical rib in the parameter colour. On paper and in a transfer the
    // typical rib falls back to the rib colour, 21 or 22.
    std::vector<int> pens;
  } cases[] = {
      {"ribbed on the screen", TEV_SLAB_RIBBED, false, false, {11, 21, 13}},
      {"ribbed on paper", TEV_SLAB_RIBBED, true, false, {11, 21, 21}},
      {"ribbed handed to another drawing", TEV_SLAB_RIBBED, false, true, {11, 21, 21}},
      {"waffle on the screen", TEV_SLAB_WAFFLE, false, false, {11, 22, 13, 22, 13}},
      {"waffle on paper", TEV_SLAB_WAFFLE, true, false, {11, 22, 22, 22, 22}},
      {"waffle handed to another drawing", TEV_SLAB_WAFFLE, false, true, {11, 22, 22, 22, 22}},
      {"plain slab draws no ribs", TEV_SLAB_PLAIN, false, false, {11}},
  };
  Mode(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_FLOOR, 0);  // no label in the way
    slab->constructionType = c.construction;
    slab->outlineSegments = {{{0, 0}, {0, 10}}};
    // Both rib directions are filled in for every construction type: A at x = 1 and 2, B at x = 4
    // and 5, the second of each pair typical. The expected pens thus also show that a ribbed slab
    // draws direction A only and a plain slab neither.
    for (int k = 0; k < 2; ++k) {
      double x = k == 0 ? 1 : 4;
      slab->ribLines[k] = {{{{x, 0}, {x, 10}}, false}, {{{x + 1, 0}, {x + 1, 10}}, true}};
    }
    // Set for each case, because the recorder is shared and would carry the previous case's flags
    // over.
    view_.printing = c.printing;
    view_.transferring = c.transferring;
    view_.Clear();
    slab->Draw(view_);
    std::vector<int> pens;
    for (const SlabRecorder::Line& line : view_.lines) {
      pens.push_back(line.pen);
      EXPECT_EQ(line.layer, 31) << "outline and ribs on the line layer";
    }
    // Comparing the whole list checks the number of lines and their order along with the pens.
    EXPECT_EQ(pens, c.pens);
  }
}

TEST_F(SlabDrawingTest, ReinforcementLinesAreNumberedAtTheirSecondPointWhenShown) {
  Mode(0);
  // The switch is stored as a double; the slab has the same two lines in both rounds, so only the
  // switch can make them vanish.
  for (double display : {1.0, 0.0}) {
    SCOPED_TRACE(display);
    TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_FLOOR, 0);
    slab->rebarLineDisplay = display;
    slab->rebarLines.resize(2);
    slab->rebarLines[0].SetSegment({{1, 1}, {5, 1}});
    slab->rebarLines[1].SetSegment({{2, 2}, {2, 8}});
    view_.Clear();
    slab->Draw(view_);
    if (display == 0) {
      EXPECT_TRUE(view_.lines.empty() && view_.texts.empty());
      continue;
    }
    ASSERT_EQ(view_.lines.size(), 2u);
    ASSERT_EQ(view_.texts.size(), 2u);
    const GeoPoint2 ends[] = {{5, 1}, {2, 8}};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(view_.lines[i].pen, 11);
      // Numbers start at 1, so rebarLines[0] is labelled "1".
      EXPECT_EQ(view_.texts[i].text, std::to_string(i + 1));
      ExpectNear(view_.texts[i].at, ends[i], "number at the second point");
      EXPECT_EQ(view_.texts[i].color, 11);
      // The slab's textHeight is 0.1, hence 0.2.
      EXPECT_DOUBLE_EQ(view_.texts[i].height, 0.2) << "twice the label's height";
    }
  }
}

// The feedback's box in pixels: left, top, right, bottom.
std::vector<int> BoxOf(const std::vector<int>& loop) {
  // Starts from the first point, so the loop must hold at least one x, y pair.
  std::vector<int> box{loop[0], loop[1], loop[0], loop[1]};
  for (size_t i = 0; i + 1 < loop.size(); i += 2) {
    box[0] = std::min(box[0], loop[i]), box[1] = std::min(box[1], loop[i + 1]);
    box[2] = std::max(box[2], loop[i]), box[3] = std::max(box[3], loop[i + 1]);
  }
  return box;
}

TEST_F(SlabDrawingTest, TheLabelFeedbackBoxGoesBelowOrBesideTheCircle) {
  // Centre at pixel (40, 25), radius w = 10 pixels.
  struct Case {
    // 0 puts the text box below the circle, 1 beside it.
    uint8_t layout;
    std::vector<int> box;
  } cases[] = {
      {0, {39 - 20, 25 + 20, 39 + 20, 25 + 40}},  // column x - w/10, below the circle
      {1, {51 - 20, 25 - 10, 51 + 20, 25 + 10}},  // column x + 11w/10, beside it
  };
  Mode(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.layout));
    TEV_SLAB_ENTITY* slab = Slab();
    // The wall's node (2, 3) moved by (38, 22) gives (40, 25), which is pixel (40, 25) as 50 - 25
    // = 25. The diameter of 20 gives the radius of 10 pixels.
    slab->textDisp = {38, 22};
    slab->diameter = 20;
    slab->labelLayout = c.layout;
    view_.Clear();
    slab->DrawGeometry(view_);
    // The circle comes first and the box second; the indices below rely on that order.
    ASSERT_EQ(view_.polylines.size(), 2u);
    EXPECT_EQ(BoxOf(view_.polylines[0]), (std::vector<int>{30, 15, 50, 35})) << "the circle";
    const std::vector<int>& box = view_.polylines[1];
    // Four corners and the first one again, two numbers each; the two checks below confirm that
    // the last point closes the loop.
    ASSERT_EQ(box.size(), 10u) << "a closed rectangle";
    EXPECT_EQ(box[0], box[8]);
    EXPECT_EQ(box[1], box[9]);
    EXPECT_EQ(BoxOf(box), c.box);
  }
}

TEST_F(SlabDrawingTest, NoLabelFeedbackForAHiddenOrArchitecturalSlab) {
  Mode(0);
  TEV_SLAB_ENTITY* hidden = Slab();
  hidden->stateFlags |= TEV_STATE_HIDDEN;
  hidden->DrawGeometry(view_);
  // Mode 0 is this slab's own plan, so the empty result comes from its having no label and not
  // from being in the wrong plan.
  Slab(TEV_SLAB_FLOOR, 0)->DrawGeometry(view_);
  EXPECT_TRUE(view_.polylines.empty());
}

TEST_F(SlabDrawingTest, GripsAtTheCornersAndTheThirdsOfEveryEdgeInItsOwnPlan) {
  TEV_SLAB_ENTITY* slab = Slab();
  Mode(1);
  slab->Select();
  ASSERT_TRUE(slab->Selected());
  slab->DrawGrips(view_);
  std::vector<GeoPoint2> centres;
  for (const std::vector<int>& square : view_.polylines) {
    std::vector<int> box = BoxOf(square);
    // Turns the middle of each grip square back from pixels to world: a middle at pixel y 40 is
    // world y 10.
    centres.push_back({(box[0] + box[2]) / 2.0, 50 - (box[1] + box[3]) / 2.0});
  }
  // Four corners and two third points on each of four edges make twelve.
  const std::vector<GeoPoint2> expected = {{0, 0},       {0, 10.0 / 3},  {0, 20.0 / 3},  {0, 10},
                                           {10.0 / 3, 10}, {20.0 / 3, 10}, {10, 10},      {10, 20.0 / 3},
                                           {10, 10.0 / 3}, {10, 0},        {20.0 / 3, 0}, {10.0 / 3, 0}};
  ASSERT_EQ(centres.size(), expected.size());
  for (const GeoPoint2& want : expected) {
    bool found = false;
    // Pixels are whole numbers, so a grip at 10/3 cannot be hit exactly and anything under one
    // metre passes. Expected points lie at least 3.33 apart, so one grip cannot match two of them;
    // with equal counts the grips pair off one to one.
    for (const GeoPoint2& got : centres) found = found || (std::fabs(got.x - want.x) < 1 && std::fabs(got.y - want.y) < 1);
    EXPECT_TRUE(found) << want.x << ", " << want.y;
  }
  // The slab stays selected, so after clearing only the change of plan can account for the missing
  // grips.
  view_.Clear();
  Mode(0);
  slab->DrawGrips(view_);
  EXPECT_TRUE(view_.polylines.empty()) << "not in the other plan";
}

TEST_F(SlabDrawingTest, PickingInsideTheOutlineAndDistanceToItsEdges) {
  TEV_SLAB_ENTITY* slab = Slab();
  struct Case {
    GeoPoint2 at;
    bool hit;
    // Zero inside the outline, otherwise the distance to the nearest edge or corner: (-3, -4) is
    // nearest to (0, 0), giving the square root of 9 + 16, which is 5.
    double distance;
  } cases[] = {
      {{5, 5}, true, 0}, {{9.5, 0.5}, true, 0}, {{-3, 5}, false, 3}, {{-3, -4}, false, 5}, {{15, 5}, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    EXPECT_EQ(slab->HitTest(c.at, 0.1), c.hit);
    EXPECT_NEAR(slab->DistanceTo(c.at), c.distance, 1e-9);
  }
  // Takes away all four corners, leaving a slab without an outline.
  slab->RemovePoints(4);
  EXPECT_FALSE(slab->HitTest({5, 5}, 0.1));
  EXPECT_EQ(slab->DistanceTo({5, 5}), TEV_FAR_AWAY) << "no outline: nothing near";
}

TEST_F(SlabDrawingTest, AWindowCatchesTheOutlineSegmentsOfRibbedSlabsOnly) {
  auto quad = [](double x1, double y1, double x2, double y2) {
    std::array<GeoSegment2, 4> q{};
    const GeoPoint2 c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    // The remainder by 4 joins the last corner to the first, so the four sides close.
    for (int i = 0; i < 4; ++i) q[i] = {c[i], c[(i + 1) % 4]};
    return q;
  };
  auto crosses = [](TEV_SLAB_ENTITY* slab, const std::array<GeoSegment2, 4>& q) {
    const GeoSegment2 sides[4] = {q[0], q[1], q[2], q[3]};
    return slab->IntersectsPolygon(sides);
  };
  TEV_SLAB_ENTITY* plain = Slab();
  // This window straddles the left edge x = 0 between y = 4 and 6, so it would cross an outline
  // segment if there were one. The same window catches the ribbed slab below.
  EXPECT_FALSE(crosses(plain, quad(-1, 4, 1, 6))) << "a plain slab keeps no outline segments";
  TEV_SLAB_ENTITY* ribbed = Slab();
  ribbed->constructionType = TEV_SLAB_RIBBED;
  ribbed->outlineSegments = {{{0, 0}, {0, 10}}, {{0, 10}, {10, 10}}, {{10, 10}, {10, 0}}, {{10, 0}, {0, 0}}};
  EXPECT_TRUE(crosses(ribbed, quad(-1, 4, 1, 6)));
  // The window spans 2 to 8 and the outline 0 to 10, so the sides never meet; lying within the
  // slab does not count as catching it.
  EXPECT_FALSE(crosses(ribbed, quad(2, 2, 8, 8))) << "wholly inside, crossing no segment";
  EXPECT_FALSE(crosses(ribbed, quad(20, 20, 30, 30)));
}

TEST_F(SlabDrawingTest, TheLabelCircleReachesDxfAsACircle) {
  TEV_SLAB_ENTITY* slab = Slab();
  Mode(1);
  TevScreenOutput& screen = Window().Screen();
  std::string layerName;
  std::string written = CaptureDxf([&](std::FILE* out) {
    TevDxfOutput dxf(drawing_, out);
    dxf.Follow(screen);
    slab->Draw(dxf);
    // Selects the circle's layer again after the draw, only to read back the name this output uses
    // for it; the expected text must carry the same name.
    dxf.SelectLayer(slab->circleLayer);
    layerName = dxf.LayerName();
  });
  // Writes the expected circle with the DXF writer itself, using the pen, centre and radius that
  // Slab() leads to, so the test does not depend on the format's details.
  std::string circle = CaptureDxf([&](std::FILE* o) {
    TevDxfWriteCircle(o, layerName.c_str(), 14, "CONTINUOUS", {3.5, 2.5}, 0.3);
  });
  // A search and not an equality, because the slab's other label parts are written to the same
  // output.
  EXPECT_NE(written.find(circle), std::string::npos) << written;
}

}  // namespace
