/*
 * Tests file length, existence and copying against real files, pipes and folders. The copy tests
 * look at three things: the returned 1 or 0, the bytes in the target, and the folder listing,
 * which would give away a leftover temporary file. Several tests change state of the whole
 * process, such as the umask, a resource limit or a signal handler, and put it back before
 * checking results.
 */
#include "core/file_utils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(FileLength, MeasuresAndKeepsThePosition) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("0123456789", file);
  // Start, middle and end: measuring must put the position back wherever it was.
  for (long position : {0L, 4L, 10L}) {
    std::fseek(file, position, SEEK_SET);
    EXPECT_EQ(TevFileLength(file), 10);
    EXPECT_EQ(std::ftell(file), position);
  }
  std::fclose(file);
}

TEST(FileLength, StreamThatCannotSeek) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // A pipe has no position, so its length cannot be measured. The stream takes over ends[0], and
  // closing it closes that descriptor; ends[1] is closed by hand.
  std::FILE* reader = ::fdopen(ends[0], "rb");
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(TevFileLength(reader), -1);
  std::fclose(reader);
  ::close(ends[1]);
  EXPECT_EQ(TevFileLength(nullptr), -1);
}

TEST(FileExists, FilesFoldersCaseAndSeparators) {
  TevTempFolder dir;
  dir.Write("KOLON/Kare.POL", "x");
  const std::string root = dir.Path().string();
  struct Case {
    std::string path;
    bool exists;
  } cases[] = {
      {"", false},
      {root + "/KOLON/Kare.POL", true},
      {root + "\\kolon\\kare.pol", true},  // separators and case as the callers write them
      {root + "/KOLON", true},             // a folder is found too
      {root + "/KOLON/", true},            // opened, since a search for "" finds nothing
      {root + "/KOLON/*.pol", true},
      {root + "/KOLON/Yok.POL", false},
      {root + "/YOK/Kare.POL", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TevFileExists(c.path), c.exists) << c.path;
  // Both calls pass a const char*; a null one counts as a file that does not exist.
  EXPECT_FALSE(TevFileExists(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(TevFileExists((root + "/KOLON/Kare.POL").c_str()));
}

class CopyFile : public ::testing::Test {
 protected:
  // The names in a folder, to see that no temporary file was left behind.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  TevTempFolder dir_;
};

TEST_F(CopyFile, CopiesEveryByte) {
  std::string binary;
  // 7 and 256 share no factor, so i * 7 % 256 passes through all 256 byte values before it
  // repeats, zero and line ends included.
  for (int i = 0; i < 300000; ++i) binary += static_cast<char>(i * 7 % 256);
  // The explicit length 6 keeps the zero byte and the 'c' behind it. An empty file must copy as a
  // success too.
  for (const std::string& content : {std::string(), std::string("a\r\nb\0c", 6), binary}) {
    std::string source = dir_.Write("source.bin", content);
    std::string target = dir_ / "target.bin";
    // Removes the target of the previous round, so each content goes into a newly created file.
    fs::remove(target);
    EXPECT_EQ(TevCopyFile(source, target), 1);
    EXPECT_EQ(TevTempFolder::Read(target), content) << content.size() << " bytes";
  }
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"source.bin", "target.bin"}));
}

TEST_F(CopyFile, ReplacesTargetAndCopiesOntoItself) {
  std::string source = dir_.Write("Proje.001", "new drawing");
  // Longer than the new content, so a target that was not cut to size would show its old tail.
  std::string target = dir_.Write("eski.001", "an older and longer drawing");
  // ESKI.001 must find and replace eski.001, as the next check reads the file under its original
  // name.
  EXPECT_EQ(TevCopyFile(dir_ / "PROJE.001", dir_ / "ESKI.001"), 1);  // case as written elsewhere
  EXPECT_EQ(TevTempFolder::Read(target), "new drawing");
  // A plain open for writing would have emptied the source first.
  EXPECT_EQ(TevCopyFile(source, source), 1);
  EXPECT_EQ(TevTempFolder::Read(source), "new drawing");
}

TEST_F(CopyFile, TargetGetsTheModeOfAPlainCreateOrKeepsItsOwn) {
  std::string source = dir_.Write("source.bin", "x");
  // A fixed umask makes the expected mode independent of the environment: 0666 without 022 is
  // 0644.
  mode_t savedMask = ::umask(022);
  EXPECT_EQ(TevCopyFile(source, dir_ / "new.bin"), 1);
  std::string kept = dir_.Write("kept.bin", "old");
  // Mode 0640 differs from the 0644 of a new file, so the check can tell a kept mode from a fresh
  // one.
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(TevCopyFile(source, kept), 1);
  ::umask(savedMask);
  EXPECT_EQ(fs::status(dir_ / "new.bin").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(fs::status(kept).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CopyFile, NothingToCopyOrNowhereToWriteCreatesNothing) {
  std::string source = dir_.Write("source.bin", "data");
  dir_.Write("plain.txt", "not a folder");
  struct Case {
    std::string source;
    std::string target;
  } cases[] = {
      {dir_ / "missing.bin", dir_ / "target.bin"},
      {dir_.Path().string(), dir_ / "target.bin"},          // a folder cannot be read
      {source, dir_ / "nosuch/target.bin"},
      {source, dir_ / "plain.txt/target.bin"},
      {source, dir_.Path().string() + "/"},                 // the target is a folder
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TevCopyFile(c.source, c.target), 0) << c.source << " -> " << c.target;
    // The exact listing catches both a target that should not exist and a stray temporary file,
    // and shows that each case starts from the same folder.
    EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"plain.txt", "source.bin"}));
  }
}

TEST_F(CopyFile, FailedWriteLeavesTheOldTargetAndNoPartialFile) {
  // Four times the 64 KiB limit set below, so the write cannot finish.
  std::string source = dir_.Write("big.bin", std::string(256 * 1024, 'b'));
  // The target has a folder of its own, so anything else listed there was left by the copy.
  std::string target = dir_.Write("out/target.bin", "old");
  // Let the file system refuse to grow any file past 64 KiB.
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit drops; the hard one stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 64 * 1024;
  // Passing the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
  // write fails with an error instead.
  auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int result = TevCopyFile(source, target);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(result, 0);
  EXPECT_EQ(TevTempFolder::Read(target), "old");
  EXPECT_EQ(Names(dir_.Path() / "out"), std::vector<std::string>{"target.bin"});
}

TEST_F(CopyFile, ReadOnlyFolderRefusesTheCopy) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  std::string source = dir_.Write("source.bin", "data");
  fs::create_directory(dir_.Path() / "locked");
  // Read and execute still let the folder be listed and entered, but without write permission no
  // file can be created in it.
  fs::permissions(dir_.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(TevCopyFile(source, dir_ / "locked/target.bin"), 0);
  fs::permissions(dir_.Path() / "locked", fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(dir_.Path() / "locked"));
}

}  // namespace
