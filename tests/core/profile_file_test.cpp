// The profile files: reading sections and keys as the desktop's profile
// functions did, writing without losing what the reader did not touch, and
// refusing files that cannot be trusted.
#include "core/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

class ProfileFile : public testing::Test {
 protected:
  TevTempFolder dir_;
  std::string path_ = dir_ / "custnrv.ini";
};

TEST_F(ProfileFile, MissingFileReadsAsEmpty) {
  TevProfileFile file;
  EXPECT_TRUE(file.Load(path_));
  EXPECT_TRUE(file.SectionNames().empty());
  EXPECT_EQ(TevGetProfileString(path_, "ACTIVETOOLBAR", "ITEMNAME"), "");
  EXPECT_EQ(TevGetProfileString(path_, "ACTIVETOOLBAR", "ITEMNAME", "yok"), "yok");
  EXPECT_EQ(TevGetProfileInt(path_, "A", "B", 7), 7);
}

TEST_F(ProfileFile, ReadsSectionsAndKeysWithoutRegardToCase) {
  dir_.Write("custnrv.ini",
             "; yorum\r\n[ACTIVETOOLBAR]\r\nITEMNAME = TOOLBARbenim \r\n\r\n"
             "[TOOLBARbenim]\r\nITEMNAME0=Tek duvar\r\nITEMNAME1=\"Taşı\"\r\nITEMNAME2=\r\n"
             "satır eşittirsiz\r\n[toolbarbenim]\r\nITEMNAME9=sonraki\r\n");
  TevProfileFile file;
  ASSERT_TRUE(file.Load(path_));
  EXPECT_EQ(file.GetString("activetoolbar", "itemname"), "TOOLBARbenim");
  EXPECT_EQ(file.GetString("TOOLBARbenim", "ITEMNAME0"), "Tek duvar");
  EXPECT_EQ(file.GetString("TOOLBARbenim", "ITEMNAME1"), "Taşı");  // quotes removed
  EXPECT_TRUE(file.HasKey("TOOLBARbenim", "ITEMNAME2"));
  EXPECT_EQ(file.GetString("TOOLBARbenim", "ITEMNAME2", "x"), "");
  // A key of a later section of the same name is not found: the first one rules.
  EXPECT_FALSE(file.HasKey("TOOLBARbenim", "ITEMNAME9"));
  EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"ACTIVETOOLBAR", "TOOLBARbenim"}));
}

// Sections named alike but for the case of their letters are one section,
// as are keys of a section: each name comes once, where it first appears
// and as it is first spelled.
TEST_F(ProfileFile, NamesComeOnceInTheOrderAndSpellingTheyFirstHave) {
  struct Case {
    const char* content;
    std::vector<std::string> sections;
    std::vector<std::string> keys;  // of the first section
  };
  const Case cases[] = {
      {"[Beta]\nB=1\nb=2\nA=3\n[alfa]\n[BETA]\nc=4\n[Alfa]\n[gamma]\n[beta]\n",
       {"Beta", "alfa", "gamma"},
       {"B", "A"}},
      {"[ Menu1 ]\n Ad = x\nAD=y\n[MENU1]\n[menu1]\n", {"Menu1"}, {"Ad"}},
      {"[Çatı Planı]\nŞekil=1\nŞEKil=2\n[Çatı PLANı]\n[Kat]\n", {"Çatı Planı", "Kat"}, {"Şekil"}},
      {"[A1]\n[a2]\n[A2]\n[a1]\n[A10]\n", {"A1", "a2", "A10"}, {}},
  };
  for (const Case& c : cases) {
    TevProfileFile file;
    file.Parse(c.content);
    EXPECT_EQ(file.SectionNames(), c.sections) << c.content;
    EXPECT_EQ(file.KeyNames(c.sections.front()), c.keys) << c.content;
  }
}

TEST_F(ProfileFile, LongValuesAreCutAtCharacterBoundaries) {
  std::string longValue(300, 'a');
  longValue[254] = '\xC3';  // 'ç' straddling the 255th character
  longValue.insert(255, "\xA7");
  dir_.Write("custnrv.ini", "[S]\nK=" + longValue + "\n");
  std::string value = TevGetProfileString(path_, "S", "K");
  EXPECT_EQ(value.size(), 256u);  // 254 letters and the two-byte 'ç'
  EXPECT_EQ(value.substr(254), "\xC3\xA7");
  EXPECT_EQ(TevGetProfileString(path_, "S", "K", "", 10), "aaaaaaaaaa");
}

