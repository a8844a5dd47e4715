// Finishing a commit from its journal touches only what the commit would
// have: a removal is not done again once the main file is in place (a
// file of that name then is a later one), and a journal or a temporary
// that is not the plain file a save leaves is refused without a change.
#include "core/save_recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "core/save_journal.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Contents = std::map<std::string, std::string>;

class SaveRecoveryTest : public ::testing::Test {
 protected:
  TevSaveRecovery Finish() {
    return TevFinishInterruptedSave(dir_ / "ev.prj", [](const std::string& name) {
      return name == "ev.prj" || name.rfind("ev.0", 0) == 0;
    });
  }

  void WriteJournal(const std::vector<TevSaveJournalEntry>& entries) {
    dir_.Write("ev.prj.journal", TevEncodeSaveJournal(entries));
  }

  // Every entry of the folder: the bytes of files, "->" and its target for
  // links, "/" for folders.
  Contents Entries() const {
    Contents entries;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      std::string name = entry.path().filename().string();
      if (entry.is_symlink()) entries[name] = "-> " + fs::read_symlink(entry.path()).string();
      else if (entry.is_directory()) entries[name] = "/";
      else entries[name] = TevTempFolder::Read(entry.path().string());
    }
    return entries;
  }

  TevTempFolder dir_;
};

TEST_F(SaveRecoveryTest, RemovalsAreNotDoneAgainOnceTheMainFileIsInPlace) {
  // Killed before the journal went: every rename was done; ev.002, removed
  // by that commit, has been written again since.
  dir_.Write("ev.001", "new 1");
  dir_.Write("ev.002", "later 2");
  dir_.Write("ev.prj", "new");
  WriteJournal({{"ev.001", ".ev.001.tevsave-Aaaaaa"},
                {"ev.002", ""},
                {"ev.prj", ".ev.prj.tevsave-Bbbbbb"}});
  TevSaveRecovery recovery = Finish();
  EXPECT_EQ(recovery.outcome, TevSaveRecovery::kNone) << "nothing was left to finish";
  EXPECT_EQ(Entries(), (Contents{{"ev.001", "new 1"}, {"ev.002", "later 2"}, {"ev.prj", "new"}}));

  // Killed before the main file's rename: the removal is still due.
  dir_.Write(".ev.prj.tevsave-Bbbbbb", "newer");
  WriteJournal({{"ev.001", ".ev.001.tevsave-Aaaaaa"},
                {"ev.002", ""},
                {"ev.prj", ".ev.prj.tevsave-Bbbbbb"}});
  recovery = Finish();
  EXPECT_EQ(recovery.outcome, TevSaveRecovery::kFinished);
  EXPECT_EQ(Entries(), (Contents{{"ev.001", "new 1"}, {"ev.prj", "newer"}}));
}

TEST_F(SaveRecoveryTest, WhatNoSaveLeavesIsRefusedUntouched) {
  const std::vector<TevSaveJournalEntry> entries = {{"ev.001", ".ev.001.tevsave-Aaaaaa"},
                                                    {"ev.prj", ".ev.prj.tevsave-Bbbbbb"}};
  std::string journal = TevEncodeSaveJournal(entries);
  struct Case {
    const char* what;
    void (*make)(const TevTempFolder& dir, const std::string& journal);
  };
  const Case cases[] = {
      {"a journal that is a link",
       [](const TevTempFolder& dir, const std::string& bytes) {
         dir.Write("elsewhere", bytes);
         fs::create_symlink("elsewhere", dir / "ev.prj.journal");
       }},
      {"a journal that is a folder",
       [](const TevTempFolder& dir, const std::string&) { fs::create_directory(dir / "ev.prj.journal"); }},
      {"a temporary that is a link",
       [](const TevTempFolder& dir, const std::string& bytes) {
         dir.Write("ev.prj.journal", bytes);
         dir.Write("notes", "not the project's");
         fs::create_symlink("notes", dir / ".ev.001.tevsave-Aaaaaa");
       }},
      {"a temporary that is a folder",
       [](const TevTempFolder& dir, const std::string& bytes) {
         dir.Write("ev.prj.journal", bytes);
         fs::create_directory(dir / ".ev.001.tevsave-Aaaaaa");
       }},
      {"a journal whose last file is not the main one",
       [](const TevTempFolder& dir, const std::string&) {
         dir.Write("ev.prj.journal", TevEncodeSaveJournal({{"ev.prj", ".ev.prj.tevsave-Bbbbbb"},
                                                           {"ev.001", ".ev.001.tevsave-Aaaaaa"}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
    dir_.Write("ev.001", "old 1");
    dir_.Write("ev.prj", "old");
    dir_.Write(".ev.prj.tevsave-Bbbbbb", "new");
    c.make(dir_, journal);
    Contents before = Entries();
    TevSaveRecovery recovery = Finish();
    EXPECT_EQ(recovery.outcome, TevSaveRecovery::kRefused);
    EXPECT_EQ(recovery.journal, dir_ / "ev.prj.journal");
    EXPECT_EQ(Entries(), before);
  }
}

}  // namespace
