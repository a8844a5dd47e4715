#include "core/segment_record.h"

#include <gtest/gtest.h>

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
