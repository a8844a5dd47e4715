// The block entity: its record byte for byte against a hand-made fixture
// (each item kind and a nested block), damaged records refused, moving and
// turning items and sub-entities, the empty block, picking and text boxes,
// and extents that take in what its bars and nested blocks show.
#include "annotation/block_entity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annotation/line_entity.h"
#include "annotation/steel_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "view/text_record.h"
#include "tests/annotation/curve_test_support.h"
#include "tests/annotation/text_test_support.h"

namespace block_entity_test {

// Little-endian bytes as the record lays them out.
struct Bytes {
  std::string out;
  Bytes& I(int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& D(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& Raw(const std::string& s) {
    out += s;
    return *this;
  }
  Bytes& Zeros(size_t n) {
    out.append(n, '\0');
    return *this;
  }
  // A stored string: present flag, length with the NUL, the bytes and NUL.
  Bytes& S(const std::string& s) {
    out.push_back('\0');
    I(static_cast<int32_t>(s.size() + 1));
    out += s;
    out.push_back('\0');
    return *this;
  }
};

class BlockTest : public CurveTest {
 protected:
  std::string Written(TEV_ENTITY& e, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    e.Write(&out, nullptr);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  // The record of a lone block entry read from bytes (the type code first).
  TEV_ENTITY* ReadOne(const std::string& record, TevDrawing& into, bool* ok) {
    Bytes list;
    list.I(1).I(TEV_TYPE_BLOCK).Raw(record);
    TEV_FILE in(folder_.Write("in.bin", list.out), TEV_FILE_READ, nullptr);
    *ok = TevReadEntityList(into.Entities(), in, &into);
    return *ok ? static_cast<TEV_ENTITY*>(into.Entities()->tail->item) : nullptr;
  }
  // The common record every block without handle, box or base point
  // writes: an empty block's record less its four zero counts.
  std::string Common() {
    TEV_BLOCK_ENTITY empty(&drawing_);
    std::string record = Written(empty, "empty.bin");
    EXPECT_EQ(record.substr(record.size() - 16), std::string(16, '\0'));
    return record.substr(0, record.size() - 16);
  }

  HalfEmFonts fonts_;  // texts measure half an em a character
};

TEST_F(BlockTest, EachItemKindAndANestedBlockMatchTheFixtureAndReadBackTheSame) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.AddLine(1, 2, 3, 4, 5);
  block.AddSymbol(-1.5, 0.25, 0.125, 6);
  block.AddText("Ölçü", 0.5, -0.5, 0.2, "Arial", 30, 7, TEV_ALIGN_CENTRE, TEV_ALIGN_TOP);
  auto* nested = new TEV_BLOCK_ENTITY(&drawing_);
  nested->AddLine(0, 0, 1, 0, 2);
  block.AddSubEntity(nested);

  const std::string common = Common();
  std::string face(36, '\0');
  std::memcpy(face.data(), "Arial", 5);
  Bytes want;
  want.Raw(common).I(1).D(1).D(2).D(3).D(4).I(5).Zeros(4);
  want.I(1).D(-1.5).D(0.25).D(0.125).I(6).Zeros(4);
  want.I(1).D(0.5).D(-0.5).D(30).Zeros(4).Raw(face).D(0.2).I(7).I(0).I(6).Zeros(4).S("Ölçü");
  want.I(1).I(TEV_TYPE_BLOCK).Raw(common).I(1).D(0).D(0).D(1).D(0).I(2).Zeros(4).I(0).I(0).I(0);
  const std::string written = Written(block, "block.bin");
  ASSERT_EQ(written, want.out);

  TevDrawing other;
  bool ok = false;
  auto* read = dynamic_cast<TEV_BLOCK_ENTITY*>(ReadOne(written, other, &ok));
  ASSERT_TRUE(ok);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->drawPass, 2);
  ASSERT_EQ(read->Texts().size(), 1u);
  EXPECT_EQ(read->Texts()[0].text, "Ölçü");
  EXPECT_EQ(read->Texts()[0].face, "Arial");
  ASSERT_EQ(read->SubEntityCount(), 1);
  auto* inner = dynamic_cast<TEV_BLOCK_ENTITY*>(read->SubEntities()[0]);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->drawing, &other) << "the nested block belongs to the drawing read into";
  EXPECT_EQ(inner->Segments().size(), 1u);
  EXPECT_EQ(ListCount(other.Entities()), 1) << "sub-entities go to the block, not the drawing";
  EXPECT_EQ(Written(*read, "again.bin"), written);
}

TEST_F(BlockTest, ReservedBytesAndTheTextReferenceAreIgnoredAndWrittenAsZero) {
  std::string face(36, '\0');
  std::memcpy(face.data(), "Arial", 5);
  Bytes record;
  record.Raw(Common()).I(1).D(0).D(0).D(1).D(1).I(3).I(-1);
  record.I(0).I(1).D(0).D(0).D(0).I(0x1234).Raw(face).D(0.2).I(1).I(24).I(0).I(77).S("A");
  record.I(0);
  TevDrawing other;
  bool ok = false;
  TEV_ENTITY* read = ReadOne(record.out, other, &ok);
  ASSERT_TRUE(ok);
  const std::string again = Written(*read, "again.bin");
  Bytes want;
  want.Raw(Common()).I(1).D(0).D(0).D(1).D(1).I(3).Zeros(4);
  want.I(0).I(1).D(0).D(0).D(0).Zeros(4).Raw(face).D(0.2).I(1).I(24).I(0).Zeros(4).S("A");
  want.I(0);
  EXPECT_EQ(again, want.out);
}

TEST_F(BlockTest, AFaceFillingItsFieldWithoutANulIsCutAtACharacter) {
  // 34 letters and a two-byte letter fill all 36 bytes; 35 kept bytes
  // would split the letter.
  std::string face = std::string(34, 'A') + "Ö";
  ASSERT_EQ(face.size(), 36u);
  Bytes record;
  record.Raw(Common()).I(0).I(0).I(1).D(0).D(0).D(0).Zeros(4).Raw(face).D(0.2).I(1).I(24).I(0).Zeros(4).S("x");
  record.I(0);
  TevDrawing other;
  bool ok = false;
  auto* read = dynamic_cast<TEV_BLOCK_ENTITY*>(ReadOne(record.out, other, &ok));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Texts()[0].face, std::string(34, 'A'));
}

