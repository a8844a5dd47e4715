/*
 * Tests the slab hole entity by itself, without the mode that draws it. Holes are built from
 * corner lists in a drawing, then written and read back in both file formats, cloned, tied to and
 * untied from a slab, picked, drawn and turned into side faces. Drawing goes to a recording view,
 * which stores world lines apart from screen polylines, so a test can tell the finished hole from
 * the feedback shown while it has no handle. The link between hole and slab is held as handles on
 * both sides, so an entity needs its handle before it is linked.
 */
#include "elements/slab_hole_entity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "elements/slab_entity.h"
#include "core/dxf_document.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "output/face_model.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

// Keeps each world line with its pen and layer, and the screen polylines.
class HoleRecorder : public TevDrawingView {
 public:
  struct Line {
    int pen, layer;
    GeoSegment2 segment;
  };
  // Pen and layer are only remembered here; DrawWorldLine stamps the current pair on each line, so
  // tests can check what was selected when a line was drawn.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({pen_, layer_, {{x1, y1}, {x2, y2}}});
  }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // Ten pixels a metre, y downwards from 100.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = 10 * x, *sy = 100 - 10 * y; }
  // The array holds x and y in turn, two numbers a point. It is copied, so the record does not
  // depend on the caller's buffer.
  void DrawScreenPolyline(const int* xy, int points) override { polylines.emplace_back(xy, xy + 2 * points); }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // Forgets the shapes but keeps the current pen and layer.
  void Clear() { lines.clear(), polylines.clear(); }

  std::vector<Line> lines;
  std::vector<std::vector<int>> polylines;

 private:
  // -1 stands for nothing selected yet, so a line drawn before any selection shows up as such.
  int pen_ = -1, layer_ = -1;
};

class SlabHoleTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the test framework skip the test body, so no test runs without
  // its resources.
  void SetUp() override { ASSERT_TRUE(resources_.loaded); }

  TEV_SLAB_ENTITY* AddSlab() {
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    return slab;
  }

  // A hole on the corners, with a handle, in the drawing, child of the slab
  // when one is given.
  TEV_SLAB_HOLE_ENTITY* AddHole(const std::vector<GeoPoint2>& corners, TEV_SLAB_ENTITY* slab = nullptr) {
    auto* hole = new TEV_SLAB_HOLE_ENTITY(&drawing_);
    SetCorners(*hole, corners);
    hole->AssignHandle();
    drawing_.AddEntity(hole);
    // With true the link is made from both ends: the slab lists the hole among its children
    // without a separate AddChild.
    if (slab) hole->AddParent(slab, true);
    return hole;
  }

  // The old points go first, since a new hole already has two. An empty list leaves a hole without
  // points. The box is not refreshed, so tests that read it call ComputeExtents themselves.
  static void SetCorners(TEV_SLAB_HOLE_ENTITY& hole, const std::vector<GeoPoint2>& corners) {
    hole.RemovePoints(hole.PointCount());
    hole.AddPoints(static_cast<int>(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i) hole.SetPointXY(static_cast<int>(i), corners[i].x, corners[i].y);
  }

  // Returns the bytes that the given function writes to a file in the temporary folder. The file
  // is closed before it is read back, so that buffered output is in it. Calls with the same name
  // share one path.
  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name = "out.bin") {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  // Writes the entity as a keyword record and returns the file's text. The file stays in the
  // folder under its name, which lets a test read it back as a drawing's entities.
  std::string Keyword(TEV_ENTITY& e, const std::string& name = "hole.gpd") {
    std::string path = folder_ / name;
    {
      // The block ends the writer's life before the text is read. An empty DUMMY record follows
      // the entity; the reading test still counts one entity.
      GPD_FILE out(path, GPD_FILE_WRITE);
      e.Write(nullptr, &out);
      out.WriteBegin("DUMMY");
      out.WriteEnd("DUMMY");
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTestProgramResources resources_;
  TevDrawing drawing_;
  TevTempFolder folder_;
};

// The corners as text, for comparisons that show them.
std::string HoleCornerText(const std::vector<GeoPoint2>& corners) {
  // The stream's default precision is six significant digits, enough for the short coordinates
  // compared here.
  std::ostringstream out;
  for (const GeoPoint2& p : corners) out << " " << p.x << "," << p.y;
  return out.str();
}

// Really 4 wide and 3 high, counter-clockwise from (2, 2). The closing edge runs from (2, 5) back
// to (2, 2), and several tests look for it.
const std::vector<GeoPoint2> kHoleSquare = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};

TEST_F(SlabHoleTest, ANewHoleHasTwoPointsOnTheHoleLayerAndNoHandle) {
  TEV_SLAB_HOLE_ENTITY hole(&drawing_);
  EXPECT_EQ(hole.typeCode, TEV_TYPE_SLAB_HOLE);
  EXPECT_EQ(hole.PointCount(), 2);
  // Handle 0 marks a hole not yet in the drawing; DrawGeometry behaves differently until one is
  // assigned.
  EXPECT_EQ(hole.handle, 0);
  EXPECT_EQ(hole.workType, 0);
  EXPECT_EQ(drawing_.Layers().At(hole.layer)->name, "DÖŞEME BOŞLUĞU");
  EXPECT_EQ(TevEntityTypeName(hole.typeCode), "DÖŞEME BOŞLUĞU");
  EXPECT_STREQ(TevEntityRecordName(TevEntityKind(hole)), "SHOLE");
}

// -- binary record

class SlabHoleRecordTest : public SlabHoleTest {
 protected:
  // Puts together the expected record from two parts: the common bytes as the entity writes them,
  // and the work type as a hand-made integer. The hole here keeps its work type of 0, so a 1 read
  // back can only come from that integer.
  void SetUp() override {
    SlabHoleTest::SetUp();
    TEV_SLAB_HOLE_ENTITY hole(&drawing_);
    SetCorners(hole, kHoleSquare);
    hole.handle = 21;
    hole.color = 233;
    // No entity 20 exists in the drawing. The handle is plain data in the record and has to
    // survive the reading unresolved.
    hole.parents = {20};
    hole.notAllowedWorkingMode = TEV_MODE_ARCHITECTURAL;
    common_ = Written([&](TEV_FILE& f) { hole.WriteCommon(f); }, "common.bin");
    record_ = TevByteBuilder().Int(1).str();  // WORKTYPE
  }

  TEV_SLAB_HOLE_ENTITY* ReadList(TevDrawing& into, const std::string& bytes) {
    return TevReadOneEntityRecord<TEV_SLAB_HOLE_ENTITY>(folder_, into, TEV_TYPE_SLAB_HOLE, bytes);
  }

  std::string common_, record_;
};

TEST_F(SlabHoleRecordTest, TheRecordIsTheCommonRecordAndTheWorkTypeAndReadsBack) {
  TevDrawing other;
  TEV_SLAB_HOLE_ENTITY* hole = ReadList(other, common_ + record_);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->handle, 21);
  EXPECT_EQ(hole->workType, 1);
  EXPECT_EQ(hole->color, 233);
  EXPECT_EQ(hole->notAllowedWorkingMode, TEV_MODE_ARCHITECTURAL);
  ASSERT_EQ(hole->PointCount(), 4);
  EXPECT_EQ(hole->X[2], 6);
  EXPECT_EQ(hole->Y[3], 5);
  EXPECT_EQ(std::vector<int32_t>(hole->parents.begin(), hole->parents.end()), std::vector<int32_t>{20});
  // Writing the hole just read must give the same bytes, so a field that was lost or changed on
  // the way in would show even if it is not checked above.
  EXPECT_EQ(Written([&](TEV_FILE& f) { hole->Write(&f, nullptr); }, "back.bin"), common_ + record_);
}

TEST_F(SlabHoleRecordTest, CutFilesAreRefusedWhereverTheyEnd) {
  std::string whole = common_ + record_;
  // Tries each length from 0 to one byte short of the whole, which includes the cut exactly
  // between the common part and the work type. Each try gets a fresh drawing, so nothing is
  // carried over from the last one.
  for (size_t length = 0; length < whole.size(); ++length) {
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

// -- keyword record

TEST_F(SlabHoleTest, KeywordRecordEndsWithTheWorkTypeAndReadsBack) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare, slab);
  hole->workType = 1;
  hole->color = 77;
  std::string text = Keyword(*hole);
  ASSERT_NE(text.find("@BEGIN SHOLE\r\n"), std::string::npos);
  std::vector<std::string> keys;
  std::istringstream lines(text);
  // Collects the text before the first '=' of each line. Lines such as @BEGIN have none and are
  // passed over, and the carriage return that getline leaves at the end is cut off with the value.
  for (std::string line; std::getline(lines, line);)
    if (size_t equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), "WORKTYPE") << "after the common keys";

  TevDrawing other;
  GPD_FILE in(folder_ / "hole.gpd", GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = dynamic_cast<TEV_SLAB_HOLE_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->head->item));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->workType, 1);
  EXPECT_EQ(back->color, 77);
  EXPECT_EQ(HoleCornerText(back->Corners()), HoleCornerText(kHoleSquare));
  EXPECT_EQ(back->parents, hole->parents);
  // The second writing has to match the first to the letter, which also covers keys not compared
  // one by one.
  EXPECT_EQ(Keyword(*back, "again.gpd"), text);
}

