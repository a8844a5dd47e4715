/*
 * Asks for symbols by name through a cache installed in a temporary program directory. A
 * definition that was read stays in the cache and is handed out again by pointer, while a failed
 * read leaves nothing behind. The directory and the installed cache are shared by the whole
 * process, so the fixture saves both before a test and puts them back afterwards.
 */
#include "model/dio_symbol_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/program_directory.h"
#include "tests/support/dio_file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A program directory of the test's own, with a cache installed in it.
class DioSymbolCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = TevProgramDirectory();
    TevSetProgramDirectory(dir_.Path().string());
    previous_ = TevSetDioSymbols(&cache_);
  }
  void TearDown() override {
    // Must happen before the fixture's cache_ is destroyed, or the installed pointer would lead to
    // a cache that is gone.
    TevSetDioSymbols(previous_);
    TevSetProgramDirectory(savedDirectory_);
  }

  TevTempFolder dir_;
  TevDioSymbolCache cache_;

 private:
  std::string savedDirectory_;
  TevDioSymbolCache* previous_ = nullptr;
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
  // These files really exist, so a null result comes from the name being refused and not from a
  // missing file.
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
  // Returns the fixture's cache, which is installed again below to show that the same request then
  // succeeds.
  TevDioSymbolCache* installed = TevSetDioSymbols(nullptr);
  EXPECT_EQ(TevGetDioDefinition("pen2.dio"), nullptr);
  EXPECT_TRUE(TevLoadDioDefinition("pen2.dio")) << "a direct read needs no cache";
  TevSetDioSymbols(installed);
  EXPECT_TRUE(TevGetDioDefinition("pen2.dio"));
}

}  // namespace
