#include "model/keyed_list_index.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Keyed {
  int32_t key;
};

int32_t KeyOf(const void* item) { return static_cast<const Keyed*>(item)->key; }

class KeyedListIndexTest : public ::testing::Test {
 protected:
  void TearDown() override {
    while (ListCount(list_) > 0) ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
    ListDestroy(list_);
  }
  Keyed* Found(int32_t key) {
    TevListNode* n = index_.Find(key);
    return n ? static_cast<Keyed*>(n->item) : nullptr;
  }

  TevList* list_ = ListCreate();
  TevKeyedListIndex index_{list_, &KeyOf};
  Keyed items_[4] = {{1}, {2}, {3}, {4}};
};

TEST_F(KeyedListIndexTest, AKeyChangedInPlaceIsNoticedWhenItsOldKeyIsAskedFor) {
  for (Keyed& item : items_) ASSERT_TRUE(index_.Append(&item));
  items_[1].key = 3;  // now behind items_[2] with the same key, ahead of it in the list
  EXPECT_EQ(Found(2), nullptr) << "the old key names nothing";
  EXPECT_EQ(Found(3), &items_[1]) << "the first holder in list order";
  EXPECT_TRUE(index_.Remove(&items_[1]));
  EXPECT_EQ(Found(3), &items_[2]);
  EXPECT_FALSE(index_.Remove(&items_[1])) << "removed once";
}

TEST_F(KeyedListIndexTest, RemovingAnItemWhoseKeyChangedLeavesNoStaleEntry) {
  for (Keyed& item : items_) ASSERT_TRUE(index_.Append(&item));
  items_[0].key = 9;
  EXPECT_TRUE(index_.Remove(&items_[0]));
  for (int32_t key : {1, 9}) EXPECT_EQ(Found(key), nullptr) << key;
  EXPECT_EQ(Found(4), &items_[3]);
  EXPECT_EQ(ListCount(list_), 3);
}

}  // namespace
