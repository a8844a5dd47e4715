// Beams read from story files stop at the faces of the columns they end in,
// whatever the file: a keyword file whose column has no usable handle, and
// a binary story that lists its beams before their columns.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/segment_record.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/gpd_project_file.h"
#include "model/node.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// A story of two beams ending in a 40 cm column on the node (4, 0): K1 from
// (0, 0), read before the column, and K2 up to (4, 3), read after it. The
// column's handle line is the case's.
std::string KeywordStory(const std::string& columnHandleLine) {
  return "GPD2\r\n"
         "@BEGIN PROJECT\r\nPROJECT_NAME=KIRIS\r\nSTORY_COUNT=1\r\nNEXT_HANDLE=7\r\n@END PROJECT\r\n"
         "@BEGIN STORY\r\nSTORY_NAME=ZEMIN\r\nHEIGHT=2.8\r\n@END STORY\r\n"
         "@BEGIN COUNTERS\r\n@END COUNTERS\r\n"
         "@BEGIN BEAM\r\nHANDLE=2\r\nENTITYID=K1\r\nTHICKNESS=0.25\r\nDELTA=0.125\r\nPCOUNT=2\r\n"
         "X1=4\r\nSUBTYPE=5\r\nHEIGHT=0.5\r\n@END BEAM\r\n"
         "@BEGIN COLUMN\r\n" +
         columnHandleLine +
         "ENTITYID=S1\r\nNOT_ALLOWED_WORKING_MODE=2\r\nCOLOR=4\r\nPCOUNT=4\r\n"
         "X0=3.8\r\nY0=0.2\r\nX1=4.2\r\nY1=0.2\r\nX2=4.2\r\nY2=-0.2\r\nX3=3.8\r\nY3=-0.2\r\n"
         "COL_PX_ENABLED=1\r\nCOL_NY_ENABLED=1\r\nDELTAX=0.2\r\nDELTAY=0.2\r\nXLENGTH=0.4\r\nYLENGTH=0.4\r\n"
         "ORIGINX=4\r\nROTATED=1\r\nDIRECTION=1\r\n@END COLUMN\r\n"
         "@BEGIN BEAM\r\nHANDLE=3\r\nENTITYID=K2\r\nTHICKNESS=0.25\r\nDELTA=0.125\r\nPLANANGLE=90\r\nPCOUNT=2\r\n"
         "X0=4\r\nX1=4\r\nY1=3\r\nSUBTYPE=5\r\nHEIGHT=0.5\r\n@END BEAM\r\n"
         "@BEGIN DUMMY\r\n@END DUMMY\r\n";
}

TEV_BEAM_ENTITY* BeamNamed(TevDrawing& drawing, const std::string& name) {
  for (auto* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities()))
    if (beam->entityId == name) return beam;
  return nullptr;
}

// The end of the beam's face (TEV_SIDE_LEFT or TEV_SIDE_RIGHT) nearer the
// point.
GeoPoint2 FaceEndNear(const TEV_BEAM_ENTITY& beam, int face, const GeoPoint2& point) {
  for (TevListNode* n = beam.outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    if (e->colour != face) continue;
    GeoPoint2 a{e->x1, e->y1}, b{e->x2, e->y2};
    return GeoDistance2(a, point) < GeoDistance2(b, point) ? a : b;
  }
  ADD_FAILURE() << beam.entityId.str() << " has no face " << face;
  return point;
}

int Caps(const TEV_BEAM_ENTITY& beam) {
  int caps = 0;
  for (TevListNode* n = beam.outline->head; n; n = n->next) {
    int kind = static_cast<const TevSegmentRecord*>(n->item)->colour;
    caps += kind == TEV_SIDE_START_CAP || kind == TEV_SIDE_END_CAP;
  }
  return caps;
}

// K1 along y = 0 stops at the column's side x = 3.8, K2 along x = 4 at its
// side y = 0.2; each keeps the cap of its free end only.
void ExpectCutAtTheColumn(TevDrawing& drawing) {
  const GeoPoint2 node{4, 0};
  TEV_BEAM_ENTITY* k1 = BeamNamed(drawing, "K1");
  TEV_BEAM_ENTITY* k2 = BeamNamed(drawing, "K2");
  ASSERT_TRUE(k1 && k2);
  for (int face : {TEV_SIDE_LEFT, TEV_SIDE_RIGHT}) {
    EXPECT_NEAR(FaceEndNear(*k1, face, node).x, 3.8, 1e-9) << "K1 face " << face;
    EXPECT_NEAR(FaceEndNear(*k2, face, node).y, 0.2, 1e-9) << "K2 face " << face;
  }
  EXPECT_EQ(Caps(*k1), 1) << "no cap inside the column";
  EXPECT_EQ(Caps(*k2), 1);
}

