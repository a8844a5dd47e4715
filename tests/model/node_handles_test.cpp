/*
 * Checks a container that keeps seven lists of handles in one shared block, where a change to one
 * list may shift the storage of the lists after it. A fixture fills lists 0, 3 and 6 and leaves
 * empty lists between them; a table of single changes is then run on copies and all seven lists
 * are compared. Further tests cover search positions, growth to a thousand handles and the count
 * of live pool blocks.
 */
#include "model/node_handles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/block_pool.h"

namespace {

using Handles = std::vector<int32_t>;

Handles ListOf(const TevNodeHandles& handles, int index) {
  // The handles are copied out of the span, so the result can be compared as a value and stays
  // valid when the container changes later.
  std::span<const int32_t> list = handles.List(index);
  return {list.begin(), list.end()};
}

// Every list, so a change to one that spills into its neighbours shows.
std::vector<Handles> AllLists(const TevNodeHandles& handles) {
  std::vector<Handles> lists;
  for (int i = 0; i < TevNodeHandles::kLists; ++i) lists.push_back(ListOf(handles, i));
  return lists;
}

class NodeHandlesTest : public ::testing::Test {
 protected:
  // Lists 0, 3 and 6 hold handles; the others are empty between them.
  void SetUp() override {
    for (int32_t h : {1, 2, 3}) ASSERT_TRUE(handles_.Append(0, h));
    for (int32_t h : {40, 41}) ASSERT_TRUE(handles_.Append(3, h));
    ASSERT_TRUE(handles_.Append(6, 70));
  }

  TevNodeHandles handles_;
};

TEST_F(NodeHandlesTest, ChangesToOneListLeaveTheOthersAlone) {
  struct Case {
    const char* what;
    void (*change)(TevNodeHandles&);
    std::vector<Handles> expected;
  };
  const Case cases[] = {
      {"insert at the head", [](TevNodeHandles& h) { h.Insert(3, 0, 39); },
       {{1, 2, 3}, {}, {}, {39, 40, 41}, {}, {}, {70}}},
      {"insert in the middle", [](TevNodeHandles& h) { h.Insert(0, 1, 9); },
       {{1, 9, 2, 3}, {}, {}, {40, 41}, {}, {}, {70}}},
      {"append to an empty list between full ones", [](TevNodeHandles& h) { h.Append(4, 50); },
       {{1, 2, 3}, {}, {}, {40, 41}, {50}, {}, {70}}},
      {"erase the last of the last list", [](TevNodeHandles& h) { h.Erase(6, 0); },
       {{1, 2, 3}, {}, {}, {40, 41}, {}, {}, {}}},
      {"erase the first of the first list", [](TevNodeHandles& h) { h.Erase(0, 0); },
       {{2, 3}, {}, {}, {40, 41}, {}, {}, {70}}},
      {"filter keeps the order", [](TevNodeHandles& h) { h.Filter(0, [](int32_t v) { return v != 2; }); },
       {{1, 3}, {}, {}, {40, 41}, {}, {}, {70}}},
      {"clear one list", [](TevNodeHandles& h) { h.ClearList(3); },
       {{1, 2, 3}, {}, {}, {}, {}, {}, {70}}},
  };
  for (const Case& c : cases) {
    // Each case works on a fresh copy of the fixture's lists, so no case sees the change of the
    // one before.
    TevNodeHandles handles;
    ASSERT_TRUE(handles.CopyFrom(handles_));
    c.change(handles);
    EXPECT_EQ(AllLists(handles), c.expected) << c.what;
    int total = 0;
    for (const Handles& list : c.expected) total += static_cast<int>(list.size());
    EXPECT_EQ(handles.Total(), total) << c.what;
  }
}

TEST_F(NodeHandlesTest, FindGivesTheFirstPositionWithinTheList) {
  // List 0 is now 1, 2, 3, 2: the handle stands at positions 1 and 3, and the search must give 1.
  handles_.Append(0, 2);
  EXPECT_EQ(handles_.Find(0, 2), 1);
  EXPECT_EQ(handles_.Find(3, 41), 1) << "counted from the list's own start";
  EXPECT_EQ(handles_.Find(3, 2), -1) << "another list's handle";
  EXPECT_EQ(handles_.Find(5, 70), -1);
}

// Released blocks are checked by the leak checker of the sanitizer build.
TEST_F(NodeHandlesTest, GrowsPastThePoolsLargestBlock) {
  {
    TevNodeHandles big;
    // Even handles go to list 2 and odd ones to list 5, always at the head, so both lists run
    // downwards: 998 comes first in list 2, and 1, the first odd handle, is last in list 5. Taking
    // turns makes list 2 grow in front of a filled list 5.
    for (int32_t h = 0; h < 1000; ++h) ASSERT_TRUE(big.Insert(h % 2 ? 5 : 2, 0, h));
    EXPECT_EQ(big.Count(2), 500);
    EXPECT_EQ(big.Count(5), 500);
    EXPECT_EQ(big.List(2).front(), 998);
    EXPECT_EQ(big.List(5).back(), 1);
    TevNodeHandles copy;
    ASSERT_TRUE(copy.CopyFrom(big));
    EXPECT_EQ(AllLists(copy), AllLists(big));
    big.Clear();
    EXPECT_EQ(big.Total(), 0);
    EXPECT_TRUE(big.List(5).empty());
  }
}

TEST(NodeHandles, AnEmptyNodeHoldsNoBlock) {
  // The blocks are counted against a reading taken first, since the pool's statistics are not this
  // container's alone.
  int64_t liveBefore = TevPoolStatistics().liveBlocks;
  TevNodeHandles handles;
  EXPECT_EQ(TevPoolStatistics().liveBlocks, liveBefore);
  ASSERT_TRUE(handles.Append(2, 7));
  EXPECT_EQ(TevPoolStatistics().liveBlocks, liveBefore + 1);
  ASSERT_TRUE(handles.Append(6, 8));
  EXPECT_EQ(TevPoolStatistics().liveBlocks, liveBefore + 1) << "all seven lists share the block";
}

}  // namespace
