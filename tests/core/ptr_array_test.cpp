/*
 * Drives a growable array of untyped pointers through initialising, appending and freeing. The
 * tests compare the addresses stored, never what they point to, so members of the fixture serve as
 * items.
 */
#include "core/ptr_array.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

class PtrArrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    array_.count = 99;  // garbage the initialisation must clear
    array_.items = reinterpret_cast<void**>(0x8);
    TevPtrArrayInit(&array_);
  }
  // Also runs after tests that already freed the array, which relies on a repeated free being
  // harmless.
  void TearDown() override { TevPtrArrayFree(&array_); }

  TEV_PTR_ARRAY array_;
  int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(PtrArrayTest, InitEmpties) {
  EXPECT_EQ(array_.count, 0);
  EXPECT_EQ(array_.items, nullptr);
}

TEST_F(PtrArrayTest, AppendKeepsPointersInOrder) {
  EXPECT_TRUE(TevPtrArrayAppend(&array_, &a_));
  EXPECT_TRUE(TevPtrArrayAppend(&array_, &b_));
  EXPECT_TRUE(TevPtrArrayAppend(&array_, &c_));
  ASSERT_EQ(array_.count, 3);
  EXPECT_EQ(array_.items[0], &a_);
  EXPECT_EQ(array_.items[1], &b_);
  EXPECT_EQ(array_.items[2], &c_);
}

TEST_F(PtrArrayTest, FreeDropsTheBlockButKeepsTheCount) {
  TevPtrArrayAppend(&array_, &a_);
  TevPtrArrayAppend(&array_, &b_);
  TevPtrArrayFree(&array_);
  EXPECT_EQ(array_.items, nullptr);
  // After a free the count no longer says how many items can be read; the null block does.
  EXPECT_EQ(array_.count, 2);
  TevPtrArrayFree(&array_);  // a second free is harmless
  EXPECT_EQ(array_.items, nullptr);
}

TEST_F(PtrArrayTest, AppendAfterFreeStartsAfresh) {
  TevPtrArrayAppend(&array_, &a_);
  TevPtrArrayAppend(&array_, &b_);
  TevPtrArrayFree(&array_);
  ASSERT_TRUE(TevPtrArrayAppend(&array_, &c_));
  ASSERT_EQ(array_.count, 1);  // no slots that were never written
  EXPECT_EQ(array_.items[0], &c_);
}

TEST_F(PtrArrayTest, AppendThatCannotGrowKeepsBlockAndCount) {
  TevPtrArrayAppend(&array_, &a_);
  void** block = array_.items;
  // Only the count is faked; the block still holds one item. One more would overflow the 32-bit
  // count, so the append must refuse before touching anything.
  array_.count = std::numeric_limits<std::int32_t>::max();
  EXPECT_FALSE(TevPtrArrayAppend(&array_, &b_));
  EXPECT_EQ(array_.items, block);
  EXPECT_EQ(array_.count, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(array_.items[0], &a_);
}

}  // namespace