TEST_F(ProfileFile, NumbersThatCannotBeReadGiveTheFallback) {
  dir_.Write("custnrv.ini",
             "[T]\nA=42\nB= -7 \nC=12abc\nD=abc\nE=99999999999999999999\nF=\nG=+5\n");
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"A", 42}, {"B", -7}, {"C", 12}, {"D", -1}, {"E", -1}, {"F", -1}, {"G", 5}, {"H", -1}};
  for (const Case& c : cases) EXPECT_EQ(TevGetProfileInt(path_, "T", c.key, -1), c.expected) << c.key;
}

TEST_F(ProfileFile, WritingKeepsEveryOtherLine) {
  dir_.Write("custnrv.ini",
             "; kullanıcı dosyası\n[ACTIVEMENU]\nITEMNAME=MENUa\n\n[MENUa]\nITEMNAME0=Pan\n"
             "bilinmeyen satır\n\n[Son]\nx=1\n");
  ASSERT_TRUE(TevWriteProfileString(path_, "menua", "ITEMNAME0", "Sil"));
  ASSERT_TRUE(TevWriteProfileString(path_, "MENUa", "ITEMNAME1", "Taşı"));
  ASSERT_TRUE(TevWriteProfileString(path_, "ACTIVETOOLBAR", "ITEMNAME", "TOOLBARb"));
  EXPECT_EQ(TevTempFolder::Read(path_),
            "; kullanıcı dosyası\n[ACTIVEMENU]\nITEMNAME=MENUa\n\n[MENUa]\nITEMNAME0=Sil\n"
            "bilinmeyen satır\nITEMNAME1=Taşı\n\n[Son]\nx=1\n[ACTIVETOOLBAR]\nITEMNAME=TOOLBARb\n");
}

TEST_F(ProfileFile, ValuesNeverBreakIntoLinesOfTheirOwn) {
  ASSERT_TRUE(TevWriteProfileString(path_, "S", "K", "bir\nikinci=2\r\n[X]"));
  EXPECT_EQ(TevGetProfileString(path_, "S", "K"), "bir ikinci=2  [X]");
  EXPECT_EQ(TevGetProfileSectionNames(path_), std::vector<std::string>{"S"});
}

TEST_F(ProfileFile, FileCreatedByTheFirstWrite) {
  ASSERT_TRUE(TevWriteProfileString(path_, "TOOLBARx", "ITEMNAME0", ""));
  EXPECT_EQ(TevTempFolder::Read(path_), "[TOOLBARx]\nITEMNAME0=\n");
  EXPECT_TRUE(TevProfileFile().Load(path_));
}

TEST_F(ProfileFile, FileThatCannotBeReadIsNeverReplaced) {
  // A folder in the file's place, and a file larger than any profile.
  std::filesystem::create_directory(path_);
  std::string error;
  EXPECT_FALSE(TevWriteProfileString(path_, "S", "K", "v", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(path_));

  std::string big = dir_ / "big.ini";
  std::filesystem::resize_file(dir_.Write("big.ini", "[S]\nK=1\n"), TEV_PROFILE_MAX_BYTES + 1);
  error.clear();
  TevProfileFile file;
  EXPECT_FALSE(file.Load(big, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(TevWriteProfileString(big, "S", "K", "2"));
  EXPECT_EQ(std::filesystem::file_size(big), static_cast<uintmax_t>(TEV_PROFILE_MAX_BYTES + 1));
  EXPECT_EQ(TevGetProfileString(big, "S", "K", "yok"), "yok");
}

TEST_F(ProfileFile, FailedWriteLeavesTheOldFile) {
  dir_.Write("custnrv.ini", "[S]\nK=eski\n");
  // A folder that may not be written: the temporary file cannot be made.
  ::chmod(dir_.Path().c_str(), 0555);
  bool written = TevWriteProfileString(path_, "S", "K", "yeni");
  ::chmod(dir_.Path().c_str(), 0755);
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
  EXPECT_FALSE(written);
  EXPECT_EQ(TevTempFolder::Read(path_), "[S]\nK=eski\n");
}

TEST_F(ProfileFile, PathsWithBackslashesAndOtherCase) {
  dir_.Write("CUSTNRV.INI", "[S]\nK=v\n");
  std::string windowsStyle = dir_.Path().string() + "\\custnrv.ini";
  EXPECT_EQ(TevGetProfileString(windowsStyle, "S", "K"), "v");
  ASSERT_TRUE(TevWriteProfileString(windowsStyle, "S", "K", "w"));
  EXPECT_EQ(TevTempFolder::Read(dir_ / "CUSTNRV.INI"), "[S]\nK=w\n");
}

}  // namespace
