/*
 * Checks a DXF document whose line types and viewports are each held twice: in a fixed table of
 * slots in the view and in a linked list. Both hold the same pointers, so adding, replacing and
 * removing must change them together. Appending returns the new count, replacing and removing
 * through DxfAddTableEntry return the slot, and a refused request gives -1, or 0 without a
 * document. An entry passes to the document only when it is accepted, and a refused one is still
 * the test's to free.
 */
#include "core/dxf_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class DxfDocumentTest : public ::testing::Test {
 protected:
  // The document is made when the fixture is constructed. A fatal failure here keeps the test body
  // from running with a null document.
  void SetUp() override { ASSERT_NE(document_, nullptr); }
  // Destroying must report success after each test. A test that destroys the document itself has
  // to put a new one in its place.
  void TearDown() override { EXPECT_EQ(DxfDestroyDocument(document_), 0); }

  ViewState& View() { return *document_->view; }

  // Line-type names in list order.
  std::vector<std::string> ListNames() const {
    // Follows the list, not the slots, so that tests can compare the two orders.
    std::vector<std::string> names;
    for (const TevListNode* n = document_->lineTypes->head; n; n = n->next) {
      names.push_back(static_cast<const DxfLineType*>(n->item)->name);
    }
    return names;
  }

  DxfLineType* Slot(int index) { return View().lineTypes[index]; }

  // The caller owns the entry until a table accepts it.
  DxfLineType* MakeEntry(const char* name) {
    DxfLineType* entry = DxfNewLineType();
    entry->name = name;
    return entry;
  }

  DxfDocument* document_ = DxfCreateDocument();
};

TEST_F(DxfDocumentTest, NewDocumentHoldsTheStandardTablesAndDefaults) {
  const std::vector<std::string> expected = {
      "CONTINUOUS", "BORDER", "BORDER2", "CENTER", "CENTER2", "DASHDOT", "DASHDOT2", "DASHED",
      "DASHED2",    "DOT",    "DOT2",    "HIDDEN", "HIDDEN2", "PHANTOM", "PHANTOM2"};
  EXPECT_EQ(ListNames(), expected);
  ASSERT_EQ(View().lineTypeCount, 15);
  // At the start, slot order and list order are the same. Later replacements change that.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Slot(i)->name, expected[i]);
  EXPECT_EQ(Slot(0)->description, "Solid Line");
  EXPECT_EQ(Slot(0)->ElementCount(), 0);
  EXPECT_EQ(Slot(0)->flags, 64);
  EXPECT_EQ(Slot(0)->alignment, 65);

  ASSERT_EQ(ListCount(document_->viewports), 1);
  ASSERT_EQ(View().viewportCount, 1);
  // Compares pointers: slot and list must share one viewport, not hold equal copies.
  EXPECT_EQ(View().viewports[0], document_->viewports->head->item);
  const DxfViewport& active = *View().viewports[0];
  EXPECT_EQ(active.name, "*ACTIVE");
  EXPECT_DOUBLE_EQ(active.viewCentre.x, 6.243341);
  EXPECT_DOUBLE_EQ(active.viewHeight, 9);
  EXPECT_DOUBLE_EQ(active.aspectRatio, 1.387409);
  EXPECT_EQ(active.viewDirection.z, 1);
  EXPECT_EQ(active.upperRight.x, 1);

  EXPECT_EQ(View().document, document_);
  EXPECT_EQ(View().window.x2, 1);
  EXPECT_EQ(View().scale, 1);
  EXPECT_EQ(View().limitsMax.x, 12);
  // The minimum starts far above the maximum, which marks the extents as empty: the first point
  // taken in would replace both.
  EXPECT_EQ(View().extentsMin.x, 1e20);

  const DxfHeader& header = *document_->header;
  EXPECT_EQ(header.extentsMax.x, -1e20);
  EXPECT_EQ(header.extentsMin.z, 1e20);
  EXPECT_EQ(header.limitsMax.x, 12);
  EXPECT_EQ(header.limitsMax.y, 9);
  EXPECT_EQ(header.scale, 1);
  ASSERT_NE(document_->entities, nullptr);
  EXPECT_EQ(ListCount(document_->entities), 0);
}

// Positive elements are dashes, negative ones gaps and zero a dot. The total adds their lengths
// without the sign.
struct PatternCase {
  int index;
  std::vector<double> elements;
  double total;
};

TEST_F(DxfDocumentTest, StandardPatternsAreStoredHalved) {
  // For slot 7, a dash of 0.25 and a gap of 0.125 add up to 0.375. The dot of slot 9 adds nothing,
  // so its total is the gap alone.
  const PatternCase cases[] = {
      {1, {0.25, -0.125, 0.25, -0.125, 0, -0.125}, 0.875},
      {3, {0.625, -0.125, 0.125, -0.125}, 1.0},
      {7, {0.25, -0.125}, 0.375},
      {9, {0, -0.125}, 0.125},
      {12, {0.0625, -0.03125}, 0.09375},
      {14, {0.3125, -0.0625, 0.0625, -0.0625, 0.0625, -0.0625}, 0.625},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(Slot(c.index)->name);
    EXPECT_EQ(Slot(c.index)->elements, c.elements);
    EXPECT_EQ(Slot(c.index)->ElementCount(), static_cast<int>(c.elements.size()));
    EXPECT_DOUBLE_EQ(Slot(c.index)->totalLength, c.total);
  }
}

