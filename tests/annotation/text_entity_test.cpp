// The text entity: its lines and box, hits, turning, settings and its
// binary and keyword records.
#include "annotation/text_entity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/general_settings.h"
#include "model/fixed_answers.h"
#include "model/gpd_file.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "model/program_settings.h"
#include "view/text_record.h"
#include "tests/annotation/curve_test_support.h"
#include "tests/annotation/text_test_support.h"

namespace {

// Checks the text entity by itself, with no mode or window: its box and hits, what it draws, and
// its binary and keyword records. AddText builds a text of known size in the fixture's drawing;
// the write helpers put that drawing into a file of the temporary folder, and the tests read it
// into a second drawing and compare. A rule that runs through the record tests is that the string
// alone decides the number of lines, whatever count a record holds.
class TextTest : public CurveTest {
 protected:
  // "AB", line break, "CDEF" at (0, 0), angle 0, height 1, spacing 0.5.
  TEV_TEXT_ENTITY* AddText(const std::string& string = "AB\rCDEF") {
    auto* text = new TEV_TEXT_ENTITY(&drawing_);
    text->SetText(string);
    text->SetHeight(1);
    text->SetLineSpacing(0.5);
    // Only the second point is set; the first stays at the origin, so the text runs along +x.
    text->SetPointXY(1, 1, 0);
    text->AssignHandle();
    drawing_.AddEntity(text);
    // The corners and the box are made here, so this must follow the string, height and points it
    // measures.
    text->ComputeExtents();
    return text;
  }

  std::string WrittenBinary(TevDrawing& drawing, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevWriteEntityList(drawing.Entities(), out));
    // Closed before the bytes are read, so that everything written has reached the file.
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  bool ReadBinary(const std::string& bytes, TevDrawing& into) {
    // The reader works on a file, so the bytes go through one first. The result is false when the
    // list is refused.
    TEV_FILE in(folder_.Write("in.bin", bytes), TEV_FILE_READ, nullptr);
    return TevReadEntityList(into.Entities(), in, &into);
  }
  std::string WrittenKeyword(const std::string& name) {
    std::string path = folder_ / name;
    GPD_FILE out(path, GPD_FILE_WRITE);
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next)
      static_cast<TEV_ENTITY*>(n->item)->Write(nullptr, &out);
    EXPECT_TRUE(out.Close());
    return path;
  }
  // The list must hold at least one entity, and it must be a text: neither is checked.
  static TEV_TEXT_ENTITY* First(TevDrawing& d) { return static_cast<TEV_TEXT_ENTITY*>(d.Entities()->head->item); }

  HalfEmFonts fonts_;
};

TEST_F(TextTest, TwoLinesMakeABoxAsWideAsTheLongerLine) {
  TEV_TEXT_ENTITY* text = AddText();
  EXPECT_EQ(text->LineBreaks(), 1);
  ASSERT_EQ(text->Lines().size(), 2u);
  EXPECT_EQ(text->Lines()[1], "CDEF");
  const auto& c = text->Corners();
  double w = TevTextWidth(text->Font(), 1, "CDEF", 0, -1);
  EXPECT_GT(w, TevTextWidth(text->Font(), 1, "AB", 0, -1));
  // Top of the start, bottom of the start, bottom of the end, top of the end.
  const GeoPoint2 expected[4] = {{0, 1}, {0, -1.5}, {w, -1.5}, {w, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(c[i].y, expected[i].y, 1e-9) << i;
  }
  EXPECT_NEAR(text->box.y1, -1.5, 1e-9);
  EXPECT_NEAR(text->box.x2, w, 1e-9);
}

TEST_F(TextTest, OnlyPointsStrictlyInsideTheBoxHitIt) {
  TEV_TEXT_ENTITY* text = AddText();
  double w = text->Corners()[2].x;
  struct Case {
    GeoPoint2 p;
    // Points on a side or corner miss. The tolerance of 0.1 does not widen the box either: (w +
    // 0.01, 0) is well within it and still misses.
    bool hits;
  } cases[] = {{{1, 0}, true}, {{0, 0}, false}, {{w, -1.5}, false}, {{1, 1}, false},
               {{w, 0}, false}, {{w + 0.01, 0}, false}, {{w - 0.01, -1.49}, true}};
  for (const Case& c : cases) EXPECT_EQ(text->HitTest(c.p, 0.1), c.hits) << c.p.x << " " << c.p.y;
  // A point inside has distance 0; only outside is the distance measured to a side.
  EXPECT_EQ(text->DistanceTo({1, 0}), 0);
  EXPECT_NEAR(text->DistanceTo({w + 1, 0}), 1, 1e-9) << "to the nearest side's line";
}

// Keeps the texts drawn into it; a file output when it says it exports.
class TextRecordingView final : public TevDrawingView {
 public:
  struct Drawn {
    std::string text;
    int color;
    GeoPoint2 at;
  };
  // The background is colour 500, the value the test below expects of everything drawn to erase.
  explicit TextRecordingView(bool exporting) : exporting_(exporting) { SetBackgroundColor(500); }
  bool Exporting() const override { return exporting_; }
  void OutputPen(int) override {}
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double, double, double, double) override {}
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // Keeps just what the test compares: string, colour and position, in the order of drawing.
  void OutputText(const TevTextRecord& record) override {
    drawn.push_back({record.text, record.color, {record.x, record.y}});
  }
  // Screen y grows downwards, so y changes its sign; the scale is 1.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = -y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 400; }
  int ClientHeight() const override { return 300; }
  bool Printing() const override { return false; }

  std::vector<Drawn> drawn;

 private:
  bool exporting_;
};

