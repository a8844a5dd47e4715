/*
 * Checks the program directory, one value shared by the whole process: its default, and the
 * trimming of separators when it is set.
 */
#include "core/program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProgramDirectory, DefaultsToTheCurrentDirectory) {
  // Only meaningful while nothing set it: each test runs in its own process.
  if (::testing::UnitTest::GetInstance()->test_to_run_count() != 1)
    GTEST_SKIP() << "run alone to see the default";
  EXPECT_EQ(TevProgramDirectory(), std::filesystem::current_path().string());
}

TEST(ProgramDirectory, KeepsNoTrailingSeparator) {
  std::string saved = TevProgramDirectory();
  struct Case {
    const char* set;
    // Either kind of slash is trimmed at the end, but a root keeps one.
    const char* kept;
  } cases[] = {
      {"/opt/tev/", "/opt/tev"}, {"C:\\TEV\\", "C:\\TEV"}, {"/opt/tev", "/opt/tev"},
      {"/", "/"},                {"//", "/"},              {"", ""},
  };
  for (const Case& c : cases) {
    TevSetProgramDirectory(c.set);
    EXPECT_EQ(TevProgramDirectory(), c.kept) << c.set;
  }
  // Put back so that later tests in this process do not inherit the last case.
  TevSetProgramDirectory(saved);
}

}  // namespace
