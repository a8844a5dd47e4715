#include "core/outline_slots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/block_pool.h"

namespace {

enum : int { kStartCap = 0, kRight = 1, kEndCap = 2, kLeft = 3 };

// A member's layout: start cap, right face, end cap, left face, each piece
// numbered by its place and the build (x1 = build * 10 + place).
std::vector<TevSegmentRecord> Layout(int build) {
  std::vector<TevSegmentRecord> pieces;
  for (int side : {kStartCap, kRight, kEndCap, kLeft}) pieces.push_back({build * 10.0 + side, 1, 2, 3, side, 0});
  return pieces;
}

std::vector<std::string> Texts(const TevList& list) {
  std::vector<std::string> texts;
  for (const TevListNode* n = list.head; n; n = n->next) {
    auto* p = static_cast<const TevSegmentRecord*>(n->item);
    texts.push_back(std::to_string(int(p->x1)) + "/" + std::to_string(p->colour) + "/" + std::to_string(p->flag));
  }
  return texts;
}

std::vector<std::string> Texts(const std::vector<TevSegmentRecord>& pieces) {
  std::vector<std::string> texts;
  for (const TevSegmentRecord& p : pieces)
    texts.push_back(std::to_string(int(p.x1)) + "/" + std::to_string(p.colour) + "/1");
  return texts;
}

std::vector<const TevSegmentRecord*> Records(const TevList& list) {
  std::vector<const TevSegmentRecord*> records;
  for (const TevListNode* n = list.head; n; n = n->next)
    records.push_back(static_cast<const TevSegmentRecord*>(n->item));
  return records;
}

}  // namespace

// Built again after joins took caps away, or after someone else cut the
// list, the list holds exactly the new layout in its order with every flag
// set, the cursor on the tail. While nobody else touched the list the caps
// come back as the very records they were (no block taken or freed).
TEST(TevOutlineSlotsTest, BuildsTheLayoutAgainWhateverHappenedBetween) {
  struct Case {
    const char* name;
    std::vector<int> parked;  // sides parked between the builds
    bool cutBetween;          // a piece appended by someone else after the parking
    bool sameRecords;
  };
  const Case cases[] = {
      {"nothing parked", {}, false, true},
      {"start cap parked", {kStartCap}, false, true},
      {"both caps parked", {kEndCap, kStartCap}, false, true},
      {"cut after parking", {kStartCap}, true, false},
      {"cut with nothing parked", {}, true, false},
  };
  for (const Case& c : cases) {
    TevList list{};
    {
      TevOutlineSlots<4> slots;
      std::vector<TevSegmentRecord> first = Layout(1);
      slots.Refill(&list, 0, first.data(), 4);
      std::vector<const TevSegmentRecord*> firstRecords = Records(list);
      for (int side : c.parked) EXPECT_TRUE(slots.Park(&list, side)) << c.name;
      EXPECT_EQ(ListCount(&list), 4 - int(c.parked.size())) << c.name;
      if (c.cutBetween) TevListAddSegment(&list, 99, 0, 0, 0, kRight);
      static_cast<TevSegmentRecord*>(list.head->item)->flag = 0;  // hidden by someone
      std::int64_t live = TevPoolStatistics().liveBlocks;
      std::vector<TevSegmentRecord> second = Layout(2);
      slots.Refill(&list, 0, second.data(), 4);
      EXPECT_EQ(Texts(list), Texts(second)) << c.name;
      EXPECT_EQ(list.cursor, list.tail) << c.name;
      if (c.sameRecords) {
        EXPECT_EQ(Records(list), firstRecords) << c.name;
        EXPECT_EQ(TevPoolStatistics().liveBlocks, live) << c.name;
      }
      std::vector<std::string> visited;
      slots.ForEach(&list, [&](const TevSegmentRecord& p) {
        visited.push_back(std::to_string(int(p.x1)) + "/" + std::to_string(p.colour) + "/1");
      });
      EXPECT_EQ(visited, Texts(second)) << c.name;
    }
    // The slots went first, freeing what they held parked; the list's
    // records are its owner's (the sanitizer's leak check counts both).
    TevListFreeSegments(&list);
  }
}

