/*
 * Checks how a command text is split into words and how TevRunProgram finds a program in the
 * program directory, starts it and reports a failure. Some tests put a recording launcher in place
 * to see the call itself; the others start real programs. The resources and the program directory
 * are shared by the process, so the fixture saves them before each test and restores them after
 * it.
 */
#include "core/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program_directory.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs of blanks give no empty words, and a tab separates like a space. Quotes do not group: "a b"
// in quotes becomes two words, each keeping its quote mark.
TEST(SplitArguments, WordsAtBlanksOnly) {
  using Words = std::vector<std::string>;
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"frame.3d", {"frame.3d"}},
      {"  GO  beam.lnk ", {"GO", "beam.lnk"}},
      {"GO\tbeam.lnk", {"GO", "beam.lnk"}},
      {"x;rm -rf /", {"x;rm", "-rf", "/"}},
      {"\"a b\" $(c)", {"\"a", "b\"", "$(c)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TevSplitArguments(c.text), c.words) << c.text;
}

// The box has to name the program as the caller passed it, backslash included, and not the path it
// was looked up under. The count is asserted first because the lines after it read the first box.
void ExpectNotStartedBox(const TevScriptedUserInterface& ui, const std::string& program) {
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].text, program + " programı çalıştırılamadı.");
  EXPECT_EQ(ui.Boxes()[0].caption, "tevNORVA OXL 98");
  EXPECT_EQ(ui.Boxes()[0].style, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

// The program's own texts, a program directory of the test's, and a user
// interface that answers message boxes.
class RunProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    savedResources_ = TevRes();
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    savedDirectory_ = TevProgramDirectory();
    // Set with a slash at the end, while the start test expects the working directory without it.
    TevSetProgramDirectory(dir_.Path().string() + "/");
  }
  void TearDown() override {
    TevSetProgramDirectory(savedDirectory_);
    TevSetResources(savedResources_);
  }

  TevTempFolder dir_;
  TevScriptedUserInterface ui_;
  TevResources savedResources_;
  std::string savedDirectory_;
};

TEST_F(RunProgram, StartsFromTheProgramDirectoryWithSeparateWords) {
  dir_.Write("FRAME.EXE", "");
  TevRecordingProcessLauncher launcher;
  EXPECT_TRUE(TevRunProgram("\\frame.exe", "GO frame.3d"));
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].program, dir_ / "FRAME.EXE");  // real spelling found
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"GO", "frame.3d"}));
  EXPECT_EQ(launcher.Calls()[0].workingDirectory, dir_.Path().string());
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(RunProgram, FailureShowsTheProgramName) {
  // With false, the launcher reports the start as failed.
  TevRecordingProcessLauncher launcher(false);
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevRunProgram("\\beam.exe", "GO beam.lnk"));
  ExpectNotStartedBox(ui_, "\\beam.exe");
}

TEST_F(RunProgram, RealProgramStarts) {
  TevSetProgramDirectory("/bin");
  EXPECT_TRUE(TevRunProgram("\\true", ""));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(RunProgram, MissingOrUnusableProgramIsReported) {
  dir_.Write("veri.txt", "not a program");
  for (const char* program : {"\\yok.exe", "\\veri.txt", ""}) {
    SCOPED_TRACE(program);
    // A new interface for each pass, since the check wants exactly one box.
    TevScriptedUserInterface ui;
    ui.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(TevRunProgram(program, "frame.3d"));
    ExpectNotStartedBox(ui, program);
  }
}

// The words arrive as the program's own arguments, untouched by any shell,
// and the program runs in the program directory.
TEST_F(RunProgram, ArgumentsReachTheProgramAsWritten) {
  // The script writes to probe.tmp and renames it when done, so probe.out appears only with its
  // full content.
  std::string probe = dir_.Write("probe.sh",
                                 "#!/bin/sh\n"
                                 "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > probe.tmp\n"
                                 "mv probe.tmp probe.out\n");
  fs::permissions(probe, fs::perms::owner_all);
  // The two blanks after GO must not yield an empty argument, and "$(touch bad2)" arrives as two
  // words, cut at its blank.
  EXPECT_TRUE(TevRunProgram("\\probe.sh", "GO  beam.lnk;touch${IFS}bad1 $(touch bad2) `touch bad3`"));
  // The program runs on its own after TevRunProgram returns, so its output has to be waited for.
  ASSERT_TRUE(TevTempFolder::WaitFor(dir_ / "probe.out"));
  EXPECT_EQ(TevTempFolder::Read(dir_ / "probe.out"),
            fs::canonical(dir_.Path()).string() +
                "\nGO\nbeam.lnk;touch${IFS}bad1\n$(touch\nbad2)\n`touch\nbad3`\n");
  // A shell reading the text would have run the touch commands and made these files.
  for (const char* made : {"bad1", "bad2", "bad3"}) EXPECT_FALSE(fs::exists(dir_ / made)) << made;
}

}  // namespace
