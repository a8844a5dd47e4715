// Edits of a story's walls, columns and doors through a transaction: one
// undo step, a cancel that leaves the bytes, undo and redo that give the
// bytes before and after, and the regeneration around the edit equal to a
// full one, whether or not the open edit was regenerated on the way; each
// commit, cancel, undo and redo tells the drawing's listeners once what it
// added, erased and moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "elements/dio_entity.h"
#include "model/edit_step.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/elements/dio_fixture.h"
#include "tests/structure/column_fixture.h"
#include "tests/support/change_log.h"
#include "tests/support/drawing_bytes.h"

namespace {

class EditTransactionTest : public DioFixture {
 protected:
  // A U of walls with a column at one corner and a free node aside.
  void SetUp() override {
    DioFixture::SetUp();
    TevRegisterStructureKinds();
    PlaceColumn(drawing_, {0, 0}, 0.4, 0.4, 0.2, 0.2);
    Wall(0, 0, 5, 0, true);
    Wall(5, 0, 5, 4);
    Wall(0, 0, 0, 4);
    Wall(0, 4, -3, 4);
    drawing_.FindOrAddNode(9, 9);
    TevRegenerateStory(drawing_);
  }

 public:
  TevDrawing& Drawing() { return drawing_; }
  TEV_WALL_ENTITY* WallAt(double x0, double y0) {
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
      if (w->X[0] == x0 && w->Y[0] == y0) return w;
    return nullptr;
  }
  TEV_WALL_ENTITY* NewWall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->nodeIds = {drawing_.FindOrAddNode(wall->X[0], wall->Y[0])->number,
                     drawing_.FindOrAddNode(wall->X[1], wall->Y[1])->number};
    return wall;
  }
  // The first door of the list: undo and redo put copies in place.
  TEV_DIO_ENTITY* DoorNow() {
    for (TEV_DIO_ENTITY* door : TevEntitiesOf<TEV_DIO_ENTITY>(drawing_.Entities())) return door;
    return nullptr;
  }
  // A door from the settings in the wall, its distance set, not yet in the
  // drawing.
  TEV_DIO_ENTITY* NewDoor(TEV_WALL_ENTITY& wall, double distance) {
    auto* door = new TEV_DIO_ENTITY(&drawing_);
    door->distance = distance;
    door->AssignHandle();
    door->AddParent(&wall, true);
    return door;
  }

  // The outlines left by the edit, then those of a full regeneration.
  void ExpectFullRegenerationAgrees(const std::string& what) {
    auto around = TevOutlines(drawing_);
    TevRegenerateStory(drawing_);
    EXPECT_EQ(around, TevOutlines(drawing_)) << what;
  }
  // The same for the bytes too: a door's place is derived from its wall.
  void ExpectFullRegenerationGivesTheBytes(const std::string& what) {
    std::string around = TevDrawingBytes(drawing_);
    ExpectFullRegenerationAgrees(what);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == around) << what;
  }
};

struct EditCase {
  const char* name;
  std::function<void(EditTransactionTest&, TevEditTransaction&)> edit;
};