TEST_F(BlockTest, DamagedRecordsAreRefusedAndLeaveTheListAsItWas) {
  const std::string common = Common();
  // Nested blocks, each holding the next: every outer record is the same
  // head (no items, one sub-entity, a block) followed by its inner one.
  auto nestedBlocks = [&](int depth) {
    const std::string head = Bytes().Raw(common).I(0).I(0).I(0).I(1).I(TEV_TYPE_BLOCK).out;
    std::string nested;
    nested.reserve(head.size() * depth + common.size() + 16);
    for (int i = 1; i < depth; ++i) nested += head;
    return nested + Bytes().Raw(common).I(0).I(0).I(0).I(0).out;
  };
  struct Case {
    const char* what;
    std::string record;
    bool reads;
  };
  const Case cases[] = {
      {"nested three deep", nestedBlocks(3), true},
      {"nested as deep as allowed", nestedBlocks(TEV_BLOCK_MAX_NESTING), true},
      {"nested deeper than allowed", nestedBlocks(TEV_BLOCK_MAX_NESTING + 1), false},
      {"nested ten thousand deep", nestedBlocks(10000), false},
      {"a segment count beyond the file", Bytes().Raw(common).I(1000000000).D(0).out, false},
      {"a negative symbol count", Bytes().Raw(common).I(0).I(-1).out, false},
      {"a text cut short", Bytes().Raw(common).I(0).I(0).I(1).D(0).out, false},
      {"sub-entities missing", Bytes().Raw(common).I(0).I(0).I(0).out, false},
  };
  for (const Case& c : cases) {
    TevDrawing other;
    bool ok = false;
    ReadOne(c.record, other, &ok);
    EXPECT_EQ(ok, c.reads) << c.what;
    if (!c.reads) {
      EXPECT_EQ(ListCount(other.Entities()), 0) << c.what;
    }
  }
}