// -- copies and the slab

TEST_F(SlabHoleTest, ACloneKeepsTheCommonFieldsAndTheWorkType) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare, slab);
  hole->workType = 1;
  hole->color = 12;
  hole->notAllowedWorkingMode = TEV_MODE_ARCHITECTURAL;
  // Fills the box before cloning, so that the check of box.x2 at the end has a value to find in
  // the copy.
  hole->ComputeExtents();
  // The clone has the same handle as the original, so it is held here and not added to the drawing
  // beside it.
  std::unique_ptr<TEV_ENTITY> copy(hole->Clone());
  auto* twin = dynamic_cast<TEV_SLAB_HOLE_ENTITY*>(copy.get());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->handle, hole->handle);
  EXPECT_EQ(twin->workType, 1);
  EXPECT_EQ(twin->color, 12);
  EXPECT_EQ(twin->notAllowedWorkingMode, TEV_MODE_ARCHITECTURAL);
  EXPECT_EQ(twin->layer, hole->layer);
  EXPECT_EQ(HoleCornerText(twin->Corners()), HoleCornerText(kHoleSquare));
  EXPECT_EQ(twin->parents, hole->parents);
  EXPECT_EQ(twin->box.x2, 6);
}

TEST_F(SlabHoleTest, DetachingLeavesTheSlabsChildrenAndAddingJoinsThemOnce) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  TEV_SLAB_HOLE_ENTITY* other = AddHole(kHoleSquare, slab);
  TEV_SLAB_HOLE_ENTITY* hole = AddHole({{7, 7}, {8, 7}, {8, 8}}, slab);
  ASSERT_EQ(hole->Slab(), slab);
  // Only the slab's side of the link is cut. The hole keeps the slab's handle in its parents, and
  // that is how OnAdded finds the slab again.
  hole->DetachFromNodes();
  EXPECT_EQ(std::vector<int32_t>(slab->children.begin(), slab->children.end()), std::vector<int32_t>{other->handle});
  EXPECT_EQ(hole->parents.size(), 1u) << "the hole still names its slab";
  hole->OnAdded();
  // The second call must not list the hole twice. The hole rejoins at the end of the children,
  // after the other one.
  hole->OnAdded();
  EXPECT_EQ(std::vector<int32_t>(slab->children.begin(), slab->children.end()),
            (std::vector<int32_t>{other->handle, hole->handle}));
}

TEST_F(SlabHoleTest, AHoleWithoutItsSlabIsLeftAsItIs) {
  TEV_SLAB_HOLE_ENTITY* orphan = AddHole(kHoleSquare);
  // The two ways of having no slab: a parent handle that leads to no entity, and below it a parent
  // that exists but is a hole. Slab() has to answer null for both, and the calls in the loop must
  // get along with that.
  orphan->parents = {999};  // no such entity
  TEV_SLAB_HOLE_ENTITY* onHole = AddHole({{7, 7}, {8, 7}, {8, 8}}, nullptr);
  onHole->AddParent(orphan, true);  // parent 0 is no slab
  for (TEV_SLAB_HOLE_ENTITY* hole : {orphan, onHole}) {
    EXPECT_EQ(hole->Slab(), nullptr);
    hole->DetachFromNodes();
    hole->OnAdded();
    hole->UpdateFromRelated();
    hole->ComputeExtents();
  }
  EXPECT_EQ(HoleCornerText(orphan->Corners()), HoleCornerText(kHoleSquare));
  EXPECT_EQ(orphan->box.x1, 2);
}

// -- picking and extents

