/*
 * Writes the settings to a file in a temporary folder and reads them back, checking that a read
 * takes over everything or nothing. The general settings, the structural settings and the pens are
 * program-wide objects, so a test changes them, writes the file and resets them before reading;
 * what is found afterwards can then only come from the file. Damaged files are made by cutting or
 * altering the bytes of a good one. The user interface is scripted, so each test can also tell
 * whether a message was shown.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "model/binary_file.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

// The header text is followed by one more byte, which counts as part of the header in all offsets
// below.
const size_t kHeaderBytes = TevFileHeader(TEV_KIND_SETTINGS).size() + 1;

void ResetSettings() {
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
  TevPens().Reset();
}

// Settings that differ from the defaults in every record.
void ChangeSettings() {
  // One value in each of the three records is enough, because the checks for defaults compare
  // whole records. A new record in the file needs a line here, in ResetSettings and in
  // SettingsAreDefaults.
  TevGS().Wall().SetDouble(TevWallSettings::Thickness, 0.35);
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::AutoSaveMinutes, 9);
  TevSS().Data()[100] = 0xA5;
  TevPens().SetWidth(7, 1.25);
}

bool SettingsAreDefaults() {
  TevGeneralSettings general;
  TevStructSettings structural;
  TevBuildStructSettings(structural);
  return TevGS() == general && TevSS() == structural && TevPens() == TevPenTable();
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetSettings(); }
  // The bytes of a file written from changed settings.
  std::string GoodFile(const std::string& folder = "/home/ece/projeler") {
    // The order matters: the settings are changed, written and then reset, so the caller starts
    // from defaults with the good file on disk.
    ChangeSettings();
    std::string path = dir_ / "good.set";
    EXPECT_TRUE(TevWriteSettingsFile(path, folder));
    ResetSettings();
    return TevTempFolder::Read(path);
  }

  TevTempFolder dir_;
  TevScriptedUserInterface ui_;
};

TEST_F(SettingsFileTest, WrittenAndReadBack) {
  std::string bytes = GoodFile();
  EXPECT_EQ(bytes.compare(0, 37, "TEV KARDEVON PLESTRAM SETTINGS FILE\r\n"), 0);
  // After the header come one byte, a length of 4 bytes and the folder with its NUL: 18 letters
  // and the NUL make 19. The three settings blocks follow without gaps.
  EXPECT_EQ(bytes.size(), kHeaderBytes + 1 + 4 + 19 + TevGeneralSettings::kSize +
                              TEV_STRUCT_SETTINGS_SIZE + TevPenTable::kBytes);
  std::string folder = "before";
  ASSERT_TRUE(TevReadSettingsFile(dir_ / "good.set", false, &folder));
  EXPECT_EQ(folder, "/home/ece/projeler");
  EXPECT_EQ(TevGS().Wall().Double(TevWallSettings::Thickness), 0.35);
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::AutoSaveMinutes), 9);
  EXPECT_EQ(TevSS().Data()[100], 0xA5);
  EXPECT_EQ(TevPens().Width(7), 1.25);
}

TEST_F(SettingsFileTest, ShortOrDamagedFilesChangeNothing) {
  std::string good = GoodFile();
  size_t folderEnd = kHeaderBytes + 1 + 4 + 19;
  size_t generalEnd = folderEnd + TevGeneralSettings::kSize;
  size_t structuralEnd = generalEnd + TEV_STRUCT_SETTINGS_SIZE;
  // A working folder longer than its field, the rest of the file intact.
  std::string longFolder = good.substr(0, kHeaderBytes) + '\0';
  // The length counts the NUL, so 300 letters give 301. The blocks after the folder are intact,
  // which leaves its length as the only reason to refuse this file.
  uint32_t length = 301;
  longFolder.append(reinterpret_cast<const char*>(&length), 4);
  longFolder += std::string(300, 'a') + '\0' + good.substr(folderEnd);

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, kHeaderBytes)},
      {"in the folder", good.substr(0, kHeaderBytes + 7)},
      {"folder only", good.substr(0, folderEnd)},
      {"in the general block", good.substr(0, folderEnd + 4000)},
      {"general block only", good.substr(0, generalEnd)},
      {"in the structural block", good.substr(0, generalEnd + 10)},
      {"structural block only", good.substr(0, structuralEnd)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"folder without its NUL", [&] { std::string b = good; b[folderEnd - 1] = 'x'; return b; }()},
      {"folder too long", longFolder},
  };
  // A file cut after the general block still holds that block whole, so the reader must have all
  // parts before it changes any setting or the caller's folder.
  for (const Case& c : cases) {
    std::string path = dir_.Write("bad.set", c.bytes);
    std::string folder = "kept";
    EXPECT_FALSE(TevReadSettingsFile(path, false, &folder)) << c.what;
    EXPECT_EQ(folder, "kept") << c.what;
    EXPECT_TRUE(SettingsAreDefaults()) << c.what;
  }
  EXPECT_TRUE(ui_.Boxes().empty()) << "damaged files are refused without a word";
}

TEST_F(SettingsFileTest, WrongHeaderIsReportedOnlyWhenAsked) {
  std::string bytes = GoodFile();
  // Byte 4 is the K after "TEV ". Changing it keeps the file's length, so only the header's text
  // is wrong.
  bytes[4] = 'X';
  std::string path = dir_.Write("other.set", bytes);
  std::string folder;
  EXPECT_FALSE(TevReadSettingsFile(path, false, &folder));
  EXPECT_TRUE(ui_.Boxes().empty());

  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevReadSettingsFile(path, true, &folder));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].style, TEV_MB_ICONINFORMATION);
  EXPECT_TRUE(SettingsAreDefaults());

  EXPECT_FALSE(TevReadSettingsFile(dir_ / "missing.set", true, &folder))
      << "a missing file is not reported";
  EXPECT_EQ(ui_.Boxes().size(), 1u);
}

TEST_F(SettingsFileTest, OverlongWorkingFolderIsWrittenEmpty) {
  std::string folder(TEV_WORKING_FOLDER_MAX + 1, 'k');
  std::string path = dir_ / "long.set";
  ASSERT_TRUE(TevWriteSettingsFile(path, folder));
  // Starting from "x" shows that the empty folder was read from the file. An overlong folder is
  // dropped whole, not cut to fit.
  std::string read = "x";
  ASSERT_TRUE(TevReadSettingsFile(path, false, &read));
  EXPECT_EQ(read, "");

  folder.pop_back();  // exactly what the field holds
  ASSERT_TRUE(TevWriteSettingsFile(path, folder));
  ASSERT_TRUE(TevReadSettingsFile(path, false, &read));
  EXPECT_EQ(read, folder);
}

TEST_F(SettingsFileTest, UnwritableFileFailsQuietly) {
  EXPECT_FALSE(TevWriteSettingsFile(dir_ / "no/such/folder/norva.set", ""));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(SettingsFileTest, SavedThroughALinkAndNeverOverAReadOnlyFile) {
  namespace fs = std::filesystem;
  std::string good = GoodFile();
  fs::create_directory(dir_.Path() / "real");
  std::string real = dir_.Write("real/norva.set", "old");
  fs::path link = dir_.Path() / "norva.set";
  fs::create_symlink(real, link);
  // These are the same changes and the same folder that made the good file, so the bytes written
  // through the link can be compared with it.
  ChangeSettings();
  EXPECT_TRUE(TevWriteSettingsFile(link.string(), "/home/ece/projeler"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(TevTempFolder::Read(real), good);

  dir_.Write("real/norva.set", "old");
  // The folder itself stays writable, so a file put in place by renaming would get past this mode.
  // The writer has to respect the mode of the file behind the link.
  fs::permissions(real, fs::perms::owner_read);
  EXPECT_FALSE(TevWriteSettingsFile(link.string(), "/home/ece/projeler"));
  EXPECT_EQ(TevTempFolder::Read(real), "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
