#include "model/keyed_list_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

// A later item whose key changed in place to a shared key is not the
// shared key's next holder: removing the first holder and then that item
// leaves the real next holder found and nothing pointing at a removed link.
TEST_F(KeyedListIndexTest, ALaterItemGivenASharedKeyIsNotTakenForItsNextHolder) {
  Keyed a{1}, x{2}, b{1};
  for (Keyed* item : {&a, &x, &b}) ASSERT_TRUE(index_.Append(item));
  x.key = 1;
  EXPECT_TRUE(index_.Remove(&a));
  EXPECT_TRUE(index_.Remove(&x));
  EXPECT_EQ(Found(1), &b);
  EXPECT_EQ(Found(2), nullptr);
  EXPECT_TRUE(index_.Remove(&b));
  EXPECT_EQ(Found(1), nullptr);
}

class KeyedListIndexGrowthTest : public KeyedListIndexTest {
 protected:
  // The first item in list order with the key, by a walk.
  Keyed* Walked(int32_t key) const {
    for (TevListNode* n = list_->head; n; n = n->next)
      if (static_cast<Keyed*>(n->item)->key == key) return static_cast<Keyed*>(n->item);
    return nullptr;
  }

  std::vector<Keyed> many_;
};

// Keys a counter hands out, keys a power of two apart, and keys every item
// shares with others: the table must hold them all through its growth.
TEST_F(KeyedListIndexGrowthTest, EveryKeyPatternFindsTheFirstHolderThroughGrowthAndRemoval) {
  struct Pattern {
    const char* what;
    int32_t (*key)(int i);
  };
  const Pattern patterns[] = {
      {"counted", [](int i) { return i + 1; }},
      {"a power of two apart", [](int i) { return i * 4096; }},
      {"negative and spread", [](int i) { return -i * 7919 - 1; }},
      {"each key three times", [](int i) { return i % 700; }},
  };
  constexpr int kItems = 2100;
  for (const Pattern& p : patterns) {
    TearDown();
    list_ = ListCreate();
    index_ = TevKeyedListIndex(list_, &KeyOf);
    many_.assign(kItems, Keyed{});
    for (int i = 0; i < kItems; ++i) {
      many_[i].key = p.key(i);
      ASSERT_TRUE(index_.Append(&many_[i])) << p.what;
    }
    for (int i = 0; i < kItems; i += 97) EXPECT_EQ(Found(many_[i].key), Walked(many_[i].key)) << p.what << i;
    // Every other item goes: later holders of shared keys take their place.
    for (int i = 0; i < kItems; i += 2) ASSERT_TRUE(index_.Remove(&many_[i])) << p.what << i;
    EXPECT_EQ(ListCount(list_), kItems / 2);
    for (int i = 0; i < kItems; ++i) EXPECT_EQ(Found(many_[i].key), Walked(many_[i].key)) << p.what << i;
    EXPECT_FALSE(index_.Stale()) << p.what << ": kept up without a rebuild";
  }
}

TEST_F(KeyedListIndexGrowthTest, ListEditsBehindTheIndexAreFollowed) {
  many_.assign(6, Keyed{});
  for (int i = 0; i < 4; ++i) {
    many_[i].key = 10 + i;
    ASSERT_TRUE(index_.Append(&many_[i]));
  }
  many_[4].key = 12;  // ahead of many_[2] once put at the head
  many_[5].key = 20;
  ListInsert(list_, TEV_LIST_HEAD, &many_[4]);
  ListInsert(list_, TEV_LIST_TAIL, &many_[5]);
  ListRemoveNode(list_, list_->tail->previous);  // many_[3], straight from the list
  EXPECT_TRUE(index_.Stale());
  EXPECT_EQ(Found(12), &many_[4]) << "the first in list order";
  EXPECT_EQ(Found(20), &many_[5]);
  EXPECT_EQ(Found(13), nullptr);
  EXPECT_FALSE(index_.Stale());
  EXPECT_TRUE(index_.Remove(&many_[4]));
  EXPECT_EQ(Found(12), &many_[2]) << "the shadowed holder comes forward";
}

}  // namespace
