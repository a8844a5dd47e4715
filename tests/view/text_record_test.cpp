// The text record's geometry and what each output makes of a drawn record:
// its offset, baseline and fitted forms, the DXF TEXT record with its
// extended data, the copy a transfer's line target gets and the text the
// screen shows. Widths need a
// font and are tried with a fixed one in tests/view/text.
#include "view/text_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstring>

#include "model/general_settings.h"
#include "tests/core/dxf_capture.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/dxf_output.h"
#include "view/line_target.h"
#include "view/transfer_output.h"

namespace {

// Fields the caller doesn't set keep the values from TevInitTextRecord, so each test changes only
// what it is about. The text may be null, which the tests for empty records rely on.
TevTextRecord Record(const char* text) {
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.text = text;
  return record;
}

// Line target that drops lines, arcs and circles and remembers texts. Each AddText appends to all
// three vectors, so the same index in each belongs to the same text.
class TextTarget final : public TevLineTarget {
 public:
  void AddLine(int, int, const std::string&, const GeoPoint2&, const GeoPoint2&) override {}
  void AddArc(int, int, const std::string&, const GeoArc&) override {}
  void AddCircle(int, int, const std::string&, const GeoPoint2&, double) override {}
  void AddText(int layer, const TevTextRecord& record, const std::string& text) override {
    texts.push_back(text);
    layers.push_back(layer);
    heights.push_back(record.height);
  }
  std::vector<std::string> texts;
  std::vector<int> layers;
  std::vector<double> heights;
};

class TextDrawingTest : public ViewTest {
 protected:
  // The canvas goes into the host before the host is attached. With the outlines flag off, the DXF
  // tests below expect a text as one TEXT record.
  TextDrawingTest() {
    host_.canvas = &canvas_;
    Window().AttachHost(&host_);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::DxfTextOutlines, false);
  }
  // This body runs before canvas_ and host_ are destroyed, so the window is not left pointing at a
  // dead host.
  ~TextDrawingTest() override { Window().AttachHost(nullptr); }

  // Returns all that one record writes to a DXF stream, or an empty string when it writes nothing.
  // The origin is subtracted from the record's point: x 12 with origin x 10 comes out as 2.
  std::string Dxf(TevTextRecord record, GeoPoint2 origin = {0, 0}) {
    return CaptureDxf([&](std::FILE* out) {
      TevDxfOutput records(drawing_, out, origin);
      records.SelectLayer(-1);
      records.DrawTextRecord(record);
    });
  }

  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
};

}  // namespace

TEST(TextRecordGeometry, DefaultsAndTheDefaultFont) {
  TevTextRecord record = Record(nullptr);
  EXPECT_EQ(record.color, 7);
  EXPECT_EQ(record.verticalAlign, 24);
  // With this default the DXF test below gets "Kat 1" whole, while a length of 2 makes the screen
  // show two characters.
  EXPECT_EQ(record.length, -1);
  EXPECT_EQ(record.height, 0.2);
  EXPECT_STREQ(record.font.faceName, "Times New Roman");
  EXPECT_EQ(record.font.height, 26);
  EXPECT_EQ(record.font.weight, 400);
  EXPECT_EQ(record.font.charSet, 162);
}

TEST(TextRecordGeometry, OffsetsAndBaselinesFollowTheVerticalAlignment) {
  // The angle is in degrees. The field moved is the record's own point after the offset is
  // applied; baseline is then computed from that moved point, so it includes the offset.
  struct Case {
    int32_t vertical;
    double angle, offset;
    GeoPoint2 moved, baseline;
  };
  // For top alignment the baseline lies at (sin a, -cos a) times the height from the moved point.
  // With height 1 that is (0, -1) at 0 degrees, giving -0.1 - 1 = -1.1 in the second row, and (1,
  // 0) at 90 degrees in the third.
  const Case cases[] = {
      {TEV_ALIGN_BASELINE, 0, 0.1, {0, 0.1}, {0, 0.1}},  // up, to the left of the direction
      {TEV_ALIGN_TOP, 0, 0.1, {0, -0.1}, {0, -1.1}},     // down; the baseline one height below
      {TEV_ALIGN_TOP, 90, 0, {0, 0}, {1, 0}},            // turned: the baseline to the right
  };
  for (const Case& c : cases) {
    TevTextRecord record = Record("ab");
    record.verticalAlign = c.vertical;
    record.angle = c.angle;
    record.offset = c.offset;
    record.height = 1;
    // This changes the record in place, so it must come before TevTextBaselinePoint, which reads
    // the changed point.
    TevApplyTextOffset(&record);
    EXPECT_NEAR(record.x, c.moved.x, 1e-11) << c.vertical << " " << c.angle;
    EXPECT_NEAR(record.y, c.moved.y, 1e-11) << c.vertical << " " << c.angle;
    GeoPoint2 base = TevTextBaselinePoint(record);
    EXPECT_NEAR(base.x, c.baseline.x, 1e-11) << c.vertical << " " << c.angle;
    EXPECT_NEAR(base.y, c.baseline.y, 1e-11) << c.vertical << " " << c.angle;
  }
}

