/*
 * Checks how decimal numbers are read, written, rounded and trimmed as text, along with small
 * helpers that pick or adjust values. Hand-made tables pin the edge cases, while long generated
 * runs compare the reader with strtod_l and the fixed writer with snprintf under the "C" locale.
 * The generators have fixed seeds, so a failing text turns up again on the next run. The last test
 * changes the numeric locale of the whole process and must put it back.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <locale.h>

namespace {

TEST(NumberText, Trim) {
  // Trailing zeros go only after a point, so "100" stays whole. The point goes with them if a
  // digit stands before it: "2.000" gives "2", but ".000" leaves ".".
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
  // Digits are cut, not rounded: 12.3456 to two places is 12.34. A comma counts as a separator
  // too, short texts are not padded, and a negative count acts like 0.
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
  // 0.125 is exact in binary, so it is a true halfway case; rounding to even would give 0.12
  // instead of 0.13.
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
  // The result keeps its sign, and of two equal sizes the earlier one wins: -7 stands before 7.
  EXPECT_EQ(TevMaxAbsOf(3, v), -7);
  EXPECT_EQ(TevLargestOf(3, v), 7);
  EXPECT_EQ(TevSmallestOf(3, v), -7);
  std::vector<double> many(80);
  // 37 and 80 share no factor, so each value from 0 to 79 occurs once, out of order. The largest,
  // 79, lands at index 67, past the fiftieth value.
  for (int i = 0; i < 80; ++i) many[i] = (i * 37) % 80;
  EXPECT_EQ(TevLargestOf(80, many.data()), 79) << "more than fifty values";
  EXPECT_EQ(TevSmallestOf(80, many.data()), 0);
  EXPECT_EQ(TevLargestOf(0, nullptr), 0);
}

TEST(NumberText, FollowValue) {
  // A d equal to m moves to x, a d at half of m moves to half of x (1.5 of 3 becomes 2 of 4), and
  // another d stays. With both at 0 the first rule wins, giving 2 and not 1.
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
  // The count includes leading blanks: two of them plus "-0.25" make 7. An exponent mark without
  // digits is left unread, so "1e" uses 1, and a text with no number gives 0 and uses 0.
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
    // Starts at a value no row expects, so a call that fails to set it is noticed.
    size_t used = 99;
    EXPECT_EQ(TevParseDouble(c.text, &used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
}

// The reader agrees with the C library's conversion in the "C" locale on
// every decimal form: long digit runs, halfway cases, tiny and huge values.
TEST(NumberText, ParseDoubleMatchesStrtod) {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  std::vector<std::string> texts = {
      "0.1",  "9007199254740993", "2.2250738585072011e-308", "4.9e-324", "2e-324", "1e-400",
      "1.7976931348623157e308", "1.7976931348623159e308", "123456789012345678901234567890",
      "0.30000000000000000555111512312578270211815834045410156250001", "1e0400", "00012.500"};
  std::mt19937_64 random(11);
  for (int i = 0; i < 50000; ++i) {
    // Random bits reach every exponent, tiny and huge alike; infinities and NaN are skipped
    // because the reader takes decimal numbers only.
    double v = std::bit_cast<double>(random());
    if (!std::isfinite(v)) continue;
    char text[64];
    std::snprintf(text, sizeof text, i % 2 ? "%.17g" : "%.25e", v);
    texts.push_back(text);
    std::string digits = std::to_string(random() % 1000000007ULL) + "." + std::to_string(random());
    texts.push_back(digits);
    // Exponents run from -350 to 349, past both ends of the double range.
    texts.push_back(digits + "e" + std::to_string(int(random() % 700) - 350));
  }
  for (const std::string& text : texts) {
    double expected = strtod_l(text.c_str(), nullptr, c);
    double read = TevParseDouble(text);
    // Comparing bits tells -0 from 0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(expected)) << text;
  }
}

// Decimal text plus or minus a small decimal of the same form ("0.0625"),
// digit by digit, for texts no double converts to.
std::string AddDecimals(const std::string& a, const std::string& b, bool subtract) {
  auto split = [](const std::string& t) {
    size_t point = t.find('.');
    return std::pair(t.substr(0, point), point == std::string::npos ? "" : t.substr(point + 1));
  };
  auto [aw, af] = split(a);
  auto [bw, bf] = split(b);
  // One spare whole place takes the last carry, as in 9.5 + 0.75 = 10.25.
  size_t decimals = std::max(af.size(), bf.size()), wholes = std::max(aw.size(), bw.size()) + 1;
  std::string x = std::string(wholes - aw.size(), '0') + aw + af + std::string(decimals - af.size(), '0');
  std::string y = std::string(wholes - bw.size(), '0') + bw + bf + std::string(decimals - bf.size(), '0');
  int carry = 0;
  // Works from the last digit to the first. For 9.5 + 0.75 the padded rows are 0950 and 0075: 0+5
  // gives 5, 5+7 gives 2 carry 1, 9+0+1 gives 0 carry 1, then 1, so 1025. When subtracting, a
  // digit below 0 borrows 10; a must not be smaller than b, or the last borrow is lost.
  for (size_t i = x.size(); i-- > 0;) {
    int d = (x[i] - '0') + (subtract ? -(y[i] - '0') : y[i] - '0') + carry;
    carry = d < 0 ? -1 : d > 9 ? 1 : 0;
    x[i] = char('0' + d - 10 * carry);
  }
  x.insert(x.size() - decimals, ".");
  // Drops leading zeros but keeps one digit before the point, so a value below 1 still starts with
  // "0.".
  return x.substr(x.find_first_not_of('0') < x.find('.') ? x.find_first_not_of('0') : x.find('.') - 1);
}

// Texts of the form the files write, up to 15 whole digits and 20
// decimals, which the reader converts through its own exact path: each
// must give the double the C library gives. Halfway points between two
// neighbouring doubles (exactly, and a last decimal above and below),
// which need all 20 decimals from 2^33 on; the extremes of the form; the
// texts printf writes for doubles; random digit runs of every length.
TEST(NumberText, ParseDoubleOfPlainDecimalsMatchesStrtod) {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  std::vector<std::string> texts = {
      "562949953421312.0625", "562949953421312.1875", "562949953421312.06250000000000000001",
      "562949953421312.06249999999999999999", "8589934592.00000095367431640625", "0.00000000000000000001",
      "0.00000000000000000005", "999999999999999.99999999999999999999", "999999999999999", "0.5", "1",
      "-0", "-0.00000000000000000000", "0000.10000000000000000555", "1.00000000000000011102",
      "1.00000000000000011103", "4503599627370495.5", "3.82500000000000017764", "-11.30000000000000071054"};
  std::mt19937_64 random(17);
  // Neighbours m / 2^k and (m + 1) / 2^k from 2^33 to 2^49: their middle
  // has at most 20 decimals.
  for (int i = 0; i < 20000; ++i) {
    int exponent = 33 + int(random() % 17);
    double low = std::ldexp(1.0 + double(random() >> 12) * 0x1p-52, exponent);
    char text[80], half[80];
    std::snprintf(text, sizeof text, "%.20f", low);
    // Doubles from 2^e up to 2^(e+1) lie 2^(e-52) apart, so half a step is 2^(e-53). At e = 33
    // that is 2^-20, which has exactly 20 decimals; a smaller exponent would be printed rounded
    // and the middle would no longer be exact.
    std::snprintf(half, sizeof half, "%.20f", std::ldexp(1.0, exponent - 53));
    std::string middle = AddDecimals(text, half, false);
    texts.push_back(middle);
    texts.push_back(AddDecimals(middle, "0.00000000000000000001", false));
    texts.push_back(AddDecimals(middle, "0.00000000000000000001", true));
  }
  for (int i = 0; i < 50000; ++i) {
    double v = std::ldexp(double(random() >> 11) * 0x1p-53, int(random() % 117) - 66);
    char text[80];
    std::snprintf(text, sizeof text, "%.*f", i % 3 ? 20 : int(i % 21), v);
    // 36 characters are 15 whole digits, the point and 20 decimals; a longer text falls outside
    // the form under test. The sign is added after the length check.
    if (std::strlen(text) <= 36) texts.push_back((i % 2 ? "-" : "") + std::string(text));
    std::string digits;
    size_t whole = random() % 16, decimals = random() % 21;
    for (size_t d = 0; d < whole + decimals; ++d) digits += char('0' + random() % 10);
    if (decimals) digits.insert(whole, ".");
    if (!digits.empty()) texts.push_back(digits);
  }
  for (const std::string& text : texts) {
    double expected = strtod_l(text.c_str(), nullptr, c);
    size_t used = 0;
    // The added carriage return must end the number and stay out of the used count.
    double read = TevParseDouble(text + "\r", &used);
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(expected)) << text;
    EXPECT_EQ(used, text.size()) << text;
  }
}

// Fixed decimals as printf writes them in the "C" locale: halfway values of
// the binary form (0.125), near-halfway products (2.675, 1.005), negative
// zero, the largest exact integers, values too large for the quick way,
// and a sweep of random magnitudes and decimal counts.
TEST(NumberText, FormatFixedMatchesPrintf) {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  std::vector<std::pair<double, int>> cases = {
      {0.125, 2}, {0.375, 2}, {2.675, 2}, {1.005, 2},  {0.5, 0},     {1.5, 0},   {2.5, 0},
      {-0.0, 2},  {0, 0},     {0, 15},    {-1.25, 1},  {1e15, 2},    {9e15, 0},  {8.999999999999998e15, 0},
      {4503599627370495.5, 0}, {123.456, 15}, {0.1, 17}, {99.995, 2}, {3.8, 2},   {1e-20, 3},
      {std::nan(""), 2}, {INFINITY, 2}, {-INFINITY, 0}, {1e300, 0}};
  std::mt19937_64 random(5);
  for (int i = 0; i < 200000; ++i) {
    double magnitude = std::pow(10.0, static_cast<double>(random() % 30) - 12);
    double v = magnitude * std::ldexp(static_cast<double>(random() >> 11), -53);
    // Every seventh value is moved to about half a unit of the third decimal, where rounding is
    // hardest.
    cases.push_back({i % 7 ? v : std::round(v * 1000) / 1000 + 0.0005, static_cast<int>(random() % 18)});
  }
  // snprintf takes no locale argument, so the thread's locale is switched for the loop and put
  // back after it.
  uselocale(c);
  for (auto [value, decimals] : cases) {
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
    char text[TEV_FIXED_TEXT_SIZE];
    // The text is filled before the string constructor copies it, and the returned length bounds
    // the copy, so no terminator is needed.
    std::string written(text, TevFormatFixed(value, decimals, text));
    if (std::strlen(expected) > TEV_FIXED_TEXT_SIZE) EXPECT_EQ(written, "") << expected;
    else EXPECT_EQ(written, expected) << value << " with " << decimals;
  }
  uselocale(LC_GLOBAL_LOCALE);
  char text[TEV_FIXED_TEXT_SIZE];
  EXPECT_EQ(TevFormatFixed(1.5, 18, text), 0u);
  EXPECT_EQ(TevFormatFixed(1.5, -1, text), 0u);
}

TEST(NumberText, TurkishLocaleChangesNothing) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because the next setlocale call may overwrite the text the pointer refers to.
  std::string restore = saved ? saved : "C";
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale";
  EXPECT_EQ(TevParseDouble("2.5"), 2.5);
  EXPECT_EQ(TevParseDouble("2,5"), 2);
  EXPECT_EQ(TevFormatTrimmed(2.5, "%f"), "2.5");
  char text[TEV_FIXED_TEXT_SIZE];
  EXPECT_EQ(std::string(text, TevFormatFixed(2.5, 2, text)), "2.50");
  std::setlocale(LC_NUMERIC, restore.c_str());
}

}  // namespace