TEST_F(BlockTest, MovingAndTurningCarryItemsAboutTheBaseAndSubEntitiesByTheirOwn) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.AddLine(1, 0, 2, 0, 1);
  block.AddSymbol(0, 1, 0.5, 1);
  block.AddText("T", 3, 0, 0.2, "Times New Roman", 0, 1, TEV_ALIGN_LEFT, TEV_ALIGN_BASELINE);
  auto* line = new TEV_LINE_ENTITY(&drawing_);
  line->SetPointXY(0, 5, 5);
  line->SetPointXY(1, 6, 5);
  block.AddSubEntity(line);

  block.Move(10, 20);
  EXPECT_EQ(block.Base().x, 10);
  EXPECT_EQ(block.Base().y, 20);
  EXPECT_EQ(block.Segments()[0].p1.x, 1) << "items stay relative";
  EXPECT_EQ(line->X[0], 15);
  EXPECT_EQ(line->Y[0], 25);

  block.Rotate(90, block.Base());
  EXPECT_EQ(block.Base().x, 10);
  EXPECT_NEAR(block.Segments()[0].p1.x, 0, 1e-12);
  EXPECT_NEAR(block.Segments()[0].p1.y, 1, 1e-12);
  EXPECT_NEAR(block.Segments()[0].p2.y, 2, 1e-12);
  EXPECT_NEAR(block.Symbols()[0].centre.x, -1, 1e-12);
  EXPECT_NEAR(block.Texts()[0].angle, 90, 1e-12);
  EXPECT_NEAR(block.Texts()[0].position.y, 3, 1e-12);
  // The line (15, 25)-(16, 25) about (10, 20).
  EXPECT_NEAR(line->X[0], 5, 1e-9);
  EXPECT_NEAR(line->Y[0], 25, 1e-9);
  EXPECT_NEAR(line->Y[1], 26, 1e-9);
}

TEST_F(BlockTest, AnEmptyBlockHasTheNullBoxAndIsNeverHit) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.ComputeExtents();
  EXPECT_EQ(block.box.x1, 0);
  EXPECT_EQ(block.box.y1, 0);
  EXPECT_EQ(block.box.x2, 0);
  EXPECT_EQ(block.box.y2, 0);
  EXPECT_FALSE(block.HitTest({0, 0}, 0.1));
  EXPECT_EQ(block.DistanceTo({0, 0}), 1.7e200);
  EXPECT_EQ(block.ItemCount(), 0);
}

TEST_F(BlockTest, ATextBoxPicksAndAGapBetweenSegmentsDoesNot) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.AddLine(0, 0, 10, 0, 1);
  block.AddLine(0, 2, 10, 2, 1);
  block.AddText("WIDE", 20, 0, 1, "Times New Roman", 0, 1, TEV_ALIGN_LEFT, TEV_ALIGN_BASELINE);
  block.ComputeExtents();
  EXPECT_FALSE(block.HitTest({5, 1}, 0.1)) << "a metre from both segments";
  EXPECT_TRUE(block.HitTest({5, 0.05}, 0.1));
  TevLogFont font;
  TevSetFaceName(&font, "Times New Roman");
  const double w = TevTextWidth(font, 1, "WIDE", 0, -1);
  ASSERT_GT(w, 0.2);
  EXPECT_TRUE(block.HitTest({20 + w / 2, 0.5}, 0.01)) << "inside the text's box";
  EXPECT_FALSE(block.HitTest({20 + w / 2, 1.5}, 0.01)) << "above it";
}