TEST_F(DxfDocumentTest, AddLineTypeCutsItsTextsAndSumsTheElements) {
  const double pattern[] = {1.5, -0.5, 0};
  // The result is the new count, so the entry sits in slot 15. Name and description are both cut
  // to 11 characters.
  ASSERT_EQ(DxfAddLineType(document_, "VERYLONGNAMEOFTYPE", "A description", pattern, 3), 16);
  const DxfLineType& entry = *Slot(15);
  EXPECT_EQ(entry.name, "VERYLONGNAM");
  EXPECT_EQ(entry.description, "A descripti");
  EXPECT_EQ(entry.elements, (std::vector<double>{1.5, -0.5, 0}));
  // 1.5 + 0.5 + 0: the gap counts by its length, where a signed sum would give 1.0.
  EXPECT_DOUBLE_EQ(entry.totalLength, 2.0);
  EXPECT_EQ(ListNames().back(), "VERYLONGNAM");

  // Elements are promised but none given, then the count is negative. Neither call may use up a
  // slot, as the unchanged count below shows.
  EXPECT_EQ(DxfAddLineType(document_, "X", "", nullptr, 2), -1);
  EXPECT_EQ(DxfAddLineType(document_, "X", "", pattern, -1), -1);
  EXPECT_EQ(DxfAddLineType(nullptr, "X", "", pattern, 1), 0);
  EXPECT_EQ(View().lineTypeCount, 16);
}

TEST_F(DxfDocumentTest, TableIsFullAtFortyEightEntries) {
  const double pattern[] = {0.1, -0.1};
  // Starts at 15 because the standard types already fill slots 0 to 14.
  for (int i = 15; i < VIEW_MAX_LINE_TYPES; ++i) {
    ASSERT_EQ(DxfAddLineType(document_, "EXTRA", "Extra", pattern, 2), i + 1);
  }
  EXPECT_EQ(DxfAddLineType(document_, "ONEMORE", "", pattern, 2), -1);
  // Both ways of adding have to respect the limit, so the full table is tried through each.
  DxfLineType* spare = MakeEntry("SPARE");
  EXPECT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_APPEND, 0, spare), -1);
  DxfFreeLineType(spare);  // not taken
  EXPECT_EQ(View().lineTypeCount, VIEW_MAX_LINE_TYPES);
  EXPECT_EQ(ListCount(document_->lineTypes), VIEW_MAX_LINE_TYPES);
}

TEST_F(DxfDocumentTest, ReplaceAndRemoveKeepTableAndListInStep) {
  DxfLineType* replacement = MakeEntry("DASHEDX");
  // The slot number stays the same, but in the list the old entry goes and the new one joins at
  // the tail. Anything that refers to a line type by slot therefore keeps working.
  ASSERT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REPLACE, 7, replacement), 7);
  EXPECT_EQ(Slot(7), replacement);
  EXPECT_EQ(View().lineTypeCount, 15);
  std::vector<std::string> names = ListNames();
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names.back(), "DASHEDX");
  EXPECT_EQ(std::count(names.begin(), names.end(), "DASHED"), 0);

  // Removal empties the slot without moving the later ones down, so their numbers stay valid. The
  // list does shrink, and a second removal finds nothing and returns 1.
  ASSERT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REMOVE, 9, nullptr), 9);
  EXPECT_EQ(Slot(9), nullptr);
  EXPECT_EQ(ListCount(document_->lineTypes), 14);
  EXPECT_EQ(View().lineTypeCount, 15);  // the slot stays, empty
  EXPECT_EQ(DxfRemoveTableEntry(document_, 9), 1);

  // Replacing into an emptied slot fills it again.
  ASSERT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REPLACE, 9, MakeEntry("DOTX")), 9);
  EXPECT_EQ(Slot(9)->name, "DOTX");
  EXPECT_EQ(ListCount(document_->lineTypes), 15);
}

// The two entries differ only by address, so removing by name could free the wrong one.
TEST_F(DxfDocumentTest, RemovingOneOfTwoNamesakesFreesThatOne) {
  DxfLineType* first = MakeEntry("TWIN");
  DxfLineType* second = MakeEntry("TWIN");
  ASSERT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_APPEND, 0, first), 16);
  ASSERT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_APPEND, 0, second), 17);
  // Appending returned 17 for the second entry, so its slot is 16.
  ASSERT_EQ(DxfRemoveTableEntry(document_, 16), 0);
  EXPECT_EQ(Slot(15), first);
  EXPECT_EQ(Slot(15)->name, "TWIN");  // still alive: read under ASan
  EXPECT_EQ(Slot(16), nullptr);
  EXPECT_EQ(document_->lineTypes->tail->item, first);
}