// A text read back while it was typed (its caret shown, its last character
// just taken off) is drawn the same twice into a file: the line again in
// the background over the character taken off, the old caret in the
// background where it was stored, the lines, and the caret after the last
// line. The screen moves on as it draws: the erasing is done once, and the
// caret's place is where it was drawn last.
TEST_F(TextTest, AnExportLeavesTheTypingDisplayWhereTheScreenMovesItOn) {
  // This text serves only for its colour and its font; each case below adds and draws one of its
  // own.
  const int ink = AddText()->color, paper = 500;
  // The caret after "CDEF" on the second baseline, 1 + 0.5 below the first.
  const GeoPoint2 after{TevTextWidth(First(drawing_)->Font(), 1, "CDEF", 0, -1), -1.5};
  using Drawn = TextRecordingView::Drawn;
  // The first drawing in full: line one, the last line in the background to wipe the removed
  // letter, the old caret wiped at its stored place (0, 0), the last line in ink, then the caret
  // after it.
  const std::vector<Drawn> asRead = {{"AB", ink, {0, 0}},
                                     {"CDEF", paper, {0, -1.5}},
                                     {"_", paper, {0, 0}},
                                     {"CDEF", ink, {0, -1.5}},
                                     {"_", ink, after}};
  // The second drawing on the screen has no letter left to wipe, so "CDEF" appears once, and the
  // old caret is wiped where the first drawing put it.
  const std::vector<Drawn> moved = {
      {"AB", ink, {0, 0}}, {"_", paper, after}, {"CDEF", ink, {0, -1.5}}, {"_", ink, after}};
  struct Case {
    const char* what;
    bool exporting;
    std::vector<Drawn> first, second;
  };
  const Case cases[] = {{"into a file", true, asRead, asRead}, {"on the screen", false, asRead, moved}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_TEXT_ENTITY* text = AddText();
    text->SetCaret(true);
    // Caret and erase-last together are the state of a text caught right after a backspace.
    text->SetEraseLast(true);
    // Two views, so each drawing has its own list; what carries over from the first to the second
    // is the state inside the text.
    TextRecordingView first(c.exporting), second(c.exporting);
    text->Draw(first);
    text->Draw(second);
    for (const auto& [got, want] : {std::pair{&first.drawn, &c.first}, std::pair{&second.drawn, &c.second}}) {
      // The sizes must agree before the loop indexes both lists.
      ASSERT_EQ(got->size(), want->size());
      for (size_t i = 0; i < want->size(); ++i) {
        EXPECT_EQ((*got)[i].text, (*want)[i].text) << i;
        EXPECT_EQ((*got)[i].color, (*want)[i].color) << i;
        EXPECT_NEAR((*got)[i].at.x, (*want)[i].at.x, 1e-9) << i;
        EXPECT_NEAR((*got)[i].at.y, (*want)[i].at.y, 1e-9) << i;
      }
    }
  }
}

TEST_F(TextTest, TurningAddsToThePlanAngleWithinAFullTurn) {
  TEV_TEXT_ENTITY* text = AddText();
  text->SetPlanAngle(350);
  // 350 + 20 is 370, brought back to 10. The turn is about the text's own start.
  text->Rotate(20, {0, 0});
  EXPECT_NEAR(text->planAngle, 10, 1e-9);
}

