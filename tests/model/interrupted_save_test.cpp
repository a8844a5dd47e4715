// A project save killed at any step leaves, once the project is opened
// again (or saved over, as the automatic save does), the files of one save
// only: the older save or the newer one, whole, with no temporary and no
// journal left. A journal that cannot be trusted (damaged, or naming files
// outside the project's folder or not the project's own) is refused with a
// message, and nothing is moved or removed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/save_faults.h"
#include "core/save_journal.h"
#include "tests/model/project_test_support.h"

namespace {

namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;

// The child's steps of a save until it is killed (0: never), and the kind
// of step that counts (None: every kind).
int stepsLeft = 0;
TevSaveStep stepKind = TevSaveStep::None;

void KillAtStep(TevSaveStep step) {
  if (stepKind != TevSaveStep::None && step != stepKind) return;
  if (--stepsLeft == 0) ::raise(SIGKILL);
}

enum class Outcome { kKilled, kDone, kFailed };

constexpr int kFinishedText = 23293;     // "Yarım kalan kayıt tamamlandı: %s"
constexpr int kDamagedText = 23294;      // the journal is not trusted
constexpr int kNotFinishedText = 23295;  // a step of finishing failed

class InterruptedSaveTest : public ProjectTestBase {
 protected:
  // The older save: "çatı" (3, never opened, so no file), "kat 2" (2),
  // "kat 1" (1) and "zemin" (0), each drawing file holding its story's
  // name. The newer save, made once whole, gives the files every other
  // outcome is held against.
  void SetUp() override {
    ProjectTestBase::SetUp();
    TevProject project("EV");
    project.GetStory(0)->SetName("zemin");
    for (const char* name : {"kat 1", "kat 2", "çatı"}) project.InsertStory(0)->SetName(name);
    for (int i = 1; i < project.StoryCount(); ++i)
      ASSERT_TRUE(project.GetStory(i)->LoadDrawing());
    ASSERT_TRUE(project.Save(path_, true, policy_));
    older_ = Files();
    ASSERT_EQ(older_.size(), 4u);
    ASSERT_EQ(Run([this] { return SaveNewer(); }, 0), Outcome::kDone);
    newer_ = Files();
    Contents expected = {{"ev.003", "yeni çatı"}, {"ev.001", "kat 2"}, {"ev.000", "zemin yeni"}};
    for (const auto& [name, bytes] : expected) ASSERT_EQ(newer_[name], bytes) << name;
    ASSERT_EQ(newer_.count("ev.002"), 0u) << "the roof story has no drawing: its new name's file goes";
    ASSERT_EQ(newer_.size(), 4u);
    ASSERT_NE(newer_["ev.prj"], older_["ev.prj"]);
  }

  void TearDown() override {
    TevClearSaveFaults();
    ProjectTestBase::TearDown();
  }

  // The newer save, as a user makes it after opening the older one: "kat 1"
  // goes, so "kat 2" carries its file down to ev.001 and the roof's new
  // name ev.002 must not keep "kat 2"'s file; a new top story is drawn and
  // the ground story changed.
  bool SaveNewer() {
    TevProject project("");
    if (!project.Load(path_, policy_)) return false;
    project.RemoveStoryAt(2);
    project.InsertStory(0)->SetName("yeni çatı");
    TevStory* ground = project.GetStory(project.StoryCount() - 1);
    if (!project.GetStory(0)->LoadDrawing() || !ground->LoadDrawing()) return false;
    ground->SetName("zemin yeni");
    project.SetName("EV YENİ");
    return project.Save(path_, true, policy_);
  }

  bool Open() {
    TevProject project("");
    return project.Load(path_, policy_);
  }

  // Runs the work in a child killed right before its step number steps
  // (of the kind, or of any kind).
  Outcome Run(const std::function<bool()>& work, int steps, TevSaveStep kind = TevSaveStep::None) {
    pid_t child = ::fork();
    if (child == 0) {
      stepsLeft = steps;
      stepKind = kind;
      TevWatchSaveSteps(KillAtStep);
      ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return Outcome::kFailed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Outcome::kKilled;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::kDone : Outcome::kFailed;
  }

  // Every entry of the folder with its bytes.
  Contents Files() const {
    Contents files;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      files[entry.path().filename().string()] = TevTempFolder::Read(entry.path().string());
    return files;
  }

  void Restore(const Contents& files) {
    for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry.path());
    for (const auto& [name, bytes] : files) folder_.Write(name, bytes);
  }

