#include "core/native_path.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

TEST(NativePath, BackslashesBecomeSlashes) {
  EXPECT_EQ(TevNativePath("\\HATCH\\*.sty"), "/HATCH/*.sty");
  EXPECT_EQ(TevNativePath("/opt/tev\\\\frame.exe"), "/opt/tev//frame.exe");
  EXPECT_EQ(TevNativePath(""), "");
}

TEST(NativePath, LastSeparatorAndCaseFolding) {
  EXPECT_EQ(TevLastSeparator("a\\b/c"), 3u);
  EXPECT_EQ(TevLastSeparator("a/b\\c"), 3u);
  EXPECT_EQ(TevLastSeparator("abc"), std::string::npos);
  EXPECT_TRUE(TevEqualNoCase("Kolon.POL", "kOLON.pol"));
  EXPECT_FALSE(TevEqualNoCase("kolon", "kolon1"));
  EXPECT_FALSE(TevEqualNoCase("ÇİZGİ", "çizgi"));  // only A to Z fold
}

// Data folders copied from a file system that ignores case.
class ResolvePath : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("Data/HATCH/Cizgi.STY", "x");
    dir_.Write("Data/hatch/other.sty", "x");  // a second spelling of the folder
    dir_.Write("Data/WINDOW/kapi.dio", "x");
    root_ = dir_.Path().string();
  }
  TevTempFolder dir_;
  std::string root_;
};

TEST_F(ResolvePath, FindsTheRealSpellingPartByPart) {
  struct Case {
    const char* asked;
    const char* found;
  } cases[] = {
      {"/Data/HATCH/Cizgi.STY", "/Data/HATCH/Cizgi.STY"},      // exists as written
      {"\\data\\window\\KAPI.DIO", "/Data/WINDOW/kapi.dio"},    // every part differs
      {"/DATA/Hatch/cizgi.sty", "/Data/HATCH/Cizgi.STY"},      // first spelling in byte order
      {"/DATA/hatch/OTHER.STY", "/Data/hatch/other.sty"},      // exact spelling of a part wins
      {"/data/window/new.dio", "/Data/WINDOW/new.dio"},        // file still to be made
      {"/data/NoSuch/Kapi.dio", "/Data/NoSuch/Kapi.dio"},      // rest kept as written
      {"/data/window/", "/Data/WINDOW/"},
      {"/data//window/./kapi.DIO", "/Data//WINDOW/./kapi.dio"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TevResolvePath(root_ + c.asked), root_ + c.found) << c.asked;
}

TEST_F(ResolvePath, RelativeAndEmptyPaths) {
  EXPECT_EQ(TevResolvePath(""), "");
  EXPECT_EQ(TevResolvePath("no/such/relative"), "no/such/relative");
}

}  // namespace
