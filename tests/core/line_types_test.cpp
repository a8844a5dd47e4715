/*
 * Checks that TevFindLineType looks a name up exactly in the program document's line type table,
 * falls back to the first entry when nothing matches, and leaves the table's cursor on the entry
 * it returns.
 */
#include "core/line_types.h"

#include <gtest/gtest.h>

namespace {

TEST(LineTypes, FindByExactName) {
  TevList* table = TevProgramDocument()->lineTypes;
  ASSERT_EQ(ListCount(table), 15);
  DxfLineType* first = static_cast<DxfLineType*>(ListCurrent(ListSeek(table, TEV_LIST_HEAD)));
  EXPECT_EQ(first->name, "CONTINUOUS");

  DxfLineType* dashed = TevFindLineType("DASHED");
  ASSERT_NE(dashed, nullptr);
  EXPECT_EQ(dashed->name, "DASHED");
  EXPECT_EQ(ListCurrent(table), dashed) << "the table's cursor stays on the entry found";

  EXPECT_EQ(TevFindLineType("dashed"), first) << "case counts";
  EXPECT_EQ(TevFindLineType(""), first);
  EXPECT_EQ(TevFindLineType("DASHED "), first);
  EXPECT_EQ(ListCurrent(table), first);
  EXPECT_EQ(TevFindLineType("PHANTOM2")->name, "PHANTOM2") << "the last entry";
}

TEST(LineTypes, DialogNamesAreAllInTheTable) {
  // A missing name would come back as CONTINUOUS, so comparing names exposes it.
  for (const char* name : TEV_DIALOG_LINE_TYPES) EXPECT_EQ(TevFindLineType(name)->name, name);
}

}  // namespace