  // Opens the project as the folder stands: it opens, leaves the older or
  // the newer save whole and nothing else, and says so when it finished a
  // save (a journal with temporaries still to put in place). Returns
  // whether it is the newer save.
  bool ExpectOpensWhole() {
    bool journal = false, temporaries = false;
    for (const auto& [name, bytes] : Files()) {
      journal = journal || name == "ev.prj.journal";
      temporaries = temporaries || name.find(".tevsave-") != std::string::npos;
    }
    size_t notices = policy_.Notices().size();
    EXPECT_TRUE(Open());
    Contents files = Files();
    EXPECT_TRUE(files == older_ || files == newer_) << Listing(files);
    if (journal && temporaries) ExpectMessage(notices, kFinishedText, path_);
    else EXPECT_EQ(policy_.Notices().size(), notices);
    return files == newer_;
  }

  // Killed right before the first file's rename: the journal is in place
  // and every temporary waits beside its target.
  Contents KilledBeforeTheFirstRename() {
    Restore(older_);
    EXPECT_EQ(Run([this] { return SaveNewer(); }, 2, TevSaveStep::Rename), Outcome::kKilled);
    Contents killed = Files();
    EXPECT_EQ(killed.size(), older_.size() + 5) << Listing(killed);
    return killed;
  }

  // Opening is refused with the message naming the journal, and no file
  // changes.
  void ExpectRefused() {
    Contents before = Files();
    size_t notices = policy_.Notices().size();
    TevProject project("");
    EXPECT_FALSE(project.Load(path_, policy_));
    EXPECT_TRUE(project.LoadFailed());
    ExpectMessage(notices, kDamagedText, journal_);
    EXPECT_EQ(policy_.Notices().back().kind, TevNoticeKind::kError);
    EXPECT_EQ(Files(), before) << "nothing moved, nothing removed";
  }

  static std::string Listing(const Contents& files) {
    std::string text;
    for (const auto& [name, bytes] : files)
      text += name + ": " + (bytes.size() > 40 ? std::to_string(bytes.size()) + " bytes" : bytes) + "\n";
    return text;
  }

