/*
 * Checks the plan geometry, labels, drawing and 3D bodies of structural members against
 * hand-computed coordinates. A test places members and columns in the fixture's drawing, lets them
 * build or rebuild their outline, and reads the result back through small helpers that copy the
 * outline list into plain edges. Outlines are cut by columns and by other members at a shared
 * node, so the order in which things are placed, joined and rebuilt matters. Questions to the user
 * go through an answer policy, and drawing goes into a recording view, so neither needs a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/segment_record.h"
#include "model/drawing_view.h"
#include "model/edit_transaction.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/message_box_policy.h"
#include "view/text_record.h"

namespace {

// One outline segment copied out of the beam, with the side it belongs to as its kind.
struct Edge {
  GeoSegment2 segment;
  int kind;
};

// Walks the outline list from its head and copies each segment by value. A vector taken before a
// join or rebuild therefore keeps the old coordinates and can be compared with a later one. The
// cast is unchecked: the outline list has to hold segment records.
std::vector<Edge> Edges(const TEV_BEAM_ENTITY& beam) {
  std::vector<Edge> edges;
  for (TevListNode* n = beam.outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    // The outline stores the side of an edge in the record's colour field, which is why the kind
    // is read from there.
    edges.push_back({{{e->x1, e->y1}, {e->x2, e->y2}}, e->colour});
  }
  return edges;
}

int CountKind(const TEV_BEAM_ENTITY& beam, int kind) {
  int n = 0;
  for (const Edge& e : Edges(beam)) n += e.kind == kind;
  return n;
}

// Returns a pointer into the vector passed in, or null if no edge has the kind. With a temporary
// from Edges() the pointer lasts until the end of the full expression, long enough to be used as
// an argument but not to be stored.
const Edge* FirstOfKind(const std::vector<Edge>& edges, int kind) {
  for (const Edge& e : edges)
    if (e.kind == kind) return &e;
  return nullptr;
}

// Cuts and mitres come from floating-point intersections, so points are compared within 1e-9 and
// not exactly.
void ExpectPoint(const GeoPoint2& got, const GeoPoint2& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

class BeamGeometryTest : public BeamFixture {};

// A slab as far as a member sees one: a child of type 7.
class SlabStandIn : public TEV_ENTITY {
 public:
  explicit SlabStandIn(TevDrawing* drawing) : TEV_ENTITY(drawing, 0) { InitType(TEV_TYPE_SLAB); }
  TEV_ENTITY* Clone() const override { return nullptr; }
};

// The left face lies at the offset above the axis and the right face one width below that. With
// width 0.25, offset 0 gives faces at 0 and -0.25, and offset 0.25 gives 0.25 and 0. Corners run
// left i, right i, right j, left j.
TEST_F(BeamGeometryTest, CornersFollowTheOffsetOfTheAxisFromTheLeftFace) {
  struct Case {
    double offset;
    GeoPoint2 corners[4];
  } cases[] = {
      {0, {{0, 0}, {0, -0.25}, {4, -0.25}, {4, 0}}},
      {0.25, {{0, 0.25}, {0, 0}, {4, 0}, {4, 0.25}}},
  };
  double y = 0;  // each case on a line of its own
  for (const Case& c : cases) {
    auto at = [&](const GeoPoint2& p) { return GeoPoint2{p.x, p.y + y}; };
    TEV_BEAM_ENTITY* beam = Member(0, y, 4, y, 0.25, c.offset);
    for (int k = 0; k < 4; ++k) ExpectPoint(beam->corners[k], at(c.corners[k]), "corner " + std::to_string(k));
    std::vector<Edge> edges = Edges(*beam);
    // Stops the test here if the count is off, since the next loop indexes four edges.
    ASSERT_EQ(edges.size(), 4u);
    // A free member has one edge of each kind 0 to 3, so the index doubles as the expected kind.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(edges[k].kind, k) << "edges in kind order";
    // Outline points are numbered differently from corners: outline point 4 is the right end j,
    // which is corner 2.
    ExpectPoint(beam->GetOutlinePoint(4), at(c.corners[2]), "right end j");
    EXPECT_DOUBLE_EQ(beam->box.y1, at(c.corners[1]).y);
    // Ten units apart, the next beam cannot share a node with this one, so no join disturbs its
    // corners.
    y += 10;
  }
}

TEST_F(BeamGeometryTest, CornerOfTwoBeamsMitresTheFacingFaces) {
  // One beam along x ending at (4, 0), one along y starting there: both centred, 0.25 wide.
  TEV_BEAM_ENTITY* along = Member(0, 0, 4, 0);
  // Heading up, this beam has its left face at x = 3.875 and its right face at x = 4.125. Left
  // therefore meets left and right meets right at the corner.
  TEV_BEAM_ENTITY* up = Member(4, 0, 4, 3);
  TEV_NODE* corner = along->GetNode(1);
  // The join works on the members of one node, so both beams must have ended up on the same node
  // object.
  ASSERT_EQ(corner, up->GetNode(0));
  // One call on the node trims both beams, so neither is rebuilt separately before the checks.
  corner->JoinMembers();
  EXPECT_EQ(CountKind(*along, TEV_SIDE_END_CAP), 0) << "the end edge at the node is gone";
  EXPECT_EQ(CountKind(*up, TEV_SIDE_START_CAP), 0);
  EXPECT_EQ(CountKind(*along, TEV_SIDE_START_CAP), 1) << "the far end keeps its edge";
  // The inner faces meet at (3.875, 0.125), the outer ones at (4.125, -0.125).
  ExpectPoint(along->GetOutlinePoint(3), {3.875, 0.125}, "left end j of the beam along x");
  ExpectPoint(along->GetOutlinePoint(4), {4.125, -0.125}, "right end j of the beam along x");
  ExpectPoint(up->GetOutlinePoint(0), {3.875, 0.125}, "left end i of the upright beam");
  ExpectPoint(up->GetOutlinePoint(1), {4.125, -0.125}, "right end i of the upright beam");
  // Corners are stored apart from the outline edges, so the join has to update both; corner 3 is
  // the left end j.
  ExpectPoint(along->corners[3], {3.875, 0.125}, "the stored corner follows the edge");
  std::array<GeoPoint2, 6> hatch = along->HatchPolygon();
  ExpectPoint(hatch[2], {4, 0}, "the hatch of a plain end reaches its node");
}

// The join is requested directly and from both sides, so the refusal must hold whichever of the
// two members is asked.
TEST_F(BeamGeometryTest, ABeamAndAPanelNeverJoin) {
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0);
  TEV_BEAM_ENTITY* panel = Member(4, 0, 4, 3, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  // These are copies, so they still show the state before the two calls.
  std::vector<Edge> beamBefore = Edges(*beam), panelBefore = Edges(*panel);
  beam->JoinAtNode(panel, TEV_SIDE_LEFT, TEV_SIDE_RIGHT, beam->GetNode(1), TEV_OUTLINE_BODY);
  panel->JoinAtNode(beam, TEV_SIDE_RIGHT, TEV_SIDE_LEFT, beam->GetNode(1), TEV_OUTLINE_BODY);
  std::vector<Edge> beamAfter = Edges(*beam), panelAfter = Edges(*panel);
  // A join drops the end edge at the node, so an unchanged count already rules part of it out. It
  // also keeps the index loops below within both vectors.
  ASSERT_EQ(beamAfter.size(), beamBefore.size());
  ASSERT_EQ(panelAfter.size(), panelBefore.size());
  // The beam arrives at the node with its end j, so a trim would move p2 of its faces. The panel
  // starts there, so for it p1 is compared.
  for (size_t k = 0; k < beamAfter.size(); ++k) ExpectPoint(beamAfter[k].segment.p2, beamBefore[k].segment.p2, "beam");
  for (size_t k = 0; k < panelAfter.size(); ++k) ExpectPoint(panelAfter[k].segment.p1, panelBefore[k].segment.p1, "panel");
}

TEST_F(BeamGeometryTest, ABeamEndingInOneColumnStopsAtTheColumnFace) {
  // The column is 0.4 wide and centred on the node, so its near face is at 4 - 0.2 = 3.8. It is
  // placed before the beam, whose first outline is then already cut.
  Column(4, 0, 0.4, 0.4);
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0);
  EXPECT_EQ(CountKind(*beam, TEV_SIDE_END_CAP), 0) << "both faces hit the column: no end edge";
  std::vector<Edge> edges = Edges(*beam);
  ExpectPoint(FirstOfKind(edges, TEV_SIDE_LEFT)->segment.p2, {3.8, 0.125}, "left face");
  ExpectPoint(FirstOfKind(edges, TEV_SIDE_RIGHT)->segment.p2, {3.8, -0.125}, "right face");
  ExpectPoint(beam->GetOutlinePoint(3), {3.8, 0.125}, "left end j");
  // Between points 1 and 3 the polygon goes on to the node, so a cut end is still hatched into the
  // column.
  std::array<GeoPoint2, 6> hatch = beam->HatchPolygon();
  ExpectPoint(hatch[1], {3.8, 0.125}, "the hatch leaves the beam at the column face");
  ExpectPoint(hatch[3], {3.8, -0.125}, "and comes back at it");

  // Two columns at a node leave the end open, uncut.
  Column(0, 0, 0.4, 0.4);
  Column(0, 0, 0.3, 0.3);
  // The beam was built before these two columns existed, so its outline has to be computed again
  // to take them into account.
  beam->RebuildOutline();
  EXPECT_EQ(CountKind(*beam, TEV_SIDE_START_CAP), 0);
  // A cut by either column would have started the face at x = 0.2 or x = 0.15 instead of 0.
  ExpectPoint(FirstOfKind(Edges(*beam), TEV_SIDE_LEFT)->segment.p1, {0, 0.125}, "open end");
}

// A handle the node still lists after its column left the drawing is no
// column: alone it leaves the end capped, beside a column the drawing holds
// it leaves that column to cut the end.
TEST_F(BeamGeometryTest, AColumnHandleThatNamesNothingIsNoColumn) {
  // Once removed from the drawing the column belongs to the test, hence the unique_ptr. Its 0.6
  // width would cut the beam at 3.7, so a cut by it could not be mistaken for the 3.8 of the
  // column placed later.
  std::unique_ptr<TEV_COLUMN_ENTITY> gone(Column(4, 0, 0.6, 0.6));
  ASSERT_TRUE(drawing_.RemoveEntity(gone.get()));
  TEV_NODE* node = drawing_.FindNodeAt(4, 0);
  // The count covers listed handles, whether or not they still name an entity, so the removed
  // column is still included.
  ASSERT_EQ(node->CountColumns(), 1);
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0);
  EXPECT_EQ(CountKind(*beam, TEV_SIDE_END_CAP), 1);
  ExpectPoint(FirstOfKind(Edges(*beam), TEV_SIDE_LEFT)->segment.p2, {4, 0.125}, "the band's own end");

  Column(4, 0, 0.4, 0.4);
  ASSERT_EQ(node->CountColumns(), 2);
  // Two handles are listed now, but only one resolves, so the end is cut as for a single column
  // and not left open as for two.
  beam->RebuildOutline();
  EXPECT_EQ(CountKind(*beam, TEV_SIDE_END_CAP), 0);
  ExpectPoint(FirstOfKind(Edges(*beam), TEV_SIDE_LEFT)->segment.p2, {3.8, 0.125}, "cut at the column held");
  // The stale handle was listed first, at index 0; FirstColumn has to pass over it and return the
  // entity behind index 1.
  EXPECT_EQ(node->FirstColumn()->handle, node->ListedHandles(TEV_NODE_COLUMNS)[1]);
}

TEST_F(BeamGeometryTest, AFaceThatMissesTheColumnGetsAnEndEdgeAlongTheHitColumnFace) {
  // The column spans y from -0.3 to 0.1: the right face (y = -0.125) hits
  // its left side x = 3.8, the left face (y = 0.125) passes above it.
  Column(4, 0, 0.4, 0.4, -0.1);
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0);
  // Kept in a local because the pointer to the end edge below points into this vector.
  std::vector<Edge> edges = Edges(*beam);
  ExpectPoint(FirstOfKind(edges, TEV_SIDE_RIGHT)->segment.p2, {3.8, -0.125}, "the right face stops at the column");
  // The left face never touches the column, yet it is shortened to x = 3.8, the line where the
  // other face was stopped, so that the end edge can close the band squarely.
  ExpectPoint(FirstOfKind(edges, TEV_SIDE_LEFT)->segment.p2, {3.8, 0.125}, "the left face comes back to the edge");
  const Edge* end = FirstOfKind(edges, TEV_SIDE_END_CAP);
  ASSERT_NE(end, nullptr);
  ExpectPoint(end->segment.p1, {3.8, 0.125}, "from the left face line");
  ExpectPoint(end->segment.p2, {3.8, -0.125}, "to the hit point");
}

// Splits a member of length 6 at x = 2 and then undoes it. Name, loads, end offset and node lists
// all have to be divided correctly between the parts and put back by a single undo.
TEST_F(BeamGeometryTest, SplitGivesTwoMembersAndOneUndoStepRestoresTheFirst) {
  TEV_BEAM_ENTITY* beam = Member(0, 0, 6, 0);
  beam->SetEntityId("K5");
  beam->SetEndOffset(1, 0.2, 0);
  beam->ReattachNodes();  // node j now lies 0.2 short of the end
  beam->AddPointLoad(1, 0, 3, 0, 0, {{0, 0}, {6, 0}});
  TEV_NODE* oldEnd = beam->GetNode(1);
  TEV_NODE* middle = drawing_.FindOrAddNode(2, 0);
  TevFixedAnswers policy;
  // After the undo the member is looked up again by this handle, so the test does not rely on the
  // old pointer.
  const int32_t handle = beam->handle;
  TevEditTransaction edit(drawing_);
  // The split goes through the transaction and not directly through the beam, so that the new
  // piece and the shortened beam are recorded together.
  auto* piece = static_cast<TEV_BEAM_ENTITY*>(edit.SplitAtNode(*beam, *middle, policy));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->entityId, "K5") << "both parts keep the name";
  EXPECT_DOUBLE_EQ(beam->X[1] - beam->X[0], 2);
  EXPECT_DOUBLE_EQ(piece->X[1] - piece->X[0], 4);
  // The piece runs from the split node to the old end, in that order, so it keeps the direction of
  // the original member.
  EXPECT_EQ(piece->nodeIds, (std::vector<int32_t>{middle->number, oldEnd->number}));
  EXPECT_EQ(piece->deltaX[1], 0.2) << "the piece keeps the old end's offset";
  // The split node carries no offset, so the first part must lose the 0.2 it had at its former
  // end.
  EXPECT_EQ(beam->deltaX[1], 0);
  EXPECT_EQ(piece->pointLoads.size(), 1u);
  EXPECT_EQ(ListCount(piece->outline), 4);
  // A count of 2 would mean that the shortened beam was still listed at the node it no longer
  // reaches.
  EXPECT_EQ(oldEnd->CountBeams(), 1);
  EXPECT_EQ(middle->CountBeams(), 2);

  // The piece's creation and the end moved are one step.
  int32_t pieceHandle = piece->handle;
  // Closes the transaction so that it stands in the undo list as the one step taken back next.
  edit.Commit();
  drawing_.UndoList().Undo();
  EXPECT_EQ(drawing_.GetEntityById(pieceHandle), nullptr);
  beam = static_cast<TEV_BEAM_ENTITY*>(drawing_.GetEntityById(handle));
  ASSERT_NE(beam, nullptr);
  // Compares the node object itself: the member must be attached to the same node again, not to a
  // new one at that place.
  EXPECT_EQ(beam->GetNode(1), oldEnd);
  EXPECT_EQ(beam->deltaX[1], 0.2);
  EXPECT_DOUBLE_EQ(beam->X[1], 6) << "the end is back where it was, offset and all";
}

TEST_F(BeamGeometryTest, NoSplitAtAnEndOrUnderASlab) {
  TevScriptedUserInterface ui;  // fails the test on a box nobody expected
  TevFixedAnswers policy;
  TEV_BEAM_ENTITY* beam = Member(0, 0, 6, 0);
  // Splitting at the member's own end would leave a part of zero length, so nothing is created.
  EXPECT_EQ(beam->SplitAtNode(beam->GetNode(1), policy), nullptr);
  auto* slab = new SlabStandIn(&drawing_);
  slab->AssignHandle();
  drawing_.AddEntity(slab);
  // Makes the slab a dependent of the beam, which is what blocks the split and later brings up the
  // erase question.
  slab->AddParent(beam, true);
  EXPECT_EQ(beam->SplitAtNode(drawing_.FindOrAddNode(3, 0), policy), nullptr);
  // The count covers both refused splits, so the two calls together give a single notice.
  ASSERT_EQ(policy.Notices().size(), 1u);
  EXPECT_EQ(policy.Notices()[0].textId, 24520);
  // A refused split must not leave an empty step that the user would have to undo.
  EXPECT_EQ(drawing_.UndoList().Size(), 0);

  // Erasing the member asks about its slab by name: a fixed no keeps both.
  const std::string question =
      "K8 objesi silindiği takdirde D1 döşemesi de silinecektir.\n K8 objesini silmek istiyor musumuz ?";
  beam->SetEntityId("K8");
  slab->SetEntityId("D1");
  beam->SetStateFlags(TEV_STATE_SELECTED, true);
  TevFixedAnswers no(TevFixedAnswers::Rule::kAlwaysNo);
  // The erase works on the selection: answering no takes the member out of it, so neither member
  // nor slab would be erased.
  beam->MarkDependentsForErase(no);
  ASSERT_EQ(no.Questions().size(), 1u);
  EXPECT_EQ(no.Questions()[0].text, question);
  EXPECT_FALSE(beam->Selected()) << "no keeps the member";
  EXPECT_FALSE(slab->Selected());
  // The fixed policy answered by itself, so no message box was opened up to this point.
  EXPECT_TRUE(ui.Boxes().empty());

  // The desktop asks the same text in a box.
  beam->SetStateFlags(TEV_STATE_SELECTED, true);
  ui.ExpectBox(TEV_IDYES);
  // With the message box policy the same call reaches the scripted interface, which answers with
  // the yes queued above.
  beam->MarkDependentsForErase(TevMessageBoxes());
  EXPECT_EQ(ui.Boxes().back().text, question);
  EXPECT_EQ(ui.Boxes().back().style, static_cast<unsigned>(TEV_MB_YESNO | TEV_MB_ICONQUESTION));
  // Yes extends the selection to the slab, so the two are erased together.
  EXPECT_TRUE(slab->Selected());
}

TEST_F(BeamGeometryTest, LabelsReadWidthAndHeightOrAPanelsLength) {
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0, 0.25, 0.125);
  // Set directly on the member, so the label texts are out of date until Regenerate builds them
  // again.
  beam->height = 0.5;
  beam->SetEntityId("K1");
  beam->Regenerate();
  // Sizes are held in metres and printed in centimetres: 0.25 and 0.5 give 25/50.
  EXPECT_EQ(beam->sizeText, "25/50");
  EXPECT_EQ(beam->combinedText, "K1 25/50");
  TEV_BEAM_ENTITY* panel = Member(0, 3, 2.45, 3, 0.30, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  panel->Regenerate();
  // A panel shows its length in second place, here 2.45 as 245, and not its height.
  EXPECT_EQ(panel->sizeText, "30/245");

  // Separate labels: the name after the corner at end i, the size ending
  // its own offset before the corner at end j.
  beam->combined = 0;
  // The name goes to the left face at y = 0.125 and the size to the right face at y = -0.125; the
  // offsets are added from there.
  beam->nameLeft = 1;
  beam->sizeLeft = 0;
  beam->nameOffset = {0.02, 0.025};
  beam->sizeOffset = {0.02, 0.025};
  beam->Regenerate();
  ExpectPoint(beam->namePosition, {0.02, 0.125 + 0.025}, "name above the left corner at end i");
  EXPECT_NEAR(beam->sizePosition.y, -0.125 + 0.025, 1e-9) << "size at the right face";
  // Measured with the beam's own font and height, so the expected position holds whatever the
  // font's metrics are.
  double width = TevTextWidth(beam->sizeFont, beam->sizeHeight, "25/50", 0, -1);
  EXPECT_NEAR(beam->sizePosition.x, 4 - 0.02 - width, 1e-9) << "its width is taken off too";
}

// The point at x = 1 lies 1 behind end i at x = 2, so it is reflected to 2 + 1 = 3 and not clamped
// to the end.
TEST_F(BeamGeometryTest, NearestSnapMirrorsAPointBehindTheFirstEnd) {
  TEV_BEAM_ENTITY* beam = Member(2, 0, 6, 0);
  GeoPoint2 p{1, 0};
  EXPECT_TRUE(beam->SnapNearest(&p, false));
  ExpectPoint(p, {3, 0}, "one metre in front of end i");
  EXPECT_TRUE(beam->SnapMidpoint(&p, false));
  ExpectPoint(p, {4, 0}, "midpoint");
  // Inside the band the distance is zero, since 0.1 is less than the half width 0.125. Outside it
  // is measured from the face: 0.5 - 0.125 = 0.375.
  EXPECT_EQ(beam->DistanceTo({3, 0.1}), 0);
  EXPECT_NEAR(beam->DistanceTo({3, 0.5}), 0.375, 1e-9);
}

TEST_F(BeamGeometryTest, BodiesStandWhereEachKindBelongs) {
  struct Case {
    int typeCode, subtype;
    // Expected bottom and top before the elevation is added. With a storey height of 3 a beam
    // hangs from the top of the storey, a panel stands on its floor and a tie beam lies below it.
    double low, high;
  } cases[] = {
      {TEV_TYPE_BEAM, 5, 3.0 - 0.5, 3.0},
      {TEV_TYPE_BEAM, 17, 0, 2.8},
      {TEV_TYPE_TIE_BEAM, 5, -0.5, 0},
  };
  for (const Case& c : cases) {
    // Settings and member both carry 0.1, and the body must move by 0.1 in total, so the elevation
    // counts once.
    TevGS().Beam().SetDouble(TevBeamSettings::Elevation, 0.1);
    TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0, 0.25, 0.125, c.subtype, c.typeCode);
    beam->elevation = 0.1;
    // A fresh model for each case, so that the object count and the first object belong to this
    // member alone.
    TEV_FACE_MODEL model;
    model.storyHeight = 3;
    beam->BuildMesh(model);
    ASSERT_EQ(model.Objects().size(), 1u);
    const auto& faces = model.Objects()[0]->faces;
    ASSERT_EQ(faces.size(), 6u) << "four sides, bottom and top";
    // Seeds beyond any height used here, so the first vertex replaces both.
    double low = 1e9, high = -1e9;
    for (const auto& face : faces)
      for (const GeoPoint3& v : face->vertices) low = std::min(low, v.z), high = std::max(high, v.z);
    EXPECT_NEAR(low, c.low + 0.1, 1e-9) << c.typeCode << "/" << c.subtype;
    EXPECT_NEAR(high, c.high + 0.1, 1e-9) << c.typeCode << "/" << c.subtype;

    TevRenderScene scene;
    scene.storyHeight = 3;
    beam->Render3D(scene);
    ASSERT_NE(scene.CurrentGroup(), nullptr);
    // The 3D view must receive the same six faces as the mesh, though it is filled by a separate
    // call.
    EXPECT_EQ(scene.CurrentGroup()->faces.size(), 6u);
  }
  TEV_FACE_MODEL noTies;
  // The switch filters by kind inside BuildMesh: both members are asked to build, but the tie beam
  // adds nothing.
  noTies.switches.tieBeams = false;
  Member(0, 5, 4, 5, 0.25, 0.125, 5, TEV_TYPE_TIE_BEAM)->BuildMesh(noTies);
  Member(0, 6, 4, 6, 0.25, 0.125, 5, TEV_TYPE_BEAM)->BuildMesh(noTies);
  EXPECT_EQ(noTies.Objects().size(), 1u) << "the beam only";
}

// Records what a member draws.
class DrawRecorder : public TevDrawingView {
 public:
  void OutputPen(int colorIndex) override { pen = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  // Remembered as the current layer, because a text arrives without one and is stamped with the
  // layer selected last.
  void SelectLayer(int l) override { layer = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double, double, double, double) override { ++lines; }
  // Keeps only the latest hatch and copies its points out of the caller's array. A test that
  // expects no hatch has to clear the vector first.
  void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) override {
    hatch.assign(points, points + count);
    hatchFill = fill;
  }
  void OutputText(const TevTextRecord& record) override {
    texts.push_back({layer, record.text, {record.x, record.y}});
  }
  bool Transferring() const override { return transferring; }
  // World and screen coordinates are the same here, so recorded positions compare directly with
  // the member's own.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  struct Text {
    int layer;
    std::string text;
    GeoPoint2 at;
  };
  int pen = -1, lines = 0, layer = -1;
  std::vector<GeoPoint2> hatch;
  TevHatchFill hatchFill;
  std::vector<Text> texts;
  bool transferring = false;
};

// With pattern 25000 a panel is still filled, in the background colour of the view, which hides
// what was drawn below it. A beam with the same pattern is not filled at all.
TEST_F(BeamGeometryTest, ABlankPanelMasksWhatLiesUnderItAndBlankBeamsDrawNoHatch) {
  DrawRecorder view;
  view.SetBackgroundColor(250);
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  TEV_BEAM_ENTITY* panel = Member(0, 0, 4, 0, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  panel->hatchPattern = 25000;
  panel->Draw(view);
  ASSERT_EQ(view.hatch.size(), 6u);
  EXPECT_EQ(view.hatchFill.colorIndex, 250);
  EXPECT_EQ(view.hatchFill.backgroundIndex, 250);
  EXPECT_EQ(view.lines, 4);

  // Without this the panel's six points would still be there and the beam's missing hatch would go
  // unnoticed.
  view.hatch.clear();
  TEV_BEAM_ENTITY* beam = Member(0, 5, 4, 5);
  beam->hatchPattern = 25000;
  beam->Draw(view);
  EXPECT_TRUE(view.hatch.empty());
  beam->hatchPattern = 25004;
  beam->hatchColor = 3;
  beam->Draw(view);
  // With another pattern the fill takes the member's own colour again, not the background.
  EXPECT_EQ(view.hatchFill.colorIndex, 3);

  view.lines = 0;
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  beam->Draw(view);
  EXPECT_EQ(view.lines, 0) << "beams are not shown in the architectural plan";
}

TEST_F(BeamGeometryTest, LabelsGoToTheViewAsTextsAndATransferTakesNoHatch) {
  DrawRecorder view;
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  TEV_BEAM_ENTITY* beam = Member(0, 0, 4, 0);
  beam->height = 0.5;
  beam->SetEntityId("K1");
  beam->nameLayer = 41;
  beam->sizeLayer = 42;
  beam->hatchPattern = 25004;
  struct Case {
    const char* what;
    uint8_t combined;
    std::vector<std::pair<int, std::string>> texts;  // layer and text, in order
  } cases[] = {
      {"apart", 0, {{41, "K1"}, {42, "25/50"}}},
      {"combined", 1, {{41, "K1 25/50"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    beam->combined = c.combined;
    // Switching between separate and combined labels changes the texts only once they are
    // regenerated.
    beam->Regenerate();
    view.texts.clear();
    beam->Draw(view);
    ASSERT_EQ(view.texts.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(view.texts[i].layer, c.texts[i].first);
      EXPECT_EQ(view.texts[i].text, c.texts[i].second);
    }
    // The combined label takes the position and layer of the name, so the first text is at
    // namePosition in both cases.
    EXPECT_TRUE(GeoPointsEqual2(view.texts[0].at, beam->namePosition));
  }
  EXPECT_FALSE(view.hatch.empty()) << "shown on the screen";
  view.hatch.clear();
  view.texts.clear();
  view.transferring = true;
  beam->Draw(view);
  EXPECT_TRUE(view.hatch.empty()) << "no hatch goes into a general drawing";
  // The last case left the labels combined, so one text is expected here; separate labels would
  // give two.
  EXPECT_EQ(view.texts.size(), 1u) << "the label does";
}

}  // namespace
