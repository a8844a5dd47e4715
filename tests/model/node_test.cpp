/*
 * Checks how a node deals with the entities attached to it: which stay behind when it moves, when
 * its marker is drawn or highlighted, in which working modes it shows, and how a split shares out
 * handles, slab references and defining entities. Most tests start members at (0, 0), so that they
 * meet on one node, then change switches, modes or layers and ask the node again. The record tests
 * write a node to a file, read it back, and damage the bytes to see the record refused.
 */
#include "model/node.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/model/model_doubles.h"
#include "tests/support/temp_folder.h"

namespace {

using Follow = TevDrawingAidsSettings;

class NodeTest : public ::testing::Test {
 protected:
  // A member of the code from the node at (0, 0) towards the angle.
  TestMember* FromOrigin(int code, double angle = 0) {
    // Members made here share the node at (0, 0); their other ends lie 10 units away, at 90
    // degrees for instance on (0, 10) within rounding.
    double r = angle * GEO_DEG_TO_RAD;
    return AddMember(drawing_, code, 0, 0, 10 * std::cos(r), 10 * std::sin(r));
  }
  TEV_NODE* Origin() { return drawing_.FindNodeAt(0, 0); }

  // The follow switches are set through functions that take no drawing, so a new drawing_ alone
  // does not reset them between tests.
  SavedNodeFollows savedFollows_;
  TevDrawing drawing_;
};

TEST_F(NodeTest, FixedEntitiesAreTheKindsWhoseSwitchIsOff) {
  for (int code : {TEV_TYPE_WALL, TEV_TYPE_BEAM, TEV_TYPE_COLUMN, TEV_TYPE_AXIS, TEV_TYPE_FOUNDATION,
                   TEV_TYPE_TEXT, TEV_TYPE_STAIR})
    FromOrigin(code);
  TEV_NODE* node = Origin();
  ASSERT_EQ(node->CountAttached(), 7);
  struct Case {
    int off;  // a NodeFollowKind, or -1 for none, 6 for all
    int fixed;
  } cases[] = {{-1, 0}, {Follow::Walls, 1}, {Follow::Beams, 1},      {Follow::Columns, 1},
               {Follow::Stairs, 1}, {Follow::Foundations, 1}, {Follow::OtherKinds, 1}, {6, 6}};
  for (const Case& c : cases) {
    // All switches are set anew for each case, so a case turns off one kind alone. With everything
    // off 6 of the 7 entities are fixed, as the axis is not counted.
    SavedNodeFollows::SetAll(c.off == 6 ? false : true);
    if (c.off >= 0 && c.off < 6) TevSetNodeFollows(c.off, false);
    EXPECT_EQ(node->CountFixedAttached(), c.fixed) << "switch " << c.off << ": axes always stay, uncounted";
  }
}

TEST_F(NodeTest, OnlyNodesThatCanMoveAreHighlighted) {
  RecordingView view;
  FromOrigin(TEV_TYPE_WALL);
  TEV_NODE* walls = Origin();
  TEV_NODE* far = drawing_.FindNodeAt(10, 0);
  AddMember(drawing_, TEV_TYPE_AXIS, 10, 0, 10, 10);  // far: a wall end and an axis

  // With all switches off the first node has 1 entity, and it is fixed. The far node has 2, the
  // wall's end and the axis, of which only the wall counts as fixed, so it may still move.
  SavedNodeFollows::SetAll(false);
  walls->Select(view);
  EXPECT_EQ(walls->selected, 0) << "every entity stays behind: nothing to move";
  far->Select(view);
  EXPECT_EQ(far->selected, 1) << "the axis is never counted as fixed";

  SavedNodeFollows::SetAll(true);
  EXPECT_EQ(walls->CountFixedAttached(), 0);
  // With the log emptied, the first polyline is the erase made by this Select and the last is the
  // new marker.
  view.polylines.clear();
  walls->Select(view);
  EXPECT_EQ(walls->selected, 1);
  ASSERT_FALSE(view.polylines.empty());
  const RecordingView::Polyline& marker = view.polylines.back();
  EXPECT_EQ(marker.pen, view.SelectionColor());
  // The numbers are x, y pairs: four corners of a square from -2 to 2, and the first corner again
  // to close it.
  EXPECT_EQ(marker.xy, (std::vector<int>{-2, -2, 2, -2, 2, 2, -2, 2, -2, -2})) << "doubled radius";
  EXPECT_EQ(view.polylines.front().pen, view.BackgroundColor()) << "the old marker erased first";

  walls->Unhighlight(view);
  EXPECT_EQ(walls->selected, 0);
  EXPECT_EQ(view.polylines.back().pen, TevGS().DrawingAids().Int(Follow::NodeColor));
  // Ten numbers are five points again, now starting at -1 instead of -2: the marker is back at its
  // normal radius.
  EXPECT_EQ(view.polylines.back().xy.size(), 10u);
  EXPECT_EQ(view.polylines.back().xy[0], -1);
  EXPECT_EQ(view.SelectionColor(), 5) << "the erase leaves the output's colours as they were";
}

TEST_F(NodeTest, MarkersAreDrawnOnlyWhereTheyCanBeSeen) {
  RecordingView view;
  TEV_NODE* inside = drawing_.FindOrAddNode(50, 50);
  TEV_NODE* left = drawing_.FindOrAddNode(-3, 50);
  // Recorded points are ints, and converting 1e300 to int is undefined in C++, so such a node has
  // to be ruled out before its marker is worked out.
  TEV_NODE* far = drawing_.FindOrAddNode(1e300, 50);
  for (TEV_NODE* node : {inside, left, far}) node->Draw(view);
  ASSERT_EQ(view.polylines.size(), 1u) << "left of the client area, or far beyond it: nothing";
  // The marker's first x is the node's 50 less the radius of 1.
  EXPECT_EQ(view.polylines[0].xy[0], 49);

  inside->active = 0;
  inside->Draw(view);
  // The point asked about is the node's own, yet an inactive node gives this huge value instead of
  // 0, so it loses to any ordinary distance.
  EXPECT_EQ(inside->DistanceTo(50, 50), 1.7e200);
  // The node is made active again, so that printing alone is what stops the next drawing.
  inside->active = 1;
  view.printing = true;
  inside->Draw(view);
  EXPECT_EQ(view.polylines.size(), 1u) << "inactive, or printing: nothing";
}

TEST_F(NodeTest, VisibilityFollowsWhatTheWorkingModeShows) {
  TestMember* beam = FromOrigin(TEV_TYPE_BEAM);
  TEV_NODE* node = Origin();
  EXPECT_FALSE(node->IsVisible()) << "architectural plan: a node of beams only is hidden";
  drawing_.SetStory(false);
  EXPECT_TRUE(node->IsVisible()) << "a general drawing's nodes are all free";
  drawing_.SetStory(true);

  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  // The field names the mode in which the entity is hidden, so the beam shows in the formwork
  // plan.
  beam->notAllowedWorkingMode = TEV_MODE_ARCHITECTURAL;
  EXPECT_TRUE(node->IsVisible());
  drawing_.Layers().SetOn(beam->layer, false);
  EXPECT_FALSE(node->IsVisible()) << "the only shown entity lies on a switched-off layer";
  // The layer goes back on, so the checks that follow depend on the modes alone.
  drawing_.Layers().SetOn(beam->layer, true);

  TestMember* wall = FromOrigin(TEV_TYPE_WALL, 90);
  wall->notAllowedWorkingMode = TEV_MODE_FORMWORK;
  EXPECT_EQ(node->CountHiddenInFormwork(), 1);
  EXPECT_TRUE(node->IsVisible()) << "the beam still shows";
  beam->notAllowedWorkingMode = TEV_MODE_FORMWORK;
  EXPECT_FALSE(node->IsVisible()) << "both hidden in the formwork plan";

  TestMember* text = FromOrigin(TEV_TYPE_TEXT, 45);
  text->notAllowedWorkingMode = TEV_MODE_ARCHITECTURAL;
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  // Three entities are attached and 2 are counted, so one is left to show. The beam is among the
  // counted although its own field now names the formwork mode.
  EXPECT_EQ(node->CountHiddenInArchitectural(), 2) << "the beam and the text hidden there";
  EXPECT_TRUE(node->IsVisible()) << "the wall and the beam show in the architectural plan";
}

TEST_F(NodeTest, SplittingLeavesTheFixedEntitiesBehind) {
  TestMember* wall = FromOrigin(TEV_TYPE_WALL, 0);
  TestMember* wall2 = FromOrigin(TEV_TYPE_WALL, 270);
  TestMember* beam = FromOrigin(TEV_TYPE_BEAM, 45);
  TEV_NODE* node = Origin();
  node->firstDefining = 71;
  node->secondDefining = 72;
  // The slabs are not attached to the node but hold its number, so the split has to change the
  // numbers in the drawing's slabs as well as the walls' node ids.
  TestSlab* onWalls = new TestSlab(&drawing_, TEV_SLAB_ON_WALLS, node->number, node->number);
  TestSlab* onBeams = new TestSlab(&drawing_, TEV_SLAB_ON_BEAMS, node->number, 99);
  drawing_.AddEntity(onWalls);
  drawing_.AddEntity(onBeams);
  // The order matters: the position is saved while the node is at (0, 0), and the split is made
  // there after the node has gone to (3, 4). Saved after the move, it would put both nodes on the
  // same spot.
  node->SavePosition();
  node->SetPosition(3, 4);

  TevSetNodeFollows(Follow::Walls, false);
  // The first argument chooses the saved position over the current one; the second keeps the
  // defining handles on the old node. Here the split gets (0, 0) and the handle 71.
  TEV_NODE* split = node->SplitFixedAttached(true, false);
  ASSERT_NE(split, nullptr);
  // The split node comes back outside the drawing's list, and the caller has to insert it or, as
  // with keep below, delete it.
  ListInsert(drawing_.Nodes(), TEV_LIST_TAIL, split);
  EXPECT_EQ(split->x, 0);
  EXPECT_EQ(split->y, 0) << "at the saved position";
  EXPECT_NE(split->number, node->number);
  EXPECT_EQ(split->firstDefining, 71);
  EXPECT_EQ(node->firstDefining, 0) << "the crossing stays where the axes are";
  EXPECT_EQ(ListedHandles(*split, TEV_NODE_WALLS), (std::vector<int32_t>{wall->handle, wall2->handle}))
      << "in angle order at the new node";
  EXPECT_EQ(node->CountWalls(), 0);
  EXPECT_EQ(ListedHandles(*node, TEV_NODE_BEAMS), std::vector<int32_t>{beam->handle});
  EXPECT_EQ(wall->nodeIds[0], split->number);
  EXPECT_EQ(beam->nodeIds[0], node->number);
  EXPECT_EQ(onWalls->refNode, split->number);
  EXPECT_EQ(onWalls->baseNode, split->number);
  EXPECT_EQ(onBeams->refNode, node->number) << "its beams follow the node";

  // Nothing left to leave behind: no split.
  SavedNodeFollows::SetAll(true);
  EXPECT_EQ(node->SplitFixedAttached(false, true), nullptr);
  // Defining entities alone make a split; kept, they stay.
  node->firstDefining = 5;
  TEV_NODE* keep = node->SplitFixedAttached(false, true);
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->firstDefining, 0);
  EXPECT_EQ(node->firstDefining, 5);
  EXPECT_EQ(keep->x, 3) << "at the current position";
  delete keep;
}