const EditCase kEdits[] = {
    {"a wall added at a corner",
     [](EditTransactionTest& t, TevEditTransaction& tx) { tx.Add(t.NewWall(5, 4, 2, 7)); }},
    {"a wall erased",
     [](EditTransactionTest& t, TevEditTransaction& tx) { tx.Erase(*t.WallAt(5, 0)); }},
    {"a wall made thicker",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_WALL_ENTITY* wall = t.WallAt(0, 0);
       tx.Change(*wall);
       wall->thickness = 0.5;
     }},
    {"a wall replaced by a thinner copy",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_WALL_ENTITY* wall = t.WallAt(5, 0);
       auto* copy = static_cast<TEV_WALL_ENTITY*>(wall->Clone());
       copy->thickness = 0.1;
       tx.Replace(*wall, copy);
     }},
    {"a corner node moved",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       tx.MoveNode(*t.Drawing().FindNodeAt(5, 4), 6, 5);
     }},
    {"a wall moved onto a corner it did not reach: the drawing tells of the node it joins",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_WALL_ENTITY* wall = t.WallAt(-3, 4);
       tx.Change(*wall);
       wall->Move(5, 0);
       wall->ReattachNodes();
     }},
    {"two walls changed together",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       std::vector<TEV_ENTITY*> walls{t.WallAt(5, 0), t.WallAt(0, 0)};
       tx.Change(walls);
       for (TEV_ENTITY* wall : walls) wall->thickness = 0.3;
     }},
    {"a copy of a node changed on the way is not the node",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_NODE* corner = t.Drawing().FindNodeAt(5, 4);
       std::unique_ptr<TEV_NODE> copy(corner->Clone());
       copy->SetPosition(50, 50);
       tx.MoveNode(*corner, 6, 5);
     }},
    {"a corner node moved onto another, which it takes over, and a later node moved",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_NODE* corner = t.Drawing().FindNodeAt(5, 4);
       tx.MoveNode(*corner, 0, 4);
       EXPECT_EQ(tx.MergeCoincidentNodes(*corner), 1);
       EXPECT_EQ(t.Drawing().FindNodeAt(0, 4), corner);
       EXPECT_EQ(corner->CountWalls(), 3);
       // Listed after the node merged away: its place is counted without it.
       tx.MoveNode(*t.Drawing().FindNodeAt(9, 9), 9, 8);
     }},
    {"a wall erased and the nodes left purged",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       tx.Erase(*t.WallAt(-3, 4));
       tx.Erase(*t.WallAt(0, 0));
       EXPECT_EQ(tx.PurgeUnusedNodes(), 2) << "the two wall ends, not the free node";
     }},
};

TEST_F(EditTransactionTest, ACommitIsOneStepThatUndoAndRedoReplay) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    std::string before = TevDrawingBytes(drawing_);
    TevUndoList& undo = drawing_.UndoList();
    int changes = undo.ChangeCounter();
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      GeoBox box = tx.Commit();
      EXPECT_LE(box.x1, box.x2) << "a commit reports what it touched";
    }
    EXPECT_EQ(undo.ChangeCounter(), changes + 1);
    EXPECT_EQ(undo.Position(), undo.Size());
    EXPECT_EQ(undo.At(undo.Size() - 1)->place, 0) << "one action makes the step";
    std::string after = TevDrawingBytes(drawing_);
    EXPECT_TRUE(after != before);
    ExpectFullRegenerationAgrees("after the commit");
    undo.Undo();
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    ExpectFullRegenerationAgrees("after the undo");
    undo.Redo();
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
    ExpectFullRegenerationAgrees("after the redo");
    undo.Undo();  // the next case starts from the same drawing
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  }
}

TEST_F(EditTransactionTest, ACancelOrAnUnfinishedTransactionLeavesTheBytesAsBefore) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    std::string before = TevDrawingBytes(drawing_);
    int size = drawing_.UndoList().Size();
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      tx.Cancel();
      EXPECT_FALSE(tx.Open());
    }
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    ExpectFullRegenerationAgrees("after the cancel");
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
    }
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    EXPECT_EQ(drawing_.UndoList().Size(), size) << "nothing recorded";
  }
}

