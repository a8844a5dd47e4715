#include "model/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/geo_tolerance.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "tests/model/model_doubles.h"

namespace {

// The answers of a walk of the lists in order: what the indexes must give.
TEV_NODE* WalkNodeAt(const TevDrawing& drawing, double x, double y) {
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (std::fabs(node->x - x) <= GeoTol(x) && std::fabs(node->y - y) <= GeoTol(y)) return node;
  }
  return nullptr;
}

TEV_NODE* WalkActiveNodeAt(const TevDrawing& drawing, double x, double y) {
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (node->active && std::fabs(node->x - x) <= GeoTol(x) && std::fabs(node->y - y) <= GeoTol(y)) return node;
  }
  return nullptr;
}

std::vector<TEV_NODE*> WalkNodesNear(const TevDrawing& drawing, double x, double y, double r) {
  std::vector<TEV_NODE*> near;
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (std::fabs(node->x - x) <= r && std::fabs(node->y - y) <= r) near.push_back(node);
  }
  return near;
}

TEV_NODE* WalkNodeById(const TevDrawing& drawing, int32_t number) {
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next)
    if (static_cast<TEV_NODE*>(n->item)->number == number) return static_cast<TEV_NODE*>(n->item);
  return nullptr;
}

TEV_ENTITY* WalkEntityById(const TevDrawing& drawing, int32_t handle) {
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (static_cast<TEV_ENTITY*>(n->item)->handle == handle)
      return static_cast<TEV_ENTITY*>(n->item);
  return nullptr;
}

// The entities that go to one of a node's lists, in list order.
std::vector<TEV_ENTITY*> WalkNodeList(const TevDrawing& drawing, int list) {
  std::vector<TEV_ENTITY*> found;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (TEV_NODE::ListIndexOf(static_cast<TEV_ENTITY*>(n->item)->typeCode) == list)
      found.push_back(static_cast<TEV_ENTITY*>(n->item));
  return found;
}

// Every node and entity of the drawing, and points just beside each node,
// are found by the indexes as by the walk.
void ExpectIndexesAgree(TevDrawing& drawing, const char* after) {
  SCOPED_TRACE(after);
  std::vector<GeoPoint2> probes;
  int place = 0;
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next, ++place) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    EXPECT_EQ(drawing.GetNodeById(node->number), WalkNodeById(drawing, node->number));
    EXPECT_EQ(drawing.PlaceOfNode(*node), place);
    for (double d : {0.0, 0.6e-7, -0.9e-7, 2e-7})
      probes.push_back({node->x + d, node->y - d});
  }
  // Boxes of a few millimetres, of a cursor's reach and of half a plan:
  // each reaches the position index at another grain, or walks the list.
  for (const GeoPoint2& p : probes)
    for (double r : {0.004, 0.7, 2.5, 40.0})
      EXPECT_EQ(drawing.NodesNear(p.x, p.y, r, r), WalkNodesNear(drawing, p.x, p.y, r)) << p.x << ", " << p.y
                                                                                         << " within " << r;
  for (const GeoPoint2& p : probes) {
    EXPECT_EQ(drawing.FindNodeAt(p.x, p.y), WalkNodeAt(drawing, p.x, p.y)) << p.x << ", " << p.y;
    if (TEV_NODE* walked = WalkActiveNodeAt(drawing, p.x, p.y)) {
      EXPECT_EQ(drawing.FindOrAddNode(p.x, p.y), walked) << p.x << ", " << p.y;
    }
  }
  place = 0;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next, ++place) {
    int32_t handle = static_cast<TEV_ENTITY*>(n->item)->handle;
    EXPECT_EQ(drawing.GetEntityById(handle), WalkEntityById(drawing, handle));
    EXPECT_EQ(drawing.PlaceOfEntity(*static_cast<TEV_ENTITY*>(n->item)), place);
  }
  EXPECT_EQ(drawing.GetNodeById(-12345), nullptr);
  EXPECT_EQ(drawing.GetEntityById(-12345), nullptr);
  EXPECT_EQ(drawing.Columns(), WalkNodeList(drawing, TEV_NODE_COLUMNS));
  EXPECT_EQ(drawing.Axes(), WalkNodeList(drawing, TEV_NODE_AXES));
}

