// Texts measured and outlined with one fixed font file, so that the results
// do not depend on the fonts installed: widths add up by character and
// scale with the height, alignments start where the widths say, glyph
// outlines close and stay inside the text's box, and they reach a DXF
// output as lines and another drawing as line entities.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <filesystem>

#include "annotation/line_entity.h"
#include "annotation/line_entity_target.h"
#include "annotation/text_entity.h"
#include "core/dxf_document.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "platform/qt/qt_font_service.h"
#include "tests/core/dxf_capture.h"
#include "tests/core/dxf_structure_checker.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/view_test_support.h"
#include "view/dxf_output.h"
#include "view/print_output.h"
#include "view/text_record.h"
#include "view/transfer_output.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";

struct Segment {
  GeoPoint2 p1, p2;
};

class SegmentTarget final : public TevLineTarget {
 public:
  void AddLine(int, int, const std::string&, const GeoPoint2& p1, const GeoPoint2& p2) override {
    lines.push_back({p1, p2});
  }
  void AddArc(int, int, const std::string&, const GeoArc&) override {}
  void AddCircle(int, int, const std::string&, const GeoPoint2&, double) override {}
  void AddText(int, const TevTextRecord&, const std::string&) override {}
  std::vector<Segment> lines;
};

class TextFontTest : public ViewTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kFontFile)) GTEST_SKIP() << "the fixed test font is not installed";
    fonts_ = std::make_unique<TevQtFontService>(kFontFile);
    TevSetFontService(fonts_.get());
  }
  void TearDown() override { TevSetFontService(nullptr); }

  static TevTextRecord Record(const char* text, double height = 1) {
    TevTextRecord record;
    TevInitTextRecord(&record);
    record.text = text;
    record.height = height;
    return record;
  }
  double Width(const char* text, double height = 1, int n = -1) {
    return TevTextWidth(Record(text).font, height, text, 0, n);
  }

  std::unique_ptr<TevQtFontService> fonts_;
};

bool Same(const GeoPoint2& a, const GeoPoint2& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

// The lines form closed contours, one after the other: each line starts
// where the last ended, until one returns to its contour's first point.
bool ClosedContours(const std::vector<Segment>& lines, int* contours) {
  *contours = 0;
  bool open = false;
  GeoPoint2 first{0, 0}, last{0, 0};
  for (const Segment& s : lines) {
    if (!open) {
      first = s.p1;
      open = true;
    } else if (!Same(s.p1, last)) {
      return false;
    }
    last = s.p2;
    if (Same(last, first)) {
      open = false;
      ++*contours;
    }
  }
  return !open;
}

}  // namespace

TEST_F(TextFontTest, WidthsAddUpByCharacterAndScaleWithHeight) {
  double h = Width("H"), e = Width("e"), both = Width("He");
  EXPECT_GT(h, 0.5) << "a capital H is wider than half its height";
  EXPECT_LT(h, 1.3333333333);
  EXPECT_NEAR(both, h + e, 1e-12) << "no kerning between characters";
  EXPECT_NEAR(Width("He", 2.5), 2.5 * both, 1e-12);
  EXPECT_NEAR(Width("Hello", 1, 2), both, 1e-12) << "the first two characters";
  EXPECT_NEAR(Width("çğ", 1, 1), Width("ç"), 1e-12) << "characters, not bytes";
  EXPECT_GT(Width("çğ"), Width("ç"));
}

