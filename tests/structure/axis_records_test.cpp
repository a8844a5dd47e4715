// The axis's file records: the binary one keeps every stored field, the
// keyword one its eleven keys (the rest come from the current settings),
// and a binary record cut short is refused with the damaged-file message,
// leaving what the list already held. The file readers' fuzz seeds of
// axes read whole.
#include <gtest/gtest.h>

#include <string>

#include "core/list.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/gpd_file.h"
#include "model/gpd_project_file.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/structure/axis_fixture.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/temp_folder.h"

namespace {

// The fields the keyword record holds.
void ExpectSameKeywordFields(const TEV_AXIS_ENTITY& back, const TEV_AXIS_ENTITY& axis) {
  // The comparisons are exact for the numbers too, so the text record must print enough digits to
  // give back the same values.
  EXPECT_EQ(back.labelRadius, axis.labelRadius);
  EXPECT_EQ(back.leftX, axis.leftX);
  EXPECT_EQ(back.leftY, axis.leftY);
  EXPECT_EQ(back.rightX, axis.rightX);
  EXPECT_EQ(back.rightY, axis.rightY);
  EXPECT_EQ(back.lineIn, axis.lineIn);
  EXPECT_EQ(back.lineOut, axis.lineOut);
  EXPECT_EQ(back.colorIn, axis.colorIn);
  EXPECT_EQ(back.colorOut, axis.colorOut);
  EXPECT_EQ(back.leftDelta, axis.leftDelta);
  EXPECT_EQ(back.rightDelta, axis.rightDelta);
  EXPECT_EQ(back.X[0], axis.X[0]);
  EXPECT_EQ(back.Y[0], axis.Y[0]);
  EXPECT_EQ(back.X[1], axis.X[1]);
  EXPECT_EQ(back.Y[1], axis.Y[1]);
  // Compared as C strings, up to the terminator, so whatever a fixed-size field may hold after it
  // does not count.
  EXPECT_EQ(std::string(back.entityId.c_str()), std::string(axis.entityId.c_str()));
  EXPECT_EQ(back.handle, axis.handle);
}

// The fields only the binary record holds.
void ExpectSameBinaryOnlyFields(const TEV_AXIS_ENTITY& back, const TEV_AXIS_ENTITY& axis) {
  EXPECT_EQ(back.labelFont, axis.labelFont);
  EXPECT_EQ(back.labelTextColor, axis.labelTextColor);
  EXPECT_EQ(back.labelColor, axis.labelColor);
  EXPECT_EQ(back.leftLabelShown, axis.leftLabelShown);
  EXPECT_EQ(back.rightLabelShown, axis.rightLabelShown);
  EXPECT_EQ(back.infoTextShown, axis.infoTextShown);
  EXPECT_EQ(back.infoFont, axis.infoFont);
  EXPECT_EQ(back.infoTextHeight, axis.infoTextHeight);
  EXPECT_EQ(back.infoDistance, axis.infoDistance);
  EXPECT_EQ(back.infoTextColor, axis.infoTextColor);
  EXPECT_EQ(back.innerLineShown, axis.innerLineShown);
  EXPECT_EQ(back.horizontalLabelText, axis.horizontalLabelText);
  EXPECT_EQ(back.extendToBorder, axis.extendToBorder);
}

// Both helpers write the drawing's axis to a file and hand back its bytes, so a test can search
// them, cut them short or feed them to a second drawing.
class AxisRecordTest : public AxisFixture {
 protected:
  // A filled axis of the drawing, named and at its own points.
  TEV_AXIS_ENTITY* FilledAxis() {
    auto* axis = TEV_AXIS_ENTITY::MakeFilled(&drawing_);
    axis->SetEntityId("B'");
    // The points replace those of the filled axis. They run left to right at one height and are
    // exact in binary, so neither the direction rule nor rounding gives a reason for them to
    // change.
    axis->SetPointXY(0, 1.5, 2.25);
    axis->SetPointXY(1, 9.75, 2.25);
    axis->AssignHandle();
    drawing_.AddEntity(axis);
    return axis;
  }

