#include "model/dio_symbol_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/dio_symbol_folder.h"

namespace {

namespace fs = std::filesystem;

class DioSymbolCacheTest : public ::testing::Test {
 protected:
  TevDioSymbolFolder symbols_;
  const TevTempFolder& dir_ = symbols_.Folder();
  TevDioSymbolCache& cache_ = symbols_.Cache();
};

TEST_F(DioSymbolCacheTest, SymbolsAreReadOnce) {
  std::string file = dir_.Write("WINDOW/pen2.dio", TevDioFileBytes::Titled("Pencere"));
  TevDioDefinition* first = TevGetDioDefinition("pen2.dio");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->title, "Pencere");
  fs::remove(file);
  EXPECT_EQ(TevGetDioDefinition("pen2.dio"), first)
      << "the second request is served from the cache";
  EXPECT_EQ(cache_.Count(), 1u);

  EXPECT_EQ(TevGetDioDefinition("kapi.dio"), nullptr);
  dir_.Write("WINDOW/kapi.dio", TevDioFileBytes::Titled("Kapı"));
  ASSERT_TRUE(TevGetDioDefinition("kapi.dio")) << "a failed read is tried again";
  EXPECT_EQ(cache_.Count(), 2u);
  cache_.Clear();
  EXPECT_EQ(cache_.Count(), 0u);
}

TEST_F(DioSymbolCacheTest, SymbolNamesMustStayInsideTheirFolder) {
  std::string outside = dir_.Write("secret.dio", TevDioFileBytes::Titled("Dışarıda"));
  dir_.Write("WINDOW/sub/p.dio", TevDioFileBytes::Titled("Alt klasör"));
  for (const std::string& name : {std::string("../secret.dio"), std::string("..\\secret.dio"),
                                  outside, std::string("sub/p.dio"), std::string("sub\\p.dio"),
                                  std::string(255, 'a')})
    EXPECT_EQ(TevGetDioDefinition(name), nullptr) << name;
  EXPECT_EQ(cache_.Count(), 0u);
}

TEST_F(DioSymbolCacheTest, NoSymbolsWithoutAnInstalledCache) {
  dir_.Write("WINDOW/pen2.dio", TevDioFileBytes::Titled("Pencere"));
  TevDioSymbolCache* installed = TevSetDioSymbols(nullptr);
  EXPECT_EQ(TevGetDioDefinition("pen2.dio"), nullptr);
  EXPECT_TRUE(TevLoadDioDefinition("pen2.dio")) << "a direct read needs no cache";
  TevSetDioSymbols(installed);
  EXPECT_TRUE(TevGetDioDefinition("pen2.dio"));
}

TEST_F(DioSymbolCacheTest, SymbolsAreFoundWithoutRegardToCase) {
  struct Case {
    const char* file;   // as it lies in the program directory
    const char* asked;  // as a drawing or the settings name it
  } cases[] = {
      {"WINDOW/pen2.dio", "PEN2.DIO"},
      {"window/Pen2.Dio", "pen2.dio"},
      {"Window/PEN2.DIO", "pen2.dio"},
      {"WINDOW/kapı 1.dio", "KAPı 1.DIO"},  // only ASCII letters fold
  };
  for (const Case& c : cases) {
    TevDioSymbolFolder symbols;
    symbols.Write(c.file, TevDioFileBytes::Titled(c.file));
    TevDioDefinition* found = TevGetDioDefinition(c.asked);
    ASSERT_TRUE(found) << c.file << " asked as " << c.asked;
    EXPECT_EQ(found->title, c.file);
    EXPECT_EQ(found->name, c.asked) << "kept by the name it was asked for";
  }
}

}  // namespace
