/*
 * Checks the line entity by itself: snapping, its ties to shared nodes, the information text and
 * its two stored forms, binary and keyword. Most tests build lines through AddLine, which hangs
 * both ends on nodes of a common drawing, and then read the results from the line, the nodes or a
 * file. The record tests save a single line once, damage a copy of its bytes and read that into a
 * new drawing, expecting one particular message and no entity. Reading depends on the line type
 * being registered in SetUp, as records are turned back into entities by their type.
 */
#include "annotation/line_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/line_types.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "platform/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

class LineTest : public ::testing::Test {
 protected:
  // The resources hold what lines need when they are made, and the registration lets the readers
  // create a line from a stored record. Derived fixtures must run this before they add a line.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    TevRegisterLineEntity();
  }

  // The order matters: the points are set before the ends are attached, since a node is found or
  // made at the point's position. A second line ending at the same place therefore shares the
  // node. The line is then entered in the drawing, linked to its nodes, and its extents are
  // computed from the final points.
  TEV_LINE_ENTITY* AddLine(double x0, double y0, double x1, double y1) {
    auto* line = new TEV_LINE_ENTITY(&drawing_);
    line->SetPointXY(0, x0, y0);
    line->SetPointXY(1, x1, y1);
    line->AssignHandle();
    line->AttachPointToNode(0);
    line->AttachPointToNode(1);
    drawing_.AddEntity(line);
    line->RelinkNodes();
    line->ComputeExtents();
    return line;
  }

  // The drawing's entity list written to a binary file of that name: its bytes.
  std::string Written(TevDrawing& drawing, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevWriteEntityList(drawing.Entities(), out));
    // Closed before the bytes are read back, so that nothing is still held in the writer.
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  TevDrawing drawing_;
  TevTempFolder folder_;
};

TEST_F(LineTest, NewLineTakesThePrimitiveSettings) {
  TEV_LINE_ENTITY line(&drawing_);
  EXPECT_EQ(line.typeCode, TEV_TYPE_LINE);
  EXPECT_EQ(line.PointCount(), 2);
  EXPECT_EQ(line.nodeIds.size(), 2u);
  EXPECT_EQ(line.drawPass, 2);
  EXPECT_EQ(line.color, 1);
  EXPECT_EQ(line.LineType()->name, "CONTINUOUS");
  EXPECT_EQ(drawing_.Layers().At(line.layer)->name, "0");
}

// Snaps replace the given point with one on the line; the flag says whether a node is also made
// there.
TEST_F(LineTest, SnapsFollowTheirRules) {
  TEV_LINE_ENTITY* line = AddLine(0, 0, 10, 0);
  GeoPoint2 p{5, 3};
  line->SnapEndpoint(&p, false);
  // (5, 3) is equally far from both ends, so the choice rests on the comparison alone, and the
  // second point wins.
  EXPECT_EQ(p.x, 10) << "a tie goes to the end point";
  p = {1, 3};
  line->SnapEndpoint(&p, false);
  EXPECT_EQ(p.x, 0);
  p = {-4, 3};
  line->SnapNearest(&p, false);
  // The foot of (-4, 3) lies 4 before the start. The distance is taken without its sign, so the
  // result is (4, 0) and not the start.
  EXPECT_NEAR(p.x, 4, 1e-12) << "not behind the start: the same distance on the segment's side";
  EXPECT_NEAR(p.y, 0, 1e-12);
  p = {2, 2};
  line->SnapMidpoint(&p, true);
  EXPECT_EQ(p.x, 5);
  EXPECT_NE(drawing_.FindNodeAt(5, 0), nullptr) << "the snap made a node at the midpoint";

  // With no length there is no direction to measure along. The snap gives the start, and the
  // distance becomes that between two points: from (1, 1) to (1, 4) is 3.
  TEV_LINE_ENTITY* dot = AddLine(1, 1, 1, 1);
  p = {7, 7};
  dot->SnapNearest(&p, false);
  EXPECT_EQ(p.x, 1) << "a line of no length snaps to its start";
  EXPECT_EQ(dot->DistanceTo({1, 4}), 3);
}