  // The whole entity list is written, so the result covers every axis added so far. The writer is
  // closed and destroyed before the file is read.
  std::string BinaryList() {
    std::string path = folder_ / "axes.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  std::string KeywordRecord(TEV_AXIS_ENTITY& axis) {
    std::string path = folder_ / "axis.gpd";
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      // The first argument is the binary file and the second the keyword one; passing null for the
      // first selects the keyword record.
      axis.Write(nullptr, &out);
      // An empty block follows the axis; the reader test still expects a count of one entity.
      out.WriteBegin("DUMMY");
      out.WriteEnd("DUMMY");
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTempFolder folder_;
};

TEST_F(AxisRecordTest, TheBinaryRecordKeepsEveryStoredField) {
  TEV_AXIS_ENTITY* axis = FilledAxis();
  TevDrawing other;
  // Read into a second drawing, so nothing can be taken over from the axis still in memory.
  auto* back = TevReadOneEntityList<TEV_AXIS_ENTITY>(folder_, other, BinaryList());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->typeCode, TEV_TYPE_AXIS);
  ExpectSameKeywordFields(*back, *axis);
  ExpectSameBinaryOnlyFields(*back, *axis);
  // A rebuild after loading must not lengthen the axis again, so the applied deltas have to equal
  // the stored ones straight after the read.
  EXPECT_EQ(back->appliedLeftDelta, axis->leftDelta) << "the stored points hold the lengthening";
  EXPECT_EQ(back->appliedRightDelta, axis->rightDelta);
  // The layer is checked by name through the new drawing's own table, since the index is only
  // meaningful there.
  EXPECT_EQ(other.Layers().At(back->circleLayer)->name, "AKS DAİRESİ");
}

TEST_F(AxisRecordTest, TheKeywordRecordKeepsItsKeysAndTakesTheRestFromTheSettings) {
  TEV_AXIS_ENTITY* axis = FilledAxis();
  const std::string text = KeywordRecord(*axis);
  ASSERT_NE(text.find("@BEGIN AXIS\r\n"), std::string::npos);
  // The search puts a line feed before each key, so a key counts only at the start of a line and
  // not inside another word.
  for (const char* key : {"LABELRAD=", "LEFTX=", "LEFTY=", "RIGHTX=", "RIGHTY=", "LINEIN=", "LINEOUT=", "COLORIN=",
                          "COLOROUT=", "LEFTDELTA=", "RIGHTDELTA="})
    EXPECT_NE(text.find(std::string("\n") + key), std::string::npos) << key;

  // Never added to the drawing; it serves as the expected value for the fields that the keyword
  // record leaves out.
  const TEV_AXIS_ENTITY fresh(&drawing_);  // what the current settings give
  TevDrawing other;
  GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  // List items are untyped pointers, so the item is first cast to the base class; the dynamic_cast
  // then checks that the reader really made an axis.
  auto* back = dynamic_cast<TEV_AXIS_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->head->item));
  ASSERT_NE(back, nullptr);
  ExpectSameKeywordFields(*back, *axis);
  // Compared with the fresh axis and not the written one: these fields must come from the
  // settings.
  ExpectSameBinaryOnlyFields(*back, fresh);
  EXPECT_EQ(back->appliedLeftDelta, axis->leftDelta);
  EXPECT_EQ(back->appliedRightDelta, axis->rightDelta);
}

TEST_F(AxisRecordTest, ABinaryRecordCutShortIsRefusedAsDamagedAndTheListKeepsWhatItHeld) {
  FilledAxis();
  const std::string whole = BinaryList();
  TevDrawing other;
  // An axis already in the list before the failing reads; each pass checks that it is still the
  // same object and still the only one.
  auto* kept = new TEV_AXIS_ENTITY(&other);
  kept->SetPointXY(0, 0, 1);
  kept->SetPointXY(1, 5, 1);
  kept->AssignHandle();
  other.AddEntity(kept);
  // Every cut from 8 bytes up to one byte short of the whole file is tried, so the record breaks
  // off inside each of its fields in turn.
  for (size_t length = 8; length < whole.size(); ++length) {
    TEV_FILE in(folder_.Write("cut.bin", whole.substr(0, length)), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(TevReadEntityList(other.Entities(), in, &other)) << "cut after " << length << " bytes";
    EXPECT_TRUE(in.Failed());
    // A new policy for each cut, so the count of one notice belongs to this failure alone.
    TevFixedAnswers policy;
    in.ReportFailure(policy);
    ASSERT_EQ(policy.Notices().size(), 1u) << length;
    EXPECT_EQ(policy.Notices()[0].textId, 23291) << length;
    EXPECT_NE(policy.Notices()[0].text.find("bozuk"), std::string::npos) << length;
    // Fatal on failure, because the next line relies on the list having a head.
    ASSERT_EQ(ListCount(other.Entities()), 1) << "cut after " << length << " bytes: nothing half-read is added";
    EXPECT_EQ(other.Entities()->head->item, kept);
    EXPECT_EQ(kept->X[1], 5);
  }
}

TEST_F(AxisRecordTest, TheReadersFuzzSeedsOfAxesReadWhole) {
  // The binary seed: the story's nodes, then its entity list.
  TEV_FILE in(std::string(TEV_FUZZ_CORPUS) + "/binary_reader/axes.bin", TEV_FILE_READ, nullptr);
  TevDrawing read;
  int32_t nodes = 0;
  ASSERT_TRUE(in.ReadCount(nodes, 4));
  EXPECT_EQ(nodes, 3) << "the three crossings of the axes";
  for (int32_t i = 0; i < nodes; ++i) {
    TEV_NODE* node = TEV_NODE::Read(in, &read);
    ASSERT_NE(node, nullptr);
    // A crossing node read from the file must still name an axis that defines it, since zero
    // stands for none.
    EXPECT_NE(node->firstDefining, 0);
    // The nodes go into the drawing before the entity list is read, in the order the file holds
    // them.
    ListInsert(read.Nodes(), TEV_LIST_TAIL, node);
  }
  ASSERT_TRUE(TevReadEntityList(read.Entities(), in, &read));
  // Nothing may be left over: a reader that took too few bytes could still return true.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(ListCount(read.Entities()), 4);

  TevProject project("");
  TevFixedAnswers policy;
  ASSERT_TRUE(TevLoadGpdFile(std::string(TEV_FUZZ_CORPUS) + "/gpd_reader/axes.gpd", project, policy));
  ASSERT_NE(project.GetStory(0), nullptr);
  TevDrawing* story = project.GetStory(0)->Drawing();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(ListCount(story->Entities()), 4);
  for (TevListNode* n = story->Entities()->head; n; n = n->next)
    EXPECT_EQ(static_cast<TEV_ENTITY*>(n->item)->typeCode, TEV_TYPE_AXIS);
}

}  // namespace