TEST_F(DxfDocumentTest, BadTableRequests) {
  // This one entry is offered several times. Each call refuses it, which is why it is freed
  // exactly once at the end.
  DxfLineType* entry = MakeEntry("X");
  EXPECT_EQ(DxfAddTableEntry(nullptr, DXF_ENTRY_APPEND, 0, entry), 0);
  EXPECT_EQ(DxfAddTableEntry(document_, 9, 0, entry), -1);
  // Slot 15 is the first one past the count, so there is nothing there to replace.
  EXPECT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REPLACE, 15, entry), -1);
  EXPECT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REPLACE, -1, entry), -1);
  EXPECT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_REMOVE, 15, nullptr), -1);
  EXPECT_EQ(DxfAddTableEntry(document_, DXF_ENTRY_APPEND, 0, nullptr), -1);
  EXPECT_EQ(DxfRemoveTableEntry(document_, 99), 1);
  EXPECT_EQ(DxfRemoveTableEntry(nullptr, 0), 1);
  DxfFreeLineType(entry);
  EXPECT_EQ(View().lineTypeCount, 15);
}

TEST_F(DxfDocumentTest, ViewportTableIsFullAtFifty) {
  // The active viewport already takes slot 0, so 49 more fill the table.
  for (int i = 1; i < VIEW_MAX_VIEWPORTS; ++i) {
    ASSERT_EQ(DxfAddViewport(document_, DxfNewActiveVport()), i + 1);
  }
  DxfViewport* extra = DxfNewActiveVport();
  EXPECT_EQ(DxfAddViewport(document_, extra), -1);
  // The refused viewport was not taken over, so the test deletes it.
  delete extra;
  EXPECT_EQ(DxfAddViewport(document_, nullptr), -1);
  EXPECT_EQ(View().viewportCount, VIEW_MAX_VIEWPORTS);
  EXPECT_EQ(ListCount(document_->viewports), VIEW_MAX_VIEWPORTS);
}

TEST_F(DxfDocumentTest, TheOwnerKeepsAFilledEntityList) {
  // A local variable will do as an entity because the list only carries its address and nothing
  // here frees it.
  int entity = 0;
  TevList* entities = document_->entities;
  ASSERT_EQ(ListInsert(entities, TEV_LIST_TAIL, &entity), 1);
  EXPECT_EQ(DxfDestroyDocument(document_), 0);  // leaves the list alone
  // TearDown destroys document_ again, so it must not keep pointing at the one already gone.
  document_ = DxfCreateDocument();
  // The list still works after its document is gone. It is emptied first and then destroyed by the
  // test, its owner.
  EXPECT_EQ(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD), &entity);
  EXPECT_EQ(ListDestroy(entities), 0);
}

TEST(DxfTableListTest, FreesEntriesOfTheKnownKinds) {
  TevList* styles = ListCreate();
  ListInsert(styles, TEV_LIST_TAIL, new DxfStyle{"TXTX", 64, "TXTX"});
  ListInsert(styles, TEV_LIST_TAIL, new DxfStyle{"OTHER", 0, ""});
  // Frees the entries and the list itself, so styles must not be used afterwards.
  EXPECT_EQ(DxfFreeTableList(styles, DXF_TABLE_STYLE), 0);

  TevList* viewports = ListCreate();
  ListInsert(viewports, TEV_LIST_TAIL, DxfNewActiveVport());
  EXPECT_EQ(DxfFreeTableList(viewports, DXF_TABLE_VPORT), 0);

  TevList* unknown = ListCreate();
  DxfLineType* entry = DxfNewLineType();
  ListInsert(unknown, TEV_LIST_TAIL, entry);
  // For a kind it does not handle, the call returns 1 and leaves list and entry whole, so they can
  // still be freed under the right kind.
  EXPECT_EQ(DxfFreeTableList(unknown, DXF_TABLE_LAYER), 1);
  EXPECT_EQ(ListCount(unknown), 1);
  EXPECT_EQ(DxfFreeTableList(unknown, DXF_TABLE_LTYPE), 0);

  EXPECT_EQ(DxfFreeTableList(nullptr, DXF_TABLE_LTYPE), 0);
  EXPECT_EQ(DxfDestroyDocument(nullptr), 0);
}

TEST(DxfNewPartsTest, DefaultsOfTheSeparateParts) {
  DxfLineType* entry = DxfNewLineType();
  EXPECT_EQ(entry->name, "CONTINUOUS");
  EXPECT_EQ(entry->totalLength, 0);
  DxfFreeLineType(entry);
  DxfFreeLineType(nullptr);

  ViewState* view = DxfNewViewState();
  EXPECT_EQ(view->viewportCount, 0);
  EXPECT_EQ(view->lineTypeCount, 0);
  EXPECT_EQ(view->dash.lineTypeIndex, 0);
  delete view;

  DxfHeader* header = DxfNewHeader();
  EXPECT_EQ(header->limitsMin.x, 0);
  delete header;

  std::string text = DxfNewText(40);
  EXPECT_TRUE(text.empty());
  // The text is empty but has room for 40 characters set aside.
  EXPECT_GE(text.capacity(), 40u);
}

}  // namespace