// The extents a walk of the entities gives: the least and greatest box
// sides, widened by 1.003 about their centre; inverted about zero when
// there is nothing.
GeoBox WalkExtents(const TevDrawing& drawing) {
  GeoBox b{1.7e200, 1.7e200, -1.7e200, -1.7e200};
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    const GeoBox& e = static_cast<const TEV_ENTITY*>(n->item)->box;
    b = {std::min(b.x1, e.x1), std::min(b.y1, e.y1), std::max(b.x2, e.x2), std::max(b.y2, e.y2)};
  }
  auto widen = [](double& min, double& max) {
    double centre = (max + min) / 2, half = (max - min) / 2;
    max = centre + 1.003 * half;
    min = centre - 1.003 * half;
  };
  widen(b.x1, b.x2);
  widen(b.y1, b.y2);
  return b;
}

// The extents the drawing keeps are those of the walk.
void ExpectExtentsAgree(TevDrawing& drawing, const std::string& after) {
  SCOPED_TRACE(after);
  drawing.UpdateExtents();
  const DxfHeader* h = drawing.Document()->header;
  GeoBox walked = WalkExtents(drawing);
  EXPECT_EQ(h->extentsMin.x, walked.x1);
  EXPECT_EQ(h->extentsMin.y, walked.y1);
  EXPECT_EQ(h->extentsMax.x, walked.x2);
  EXPECT_EQ(h->extentsMax.y, walked.y2);
}

class DrawingLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { SavedNodeFollows::SetAll(true); }

  // A node added as it is, without looking for one already there.
  TEV_NODE* PlainNode(double x, double y) {
    auto* node = new TEV_NODE(&drawing_, x, y);
    node->AssignId();
    EXPECT_TRUE(drawing_.AddNode(node));
    return node;
  }
  TestMember* AddWall(double x0, double y0, double x1, double y1) {
    return AddMember(drawing_, TEV_TYPE_WALL, x0, y0, x1, y1);
  }
  // A wall added as one edit step.
  TestMember* AddWallStep(double x0, double y0, double x1, double y1) {
    TevEditTransaction edit(drawing_);
    TestMember* wall = AddWall(x0, y0, x1, y1);
    edit.Commit();
    return wall;
  }

  SavedNodeFollows savedFollows_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
};

TEST_F(DrawingLookupTest, AmongNodesWithinToleranceTheFirstInListOrderIsFound) {
  // Four nodes within 1e-7 of the origin, none merged: later ones lie closer
  // to some probes, but list order decides.
  TEV_NODE* a = PlainNode(0.9e-7, 0);
  TEV_NODE* b = PlainNode(0, 0);
  TEV_NODE* c = PlainNode(-0.5e-7, 0.5e-7);
  TEV_NODE* d = PlainNode(1.5e-7, 0);
  struct Case {
    const char* what;
    double x, y;
    TEV_NODE* found;
  } cases[] = {
      {"all four in reach", 0.5e-7, 0, a},
      {"a out of reach on the left", -0.2e-7, 0, b},
      {"only d and a", 1.8e-7, 0, a},
      {"only d", 2.4e-7, 0, d},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(drawing_.FindOrAddNode(k.x, k.y), k.found) << k.what;
    EXPECT_EQ(drawing_.FindNodeAt(k.x, k.y), k.found) << k.what;
  }
  EXPECT_EQ(ListCount(drawing_.Nodes()), 4) << "every probe found a node";

  a->active = 0;
  EXPECT_EQ(drawing_.FindOrAddNode(0.5e-7, 0), b) << "an inactive node is not offered to attach";
  EXPECT_EQ(drawing_.FindNodeAt(0.5e-7, 0), a) << "but is found by position";
  ASSERT_TRUE(drawing_.RemoveNode(a));
  delete a;
  ASSERT_TRUE(drawing_.RemoveNode(b));
  delete b;
  EXPECT_EQ(drawing_.FindNodeAt(0, 0), c) << "the next in list order takes over";
  ExpectIndexesAgree(drawing_, "removals");

  // The tail taken (as an undo takes back what an edit appended) and nodes
  // appended again on the same spots: they still come after what stands
  // before them in the list.
  ASSERT_TRUE(drawing_.RemoveNode(d));
  delete d;
  PlainNode(-0.5e-7, 0.5e-7);
  PlainNode(1.5e-7, 0);
  EXPECT_EQ(drawing_.FindNodeAt(-0.5e-7, 0.5e-7), c) << "the node appended again comes after c";
  ExpectIndexesAgree(drawing_, "the tail taken and nodes appended");
  ASSERT_TRUE(drawing_.RemoveNode(c));
  delete c;
  ExpectIndexesAgree(drawing_, "the head taken after the appends");
}