// Every character's glyph starts where the text before it, measured as a
// string of its own, ends: neither kerning pairs, Turkish letters, a line
// break nor a character the face lacks may move a glyph from there. Its
// contours follow as closed lines, the glyph taken at 100 pixels to the em.
TEST_F(TextFontTest, OutlinesStartWhereTheWidthOfTheTextBeforeThemEnds) {
  struct Case {
    std::u32string text;
    double height;
    int32_t length;
  };
  const Case cases[] = {
      {U"İş AVTo\rçĞüÖ yazı WAVE", 1, -1},
      {U"Ağaç\rLTYoVA \U0001D538 fi ıI", 2.5, -1},
      {U"İş AVTo\rçĞüÖ", 0.4, 9},
  };
  for (const Case& c : cases) {
    std::string text;
    for (char32_t code : c.text) text += TevUtf8Of(static_cast<int>(code));
    TevTextRecord record = Record(text.c_str(), c.height);
    record.length = c.length;
    std::vector<Segment> got;
    TevForTextOutlines(record, [&](const GeoPoint2& p1, const GeoPoint2& p2) { got.push_back({p1, p2}); });

    std::vector<Segment> want;
    double unit = c.height * TEV_TEXT_EM_FACTOR / 100;
    std::string before;
    size_t count = c.length < 0 ? c.text.size() : static_cast<size_t>(c.length);
    for (size_t i = 0; i < count; ++i) {
      double pen = Width(before.c_str(), c.height);
      auto at = [&](const TevOutlinePoint& p) { return GeoPoint2{pen + p.x * unit, p.y * unit}; };
      for (const TevOutlineContour& contour : fonts_->GlyphOutline({}, 100, c.text[i]))
        for (size_t k = 0; k < contour.size(); ++k) want.push_back({at(contour[k]), at(contour[(k + 1) % contour.size()])});
      before += TevUtf8Of(static_cast<int>(c.text[i]));
    }
    ASSERT_EQ(got.size(), want.size()) << text;
    size_t same = 0;
    while (same < got.size() && Same(got[same].p1, want[same].p1) && Same(got[same].p2, want[same].p2)) ++same;
    EXPECT_EQ(same, got.size()) << text << ": the first line that differs";
  }
}

TEST_F(TextFontTest, AlignedTextsStartWhereTheirWidthsSay) {
  double w = Width("Aks A1", 0.5);
  struct Case {
    int32_t align;
    double angle;
    GeoPoint2 start;
  };
  const Case cases[] = {
      {TEV_ALIGN_LEFT, 0, {10, 5}},
      {TEV_ALIGN_CENTRE, 0, {10 - w / 2, 5}},
      {TEV_ALIGN_RIGHT, 0, {10 - w, 5}},
      {TEV_ALIGN_RIGHT, 90, {10, 5 - w}},
  };
  for (const Case& c : cases) {
    TevTextRecord record = Record("Aks A1", 0.5);
    record.x = 10;
    record.y = 5;
    record.length = 2;  // the start still comes from the whole text's width
    record.horizontalAlign = c.align;
    record.angle = c.angle;
    GeoPoint2 start = TevTextStartPoint(record);
    EXPECT_NEAR(start.x, c.start.x, 1e-9) << c.align << " " << c.angle;
    EXPECT_NEAR(start.y, c.start.y, 1e-9) << c.align << " " << c.angle;
  }
}

TEST_F(TextFontTest, GlyphOutlinesAreClosedAndInsideTheTextsBox) {
  SegmentTarget target;
  TevTransferOutput transfer(drawing_, target);
  transfer.SelectLayer(-1);
  TevTextRecord record = Record("Bg8", 1);
  record.x = 3;
  record.y = 4;
  record.horizontalAlign = TEV_ALIGN_CENTRE;
  double w = Width("Bg8");
  TevTextToPolylines(transfer, &record);
  EXPECT_NEAR(record.x, 3 - w / 2, 1e-9) << "the record now holds the baseline start";
  ASSERT_FALSE(target.lines.empty());
  int contours = 0;
  EXPECT_TRUE(ClosedContours(target.lines, &contours));
  EXPECT_GE(contours, 6) << "B has 3, g at least 2, 8 has 3";
  double em = 1.3333333333;
  for (const Segment& s : target.lines) {
    for (const GeoPoint2& p : {s.p1, s.p2}) {
      EXPECT_GE(p.x, 3 - w / 2 - 0.01);
      EXPECT_LE(p.x, 3 + w / 2 + 0.01);
      EXPECT_GE(p.y, 4 - 0.3 * em) << "no deeper than the descent";
      EXPECT_LE(p.y, 4 + em) << "no higher than the em";
    }
  }
}

TEST_F(TextFontTest, TurnedOutlinesTurnAboutTheBaselineStart) {
  SegmentTarget flat, turned;
  for (auto [target, angle] : {std::pair{&flat, 0.0}, std::pair{&turned, 90.0}}) {
    TevTransferOutput transfer(drawing_, *target);
    transfer.SelectLayer(-1);
    TevTextRecord record = Record("L");
    record.angle = angle;
    TevTextToPolylines(transfer, &record);
  }
  ASSERT_EQ(flat.lines.size(), turned.lines.size());
  for (size_t i = 0; i < flat.lines.size(); ++i) {
    EXPECT_NEAR(turned.lines[i].p1.x, -flat.lines[i].p1.y, 1e-9);
    EXPECT_NEAR(turned.lines[i].p1.y, flat.lines[i].p1.x, 1e-9);
  }
}

