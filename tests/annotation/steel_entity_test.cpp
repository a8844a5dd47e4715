// The reinforcing bar: its record byte for byte against a hand-made
// fixture, damaged records refused, texts kept to their fields at a
// character boundary, the signs of the face "Symbol" read as Unicode, the
// layout from the anchor, labels on their segments, picking, extents,
// drawing and the transforms.
#include "annotation/steel_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "tests/annotation/curve_test_support.h"
#include "tests/support/byte_builder.h"
#include "tests/support/draw_log.h"
#include "tests/support/entity_list_reading.h"

namespace steel_entity_test {

constexpr double kNear = 1e-9;

// A 120-byte label as the file holds it, field by field.
std::string LabelBytes(const std::string& text, const std::string& face, int segment, double angle, double fraction,
                       double x, double y, int horizontal, int vertical, double across, double alongX, int color) {
  std::string textField(20, '\0'), faceField(32, '\0');
  std::memcpy(textField.data(), text.data(), std::min<size_t>(text.size(), 20));
  std::memcpy(faceField.data(), face.data(), face.size());
  TevByteBuilder b;
  b.Raw(textField).Raw(faceField).Int(segment).Double(angle).Double(fraction).Double(x).Double(y);
  b.Int(horizontal).Int(vertical).Double(across).Double(alongX).Int(color).Zeros(4);
  return b.str();
}

// What the drawing hands an output: lines, circles and text records.
class TextLog : public TevDrawLog {
 public:
  struct Text {
    std::string text, face;
    double x, y, angle, height, offset;
    int horizontal, vertical, color;
  };
  std::vector<Text> texts;