TEST_F(DrawingLookupTest, HugeCoordinatesWhoseToleranceSpansManyCellsAreStillFound) {
  // From 1e6 on the relative tolerance is a tenth of a metre and more: wider
  // than a cell of the position index.
  struct Case {
    double x, y, dx, dy;  // the probe's offset, within the tolerance
  } cases[] = {
      {1e6, -2e6, 0.05, 0.1}, {3e9, 1, 200, 1e-7}, {-7e12, 4e12, 5e5, 3e5}, {0, 9e15, 0, 8e8}};
  for (const Case& k : cases) {
    TEV_NODE* first = PlainNode(k.x, k.y);
    PlainNode(k.x, k.y + k.dy / 2);
    EXPECT_EQ(drawing_.FindNodeAt(k.x + k.dx, k.y + k.dy), first) << k.x << ", " << k.y;
    EXPECT_EQ(drawing_.FindOrAddNode(k.x, k.y), first) << k.x << ", " << k.y;
  }
  TEV_NODE* nan = PlainNode(std::nan(""), 0);
  EXPECT_EQ(drawing_.FindNodeAt(std::nan(""), 0), nullptr) << "not a number is nowhere";
  EXPECT_NE(drawing_.FindOrAddNode(std::nan(""), 0), nan);
  ExpectIndexesAgree(drawing_, "huge coordinates");
}

TEST_F(DrawingLookupTest, BothLookupsReachAsFarAsTheToleranceOfTheCoordinate) {
  // The rule written out here, not taken from the code: 1e-7 plus 1e-7 of
  // the coordinate's size, per coordinate. A member attached a little off a
  // node far from the origin must end on that node, not on a twin beside it.
  auto tolerance = [](double v) { return 1e-7 + 1e-7 * std::fabs(v); };
  for (double at : {0.0, 1.0, 1000.0, 1e6}) {
    TEV_NODE* node = PlainNode(at, -at);
    // Off to either side, so that a twin a faulty lookup adds inside lies
    // out of the outside probe's reach.
    for (double share : {0.99, -1.01}) {
      SCOPED_TRACE(testing::Message() << "at " << at << ", " << share << " of the tolerance off");
      const bool inside = std::fabs(share) < 1;
      const double x = at + share * tolerance(at), y = -at - share * tolerance(at);
      const int before = ListCount(drawing_.Nodes());
      EXPECT_EQ(drawing_.FindNodeAt(x, y), inside ? node : nullptr);
      TEV_NODE* attached = drawing_.FindOrAddNode(x, y);
      EXPECT_EQ(attached == node, inside);
      EXPECT_EQ(ListCount(drawing_.Nodes()), before + (inside ? 0 : 1));
    }
  }
  ExpectIndexesAgree(drawing_, "relative tolerance");
}