// The open edit regenerated on the way, as a mode showing it does: what the
// regeneration leaves is what a full one would, and the edit still cancels
// to the bytes before, or commits one step whose undo and redo are exact.
void ExpectRefreshedEditsExact(EditTransactionTest& t, std::span<const EditCase> cases) {
  TevDrawing& drawing = t.Drawing();
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string before = TevDrawingBytes(drawing);
    {
      TevEditTransaction tx(drawing);
      c.edit(t, tx);
      GeoBox box = tx.Refresh();
      EXPECT_LE(box.x1, box.x2) << "a refresh reports what the edit touched";
      EXPECT_TRUE(tx.Open());
      t.ExpectFullRegenerationGivesTheBytes("after the refresh");
      tx.Cancel();
    }
    EXPECT_TRUE(TevDrawingBytes(drawing) == before) << "cancelled";
    t.ExpectFullRegenerationAgrees("after the cancel");

    TevUndoList& undo = drawing.UndoList();
    int changes = undo.ChangeCounter();
    {
      TevEditTransaction tx(drawing);
      c.edit(t, tx);
      tx.Refresh();
      tx.Refresh();  // twice: nothing more is recorded
      tx.Commit();
    }
    EXPECT_EQ(undo.ChangeCounter(), changes + 1) << "one step";
    std::string after = TevDrawingBytes(drawing);
    EXPECT_TRUE(after != before);
    t.ExpectFullRegenerationAgrees("after the commit");
    undo.Undo();
    EXPECT_TRUE(TevDrawingBytes(drawing) == before) << "undone";
    t.ExpectFullRegenerationAgrees("after the undo");
    undo.Redo();
    EXPECT_TRUE(TevDrawingBytes(drawing) == after) << "redone";
    t.ExpectFullRegenerationAgrees("after the redo");
    undo.Undo();
  }
}

TEST_F(EditTransactionTest, ARefreshedEditRegeneratesAsAFullRegenerationAndStillCancelsOrCommitsExactly) {
  ExpectRefreshedEditsExact(*this, kEdits);
}

TEST_F(EditTransactionTest, ARefreshOfAnUntouchedOrClosedEditDoesNothing) {
  std::string before = TevDrawingBytes(drawing_);
  TevChangeLog log(drawing_);
  TevEditTransaction tx(drawing_);
  GeoBox box = tx.Refresh();
  EXPECT_GT(box.x1, box.x2);
  tx.Commit();
  EXPECT_EQ(drawing_.UndoList().Size(), 0);
  box = tx.Refresh();
  EXPECT_GT(box.x1, box.x2);
  EXPECT_EQ(drawing_.UndoList().Size(), 0);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  EXPECT_TRUE(log.changes.empty()) << "nothing touched, nothing told";
}

// The U with a door in its plastered wall from the origin, 1 m in from the
// start, 0.9 wide, as thick as the wall.
class DoorEditTest : public EditTransactionTest {
 protected:
  void SetUp() override {
    EditTransactionTest::SetUp();
    TevByteView s = DioSettings();
    s.SetDouble(TevDioSettings::Width, 0.9);
    s.SetFlag(TevDioSettings::FitToWall, true);
    s.SetInt(TevDioSettings::DistanceFrom, TEV_DIO_FROM_START);
    Door(WallAt(0, 0))->distance = 1;
    TevRegenerateStory(drawing_);
  }
};

const EditCase kDoorEdits[] = {
    {"a second door placed in the wall, as the door mode places it",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_WALL_ENTITY* wall = t.WallAt(0, 0);
       tx.Change(*wall);
       tx.Add(t.NewDoor(*wall, 3));
     }},
    {"the wall made thicker: the door follows it",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_WALL_ENTITY* wall = t.WallAt(0, 0);
       tx.Change(*wall);
       wall->thickness = 0.4;
     }},
    {"the door made wider: the wall's cut follows it",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       TEV_DIO_ENTITY* door = t.DoorNow();
       tx.Change(*door);
       door->width = 1.4;
     }},
    {"the door erased: the wall closes",
     [](EditTransactionTest& t, TevEditTransaction& tx) { tx.Erase(*t.DoorNow()); }},
    {"the wall's far end moved: the door stays in it",
     [](EditTransactionTest& t, TevEditTransaction& tx) {
       tx.MoveNode(*t.Drawing().FindNodeAt(5, 0), 6, 1);
     }},
};

