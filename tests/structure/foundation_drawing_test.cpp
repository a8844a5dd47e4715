// The continuous foundation in plan: its labels and their anchors, what it
// draws (and what a raft slab edge leaves out), picking, snapping and the
// rubber band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/segment_record.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "platform/font_service.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/text_record.h"

namespace {

// Keeps each world line with its pen and layer, each text with its layer,
// and counts the grips.
class FoundationRecorder : public TevDrawingView {
 public:
  struct Line {
    int pen, layer;
    GeoSegment2 segment;
  };
  struct Text {
    int layer, color;
    std::string text;
    GeoPoint2 at;
    double angle;
  };
  // Pen and layer are only remembered here; DrawWorldLine stamps each line with whatever was
  // selected last.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({pen_, layer_, {{x1, y1}, {x2, y2}}});
  }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // The colour comes from the text record and not from the selected pen, while the layer is the
  // selected one as for lines.
  void OutputText(const TevTextRecord& record) override {
    texts.push_back({layer_, record.color, record.text, {record.x, record.y}, record.angle});
  }
  // World and screen are the same here, so positions need no conversion.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  // Only the number of calls is kept: the tests take one screen polyline as one grip.
  void DrawScreenPolyline(const int*, int) override { ++polylines; }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // The selected pen and layer outlive a clear, as they are the state of the view and not part of
  // what was drawn.
  void Clear() { lines.clear(), texts.clear(), polylines = 0; }

  std::vector<Line> lines;
  std::vector<Text> texts;
  int polylines = 0;

 private:
  // Stays -1 until something is selected, so a line drawn without choosing its pen or layer shows
  // up in the checks.
  int pen_ = -1, layer_ = -1;
};

