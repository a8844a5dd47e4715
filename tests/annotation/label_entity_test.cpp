// The leader label: its text beside P2 on the side away from P1, picked by
// its leader only while a selection window takes its text box too, the
// end marks (the cross upright, the arrows turned with the leader), a
// text absent from a file drawn as an empty one, and its settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/label_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/annotation/text_test_support.h"
#include "tests/support/draw_log.h"
#include "tests/support/temp_folder.h"

namespace label_entity_test {

// Labels are built in a drawing kept by the fixture and checked through their geometry, their
// picks and the entries they leave in a draw log. The label settings are global, so the destructor
// puts the defaults back for the next test.
class LabelTest : public ::testing::Test {
 protected:
  LabelTest() { TevRegisterAnnotationKinds(); }
  ~LabelTest() override { TevSettingsLabelDefaults(TevGS().Label()); }

  // Points and text are set before the label joins the drawing, and OnAdded comes last. The tests
  // read box and planAngle straight after this, without a further call. The tests do not delete
  // these labels, unlike the ones they get from Clone and Load.
  TEV_LABEL_ENTITY* Label(GeoPoint2 p0, GeoPoint2 p1, GeoPoint2 p2, const std::string& text = "KOLON") {
    auto* label = new TEV_LABEL_ENTITY(&drawing_);
    label->SetPointXY(0, p0.x, p0.y);
    label->SetPointXY(1, p1.x, p1.y);
    label->SetPointXY(2, p2.x, p2.y);
    label->text = text;
    label->AssignHandle();
    drawing_.AddEntity(label);
    label->OnAdded();
    return label;
  }
  // Lists the corners in turn from (x1, y1). The index (i + 1) % 4 brings the fourth side back to
  // the first corner, so the outline is closed.
  static void Square(GeoSegment2 (&sides)[4], double x1, double y1, double x2, double y2) {
    const GeoPoint2 c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < 4; ++i) sides[i] = {c[i], c[(i + 1) % 4]};
  }

  HalfEmFonts fonts_;
  TevDrawing drawing_;
};

TEST_F(LabelTest, ANewLabelTakesTheDefaultSettings) {
  // This label is not added to the drawing, so the values come from its construction alone.
  TEV_LABEL_ENTITY label(&drawing_);
  EXPECT_EQ(label.typeCode, TEV_TYPE_LABEL);
  EXPECT_DOUBLE_EQ(label.textHeight, 0.35);
  EXPECT_EQ(label.textColor, 5);
  EXPECT_EQ(label.lineColor, 5);
  EXPECT_EQ(label.endMark, TEV_LABEL_MARK_CLOSED_ARROW);
  EXPECT_EQ(label.font.height, 26);
  EXPECT_EQ(label.font.weight, 400);
  EXPECT_EQ(label.font.charSet, 162);
  EXPECT_EQ(label.PointCount(), 3);
}

TEST_F(LabelTest, TheTextStandsBesideP2OnTheSideAwayFromP1) {
  struct Case {
    double x1;  // the elbow's x; P2 is (5, 2)
    bool right;
  };
  // An elbow straight above or below P2, or on it, as with x1 = 5, counts as the right-hand case.
  for (Case c : {Case{3, true}, Case{5, true}, Case{7, false}}) {
    SCOPED_TRACE(c.x1);
    TEV_LABEL_ENTITY* label = Label({0, 0}, {c.x1, 2}, {5, 2});
    const double w = label->TextWidth(), h = label->textHeight;
    ASSERT_GT(w, 0);
    const GeoPoint2 start = label->TextStart();
    // The text keeps a gap of 0.15 from P2. On the left its start moves back by the gap and the
    // whole width, because the text still runs from left to right.
    EXPECT_NEAR(start.x, c.right ? 5.15 : 5 - 0.15 - w, 1e-12);
    EXPECT_NEAR(start.y, 2 - h / 2, 1e-12) << "the baseline half a text height below P2";
    const GeoBox text = label->TextBox();
    EXPECT_NEAR(c.right ? text.x1 : text.x2, 5, 1e-12) << "the box reaches back to P2";
    EXPECT_NEAR(c.right ? text.x2 : text.x1, c.right ? 5.15 + w : 4.85 - w, 1e-12);
    EXPECT_NEAR(text.y2 - text.y1, h, 1e-12);
    // The label's own box covers leader and text together. On the left its edge is the smaller of
    // the text's far end and 0, the x of P0.
    const double far = c.right ? 5.15 + w : 4.85 - w;
    EXPECT_NEAR(c.right ? label->box.x2 : label->box.x1, c.right ? std::max(far, c.x1) : std::min(far, 0.0), 1e-9);
  }
}

