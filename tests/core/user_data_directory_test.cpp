// Where the program's own files go: beside the program while its directory
// can be written, else in the user's data folder, which is then read first.
#include "core/user_data_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/program_directory.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class UserDataDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    savedProgram_ = TevProgramDirectory();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    hadXdg_ = xdg != nullptr;
    if (xdg) savedXdg_ = xdg;
    setenv("XDG_DATA_HOME", (dir_.Path() / "xdg").c_str(), 1);
  }
  void TearDown() override {
    TevSetProgramDirectory(savedProgram_);
    if (hadXdg_) setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  std::string UserFolder() const { return (dir_.Path() / "xdg" / "tevnorva").string(); }

  TevTempFolder dir_;
  std::string savedProgram_, savedXdg_;
  bool hadXdg_ = false;
};

TEST_F(UserDataDirectoryTest, AWritableProgramDirectoryKeepsItsFiles) {
  TevSetProgramDirectory(dir_.Path().string());
  EXPECT_TRUE(TevFolderWritable(dir_.Path().string()));
  EXPECT_EQ(TevUserDataDirectory(), dir_.Path().string());
  EXPECT_EQ(TevUserFileToWrite("norva.set"), dir_ / "norva.set");
  dir_.Write("xdg/tevnorva/norva.set", "user copy");
  EXPECT_EQ(TevUserFileToRead("norva.set"), dir_ / "norva.set")
      << "the user's copy is only for a program directory that cannot be written";
  EXPECT_FALSE(fs::exists(dir_ / ".tevnorva-write-XXXXXX"));
}

// A program directory that cannot be written: one under a regular file
// (which no user, however privileged, can write into), and a read-only
// folder for an unprivileged user.
TEST_F(UserDataDirectoryTest, AnInstalledProgramWritesToTheUsersFolder) {
  std::string blocker = dir_.Write("plain-file", "x");
  fs::create_directories(dir_ / "readonly");
  dir_.Write("readonly/norva.set", "installed copy");
  fs::permissions(dir_ / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string program;
    bool needsUnprivileged;
  } cases[] = {{blocker + "/program", false}, {dir_ / "readonly", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    if (c.needsUnprivileged && geteuid() == 0) continue;
    fs::remove_all(dir_ / "xdg");
    TevSetProgramDirectory(c.program);
    EXPECT_FALSE(TevFolderWritable(c.program));
    EXPECT_EQ(TevUserDataDirectory(), UserFolder());
    EXPECT_TRUE(fs::is_directory(UserFolder())) << "made when missing";
    EXPECT_EQ(TevUserFileToWrite("norvabar.ini"), UserFolder() + "/norvabar.ini");
    EXPECT_NE(TevUserFileToRead("norva.set"), UserFolder() + "/norva.set") << "no user copy yet";
    dir_.Write("xdg/tevnorva/norva.set", "user copy");
    EXPECT_EQ(TevUserFileToRead("norva.set"), UserFolder() + "/norva.set");
  }
  fs::permissions(dir_ / "readonly", fs::perms::owner_all);
}

}  // namespace