TEST(TextRecordGeometry, AFittedTextShrinksCentresAndMoves) {
  TevTextRecord record = Record("ab");
  record.height = 0.3;
  TevAdjustTextRecord(&record);
  // The fitted height is three quarters of the old one, 0.3 * 0.75 = 0.225. The expected y further
  // down equals -0.225 / 2.15.
  EXPECT_DOUBLE_EQ(record.height, 0.225);
  EXPECT_EQ(record.horizontalAlign, TEV_ALIGN_CENTRE);
  EXPECT_NEAR(record.x, 0, 1e-15);
  EXPECT_NEAR(record.y, -0.10465116279069767, 1e-15);
  // Both results are compared exactly with 0, so a height of 1e-8 has to count as no height and
  // not give a tiny width.
  EXPECT_EQ(TevTextWidth(record.font, 1e-8, "abc", 0, -1), 0) << "no height, no width";
  EXPECT_EQ(TevTextWidth(record.font, 1, "", 0, -1), 0);
}

TEST(TextRecordGeometry, SymbolTextsSpellTheirSpecialCharacters) {
  // F turns into %%130 and the 5 follows unchanged, so the result reads as %%130 plus 5. The Φ
  // below gives the same code, while the byte C6, Æ and ∅ all give %%C. In another font the same
  // characters stay as they are.
  EXPECT_EQ(TevDxfTextValue("Symbol", "F5"), "%%1305");
  EXPECT_EQ(TevDxfTextValue("Symbol", "\xC6"), "%%C");
  EXPECT_EQ(TevDxfTextValue("Symbol", "Æ1Æ"), "%%C1%%C");
  EXPECT_EQ(TevDxfTextValue("Symbol", "3∅16"), "3%%C16");
  EXPECT_EQ(TevDxfTextValue("Symbol", "2Φ12"), "2%%13012");
  EXPECT_EQ(TevDxfTextValue("Times New Roman", "F5\xC6"), "F5\xC6");
  // Built in a growable text: a long one loses nothing.
  std::string many(30000, 'F');
  // Each F grows from one character to the five of %%130, so 30000 * 5 = 150000.
  EXPECT_EQ(TevDxfTextValue("Symbol", many).size(), 150000u);
}

TEST_F(TextDrawingTest, ADxfTextCarriesItsStyleAndExtendedData) {
  TevTextRecord record = Record("Kat 1");
  record.x = 12;
  record.y = 7;
  record.color = 500;
  record.angle = 30;
  record.height = 0.25;
  // The origin turns the point (12, 7) into (2, 2), and the colour 500 comes out as 7 in group 62.
  std::string dxf = Dxf(record, {10, 5});
  const char* expected =
      "0\nTEXT\n  999\nTTT\n  8\n0\n 62\n   7\n 10\n2.000000\n 20\n2.000000\n 30\n0\n"
      " 40\n0.250000\n  1\nKat 1\n 50\n30.000000\n  7\nTXTX\n 1001\nTEVNORVA\n 1000\nTimes New Roman\n"
      " 1002\n{\n1010\n   18\n1020\n0.125000\n1030\n    0\n1011\n    0\n1021\n    0\n1031\n    0\n"
      "1012\n  162\n1022\n    4\n1032\n    0\n1013\n    6\n1023\n    0\n1033\n    0\n 1002\n}\n";
  // The whole output is compared, so a change in group order, padding or number of decimals fails
  // here.
  EXPECT_EQ(dxf, expected);

  // At angle 0 the baseline of a top-aligned text is straight below its point, so only y changes:
  // 7 - 0.25 = 6.75. The origin is now (0, 0), which leaves x at 12.
  record.verticalAlign = TEV_ALIGN_TOP;
  record.angle = 0;
  record.color = 3;
  std::string top = Dxf(record);
  EXPECT_NE(top.find(" 10\n12.000000\n 20\n6.750000\n"), std::string::npos) << "written at the baseline: " << top;
}

TEST_F(TextDrawingTest, TextsWithoutTextOrHeightWriteNothing) {
  EXPECT_EQ(Dxf(Record(nullptr)), "");
  TevTextRecord flat = Record("ab");
  flat.height = 0;
  EXPECT_EQ(Dxf(flat), "");
  EXPECT_EQ(Dxf(Record("")), "");

  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  w.DrawTextRecord(flat);
  w.EndDraw();
  EXPECT_TRUE(canvas_.Texts().empty()) << "a 0-pixel font draws nothing";
}