 protected:
  void OutputText(const TevTextRecord& r) override {
    texts.push_back({r.text ? r.text : "", r.font.faceName, r.x, r.y, r.angle, r.height, r.offset,
                     r.horizontalAlign, r.verticalAlign, r.color});
  }
};

class SteelTest : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    TevRegisterSteelEntity();
  }
  std::string Written(TEV_ENTITY& e, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    e.Write(&out, nullptr);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  std::string Common(const TEV_ENTITY& e) {
    std::string path = folder_ / "common.bin";
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(e.WriteCommon(out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  // A lone bar entry of an entity list read from the bytes; null when the
  // list is refused.
  TEV_STEEL_ENTITY* ReadOne(const std::string& record, TevDrawing& into) {
    return TevReadOneEntityRecord<TEV_STEEL_ENTITY>(folder_, into, TEV_TYPE_STEEL, record);
  }
  // The text a one-label bar of the face reads back with when its stored
  // text field holds these bytes (zeros after them); "(refused)" when its
  // list is refused.
  std::string ReadBackText(const std::string& face, const std::string& stored) {
    TEV_STEEL_ENTITY* bar = Bar(2, 0, 0, 0);
    bar->SetSegmentLengths({1});
    bar->SetSegmentAngles({0});
    EXPECT_TRUE(bar->AddLabel("x", face.c_str(), 1, 0, 0, 24, 1, 0, 0, 0));
    std::string record = Written(*bar, "field.bin");
    std::string field(20, '\0');
    std::memcpy(field.data(), stored.data(), std::min<size_t>(stored.size(), 20));
    record.replace(record.size() - 120, 20, field);
    TevDrawing other;
    TEV_STEEL_ENTITY* read = ReadOne(record, other);
    return read ? read->Labels()[0].Text() : "(refused)";
  }
  // A bar of the given points with its anchor at (x, y).
  TEV_STEEL_ENTITY* Bar(int points, int anchor, double x, double y, double planAngle = 0) {
    auto* bar = new TEV_STEEL_ENTITY(&drawing_);
    bar->AddPoints(points);
    bar->SetAnchorIndex(anchor);
    bar->SetPointXY(anchor, x, y);
    bar->SetPlanAngle(planAngle);
    drawing_.AddEntity(bar);
    return bar;
  }
  // The record of a three-point bar (1, 1) - (2, 1) - (2, 1.5) with a mark
  // on its first segment and a length label on its second.
  TEV_STEEL_ENTITY* FixtureBar() {
    TEV_STEEL_ENTITY* bar = Bar(3, 0, 1, 1);
    bar->SetSegmentLengths({1.0, 0.5});
    bar->SetSegmentAngles({0, 90});
    bar->textHeight = 0.15;
    bar->SetMark("7", 1, 0.5, 0.4);
    EXPECT_TRUE(bar->AddLabel(nullptr, "Times New Roman", 2, 0.5, 0, 24, 3, 0, 0.012, 0.01));
    return bar;
  }
};

TEST_F(SteelTest, TheRecordMatchesTheFixtureAndReadsBackByteForByte) {
  TEV_STEEL_ENTITY* bar = FixtureBar();
  TevByteBuilder want;
  want.Raw(Common(*bar)).Double(0.15).Double(0.3);
  // The mark: its text, segment, angle, fraction, anchor (the middle of
  // the first segment), alignments, offset across, offset along X, flag.
  want.Text("7").Int(1).Double(0).Double(0.5).Double(1.5).Double(1).Int(6).Int(24).Double(0.4).Double(0).Byte(1);
  want.Double(1.0).Double(0).Double(0.5).Double(90);
  // The label's anchor halfway up the second segment, by degrees of
  // 0.01745329252 radians.
  const double up = 90 * 0.01745329252;
  want.Int(1).Raw(LabelBytes("50", "Times New Roman", 2, 0, 0.5, 2 + std::cos(up) * 0.25, 1 + std::sin(up) * 0.25,
                             0, 24, 0.012, 0.01, 3));
  const std::string written = Written(*bar, "bar.bin");
  ASSERT_EQ(written, want.str());

  TevDrawing other;
  TEV_STEEL_ENTITY* read = ReadOne(written, other);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->AnchorIndex(), 0) << "a read bar is anchored at its first vertex";
  EXPECT_EQ(read->drawPass, 2);
  ASSERT_EQ(read->PointCount(), 3);
  EXPECT_NEAR(read->X[2], 2, kNear);
  EXPECT_NEAR(read->Y[2], 1.5, kNear);
  ASSERT_EQ(read->Labels().size(), 1u);
  EXPECT_EQ(read->Labels()[0].Text(), "50");
  EXPECT_EQ(read->Mark().Text(), "7");
  EXPECT_EQ(Written(*read, "again.bin"), written);
  // A clone writes the same record, and is anchored at its first vertex.
  std::unique_ptr<TEV_ENTITY> clone(bar->Clone());
  EXPECT_EQ(static_cast<TEV_STEEL_ENTITY&>(*clone).AnchorIndex(), 0);
  EXPECT_EQ(Written(*clone, "clone.bin"), written);
}

// Stored records the reader refuses rather than read past their end or
// keep a label on a segment the bar lacks.
TEST_F(SteelTest, DamagedRecordsAreRefused) {
  TEV_STEEL_ENTITY* bar = FixtureBar();
  const std::string good = Written(*bar, "good.bin");
  const std::string label = LabelBytes("50", "Times New Roman", 2, 0, 0.5, 2, 1.25, 0, 24, 0.012, 0.01, 3);
  const size_t labelsAt = good.size() - 120 - 4;
  auto withLabel = [&](int segment) {
    return good.substr(0, labelsAt) + TevByteBuilder().Int(1).str() +
           LabelBytes("x", "Times New Roman", segment, 0, 0.5, 0, 0, 0, 24, 0, 0, 3);
  };
  struct Case {
    const char* what;
    std::string record;
  } cases[] = {
      {"cut inside a label", good.substr(0, good.size() - 10)},
      {"cut inside the segments", good.substr(0, labelsAt - 8)},
      {"more labels than the file holds", good.substr(0, labelsAt) + TevByteBuilder().Int(5).str() + label},
      {"a negative label count", good.substr(0, labelsAt) + TevByteBuilder().Int(-1).str()},
      {"a label on segment 0", withLabel(0)},
      {"a label past the last segment", withLabel(3)},
  };
  for (const Case& c : cases) {
    TevDrawing other;
    EXPECT_EQ(ReadOne(c.record, other), nullptr) << c.what;
  }
  TevDrawing other;
  EXPECT_NE(ReadOne(withLabel(2), other), nullptr) << "the last segment is 2 of a three-point bar";
}

// The label's text field holds 19 bytes and its NUL: a longer text, and a
// stored field without its NUL, are cut before the character the limit
// falls in, never inside it; the mark's stored text likewise.
TEST_F(SteelTest, TextsAreCutToTheirFieldAtACharacterBoundary) {
  TEV_STEEL_ENTITY* bar = Bar(2, 0, 0, 0);
  bar->SetSegmentLengths({1});
  bar->SetSegmentAngles({0});
  ASSERT_TRUE(bar->AddLabel("ğğğğğğğğğğ", "Times New Roman", 1, 0, 0, 24, 1, 0, 0, 0));
  EXPECT_EQ(bar->Labels()[0].Text(), "ğğğğğğğğğ") << "ten two-byte letters: the tenth would end at byte 20";
  ASSERT_TRUE(bar->AddLabel("1234567890123456789", "Times New Roman", 1, 0, 0, 24, 1, 0, 0, 0));
  EXPECT_EQ(bar->Labels()[1].Text(), "1234567890123456789") << "19 bytes fit";

  // A stored text field of 20 bytes without a NUL, a letter across 19/20.
  std::string record = Written(*bar, "cut.bin");
  const std::string full = "ABCDEFGHIJKLMNOPQRç";
  ASSERT_EQ(full.size(), 20u);
  record.replace(record.size() - 240, 20, full);
  // A mark text longer than its field, a letter across bytes 19 and 20.
  TevDrawing other;
  TEV_STEEL_ENTITY* read = ReadOne(record, other);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Labels()[0].Text(), "ABCDEFGHIJKLMNOPQR");

  TEV_STEEL_ENTITY* marked = Bar(2, 0, 0, 0);
  marked->SetSegmentLengths({1});
  marked->SetSegmentAngles({0});
  marked->SetMark("1", 1, 0.5, 0);
  std::string markRecord = Written(*marked, "mark.bin");
  const size_t markAt = Common(*marked).size() + 16;
  TevByteBuilder longMark;
  longMark.Text("123456789012345678ç4");
  markRecord.replace(markAt, TevByteBuilder().Text("1").size(), longMark.str());
  TevDrawing third;
  TEV_STEEL_ENTITY* readMark = ReadOne(markRecord, third);
  ASSERT_NE(readMark, nullptr);
  EXPECT_EQ(readMark->Mark().Text(), "123456789012345678");
}

// Bar texts in the face "Symbol" carry the sign of the steel: "F" plain
// steel and the byte 0xC6 ribbed steel, which alone is no UTF-8; they are
// read, and made, as Φ and ∅. Other faces keep their letters.
TEST_F(SteelTest, TheSignsOfTheSymbolFaceBecomeUnicode) {
  struct Case {
    const char* face;
    std::string stored;
    std::string shown;
  } cases[] = {
      {"Symbol", "4\xC6" "16", "4∅16"},
      {"Symbol", "2F12", "2Φ12"},
      {"Times New Roman", "2F12", "2F12"},
      {"Symbol", "3∅14", "3∅14"},
      // A letter whose first byte is 0xC6 stays the letter.
      {"Symbol", "ƀ2", "ƀ2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadBackText(c.face, c.stored), c.shown) << c.face << " " << c.stored;
    // Made by a maker the same way.
    TEV_STEEL_ENTITY* bar = Bar(2, 0, 0, 0);
    bar->SetSegmentLengths({1});
    bar->SetSegmentAngles({0});
    ASSERT_TRUE(bar->AddLabel(c.stored.c_str(), c.face, 1, 0, 0, 24, 1, 0, 0, 0));
    EXPECT_EQ(bar->Labels()[0].Text(), c.shown) << c.face << " " << c.stored;
  }
  EXPECT_EQ(TevBarMarkText(4, 16, false), "4∅16");
  EXPECT_EQ(TevBarMarkText(12, 8, true), "12Φ8");
}

// A stored text that is no UTF-8 came from the Turkish page: its letters
// are read as such; only a letter cut off at the end is dropped.
TEST_F(SteelTest, StoredTextsOfTheTurkishPageAreReadAsTheirLetters) {
  struct Case {
    std::string stored;
    std::string shown;
  } cases[] = {
      {"Ka\xFE" "1", "Kaş1"},
      {"\xDD\xE7", "İç"},
      {"\x81", "?"},  // no letter of the page
      {"12345678901234567\xC3", "12345678901234567Ã"},    // a NUL follows: nothing was cut
      {"123456789012345678ç", "123456789012345678"},       // no NUL: the field cut the ç
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBackText("Times New Roman", c.stored), c.shown);
}

// Laid out from the anchor: backwards (each angle less 180 degrees) to
// vertex 0 and forwards to the last; the plan angle turns the whole bar
// about the anchor, which never moves.
TEST_F(SteelTest, TheLayoutRunsBothWaysFromTheAnchor) {
  const double h = 0.1 * std::sqrt(0.5);  // a 0.1 hook at 45 degrees, each way
  struct Case {
    double planAngle;
    std::vector<GeoPoint2> want;
  } cases[] = {
      {0, {{h, 0.2 - h}, {0, 0.2}, {0, 0}, {1, 0}, {1, 0.3}, {1 - h, 0.3 - h}}},
      {90, {{-0.2 + h, h}, {-0.2, 0}, {0, 0}, {0, 1}, {-0.3, 1}, {-0.3 + h, 1 - h}}},
  };
  for (const Case& c : cases) {
    TEV_STEEL_ENTITY* bar = Bar(6, 2, 0, 0, c.planAngle);
    bar->SetSegmentLengths({0.1, 0.2, 1.0, 0.3, 0.1});
    EXPECT_NEAR(bar->X[0], 0, kNear) << "lengths alone lay nothing out";
    EXPECT_NEAR(bar->Y[5], 0, kNear) << "lengths alone lay nothing out";
    bar->SetSegmentAngles({135, 270, 0, 90, 225});
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(bar->X[i], c.want[i].x, kNear) << "plan angle " << c.planAngle << ", vertex " << i;
      EXPECT_NEAR(bar->Y[i], c.want[i].y, kNear) << "plan angle " << c.planAngle << ", vertex " << i;
    }
  }
  // Angles first, then lengths, lay it out the same.
  TEV_STEEL_ENTITY* bar = Bar(6, 2, 0, 0);
  bar->SetSegmentAngles({135, 270, 0, 90, 225});
  bar->SetSegmentLengths({0.1, 0.2, 1.0, 0.3, 0.1});
  EXPECT_NEAR(bar->X[0], h, kNear);
  EXPECT_NEAR(bar->Y[5], 0.3 - h, kNear);
}

// A null text shows its segment's length in centimetres, rounded half
// away from zero.
TEST_F(SteelTest, ANullLabelShowsTheSegmentInCentimetres) {
  struct Case {
    double length;
    const char* text;
  } cases[] = {{1.234, "123"}, {0.005, "1"}, {0.125, "13"}, {0.004, "0"}, {2.0, "200"}};
  for (const Case& c : cases) {
    TEV_STEEL_ENTITY* bar = Bar(2, 0, 0, 0);
    bar->SetSegmentLengths({c.length});
    bar->SetSegmentAngles({0});
    ASSERT_TRUE(bar->AddLabel(nullptr, "Times New Roman", 1, 0.5, 0, 24, 1, 0, 0, 0));
    EXPECT_EQ(bar->Labels()[0].Text(), c.text) << c.length;
  }
  TEV_STEEL_ENTITY* lone = Bar(1, 0, 0, 0);
  EXPECT_FALSE(lone->AddLabel(nullptr, "Times New Roman", 1, 0.5, 0, 24, 1, 0, 0, 0))
      << "a bar of one point has no segment to carry a label";
}

// Labels sit at their fraction of their segment, follow a move and a turn
// of the bar, and their texts turn with its plan angle; the extents are
// the vertices' alone.
TEST_F(SteelTest, LabelsFollowTheirSegmentsAndLeaveTheExtentsAlone) {
  TEV_STEEL_ENTITY* bar = Bar(3, 0, 1, 1);
  bar->SetSegmentLengths({2, 1});
  bar->SetSegmentAngles({0, 90});
  bar->textHeight = 0.2;
  ASSERT_TRUE(bar->AddLabel("a", "Times New Roman", 2, 0, 0, 24, 1, 10, 0, 0));
  ASSERT_TRUE(bar->AddLabel("b", "Times New Roman", 2, 1, 0, 24, 1, 0, 0, 0));
  ASSERT_TRUE(bar->AddLabel("c", "Times New Roman", 1, 0.5, 0, 24, 1, 0, 0, 25));
  struct Where {
    double x, y;
  };
  auto check = [&](const char* when, std::vector<Where> want) {
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(bar->Labels()[i].x, want[i].x, kNear) << when << ", label " << i;
      EXPECT_NEAR(bar->Labels()[i].y, want[i].y, kNear) << when << ", label " << i;
    }
  };
  check("made", {{3, 1}, {3, 2}, {2, 1}});
  bar->ComputeExtents();
  EXPECT_NEAR(bar->box.x2, 3, kNear) << "the label 25 m along X leaves the box alone";
  EXPECT_NEAR(bar->box.y2, 2, kNear);

  bar->Move(1, -1);
  check("moved", {{4, 0}, {4, 1}, {3, 0}});
  bar->Rotate(90, {2, 0});
  check("turned", {{2, 2}, {1, 2}, {2, 1}});
  EXPECT_NEAR(bar->planAngle, 90, kNear);
  TextLog log;
  bar->Draw(log);
  ASSERT_EQ(log.texts.size(), 3u);
  EXPECT_NEAR(log.texts[0].angle, 100, kNear) << "label angle 10 plus the plan angle";
  EXPECT_NEAR(log.texts[2].x, 2 + 25, kNear) << "the offset along X is added when drawn";
  EXPECT_NEAR(log.texts[1].height, 0.2, kNear);
}

