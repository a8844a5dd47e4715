#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <vector>

namespace {

TEST(NumberText, Trim) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.500", "1.5"}, {"2.000", "2"},   {"100", "100"},   {"   0.25", "0.25"},
      {"0.000", "0"},   {"-0.2500", "-0.25"}, {"", ""},     {"   ", ""},
      {".000", "."},    {"12.125", "12.125"},
  };
  for (auto [in, out] : cases) {
    std::string text = in;
    TevTrimNumberText(text);
    EXPECT_EQ(text, out) << '"' << in << '"';
  }
}

TEST(NumberText, TruncateDecimals) {
  struct Case {
    const char* in;
    int n;
    const char* out;
  } cases[] = {
      {"12.3456", 2, "12.34"}, {"12.3456", 0, "12"}, {"12,3456", 1, "12,3"},
      {"12", 2, "12"},         {"1.5", 4, "1.5"},    {"7.25", -1, "7"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TevTruncateDecimals(text, c.n);
    EXPECT_EQ(text, c.out) << c.in << " " << c.n;
  }
}

TEST(NumberText, RoundingHalfAwayFromZero) {
  struct Case {
    double value;
    int n;
    double out;
  } cases[] = {
      {0.125, 2, 0.13}, {-1.5, 0, -2}, {2.5, 0, 3}, {1.234, 1, 1.2}, {-0.004, 2, 0},
      {3e12, 2, 3e12},  // beyond the 32-bit step: still rounded, no overflow
      {-7.5e15, 0, -7.5e15},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TevRoundDecimals(c.value, c.n), c.out) << c.value;
}

TEST(NumberText, FirstNumberAndExtremes) {
  EXPECT_EQ(TevParseFirstNumber("K12a3"), 12);
  EXPECT_EQ(TevParseFirstNumber("kiriş"), 0);
  EXPECT_EQ(TevParseFirstNumber("S99999999999"), INT_MAX);
  const double v[] = {3, -7, 7};
  EXPECT_EQ(TevMaxAbsOf(3, v), -7);
  EXPECT_EQ(TevLargestOf(3, v), 7);
  EXPECT_EQ(TevSmallestOf(3, v), -7);
  std::vector<double> many(80);
  for (int i = 0; i < 80; ++i) many[i] = (i * 37) % 80;
  EXPECT_EQ(TevLargestOf(80, many.data()), 79) << "more than fifty values";
  EXPECT_EQ(TevSmallestOf(80, many.data()), 0);
  EXPECT_EQ(TevLargestOf(0, nullptr), 0);
}

TEST(NumberText, FollowValue) {
  struct Case {
    double d, m, x, dAfter;
  } cases[] = {{1.5, 3, 4, 2}, {1, 3, 4, 1}, {3, 3, 5, 5}, {0, 0, 2, 2}};
  for (const Case& c : cases) {
    double d = c.d, m = c.m;
    TevFollowValue(&d, &m, c.x);
    EXPECT_DOUBLE_EQ(d, c.dAfter);
    EXPECT_EQ(m, c.x);
  }
}

TEST(NumberText, ParseDoubleReadsOnlyDecimalNumbers) {
  struct Case {
    const char* text;
    double value;
    size_t used;
  } cases[] = {
      {"12.5", 12.5, 4},   {"  -0.25xyz", -0.25, 7}, {"12,5", 12, 2},   {"+3", 3, 2},
      {".5", 0.5, 2},      {"5.", 5, 2},             {"1e3", 1000, 3},  {"1e", 1, 1},
      {"2E-2", 0.02, 4},   {"inf", 0, 0},            {"nan", 0, 0},     {"0x10", 0, 1},
      {"", 0, 0},          {"abc", 0, 0},            {"-", 0, 0},       {".", 0, 0},
      {"1e400", HUGE_VAL, 5},
  };
  for (const Case& c : cases) {
    size_t used = 99;
    EXPECT_EQ(TevParseDouble(c.text, &used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
}

TEST(NumberText, TurkishLocaleChangesNothing) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  std::string restore = saved ? saved : "C";
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale";
  EXPECT_EQ(TevParseDouble("2.5"), 2.5);
  EXPECT_EQ(TevParseDouble("2,5"), 2);
  EXPECT_EQ(TevFormatTrimmed(2.5, "%f"), "2.5");
  std::setlocale(LC_NUMERIC, restore.c_str());
}

}  // namespace