TEST_F(NodeTest, DragsAndNotificationsReachTheRightEntities) {
  TestMember* wall = FromOrigin(TEV_TYPE_WALL);
  TestMember* column = FromOrigin(TEV_TYPE_COLUMN);
  TestMember* axis = FromOrigin(TEV_TYPE_AXIS);
  TEV_NODE* node = Origin();
  RecordingView view;
  TevSetNodeFollows(Follow::Columns, false);
  node->BeginMoveAttached(view);
  EXPECT_EQ(wall->geometryDraws, 1);
  EXPECT_TRUE(wall->stateFlags & TEV_STATE_FOLLOWING_NODE);
  EXPECT_EQ(column->geometryDraws, 0) << "a fixed column stays still";
  EXPECT_EQ(axis->geometryDraws, 0) << "axes never follow";
  // What was drawn at the start of the move is erased at its end: the wall once, the column not at
  // all.
  node->EndMoveAttached(view);
  EXPECT_EQ(wall->erases, 1);
  EXPECT_EQ(column->erases, 0);

  node->SetPosition(1, 2);
  // Notification does not ask the follow switches: the column, fixed during the drag, is updated
  // too, while the axis is still passed over.
  node->NotifyAttached();
  EXPECT_EQ(wall->updates, 1);
  EXPECT_EQ(wall->X[0], 1);
  EXPECT_EQ(column->updates, 1);
  EXPECT_EQ(axis->updates, 0);
}

