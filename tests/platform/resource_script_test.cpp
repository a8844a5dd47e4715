#include "platform/resource_script.h"

#include <gtest/gtest.h>

#include "platform/program_resources.h"

namespace {

TEST(ResourceStrings, ReadsEntriesDefinesEscapesAndComments) {
  TevResources res;
  std::string error;
  ASSERT_TRUE(res.AddScript(R"(
    // comment
    #define IDS_TITLE 20100
    /* block
       comment */
    STRINGTABLE DISCARDABLE
    BEGIN
      IDS_TITLE, "tevNORVA OXL 98"
      23290 "Dosya %s\ntanınamayan bir formatta, okunamıyor."
      7 "a ""quoted"" \\ word\tx"
    END)", "t.rc", &error)) << error;
  EXPECT_EQ(res.String(20100), "tevNORVA OXL 98");
  EXPECT_EQ(res.String(23290), "Dosya %s\ntanınamayan bir formatta, okunamıyor.");
  EXPECT_EQ(res.String(7), "a \"quoted\" \\ word\tx");
  EXPECT_EQ(res.FindString(8), nullptr);
  EXPECT_EQ(res.String(8), "");
}

TEST(ResourceStrings, FaultsNameTheLineAndKeepEarlierScripts) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND", "t.rc:3: string 1 defined twice"},
      {"STRINGTABLE BEGIN\n 1 \"abc\nEND", "t.rc:2: unterminated string"},
      {"STRINGTABLE BEGIN\n 1 \"a\"\n", "t.rc:3: STRINGTABLE without END"},
      {"STRINGTABLE BEGIN\n NAME \"a\"\nEND", "t.rc:2: expected a number, found 'NAME'"},
      {"STRINGTABLE BEGIN\n 1 2\nEND", "t.rc:2: expected the text of string 1"},
  };
  for (const Case& c : cases) {
    TevResources res;
    std::string error;
    ASSERT_TRUE(res.AddScript("STRINGTABLE BEGIN 5 \"kept\" END", "first.rc", &error));
    EXPECT_FALSE(res.AddScript(c.script, "t.rc", &error)) << c.script;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(res.String(5), "kept");
    EXPECT_EQ(res.FindString(1), nullptr) << "a failed script adds nothing";
  }
}

TEST(ProgramResources, EmbeddedScriptsLoad) {
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  EXPECT_EQ(TevRes().String(20100), "tevNORVA OXL 98");
}

}  // namespace