TEST_F(TextTest, SettingsGoBothWays) {
  TEV_TEXT_ENTITY* text = AddText();
  TevLogFont font;
  TevInitLogFont(&font);
  TevSetFaceName(&font, "Arial");
  text->SetFont(font);
  text->color = 4;
  text->StoreAsCurrentSettings();
  TEV_TEXT_ENTITY fresh(&drawing_);
  // The stored settings do not reach a new text by themselves; it takes them when
  // ApplyCurrentSettings is called.
  EXPECT_STREQ(fresh.Font().faceName, "Times New Roman") << "a new text starts in the default font";
  fresh.ApplyCurrentSettings();
  EXPECT_STREQ(fresh.Font().faceName, "Arial");
  EXPECT_EQ(fresh.color, 4);
  EXPECT_EQ(fresh.Height(), 1);
  EXPECT_EQ(fresh.LineSpacing(), 0.5);
}

TEST_F(TextTest, TheKeywordRecordCarriesLineBreaksAsByteFive) {
  TEV_TEXT_ENTITY* text = AddText();
  TevLogFont font;
  TevInitLogFont(&font);
  TevSetFaceName(&font, "Arial");
  font.italic = 1;
  font.weight = 700;
  font.quality = 3;  // not in the keyword record
  font.charSet = 0;
  text->SetFont(font);
  // A byte 5 inside the string would read back as a line break, since that is how the record marks
  // one.
  AddText("bir\x05iki");
  std::string content = TevTempFolder::Read(WrittenKeyword("texts.gpd"));
  // The literal is split after \x05 because C, D, E and F are hexadecimal digits and would
  // otherwise be taken into the escape.
  EXPECT_NE(content.find(std::string("TEXTSTR=AB\x05" "CDEF")), std::string::npos);
  EXPECT_NE(content.find("LINECOUNT=1"), std::string::npos);
  // Writing must swap the line breaks in a copy, or saving a drawing would change its texts.
  EXPECT_EQ(text->Text(), "AB\rCDEF") << "the text's own string keeps its line break";

  TevDrawing other;
  GPD_FILE in(folder_ / "texts.gpd", GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 2);
  TEV_TEXT_ENTITY* back = First(other);
  EXPECT_EQ(back->Text(), "AB\rCDEF");
  EXPECT_EQ(back->LineBreaks(), 1);
  EXPECT_EQ(back->Height(), 1);
  EXPECT_STREQ(back->Font().faceName, "Arial");
  EXPECT_EQ(back->Font().italic, 1);
  EXPECT_EQ(back->Font().weight, 700);
  EXPECT_EQ(back->Font().quality, 6) << "the default's";
  EXPECT_EQ(back->Font().charSet, 162) << "the default's";
  // Nothing here calls ComputeExtents on the text read, so the box can only come from the reader.
  EXPECT_NEAR(back->box.x2, TevTextWidth(back->Font(), 1, "CDEF", 0, -1), 1e-9) << "the box is made on reading";
  auto* odd = static_cast<TEV_TEXT_ENTITY*>(other.Entities()->tail->item);
  EXPECT_EQ(odd->Text(), "bir iki") << "a byte 5 of the text is written as a blank, not a line break";
  EXPECT_EQ(odd->LineBreaks(), 0);
}

TEST_F(TextTest, AKeywordLineCountUnlikeTheStringIsNotBelieved) {
  std::string path = folder_ / "count.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    // Written key by key because the entity's own writer would not give a count that disagrees
    // with its string.
    out.WriteBegin("TEXT");
    out.WriteInt("PCOUNT", 2);
    out.WriteString("TEXTSTR", "A");
    out.WriteInt("LINECOUNT", 7);
    out.WriteDouble("HEIGHT", 1);
    out.WriteEnd("TEXT");
    ASSERT_TRUE(out.Close());
  }
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  EXPECT_EQ(First(other)->LineBreaks(), 0);
  First(other)->ComputeExtents();  // draws and measures one line, no more
  // Corner 1 is the bottom of the start. With one line it lies on the first baseline at y = 0; a
  // believed count of 7 would push it far below.
  EXPECT_NEAR(First(other)->Corners()[1].y, 0, 1e-9);
}