double DistanceToSegment(const GeoPoint2& p, const Segment& s) {
  double dx = s.p2.x - s.p1.x, dy = s.p2.y - s.p1.y, squared = dx * dx + dy * dy;
  double t = squared > 0 ? std::clamp(((p.x - s.p1.x) * dx + (p.y - s.p1.y) * dy) / squared, 0.0, 1.0) : 0;
  return std::hypot(p.x - s.p1.x - t * dx, p.y - s.p1.y - t * dy);
}

double DistanceToLines(const GeoPoint2& p, const std::vector<Segment>& lines) {
  double nearest = INFINITY;
  for (const Segment& s : lines) nearest = std::min(nearest, DistanceToSegment(p, s));
  return nearest;
}

// Each contour of the glyph as points along its exact curves, in metres,
// closed: from the font file read through Qt's own path of the glyph (y
// down, 100 pixels to the em).
std::vector<std::vector<GeoPoint2>> CurveContours(char16_t character, double height) {
  QRawFont font(QString::fromUtf8(kFontFile), 100, QFont::PreferNoHinting);
  QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(character)));
  QPainterPath path = font.pathForGlyph(glyphs.value(0));
  double unit = height * 1.3333333333 / 100;
  auto world = [&](const QPointF& p) { return GeoPoint2{p.x() * unit, -p.y() * unit}; };
  std::vector<std::vector<GeoPoint2>> contours;
  QPointF last;
  for (int i = 0; i < path.elementCount(); ++i) {
    QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (!contours.empty()) contours.back().push_back(contours.back().front());
      contours.emplace_back();
    }
    if (!e.isCurveTo()) {
      contours.back().push_back(world(last = e));
      continue;
    }
    QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
    for (int k = 1; k <= 200; ++k) {
      double t = k / 200.0, s = 1 - t;
      contours.back().push_back(world(s * s * s * last + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * end));
    }
    last = end;
    i += 2;
  }
  if (!contours.empty()) contours.back().push_back(contours.back().front());
  return contours;
}

// Exported outlines follow the glyphs' curves to a hundredth of the text's
// height: every point of a curve lies that near a line, and every line
// ends on a curve. Round, sharp and serif shapes, at two heights.
TEST_F(TextFontTest, ExportedOutlinesStayWithinAHundredthOfTheHeightOfTheCurves) {
  struct Case {
    char16_t character;
    double height;
  };
  const Case cases[] = {{u'O', 1}, {u'S', 0.25}, {u'g', 1}, {u'&', 2.5}, {u'Ş', 0.2}, {u'@', 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << static_cast<int>(c.character) << ", height " << c.height);
    std::string text = TevUtf8Of(c.character);
    std::vector<Segment> lines;
    TevForFlattenedTextOutlines(Record(text.c_str(), c.height),
                                [&](const GeoPoint2& p1, const GeoPoint2& p2) { lines.push_back({p1, p2}); });
    ASSERT_FALSE(lines.empty());
    double tolerance = c.height / 100, farthest = 0;
    std::vector<Segment> sampled;  // a curve between two samples strays far less than the tolerance
    for (const std::vector<GeoPoint2>& contour : CurveContours(c.character, c.height)) {
      for (const GeoPoint2& p : contour) farthest = std::max(farthest, DistanceToLines(p, lines));
      for (size_t k = 1; k < contour.size(); ++k) sampled.push_back({contour[k - 1], contour[k]});
    }
    ASSERT_FALSE(sampled.empty());
    EXPECT_LE(farthest, tolerance * (1 + 1e-9)) << "a point of a curve strays from the lines";
    double offCurve = 0;
    for (const Segment& s : lines)
      offCurve = std::max({offCurve, DistanceToLines(s.p1, sampled), DistanceToLines(s.p2, sampled)});
    EXPECT_LE(offCurve, tolerance / 20) << "a line ends off the curves";
  }
}