TEST_F(LineTest, NodesTieTheEnds) {
  TEV_LINE_ENTITY* a = AddLine(0, 0, 4, 0);
  TEV_LINE_ENTITY* b = AddLine(4, 0, 4, 3);
  EXPECT_EQ(a->nodeIds[1], b->nodeIds[0]) << "both ends share the node at (4, 0)";
  TEV_NODE* shared = a->GetNode(1);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->CountAttached(), 2);

  // Moves the node alone. The lines keep their old coordinates until UpdateFromNodes copies the
  // position in and works out the plan angle again.
  shared->SetPosition(5, 1);
  a->UpdateFromNodes();
  b->UpdateFromNodes();
  EXPECT_EQ(a->X[1], 5);
  EXPECT_EQ(b->Y[0], 1);
  EXPECT_NEAR(b->planAngle, TevLineAngle(5, 1, 4, 3), 1e-12);

  // Moving a line onto an existing node joins it instead of making another.
  int nodes = ListCount(drawing_.Nodes());
  // Kept before the move, because ReattachNodes replaces the numbers in nodeIds.
  int32_t oldEnd = b->nodeIds[1];
  // The end moves by the same amount, from (4, 3) to (3, 5), where no node stands yet.
  b->Move(-1, 2);  // the start (5, 1) goes to (4, 3), where b's old end node stands
  b->ReattachNodes();
  EXPECT_EQ(b->nodeIds[0], oldEnd);
  EXPECT_EQ(ListCount(drawing_.Nodes()), nodes + 1) << "only (3, 5) is new";
  EXPECT_EQ(shared->CountAttached(), 1) << "b left the node it no longer touches";
  // A line added later finds both existing nodes, so neither of its ends makes a new one.
  TEV_LINE_ENTITY* c = AddLine(4, 3, 0, 0);
  EXPECT_EQ(c->nodeIds[0], b->nodeIds[0]);
  EXPECT_EQ(c->nodeIds[1], a->nodeIds[0]);
}

TEST_F(LineTest, InformationLines) {
  // A 3-4-5 triangle: the length is exactly 5 and the angle atan(4 / 3) = 53.130102 degrees.
  TEV_LINE_ENTITY* line = AddLine(0, 0, 3, 4);
  std::string text;
  line->InfoLines(text);
  EXPECT_EQ(text,
            "Tip\t\t\t= ÇİZGİ\nKatman\t\t\t= 0\n"
            "Başlangıç Noktası:\tX= 0.000000\t\tY= 0.000000\n"
            "Bitiş Noktası:\t\tX= 3.000000\t\tY= 4.000000\n"
            "DX\t\t\t= 3.000000      \t\t\tDY = 4.000000\n"
            "Açı\t\t\t= 53.130102\nUzunluk\t\t\t= 5.000000");
}

TEST_F(LineTest, BinaryRecordRoundTripForcesDrawPass) {
  TEV_LINE_ENTITY* line = AddLine(1, 2, 3, 4);
  line->SetLineType(TevFindLineType("DASHED"));
  // A value a line never has by itself, stored on purpose: the reader must put back 2 whatever the
  // record says.
  line->drawPass = 0;
  line->SetStateFlags(TEV_STATE_SELECTED | TEV_STATE_HIDDEN, true);
  std::string path = folder_ / "lines.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
    ASSERT_TRUE(out.Close());
  }
  // A second drawing with counters of its own, so the handle check below shows that reading raised
  // them.
  TevDrawing other;
  TevList* list = ListCreate();
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevReadEntityList(list, in, &other));
  ASSERT_EQ(ListCount(list), 1);
  auto* back = static_cast<TEV_LINE_ENTITY*>(ListCurrent(list));
  EXPECT_EQ(back->typeCode, TEV_TYPE_LINE);
  EXPECT_EQ(back->X[1], 3);
  EXPECT_EQ(back->Y[1], 4);
  EXPECT_EQ(back->drawPass, 2);
  EXPECT_EQ(back->LineType()->name, "DASHED");
  EXPECT_EQ(back->stateFlags, 0) << "selection and hiding are not brought back from a file";
  EXPECT_EQ(back->handle, line->handle);
  // The next handle has to lie above those read in, or a new entity could get the handle of a
  // loaded one.
  EXPECT_GT(other.Counters().nextHandle, line->handle);
  // This list belongs to the test and not to the drawing, so the line, its link and the list are
  // released here by hand.
  delete back;
  ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD);
  ListDestroy(list);
}