TEST_F(TextTest, BinaryRecordsReadBackAndTheStringDecidesTheLineCount) {
  TEV_TEXT_ENTITY* text = AddText("Çok\ruzun\rmetin");
  text->SetPlanAngle(30);
  std::string bytes = WrittenBinary(drawing_, "texts.bin");
  TevDrawing other;
  ASSERT_TRUE(ReadBinary(bytes, other));
  TEV_TEXT_ENTITY* back = First(other);
  EXPECT_EQ(back->Text(), "Çok\ruzun\rmetin");
  EXPECT_EQ(back->LineBreaks(), 2);
  EXPECT_EQ(back->planAngle, 30);
  // Writing the copy must give the same bytes, which also covers the fields not compared one by
  // one.
  EXPECT_EQ(WrittenBinary(other, "again.bin"), bytes);

  // A stored count unlike the string's: the count stands after the
  // string, its NUL and the erase-last byte.
  std::string marked = bytes;
  // Skips the 5 letters of "metin", the NUL and the erase-last byte, so it points at the first
  // byte of the count.
  size_t at = marked.find("metin") + 5 + 1 + 1;
  int32_t wrong = 9;
  // Copied bytewise, as the count may stand at an offset not aligned for an int32_t.
  std::memcpy(marked.data() + at, &wrong, 4);
  TevDrawing third;
  ASSERT_TRUE(ReadBinary(marked, third));
  EXPECT_EQ(First(third)->LineBreaks(), 2);
}

TEST_F(TextTest, ATextLongerThanALabelReadsBackWholeFromBothRecords) {
  // Free texts have no length of their own; only a label's text is bounded.
  const std::string long_text = std::string(5000, 'a') + "\r" + std::string(3000, 'b');
  AddText(long_text);
  std::string bytes = WrittenBinary(drawing_, "long.bin");
  TevDrawing binary;
  ASSERT_TRUE(ReadBinary(bytes, binary));
  EXPECT_EQ(First(binary)->Text(), long_text);

  TevDrawing keyword;
  // The helper has closed the file by the time its path is returned, so it can be opened for
  // reading at once.
  GPD_FILE in(WrittenKeyword("long.gpd"), GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &keyword), 1);
  EXPECT_EQ(First(keyword)->Text(), long_text);
  EXPECT_EQ(First(keyword)->LineBreaks(), 1);
}

TEST_F(TextTest, ARecordCutShortAnywhereIsRefusedAndAddsNothing) {
  AddText();
  std::string bytes = WrittenBinary(drawing_, "texts.bin");
  // Runs from an empty file to one byte short of the whole, so a cut inside any field is tried;
  // the complete record is left out because it must succeed.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    TevDrawing other;
    ASSERT_FALSE(ReadBinary(bytes.substr(0, cut), other)) << "cut at " << cut;
    // Being refused is not enough: a text already begun when the bytes ran out must not stay in
    // the list.
    ASSERT_EQ(ListCount(other.Entities()), 0) << "cut at " << cut;
  }
}

TEST_F(TextTest, TheReadersFuzzSeedsOfTextsReadWhole) {
  TEV_FILE in(std::string(TEV_FUZZ_CORPUS) + "/binary_reader/texts.bin", TEV_FILE_READ, nullptr);
  TevDrawing read;
  int32_t nodes = -1;
  // The seed begins with a node count ahead of the entity list, which has to be read off first.
  ASSERT_TRUE(in.ReadCount(nodes, 4));
  EXPECT_EQ(nodes, 0) << "texts stand on no nodes";
  ASSERT_TRUE(TevReadEntityList(read.Entities(), in, &read));
  // Nothing may be left over, which shows that the reader and the seed agree on the length of each
  // record.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(ListCount(read.Entities()), 2);
  EXPECT_EQ(static_cast<TEV_TEXT_ENTITY*>(read.Entities()->tail->item)->Text(), "Kat planı\rölçek 1/50");

  TevProject project("");
  TevFixedAnswers policy;
  // The keyword seed is a whole project file, so it goes through the project loader and its texts
  // are found in the first story's drawing.
  ASSERT_TRUE(TevLoadGpdFile(std::string(TEV_FUZZ_CORPUS) + "/gpd_reader/texts.gpd", project, policy));
  TevDrawing* story = project.GetStory(0)->Drawing();
  ASSERT_EQ(ListCount(story->Entities()), 2);
  auto* second = static_cast<TEV_TEXT_ENTITY*>(story->Entities()->tail->item);
  // Two breaks in a row make an empty middle line, and both are counted.
  EXPECT_EQ(second->Text(), "Kat planı\r\rölçek");
  EXPECT_EQ(second->LineBreaks(), 2) << "the stored 9 is not believed";
}

}  // namespace
