// Slab loads: their G and Q texts and where they stand, shown only in the
// formwork plan whatever a record says, picking by the arrow or the texts,
// the window test, both records read back, records holding fewer points
// than their type needs refused, the settings moved by the load's type,
// and the readers' fuzz seeds of loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/text_record.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/gpd_project_file.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/font_service.h"
#include "platform/program_resources.h"
#include "structure/load_entity.h"
#include "structure/structure_kinds.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/temp_folder.h"

namespace {

// Keeps the world lines and the texts with their layer.
class LoadRecorder : public TevDrawingView {
 public:
  // One text as it reached the view, together with the layer that was selected at that moment.
  struct Text {
    int layer, color;
    std::string text;
    GeoPoint2 at;
    double height, angle;
  };
  void OutputPen(int colorIndex) override { pen = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override { lines.push_back({{x1, y1}, {x2, y2}}); }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& r) override {
    texts.push_back({layer_, r.color, r.text, {r.x, r.y}, r.height, r.angle});
  }
  // World and screen coordinates are the same here, so one world unit measures one pixel.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  std::vector<GeoSegment2> lines;
  std::vector<Text> texts;
  // Starts at a value no test expects, so a colour read from here was really set by the drawing
  // code.
  int pen = -1;

 private:
  // Remembered from the last SelectLayer call and copied into each text by OutputText, so a layer
  // chosen too late would show up in the recorded text.
  int layer_ = -1;
};

// Every character half the em wide, so text widths are known.
class HalfEmLoadFonts : public TevFontService {
 public:
  // A negative count means the whole text, measured in UTF-8 characters and not in bytes. Six
  // characters at a pixel height of 10 give 6 * 10 / 2 = 30 wide and 10 high.
  TevTextExtent TextExtent(const TevFontFace&, int pixelHeight, const std::string& text, int count) override {
    double chars = count < 0 ? double(TevUtf8Length(text)) : double(count);
    return {chars * pixelHeight / 2.0, double(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

// Gives each test a drawing already switched to the formwork plan, with known text widths and the
// program's resources loaded once for the suite. The settings and the font service are shared by
// the whole program, so the fixture puts them back after each test.
class LoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  LoadTest() {
    TevRegisterStructureKinds();
    // Copied before the test body runs, because some tests write to these shared settings and the
    // destructor restores them from this copy.
    saved_ = TevGS();
    TevSetFontService(&fonts_);
    drawing_.ToggleWorkingMode();  // the formwork plan
  }
  ~LoadTest() override {
    // The service points at fonts_, a member of this fixture, so it must be withdrawn here in the
    // destructor body, before the members are destroyed.
    TevSetFontService(nullptr);
    TevGS() = saved_;
  }

  // Builds a load and puts it in the drawing. The second point is used by a line load only; for a
  // point load x1 and y1 are ignored, so callers can pass the same arguments for both types.
  TEV_LOAD_ENTITY* Load(int32_t type, double x0, double y0, double x1 = 0, double y1 = 0, double g = 0,
                        double q = 0) {
    auto* load = new TEV_LOAD_ENTITY(&drawing_, type);
    load->SetPointXY(0, x0, y0);
    if (type == TEV_LOAD_LINE) load->SetPointXY(1, x1, y1);
    load->g = g;
    load->q = q;
    load->AssignHandle();
    drawing_.AddEntity(load);
    // Comes after G and Q are set, because the box takes in the label and the label's width
    // depends on their digits.
    load->ComputeExtents();
    return load;
  }

  // Writes the drawing's entities as a binary list and returns the bytes. The inner block closes
  // the file and ends the writer's life before the file is read back.
  std::string BinaryList() {
    std::string path = folder_ / "loads.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // Writes each entity as a keyword record, in list order, followed by one empty record, and
  // returns the text. As in BinaryList, the file is closed before it is read.
  std::string KeywordRecords() {
    std::string path = folder_ / "loads.gpd";
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      for (TevListNode* n = drawing_.Entities()->head; n; n = n->next)
        static_cast<TEV_ENTITY*>(n->item)->Write(nullptr, &out);
      out.WriteBegin("DUMMY");
      out.WriteEnd("DUMMY");
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevDrawing drawing_;
  LoadRecorder view_;
  HalfEmLoadFonts fonts_;
  TevTempFolder folder_;
  TevGeneralSettings saved_;
};

// Compares within 1e-9, since the expected places are sums of decimals such as 3.6 + 0.45 that
// binary doubles do not hold exactly.
void ExpectAt(const GeoPoint2& got, double x, double y, const std::string& what) {
  EXPECT_NEAR(got.x, x, 1e-9) << what;
  EXPECT_NEAR(got.y, y, 1e-9) << what;
}

}  // namespace

// -- labels and drawing

TEST_F(LoadTest, LabelsShowGAndQWithTheUnitOfTheTypeAboveTheLabelPlace) {
  // The Q text starts 0.1 right of and 0.6 above the load's reference place. For the point load at
  // (2, 3) that gives (2.1, 3.6); for the line from (2, 3) to (8, 3) the midpoint is (5, 3), which
  // gives (5.1, 3.6). The value 1e6 is there to show that large numbers are written out without an
  // exponent.
  struct Case {
    int32_t type;
    double g, q;
    const char *gText, *qText;
    double placeX, placeY;  // where the Q text starts
  } cases[] = {
      {TEV_LOAD_POINT, 1500, 250.5, "G=1500 kg", "Q=250.5 kg", 2.1, 3.6},
      {TEV_LOAD_LINE, 0, 75.25, "G=0 kg/m", "Q=75.25 kg/m", 5.1, 3.6},
      {TEV_LOAD_POINT, 0.125, 1e6, "G=0.125 kg", "Q=1000000 kg", 2.1, 3.6},
  };
  for (const Case& c : cases) {
    TEV_LOAD_ENTITY* load = Load(c.type, 2, 3, 8, 3, c.g, c.q);
    load->color = 12;
    // The view gathers texts over several draws, so it is emptied to leave just this load's two.
    view_.texts.clear();
    load->Draw(view_);
    ASSERT_EQ(view_.texts.size(), 2u) << c.qText;
    // Q is drawn first and stands on the lower line; G follows 0.45 above it, which is one and a
    // half times the text height of 0.3.
    const auto& q = view_.texts[0];
    const auto& g = view_.texts[1];
    EXPECT_EQ(q.text, c.qText);
    EXPECT_EQ(g.text, c.gText);
    ExpectAt(q.at, c.placeX, c.placeY, c.qText);
    ExpectAt(g.at, c.placeX, c.placeY + 0.45, c.gText);
    for (const auto& t : {q, g}) {
      EXPECT_EQ(t.height, 0.3);
      EXPECT_EQ(t.angle, 0);
      EXPECT_EQ(t.color, 12);
      EXPECT_EQ(t.layer, drawing_.Layers().FindByName("0"));
    }
    EXPECT_EQ(view_.pen, 12);
  }
}

TEST_F(LoadTest, APointLoadIsADownArrowOntoItsPointAndALineLoadHangsThreeArrowsBelowItsLine) {
  Load(TEV_LOAD_POINT, 1, 1)->DrawGeometry(view_);
  // The shaft rises 0.6 from the load's point, and the two head strokes leave the same point,
  // going 0.2 to each side and 0.2 up.
  const std::vector<GeoSegment2> point = {{{1, 1}, {1, 1.6}}, {{1, 1}, {1.2, 1.2}}, {{1, 1}, {0.8, 1.2}}};
  ASSERT_EQ(view_.lines.size(), point.size());
  for (size_t i = 0; i < point.size(); ++i) {
    ExpectAt(view_.lines[i].p1, point[i].p1.x, point[i].p1.y, "point load line " + std::to_string(i));
    ExpectAt(view_.lines[i].p2, point[i].p2.x, point[i].p2.y, "point load line " + std::to_string(i));
  }
  view_.lines.clear();
  Load(TEV_LOAD_LINE, 0, 5, 4, 5)->DrawGeometry(view_);
  // One line for the load and 3 * 3 for the arrows make 10.
  ASSERT_EQ(view_.lines.size(), 10u) << "the line and three arrows of three lines";
  ExpectAt(view_.lines[0].p2, 4, 5, "the load line");
  // The middle arrow: its shaft from the midpoint down to its tip.
  ExpectAt(view_.lines[7].p1, 2, 5, "middle shaft");
  ExpectAt(view_.lines[7].p2, 2, 4.6, "middle tip");
  ExpectAt(view_.lines[8].p2, 1.8, 4.8, "middle head");
}

TEST_F(LoadTest, ALoadIsShownOnlyInTheFormworkPlan) {
  TEV_LOAD_ENTITY* load = Load(TEV_LOAD_POINT, 1, 1);
  load->Draw(view_);
  EXPECT_FALSE(view_.lines.empty());
  // The fixture has toggled once into the formwork plan, so this second toggle goes back to the
  // architectural plan. The earlier draw showed lines, so the empty view below comes from the mode
  // and not from a load that draws nothing.
  drawing_.ToggleWorkingMode();
  view_.lines.clear();
  view_.texts.clear();
  load->Draw(view_);
  EXPECT_TRUE(view_.lines.empty());
  EXPECT_TRUE(view_.texts.empty());
  EXPECT_TRUE(load->HiddenInWorkingMode());
}

TEST_F(LoadTest, TheExtentsHoldTheSymbolAndTheLabelBox) {
  // "G=1 kg" and "Q=2 kg": six characters of half the em (0.4) each.
  TEV_LOAD_ENTITY* load = Load(TEV_LOAD_POINT, 10, 10, 0, 0, 1, 2);
  // The left edge comes from the arrow head, which reaches 0.2 to the side of the point; the
  // bottom edge is the arrow's tip, the point itself.
  EXPECT_NEAR(load->box.x1, 9.8, 1e-9);
  EXPECT_NEAR(load->box.y1, 10, 1e-9);
  // The label starts at 10.1 and is 6 * 0.4 / 2 = 1.2 wide, so the right edge is near 11.3, past
  // the arrow head at 10.2.
  EXPECT_NEAR(load->box.x2, 10.1 + 6 * 0.2, 0.01);
  // The label box starts at the arrow's top, 0.6 up, and is 0.75 high: the G text stands 0.45
  // above the Q text and is itself 0.3 high.
  EXPECT_NEAR(load->box.y2, 10.6 + 0.75, 1e-9);
  TEV_LOAD_ENTITY* line = Load(TEV_LOAD_LINE, 0, 2, 4, 3);
  EXPECT_NEAR(line->box.x1, -0.2, 1e-9);
  EXPECT_NEAR(line->box.y1, 1.6, 1e-9) << "0.4 below the lower point";
  // The end arrow's head sets this edge. The label "G=0 kg/m" has eight characters, so it runs
  // from 2.1 to about 3.7 and stays inside.
  EXPECT_NEAR(line->box.x2, 4.2, 1e-9);
  EXPECT_NEAR(line->box.y2, 2.5 + 0.6 + 0.75, 1e-9) << "the label over the midpoint";
}

// -- picking and windows

TEST_F(LoadTest, PicksHitTheShaftOrLineAndTheLabelBoxWithinThePickDistance) {
  TEV_LOAD_ENTITY* point = Load(TEV_LOAD_POINT, 10, 10, 0, 0, 1500, 250.5);
  TEV_LOAD_ENTITY* line = Load(TEV_LOAD_LINE, 20, 10, 30, 10, 5, 5);
  // With a pick distance of 0.3, a point 0.25 away hits and one 0.5 away misses. The label of the
  // point load covers about 10.1 to 12.1 across and 10.6 to 11.35 up, so (12, 9) is too far below
  // it. For the line load the label starts at 25.1, and (25.3, 11.4) lies 0.05 above its top,
  // which is still within reach.
  struct Case {
    TEV_LOAD_ENTITY* load;
    GeoPoint2 at;
    bool hit;
    const char* what;
  } cases[] = {
      {point, {10, 9.5}, false, "0.5 below the point"},
      {point, {10, 9.75}, true, "0.25 below the point"},
      {point, {10.05, 10.3}, true, "on the shaft"},
      {point, {10.5, 11.2}, true, "on the G text"},
      {point, {10.5, 10.7}, true, "on the Q text"},
      {point, {12, 9}, false, "beside it"},
      {line, {23, 10.2}, true, "on the load line"},
      {line, {23, 9.5}, false, "0.5 below the line"},
      {line, {25.3, 11.4}, true, "on the label over the midpoint"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.load->HitTest(c.at, 0.3), c.hit) << c.what;
}

TEST_F(LoadTest, AWindowSideCrossingALineLoadCatchesItAndNeverAPointLoad) {
  TEV_LOAD_ENTITY* point = Load(TEV_LOAD_POINT, 5, 5);
  TEV_LOAD_ENTITY* line = Load(TEV_LOAD_LINE, 0, 5, 10, 5);
  // Returns the four sides in order round the box, each starting where the one before it ended.
  auto sides = [](double x1, double y1, double x2, double y2) {
    return std::vector<GeoSegment2>{
        {{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}}, {{x1, y2}, {x1, y1}}};
  };
  // The line load runs along y = 5 from x = 0 to x = 10. The first window crosses it with its
  // sides at x = 4 and x = 6, the third only with its side at x = 9. The last one surrounds it
  // without touching, and this test looks at the sides alone.
  struct Case {
    GeoBox box;
    bool lineCaught;
  } cases[] = {
      {{4, 4, 6, 6}, true},     // across the line and round the point
      {{-1, 6, 11, 8}, false},  // above both
      {{9, 4, 12, 6}, true},    // over the end
      {{-2, -2, 12, 12}, false},  // round the whole line: no side crosses it
  };
  for (const Case& c : cases) {
    std::vector<GeoSegment2> s = sides(c.box.x1, c.box.y1, c.box.x2, c.box.y2);
    const GeoSegment2 quad[4] = {s[0], s[1], s[2], s[3]};
    EXPECT_EQ(line->IntersectsPolygon(quad), c.lineCaught) << c.box.x1 << "," << c.box.y1;
    // The point load at (5, 5) is not caught even by the first window, which lies close round it.
    EXPECT_FALSE(point->IntersectsPolygon(quad));
  }
}

// -- records

TEST_F(LoadTest, TheBinaryRecordKeepsTypeGQAndPointsAndForcesTheFormworkPlan) {
  TEV_LOAD_ENTITY* line = Load(TEV_LOAD_LINE, 1.5, 2, 7.25, 3, 1234.5, 0);
  line->color = 33;
  line->notAllowedWorkingMode = 1;  // as a damaged or foreign record may say
  // Like the working mode above, this is a value a load should not carry; the checks below expect
  // the reader to replace both, with 2 for the pass and 0 for the mode.
  line->drawPass = 7;
  TevDrawing other;
  // Read into a second drawing, so that what is checked can only have come from the record.
  auto* back = TevReadOneEntityList<TEV_LOAD_ENTITY>(folder_, other, BinaryList());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->typeCode, TEV_TYPE_LOAD);
  EXPECT_EQ(back->loadType, TEV_LOAD_LINE);
  // Exact comparison is meant here: the binary record has to give back the same double, with no
  // rounding through text.
  EXPECT_EQ(back->g, 1234.5);
  EXPECT_EQ(back->q, 0);
  EXPECT_EQ(back->color, 33);
  ASSERT_EQ(back->PointCount(), 2);
  EXPECT_EQ(back->X[1], 7.25);
  EXPECT_EQ(back->Y[1], 3);
  EXPECT_EQ(back->handle, line->handle);
  EXPECT_EQ(back->notAllowedWorkingMode, 0) << "shown only in the formwork plan whatever the record held";
  EXPECT_EQ(back->drawPass, 2);
  // The layer is looked up by name in the drawing that was read into, since a layer number belongs
  // to its own drawing.
  EXPECT_EQ(back->layer, other.Layers().FindByName("0"));
}

TEST_F(LoadTest, TheKeywordRecordLeavesZerosOutAndReadsBackBothTypes) {
  // The line load has G = 0 and is added first, so its record comes first in the text and its
  // missing LOADG line can be checked.
  Load(TEV_LOAD_LINE, 0, 1, 6, 1, 0, 300);
  TEV_LOAD_ENTITY* point = Load(TEV_LOAD_POINT, 3, 4, 0, 0, 1500, 250.5);
  point->notAllowedWorkingMode = 1;
  const std::string text = KeywordRecords();
  // The search starts one character past the first record's opening, so it finds the second one.
  // Cutting the text there keeps the point load's own LOADG line out of the check on the line
  // load.
  size_t second = text.find("@BEGIN LOAD", text.find("@BEGIN LOAD") + 1);
  ASSERT_NE(second, std::string::npos);
  const std::string lineRecord = text.substr(0, second);
  EXPECT_EQ(lineRecord.find("\nLOADG="), std::string::npos) << "a zero G writes no line";
  EXPECT_NE(lineRecord.find("\nLOADTYPE=1"), std::string::npos);
  EXPECT_NE(lineRecord.find("\nLOADQ=300"), std::string::npos);

  TevDrawing other;
  other.ToggleWorkingMode();
  GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 2);
  // The records are read back in the order they were written, so the line load is at the head of
  // the list and the point load at its tail.
  auto* lineBack = dynamic_cast<TEV_LOAD_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->head->item));
  auto* pointBack = dynamic_cast<TEV_LOAD_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->tail->item));
  ASSERT_NE(lineBack, nullptr);
  ASSERT_NE(pointBack, nullptr);
  EXPECT_EQ(lineBack->loadType, TEV_LOAD_LINE);
  // The record holds no G line, so this zero shows that a value left out reads back as 0.
  EXPECT_EQ(lineBack->g, 0);
  EXPECT_EQ(lineBack->q, 300);
  EXPECT_EQ(lineBack->X[1], 6);
  EXPECT_EQ(pointBack->loadType, TEV_LOAD_POINT);
  EXPECT_EQ(pointBack->g, 1500);
  EXPECT_EQ(pointBack->q, 250.5);
  EXPECT_EQ(pointBack->X[0], 3);
  EXPECT_EQ(pointBack->Y[0], 4);
  EXPECT_EQ(pointBack->notAllowedWorkingMode, 0);
  std::string g, q;
  // The label still shows the G that the record left out, with the line load's unit.
  lineBack->FormatLabel(&g, &q);
  EXPECT_EQ(g, "G=0 kg/m");
}