class BeamStoryFilesTest : public StoryFixture {
 protected:
  TevTempFolder folder_;
  TevFixedAnswers policy_;
};

}  // namespace

// However the file leaves the column without a handle, the column is read
// with a handle of its own, stands on its node and cuts both beams.
TEST_F(BeamStoryFilesTest, AKeywordColumnWithoutAUsableHandleGetsOneAndCutsItsBeams) {
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"zero", "HANDLE=0\r\n"},   {"negative", "HANDLE=-4\r\n"}, {"empty", "HANDLE=\r\n"},
      {"not a number", "HANDLE=S1\r\n"}, {"missing", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = folder_.Write("kiris.gpd", KeywordStory(c.line));
    TevProject read("");
    ASSERT_TRUE(TevLoadGpdFile(path, read, policy_));
    ASSERT_EQ(read.StoryCount(), 1);
    TevDrawing& drawing = *read.GetStory(0)->Drawing();
    ASSERT_NE(windows_.WindowOf(*read.GetStory(0)), nullptr) << "read into its story window";

    std::vector<TEV_COLUMN_ENTITY*> columns;
    for (auto* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing.Entities())) columns.push_back(column);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(ListCount(drawing.Entities()), 3) << "nothing else of the story is lost";
    TEV_COLUMN_ENTITY* column = columns[0];
    EXPECT_EQ(column->entityId.str(), "S1");
    EXPECT_GT(column->handle, 0);
    std::set<int32_t> handles;
    for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) handles.insert(entity->handle);
    EXPECT_EQ(handles.size(), 3u) << "every handle its own";
    EXPECT_EQ(drawing.GetEntityById(column->handle), column);
    TEV_NODE* node = drawing.FindNodeAt(4, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->FirstColumn(), column);
    ExpectCutAtTheColumn(drawing);
    EXPECT_TRUE(policy_.Notices().empty());
  }
}

// Beams drawn before their columns come first in the story's entity list.
// The reader takes the whole list before anything looks a column up by its
// node, so the beams are cut at the columns listed after them: on the
// program's open of the story, and when the list is read into a drawing
// that already holds the file's nodes.
TEST_F(BeamStoryFilesTest, ABinaryStoryListingBeamsBeforeTheirColumnsCutsThem) {
  Beam(0, 0, 4, 0)->entityId = "K1";
  Beam(4, 0, 4, 3)->entityId = "K2";
  Column(4, 0);
  Regenerate();
  ASSERT_NE(dynamic_cast<TEV_BEAM_ENTITY*>(static_cast<TEV_ENTITY*>(Drawing().Entities()->head->item)), nullptr);
  ExpectCutAtTheColumn(Drawing());

  {
    SCOPED_TRACE("the story opened with its project");
    std::string path = folder_ / "ev.prj";
    ASSERT_TRUE(project_.Save(path, true, policy_));
    TevProject reopened("");
    ASSERT_TRUE(reopened.Load(path, policy_));
    ASSERT_TRUE(reopened.GetStory(1)->LoadDrawing());
    ExpectCutAtTheColumn(*reopened.GetStory(1)->Drawing());
  }

  SCOPED_TRACE("the nodes, then the entity list, then a regeneration");
  std::string path = folder_ / "story.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(out.WriteInt(ListCount(Drawing().Nodes())));
    for (TevListNode* n = Drawing().Nodes()->head; n; n = n->next) ASSERT_TRUE(static_cast<TEV_NODE*>(n->item)->Write(out));
    ASSERT_TRUE(TevWriteEntityList(Drawing().Entities(), out));
    ASSERT_TRUE(out.Close());
  }
  TevDrawing& into = Drawing(0);
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  int32_t nodes = 0;
  ASSERT_TRUE(in.ReadInt(nodes));
  for (int32_t i = 0; i < nodes; ++i) {
    TEV_NODE* node = TEV_NODE::Read(in, &into);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(into.AddNode(node));
  }
  ASSERT_TRUE(TevReadEntityList(into.Entities(), in, &into));
  Regenerate(0);
  ExpectCutAtTheColumn(into);
}
