#include "core/segment_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/address_sanitizer.h"
#include "core/block_pool.h"

TEST(TevListAddSegmentTest, AppendsAtTheTailWithFlagOne) {
  TevList* list = ListCreate();
  TevSegmentRecord* first = TevListAddSegment(list, 1, 2, 3, 4, 7);
  TevSegmentRecord* second = TevListAddSegment(list, 5, 6, 7, 8, 9);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(ListCount(list), 2);
  ListSeek(list, TEV_LIST_HEAD);
  EXPECT_EQ(ListCurrent(list), first);
  ListSeek(list, TEV_LIST_TAIL);
  EXPECT_EQ(ListCurrent(list), second);
  EXPECT_EQ(first->x1, 1);
  EXPECT_EQ(first->y1, 2);
  EXPECT_EQ(first->x2, 3);
  EXPECT_EQ(first->y2, 4);
  EXPECT_EQ(first->colour, 7);
  EXPECT_EQ(first->flag, 1);
  EXPECT_EQ(second->colour, 9);

  TevListFreeSegments(list);
  EXPECT_EQ(ListCount(list), 0);
  EXPECT_EQ(ListDestroy(list), 0);
}

TEST(TevListAddSegmentTest, NewRecordIsZeroed) {
  TevSegmentRecord* record = TevNewSegmentRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->x1, 0);
  EXPECT_EQ(record->y2, 0);
  EXPECT_EQ(record->colour, 0);
  EXPECT_EQ(record->flag, 0);
  TevFreeSegmentRecord(record);
  TevFreeSegmentRecord(nullptr);
}

// Under the address sanitizer a released pool block waits in the pool's
// quarantine and still counts as live.
#if TEV_ADDRESS_SANITIZER
constexpr bool kPoolReleasesAtOnce = false;
#else
constexpr bool kPoolReleasesAtOnce = true;
#endif

// Refilling a list over the records it holds: the records there are
// overwritten from the head on, more are appended, the surplus is freed, and
// the list ends as the same appends to an empty list would leave it.
TEST(TevSegmentRefillTest, OverwritesAppendsAndFreesOnlyWhatDiffers) {
  struct Case {
    const char* name;
    int held, put;
  };
  const Case cases[] = {{"as many", 3, 3}, {"more", 1, 4}, {"fewer", 4, 2}, {"into empty", 0, 2}, {"none", 3, 0}};
  for (const Case& c : cases) {
    TevList list{};
    std::vector<TevSegmentRecord*> held;
    for (int i = 0; i < c.held; ++i) held.push_back(TevListAddSegment(&list, -1, -1, -1, -1, 99));
    std::int64_t live = TevPoolStatistics().liveBlocks;
    {
      TevSegmentRefill refill(&list);
      for (int i = 0; i < c.put; ++i) EXPECT_NE(refill.Put(i, i + 1, i + 2, i + 3, i), nullptr) << c.name;
    }
    // Every record and link added or freed is one pool block.
    if (c.put >= c.held || kPoolReleasesAtOnce) {
      EXPECT_EQ(TevPoolStatistics().liveBlocks - live, 2 * (c.put - c.held)) << c.name;
    }
    ASSERT_EQ(ListCount(&list), c.put) << c.name;
    int i = 0;
    for (TevListNode* n = list.head; n; n = n->next, ++i) {
      auto* record = static_cast<TevSegmentRecord*>(n->item);
      if (i < c.held) {
        EXPECT_EQ(record, held[i]) << c.name << ": record " << i << " is reused";
      }
      EXPECT_EQ(record->x1, i) << c.name;
      EXPECT_EQ(record->y2, i + 3) << c.name;
      EXPECT_EQ(record->colour, i) << c.name;
      EXPECT_EQ(record->flag, 1) << c.name;
    }
    EXPECT_EQ(list.cursor, list.tail) << c.name;
    TevListFreeSegments(&list);
  }
}