TEST_F(LabelTest, APickOnTheTextMissesWhileAWindowOverTheTextTakesIt) {
  TEV_LABEL_ENTITY* label = Label({0, 0}, {2, 2}, {4, 2});
  const double w = label->TextWidth();
  EXPECT_TRUE(label->HitTest({1, 1}, 0.05)) << "on the first segment";
  EXPECT_TRUE(label->HitTest({3, 2.01}, 0.05)) << "near the second";
  // The point is the middle of the text. It lies 0.15 + w / 2 from P2, the nearest point of the
  // leader, which is more than the tolerance of 0.05.
  EXPECT_FALSE(label->HitTest({4.15 + w / 2, 2}, 0.05)) << "the text does not count";
  // The point (2, 3) is straight above the elbow (2, 2), which is the nearest point of both
  // segments.
  EXPECT_NEAR(label->DistanceTo({2, 3}), 1, 1e-12);
  GeoSegment2 sides[4];
  // The window is 0.1 wide around the middle of the text. It begins to the right of x = 4, where
  // the leader ends, so only the text box can make it count.
  Square(sides, 4.15 + w / 2 - 0.05, 1.9, 4.15 + w / 2 + 0.05, 2.5);
  EXPECT_TRUE(label->IntersectsPolygon(sides)) << "a window crossing the text box";
  Square(sides, 10, 10, 11, 11);
  EXPECT_FALSE(label->IntersectsPolygon(sides));
}

TEST_F(LabelTest, TheCrossStaysUprightWhileTheArrowsTurnWithTheLeader) {
  TEV_LABEL_ENTITY* label = Label({0, 0}, {0, 3}, {2, 3});  // the leader leaves P0 upwards: 90 degrees
  EXPECT_NEAR(label->planAngle, 90, 1e-12);
  // Draws into a fresh log and keeps the line and hatch entries alone, so pens and text do not
  // disturb the comparison.
  auto marks = [&](int mark) {
    label->endMark = mark;
    TevDrawLog log;
    label->Draw(log);
    std::vector<std::string> lines;
    for (const std::string& e : log.entries)
      if (e.rfind("line ", 0) == 0 || e.rfind("hatch ", 0) == 0) lines.push_back(e);
    // The two leader segments come first.
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  };
  // The entries are compared as text. std::to_string writes six decimals, which hides the tiny
  // rounding errors of a turn by 90 degrees.
  auto line = [](double a, double b, double c, double d) {
    return "line " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d);
  };
  // The order matters here: a cross turned by 90 degrees would cover the same lines, but its first
  // one would run from (0, -0.35) to (0, 0.35).
  EXPECT_EQ(marks(1), (std::vector<std::string>{line(-0.35, 0, 0.35, 0), line(0, -0.35, 0, 0.35)}));
  // Turned a quarter: (0.4, 0.15) goes to (-0.15, 0.4).
  EXPECT_EQ(marks(2), (std::vector<std::string>{line(0, 0, -0.15, 0.4), line(0, 0, 0.15, 0.4)}));
  // Mark 4 has the two strokes of mark 2 and a third line joining their far ends.
  EXPECT_EQ(marks(4), (std::vector<std::string>{line(0, 0, -0.15, 0.4), line(0, 0, 0.15, 0.4),
                                                line(0.15, 0.4, -0.15, 0.4)}));
  std::vector<std::string> filled = marks(3);
  ASSERT_EQ(filled.size(), 4u);
  EXPECT_EQ(filled[0], "hatch 3 pattern 25000 pens 5/5") << "filled solid in the line colour";
  EXPECT_TRUE(marks(0).empty()) << "a mark outside 1 to 4 draws none";
  EXPECT_TRUE(marks(7).empty());
}

