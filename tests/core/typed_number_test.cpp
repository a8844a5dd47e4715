/*
 * Checks the reading of numbers typed by a user, as reals and as whole numbers. Both readers
 * return a kind beside the value, so empty text and text that is no number stay distinct although
 * both carry 0. Tables of cases pass through one helper that is given the reader to call, while
 * the locale test stands apart because it changes state of the whole process.
 */
#include "core/typed_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using K = TevTypedNumberKind;

struct Case {
  const char* text;
  K kind;
  double value;
};

// The value is compared for refused text too, so a reader must return 0 there and not the part it
// had read before the fault.
template <size_t N>
void ExpectReadings(const Case (&cases)[N], TevTypedNumber (*read)(std::string_view)) {
  for (const Case& c : cases) {
    TevTypedNumber got = read(c.text);
    EXPECT_EQ(got.kind, c.kind) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(got.value, c.value) << '"' << c.text << '"';
  }
}

// A second separator is refused, so "1.234,5" is not taken as grouped thousands. Forms that strtod
// would accept, such as "inf", "nan" and "0x10", are refused as well, and so is "1e999", which is
// too large for a double.
TEST(TypedNumber, CommaAndPointAreTheDecimalSeparatorAndNothingIsReadInPart) {
  const Case cases[] = {
      {"0,35", K::kNumber, 0.35},
      {"-2,5", K::kNumber, -2.5},
      {"1.5", K::kNumber, 1.5},
      {" 2 ", K::kNumber, 2},
      {"\t3,25\n", K::kNumber, 3.25},
      {"+4", K::kNumber, 4},
      {",5", K::kNumber, 0.5},
      {"5,", K::kNumber, 5},
      {"-0", K::kNumber, 0},
      {"1e3", K::kNumber, 1000},
      {"1,5E-2", K::kNumber, 0.015},
      {"", K::kEmpty, 0},
      {"   ", K::kEmpty, 0},
      {"1,2,3", K::kNotANumber, 0},
      {"1.234,5", K::kNotANumber, 0},
      {"12a", K::kNotANumber, 0},
      {"a12", K::kNotANumber, 0},
      {"1 2", K::kNotANumber, 0},
      {"-", K::kNotANumber, 0},
      {",", K::kNotANumber, 0},
      {"--2", K::kNotANumber, 0},
      {"1e", K::kNotANumber, 0},
      {"1e999", K::kNotANumber, 0},
      {"inf", K::kNotANumber, 0},
      {"nan", K::kNotANumber, 0},
      {"0x10", K::kNotANumber, 0},
  };
  ExpectReadings(cases, TevReadTypedNumber);
}

TEST(TypedNumber, TheProcessLocaleDoesNotChangeTheReading) {
  // A locale whose decimal point is the comma must not make "1.5" read as 1.
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because the setlocale calls below may overwrite the text that the pointer refers to.
  std::string saved = before ? before : "C";
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no comma locale installed";
  // Both texts are read under the comma locale, but checked only after the old one is back.
  TevTypedNumber point = TevReadTypedNumber("1.5");
  TevTypedNumber comma = TevReadTypedNumber("1,5");
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(point.value, 1.5);
  EXPECT_DOUBLE_EQ(comma.value, 1.5);
}

// Wholeness goes by value, so "2,0" is accepted and "2,5" is not. A number out of range is held at
// the nearest limit and still counts as a number: "1e12" gives 2147483647.
TEST(TypedNumber, WholeNumbersRefuseFractionsAndStayWithinInt32) {
  const Case cases[] = {
      {"12", K::kNumber, 12},
      {" -3 ", K::kNumber, -3},
      {"2,0", K::kNumber, 2},
      {"2,5", K::kNotANumber, 0},
      {"7x", K::kNotANumber, 0},
      {"", K::kEmpty, 0},
      {"1e12", K::kNumber, std::numeric_limits<int32_t>::max()},
      {"-1e12", K::kNumber, std::numeric_limits<int32_t>::min()},
  };
  ExpectReadings(cases, TevReadTypedWholeNumber);
}

}  // namespace