TEST_F(LoadTest, ABinaryRecordWithFewerPointsThanItsTypeNeedsOrAnUnknownTypeIsRefused) {
  struct Case {
    int pointCount;
    int32_t storedType;
    const char* what;
  } cases[] = {
      {1, TEV_LOAD_LINE, "a line load of one point"},
      {0, TEV_LOAD_POINT, "a point load of no point"},
      {2, 7, "a load of no known type"},
  };
  // Each turn writes one faulty record and reads it into a drawing that already holds a load, to
  // see both the refusal and what becomes of the list.
  for (const Case& c : cases) {
    TevDrawing source;
    auto* load = new TEV_LOAD_ENTITY(&source, TEV_LOAD_LINE);
    // A new line load has two points, so this removes 1, 2 or 0 of them and leaves the count the
    // case asks for.
    load->RemovePoints(load->PointCount() - c.pointCount);
    // Set after the points are removed, so that the stored type and the point count can disagree.
    // The constructor would have given the load the points its type needs.
    load->loadType = c.storedType;
    load->AssignHandle();
    source.AddEntity(load);
    std::string path = folder_ / "bad.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      ASSERT_TRUE(TevWriteEntityList(source.Entities(), out));
      ASSERT_TRUE(out.Close());
    }
    TevDrawing other;
    // A load already in the list before the read; it must still be there, and alone, after the
    // read has failed.
    auto* kept = new TEV_LOAD_ENTITY(&other, TEV_LOAD_POINT);
    other.AddEntity(kept);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    EXPECT_FALSE(TevReadEntityList(other.Entities(), in, &other)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    TevFixedAnswers policy;
    // The failure is kept in the file object until it is reported, and it must come out as a
    // single notice.
    in.ReportFailure(policy);
    EXPECT_EQ(policy.Notices().size(), 1u) << c.what;
    ASSERT_EQ(ListCount(other.Entities()), 1) << c.what;
    EXPECT_EQ(other.Entities()->head->item, kept) << c.what;
  }
}

