// Starts the real program headless and checks that it comes up with its
// platform layer and resources and ends cleanly.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

int RunProgram(const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string path = TEV_PROGRAM_PATH;
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ProgramStart, StartsHeadlessAndEndsCleanly) {
  EXPECT_EQ(RunProgram({"QT_QPA_PLATFORM=offscreen"}), 0);
}

TEST(ProgramStart, TurkishLocaleDoesNotStopTheStart) {
  EXPECT_EQ(RunProgram({"QT_QPA_PLATFORM=offscreen", "LC_ALL=tr_TR.UTF-8", "LANG=tr_TR.UTF-8"}), 0);
}