// Every character advances half the em: texts measure their length, so a
// label placed by its width moves with it.
class HalfEmFonts : public TevFontService {
 public:
  // A negative count means the whole text, counted in characters and not in bytes. At 20 pixels
  // high "60/80/140" has 9 characters and measures 90.
  TevTextExtent TextExtent(const TevFontFace&, int pixelHeight, const std::string& text, int count) override {
    double chars = count < 0 ? double(TevUtf8Length(text)) : double(count);
    return {chars * pixelHeight / 2.0, double(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

// Compares computed positions within 1e-9, since offsets along and across an axis leave rounding
// in the last digits.
void ExpectNear(const GeoPoint2& got, const GeoPoint2& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

// Gives each test a drawing with the structure kinds registered, predictable text widths, and a
// recording view to draw into.
class FoundationDrawingTest : public ViewTest {
 protected:
  FoundationDrawingTest() {
    TevRegisterStructureKinds();
    TevSetFontService(&fonts_);
  }
  // The service holds the address of a member of this fixture, so it has to be taken back before
  // the member is destroyed.
  ~FoundationDrawingTest() override {
    TevSetFontService(nullptr);
  }

  // A foundation (or raft slab edge) of the settings from (x0, y0) to
  // (x1, y1) on its nodes, its box known; no outline is built.
  TEV_FOUNDATION_ENTITY* Foundation(double x0, double y0, double x1, double y1, int typeCode = TEV_TYPE_FOUNDATION) {
    // Both points are set before the direction is normalized, and the handle is assigned before
    // the foundation joins the drawing. The drawing must give back this same object, and its box
    // is computed last, once the points are final.
    auto* foundation = new TEV_FOUNDATION_ENTITY(&drawing_, typeCode);
    foundation->SetPointXY(0, x0, y0);
    foundation->SetPointXY(1, x1, y1);
    foundation->NormalizeDirection();
    foundation->AssignHandle();
    EXPECT_EQ(foundation->AddToDrawing(&drawing_), foundation);
    foundation->ComputeExtents();
    return foundation;
  }


  HalfEmFonts fonts_;
  FoundationRecorder view_;
};

// Outline pieces as the joins leave them: the drawing reads the lists, it
// does not build them.
void AddPiece(TevList* list, double x1, double y1, double x2, double y2, int side, bool visible = true) {
  // The assertion leaves only this helper and not the calling test, so a failed segment is
  // reported but the test runs on.
  TevSegmentRecord* e = TevListAddSegment(list, x1, y1, x2, y2, side);
  ASSERT_NE(e, nullptr);
  e->flag = visible;
}

}  // namespace

// -- labels

TEST_F(FoundationDrawingTest, SizeLabelReadsStemHeightAndWholeWidthInCentimetresRoundedHalfAwayFromZero) {
  // The last number is the stem plus both projections, rounded after adding: 0.625 + 0.4 + 0.4 is
  // 142.5 cm and reads 143. The values 0.625 and 0.125 are exact in binary, so they are true
  // halves and test the rounding itself.
  struct Case {
    const char* what;
    double thickness, height, upper, under;
    const char* size;
  } cases[] = {
      {"the settings", 0.6, 0.8, 0.4, 0.4, "60/80/140"},
      {"a half centimetre goes up", 0.625, 0.8, 0.4, 0.4, "63/80/143"},
      {"and down below zero", 0.6, -0.125, 0.4, 0.4, "60/-13/140"},
      {"a height of none", 0.6, 0, 0.4, 0.4, "60/0/140"},
      {"one projection", 0.5, 1.0, 0, 0.35, "50/100/85"},
      {"no number", 0.6, NAN, 0.4, 0.4, "60/0/140"},
  };
  // One foundation serves all the cases; the texts follow the changed sizes only when it is
  // regenerated.
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  ASSERT_EQ(f->entityId.str(), "TK1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f->thickness = c.thickness;
    f->height = c.height;
    f->upperThickness = c.upper;
    f->underThickness = c.under;
    f->Regenerate();
    EXPECT_EQ(f->sizeText, c.size);
    EXPECT_EQ(f->combinedText, std::string("TK1 ") + c.size);
  }
}

TEST_F(FoundationDrawingTest, LongLabelsAreCutAtACharacterBoundaryToTheirField) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  // 13 two-byte letters: name, blank and size would take 26 + 1 + 9 bytes.
  f->SetEntityId("ŞŞŞŞŞŞŞŞŞŞŞŞŞ");
  f->Regenerate();
  EXPECT_EQ(f->sizeText, "60/80/140");
  // 26 bytes of letters, the blank and "60" make 29, where the combined text is cut. The size text
  // is kept whole on its own.
  EXPECT_EQ(f->combinedText, "ŞŞŞŞŞŞŞŞŞŞŞŞŞ 60") << "29 bytes";
  f->SetEntityId("ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ");
  f->Regenerate();
  // Fifteen letters need 30 bytes. Cutting at 29 would split the last one, so it is dropped whole
  // and 28 bytes remain.
  EXPECT_EQ(f->combinedText.size(), 28u) << "the fifteenth letter would end past the field";
}

TEST_F(FoundationDrawingTest, LabelsStartAtAStartCornerOrEndBeforeAnEndCorner) {
  // Stem 0.6 wide about the axis: its upper (left) side 0.3 from the axis.
  struct Case {
    const char* what;
    GeoPoint2 from, to;
    // Whether name and size are one text. If so, corner picks where it goes: 0 upper start, 1
    // lower start, 2 upper end, 3 lower end. If not, the two flags after it choose the side for
    // each text.
    uint8_t combined;
    int corner;
    uint8_t nameAbove, sizeAbove;
    GeoPoint2 upperStart, lowerStart, upperEnd, lowerEnd;  // stem corners
    GeoPoint2 along;                                       // unit along the axis
  } cases[] = {
      {"combined, corner 0", {0, 0}, {4, 0}, 1, 0, 0, 0, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
      {"combined, corner 1", {0, 0}, {4, 0}, 1, 1, 0, 0, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
      {"combined, corner 2", {0, 0}, {4, 0}, 1, 2, 0, 0, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
      {"combined, corner 3", {0, 0}, {4, 0}, 1, 3, 0, 0, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
      {"upwards, corner 0", {1, 0}, {1, 4}, 1, 0, 0, 0, {0.7, 0}, {1.3, 0}, {0.7, 4}, {1.3, 4}, {0, 1}},
      {"upwards, corner 3", {1, 0}, {1, 4}, 1, 3, 0, 0, {0.7, 0}, {1.3, 0}, {0.7, 4}, {1.3, 4}, {0, 1}},
      {"apart, both above", {0, 0}, {4, 0}, 0, 1, 1, 1, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
      {"apart, both below", {0, 0}, {4, 0}, 0, 1, 0, 0, {0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3}, {1, 0}},
  };
  // The two offsets differ in both directions, so using one in place of the other would show.
  const GeoPoint2 nameOffset{0.6, 0.05}, sizeOffset{0.1, 0.07};
  double apart = 0;  // each case a story of its own place
  // Taken by copy, because the points are shifted below.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    apart += 10;
    // Moving the case and its expected corners together by 10 more each time keeps the foundations
    // from sharing nodes or lying on one another.
    for (GeoPoint2* p : {&c.from, &c.to, &c.upperStart, &c.lowerStart, &c.upperEnd, &c.lowerEnd}) p->x += apart, p->y += apart;
    TEV_FOUNDATION_ENTITY* f = Foundation(c.from.x, c.from.y, c.to.x, c.to.y);
    f->thickness = 0.6;
    // Half the stem width, which puts the axis in the middle of the stem.
    f->delta = 0.3;
    f->combined = c.combined;
    f->combinedCorner = c.corner;
    f->nameAbove = c.nameAbove;
    f->sizeAbove = c.sizeAbove;
    f->nameOffset = nameOffset;
    f->sizeOffset = sizeOffset;
    f->Regenerate();
    // The axis direction turned a quarter to the left: (1, 0) gives (0, 1), and the upward (0, 1)
    // gives (-1, 0), so for a foundation drawn upwards a positive offset moves the text to smaller
    // x.
    GeoPoint2 across{-c.along.y, c.along.x};
    auto at = [&](const GeoPoint2& corner, double a, double b) {
      return GeoPoint2{corner.x + a * c.along.x + b * across.x, corner.y + a * c.along.y + b * across.y};
    };
    // The text ending at the end is measured whole, in its own font.
    double width = c.combined ? TevTextWidth(f->nameFont, f->nameHeight, f->combinedText.c_str(), f->planAngle, -1)
                              : TevTextWidth(f->sizeFont, f->sizeHeight, f->sizeText.c_str(), f->planAngle, -1);
    ASSERT_GT(width, 0);
    // A text at an end corner is anchored at its start, so it is moved back by its own width plus
    // the offset: a text 2 wide with offset 0.1 begins 2.1 before the corner.
    double back = -(width + sizeOffset.x);
    if (c.combined) {
      // In the order of the corner numbers. The start corners use the name's offset and the end
      // corners the size's, although it is the same combined text.
      const GeoPoint2 want[] = {at(c.upperStart, nameOffset.x, nameOffset.y), at(c.lowerStart, nameOffset.x, nameOffset.y),
                                at(c.upperEnd, back, sizeOffset.y), at(c.lowerEnd, back, sizeOffset.y)};
      ExpectNear(f->namePosition, want[c.corner], "the combined text");
    } else {
      ExpectNear(f->namePosition, at(c.nameAbove ? c.upperStart : c.lowerStart, nameOffset.x, nameOffset.y), "name");
      ExpectNear(f->sizePosition, at(c.sizeAbove ? c.upperEnd : c.lowerEnd, back, sizeOffset.y), "size");
    }
  }
}

TEST_F(FoundationDrawingTest, TheSettingsPutOneTextAfterTheLowerStartCornerAndAnUnknownCornerMovesNothing) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  f->Regenerate();
  ASSERT_TRUE(f->combined);
  EXPECT_EQ(f->combinedCorner, 1);
  EXPECT_EQ(f->nameOffset.x, 0.6);
  ExpectNear(f->namePosition, {0.6, -0.3 + f->nameOffset.y}, "its offset along and across from the lower start corner");
  // A corner outside 0 to 3 selects no position. The marker values set next would be overwritten
  // if one were computed anyway.
  f->combinedCorner = 7;
  f->namePosition = {9, 9};
  f->sizePosition = {8, 8};
  f->Regenerate();
  ExpectNear(f->namePosition, {9, 9}, "left as it was");
  ExpectNear(f->sizePosition, {8, 8}, "the size anchor is not the combined text's");
}

TEST_F(FoundationDrawingTest, AFoundationOfNoLengthGivesFiniteLabelsSnapsAndBox) {
  // Start and end coincide, so the axis has no direction and a plain division by its length would
  // give values that are not finite.
  TEV_FOUNDATION_ENTITY* f = Foundation(2, 2, 2, 2);
  // The end corners also measure the text back along the axis, so each of the four is tried.
  for (int corner = 0; corner < 4; ++corner) {
    f->combinedCorner = corner;
    f->Regenerate();
    EXPECT_TRUE(std::isfinite(f->namePosition.x) && std::isfinite(f->namePosition.y)) << corner;
  }
  EXPECT_TRUE(std::isfinite(f->planAngle));
  GeoPoint2 p{5, 7};
  EXPECT_TRUE(f->SnapNearest(&p, false));
  ExpectNear(p, {2, 2}, "the only point it has");
  EXPECT_TRUE(std::isfinite(f->box.x1) && std::isfinite(f->box.y2));
  EXPECT_TRUE(std::isfinite(f->DistanceTo({3, 3})));
}

// -- picking and snapping

TEST_F(FoundationDrawingTest, AFoundationIsPickedStrictlyInsideItsFootprintAndARaftEdgeNearItsAxis) {
  // Footprint of the settings: 0.3 + 0.4 on either side of the axis.
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  // Three metres up, well clear of the other footprint, which ends at 0.7.
  TEV_FOUNDATION_ENTITY* edge = Foundation(0, 3, 4, 3, TEV_TYPE_RAFT_EDGE);
  // The foundation's limits are strict: 0.69 is inside, while 0.7 on the side and x 0 on the cap
  // are not, whatever the aperture. The raft edge goes by distance to its axis with 0.1 included,
  // so 0.05 past the end still hits and 0.5 does not.
  struct Case {
    const char* what;
    const TEV_FOUNDATION_ENTITY* entity;
    GeoPoint2 at;
    bool hit;
  } cases[] = {
      {"on the axis", f, {2, 0}, true},
      {"on the lower projection", f, {2, -0.69}, true},
      {"on the outer upper side", f, {2, 0.7}, false},
      {"on the start cap", f, {0, 0}, false},
      {"just beyond the side", f, {2, 0.71}, false},
      {"beyond the end", f, {4.05, 0}, false},
      {"edge: on its axis", edge, {2, 3}, true},
      {"edge: within the aperture", edge, {2, 3.09}, true},
      {"edge: at the aperture", edge, {2, 3.1}, true},
      {"edge: beyond it", edge, {2, 3.2}, false},
      {"edge: past its end", edge, {4.05, 3}, true},
      {"edge: far past its end", edge, {4.5, 3}, false},
  };
  for (const Case& c : cases) {
    auto* e = const_cast<TEV_FOUNDATION_ENTITY*>(c.entity);
    EXPECT_EQ(e->HitTest(c.at, 0.1), c.hit) << c.what;
  }
}

TEST_F(FoundationDrawingTest, OutsideTheFootprintTheDistanceIsToTheNearestEdgeOfEitherList) {
  // Turned by 45 degrees: its box holds much that the footprint does not.
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 4);
  // About 2.12 from the axis, three times the footprint's half width of 0.7, yet within the box of
  // the turned foundation.
  GeoPoint2 inBoxOnly{0.5, 3.5};
  ASSERT_TRUE(f->BoxContains(inBoxOnly));
  EXPECT_FALSE(f->HitTest(inBoxOnly, 0.1));
  EXPECT_EQ(f->DistanceTo(inBoxOnly), TEV_FAR_AWAY) << "no edges yet";
  AddPiece(f->outline, 0, 1, 4, 5, 3, false);  // hidden pieces still count
  // The piece lies on y = x + 1, and the point is 2 / sqrt(2) away from it. The next one, on y = x
  // + 2, halves that, so the nearer list wins.
  EXPECT_NEAR(f->DistanceTo(inBoxOnly), std::sqrt(2.0), 1e-9);
  AddPiece(f->projections, 0, 2, 4, 6, 3);
  EXPECT_NEAR(f->DistanceTo(inBoxOnly), std::sqrt(2.0) / 2, 1e-9);
  // Inside the footprint the distance is 0 without regard to the edges.
  EXPECT_EQ(f->DistanceTo({2, 2}), 0) << "inside";
}

TEST_F(FoundationDrawingTest, NearestSnapMirrorsAPointBehindTheStart) {
  TEV_FOUNDATION_ENTITY* f = Foundation(2, 0, 6, 0);
  // The distance along the axis is taken without its sign: (1, 1) lies 1 before the start at x 2,
  // so it goes to 1 after it, at (3, 0).
  struct Case {
    GeoPoint2 given, snapped;
  } cases[] = {
      {{1, 0}, {3, 0}},   // a metre behind the start: a metre after it
      {{3, 0}, {3, 0}},
      {{4, 1}, {4, 0}},   // off the axis: its foot
      {{1, 1}, {3, 0}},
  };
  for (const Case& c : cases) {
    // The snap writes its result into the point it is given, so it works on a copy.
    GeoPoint2 p = c.given;
    EXPECT_TRUE(f->SnapNearest(&p, false));
    ExpectNear(p, c.snapped, "nearest");
  }
  GeoPoint2 mid;
  EXPECT_TRUE(f->SnapMidpoint(&mid, false));
  ExpectNear(mid, {4, 0}, "midpoint");
}

// -- drawing

TEST_F(FoundationDrawingTest, DrawsProjectionsThenVisibleStemEdgesThenLabelsAndARaftEdgeOnlyItsOutline) {
  struct Case {
    const char* what;
    int typeCode;
    uint8_t combined;
    // How many lines come before the stem's. A raft edge has projection pieces in its list as well
    // but must draw none of them.
    size_t projectionLines;
    std::vector<std::pair<int, std::string>> texts;  // which layer (0 name, 1 size) and text
  } cases[] = {
      {"combined", TEV_TYPE_FOUNDATION, 1, 2, {{0, "TK1 60/80/140"}}},
      {"apart", TEV_TYPE_FOUNDATION, 0, 2, {{0, "TK1"}, {1, "60/80/140"}}},
      {"raft slab edge", TEV_TYPE_RAFT_EDGE, 1, 0, {}},
  };
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FOUNDATION_ENTITY* f = Foundation(0, y, 4, y, c.typeCode);
    y += 5;
    // A fixed name keeps the expected texts independent of the naming counter.
    f->SetEntityId("TK1");
    f->thickness = 0.6, f->height = 0.8, f->upperThickness = f->underThickness = 0.4;
    f->stemColor = 11, f->projectionColor = 12, f->nameColor = 13, f->sizeColor = 14;
    f->combined = c.combined;
    // The pieces stay near y 0 even for the foundations at y 5 and 10: drawing plays the lists
    // back as they are and does not derive them from the axis.
    AddPiece(f->projections, 0, 1, 4, 1, 3);
    AddPiece(f->projections, 0, 1, 0, 0.3, 0);
    AddPiece(f->outline, 0, 0.3, 4, 0.3, 3);
    AddPiece(f->outline, 0, -0.3, 4, -0.3, 1, false);  // hidden under a tie beam
    AddPiece(f->outline, 4, -0.3, 4, 0.3, 2);
    f->Regenerate();
    view_.Clear();
    f->Draw(view_);
    // Three outline pieces are stored and one is hidden, which leaves two.
    ASSERT_EQ(view_.lines.size(), c.projectionLines + 2);
    for (size_t i = 0; i < view_.lines.size(); ++i) {
      bool projection = i < c.projectionLines;
      EXPECT_EQ(view_.lines[i].pen, projection ? 12 : 11) << i;
      EXPECT_EQ(view_.lines[i].layer, projection ? f->projectionLayer : f->layer) << i;
    }
    // The second visible stem line is the end cap at x 4; the hidden piece would have started at x
    // 0.
    EXPECT_NEAR(view_.lines[c.projectionLines + 1].segment.p1.x, 4, 1e-12) << "the hidden piece is left out";
    ASSERT_EQ(view_.texts.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      bool size = c.texts[i].first == 1;
      EXPECT_EQ(view_.texts[i].text, c.texts[i].second);
      EXPECT_EQ(view_.texts[i].layer, size ? f->sizeLayer : f->nameLayer);
      EXPECT_EQ(view_.texts[i].color, size ? 14 : 13);
      EXPECT_TRUE(GeoPointsEqual2(view_.texts[i].at, size ? f->sizePosition : f->namePosition));
    }
  }
}

TEST_F(FoundationDrawingTest, TheFormworkPlanShowsNoFoundationNorItsGrips) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  AddPiece(f->outline, 0, 0.3, 4, 0.3, 3);
  f->Regenerate();
  // Grips are drawn only for a selected foundation, so without this their absence in the formwork
  // plan would prove nothing.
  f->Select();
  ASSERT_TRUE(f->Selected());
  struct Case {
    int mode;
    bool shown;
  } cases[] = {{TEV_MODE_ARCHITECTURAL, true}, {TEV_MODE_FORMWORK, false}};
  for (const Case& c : cases) {
    drawing_.Counters().workingMode = c.mode;
    view_.Clear();
    f->Draw(view_);
    f->DrawGrips(view_);
    EXPECT_EQ(!view_.lines.empty(), c.shown) << c.mode;
    EXPECT_EQ(!view_.texts.empty(), c.shown) << c.mode;
    EXPECT_EQ(view_.polylines, c.shown ? 8 : 0) << "four corners and four midpoints";
  }
  // Back to the plan that shows foundations, so that the missing grips below are due to the
  // selection alone.
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  f->Deselect(false);
  view_.Clear();
  f->DrawGrips(view_);
  EXPECT_EQ(view_.polylines, 0) << "no grips unselected";
}

TEST_F(FoundationDrawingTest, EraseDrawsInTheBackgroundAndKeepsTheColours) {
  view_.SetBackgroundColor(250);
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 0, 4, 0);
  f->stemColor = 11, f->projectionColor = 12, f->nameColor = 13, f->sizeColor = 14;
  f->combined = 0;
  AddPiece(f->projections, 0, 1, 4, 1, 3);
  AddPiece(f->outline, 0, 0.3, 4, 0.3, 3);
  f->Regenerate();
  // Everything is drawn in the background colour 250, and the foundation's own four colours must
  // be back afterwards, or the next drawing would be invisible.
  f->Erase(view_);
  ASSERT_EQ(view_.lines.size(), 2u);
  for (const auto& line : view_.lines) EXPECT_EQ(line.pen, 250);
  ASSERT_EQ(view_.texts.size(), 2u);
  for (const auto& text : view_.texts) EXPECT_EQ(text.color, 250);
  EXPECT_EQ(f->stemColor, 11);
  EXPECT_EQ(f->projectionColor, 12);
  EXPECT_EQ(f->nameColor, 13);
  EXPECT_EQ(f->sizeColor, 14);
}

TEST_F(FoundationDrawingTest, TheRubberBandDrawsTheUnjoinedOutlineAndLeavesTheJoinedOneAlone) {
  struct Case {
    const char* what;
    int typeCode;
    double upper, under;
    bool hidden;
    // Each projection gives 3 lines, being open towards the stem, and the stem gives 4. A
    // projection of width 0 drops its 3 lines, and a raft edge is just its axis.
    size_t lines;
  } cases[] = {
      {"both projections", TEV_TYPE_FOUNDATION, 0.4, 0.4, false, 3 + 3 + 4},
      {"no upper projection", TEV_TYPE_FOUNDATION, 0, 0.4, false, 3 + 4},
      {"hidden", TEV_TYPE_FOUNDATION, 0.4, 0.4, true, 0},
      {"raft slab edge: its axis", TEV_TYPE_RAFT_EDGE, 0, 0, false, 1},
  };
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FOUNDATION_ENTITY* f = Foundation(0, y, 4, y, c.typeCode);
    y += 5;
    f->upperThickness = c.upper;
    f->underThickness = c.under;
    f->SetStateFlags(TEV_STATE_HIDDEN, c.hidden);
    // One short piece unlike the full outline: if the band rebuilt the stored list, the count of 1
    // below would change.
    AddPiece(f->outline, 1, y, 2, y, 3);  // a joined piece, kept
    view_.Clear();
    f->DrawGeometry(view_);
    EXPECT_EQ(view_.lines.size(), c.lines);
    EXPECT_EQ(f->outline->count, 1) << "the stored outline is not rebuilt";
  }
  // The lines of the band: from the outer upper corner at the start.
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 20, 4, 20);
  view_.Clear();
  f->DrawGeometry(view_);
  ASSERT_FALSE(view_.lines.empty());
  // Half the stem, 0.3, plus the projection of 0.4 above the axis at y 20.
  ExpectNear(view_.lines[0].segment.p1, {0, 20.7}, "the upper projection's start cap");
  ExpectNear(view_.lines.back().segment.p2, {0, 20.3}, "the stem's upper side closes the outline");
}