TEST_F(LoadTest, ACloneKeepsTypeValuesAndPoints) {
  TEV_LOAD_ENTITY* line = Load(TEV_LOAD_LINE, 1, 2, 3, 4, 10, 20);
  // The clone is not added to a drawing, so the test owns it and must delete it.
  std::unique_ptr<TEV_ENTITY> copy(line->Clone());
  auto* load = dynamic_cast<TEV_LOAD_ENTITY*>(copy.get());
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->loadType, TEV_LOAD_LINE);
  EXPECT_EQ(load->g, 10);
  EXPECT_EQ(load->q, 20);
  EXPECT_EQ(load->X[1], 3);
  EXPECT_EQ(load->Y[1], 4);
}

// -- settings

TEST_F(LoadTest, SettingsMoveTheColourAndTheGAndQOfTheLoadsType) {
  // This is a live view of the current settings: what StoreAsCurrentSettings writes further down
  // is read back through it. The four values differ, so a mix-up of type or of G and Q would show.
  TevByteView s = TevLoadSettingsView();
  s.SetDouble(TevLoadSettings::PointG, 1);
  s.SetDouble(TevLoadSettings::PointQ, 2);
  s.SetDouble(TevLoadSettings::LineG, 3);
  s.SetDouble(TevLoadSettings::LineQ, 4);
  s.SetInt(TevLoadSettings::Color, 9);
  // These two live on the stack and are not added to the drawing. The constructor fills G, Q, the
  // colour and the points from the settings and the type, so the settings have to be written
  // before this line.
  TEV_LOAD_ENTITY point(&drawing_, TEV_LOAD_POINT);
  TEV_LOAD_ENTITY line(&drawing_, TEV_LOAD_LINE);
  EXPECT_EQ(point.g, 1);
  EXPECT_EQ(point.q, 2);
  EXPECT_EQ(line.g, 3);
  EXPECT_EQ(line.q, 4);
  EXPECT_EQ(line.color, 9);
  EXPECT_EQ(point.PointCount(), 1);
  EXPECT_EQ(line.PointCount(), 2);
  line.g = 30;
  line.q = 40;
  line.color = 5;
  // Stores the colour, which both types share, but only the line load's G and Q. The point load's
  // G must still be 1 afterwards.
  line.StoreAsCurrentSettings();
  EXPECT_EQ(s.Double(TevLoadSettings::LineG), 30);
  EXPECT_EQ(s.Double(TevLoadSettings::LineQ), 40);
  EXPECT_EQ(s.Double(TevLoadSettings::PointG), 1) << "the other type's pair stays";
  EXPECT_EQ(s.Int(TevLoadSettings::Color), 5);
}

