/*
 * Checks the UTF-8 helpers that measure, cut, copy, validate and decode text without breaking a
 * character, and the values a font record starts with. Limits are in bytes for the prefix and the
 * bounded copy, but in characters for the truncation, so the tests use letters of two and three
 * bytes to keep the two apart.
 */
#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/log_font.h"

namespace {

// "aş" has three bytes. A limit of 2 would end inside the ş, so the prefix falls back to 1, while
// a limit of 3 takes the whole text.
TEST(Utf8Text, CutsNeverSplitACharacter) {
  struct Case {
    std::string text;
    size_t maxBytes;
    size_t prefix;
  } cases[] = {
      {"abc", 5, 3}, {"abc", 2, 2}, {"aş", 2, 1}, {"aş", 3, 3}, {"şş", 3, 2},
      {"ğ", 1, 0},   {"", 0, 0},    {"€x", 2, 0}, {"€x", 3, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(TevUtf8PrefixBytes(c.text, c.maxBytes), c.prefix) << c.text;
}

TEST(Utf8Text, CharacterCountsAndTruncation) {
  EXPECT_EQ(TevUtf8Length("Kiriş Çıkması"), 13u);
  EXPECT_EQ(TevUtf8Truncate("Kiriş Çıkması", 5), "Kiriş");
  EXPECT_EQ(TevUtf8Truncate("ab", 19), "ab");
  // A 19-character name of two-byte letters keeps all 19 characters.
  std::string name;
  // The 25 letters take 50 bytes, and the 19 that are kept take 38.
  for (int i = 0; i < 25; ++i) name += "ş";
  EXPECT_EQ(TevUtf8Length(TevUtf8Truncate(name, 19)), 19u);
}

TEST(Utf8Text, BoundedCopyFillsTheField) {
  char field[6];
  // The filler shows whether the copy clears the rest of the field or writes just one terminator.
  std::memset(field, 'x', sizeof field);
  TevCopyUtf8Bounded(field, sizeof field, "abçde");  // ç takes two bytes: "abç" + 'd' would need 6
  EXPECT_STREQ(field, "abçd");
  TevCopyUtf8Bounded(field, sizeof field, "a");
  // Built with its length so that all six bytes are compared; a comparison of C strings would stop
  // at the first zero.
  EXPECT_EQ(std::string(field, sizeof field), std::string("a\0\0\0\0\0", 6));
}

TEST(LogFont, DefaultFont) {
  TevLogFont font;
  TevInitLogFont(&font);
  EXPECT_EQ(font.height, 26);
  EXPECT_EQ(font.weight, 400);
  EXPECT_EQ(font.charSet, 162);
  EXPECT_EQ(font.outPrecision, 4);
  EXPECT_EQ(font.quality, 6);
  EXPECT_EQ(font.pitchAndFamily, 18);
  EXPECT_STREQ(font.faceName, "Times New Roman");
}

TEST(Utf8Text, WellFormedTextIsToldApartFromOtherBytes) {
  struct Case {
    std::string text;
    bool utf8;
  } cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"Şişli Çarşı İĞÜÖ", true},
      {"€ 中 😀", true},
      {"\x9E", false},              // a DOS Turkish letter alone
      {"\xDE\xFE", false},          // Windows Turkish letters
      {"a\xC5", false},              // cut at the end
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // beyond the last plane
  };
  for (const Case& c : cases) EXPECT_EQ(TevIsUtf8(c.text), c.utf8) << c.text;
  char32_t code = 0;
  // The 1 is a byte offset, where the Ş begins, and the result is the number of bytes it takes.
  EXPECT_EQ(TevUtf8Decode("xŞ", 1, &code), 2);
  EXPECT_EQ(code, U'Ş');
}

}  // namespace