TEST_F(DrawingLookupTest, MovedNodesAreFoundWhereTheyAreNow) {
  TEV_NODE* node = PlainNode(0, 0);
  PlainNode(5, 5);
  node->SavePosition();
  node->SetPosition(3, 4);
  EXPECT_EQ(drawing_.FindNodeAt(0, 0), nullptr);
  EXPECT_EQ(drawing_.FindNodeAt(3, 4), node);
  node->SetPosition(5, 5);
  EXPECT_EQ(drawing_.FindNodeAt(5, 5), node) << "first in the list, though it came there last";
  node->RestorePosition();
  EXPECT_EQ(drawing_.FindOrAddNode(0, 0), node);
  ExpectIndexesAgree(drawing_, "moves");

  TEV_NODE* loose = node->Clone();  // of the drawing, not in its list
  loose->SetPosition(8, 8);
  EXPECT_EQ(drawing_.FindNodeAt(8, 8), nullptr);
  delete loose;
}

TEST_F(DrawingLookupTest, ListsChangedWithoutTheDrawingAreFollowed) {
  TEV_NODE* kept = PlainNode(2, 2);
  auto* ahead = new TEV_NODE(&drawing_, 2, 2);
  ahead->AssignId();
  ListInsert(drawing_.Nodes(), TEV_LIST_HEAD, ahead);
  EXPECT_EQ(drawing_.FindNodeAt(2, 2), ahead) << "put at the head, it comes first";
  EXPECT_EQ(drawing_.GetNodeById(ahead->number), ahead);

  ListSeek(drawing_.Nodes(), TEV_LIST_HEAD);
  delete static_cast<TEV_NODE*>(ListRemove(drawing_.Nodes(), TEV_LIST_CURRENT, TEV_LIST_NEXT));
  EXPECT_EQ(drawing_.FindNodeAt(2, 2), kept);
  EXPECT_EQ(drawing_.GetNodeById(kept->number + 1), nullptr) << "no trace of the freed node";

  TestMember* wall = AddWall(0, 0, 1, 0);
  ListRemove(drawing_.Entities(), TEV_LIST_HEAD, TEV_LIST_HEAD);
  EXPECT_EQ(drawing_.GetEntityById(wall->handle), nullptr);
  EXPECT_FALSE(drawing_.RemoveEntity(wall));
  ListInsert(drawing_.Entities(), TEV_LIST_TAIL, wall);
  EXPECT_EQ(drawing_.GetEntityById(wall->handle), wall);
  ExpectIndexesAgree(drawing_, "changes behind the drawing");
  TEV_NODE outside(&drawing_, 2, 2);
  outside.number = kept->number;
  EXPECT_EQ(drawing_.PlaceOfNode(outside), -1) << "a node of the same number out of the list";
}

TEST_F(DrawingLookupTest, SharedHandlesAndNumbersGiveTheFirstInListOrder) {
  // Entities without a handle of their own all hold 0.
  std::vector<TestMember*> walls;
  for (int i = 0; i < 3; ++i) {
    walls.push_back(new TestMember(&drawing_, TEV_TYPE_WALL));
    drawing_.AddEntity(walls.back());
  }
  ASSERT_TRUE(drawing_.RemoveEntity(walls[1]));
  EXPECT_EQ(drawing_.GetEntityById(0), walls[0]);
  ASSERT_TRUE(drawing_.RemoveEntity(walls[0]));
  EXPECT_EQ(drawing_.GetEntityById(0), walls[2]);
  drawing_.AddEntity(walls[0]);
  drawing_.AddEntity(walls[1]);
  EXPECT_EQ(drawing_.GetEntityById(0), walls[2]);
  ExpectIndexesAgree(drawing_, "shared handles");

  TEV_NODE* one = PlainNode(0, 5);
  auto* twin = new TEV_NODE(&drawing_, 0, 6);
  twin->number = one->number;
  drawing_.AddNode(twin);
  EXPECT_EQ(drawing_.GetNodeById(one->number), one);
  ASSERT_TRUE(drawing_.RemoveNode(one));
  EXPECT_EQ(drawing_.GetNodeById(twin->number), twin);
  EXPECT_FALSE(drawing_.RemoveNode(one)) << "no longer there";
  delete one;
}