TEST_F(SlabHoleTest, InsideIsAHitAndDistanceIsToTheNearestEdgeTheClosingOneIncluded) {
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare);
  // The tolerance given to HitTest is 0.1, far less than the distances of the outside points. At
  // (4, 3.5) the bottom and top edges are both 1.5 away; (9, 6) is nearest to the corner (6, 5), 3
  // across and 1 up.
  struct Case {
    GeoPoint2 point;
    bool hit;
    double distance;
  } cases[] = {
      {{3, 3}, true, 1},        // inside: the distance is still to an edge
      {{4, 3.5}, true, 1.5},
      {{1, 3}, false, 1},       // beside the closing edge (2,5)-(2,2)
      {{4, 7}, false, 2},
      {{9, 6}, false, std::hypot(3, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hole->HitTest(c.point, 0.1), c.hit) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(hole->DistanceTo(c.point), c.distance, 1e-12) << c.point.x << "," << c.point.y;
  }

  SetCorners(*hole, {{3, 3}});
  EXPECT_FALSE(hole->HitTest({3, 3}, 0.1)) << "one corner encloses nothing";
  // A single corner still has a distance, here 5 from the sides 3 and 4. With no corners there is
  // nothing to measure to, and the far-away value is returned.
  EXPECT_NEAR(hole->DistanceTo({6, 7}), 5, 1e-12);
  SetCorners(*hole, {});
  EXPECT_EQ(hole->DistanceTo({0, 0}), TEV_FAR_AWAY);
}

TEST_F(SlabHoleTest, ASelectionBoxFindsTheHoleWhereItCrossesAnEdge) {
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare);
  // Gives the sides of a selection box in order round it, each starting where the last one ended.
  auto quad = [](double x1, double y1, double x2, double y2) {
    std::array<GeoSegment2, 4> sides = {GeoSegment2{{x1, y1}, {x2, y1}}, GeoSegment2{{x2, y1}, {x2, y2}},
                                        GeoSegment2{{x2, y2}, {x1, y2}}, GeoSegment2{{x1, y2}, {x1, y1}}};
    return sides;
  };
  // Only crossing an edge counts: a box wholly inside the hole and one wholly round it both miss.
  // The first case touches nothing but the closing edge, so it fails if that edge is left out.
  struct Case {
    const char* what;
    std::array<GeoSegment2, 4> box;
    bool crosses;
  } cases[] = {
      {"over the closing edge only", quad(1, 3, 3, 4), true},
      {"over the top edge", quad(3, 4, 4, 6), true},
      {"inside the hole", quad(3, 3, 4, 4), false},
      {"round the whole hole", quad(0, 0, 8, 8), false},
      {"beside it", quad(7, 1, 9, 6), false},
  };
  for (const Case& c : cases) {
    GeoSegment2 sides[4] = {c.box[0], c.box[1], c.box[2], c.box[3]};
    EXPECT_EQ(hole->IntersectsPolygon(sides), c.crosses) << c.what;
  }
}

TEST_F(SlabHoleTest, ExtentsAreTheCornersBoxAndGrowTheDrawings) {
  // The limits come from different corners, with the second giving the least x and the third the
  // least y, so a box taken from the first corners alone would not pass.
  TEV_SLAB_HOLE_ENTITY* hole = AddHole({{2, 5}, {-3, 1}, {6, -2}, {4, 7.5}});
  hole->ComputeExtents();
  EXPECT_EQ(hole->box.x1, -3);
  EXPECT_EQ(hole->box.y1, -2);
  EXPECT_EQ(hole->box.x2, 6);
  EXPECT_EQ(hole->box.y2, 7.5);
  const auto* header = drawing_.Document()->header;
  // The drawing's extents are checked only as bounds, as they have to contain the hole but need
  // not equal its box.
  EXPECT_LE(header->extentsMin.x, -3);
  EXPECT_GE(header->extentsMax.y, 7.5);
}

// -- drawing

class SlabHoleDrawTest : public SlabHoleTest {
 protected:
  HoleRecorder view_;
};

TEST_F(SlabHoleDrawTest, AHoleDrawsItsClosedPolygonOnlyInItsWorkingMode) {
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare);
  hole->color = 44;
  hole->workType = TEV_MODE_FORMWORK;
  // Sets the working mode directly to the one that does not match the hole's work type. The same
  // hole must draw nothing here and its four edges after the switch below.
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  hole->Draw(view_);
  EXPECT_TRUE(view_.lines.empty()) << "a formwork hole in the architectural plan";
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  hole->Draw(view_);
  ASSERT_EQ(view_.lines.size(), 4u);
  for (const HoleRecorder::Line& line : view_.lines) {
    EXPECT_EQ(line.pen, 44);
    EXPECT_EQ(line.layer, hole->layer);
  }
  EXPECT_EQ(view_.lines[3].segment.p1.y, 5) << "the closing edge last";
  EXPECT_EQ(view_.lines[3].segment.p2.x, 2);
  EXPECT_EQ(view_.lines[3].segment.p2.y, 2);
}