TEST_F(LoadTest, TheReadersFuzzSeedsOfLoadsReadWhole) {
  TEV_FILE in(std::string(TEV_FUZZ_CORPUS) + "/binary_reader/loads.bin", TEV_FILE_READ, nullptr);
  TevDrawing read;
  int32_t nodes = -1;
  // The seed holds a count of nodes ahead of the entity list, so this must be read first for the
  // list to start at the right byte.
  ASSERT_TRUE(in.ReadCount(nodes, 4));
  EXPECT_EQ(nodes, 0);
  ASSERT_TRUE(TevReadEntityList(read.Entities(), in, &read));
  // Nothing may be left over: bytes remaining here would mean that the seed and the reader
  // disagree about the length of a record.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(ListCount(read.Entities()), 2);
  for (TevListNode* n = read.Entities()->head; n; n = n->next)
    EXPECT_EQ(static_cast<TEV_ENTITY*>(n->item)->typeCode, TEV_TYPE_LOAD);

  TevProject project("");
  TevFixedAnswers policy;
  ASSERT_TRUE(TevLoadGpdFile(std::string(TEV_FUZZ_CORPUS) + "/gpd_reader/loads.gpd", project, policy));
  // A missing story becomes a null drawing, so the assertion below reports it where a direct call
  // would crash the test program.
  TevDrawing* story = project.GetStory(0) ? project.GetStory(0)->Drawing() : nullptr;
  ASSERT_NE(story, nullptr);
  ASSERT_EQ(ListCount(story->Entities()), 2);
  for (TevListNode* n = story->Entities()->head; n; n = n->next)
    EXPECT_EQ(static_cast<TEV_ENTITY*>(n->item)->typeCode, TEV_TYPE_LOAD);
}

