#include "core/cp1254_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1254Text, EachCharacterTakesItsByteOfThePage) {
  struct Case {
    const char* utf8;
    const char* cp1254;
  } cases[] = {
      {"ABC xyz 0-9", "ABC xyz 0-9"},
      {"Ğ İ Ş ğ ı ş", "\xD0 \xDD \xDE \xF0 \xFD \xFE"},
      {"Ç Ö Ü ç ö ü", "\xC7 \xD6 \xDC \xE7 \xF6 \xFC"},
      {"DUVAR-Ğ İŞÇİ", "DUVAR-\xD0 \xDD\xDE\xC7\xDD"},
      {"€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ", "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C"},
      {"‘ ’ “ ” • – — ˜ ™ š › œ Ÿ", "\x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9F"},
      {"\u00A0 ° ± ² µ ¿ Æ é ÿ", "\xA0 \xB0 \xB1 \xB2 \xB5 \xBF \xC6 \xE9 \xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(TevUtf8ToCp1254(c.utf8), c.cp1254) << c.utf8;
}

TEST(Cp1254Text, WhatThePageLacksBecomesAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* cp1254;
  } cases[] = {
      // Latin-1 letters whose places the Turkish ones took.
      {"Ð Ý Þ ð ý þ", "? ? ? ? ? ?"},
      {"Ą ф 中 😀", "? ? ? ?"},
      // C1 controls stand for nothing in the page.
      {"a\u0081b\u008Dc", "a?b?c"},
  };
  for (const Case& c : cases) EXPECT_EQ(TevUtf8ToCp1254(c.utf8), c.cp1254) << c.utf8;
}

TEST(Cp1254Text, MalformedBytesEachBecomeAQuestionMark) {
  struct Case {
    std::string utf8;
    std::string cp1254;
  } cases[] = {
      {"\xC6", "?"},                // a lead byte at the end
      {"a\xC5x", "a?x"},           // a lead byte without its continuation
      {"\x80\xBF", "??"},          // stray continuation bytes
      {"\xC0\xAF", "??"},          // an overlong '/'
      {"\xE0\x80\xAF", "???"},     // an overlong three-byte form
      {"\xED\xA0\x80", "???"},     // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xFF\xFE", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(TevUtf8ToCp1254(c.utf8), c.cp1254);
}

TEST(Cp1254Text, SingleCodePoints) {
  EXPECT_EQ(TevCp1254Byte(U'\0'), 0);
  EXPECT_EQ(TevCp1254Byte(U'\x7F'), 0x7F);
  EXPECT_EQ(TevCp1254Byte(U'İ'), 0xDD);
  EXPECT_EQ(TevCp1254Byte(U'\u20AC'), 0x80);
  EXPECT_EQ(TevCp1254Byte(U'\u0100'), 0);
}

// Reading the page back: the tables above, the other way, and each byte
// the page defines comes back through the writer unchanged.
TEST(Cp1254Text, ReadBackAsUtf8) {
  EXPECT_EQ(TevCp1254ToUtf8("\xD0 \xDD \xDE \xF0 \xFD \xFE \xC7 \x80 \x9F"), "Ğ İ Ş ğ ı ş Ç € Ÿ");
  EXPECT_EQ(TevCp1254ToUtf8("a\x81" "b\x9E" "c"), "a?b?c") << "bytes the page leaves undefined";
  EXPECT_EQ(TevUtf8ToCp1254(std::string("a\0b", 3)), std::string("a\0b", 3)) << "NUL passes both ways";
  EXPECT_EQ(TevCp1254ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  int defined = 0;
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    if (TevCp1254Code(static_cast<unsigned char>(b)) == 0) continue;
    ++defined;
    EXPECT_EQ(TevUtf8ToCp1254(TevCp1254ToUtf8(byte)), byte) << b;
  }
  EXPECT_EQ(defined, 255 - 7) << "the page leaves 0x81, 0x8D to 0x90, 0x9D and 0x9E undefined";
}

}  // namespace
