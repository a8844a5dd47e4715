/*
 * Runs the message box, string load, append, format and upper-case functions against a small
 * string table parsed from inline script text. The fixture swaps that table in as the current
 * resources before a test and puts the earlier one back afterwards. Box tests first give the
 * scripted interface an answer with ExpectBox, then compare the answer returned and the text,
 * caption, style and owner it recorded.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include "platform/resource_script.h"
#include "tests/support/scripted_user_interface.h"

namespace {

// Installs a small string table for the test and restores the old one.
class MessagesTest : public ::testing::Test {
 protected:
  // The old resources are saved before anything can fail: a failed ASSERT leaves SetUp early, but
  // TearDown still runs and restores them.
  void SetUp() override {
    saved_ = TevRes();
    TevResources resources;
    std::string error;
    ASSERT_TRUE(resources.AddScript(R"(STRINGTABLE BEGIN
        20100 "tevNORVA OXL 98"
        500 "Dosya %s\ntanınamayan bir formatta, okunamıyor."
        501 "%d kat, %.2f m"
        502 "düz metin"
        503 "%%"
      END)", "test.rc", &error)) << error;
    TevSetResources(resources);
  }
  void TearDown() override { TevSetResources(saved_); }

  TevScriptedUserInterface ui_;
  TevResources saved_;
};

TEST_F(MessagesTest, BoxByNumberUsesProductTitleAndMainWindowAsOwner) {
  auto* frame = reinterpret_cast<TevWindowHandle>(0x1234);
  ui_.SetMainWindow(frame);
  ui_.ExpectBox(TEV_IDYES);
  EXPECT_EQ(TevMessageBoxId(502, TEV_MB_YESNO | TEV_MB_ICONQUESTION), TEV_IDYES);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "düz metin");
  EXPECT_EQ(ui_.Boxes()[0].caption, "tevNORVA OXL 98");
  // The two flags must arrive combined, with no other bit added.
  EXPECT_EQ(ui_.Boxes()[0].style, 0x24u);
  EXPECT_EQ(ui_.Boxes()[0].owner, frame);
}

TEST_F(MessagesTest, BoxBeforeMainWindowHasNoOwner) {
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(TevMessageBoxText("metin", TEV_MB_ICONINFORMATION), TEV_IDOK);
  EXPECT_EQ(ui_.Boxes().at(0).owner, nullptr);
  EXPECT_EQ(ui_.Boxes().at(0).caption, "tevNORVA OXL 98");
}

TEST_F(MessagesTest, ExplicitOwnerWinsAndMissingTextGivesEmptyBox) {
  auto* dialog = reinterpret_cast<TevWindowHandle>(0x55);
  ui_.SetMainWindow(reinterpret_cast<TevWindowHandle>(0x1234));
  ui_.ExpectBox(TEV_IDCANCEL);
  // No entry 99999 exists, yet the box is still shown, with empty text, and its answer still comes
  // back.
  EXPECT_EQ(TevMessageBoxIdEx(dialog, 99999, TEV_MB_OKCANCEL | TEV_MB_ICONQUESTION), TEV_IDCANCEL);
  EXPECT_EQ(ui_.Boxes().at(0).owner, dialog);
  EXPECT_EQ(ui_.Boxes().at(0).text, "");
}

TEST_F(MessagesTest, LoadAndAppend) {
  std::string text = "ignored";
  EXPECT_EQ(TevLoadStringId(text, 502), "düz metin");
  text = "abc";
  EXPECT_EQ(TevAppendStringId(text, 502), "abcdüz metin");
  EXPECT_EQ(TevLoadStringId(text, 4711), "");
}

TEST_F(MessagesTest, FormatCountsBytesAndHasNoFixedLimit) {
  std::string out;
  EXPECT_EQ(TevFormatStringId(out, 501, 3, 2.5), 13);
  EXPECT_EQ(out, "3 kat, 2.50 m");
  std::string longName(5000, 'x');
  int written = TevFormatStringId(out, 500, longName.c_str());
  EXPECT_EQ(static_cast<size_t>(written), out.size());
  // Only the start is compared: 6 bytes of "Dosya " plus the 5000-byte name.
  EXPECT_EQ(out.substr(0, 6 + 5000), "Dosya " + longName);
}

TEST_F(MessagesTest, FormatEdgeCases) {
  std::string out = "old";
  // Lengths are in bytes: the nine letters take 10, since ü is two bytes in UTF-8.
  EXPECT_EQ(TevFormatStringId(out, 502, 1, 2.0, "x"), static_cast<int>(std::string("düz metin").size()));
  EXPECT_EQ(out, "düz metin");  // no conversion: values ignored
  EXPECT_EQ(TevFormatStringId(out, 503), 1);
  EXPECT_EQ(out, "%");
  EXPECT_EQ(TevFormatStringId(out, 4711, 1), 0);  // missing pattern
  EXPECT_EQ(out, "");
}

TEST(UpperCase, OnlyAsciiLettersChange) {
  // The marks { and ` sit right beside z and a in ASCII, so they catch a range that is one too
  // wide.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"ç", "ç"}, {"i", "I"}, {" ", " "}, {"1", "1"}, {"", ""},
      {"kiriş k1a", "KIRIş K1A"}, {"ğüşıöç", "ğüşıöç"}, {"az{}`~", "AZ{}`~"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TevUpperCase(text);
    EXPECT_EQ(text, c.out) << c.in;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", c.in);
    TevUpperCase(buffer);
    EXPECT_STREQ(buffer, c.out) << c.in;
  }
  TevUpperCase(static_cast<char*>(nullptr));
}

}  // namespace
