/*
 * Starts real programs through the launcher and judges them by what they leave behind: files a
 * shell script writes into a temporary folder, and whether a child remains to be reaped. Start
 * does not wait for the program to finish, so a test that needs its output waits for a file that
 * the script renames into place as its last step, and reads it only then.
 */
#include "platform/posix_process_launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// True when this process has no child left to reap: a started program
// must never become our zombie.
bool NoChildrenLeft() {
  // With WNOHANG, waitpid gives 0 while a child still runs and a process number when it has just
  // reaped one; only -1 with ECHILD means there was none.
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

TEST(PosixProcessLauncher, StartsWithoutWaitingAndLeavesNoChild) {
  TevPosixProcessLauncher launcher;
  EXPECT_TRUE(launcher.Start("/bin/true", {}, "/"));
  EXPECT_TRUE(NoChildrenLeft());
}

TEST(PosixProcessLauncher, ReportsAFailedStart) {
  TevTempFolder dir;
  std::string data = dir.Write("data.txt", "not a program");
  TevPosixProcessLauncher launcher;
  struct Case {
    std::string program;
    std::string directory;
  } cases[] = {
      {dir / "missing", ""},
      {data, ""},                           // not executable
      {dir.Path().string(), ""},            // a folder
      {"", ""},
      {"/bin/true", dir / "no/such/folder"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(launcher.Start(c.program, {"x"}, c.directory)) << c.program << " in " << c.directory;
  EXPECT_TRUE(NoChildrenLeft());
}

// The word "sh" after the script becomes $0, so "$@" starts at "a b"; the brackets make the empty
// argument visible as [].
TEST(PosixProcessLauncher, ArgumentsArriveUntouchedInTheWorkingFolder) {
  TevTempFolder dir;
  TevPosixProcessLauncher launcher;
  // The shell is the program here, given a script and the words to print.
  ASSERT_TRUE(launcher.Start("/bin/sh",
                             {"-c", "{ pwd; printf '[%s]\\n' \"$@\"; } > out.tmp; mv out.tmp out",
                              "sh", "a b", "$(touch bad)", "", "'q'"},
                             dir.Path().string()));
  ASSERT_TRUE(TevTempFolder::WaitFor(dir / "out"));
  EXPECT_EQ(TevTempFolder::Read(dir / "out"),
            fs::canonical(dir.Path()).string() + "\n[a b]\n[$(touch bad)]\n[]\n['q']\n");
  // It would exist had a shell expanded the argument.
  EXPECT_FALSE(fs::exists(dir / "bad"));
}

TEST(PosixProcessLauncher, RelativeProgramCountsFromOurDirectory) {
  TevTempFolder dir;
  std::string here = fs::current_path().string();
  fs::current_path("/bin");
  TevPosixProcessLauncher launcher;
  bool started = launcher.Start("true", {}, dir.Path().string());
  // Put back before the check, since the directory belongs to the whole process and later tests
  // share it.
  fs::current_path(here);
  EXPECT_TRUE(started);
}

TEST(PosixProcessLauncher, ProgramInheritsNoOpenFiles) {
  TevTempFolder dir;
  int leaked = ::open(dir.Write("open.txt", "x").c_str(), O_RDONLY);  // no close-on-exec
  ASSERT_GE(leaked, 3);
  TevPosixProcessLauncher launcher;
  ASSERT_TRUE(launcher.Start("/bin/sh",
                             {"-c", "ls /proc/$$/fd > fds.tmp; mv fds.tmp fds"},
                             dir.Path().string()));
  ASSERT_TRUE(TevTempFolder::WaitFor(dir / "fds"));
  ::close(leaked);
  // The added newline lets the first entry match as a whole line, so 3 is not found inside 13.
  std::string fds = "\n" + TevTempFolder::Read(dir / "fds");
  EXPECT_EQ(fds.find("\n" + std::to_string(leaked) + "\n"), std::string::npos) << fds;
}

}  // namespace