TEST_F(SlabHoleDrawTest, FewCornersDrawEachEdgeOnce) {
  const struct {
    std::vector<GeoPoint2> corners;
    size_t lines;
  } cases[] = {{{{1, 1}, {4, 1}}, 1}, {{{1, 1}}, 1}, {{}, 0}};
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare);
  for (const auto& c : cases) {
    view_.Clear();
    SetCorners(*hole, c.corners);
    hole->Draw(view_);
    EXPECT_EQ(view_.lines.size(), c.lines) << c.corners.size() << " corners";
  }
}

TEST_F(SlabHoleDrawTest, TheFeedbackIsTheMovingEdgeInPixelsUntilTheHoleHasAHandle) {
  TEV_SLAB_HOLE_ENTITY pending(&drawing_);
  SetCorners(pending, {{1, 1}, {4, 1}, {4, 3}});
  pending.DrawGeometry(view_);
  EXPECT_TRUE(view_.lines.empty());
  ASSERT_EQ(view_.polylines.size(), 1u);
  // At ten pixels a metre with y down from 100, (4, 1) becomes (40, 90) and (4, 3) becomes (40,
  // 70). The fixed edge from (1, 1) to (4, 1) is not sent again.
  EXPECT_EQ(view_.polylines[0], (std::vector<int>{40, 90, 40, 70})) << "from the second-last point to the last";

  view_.Clear();
  pending.SetStateFlags(TEV_STATE_HIDDEN, true);
  pending.DrawGeometry(view_);
  EXPECT_TRUE(view_.polylines.empty());

  // AddHole assigns a handle, which turns the same call from pixel feedback into drawing the
  // polygon as world lines.
  TEV_SLAB_HOLE_ENTITY* added = AddHole(kHoleSquare);
  added->DrawGeometry(view_);
  EXPECT_TRUE(view_.polylines.empty());
  EXPECT_EQ(view_.lines.size(), 4u) << "in the drawing: the hole itself";
}

TEST_F(SlabHoleDrawTest, GripsAtCornersAndEdgeMiddlesOnlyWhenSelected) {
  TEV_SLAB_HOLE_ENTITY* hole = AddHole(kHoleSquare);
  hole->DrawGrips(view_);
  EXPECT_TRUE(view_.polylines.empty());
  hole->Select();
  ASSERT_TRUE(hole->Selected());
  // Cleared again so that only what DrawGrips sends is counted: four corners and four edge
  // middles.
  view_.Clear();
  hole->DrawGrips(view_);
  EXPECT_EQ(view_.polylines.size(), 8u);
}

// -- faces

TEST_F(SlabHoleTest, SideFacesAreOneQuadPerEdgeBetweenTheLevels) {
  // The second and third corners coincide, so of the four edges one has no length and three faces
  // remain.
  TEV_SLAB_HOLE_ENTITY* hole = AddHole({{2, 2}, {6, 2}, {6, 2}, {2, 5}});
  TEV_FACE_MODEL model;
  hole->AddSideFaces(model, -0.2, 0.1);
  ASSERT_EQ(model.Objects().size(), 1u);
  const auto& faces = model.Objects()[0]->faces;
  ASSERT_EQ(faces.size(), 3u) << "the edge of equal ends gives none";
  for (const auto& face : faces) {
    ASSERT_EQ(face->vertices.size(), 4u);
    // In each quad the first vertex is at the lower level and the third, across from it, at the
    // upper one.
    EXPECT_DOUBLE_EQ(face->vertices[0].z, -0.2);
    EXPECT_DOUBLE_EQ(face->vertices[2].z, 0.1);
  }
  EXPECT_EQ(faces[2]->vertices[0].x, 2) << "the closing edge from the last corner";
  EXPECT_EQ(faces[2]->vertices[0].y, 5);
  EXPECT_EQ(faces[2]->vertices[1].y, 2);
}

}  // namespace
