/*
 * Tests the helpers that read a list by index, search it for an item and remove every node holding
 * an item. Reading and searching must leave the cursor alone, while removal moves it only if its
 * own node goes. The lists hold addresses of the fixture's items_, so entries are compared by
 * pointer and the lists don't own them.
 */
#include "core/list_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { list_ = ListCreate(); }
  void TearDown() override {
    while (ListCount(list_) > 0) ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
    // ListDestroy refuses a list that still has nodes, hence the loop before it.
    ListDestroy(list_);
  }
  // Fills the list with the items of these indexes of items_.
  void Fill(std::initializer_list<int> order) {
    // Each insertion puts the cursor on the new node, so tests seek after filling.
    for (int i : order) ListInsert(list_, TEV_LIST_TAIL, &items_[i]);
  }
  std::vector<void*> Contents() const {
    std::vector<void*> out;
    for (int i = 0; i < ListCount(list_); ++i) out.push_back(ListGetAt(list_, i));
    return out;
  }

  TevList* list_ = nullptr;
  int items_[4] = {0, 1, 2, 3};
};

TEST_F(ListHelpersTest, GetAtLeavesTheCursor) {
  Fill({0, 1, 2});
  ListSeek(list_, TEV_LIST_HEAD);
  EXPECT_EQ(ListGetAt(list_, 0), &items_[0]);
  EXPECT_EQ(ListGetAt(list_, 2), &items_[2]);
  EXPECT_EQ(ListGetAt(list_, 3), nullptr) << "index equal to the count";
  EXPECT_EQ(ListGetAt(list_, -1), nullptr);
  EXPECT_EQ(ListCurrent(list_), &items_[0]);
  EXPECT_EQ(ListGetAt(nullptr, 0), nullptr);
}

TEST_F(ListHelpersTest, ContainsLeavesTheCursor) {
  Fill({0, 1});
  ListSeek(list_, TEV_LIST_TAIL);
  EXPECT_TRUE(TevListContains(list_, &items_[0]));
  EXPECT_FALSE(TevListContains(list_, &items_[2]));
  EXPECT_FALSE(TevListContains(list_, nullptr));
  EXPECT_EQ(ListCurrent(list_), &items_[1]);
}

TEST_F(ListHelpersTest, RemoveDataTakesEveryCopy) {
  Fill({1, 0, 1, 2, 1});
  ListSeek(list_, TEV_LIST_TAIL);
  ListSeek(list_, TEV_LIST_PREVIOUS);  // on the 2
  EXPECT_EQ(TevListRemoveData(list_, &items_[1]), 3);
  EXPECT_EQ(Contents(), (std::vector<void*>{&items_[0], &items_[2]}));
  EXPECT_EQ(ListCount(list_), 2);
  EXPECT_EQ(ListCurrent(list_), &items_[2]) << "a cursor on a kept node stays";
  EXPECT_EQ(items_[1], 1) << "the item itself is untouched";
  EXPECT_EQ(TevListRemoveData(list_, &items_[3]), 0);
}

TEST_F(ListHelpersTest, RemoveDataMovesACursorOffARemovedNode) {
  // In 0 2 2 3 2, one step puts the cursor on the first 2, and the next kept node is the 3. Four
  // steps put it on the last 2, with no kept node after it, so it goes to the head, 0.
  struct Case {
    int cursorSteps;  // from the head
    int expected;     // index into items_ of the new current item
  } cases[] = {{0, 0}, {1, 3}, {3, 3}, {4, 0}};
  for (const Case& c : cases) {
    Fill({2, 2, 3, 2});
    ListInsert(list_, TEV_LIST_HEAD, &items_[0]);  // 0 2 2 3 2
    ListSeek(list_, TEV_LIST_HEAD);
    for (int i = 0; i < c.cursorSteps; ++i) ListSeek(list_, TEV_LIST_NEXT);
    TevListRemoveData(list_, &items_[2]);
    EXPECT_EQ(Contents(), (std::vector<void*>{&items_[0], &items_[3]}));
    EXPECT_EQ(ListCurrent(list_), &items_[c.expected]) << c.cursorSteps;
    // Gives the next case a new list; gtest's own TearDown frees the last one.
    TearDown();
    SetUp();
  }
  Fill({2, 2});
  EXPECT_EQ(TevListRemoveData(list_, &items_[2]), 2);
  EXPECT_EQ(ListCount(list_), 0);
  EXPECT_EQ(ListCurrent(list_), nullptr);
  EXPECT_EQ(list_->head, nullptr);
}

}  // namespace