// Only the segments count for the distance, and the inside of a shown
// mark's circle, however far from the segments.
TEST_F(SteelTest, TheMarkCirclePicksLikeTheBar) {
  struct Case {
    bool mark;
    GeoPoint2 point;
    double distance;
  } cases[] = {
      {true, {0.5, 0.7}, 0},    // in the circle of 0.3 about (0.5, 0.5)
      {false, {0.5, 0.7}, 0.7},
      {true, {0.5, 0.9}, 0.9},  // beyond the circle
      {true, {1.5, 0}, 0.5},
  };
  for (const Case& c : cases) {
    TEV_STEEL_ENTITY* bar = Bar(2, 0, 0, 0);
    bar->SetSegmentLengths({1});
    bar->SetSegmentAngles({0});
    if (c.mark) bar->SetMark("3", 1, 0.5, 0.5);
    EXPECT_NEAR(bar->DistanceTo(c.point), c.distance, kNear) << c.mark << " " << c.point.x << " " << c.point.y;
    EXPECT_EQ(bar->HitTest(c.point, 0.05), c.distance <= 0.05) << c.mark << " " << c.point.x << " " << c.point.y;
  }
}

// The drawing: every segment in the bar's pen, each label as a text of
// its face and colour, the mark's circle and its number fitted inside.
TEST_F(SteelTest, ItDrawsSegmentsLabelsAndTheMark) {
  TEV_STEEL_ENTITY* bar = Bar(3, 0, 0, 0);
  bar->SetSegmentLengths({2, 1});
  bar->SetSegmentAngles({0, 90});
  ASSERT_TRUE(bar->AddLabel(TevBarMarkText(4, 16, false).c_str(), "Symbol", 1, 0.5, 2, 24, 6, 0, 0.012, 0));
  bar->SetMark("12", 1, 0.25, 0.4);
  TextLog log;
  bar->Draw(log);
  const std::vector<std::string> want = {
      "pen 5", "layer 0",
      "line " + std::to_string(0.0) + " " + std::to_string(0.0) + " " + std::to_string(2.0) + " " + std::to_string(0.0),
      "line " + std::to_string(2.0) + " " + std::to_string(0.0) + " " + std::to_string(2.0) + " " + std::to_string(1.0),
      "circle " + std::to_string(0.5) + " " + std::to_string(0.4) + " " + std::to_string(0.3),
  };
  EXPECT_EQ(log.entries, want);
  ASSERT_EQ(log.texts.size(), 2u);
  EXPECT_EQ(log.texts[0].text, "4∅16");
  EXPECT_EQ(log.texts[0].face, "Symbol");
  EXPECT_EQ(log.texts[0].color, 6);
  EXPECT_NEAR(log.texts[0].x, 1, kNear);
  EXPECT_NEAR(log.texts[0].offset, 0.012, kNear);
  EXPECT_EQ(log.texts[1].text, "12");
  EXPECT_EQ(log.texts[1].horizontal, TEV_ALIGN_CENTRE);
  EXPECT_NEAR(log.texts[1].height, 0.1 * 1.5 / 2, kNear) << "the mark's number shrinks with its two digits";
}