TEST_F(DrawingLookupTest, MergingAndPurgingKeepTheIndexesRight) {
  TestMember* wall = AddWall(0, 0, 4, 0);
  TEV_NODE* end = wall->GetNode(1);
  int32_t merged[] = {PlainNode(4, 0.5e-7)->number, PlainNode(4 - 0.5e-7, 0)->number};
  PlainNode(9, 9);  // free: purged below
  EXPECT_EQ(drawing_.MergeCoincidentNodes(end), end);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 3);
  EXPECT_EQ(drawing_.FindNodeAt(4, 0.5e-7), end);
  for (int32_t number : merged) EXPECT_EQ(drawing_.GetNodeById(number), nullptr) << "merged away";
  ExpectIndexesAgree(drawing_, "merge");

  EXPECT_EQ(drawing_.PurgeFreeNodes(), 1);
  EXPECT_EQ(drawing_.FindNodeAt(9, 9), nullptr);
  ExpectIndexesAgree(drawing_, "purge");
}

TEST_F(DrawingLookupTest, UndoAndRedoKeepTheIndexesRight) {
  std::vector<TestMember*> walls;
  std::vector<int32_t> handles;  // an undone wall is freed when its step is discarded
  for (int i = 0; i < 6; ++i) {
    walls.push_back(AddWallStep(i, 0, i + 1, i % 2));
    handles.push_back(walls.back()->handle);
  }
  TevUndoList& history = drawing_.UndoList();
  for (int i = 0; i < 4; ++i) {
    history.Undo();
    ExpectIndexesAgree(drawing_, "undo");
  }
  EXPECT_EQ(drawing_.GetEntityById(handles[5]), nullptr);
  history.Redo();
  EXPECT_NE(drawing_.GetEntityById(handles[2]), nullptr);
  ExpectIndexesAgree(drawing_, "redo");

  // A node edit: the shared end of walls 0 and 1 moves and comes back.
  {
    TevEditTransaction edit(drawing_);
    edit.MoveNode(*walls[0]->GetNode(1), 1.5, 3);
    edit.Commit();
  }
  ExpectIndexesAgree(drawing_, "node edit");
  history.Undo();
  EXPECT_NE(drawing_.FindNodeAt(1, 0), nullptr);
  ExpectIndexesAgree(drawing_, "node edit undone");
  history.Redo();
  EXPECT_EQ(drawing_.FindNodeAt(1, 0), nullptr);
  EXPECT_NE(drawing_.FindNodeAt(1.5, 3), nullptr);
  ExpectIndexesAgree(drawing_, "node edit redone");
}

// Columns, axes and walls erased one or a few at a time and taken back by
// the undo: each goes back into the middle of the list, found without a
// walk, and the places, the handles and the column and axis lists in list
// order are those a walk gives.
TEST_F(DrawingLookupTest, EntitiesTakenBackIntoTheMiddleKeepEveryIndexRight) {
  std::mt19937 random(5);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const int codes[] = {TEV_TYPE_COLUMN, TEV_TYPE_AXIS, TEV_TYPE_WALL};
  for (int i = 0; i < 60; ++i) AddMember(drawing_, codes[pick(3)], i, 0, i, 2 + pick(3));
  auto nth = [&](int i) {
    TevListNode* n = drawing_.Entities()->head;
    while (i--) n = n->next;
    return static_cast<TEV_ENTITY*>(n->item);
  };
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    int count = ListCount(drawing_.Entities());
    int what = count < 4 ? 2 : pick(4);
    if (what == 0) {
      // A few at once, far apart and next to each other.
      TevEditTransaction edit(drawing_);
      int first = pick(count - 2);
      std::vector<TEV_ENTITY*> gone = {nth(first), nth(first + 1), nth(pick(count))};
      std::sort(gone.begin(), gone.end());
      gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
      for (TEV_ENTITY* e : gone) edit.Erase(*e);
      edit.Commit();
    } else if (what == 1) {
      drawing_.UndoList().Undo();
    } else if (what == 2) {
      drawing_.UndoList().Redo();
    } else {
      TevEditTransaction edit(drawing_);
      edit.Erase(*nth(pick(count)));
      AddMember(drawing_, codes[pick(3)], pick(60), 5, pick(60), 7);
      edit.Commit();
    }
    ExpectIndexesAgree(drawing_, ("round " + std::to_string(round)).c_str());
  }
}