// A printed text is drawn as its outlines, which follow the glyphs' curves
// as closely as the DXF file's do (up to the page's whole pixels); a text no
// font outlines is printed in the canvas' own font rather than left off the
// page.
TEST_F(TextFontTest, APrintedTextFollowsItsCurvesOrIsPrintedInTheCanvasFont) {
  TevPrintPage page;  // 1,000 pixels a metre, y down from 2,000
  page.deviceHeight = 2000;
  page.pixelsPerMetreX = page.pixelsPerMetreY = 1000;
  TevPrintOutput printer(drawing_, page);
  printer.SelectLayer(-1);
  const bool filled = TevGS().DrawingAids().Flag(TevDrawingAidsSettings::PrintFilledTexts);
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::PrintFilledTexts, false);
  const double height = 0.5;
  TevRecordingCanvas canvas;
  printer.DrawOn(canvas, [&] { printer.DrawTextRecord(Record("O", height)); });
  std::vector<Segment> lines;
  for (const auto& shape : canvas.PenShapes())
    for (size_t k = 1; k < shape.points.size(); ++k) {
      GeoPoint2 a, b;
      printer.ScreenToWorld(shape.points[k - 1].x, shape.points[k - 1].y, &a.x, &a.y);
      printer.ScreenToWorld(shape.points[k].x, shape.points[k].y, &b.x, &b.y);
      lines.push_back({a, b});
    }
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(canvas.Texts().empty());
  double farthest = 0;
  for (const std::vector<GeoPoint2>& contour : CurveContours(u'O', height))
    for (const GeoPoint2& p : contour) farthest = std::max(farthest, DistanceToLines(p, lines));
  EXPECT_LE(farthest, height / 100 + 1.0 / 1000) << "a point of the curve strays from the printed lines";

  TevSetFontService(nullptr);
  TevRecordingCanvas plain;
  printer.DrawOn(plain, [&] { printer.DrawTextRecord(Record("O", height)); });
  ASSERT_EQ(plain.Texts().size(), 1u) << "the text is still on the page";
  EXPECT_EQ(plain.Texts()[0].text, "O");
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::PrintFilledTexts, filled);
}

TEST_F(TextFontTest, OutlinedDxfTextsAreLineRecordsAStrictReaderTakes) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::DxfTextOutlines, true);
  std::string dxf = CaptureDxf([&](std::FILE* out) {
    TevDxfOutput records(drawing_, out);
    records.SelectLayer(-1);
    records.DrawTextRecord(Record("T1"));
  });
  EXPECT_EQ(dxf.find("TEXT"), std::string::npos);
  EXPECT_NE(dxf.find("0\nLINE\n"), std::string::npos);
  std::string file = "  0\nSECTION\n  2\nENTITIES\n" + dxf + "  0\nENDSEC\n  0\nEOF\n";
  EXPECT_EQ(CheckDxfStructure(file), std::vector<std::string>{});
}

TEST_F(TextFontTest, TheTransferTargetMakesTextAndLineEntities) {
  CTevGraphWindow target;
  target.Viewport().StartAtLimits();
  TevLineEntityTarget entities(target.Drawing());
  TevTransferOutput transfer(drawing_, entities);
  transfer.SelectLayer(-1);
  transfer.SelectPen(5);
  TevTextRecord record = Record("Iş\rikinci");
  record.x = 2;
  record.angle = 30;
  transfer.DrawTextRecord(record);
  ASSERT_EQ(entities.Added().size(), 1u) << "one text";
  auto* text = dynamic_cast<TEV_TEXT_ENTITY*>(entities.Added()[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "Iş") << "the line the record draws";
  EXPECT_EQ(text->X[0], 2);
  EXPECT_EQ(text->planAngle, 30);
  EXPECT_EQ(text->Height(), 1);
  transfer.DrawWorldLine(0, 0, 3, 4);
  ASSERT_EQ(entities.Added().size(), 2u);
  auto* line = dynamic_cast<TEV_LINE_ENTITY*>(entities.Added().back());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->color, 5);
  EXPECT_EQ(line->X[1], 3);
  EXPECT_EQ(line->Y[1], 4);
  EXPECT_EQ(target.Drawing().Entities()->count, static_cast<int>(entities.Added().size()));
}

TEST(FontResolution, TheDefaultFaceComesToAMetricCompatibleFace) {
  TevQtFontService fonts;
  std::string family = fonts.ResolvedFamily({"Times New Roman", 400, false}, 133);
  if (!std::filesystem::exists(kFontFile)) GTEST_SKIP() << "fonts-liberation is not installed";
  EXPECT_TRUE(family == "Times New Roman" || family == "Liberation Serif") << family;
}