// A bar owned by a block goes where the block goes, labels and all.
TEST_F(SteelTest, ABlockCarriesItsBars) {
  auto* block = new TEV_BLOCK_ENTITY(&drawing_);
  drawing_.AddEntity(block);
  TEV_STEEL_ENTITY* bar = Bar(2, 0, 1, 1);
  bar->SetSegmentLengths({2});
  bar->SetSegmentAngles({0});
  ASSERT_TRUE(bar->AddLabel(nullptr, "Times New Roman", 1, 0.5, 0, 24, 1, 0, 0, 0));
  block->AddSubEntity(bar);
  block->MoveSubEntitiesTo(10, 20);
  EXPECT_NEAR(bar->X[1], 13, kNear);
  EXPECT_NEAR(bar->Y[1], 21, kNear);
  EXPECT_NEAR(bar->Labels()[0].x, 12, kNear);
  EXPECT_NEAR(bar->Labels()[0].y, 21, kNear);
}

// A moved vertex refits the segments on either side from the points: their
// lengths, their directions less the plan angle, and their labels' texts
// turned by as much as their segments turned.
TEST_F(SteelTest, AMovedVertexRefitsItsSegmentsAndTurnsTheirLabels) {
  TEV_STEEL_ENTITY* bar = Bar(3, 0, 0, 0, 30);
  bar->SetSegmentLengths({1, 1});
  bar->SetSegmentAngles({0, 90});
  ASSERT_TRUE(bar->AddLabel("a", "Times New Roman", 1, 0.5, 0, 24, 1, 0, 0, 0));
  ASSERT_TRUE(bar->AddLabel("b", "Times New Roman", 2, 0.5, 0, 24, 1, 10, 0, 0));
  // v2 lies at (cos 30 + cos 120, sin 30 + sin 120) = (0.3660254, 1.3660254).
  bar->SetPointXY(1, 0, 1);
  bar->RefitVertex(1);
  EXPECT_NEAR(bar->SegmentLengths()[0], 1, 1e-7);
  EXPECT_NEAR(bar->SegmentAngles()[0], 60, 1e-6) << "straight up, less the plan angle";
  EXPECT_NEAR(bar->SegmentLengths()[1], 0.3660254 * std::sqrt(2.0), 1e-7);
  EXPECT_NEAR(bar->SegmentAngles()[1], 15, 1e-6) << "at 45 degrees, less the plan angle";
  EXPECT_NEAR(bar->Labels()[0].angle, 60, 1e-6);
  EXPECT_NEAR(bar->Labels()[1].angle, 10 + 15 - 90, 1e-6);
  // Laid out again from its anchor the bar keeps the moved vertex.
  bar->LayOutPoints();
  EXPECT_NEAR(bar->X[1], 0, 1e-7);
  EXPECT_NEAR(bar->Y[1], 1, 1e-7);
}