// Walls on a small grid of boxes, many sharing a side of the extents: they
// join, leave (through edits, undo and redo, and behind the drawing) and
// are measured again larger or smaller, and after each change the kept
// extents and the entities' places are those a walk of the list gives.
TEST_F(DrawingLookupTest, KeptExtentsAndPlacesFollowEveryChangeAsAWalkFindsThem) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto coordinate = [&] { return pick(5) * 1.0 - 2; };
  auto nth = [&](int i) {
    TevListNode* n = drawing_.Entities()->head;
    while (i--) n = n->next;
    return static_cast<TEV_ENTITY*>(n->item);
  };
  ExpectExtentsAgree(drawing_, "nothing yet");
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    int count = ListCount(drawing_.Entities());
    int what = count == 0 ? 0 : pick(7);
    std::string told = "round " + std::to_string(round) + ", change " + std::to_string(what);
    if (what == 0) {
      TevEditTransaction edit(drawing_);
      double x = coordinate(), y = coordinate();
      TestMember* wall = AddWall(x, y, x + 1, y);
      wall->box = {x, y - 0.5, x + 1 + pick(2), y + 0.5};
      wall->GrowDrawingExtents();
      edit.Commit();
    } else if (what == 1 || what == 2) {
      // Measured again, often back from a side of the extents.
      TEV_ENTITY* e = nth(pick(count));
      GeoBox b = e->box;
      double d = what == 1 ? -0.5 : 0.5;
      e->box = {b.x1 - d * pick(2), b.y1 - d * pick(2), b.x2 + d * pick(2), b.y2 + d * pick(2)};
      e->GrowDrawingExtents();
    } else if (what == 3) {
      TevEditTransaction edit(drawing_);
      edit.Erase(*nth(pick(count)));
      edit.Commit();
    } else if (what == 4) {
      drawing_.UndoList().Undo();
    } else if (what == 5) {
      drawing_.UndoList().Redo();
    } else {
      // Taken out and put back at the head behind the drawing's back.
      TEV_ENTITY* e = nth(pick(count));
      ListSeek(drawing_.Entities(), TEV_LIST_HEAD);
      while (ListCurrent(drawing_.Entities()) != e) ListSeek(drawing_.Entities(), TEV_LIST_NEXT);
      ListRemove(drawing_.Entities(), TEV_LIST_CURRENT, TEV_LIST_NEXT);
      ListInsert(drawing_.Entities(), TEV_LIST_HEAD, e);
    }
    ExpectExtentsAgree(drawing_, told);
    ExpectIndexesAgree(drawing_, told.c_str());
  }
}

TEST_F(DrawingLookupTest, RandomEditsAgreeWithAWalkOfTheLists) {
  std::mt19937 random(7);
  auto coordinate = [&] { return std::uniform_int_distribution<int>(0, 6)(random) * 0.5 +
                                 std::uniform_int_distribution<int>(-1, 1)(random) * 0.6e-7; };
  for (int round = 0; round < 300; ++round) {
    int what = std::uniform_int_distribution<int>(0, 5)(random);
    TevList* nodes = drawing_.Nodes();
    if (what == 0 || ListCount(nodes) == 0) {
      PlainNode(coordinate(), coordinate());
    } else if (what == 1) {
      AddWallStep(coordinate(), coordinate(), coordinate(), coordinate());
    } else if (what == 2) {
      int skip = std::uniform_int_distribution<int>(0, ListCount(nodes) - 1)(random);
      TevListNode* n = nodes->head;
      while (skip--) n = n->next;
      static_cast<TEV_NODE*>(n->item)->SetPosition(coordinate(), coordinate());
    } else if (what == 3) {
      drawing_.MergeCoincidentNodes(static_cast<TEV_NODE*>(nodes->tail->item));
    } else if (what == 4) {
      drawing_.UndoList().Undo();
    } else {
      drawing_.PurgeFreeNodes();
    }
    ExpectIndexesAgree(drawing_, "random edit");
    if (HasFailure()) break;
  }
}

}  // namespace
