// Names typed into a member while it is drawn: the limit counts characters,
// not bytes, and Backspace never takes the kind's letter.
#include "core/typed_name.h"

#include <gtest/gtest.h>

#include "core/utf8_text.h"

// With a limit of 4, "PÇ1" still takes a letter although it already has four bytes, because it has
// three characters. "S512" is full and refuses the next digit.
TEST(TypedMemberName, KeysChangeTheNameWithinItsLimitAndKeepItsFirstLetter) {
  struct Case {
    const char* before;
    int key;
    size_t limit;
    const char* after;
    bool changed;
  };
  // The result tells whether the name changed, so a refused key gives false and leaves the text
  // alone. 0xD800 is a surrogate, which has no UTF-8 form. Backspace on "TÇ" must remove two
  // bytes, or half a letter would stay behind.
  for (const Case& c : {Case{"S5", '1', 4, "S51", true},
                        Case{"S51", '2', 4, "S512", true},
                        Case{"S512", '3', 4, "S512", false},
                        Case{"K12", 'A', 4, "K12A", true},
                        Case{"K", TEV_KEY_BACKSPACE, 4, "K", false},
                        Case{"K1", TEV_KEY_BACKSPACE, 4, "K", true},
                        Case{"TÇ", TEV_KEY_BACKSPACE, 4, "T", true},
                        Case{"K1", TEV_KEY_ENTER, 4, "K1", false},
                        Case{"K1", 27, 4, "K1", false},
                        Case{"PÇ1", 0x15F, 4, "PÇ1ş", true},
                        Case{"K1", 0xD800, 4, "K1", false}}) {
    SCOPED_TRACE(std::string(c.before) + " + " + std::to_string(c.key));
    std::string name = c.before;
    EXPECT_EQ(TevTypeIntoMemberName(name, c.key, c.limit), c.changed);
    EXPECT_EQ(name, c.after);
  }
}

// The four accepted code points need one, two, three and four bytes. Values outside Unicode, below
// 0 or above 0x10FFFF, give an empty string.
TEST(Utf8Text, CodePointsEncodeAndTheLastCharacterDrops) {
  EXPECT_EQ(TevUtf8Of('A'), "A");
  EXPECT_EQ(TevUtf8Of(0xE7), "ç");
  EXPECT_EQ(TevUtf8Of(0x20AC), "€");
  EXPECT_EQ(TevUtf8Of(0x1F600), "\xF0\x9F\x98\x80");
  EXPECT_EQ(TevUtf8Of(-1), "");
  EXPECT_EQ(TevUtf8Of(0x110000), "");
  EXPECT_EQ(TevUtf8DropLast("Işık"), "Işı");
  EXPECT_EQ(TevUtf8DropLast(""), "");
}
