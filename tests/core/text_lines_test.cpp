/*
 * Checks reading a C stream by lines and by the number that opens a line. The cases put their
 * bytes into a temporary stream, rewind it and compare what the readers return, so no data files
 * are needed. The line tests cover long lines, empty lines and the end of the stream, and the
 * number tests cover partial, absent and out-of-range numbers. The last test switches the numeric
 * locale, which the whole process shares, and has to put it back.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// A stream holding exactly these bytes, read from the start.
std::FILE* StreamOf(const std::string& bytes) {
  // tmpfile opens in binary update mode, so a carriage return reaches the reader unchanged, and
  // the file goes away when it is closed.
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // A stream that was just written must be repositioned before it is read.
  std::rewind(file);
  return file;
}

// The loop ends at the first false, so an empty line must come back as true with an empty string;
// otherwise "\n\n" would give no lines at all.
std::vector<std::string> ReadAll(const std::string& bytes) {
  std::FILE* file = StreamOf(bytes);
  std::vector<std::string> lines;
  std::string line;
  while (TevReadTextLine(file, line)) lines.push_back(line);
  std::fclose(file);
  return lines;
}

// A piece holds up to 1023 characters and the line feed is dropped, so 3000 characters come back
// as 1023 + 1023 + 954. A line of exactly 1023 fills its piece before the line feed is reached,
// and that line feed then reads as an empty line; with 1022 it still fits.
TEST(ReadTextLine, LinesAndPieces) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"empty file", "", {}},
      {"plain", "a\nbc\n", {"a", "bc"}},
      {"carriage return stays", "a\r\nb\r\n", {"a\r", "b\r"}},
      {"last line without line feed", "a\nlast", {"a", "last"}},
      {"empty lines", "\n\n", {"", ""}},
      {"long line in pieces",
       std::string(3000, 'x') + "\nz",
       {std::string(1023, 'x'), std::string(1023, 'x'), std::string(954, 'x'), "z"}},
      {"line feed after a full piece", std::string(1023, 'y') + "\n", {std::string(1023, 'y'), ""}},
      {"one short of a piece", std::string(1022, 'y') + "\nz", {std::string(1022, 'y'), "z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.what;
}

TEST(ReadTextLine, EndOfFileLeavesTheDestination) {
  std::FILE* file = StreamOf("only");
  std::string line = "before";
  EXPECT_TRUE(TevReadTextLine(file, line));
  EXPECT_EQ(line, "only");
  // The old text survives the end of the file, so a caller must go by the return value and not by
  // the string.
  EXPECT_FALSE(TevReadTextLine(file, line));
  EXPECT_EQ(line, "only");
  std::fclose(file);
  EXPECT_FALSE(TevReadTextLine(nullptr, line));
}

TEST(ReadTextNumber, LeadingNumberOfEachLine) {
  struct Case {
    const char* line;
    int integer;
    double real;
  } cases[] = {
      {"42\n", 42, 42.0},
      {"  -7abc\n", -7, -7.0},
      {"+5\n", 5, 5.0},
      {"2.75\n", 2, 2.75},
      {"-1e3\n", -1, -1000.0},
      {".5\n", 0, 0.5},
      {"3,5\n", 3, 3.0},
      {"abc\n", 0, 0.0},
      {"\n", 0, 0.0},
      {"", 0, 0.0},  // no line at all
      {"99999999999\n", INT_MAX, 99999999999.0},
      {"-99999999999\n", INT_MIN, -99999999999.0},
  };
  for (const Case& c : cases) {
    // The line is written twice because the integer reader uses up the first copy, line feed
    // included, and the real reader gets the second. For "-1e3" the integer stops at the e and
    // gives -1, while the real takes the exponent and gives -1000.
    std::FILE* file = StreamOf(std::string(c.line) + c.line);
    EXPECT_EQ(TevReadTextInt(file), c.integer) << c.line;
    EXPECT_DOUBLE_EQ(TevReadTextDouble(file), c.real) << c.line;
    std::fclose(file);
  }
}

// A decimal comma in the process locale must not change what a file says.
TEST(ReadTextNumber, DecimalPointUnderTurkishLocale) {
  // Kept as a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* turkish = nullptr;
  for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"})
    if (std::setlocale(LC_NUMERIC, name)) {
      turkish = name;
      break;
    }
  if (!turkish) GTEST_SKIP() << "no Turkish locale on this machine";
  // Under a decimal comma strtod stops at the point and gives 2. Without this check the test could
  // pass in a locale that proves nothing.
  EXPECT_EQ(std::strtod("2.5", nullptr), 2.0) << "the locale should read a decimal comma";

  std::FILE* file = StreamOf("2.5\n-0.125e1\n7.9\n");
  EXPECT_DOUBLE_EQ(TevReadTextDouble(file), 2.5);
  EXPECT_DOUBLE_EQ(TevReadTextDouble(file), -1.25);
  EXPECT_EQ(TevReadTextInt(file), 7);
  std::fclose(file);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