// The extents a sheet lays a block out by are what it shows: a bar's
// labels and mark, which the bar's own box leaves out, and whatever a
// nested block was given after its box was last taken.
TEST_F(BlockTest, ExtentsTakeInTheLabelsOfBarsAndWhatNestedBlocksHoldNow) {
  TEV_BLOCK_ENTITY block(&drawing_);
  block.AddLine(0, 0, 2, 0, 1);
  // A bar along the line; "AB" hung 0.5 below its middle, top-aligned, a
  // text 0.2 high; the mark 1 below its start in a circle of radius 0.3.
  auto* bar = new TEV_STEEL_ENTITY(&drawing_);
  bar->AddPoints(2);
  bar->SetAnchorIndex(0);
  bar->SetPointXY(0, 0, 0);
  bar->SetSegmentLengths({2});
  bar->SetSegmentAngles({0});
  bar->textHeight = 0.2;
  ASSERT_TRUE(bar->AddLabel("AB", "Times New Roman", 1, 0.5, TEV_ALIGN_LEFT, TEV_ALIGN_TOP, 1, 0, 0.5, 0));
  bar->markRadius = 0.3;
  bar->SetMark("7", 1, 0, -1);
  block.AddSubEntity(bar);
  block.ComputeExtents();
  // Left and below: the mark's circle about (0, -1); right and above: the
  // line and the bar.
  EXPECT_NEAR(block.box.x1, -0.3, 1e-9);
  EXPECT_NEAR(block.box.y1, -1.3, 1e-9);
  EXPECT_NEAR(block.box.x2, 2, 1e-9);
  EXPECT_NEAR(block.box.y2, 0, 1e-9);
  // Without the mark the label is the lowest: from (1, -0.7) to
  // (1 + 2 x 0.665 x 0.2, -0.5).
  bar->markFlag = 0;
  block.ComputeExtents();
  EXPECT_NEAR(block.box.x1, 0, 1e-9);
  EXPECT_NEAR(block.box.y1, -0.7, 1e-9);

  // A nested block measured with one line, then given one 3 lower.
  TEV_BLOCK_ENTITY outer(&drawing_);
  outer.AddLine(0, 0, 2, 0, 1);
  auto* nested = new TEV_BLOCK_ENTITY(&drawing_);
  nested->AddLine(0.5, 0, 1.5, 0, 1);
  nested->ComputeExtents();
  nested->AddLine(0.5, -3, 1.5, -3, 1);
  outer.AddSubEntity(nested);
  outer.ComputeExtents();
  EXPECT_NEAR(outer.box.y1, -3, 1e-9);
  EXPECT_NEAR(outer.box.y2, 0, 1e-9);
}

TEST_F(BlockTest, TextBoxesShiftByTheListedAlignmentsAndOthersCountAsLeftAndBaseline) {
  TevBlockText t;
  // Two characters of half an em, measured on the 133-pixel font a metre
  // high.
  const double w = 1.33;
  t.text = "AB";
  t.height = 1;
  t.position = {1, 1};
  struct Case {
    int32_t vertical, horizontal;
    double x0, y0;  // the first corner
  };
  const Case cases[] = {
      {24, 0, 1, 1},         {0, 0, 1, 0},  {24, 2, 1 - w, 1}, {24, 6, 1 - w / 2, 1}, {0, 6, 1 - w / 2, 0},
      {5, 99, 1, 1},  // not listed: left and baseline
      {-1, 3, 1, 1},
  };
  for (const Case& c : cases) {
    t.verticalAlign = c.vertical;
    t.horizontalAlign = c.horizontal;
    GeoPoint2 corners[4];
    TevBlockTextCorners({10, 20}, t, corners);
    EXPECT_NEAR(corners[0].x, 10 + c.x0, 1e-9) << c.vertical << " " << c.horizontal;
    EXPECT_NEAR(corners[0].y, 20 + c.y0, 1e-9) << c.vertical << " " << c.horizontal;
    EXPECT_NEAR(corners[2].x - corners[0].x, w, 1e-9);
    EXPECT_NEAR(corners[2].y - corners[0].y, 1, 1e-9);
  }
}

}  // namespace block_entity_test