// A list of one line with an empty identifier, as the store lays it out:
// where each field of the entity record starts.
struct LineField {
  const char* name;
  size_t at;
};
// The offsets hold for this one record: two points of 24 bytes each, no children or parents, and
// an empty identifier. One more point or a longer identifier would shift everything behind it. The
// line type's name starts at 183 and takes 7 bytes, so the file is 190 bytes long.
constexpr LineField kLineFields[] = {
    {"entity count", 0},     {"type code", 4},      {"point count", 8},   {"first point", 12},
    {"second point", 36},    {"handle", 60},        {"elevation", 64},    {"thickness", 72},
    {"colour", 80},          {"node count", 84},    {"node numbers", 88}, {"plan angle", 96},
    {"child count", 104},    {"parent count", 108}, {"delta", 112},       {"working mode", 120},
    {"layer", 124},          {"box", 128},          {"id flag", 160},     {"id length", 161},
    {"id text", 165},        {"draw pass", 166},    {"state", 170},       {"options", 174},
    {"line type flag", 178}, {"line type length", 179}, {"line type name", 183},
};

class LineRecordTest : public LineTest {
 protected:
  // The base runs first, as the line can be made only after the resources are loaded. good_ then
  // holds the undamaged file, which the tests copy before changing it.
  void SetUp() override {
    LineTest::SetUp();
    TEV_LINE_ENTITY* line = AddLine(1, 2, 3, 4);
    line->SetLineType(TevFindLineType("DASHED"));
    good_ = Written(drawing_, "one.bin");
  }

  // Copied byte by byte because several fields, such as the lengths at 161 and 179, do not start
  // on a multiple of four.
  int32_t IntAt(size_t at) const {
    int32_t v = 0;
    std::memcpy(&v, good_.data() + at, 4);
    return v;
  }

  // Reads the bytes as an entity list into a drawing of their own; the
  // message a failure gives, 0 when the list read.
  int FailureOf(const std::string& bytes, TevDrawing& into) {
    TEV_FILE in(folder_.Write("bad.bin", bytes), TEV_FILE_READ, nullptr);
    if (TevReadEntityList(into.Entities(), in, &into)) return 0;
    EXPECT_TRUE(in.Failed());
    TevFixedAnswers policy;
    in.ReportFailure(policy);
    // -1 stands for no notice or more than one, so a file that fails must report exactly once to
    // match an expected number.
    return policy.Notices().size() == 1 ? policy.Notices()[0].textId : -1;
  }

  std::string good_;
};

TEST_F(LineRecordTest, TheLayoutIsTheOneTheTableNames) {
  EXPECT_EQ(IntAt(0), 1);
  EXPECT_EQ(IntAt(4), TEV_TYPE_LINE);
  EXPECT_EQ(IntAt(8), 2);
  EXPECT_EQ(IntAt(84), 2);
  EXPECT_EQ(IntAt(104), 0);
  EXPECT_EQ(IntAt(108), 0);
  // Flag 0, then the length 1 with its low byte first, then the closing zero. Lengths count that
  // zero, so an empty text has length 1 and "DASHED" has 7.
  EXPECT_EQ(good_.substr(160, 6), std::string("\0\1\0\0\0\0", 6)) << "an empty identifier";
  EXPECT_EQ(IntAt(179), 7);
  EXPECT_EQ(good_.substr(183), std::string("DASHED\0", 7));
}

TEST_F(LineRecordTest, ARecordCutShortAnywhereFailsAndAddsNothing) {
  // At each field's start and inside it: every length short of the whole.
  for (const LineField& field : kLineFields)
    for (size_t cut : {field.at, field.at + 1}) {
      // New for every cut, so an entity left by one failure could not be hidden by, or blamed on,
      // another.
      TevDrawing other;
      EXPECT_EQ(FailureOf(good_.substr(0, cut), other), 23291) << field.name << " cut at " << cut;
      EXPECT_EQ(ListCount(other.Entities()), 0) << field.name;
    }
  // The named cuts above tell which field broke; this loop leaves no length untried, from the
  // empty file to one byte short.
  for (size_t cut = 0; cut < good_.size(); ++cut) {
    TevDrawing other;
    ASSERT_EQ(FailureOf(good_.substr(0, cut), other), 23291) << "cut at " << cut;
  }
  // The whole file must still load, or the failures above would prove nothing about the cuts.
  TevDrawing other;
  EXPECT_EQ(FailureOf(good_, other), 0);
  EXPECT_EQ(ListCount(other.Entities()), 1);
}