// Parking takes every linked piece of the side (a plaster layer has a cap
// of each strip at either end) and only those; a second parking of the side
// finds none. The visit then skips the parked pieces; once someone else
// changes the list the visit walks the list instead.
TEST(TevOutlineSlotsTest, ParkingTakesEveryPieceOfTheSideOnce) {
  TevList list{};
  TevOutlineSlots<6> slots;
  std::vector<TevSegmentRecord> strips = {{0, 0, 0, 0, kStartCap, 1}, {1, 0, 0, 0, kRight, 1},
                                          {2, 0, 0, 0, kEndCap, 1},   {3, 0, 0, 0, kStartCap, 1},
                                          {4, 0, 0, 0, kEndCap, 1},   {5, 0, 0, 0, kLeft, 1}};
  slots.Refill(&list, 7, strips.data(), 6);
  EXPECT_TRUE(slots.Park(&list, kStartCap));
  EXPECT_FALSE(slots.Park(&list, kStartCap));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"1/1/1", "2/2/1", "4/2/1", "5/3/1"}));
  std::vector<int> visited;
  slots.ForEach(&list, [&](const TevSegmentRecord& p) { visited.push_back(int(p.x1)); });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_TRUE(slots.Current(&list));
  TevFreeSegmentRecord(static_cast<TevSegmentRecord*>(ListRemove(&list, TEV_LIST_HEAD, TEV_LIST_HEAD)));
  EXPECT_FALSE(slots.Current(&list));
  visited.clear();
  slots.ForEach(&list, [&](const TevSegmentRecord& p) { visited.push_back(int(p.x1)); });
  EXPECT_EQ(visited, (std::vector<int>{2, 4, 5}));
  // A layout of another key is laid out afresh, fewer pieces than before.
  std::vector<TevSegmentRecord> body = {{8, 0, 0, 0, kRight, 1}, {9, 0, 0, 0, kLeft, 1}};
  slots.Refill(&list, 8, body.data(), 2);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"8/1/1", "9/3/1"}));
  // More pieces than the slots hold: laid out all the same, and walked.
  std::vector<TevSegmentRecord> many(7, TevSegmentRecord{6, 0, 0, 0, kRight, 0});
  slots.Refill(&list, 8, many.data(), 7);
  EXPECT_EQ(ListCount(&list), 7);
  EXPECT_FALSE(slots.Current(&list));
  int seen = 0;
  slots.ForEach(&list, [&](const TevSegmentRecord& p) { seen += p.x1 == 6 && p.flag == 1; });
  EXPECT_EQ(seen, 7);
  TevListFreeSegments(&list);
}

// Links detached and attached again keep the list whole: the counts, the
// ends and the links both ways, the cursor where the removal rules put it.
TEST(ListDetachNodeTest, DetachedNodesGoBackWhereTheyAreAttached) {
  TevList list{};
  int items[4] = {0, 1, 2, 3};
  for (int& item : items) ListInsert(&list, TEV_LIST_TAIL, &item);
  TevListNode* first = list.head;
  TevListNode* third = list.head->next->next;
  ListSeek(&list, TEV_LIST_HEAD);
  std::uint32_t changes = list.changes, removals = list.removals;
  ListDetachNode(&list, first);
  ListDetachNode(&list, third);
  EXPECT_EQ(ListCount(&list), 2);
  EXPECT_EQ(list.head->item, &items[1]);
  EXPECT_EQ(list.tail->item, &items[3]);
  EXPECT_EQ(list.head->next, list.tail);
  EXPECT_EQ(list.tail->previous, list.head);
  EXPECT_EQ(list.cursor, list.head) << "the cursor moves on from a detached node";
  EXPECT_EQ(list.changes - changes, 2u);
  EXPECT_EQ(list.removals - removals, 2u);
  ListAttachNode(&list, nullptr, first);
  ListAttachNode(&list, list.head->next, third);
  std::vector<int> forward, backward;
  for (TevListNode* n = list.head; n; n = n->next) forward.push_back(*static_cast<int*>(n->item));
  for (TevListNode* n = list.tail; n; n = n->previous) backward.push_back(*static_cast<int*>(n->item));
  EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(backward, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(ListCount(&list), 4);
  TevListNode* fourth = list.tail;
  ListDetachNode(&list, fourth);
  EXPECT_EQ(fourth->next, nullptr);
  EXPECT_EQ(fourth->previous, nullptr);
  EXPECT_EQ(list.tail->item, &items[2]);
  ListFreeDetachedNode(fourth);
  while (ListCount(&list) > 0) ListRemove(&list, TEV_LIST_HEAD, TEV_LIST_HEAD);
}