TEST_F(NodeTest, DefiningEntitiesPlaceTheNodeAtTheirCrossing) {
  TestMember* a = AddMember(drawing_, TEV_TYPE_AXIS, -5, 1, 5, 1);
  TestMember* b = AddMember(drawing_, TEV_TYPE_AXIS, 2, -5, 2, 5);
  // The line through this axis meets a's line at (20, 1), but a ends at x = 5, so the segments
  // have no common point.
  TestMember* apart = AddMember(drawing_, TEV_TYPE_AXIS, 20, -5, 20, 5);
  TEV_NODE node(&drawing_, 0, 0, a, b);
  node.PositionFromDefiningEntities();
  EXPECT_EQ(node.x, 2);
  EXPECT_EQ(node.y, 1);
  node.secondDefining = apart->handle;
  // The node is moved off the earlier result (2, 1), so a position left alone, 7, can be told from
  // one computed again.
  node.SetPosition(7, 7);
  node.PositionFromDefiningEntities();
  EXPECT_EQ(node.x, 7) << "segments that do not cross leave the node";
  // A defining handle that finds no entity leaves the position as it is, too.
  node.secondDefining = 999;
  node.PositionFromDefiningEntities();
  EXPECT_EQ(node.x, 7);

  node.secondDefining = b->handle;
  EXPECT_FALSE(node.IsOrphan()) << "a crossing node is kept while both its axes exist";
  // The two questions differ: a node with an axis as its one entity is an orphan, yet it is not
  // free.
  TEV_NODE axisOnly(&drawing_, 0, 0);
  axisOnly.Attach(a);
  EXPECT_TRUE(axisOnly.IsOrphan());
  EXPECT_FALSE(axisOnly.IsFree());
}

}  // namespace

