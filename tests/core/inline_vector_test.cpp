#include "core/inline_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "core/address_sanitizer.h"
#include "core/block_pool.h"

namespace {

// Every operation is checked against std::vector doing the same, for an
// inline capacity that holds the items, one they spill out of and none.
template <class V>
class InlineVectorOps : public ::testing::Test {};

using Kinds = ::testing::Types<TevInlineVector<double, 2>, TevInlineVector<int32_t, 2>,
                               TevInlineVector<int32_t, 0>, TevInlineVector<char, 0>>;
TYPED_TEST_SUITE(InlineVectorOps, Kinds);

template <class V>
void ExpectSame(const V& v, const std::vector<typename V::value_type>& expected, const char* step) {
  ASSERT_EQ(v.size(), expected.size()) << step;
  EXPECT_EQ(v.empty(), expected.empty()) << step;
  EXPECT_GE(v.capacity(), v.size()) << step;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v[i], expected[i]) << step << " at " << i;
  EXPECT_TRUE(v == expected) << step;
}

TYPED_TEST(InlineVectorOps, FollowsStdVector) {
  using T = typename TypeParam::value_type;
  TypeParam v;
  std::vector<T> s;
  ExpectSame(v, s, "new");
  for (int i = 1; i <= 9; ++i) {
    v.push_back(T(i));
    s.push_back(T(i));
    ExpectSame(v, s, "push_back");
  }
  v.insert(v.begin() + 3, T(40));
  s.insert(s.begin() + 3, T(40));
  ExpectSame(v, s, "insert in the middle");
  v.insert(v.begin(), 2, T(7));
  s.insert(s.begin(), 2, T(7));
  ExpectSame(v, s, "insert two at the front");
  v.insert(v.end(), {T(1), T(2)});
  s.insert(s.end(), {T(1), T(2)});
  ExpectSame(v, s, "insert a list at the end");
  v.insert(v.begin() + 1, v.begin() + 4, v.begin() + 8);  // from its own items
  const std::vector<T> own(s.begin() + 4, s.begin() + 8);
  s.insert(s.begin() + 1, own.begin(), own.end());
  ExpectSame(v, s, "insert a range of its own");
  v.erase(v.begin() + 2);
  s.erase(s.begin() + 2);
  ExpectSame(v, s, "erase one");
  v.erase(v.begin() + 1, v.begin() + 5);
  s.erase(s.begin() + 1, s.begin() + 5);
  ExpectSame(v, s, "erase a range");
  v.erase(v.begin() + 2, v.end());
  s.erase(s.begin() + 2, s.end());
  ExpectSame(v, s, "erase to the end");
  v.push_back(v.front());  // an item of its own, while it may move
  s.push_back(s.front());
  ExpectSame(v, s, "push_back of its own item");
  v.pop_back();
  s.pop_back();
  ExpectSame(v, s, "pop_back");
  v.resize(6, v.back());
  s.resize(6, s.back());
  ExpectSame(v, s, "resize up with its own item");
  v.resize(1);
  s.resize(1);
  ExpectSame(v, s, "resize down");
  EXPECT_EQ(v.emplace_back(T(3)), T(3));
  s.emplace_back(T(3));
  ExpectSame(v, s, "emplace_back");
  v.assign(5, T(8));
  s.assign(5, T(8));
  ExpectSame(v, s, "assign a count");
  v.assign(v.begin() + 2, v.end());  // its own tail
  s.assign(s.begin() + 2, s.end());
  ExpectSame(v, s, "assign its own tail");
  v = {T(4), T(5), T(6)};
  s = {T(4), T(5), T(6)};
  ExpectSame(v, s, "list assignment");
  EXPECT_EQ(v.front(), T(4));
  EXPECT_EQ(v.back(), T(6));
  EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0.0), 15.0);
  v.clear();
  s.clear();
  ExpectSame(v, s, "clear");
}

