// The spatial index answers what a walk of the entity list answers, in
// list order, and stays right as entities are added, removed and moved.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "tests/view/view_test_support.h"
#include "view/entity_index.h"

namespace {

class EntityIndexTest : public ViewTest {
 protected:
  // What a walk of the list finds.
  std::vector<TEV_ENTITY*> Walk(double x1, double y1, double x2, double y2) {
    std::vector<TEV_ENTITY*> found;
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next) {
      auto* e = static_cast<TEV_ENTITY*>(n->item);
      if (e->BoxCrossesRect(x1, y1, x2, y2)) found.push_back(e);
    }
    return found;
  }

  void ExpectSameAsWalk(const char* when) {
    std::uniform_real_distribution<double> place(-50, 250), size(0, 120);
    for (int q = 0; q < 60; ++q) {
      double x = place(random_), y = place(random_);
      double x2 = x + size(random_), y2 = y + (q % 3 == 0 ? 0 : size(random_));
      EXPECT_EQ(index_.Query(drawing_, x, y, x2, y2), Walk(x, y, x2, y2)) << when << ", query " << q;
    }
  }

  // The kept index answers as one built afresh from the list (and as the
  // walk), in list order and in draw order, over small views (the cells),
  // a point and the whole drawing (one sweep).
  void ExpectSameAsFresh(const std::string& when) {
    std::uniform_real_distribution<double> place(-50, 250), size(0, 30);
    std::vector<GeoBox> views = {{-1e4, -1e4, 1e4, 1e4}};
    for (int q = 0; q < 24; ++q) {
      double x = place(random_), y = place(random_);
      views.push_back({x, y, x + (q % 4 == 0 ? 0 : size(random_)), y + (q % 4 == 0 ? 0 : size(random_))});
    }
    TevEntityIndex fresh;
    for (const GeoBox& v : views) {
      std::vector<TEV_ENTITY*> kept = index_.Query(drawing_, v.x1, v.y1, v.x2, v.y2);
      EXPECT_EQ(kept, fresh.Query(drawing_, v.x1, v.y1, v.x2, v.y2)) << when << ", view at " << v.x1 << ", " << v.y1;
      EXPECT_EQ(kept, Walk(v.x1, v.y1, v.x2, v.y2)) << when;
      const auto& keptOrder = index_.QueryInDrawOrder(drawing_, v.x1, v.y1, v.x2, v.y2);
      std::vector<std::pair<TEV_ENTITY*, int>> drawn, freshDrawn;
      for (const auto& item : keptOrder) drawn.emplace_back(item.entity, item.pass);
      for (const auto& item : fresh.QueryInDrawOrder(drawing_, v.x1, v.y1, v.x2, v.y2))
        freshDrawn.emplace_back(item.entity, item.pass);
      EXPECT_EQ(drawn, freshDrawn) << when;
    }
  }

  TEV_ENTITY* Nth(int i) {
    TevListNode* n = drawing_.Entities()->head;
    while (i--) n = n->next;
    return static_cast<TEV_ENTITY*>(n->item);
  }

  std::mt19937 random_{11};
  TevEntityIndex index_;
};

}  // namespace

TEST_F(EntityIndexTest, AnswersAsTheListDoesAndFollowsChanges) {
  std::uniform_real_distribution<double> place(0, 200), step(-8, 8);
  std::vector<TEV_LINE_ENTITY*> lines;
  for (int i = 0; i < 500; ++i) {
    double x = place(random_), y = place(random_);
    lines.push_back(AddLine(x, y, x + step(random_), y + step(random_)));
  }
  lines.push_back(AddLine(-40, -40, 240, 240));  // across every cell
  lines.push_back(AddLine(5, 5, 5, 5));          // a point
  ExpectSameAsWalk("built");

  lines.push_back(AddLine(300, 300, 310, 305));  // beyond what the grid covered
  ExpectSameAsWalk("added");

  drawing_.RemoveEntity(lines[3]);
  delete lines[3];
  drawing_.RemoveEntity(lines[100]);
  delete lines[100];
  ExpectSameAsWalk("removed");

  for (int i : {7, 8, 250}) {
    lines[i]->Move(90, -60);
    lines[i]->ComputeExtents();
  }
  ExpectSameAsWalk("moved");
}

TEST_F(EntityIndexTest, UnmeasuredBoxesAreStillFound) {
  TEV_LINE_ENTITY* line = AddLine(10, 10, 20, 20);
  line->box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};  // inverted, as before measuring
  AddLine(0, 0, 1, 1);
  drawing_.NoteContentChanged();
  ExpectSameAsWalk("inverted box");
}

TEST_F(EntityIndexTest, AnEmptyDrawingHasNothingAnywhere) {
  EXPECT_TRUE(index_.Query(drawing_, -1e9, -1e9, 1e9, 1e9).empty());
  AddLine(1, 1, 2, 2);
  EXPECT_EQ(index_.Query(drawing_, 0, 0, 3, 3).size(), 1u) << "a new entity is seen at once";
}