TEST_F(TextDrawingTest, ALineTargetGetsACopyOfTheFirstLine) {
  // A writable array, so that the strcmp below can show whether cutting the text at the carriage
  // return touched the caller's characters.
  char text[] = "ab\rcd";
  TextTarget target;
  TevTransferOutput transfer(drawing_, target);
  transfer.SelectLayer(-1);
  transfer.DrawTextRecord(Record(text));
  transfer.DrawTextRecord(Record(nullptr));
  ASSERT_EQ(target.texts.size(), 1u) << "a record without text makes nothing";
  EXPECT_EQ(target.texts[0], "ab");
  EXPECT_EQ(std::strcmp(text, "ab\rcd"), 0) << "the caller's text is never written into";
  EXPECT_EQ(target.heights[0], 0.2);
}

TEST_F(TextDrawingTest, TheScreenWritesTheFirstCharactersAtTheBaselinePixel) {
  TevTextRecord record = Record("abcd");
  record.x = 10;
  record.y = 20;
  record.angle = 45.55;
  // Limits the drawn text to its first two characters, so "abcd" is shown as "ab".
  record.length = 2;
  record.height = 3;
  record.color = 2;
  record.horizontalAlign = TEV_ALIGN_RIGHT;
  record.verticalAlign = TEV_ALIGN_TOP;
  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  w.DrawTextRecord(record);
  w.EndDraw();
  ASSERT_EQ(canvas_.Texts().size(), 1u);
  const TevRecordingCanvas::Text& drawn = canvas_.Texts()[0];
  EXPECT_EQ(drawn.text, "ab");
  EXPECT_EQ(drawn.font.escapement, 455) << "tenths of a degree, truncated";
  EXPECT_NEAR(drawn.font.height, -4, 1) << "the em of 3 metres at a metre a pixel";
  // The horizontal part is passed on, but the vertical part becomes baseline, because the point
  // handed to the canvas has already been moved from the top to the baseline.
  EXPECT_EQ(drawn.align, TEV_ALIGN_RIGHT | TEV_ALIGN_BASELINE);
  // The baseline is 3 units from the point, at right angles to the text: bx is about 12.14 and by
  // about 17.90. Screen y runs down from the top of a view 50 units high, so the pixel is (12, 32)
  // after 50 - 17.90 = 32.10 is truncated.
  double bx = 10 + 3 * std::sin(45.55 * 0.01745329252), by = 20 - 3 * std::cos(45.55 * 0.01745329252);
  EXPECT_EQ(drawn.x, static_cast<int>(bx));
  EXPECT_EQ(drawn.y, static_cast<int>(50 - by));
  EXPECT_EQ(drawn.color, TevScreenOutput::ScreenColor(2));
}

TEST_F(TextDrawingTest, ATextFarOffTheScreenWritesNothing) {
  // Where a damaged file may put it: no pixel an int holds.
  for (double x : {1e12, -1e300, std::nan("")}) {
    TevTextRecord record = Record("ab");
    record.x = x;
    record.height = 3;
    TevScreenOutput& w = Window().Screen();
    w.BeginDraw();
    w.DrawTextRecord(record);
    w.EndDraw();
    EXPECT_TRUE(canvas_.Texts().empty()) << x;
  }
}

TEST_F(TextDrawingTest, AnAngleBeyondATurnOrNoNumberTurnsTheFontWithinATurn) {
  struct Case {
    double angle;
    // Tenths of a degree, with whole turns removed and the sign kept: 725.5 - 720 = 5.5 gives 55,
    // and -370 + 360 = -10 gives -100. For 1e300 and NaN this field is not compared.
    int escapement;
  } cases[] = {{725.5, 55}, {-370, -100}, {1e300, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    TevTextRecord record = Record("ab");
    record.x = 10, record.y = 20, record.height = 3;
    record.angle = c.angle;
    // Without this, the texts of the previous case would still be there and index 0 would be the
    // wrong one.
    canvas_.Clear();
    TevScreenOutput& w = Window().Screen();
    w.BeginDraw();
    w.DrawTextRecord(record);
    w.EndDraw();
    for (const TevRecordingCanvas::Text& t : canvas_.Texts()) {
      EXPECT_GT(t.font.escapement, -3600) << c.angle;
      EXPECT_LT(t.font.escapement, 3600) << c.angle;
    }
    // False for 1e300 and for NaN, so those two need only stay within one turn if they are drawn
    // at all.
    if (std::fabs(c.angle) < 1e6) {
      ASSERT_EQ(canvas_.Texts().size(), 1u) << c.angle;
      EXPECT_EQ(canvas_.Texts()[0].font.escapement, c.escapement) << c.angle;
    }
  }
}

TEST_F(TextDrawingTest, ASwitchedOffLayerHidesTextsFromTheScreen) {
  int layer = drawing_.Layers().FindByName("0");
  drawing_.Layers().SetOn(layer, false);
  TevTextRecord record = Record("ab");
  record.height = 5;
  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  // The record is drawn on the layer selected last, so this has to come before DrawTextRecord for
  // the switched-off layer to matter.
  w.SelectLayer(layer);
  w.DrawTextRecord(record);
  w.EndDraw();
  EXPECT_TRUE(canvas_.Texts().empty());
}
