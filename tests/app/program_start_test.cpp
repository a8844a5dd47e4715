// Starts the real program headless in a folder of its own and closes it as
// a user would: it comes up with its windows, reads the settings file of
// its folder at the start and writes it at the close.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "shell/settings_file.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program in folder and returns its exit code (-1 when it did not
// end by itself).
int RunProgram(const std::string& folder, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  env.push_back("TEVNORVA_CLOSE_AFTER_MS=700");
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::string path = TEV_PROGRAM_PATH;
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramStart, StartsHeadlessAndClosesCleanly) {
  TevTempFolder folder;
  EXPECT_EQ(RunProgram(folder.Path().string(), {"QT_QPA_PLATFORM=offscreen"}), 0);
  EXPECT_TRUE(fs::exists(folder / "norva.set")) << "the settings are written at the close";
  EXPECT_TRUE(fs::exists(folder / "norvabar.ini")) << "and the places of the bars";
}

TEST(ProgramStart, TurkishLocaleDoesNotStopTheStart) {
  TevTempFolder folder;
  EXPECT_EQ(RunProgram(folder.Path().string(),
                       {"QT_QPA_PLATFORM=offscreen", "LC_ALL=tr_TR.UTF-8", "LANG=tr_TR.UTF-8"}),
            0);
}

TEST(ProgramStart, SettingsOfTheFolderAreReadAtStartAndWrittenAtClose) {
  TevTempFolder folder, working;
  TevGS().Wall().SetDouble(TevWallSettings::Thickness, 0.27);
  ASSERT_TRUE(TevWriteSettingsFile(folder / "norva.set", working.Path().string()));
  TevGS().ResetAll();

  ASSERT_EQ(RunProgram(folder.Path().string(), {"QT_QPA_PLATFORM=offscreen"}), 0);
  std::string written;
  ASSERT_TRUE(TevReadSettingsFile(folder / "norva.set", false, &written));
  EXPECT_EQ(written, working.Path().string())
      << "the program went into the working folder it read, and wrote it back";
  EXPECT_EQ(TevGS().Wall().Double(TevWallSettings::Thickness), 0.27);
  TevGS().ResetAll();
}

}  // namespace