// Copies and moves, each from a vector holding its items inside, spilled
// or empty, onto one that is inside, spilled or empty: the source keeps its
// items after a copy, and is empty after a move.
TYPED_TEST(InlineVectorOps, CopiesAndMovesKeepEveryItem) {
  using T = typename TypeParam::value_type;
  const std::vector<std::vector<T>> contents = {{}, {T(1)}, {T(1), T(2)}, {T(1), T(2), T(3), T(4), T(5)}};
  for (const auto& from : contents)
    for (const auto& onto : contents) {
      TypeParam source(from.begin(), from.end());
      TypeParam target(onto.begin(), onto.end());
      target = source;
      ExpectSame(target, from, "copy assignment");
      ExpectSame(source, from, "copied source");
      TypeParam copy(source);
      ExpectSame(copy, from, "copy construction");

      TypeParam moveTarget(onto.begin(), onto.end());
      moveTarget = std::move(copy);
      ExpectSame(moveTarget, from, "move assignment");
      ExpectSame(copy, {}, "moved-from");
      copy.push_back(T(9));  // usable again
      ExpectSame(copy, {T(9)}, "moved-from reused");
      TypeParam moved(std::move(moveTarget));
      ExpectSame(moved, from, "move construction");
      ExpectSame(moveTarget, {}, "moved-from by construction");
    }
}

TYPED_TEST(InlineVectorOps, SelfAssignmentKeepsTheItems) {
  using T = typename TypeParam::value_type;
  for (size_t count : {size_t{0}, size_t{2}, size_t{7}}) {
    std::vector<T> items(count, T(5));
    TypeParam v(items.begin(), items.end());
    TypeParam& same = v;
    v = same;
    ExpectSame(v, items, "self copy");
    v = std::move(same);
    ExpectSame(v, items, "self move");
    v.assign(v.begin(), v.end());
    ExpectSame(v, items, "assign of all its own items");
  }
}

// Spilled items come back inside when they fit again, and the pool gets
// every block back. Under the address sanitizer released blocks wait in the
// pool's quarantine, so only the leak checker counts there.
// Counts beyond what 32 bits hold are refused as std::vector refuses them,
// and the vector keeps its items, rather than wrapping to a small block.
TEST(InlineVector, CountsTooLargeAreRefusedAndChangeNothing) {
  TevInlineVector<int32_t, 2> inside{1, 2, 3};
  TevInlineVector<int32_t, 0> pointer{4, 5};
  const std::uint64_t huge = (std::uint64_t{1} << 62) + 3;
  EXPECT_THROW(inside.resize(huge), std::length_error);
  EXPECT_THROW(pointer.reserve(huge), std::length_error);
  EXPECT_EQ(inside, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(pointer, (std::vector<int32_t>{4, 5}));
}

TEST(InlineVector, SpillsToOneBlockAndReturns) {
  [[maybe_unused]] TevPoolStats before = TevPoolStatistics();
  auto expectTaken = [&](int blocks, const char* step) {
#if !TEV_ADDRESS_SANITIZER
    EXPECT_EQ(TevPoolStatistics().liveBlocks, before.liveBlocks + blocks) << step;
#else
    (void)blocks, (void)step;
#endif
  };
  {
    TevInlineVector<double, 2> v = {1, 2};
    EXPECT_EQ(v.capacity(), 2u);
    expectTaken(0, "two fit inside");
    const double* inside = v.data();
    v.push_back(3);
    EXPECT_NE(v.data(), inside);
    expectTaken(1, "spilled");
    for (int i = 0; i < 100; ++i) v.push_back(i);
    expectTaken(1, "one block at a time");
    v.resize(2);
    v.shrink_to_fit();
    EXPECT_EQ(v.data(), inside);
    EXPECT_EQ(v, (std::vector<double>{1, 2}));
    expectTaken(0, "back inside");

    TevInlineVector<int32_t, 0> handles;
    EXPECT_EQ(handles.data(), nullptr) << "nothing taken while empty";
    handles.push_back(7);
    expectTaken(1, "the first handle");
    handles.clear();
    handles.shrink_to_fit();
    expectTaken(0, "emptied");
    handles.push_back(8);
  }
  expectTaken(0, "destroyed");
}

TEST(InlineVector, StaysSmall) {
  EXPECT_EQ(sizeof(TevInlineVector<double, 2>), 24u);
  EXPECT_EQ(sizeof(TevInlineVector<int32_t, 2>), 16u);
  EXPECT_EQ(sizeof(TevInlineVector<int32_t, 0>), sizeof(void*));
}

}  // namespace