  FakeStoryFiles stories_;
  std::string path_ = folder_ / "ev.prj";
  std::string journal_ = folder_ / "ev.prj.journal";
  Contents older_, newer_;
};

TEST_F(InterruptedSaveTest, AKillAtAnyStepLeavesOneSaveWholeOnceOpened) {
  bool sawOlder = false, sawNewer = false;
  for (int step = 1;; ++step) {
    ASSERT_LT(step, 200) << "the save never ends";
    Restore(older_);
    Outcome outcome = Run([this] { return SaveNewer(); }, step);
    if (outcome == Outcome::kDone) {
      EXPECT_EQ(Files(), newer_);
      break;
    }
    ASSERT_EQ(outcome, Outcome::kKilled) << "step " << step;
    SCOPED_TRACE("killed before step " + std::to_string(step));
    (ExpectOpensWhole() ? sawNewer : sawOlder) = true;
  }
  EXPECT_TRUE(sawOlder && sawNewer) << "kills before and after the first rename";
}

TEST_F(InterruptedSaveTest, AKillWhileFinishingIsFinishedByTheNextOpen) {
  int finished = 0;
  for (int step = 1;; ++step) {
    ASSERT_LT(step, 200);
    Restore(older_);
    if (Run([this] { return SaveNewer(); }, step) != Outcome::kKilled) break;
    if (!fs::exists(journal_)) continue;
    Contents killed = Files();
    for (int openStep = 1;; ++openStep) {
      ASSERT_LT(openStep, 100);
      Restore(killed);
      Outcome outcome = Run([this] { return Open(); }, openStep);
      if (outcome == Outcome::kDone) break;
      ASSERT_EQ(outcome, Outcome::kKilled);
      SCOPED_TRACE("save killed before step " + std::to_string(step) + ", open before step " +
                   std::to_string(openStep));
      ExpectOpensWhole();
      ++finished;
    }
  }
  EXPECT_GT(finished, 0) << "some opens were killed while finishing";
}

TEST_F(InterruptedSaveTest, ADamagedJournalIsRefusedAndNothingMoves) {
  Contents killed = KilledBeforeTheFirstRename();
  const std::string journal = killed["ev.prj.journal"];
  std::string changed = journal;
  changed[changed.size() / 2] ^= 0x20;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut short", journal.substr(0, journal.size() / 2)},
      {"cut before its checksum", journal.substr(0, journal.size() - 4)},
      {"a byte changed", changed},
      {"bytes after its end", journal + std::string(1, '\0')},
      {"not a journal", "TEV SAVE JOURNAL but something else entirely"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(killed);
    folder_.Write("ev.prj.journal", c.bytes);
    ExpectRefused();
  }
  // The journal as the save wrote it still finishes the save.
  Restore(killed);
  EXPECT_TRUE(ExpectOpensWhole());
}

TEST_F(InterruptedSaveTest, AJournalNamingFilesOutsideTheProjectIsRefused) {
  Contents killed = KilledBeforeTheFirstRename();
  std::vector<TevSaveJournalEntry> entries;
  ASSERT_TRUE(TevDecodeSaveJournal(killed["ev.prj.journal"], &entries));
  ASSERT_EQ(entries.size(), 5u);
  ASSERT_EQ(entries[0].target, "ev.001") << "the carried drawing comes first";

  // A folder beside the project's with files a journal must not reach.
  TevTempFolder outside;
  std::string there = "../" + outside.Path().filename().string() + "/";
  outside.Write("ev.001", "dışarıdaki");
  outside.Write(".ev.001.tevsave-Dis123", "dışarıdaki geçici");
  Contents outsideBefore = {{"ev.001", "dışarıdaki"}, {".ev.001.tevsave-Dis123", "dışarıdaki geçici"}};
  // A file of the folder that is not the project's, and a temporary made
  // for it.
  killed["notlar.txt"] = "notlar";
  killed[".notlar.txt.tevsave-Not123"] = "başka notlar";

  struct Case {
    const char* what;
    std::string target;
    std::string temporary;
  };
  const std::string temporary = entries[0].temporary;
  const Case cases[] = {
      {"a target in the folder beside", there + "ev.001", temporary},
      {"a target by its whole path", outside / "ev.001", temporary},
      {"a temporary in the folder beside", "ev.001", there + ".ev.001.tevsave-Dis123"},
      {"a file that is not the project's", "notlar.txt", ".notlar.txt.tevsave-Not123"},
      {"a temporary not named as a save names them", "ev.001", "notlar.txt"},
      {"the journal itself", "ev.prj.journal", ".ev.prj.journal.tevsave-Abc123"},
      {"the parent folder", "..", temporary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(killed);
    std::vector<TevSaveJournalEntry> changed = entries;
    changed[0] = {c.target, c.temporary};
    folder_.Write("ev.prj.journal", TevEncodeSaveJournal(changed));
    ExpectRefused();
    Contents outsideNow;
    for (const auto& entry : fs::directory_iterator(outside.Path()))
      outsideNow[entry.path().filename().string()] = TevTempFolder::Read(entry.path().string());
    EXPECT_EQ(outsideNow, outsideBefore);
  }
}

TEST_F(InterruptedSaveTest, AStepThatFailsWhileFinishingIsToldAndTheNextOpenFinishes) {
  KilledBeforeTheFirstRename();
  // The second rename: the carried drawing is in place, the rest waits.
  TevFailSaveStepAt(TevSaveStep::Rename, 2);
  size_t notices = policy_.Notices().size();
  EXPECT_FALSE(Open());
  TevClearSaveFaults();
  ASSERT_EQ(policy_.Notices().size(), notices + 1);
  std::string text;
  TevFormatStringId(text, kNotFinishedText, path_.c_str());
  EXPECT_EQ(policy_.Notices().back().text,
            text + "\n" + TevSaveFailureText(TevSaveStep::Rename, EIO));
  EXPECT_EQ(policy_.Notices().back().kind, TevNoticeKind::kError);
  EXPECT_TRUE(fs::exists(journal_)) << "kept for the next try";

  EXPECT_TRUE(ExpectOpensWhole()) << "finished by the next open";
}

TEST_F(InterruptedSaveTest, ASaveOverAnInterruptedOneFinishesItFirst) {
  // The automatic save writes its copy into a folder nobody opens: the
  // next one finds the journal the killed one left. Here it fails before
  // its own commit, after clearing what it would have cleared.
  KilledBeforeTheFirstRename();
  TevProject copy("OTOMATİK");
  ASSERT_TRUE(copy.GetStory(0)->LoadDrawing());
  size_t notices = policy_.Notices().size();
  TevFailSaveStepAt(TevSaveStep::Sync, 2);  // after finishing's sync of the folder
  EXPECT_FALSE(copy.Save(path_, true, policy_));
  TevClearSaveFaults();
  ASSERT_EQ(policy_.Notices().size(), notices + 2);
  EXPECT_EQ(policy_.Notices()[notices].textId, kFinishedText);
  EXPECT_EQ(policy_.Notices()[notices + 1].textId, TEV_STR_FILE_NOT_WRITTEN);
  EXPECT_EQ(Files(), newer_) << "the killed save finished, the failed one changed nothing";
  EXPECT_TRUE(ExpectOpensWhole());
}

}  // namespace