TEST_F(DoorEditTest, ACommittedOrCancelledEditAroundADoorIsExact) {
  ASSERT_NE(DoorNow(), nullptr);
  ASSERT_EQ(DoorNow()->HostWall(), WallAt(0, 0));
  for (const EditCase& c : kDoorEdits) {
    SCOPED_TRACE(c.name);
    std::string before = TevDrawingBytes(drawing_);
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      tx.Cancel();
    }
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "cancelled";
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      tx.Commit();
    }
    std::string after = TevDrawingBytes(drawing_);
    ExpectFullRegenerationAgrees("after the commit");
    drawing_.UndoList().Undo();
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "undone";
    ExpectFullRegenerationAgrees("after the undo");
    drawing_.UndoList().Redo();
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "redone";
    drawing_.UndoList().Undo();
  }
}

TEST_F(DoorEditTest, ARefreshedEditAroundADoorRegeneratesAsAFullRegenerationAndStillCancelsOrCommitsExactly) {
  ExpectRefreshedEditsExact(*this, kDoorEdits);
}

TEST_F(EditTransactionTest, AnEmptyTransactionRecordsNoStep) {
  TevEditTransaction tx(drawing_);
  GeoBox box = tx.Commit();
  EXPECT_GT(box.x1, box.x2);
  EXPECT_EQ(drawing_.UndoList().Size(), 0);
}

// A change beside the drawing goes with the step: it alone makes a step,
// undo and redo bring its sides in with the drawing's, a cancel puts it
// back, and a commit leaves it as made.
TEST_F(EditTransactionTest, AChangeBesideTheDrawingIsUndoneRedoneAndCancelledWithTheStep) {
  std::string outside = "after";
  auto bring = [&outside](int side) { outside = side == TEV_EDIT_BEFORE ? "before" : "after"; };
  {
    TevEditTransaction tx(drawing_);
    tx.ChangeOutside(bring);
    tx.Commit();
  }
  EXPECT_EQ(outside, "after");
  ASSERT_EQ(drawing_.UndoList().Size(), 1);
  drawing_.UndoList().Undo();
  EXPECT_EQ(outside, "before");
  drawing_.UndoList().Redo();
  EXPECT_EQ(outside, "after");

  // With a wall moved in the same edit, both come back together.
  TEV_WALL_ENTITY* wall = WallAt(5, 0);
  ASSERT_NE(wall, nullptr);
  TevEditTransaction tx(drawing_);
  tx.Change(*wall);
  wall->SetPointXY(1, 5, 5);
  tx.ChangeOutside(bring);
  tx.Cancel();
  EXPECT_EQ(outside, "before");
  EXPECT_EQ(WallAt(5, 0)->Y[1], 4);
}

// What the drawing holds, read off its lists: the handles, and where each
// node stands.
struct DrawingState {
  std::set<int32_t> handles;
  std::map<int32_t, GeoPoint2> nodes;
};

DrawingState StateOf(const TevDrawing& drawing) {
  DrawingState state;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) state.handles.insert(e->handle);
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    state.nodes[node->number] = {node->x, node->y};
  }
  return state;
}

std::set<int32_t> Minus(const std::set<int32_t>& a, const std::set<int32_t>& b) {
  std::set<int32_t> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
  return out;
}

// The change names exactly the entities that came and went between the
// two states, as changed only what stayed, and every node that came, went
// or moved.
void ExpectNamed(const TevDrawingChange& change, const DrawingState& from, const DrawingState& to) {
  EXPECT_EQ(std::set<int32_t>(change.added.begin(), change.added.end()), Minus(to.handles, from.handles));
  EXPECT_EQ(std::set<int32_t>(change.erased.begin(), change.erased.end()), Minus(from.handles, to.handles));
  for (int32_t handle : change.changed)
    EXPECT_TRUE(from.handles.count(handle) && to.handles.count(handle)) << handle;
  std::set<int32_t> nodes(change.nodes.begin(), change.nodes.end());
  for (const auto& [number, at] : from.nodes) {
    auto there = to.nodes.find(number);
    bool stayed = there != to.nodes.end() && there->second.x == at.x && there->second.y == at.y;
    EXPECT_TRUE(stayed || nodes.count(number)) << "node " << number << " went or moved";
  }
  for (const auto& [number, at] : to.nodes)
    EXPECT_TRUE(from.nodes.count(number) || nodes.count(number)) << "node " << number << " came";
  EXPECT_FALSE(change.whole) << "a step knows what it touched";
}

