/*
 * Runs a table of names through the check that tells a bare file name from a path, drive prefix or
 * dot folder.
 */
#include "core/plain_file_name.h"

#include <gtest/gtest.h>

TEST(PlainFileName, OnlyNamesInsideTheFolderPass) {
  struct Case {
    // A std::string with a given length keeps the NUL inside the last name.
    std::string name;
    bool plain;
  } cases[] = {
      {"pen2.dio", true},         {"kapı 1.dio", true},       {"a..b.dio", true},
      {"", false},                {".", false},               {"..", false},
      {"../norva.set", false},    {"..\\norva.set", false},   {"sub/pen.dio", false},
      {"sub\\pen.dio", false},    {"/etc/passwd", false},     {"\\WINDOW\\pen.dio", false},
      {"C:pen.dio", false},       {std::string("pen\0.dio", 8), false},
  };
  for (const Case& c : cases) EXPECT_EQ(TevIsPlainFileName(c.name), c.plain) << c.name;
}
