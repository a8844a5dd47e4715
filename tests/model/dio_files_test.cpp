/*
 * Looks symbol names up in a folder of the test's own: a plain name gives a path whatever its
 * case, one that leads elsewhere gives an empty string, and the picture's path comes from the part
 * before the first dot.
 */
#include "model/dio_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/dio_symbol_folder.h"

namespace {

TEST(DioFiles, OnlyPlainNamesLeadIntoTheFolder) {
  TevDioSymbolFolder symbols;
  std::string file = symbols.Write("window/Pen2.DIO", "x");
  EXPECT_EQ(TevDioFolderPath("pen2.dio"), file) << "found whatever the case";
  for (const char* name : {"../norva.set", "..\\pen2.dio", "sub/pen2.dio", "C:pen2.dio", "", ".."})
    EXPECT_EQ(TevDioFolderPath(name), "") << name;
}

TEST(DioFiles, PictureIsTheSymbolNameUpToItsFirstDot) {
  TevDioSymbolFolder symbols;
  std::string kapi = symbols.Write("WINDOW/KAPI.BMP", "x");
  struct Case {
    const char* symbol;
    // An empty string marks a refused name, which is not the same as having no value.
    std::optional<std::string> picture;
  } cases[] = {
      {"kapi.eski.dio", kapi},
      {"kapi.dio", kapi},
      {"pen2.dio", symbols.Folder() / "WINDOW/pen2.bmp"},  // missing: the path as asked
      {"kapi", std::nullopt},                              // no dot: the picture stays
      {"../kapi.dio", std::string()},
      {"sub\\kapi.dio", std::string()},
  };
  for (const Case& c : cases) EXPECT_EQ(TevDioPicturePath(c.symbol), c.picture) << c.symbol;
}

}  // namespace