TEST_F(LineRecordTest, ImpossibleCountsAndLengthsFailTheFile) {
  // One stored number is replaced at a time. Counts are tried both negative and larger than the
  // rest of the file can hold; 1 << 30 numbers of four bytes come to 2^32, which is 0 in 32 bits.
  // A length of 0 is impossible since the closing zero counts, and a line type length of 8 is one
  // more than the 7 bytes left.
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
  } cases[] = {
      {"negative point count", 8, -1},       {"point count beyond the file", 8, 1 << 20},
      {"negative node count", 84, -2},       {"node count beyond the file", 84, 1 << 28},
      {"negative child count", 104, -1},     {"child count beyond the file", 104, 100},
      {"negative parent count", 108, -1},    {"parent count beyond the file", 108, 1 << 30},
      {"id length zero", 161, 0},            {"id length beyond the file", 161, 1000},
      {"line type length zero", 179, 0},     {"line type length beyond the file", 179, 8},
      {"negative entity count", 0, -1},      {"entity count beyond the file", 0, 2},
  };
  for (const Case& c : cases) {
    std::string bad = good_;
    std::memcpy(bad.data() + c.at, &c.value, 4);
    TevDrawing other;
    EXPECT_EQ(FailureOf(bad, other), 23291) << c.what;
    // Holds for the entity count of 2 as well: the first line reads completely, yet it is not kept
    // when the second is missing.
    EXPECT_EQ(ListCount(other.Entities()), 0) << c.what;
  }
}

TEST_F(LineRecordTest, AStoryReadAndWrittenAgainIsTheSameBytes) {
  // Lines with every list and text of the common record filled.
  for (int i = 0; i < 50; ++i) {
    // The moduli give different mixes of empty and filled fields: every third line has no
    // identifier and every fourth has a parent. The children make the records differ in length, so
    // the fields shift from the offsets in the table.
    TEV_LINE_ENTITY* line = AddLine(i, -i, i + 2.5, i * 0.75);
    line->SetLineType(TevFindLineType(i % 2 ? "DASHED" : "CONTINUOUS"));
    line->SetEntityId(i % 3 ? "K" + std::to_string(i) : "");
    line->children = {i + 1000, i + 2000};
    if (i % 4 == 0) line->parents = {i + 3000};
    line->layer = i % 3;
    line->color = i;
    line->optionFlags = i % 5;
    line->delta = i * 0.125;
  }
  std::string first = Written(drawing_, "story.bin");
  TevDrawing other;
  ASSERT_EQ(FailureOf(first, other), 0);
  // The 50 lines made here and the one from SetUp.
  ASSERT_EQ(ListCount(other.Entities()), 51);
  EXPECT_EQ(Written(other, "again.bin"), first);
}

TEST_F(LineTest, KeywordRecordRoundTrip) {
  TEV_LINE_ENTITY* line = AddLine(1.5, 0, 0, -2);
  line->SetLineType(TevFindLineType("HIDDEN"));
  line->SetEntityId("L1");
  line->SetOptionFlags(TEV_OPT_LTRIM, true);
  std::string path = folder_ / "l.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    line->Write(nullptr, &out);
    // A second record written by hand with most keywords left out and an unknown line type, to
    // show what the reader fills in.
    out.WriteBegin("LINE");
    out.WriteDouble("X1", 2);
    out.WriteInt("PCOUNT", 2);
    out.WriteString("LINETYPE", "NO SUCH TYPE");
    out.WriteEnd("LINE");
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    ASSERT_TRUE(out.Close());
  }
  std::string text = TevTempFolder::Read(path);
  EXPECT_NE(text.find("LTRIM=1\r\n"), std::string::npos);
  EXPECT_EQ(text.find("SHORTCOL"), std::string::npos) << "clear flags are left out";
  EXPECT_NE(text.find("LINETYPE=HIDDEN\r\n"), std::string::npos);

  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  // The closing DUMMY record is not counted as an entity.
  EXPECT_EQ(TevReadGpdEntities(in, &other), 2);
  auto* first = static_cast<TEV_LINE_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(first->entityId, "L1");
  EXPECT_EQ(first->X[0], 1.5);
  EXPECT_EQ(first->Y[1], -2);
  EXPECT_EQ(first->optionFlags, TEV_OPT_LTRIM);
  EXPECT_EQ(first->LineType()->name, "HIDDEN");
  EXPECT_NE(first->nodeIds[0], 0) << "reading ties the ends to nodes";
  auto* second = static_cast<TEV_LINE_ENTITY*>(other.Entities()->tail->item);
  EXPECT_EQ(second->LineType()->name, "CONTINUOUS") << "unknown line type";
}

