// The complex materials list: unique names as far as adding goes, deep
// copies, layers inserted by place, and names cut to what the records hold
// without splitting a character.
#include "model/complex_materials.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts a ";" after each name in list order, so a single string comparison checks the count, the
// order and the spelling together. An empty list gives an empty string.
std::string Names(const TevComplexMaterialList& list) {
  std::string names;
  for (const TevComplexMaterial& m : list.items) names += m.name + ";";
  return names;
}

std::string LayerNames(const TevComplexMaterial& m) {
  std::string names;
  for (const TevComplexMaterialLayer& l : m.layers) names += l.name + ";";
  return names;
}

TEST(ComplexMaterials, NamesAreUniqueByExactCaseSensitiveComparison) {
  TevComplexMaterialList list;
  TevComplexMaterialListInit(list);
  // A refused add returns false and leaves the list as it was. Spellings that differ only in case
  // count as two materials, so the list ends with two entries out of three adds.
  EXPECT_TRUE(TevComplexMaterialListAdd(list, TevComplexMaterialCreate("Tuğla")));
  EXPECT_FALSE(TevComplexMaterialListAdd(list, TevComplexMaterialCreate("Tuğla")));
  EXPECT_TRUE(TevComplexMaterialListAdd(list, TevComplexMaterialCreate("tuğla")));
  EXPECT_EQ(Names(list), "Tuğla;tuğla;");
  // Compares addresses, not names: both calls must lead to the same element inside the list, not
  // to a copy of it.
  EXPECT_EQ(TevComplexMaterialListFind(list, "tuğla"), TevComplexMaterialListAt(list, 1));
  EXPECT_EQ(TevComplexMaterialListFind(list, "TUĞLA"), nullptr);
  EXPECT_EQ(TevComplexMaterialListAt(list, 2), nullptr);
  EXPECT_EQ(TevComplexMaterialListAt(list, -1), nullptr);
  // A name that is not in the list removes nothing.
  TevComplexMaterialListRemove(list, "Beton");
  EXPECT_EQ(TevComplexMaterialListCount(list), 2);
  TevComplexMaterialListFree(list);
  EXPECT_EQ(TevComplexMaterialListCount(list), 0);
}

TEST(ComplexMaterials, RemovingByNameTakesTheFirstAndByPlaceTheOneAtTheIndex) {
  TevComplexMaterialList list;
  for (const char* name : {"A", "B", "C"}) TevComplexMaterialListAdd(list, TevComplexMaterialCreate(name));
  // Leaves A, B, A, a duplicate that adding would have refused, so the removals below have two
  // candidates for the name.
  TevComplexMaterialRename(*TevComplexMaterialListAt(list, 2), "A");  // a rename does not check
  // The layer marks the first A, which lets the check below tell that removing the second A did
  // not touch the contents of its namesake.
  TevComplexMaterialInsertLayer(*TevComplexMaterialListAt(list, 0), TevComplexMaterialLayerCreate("first"), -1);
  TevComplexMaterialListRemoveAt(list, 2);
  EXPECT_EQ(Names(list), "A;B;");
  ASSERT_EQ(TevComplexMaterialLayerCount(list.items[0]), 1) << "the other material of the name keeps its layers";
  // An index past the end removes nothing; of the two materials left, only A goes, by the next
  // call.
  TevComplexMaterialListRemoveAt(list, 5);
  TevComplexMaterialListRemove(list, "A");
  EXPECT_EQ(Names(list), "B;");
}

TEST(ComplexMaterials, ACopyOfTheListIsDeepAndReplacesTheDestination) {
  TevComplexMaterialList source, destination;
  // The destination starts with an entry of its own, so the result shows a replacement and not an
  // addition at the end.
  TevComplexMaterialListAdd(destination, TevComplexMaterialCreate("Eski"));
  TevComplexMaterial wall = TevComplexMaterialCreate("Duvar");
  TevComplexMaterialLayer plaster = TevComplexMaterialLayerCreate("Sıva");
  plaster.reserved[0] = 7;
  TevComplexMaterialInsertLayer(wall, plaster, -1);
  TevComplexMaterialListAdd(source, wall);
  TevComplexMaterialListCopy(source, destination);
  EXPECT_EQ(Names(destination), "Duvar;");
  ASSERT_EQ(TevComplexMaterialLayerCount(destination.items[0]), 1);
  EXPECT_EQ(destination.items[0].layers[0].reserved[0], 7) << "a copy copies the whole layer record";
  // Changes the source after the copy. If the two lists shared their layers, the destination would
  // now read the new name as well.
  TevComplexMaterialLayerAt(source.items[0], 0)->name = "Boya";
  EXPECT_EQ(destination.items[0].layers[0].name, "Sıva");
  // A copy that emptied its destination before reading the source would lose everything here.
  TevComplexMaterialListCopy(destination, destination);
  EXPECT_EQ(Names(destination), "Duvar;") << "a list copied onto itself stays";
}

TEST(ComplexMaterials, LayersGoBeforeTheIndexOrAtTheEnd) {
  // Each row gives the index asked for, the expected order and the index returned. With three
  // layers, 3, 9 and -1 all append, and the call returns 3, the place really taken, not the index
  // it was given.
  const struct {
    int index;
    const char* names;
    int placed;
  } cases[] = {{0, "x;a;b;c;", 0}, {1, "a;x;b;c;", 1}, {2, "a;b;x;c;", 2},
               {3, "a;b;c;x;", 3}, {9, "a;b;c;x;", 3}, {-1, "a;b;c;x;", 3}};
  for (const auto& c : cases) {
    TevComplexMaterial m = TevComplexMaterialCreate("M");
    for (const char* name : {"a", "b", "c"}) TevComplexMaterialInsertLayer(m, TevComplexMaterialLayerCreate(name), -1);
    EXPECT_EQ(TevComplexMaterialInsertLayer(m, TevComplexMaterialLayerCreate("x"), c.index), c.placed) << c.index;
    EXPECT_EQ(LayerNames(m), c.names) << c.index;
    // There are four layers, so index 7 removes nothing and index 4 is the first that has no
    // layer.
    TevComplexMaterialRemoveLayer(m, 7);
    EXPECT_EQ(TevComplexMaterialLayerCount(m), 4);
    EXPECT_EQ(TevComplexMaterialLayerAt(m, 4), nullptr);
    TevComplexMaterialFree(m);
    EXPECT_EQ(TevComplexMaterialLayerCount(m), 0);
  }
}

TEST(ComplexMaterials, LongNamesAreCutToTheirRecordsAtACharacterBoundary) {
  // 74 ASCII letters and a two-byte letter: 76 bytes, one too many.
  const std::string layer = std::string(74, 'k') + "ş";
  // Only one of the last letter's two bytes would fit in 75, so the whole letter is dropped and 74
  // bytes remain. Plain ASCII, as in the next check, fills the record to its limit.
  EXPECT_EQ(TevComplexMaterialLayerCreate(layer).name, std::string(74, 'k'));
  EXPECT_EQ(TevComplexMaterialLayerCreate(std::string(80, 'k')).name.size(), TEV_MATERIAL_LAYER_NAME_BYTES);
  // The same rule with a limit of 255: 254 + 2 bytes is one too many and loses the letter, while
  // 253 + 2 fits exactly and keeps it.
  const std::string material = std::string(254, 'm') + "ğ";
  EXPECT_EQ(TevComplexMaterialCreate(material).name, std::string(254, 'm'));
  EXPECT_EQ(TevComplexMaterialCreate(std::string(253, 'm') + "ğ").name, std::string(253, 'm') + "ğ");
}

}  // namespace