namespace {

// A node record: the fixed fields, then each of the seven lists as a count
// and its handles, in list order.
class NodeRecordTest : public ::testing::Test {
 protected:
  std::string Written(const TEV_NODE& node) {
    std::string path = folder_ / "node.bin";
    {
      // The inner block closes the file before its bytes are read, so the whole record is there.
      TEV_FILE file(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(node.Write(file));
      EXPECT_TRUE(file.Close());
    }
    return TevTempFolder::Read(path);
  }
  // The caller owns the node that comes back; null means the record was refused.
  TEV_NODE* ReadBack(const std::string& bytes) {
    TEV_FILE file(folder_.Write("in.bin", bytes), TEV_FILE_READ, nullptr);
    return TEV_NODE::Read(file, &drawing_);
  }

  TevTempFolder folder_;
  TevDrawing drawing_;
};

TEST_F(NodeRecordTest, ListsComeBackInTheirOrderAndTheBytesRepeat) {
  TEV_NODE* node = drawing_.FindOrAddNode(3, 4);
  TestMember* walls[] = {AddMember(drawing_, TEV_TYPE_WALL, 3, 4, 13, 4),
                         AddMember(drawing_, TEV_TYPE_WALL, 3, 4, 3, 14),
                         AddMember(drawing_, TEV_TYPE_WALL, 3, 4, -7, 4)};
  AddMember(drawing_, TEV_TYPE_BEAM, 3, 4, 3, -6);
  // The column starts and ends on this node but is listed once: 3 walls, 1 beam and 1 column make
  // the five handles, and the record 29 + 28 + 20 = 77 bytes.
  AddMember(drawing_, TEV_TYPE_COLUMN, 3, 4, 3, 4);
  node->firstDefining = 77;
  std::string bytes = Written(*node);
  // 4 + 4 + 8 + 8 + 4 + 1 fixed, seven counts, five handles.
  EXPECT_EQ(bytes.size(), 29u + 7 * 4 + 5 * 4);

  std::unique_ptr<TEV_NODE> back(ReadBack(bytes));
  ASSERT_TRUE(back);
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    EXPECT_EQ(back->HandlesCopy(i), node->HandlesCopy(i)) << "list " << i;
  EXPECT_EQ(back->HandlesCopy(TEV_NODE_WALLS),
            (std::vector<int32_t>{walls[0]->handle, walls[1]->handle, walls[2]->handle}));
  EXPECT_EQ(back->number, node->number);
  EXPECT_EQ(back->firstDefining, 77);
  // Writing the read node again also covers fields not compared one by one, such as x and y.
  EXPECT_EQ(Written(*back), bytes);

  // The cuts fall one byte short of the last handle's end, just after the first list's count at
  // byte 33, and at byte 10, inside x.
  for (size_t cut : {bytes.size() - 1, size_t{29} + 4, size_t{10}})
    EXPECT_EQ(ReadBack(bytes.substr(0, cut)), nullptr) << "cut at " << cut;
}

TEST_F(NodeRecordTest, APositionThatIsNoNumberIsRefused) {
  // A node's position is copied into every member on it: one at infinity
  // or NaN would turn them into points that cannot be written back.
  TEV_NODE* node = drawing_.FindOrAddNode(3, 4);
  const std::string bytes = Written(*node);
  // NaN needs a case of its own: each ordering comparison with it is false, so a range check alone
  // can miss it.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    for (size_t at : {size_t{8}, size_t{16}}) {  // x, then y
      SCOPED_TRACE(::testing::Message() << bad << " at " << at);
      // Each round damages a fresh copy in one field, so the refusal can come only from that
      // field.
      std::string damaged = bytes;
      std::memcpy(damaged.data() + at, &bad, sizeof bad);
      EXPECT_EQ(ReadBack(damaged), nullptr);
    }
  }
}

}  // namespace