// A record may hold fewer than a line's two points (and node numbers): the
// line read back still has two of each, the stored ones first, and in a
// keyword file stands on two nodes, on the layer "0".
TEST_F(LineTest, RecordsOfFewerPointsReadAsLinesOfTwo) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    TEV_LINE_ENTITY* line = AddLine(1.5, 2.5, 3, 4);
    // Takes away two points or one, and as many node slots, so that the record written holds
    // `stored` of each.
    line->RemovePoints(2 - stored);
    line->RemoveNodeSlots(2 - stored);
    Written(drawing_, "few.bin");
    TevDrawing other;
    TEV_FILE in(folder_ / "few.bin", TEV_FILE_READ, nullptr);
    ASSERT_TRUE(TevReadEntityList(other.Entities(), in, &other));
    auto* back = static_cast<TEV_LINE_ENTITY*>(other.Entities()->tail->item);
    EXPECT_EQ(back->PointCount(), 2);
    EXPECT_EQ(back->nodeIds.size(), 2u);
    EXPECT_EQ(back->X[0], stored ? 1.5 : 0.0);
    EXPECT_EQ(back->X[1], 0.0);
    // Taking the line out of the drawing does not free it. Both are done so that the next round
    // writes a file with a single line.
    drawing_.RemoveEntity(line);
    delete line;
  }
  // Without PCOUNT no point is read, so X0 is ignored and stays 0. With PCOUNT=1 the X0 of 1.5 is
  // taken, but X1=3 lies beyond the count and is ignored.
  for (const char* count : {"", "PCOUNT=1\r\n"}) {
    SCOPED_TRACE(count);
    std::string text = std::string("@BEGIN LINE\r\nHANDLE=7\r\n") + count +
                       "X0=1.5\r\nX1=3\r\n@END LINE\r\n@BEGIN DUMMY\r\n@END DUMMY\r\n";
    std::string path = folder_.Write("few.gpd", text);
    TevDrawing other;
    GPD_FILE in(path, GPD_FILE_READ);
    ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
    auto* back = static_cast<TEV_LINE_ENTITY*>(other.Entities()->head->item);
    EXPECT_EQ(back->PointCount(), 2);
    EXPECT_EQ(back->X[0], *count ? 1.5 : 0.0);
    EXPECT_EQ(back->X[1], 0.0) << "no second point in the record";
    ASSERT_EQ(back->nodeIds.size(), 2u);
    // Both ends get a node even though the record names none; 0 would mean an end without one.
    EXPECT_NE(back->nodeIds[0], 0);
    EXPECT_NE(back->nodeIds[1], 0);
    EXPECT_EQ(back->layer, other.Layers().FindByName("0"));
    EXPECT_EQ(back->LineType()->name, "CONTINUOUS");
  }
}

TEST_F(LineTest, LinesAreNeverDuplicates) {
  TEV_LINE_ENTITY* a = AddLine(0, 0, 1, 1);
  auto* b = new TEV_LINE_ENTITY(&drawing_);
  b->SetPointXY(0, 0, 0);
  b->SetPointXY(1, 1, 1);
  // AddToDrawing returns the entity that ends up in the drawing. Getting b back, with two entities
  // counted, shows that an equal line already there does not take its place.
  EXPECT_EQ(b->AddToDrawing(&drawing_), b);
  EXPECT_NE(a, b);
  EXPECT_EQ(ListCount(drawing_.Entities()), 2);
}

}  // namespace