// Through the story window itself: the texts reach its canvas.
TEST_F(FoundationDrawingTest, TheWindowShowsTheLabelOnItsCanvas) {
  // The canvas and the host are locals, while the window belongs to the fixture and outlives them,
  // so the host is detached again at the end.
  TevRecordingCanvas canvas;
  TevCanvasHost host;
  host.canvas = &canvas;
  CTevGraphWindow& window = Window();
  window.AttachHost(&host);
  TEV_FOUNDATION_ENTITY* f = Foundation(10, 10, 30, 10);
  f->nameHeight = 2;
  f->Regenerate();
  struct Case {
    int mode;
    size_t texts;
  } cases[] = {{TEV_MODE_ARCHITECTURAL, 1}, {TEV_MODE_FORMWORK, 0}};
  for (const Case& c : cases) {
    drawing_.Counters().workingMode = c.mode;
    canvas.Clear();
    // The output draws onto the host's canvas between these two calls, so the texts are counted
    // only after the second.
    window.Screen().BeginDraw();
    f->Draw(window.Output());
    window.Screen().EndDraw();
    ASSERT_EQ(canvas.Texts().size(), c.texts) << c.mode;
    if (c.texts) {
      EXPECT_EQ(canvas.Texts()[0].text, "TK1 60/80/140");
    }
  }
  window.AttachHost(nullptr);
}
