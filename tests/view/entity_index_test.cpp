// The spatial index answers what a walk of the entity list answers, in
// list order, and stays right as entities are added, removed and moved.
#include <gtest/gtest.h>

#include <random>

#include "core/list.h"
#include "model/entity.h"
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