TEST_F(LabelTest, TheTextIsDrawnInItsColourAndTheLeaderInTheLineColour) {
  TEV_LABEL_ENTITY* label = Label({0, 0}, {1, 1}, {2, 1}, "DÖŞEME");
  // Both colours differ from the default 5 and from each other, so a mix-up shows. The text must
  // also be the last thing drawn.
  label->lineColor = 3;
  label->textColor = 9;
  TevDrawLog log;
  label->Draw(log);
  EXPECT_NE(std::find(log.entries.begin(), log.entries.end(), "pen 3"), log.entries.end());
  EXPECT_EQ(log.entries.back(), TevDrawLog::TextEntry("DÖŞEME", 9));
}

TEST_F(LabelTest, ATextAbsentFromTheFileReadsAsAnEmptyTextDrawnAndMeasuredSo) {
  TEV_LABEL_ENTITY* label = Label({0, 0}, {1, 1}, {2, 1}, "");
  TevTempFolder folder;
  const std::string path = folder / "label.bin";
  {
    // The record is written by hand in the order Load reads it, with the common part first and the
    // text last. The inner block ends the writer before the file is opened for reading.
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(label->WriteCommon(out));
    // The record as a file without the text has it: the absent flag alone.
    out.WriteInt(label->textColor);
    out.WriteInt(label->lineColor);
    out.WriteDouble(label->textHeight);
    out.WriteInt(label->endMark);
    out.WriteLogFont(label->font);
    // The cast gives the null a definite pointer type, const char*, for the call.
    out.WriteString(static_cast<const char*>(nullptr));
    ASSERT_TRUE(out.Close());
  }
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  TEV_LABEL_ENTITY* read = TEV_LABEL_ENTITY::Load(in, &drawing_);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text, "");
  EXPECT_DOUBLE_EQ(read->TextWidth(), 0);
  TevDrawLog log;
  read->Draw(log);
  EXPECT_EQ(log.entries.back(), TevDrawLog::TextEntry("", 5));
  // Load gave a label that was not added to the drawing here, so the test deletes it.
  delete read;
}

TEST_F(LabelTest, ACloneKeepsItsMarkWhateverTheSettingsAndTheSettingsMoveBothWays) {
  TEV_LABEL_ENTITY* label = Label({0, 0}, {1, 1}, {2, 1}, "A");
  label->endMark = 2;
  // The setting is 3 while the label has 2, so a clone that took its mark from the settings would
  // be caught. Storing the label afterwards must replace that 3 with 2.
  TevGS().Label().SetInt(TevLabelSettings::LineEnd, 3);
  TEV_ENTITY* copy = label->Clone();
  EXPECT_EQ(static_cast<TEV_LABEL_ENTITY*>(copy)->endMark, 2);
  EXPECT_EQ(static_cast<TEV_LABEL_ENTITY*>(copy)->text, "A");
  delete copy;
  label->textHeight = 0.5;
  label->lineColor = 12;
  label->StoreAsCurrentSettings();
  EXPECT_DOUBLE_EQ(TevGS().Label().Double(TevLabelSettings::TextHeight), 0.5);
  EXPECT_EQ(TevGS().Label().Int(TevLabelSettings::DrawingColor), 12);
  EXPECT_EQ(TevGS().Label().Int(TevLabelSettings::LineEnd), 2);
  // A label made after the store picks up the new height and colour, which shows the way back from
  // settings to label.
  TEV_LABEL_ENTITY fresh(&drawing_);
  EXPECT_DOUBLE_EQ(fresh.textHeight, 0.5);
  EXPECT_EQ(fresh.lineColor, 12);
}

}  // namespace label_entity_test