TEST_F(EntityIndexTest, DrawOrderIsPassOrderAndListOrderWithinAPass) {
  // Passes in list order: 2, 0, 1, 0, none, 2.
  std::vector<TEV_LINE_ENTITY*> lines;
  for (int pass : {2, 0, 1, 0, 7, 2}) {
    lines.push_back(AddLine(lines.size(), 0, lines.size() + 0.5, 1));
    lines.back()->drawPass = pass;
  }
  drawing_.NoteContentChanged();
  struct Expected { int line; uint8_t pass; };
  const std::vector<Expected> expected = {{1, 0}, {3, 0}, {2, 1}, {0, 2}, {5, 2}, {4, TevEntityIndex::kNoPass}};
  // A large view (one sweep) and a small one (the cells) alike.
  for (GeoBox view : {GeoBox{-10, -10, 20, 20}, GeoBox{-0.1, 0.2, 5.6, 0.8}}) {
    const std::vector<TevEntityIndex::DrawItem>& order = index_.QueryInDrawOrder(drawing_, view.x1, view.y1, view.x2, view.y2);
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(order[i].entity, lines[expected[i].line]) << i;
      EXPECT_EQ(order[i].pass, expected[i].pass) << i;
      EXPECT_EQ(order[i].listIndex, static_cast<uint32_t>(expected[i].line)) << i;
    }
  }
}

// Edits as the tools make them (lines added, erased, cut into pieces,
// moved, replaced), their undos, redos and cancels, changes to the list
// behind the drawing's back and runs too large to take in one by one:
// after each, the index kept since the start, which takes in only what
// changed, finds what an index built afresh finds.
TEST_F(EntityIndexTest, KeptThroughEditsUndoAndRedoItFindsWhatAFreshIndexFinds) {
  std::uniform_real_distribution<double> place(0, 200), step(-8, 8);
  auto line = [&] {
    double x = place(random_), y = place(random_);
    return AddLine(x, y, x + step(random_), y + step(random_));
  };
  for (int i = 0; i < 400; ++i) line()->drawPass = i % 5 == 0 ? 1 : 0;
  ExpectSameAsFresh("built");
  TevUndoList& history = drawing_.UndoList();
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    int count = ListCount(drawing_.Entities());
    int what = count == 0 ? 0 : std::uniform_int_distribution<int>(0, 10)(random_);
    TEV_ENTITY* some = count == 0 ? nullptr : Nth(std::uniform_int_distribution<int>(0, count - 1)(random_));
    std::string when = "round " + std::to_string(round) + ", change " + std::to_string(what);
    if (what == 0) {
      TevEditTransaction edit(drawing_);
      line();
      edit.Commit();
    } else if (what == 1) {
      TevEditTransaction edit(drawing_);
      edit.Erase(*some);
      edit.Commit();
    } else if (what == 2) {
      // Cut in two, as a trim does: erased, its pieces added at the tail.
      GeoPoint2 a{some->X[0], some->Y[0]}, b{some->X[1], some->Y[1]}, m{(a.x + b.x) / 2, (a.y + b.y) / 2};
      TevEditTransaction edit(drawing_);
      edit.Erase(*some);
      AddLine(a.x, a.y, m.x - 0.5, m.y);
      AddLine(m.x + 0.5, m.y, b.x, b.y);
      edit.Commit();
    } else if (what == 3) {
      // Moved by its nodes, as a node edit moves it: it stays the same
      // object, measured again where it went.
      double dx = step(random_) * 10, dy = step(random_) * 10;
      TevEditTransaction edit(drawing_);
      for (int32_t number : std::vector<int32_t>(some->nodeIds.begin(), some->nodeIds.end()))
        if (TEV_NODE* node = drawing_.GetNodeById(number)) edit.MoveNode(*node, node->x + dx, node->y + dy);
      edit.Commit();
    } else if (what == 4) {
      TEV_ENTITY* moved = some->Clone();
      moved->Move(step(random_), 40);
      moved->ComputeExtents();
      TevEditTransaction edit(drawing_);
      edit.Replace(*some, moved);
      edit.Commit();
    } else if (what == 5 || what == 6) {
      history.Undo();
    } else if (what == 7) {
      history.Redo();
    } else if (what == 8) {
      TevEditTransaction edit(drawing_);
      edit.Erase(*some);
      line();
      edit.Cancel();
    } else if (what == 9) {
      // Taken out and put back at the head with the list routines.
      TevList* list = drawing_.Entities();
      ListSeek(list, TEV_LIST_HEAD);
      while (ListCurrent(list) != some) ListSeek(list, TEV_LIST_NEXT);
      ListRemove(list, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      ListInsert(list, TEV_LIST_HEAD, some);
    } else {
      TevEditTransaction edit(drawing_);
      for (int i = 0; i < 300; ++i) line();
      edit.Commit();
    }
    ExpectSameAsFresh(when);
  }
}