bool SameBox(const GeoBox& a, const GeoBox& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

TEST_F(EditTransactionTest, EachCommitUndoAndRedoTellsTheListenersOnceWhatItTouched) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    DrawingState before = StateOf(drawing_);
    TevUndoList& undo = drawing_.UndoList();
    TevChangeLog log(drawing_);
    GeoBox box;
    int stepsWhenTold = -1;
    struct StepCounter final : TevDrawingListener {
      TevUndoList* undo;
      int* steps;
      void OnDrawingChanged(const TevDrawingChange&) override { *steps = undo->Position(); }
    } counter;
    counter.undo = &undo, counter.steps = &stepsWhenTold;
    drawing_.AddListener(&counter);
    int position = undo.Position();
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      box = tx.Commit();
    }
    drawing_.RemoveListener(&counter);
    DrawingState after = StateOf(drawing_);
    ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Commit});
    EXPECT_EQ(log.changes[0].drawing, &drawing_);
    EXPECT_TRUE(SameBox(log.changes[0].box, box)) << "the box the commit reports";
    EXPECT_EQ(stepsWhenTold, position + 1) << "the listeners hear once the step can be undone";
    ExpectNamed(log.changes[0], before, after);

    log.changes.clear();
    undo.Undo();
    ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Undo});
    ExpectNamed(log.changes[0], after, before);

    log.changes.clear();
    undo.Redo();
    ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Redo});
    ExpectNamed(log.changes[0], before, after);
    undo.Undo();  // the next case starts from the same drawing
  }
}

TEST_F(EditTransactionTest, ACancelTellsOnceAndAnEditOfNothingTellsNothing) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    DrawingState before = StateOf(drawing_);
    TevChangeLog log(drawing_);
    DrawingState during;
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      during = StateOf(drawing_);
      tx.Cancel();
    }
    ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Cancel});
    ExpectNamed(log.changes[0], during, before);
    log.changes.clear();
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
    }
    EXPECT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Cancel}) << "an edit left unfinished";
  }

  // Nothing touched: neither a commit nor a cancel nor an abandon tells,
  // nor an undo or redo with nothing to take back or give again.
  TevChangeLog log(drawing_);
  TevEditTransaction(drawing_).Commit();
  TevEditTransaction(drawing_).Cancel();
  TevEditTransaction(drawing_).Abandon();
  { TevEditTransaction unfinished(drawing_); }
  {
    TevEditTransaction changedNothing(drawing_);
    TEV_WALL_ENTITY* wall = WallAt(0, 0);
    changedNothing.Change(*wall);
    changedNothing.Abandon();  // a dialog cancelled
  }
  drawing_.UndoList().Undo();
  drawing_.UndoList().Redo();
  EXPECT_TRUE(log.changes.empty());
}

}  // namespace

// A mode showing its open edit hears of each refresh as an interim change
// naming what the edit touched so far; the commit after it is still one.
TEST_F(EditTransactionTest, ARefreshTellsWhatTheOpenEditTouchedSoFar) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    DrawingState before = StateOf(drawing_);
    TevChangeLog log(drawing_);
    {
      TevEditTransaction tx(drawing_);
      c.edit(*this, tx);
      GeoBox box = tx.Refresh();
      ASSERT_EQ(log.Causes(), std::vector<TevChangeCause>{TevChangeCause::Interim});
      EXPECT_TRUE(SameBox(log.changes[0].box, box));
      ExpectNamed(log.changes[0], before, StateOf(drawing_));
      tx.Commit();
    }
    EXPECT_EQ(log.Causes(), (std::vector<TevChangeCause>{TevChangeCause::Interim, TevChangeCause::Commit}));
    drawing_.UndoList().Undo();
  }
}
