// The binary and keyword records of arcs and circles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/line_types.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "tests/annotation/curve_test_support.h"

namespace {

// Every test starts from the same two curves, an arc and then a circle, with values unlike a new
// entity's, so a field lost on the way shows up.
class CurveRecordTest : public CurveTest {
 protected:
  // The base class is set up first, and the order of adding matters: the helpers below and the
  // patched point count rely on the arc being first in the list.
  void SetUp() override {
    CurveTest::SetUp();
    TEV_ARC_ENTITY* arc = AddArc(1, 2, 3, 300, 60);
    arc->SetLineType(TevFindLineType("DASHED"));
    arc->SetAngles(300, 420);  // an end above 360 stays as stored
    arc->drawPass = 3;
    TEV_CIRCLE_ENTITY* circle = AddCircle(-4, 5, 1.5);
    circle->SetLineType(TevFindLineType("HIDDEN"));
    circle->color = 7;
  }

  // Writes the drawing's entities to a file and returns its bytes. The file is closed, and the
  // result of closing checked, before it is read.
  std::string Written(TevDrawing& drawing, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevWriteEntityList(drawing.Entities(), out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  // Passes the bytes through a real file and returns the reader's verdict without checking it,
  // because several tests expect a refusal.
  bool ReadInto(const std::string& bytes, TevDrawing& into) {
    TEV_FILE in(folder_.Write("in.bin", bytes), TEV_FILE_READ, nullptr);
    return TevReadEntityList(into.Entities(), in, &into);
  }

  // These two helpers cast without a check and need a list that is not empty; tests check the
  // count, and where the kind is in question the type code, first.
  static TEV_ARC_ENTITY* FirstArc(TevDrawing& d) { return static_cast<TEV_ARC_ENTITY*>(d.Entities()->head->item); }
  static TEV_CIRCLE_ENTITY* LastCircle(TevDrawing& d) {
    return static_cast<TEV_CIRCLE_ENTITY*>(d.Entities()->tail->item);
  }
};

TEST_F(CurveRecordTest, BinaryRecordsReadBackWhatWasWritten) {
  std::string bytes = Written(drawing_, "curves.bin");
  TevDrawing other;
  ASSERT_TRUE(ReadInto(bytes, other));
  ASSERT_EQ(ListCount(other.Entities()), 2);
  TEV_ARC_ENTITY* arc = FirstArc(other);
  ASSERT_EQ(arc->typeCode, TEV_TYPE_ARC);
  EXPECT_EQ(arc->Radius(), 3);
  EXPECT_EQ(arc->StartAngle(), 300);
  EXPECT_EQ(arc->EndAngle(), 420);
  EXPECT_EQ(arc->Centre().x, 1);
  EXPECT_EQ(arc->X[1], FirstArc(drawing_)->X[1]);
  EXPECT_EQ(arc->LineType()->name, "DASHED");
  EXPECT_EQ(arc->drawPass, 3) << "the file's draw pass is kept";
  TEV_CIRCLE_ENTITY* circle = LastCircle(other);
  ASSERT_EQ(circle->typeCode, TEV_TYPE_CIRCLE);
  EXPECT_EQ(circle->Radius(), 1.5);
  EXPECT_EQ(circle->Centre().y, 5);
  EXPECT_EQ(circle->color, 7);
  EXPECT_EQ(circle->LineType()->name, "HIDDEN");
  // Writing the read drawing again must give the same bytes, which also covers stored fields that
  // are not compared one by one above.
  EXPECT_EQ(Written(other, "again.bin"), bytes);
}

TEST_F(CurveRecordTest, ARecordCutShortAnywhereIsRefusedAndAddsNothing) {
  std::string bytes = Written(drawing_, "curves.bin");
  // Tries every length from the empty file to one byte short of the whole, so a cut falls inside
  // each field of both records. A new drawing each time keeps the rounds apart.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    TevDrawing other;
    ASSERT_FALSE(ReadInto(bytes.substr(0, cut), other)) << "cut at " << cut;
    // The list reader frees what it read of a failed file.
    ASSERT_EQ(ListCount(other.Entities()), 0) << "cut at " << cut;
  }
}

TEST_F(CurveRecordTest, APointCountOtherThanTheKindsIsRefused) {
  // Point count sits after the entity count and the type code.
  for (int32_t count : {0, 1, 3, 5, -1}) {
    // Fresh bytes for each count, so only one value is wrong at a time.
    std::string bytes = Written(drawing_, "curves.bin");
    // Two 4-byte numbers come first, hence offset 8. The arc is the first record and has 4 points,
    // so 3 and 5 are the near misses, and -1 tests a negative count.
    std::memcpy(bytes.data() + 8, &count, 4);
    TevDrawing other;
    EXPECT_FALSE(ReadInto(bytes, other)) << count;
    EXPECT_EQ(ListCount(other.Entities()), 0) << count;
  }
}

TEST_F(CurveRecordTest, KeywordRecordsReadBackAndTieToNodes) {
  std::string path = folder_ / "curves.gpd";
  // 60 letters, for the record written by hand further down.
  std::string longName(60, 'L');
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next)
      static_cast<TEV_ENTITY*>(n->item)->Write(nullptr, &out);
    // A record written field by field, as no entity would write it: most coordinates are left out
    // and the line type name is unknown.
    out.WriteBegin("CIRCLE");
    out.WriteInt("PCOUNT", 2);
    out.WriteDouble("X1", 2);
    out.WriteDouble("RADIUS", 2);
    out.WriteString("LINETYPE", longName);
    out.WriteEnd("CIRCLE");
    ASSERT_TRUE(out.Close());
  }
  std::string text = TevTempFolder::Read(path);
  EXPECT_NE(text.find("STARTANGLE=300"), std::string::npos) << text;
  EXPECT_NE(text.find("ENDANGLE=420"), std::string::npos);
  EXPECT_NE(text.find("LINETYPE=HIDDEN"), std::string::npos);

  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  // The two entities and the handmade record all arrive, so a strange line type name does not cost
  // the entity.
  ASSERT_EQ(TevReadGpdEntities(in, &other), 3);
  TEV_ARC_ENTITY* arc = FirstArc(other);
  EXPECT_EQ(arc->Radius(), 3);
  EXPECT_EQ(arc->EndAngle(), 420) << "taken as stored, no refit";
  EXPECT_EQ(arc->LineType()->name, "DASHED");
  // Only three of the arc's points are tied to nodes; the fourth, its centre, has none.
  for (int i = 0; i < 3; ++i) EXPECT_NE(arc->GetNode(i), nullptr) << "arc node " << i;
  // The circle is now second of three; the tail is the handmade record.
  auto* circle = static_cast<TEV_CIRCLE_ENTITY*>(other.Entities()->head->next->item);
  EXPECT_EQ(circle->Radius(), 1.5);
  EXPECT_NE(circle->GetNode(0), nullptr);
  EXPECT_NE(circle->GetNode(1), nullptr);
  TEV_CIRCLE_ENTITY* odd = LastCircle(other);
  EXPECT_EQ(odd->LineType()->name, "CONTINUOUS") << "a name longer than any line type's";
  // X1 in the file is index 1 here, so the keywords count points from zero.
  EXPECT_EQ(odd->X[1], 2);
}

}  // namespace