// Mirrored, the bar runs the other way round: laid out again from its
// stored lengths and angles it stands where the mirror put its points.
TEST_F(SteelTest, AMirroredBarLaysOutWhereItsPointsWent) {
  TEV_STEEL_ENTITY* bar = Bar(3, 0, 1, 0);
  bar->SetSegmentLengths({1, 0.5});
  bar->SetSegmentAngles({30, 90});
  ASSERT_TRUE(bar->AddLabel("a", "Times New Roman", 2, 1, 0, 24, 1, 5, 0, 0));
  bar->Transform(GeoAffine2::Mirror({0, 0}, {0, 1}));
  const double c = std::sqrt(3.0) / 2;
  const GeoPoint2 want[] = {{-1, 0}, {-1 - c, 0.5}, {-1 - c, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(bar->X[i], want[i].x, 1e-7) << i;
    EXPECT_NEAR(bar->Y[i], want[i].y, 1e-7) << i;
  }
  bar->LayOutPoints();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(bar->X[i], want[i].x, 1e-7) << "laid out again, " << i;
    EXPECT_NEAR(bar->Y[i], want[i].y, 1e-7) << "laid out again, " << i;
  }
  EXPECT_NEAR(bar->Labels()[0].x, -1 - c, 1e-7);
  EXPECT_NEAR(bar->Labels()[0].y, 1, 1e-7);
}

}  // namespace steel_entity_test
