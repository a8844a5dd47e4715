// Damaged and random scripts: the reader must answer true or false with a
// "name:line: what" error, never crash, and a refused script adds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/resource_script.h"

namespace {

// Two tests below cut and damage this text, so it must stay acceptable as it stands. It carries
// nested popups, both BEGIN and brace blocks, and letters of several bytes that a cut can split.
// Its numbers 100 and 10510 are also looked up in Feed.
const char kValidScript[] = R"(// Sample of every statement.
#include "resource.h"
#pragma code_page(65001)
#define IDR_MAIN 100
#define IDC_NAME 1001
#if 0
  100 MENU BEGIN END
#endif
LANGUAGE LANG_TURKISH, SUBLANG_DEFAULT
STRINGTABLE DISCARDABLE
BEGIN
  20100 "tevNORVA OXL 98"
  1044  "\n Tek duvar"
END
IDR_MAIN MENU PRELOAD DISCARDABLE
BEGIN
  POPUP "&Dosya"
  BEGIN
    MENUITEM "&Yeni\tCtrl+N", 1068
    MENUITEM SEPARATOR
    POPUP "&Işık", GRAYED
    { MENUITEM "&Spot", 1147, CHECKED MENUBREAK }
  END
  POPUP "&Yardım", HELP BEGIN MENUITEM "&İçerik", 24381 END
END
IDR_MAIN ACCELERATORS
BEGIN
  VK_INSERT, 1141, VIRTKEY, SHIFT, NOINVERT
  "^C", 1002
  "Z", 1007, VIRTKEY, CONTROL
  253, 1022, VIRTKEY, CONTROL
END
10510 DIALOGEX 0, 0, 186, 95, 7
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_TOOLWINDOW
CAPTION "tevNORVA OXL 98"
FONT 8, "MS Sans Serif", 400, 0, 162
BEGIN
  CONTROL "", 12003, "BorBtn", 0, 7, 7, 40, 40, WS_EX_STATICEDGE
  DEFPUSHBUTTON "TAMAM", IDOK, 129, 7, 50, 14
  LTEXT "Version :", IDC_STATIC, 56, 10, 30, 8
  EDITTEXT IDC_NAME, 56, 20, 60, 12, ES_AUTOHSCROLL | NOT WS_BORDER
  COMBOBOX 1002, 56, 36, 60, 60, CBS_DROPDOWNLIST | WS_VSCROLL
  ICON 1004, -1, 7, 60
  AUTOCHECKBOX "Kilit", 1003, 56, 52, 60, 10, (WS_GROUP + WS_TABSTOP)
END
105 TOOLBAR 26, 26
BEGIN
  BUTTON 1034
  SEPARATOR
  BUTTON 1035
END
105 BITMAP DISCARDABLE "res/toolbar.bmp"
1004 ICON "res/drawing.ico"
200 CURSOR "res/cross.cur"
)";

// Feeds one script to resources that hold one earlier entry and checks the
// answer's form and that a refusal changed nothing.
void Feed(const std::string& script) {
  TevResources res;
  std::string error;
  // An ASSERT leaves only this function, so the callers test HasFatalFailure after each call to
  // stop their own loop.
  ASSERT_TRUE(res.AddScript("STRINGTABLE BEGIN 1 \"kept\" END", "first.rc", &error));
  // An accepted script is a fair outcome for random text; its contents are not looked at.
  if (res.AddScript(script, "f.rc", &error)) return;
  ASSERT_EQ(error.rfind("f.rc:", 0), 0u) << error;
  size_t colon = error.find(':', 5);
  ASSERT_NE(colon, std::string::npos) << error;
  int line = std::stoi(error.substr(5, colon - 5));
  // A script without a newline has one line, and one that ends in a newline has an empty last
  // line, which a fault may still name.
  int lines = 1 + static_cast<int>(std::count(script.begin(), script.end(), '\n'));
  EXPECT_GE(line, 1) << error;
  EXPECT_LE(line, lines) << error;
  // The colon and the blank after it take two places, so only a longer text holds at least one
  // character of message.
  EXPECT_GT(error.size(), colon + 2) << "a fault says what: " << error;
  EXPECT_EQ(res.Strings().size(), 1u) << error;
  EXPECT_EQ(res.String(1), "kept");
  // Both numbers are defined in kValidScript, so a menu finished before the damaged place would
  // show up here if the refused script had left it behind.
  EXPECT_EQ(res.FindMenu(100), nullptr);
  EXPECT_EQ(res.FindDialog(10510), nullptr);
}

// Guards the two tests built on kValidScript: were the sample itself refused early on, its longer
// prefixes and many of its mutations would stop at the same fault.
TEST(ResourceScriptFuzz, ValidScriptReadsWhole) {
  TevResources res;
  std::string error;
  ASSERT_TRUE(res.AddScript(kValidScript, "f.rc", &error)) << error;
  EXPECT_NE(res.FindMenu(100), nullptr);
  EXPECT_NE(res.FindAccelerators(100), nullptr);
  EXPECT_EQ(res.FindDialog(10510)->controls.size(), 7u);
  EXPECT_EQ(res.FindToolbar(105)->buttons.size(), 3u);
  EXPECT_NE(res.FindFile("CURSOR", 200), nullptr);
}

TEST(ResourceScriptFuzz, EveryPrefixOfAValidScript) {
  std::string script = kValidScript;
  // The bounds take in the empty script and the whole one. Cuts fall on bytes, so they can end
  // inside a word, a string, a comment or a letter of several bytes.
  for (size_t length = 0; length <= script.size(); ++length) {
    SCOPED_TRACE(length);
    Feed(script.substr(0, length));
    if (HasFatalFailure()) return;
  }
}

TEST(ResourceScriptFuzz, RandomBytes) {
  // The seed is fixed and mt19937 gives the same numbers everywhere, so the round in the trace is
  // enough to build a failing script again.
  std::mt19937 random(20100);
  for (int round = 0; round < 10000; ++round) {
    std::string script(random() % 300, '\0');
    for (char& c : script) c = static_cast<char>(random() % 256);
    SCOPED_TRACE(round);
    Feed(script);
    if (HasFatalFailure()) return;
  }
}

TEST(ResourceScriptFuzz, RandomTokenSoup) {
  const std::vector<std::string> words = {"BEGIN",      "END",
                                          "{",          "}",
                                          ",",          "|",
                                          "+",          "-",
                                          "~",          "&",
                                          "(",          ")",
                                          "NOT",        "\n",
                                          " ",          "MENU",
                                          "POPUP",      "MENUITEM",
                                          "SEPARATOR",  "GRAYED",
                                          "HELP",       "ACCELERATORS",
                                          "VIRTKEY",    "ASCII",
                                          "SHIFT",      "CONTROL",
                                          "ALT",        "VK_F1",
                                          "\"^C\"",     "\"a\"",
                                          "\"\"",       "DIALOG",
                                          "DIALOGEX",   "STYLE",
                                          "EXSTYLE",    "CAPTION",
                                          "FONT",       "CLASS",
                                          "LTEXT",      "EDITTEXT",
                                          "ICON",       "CONTROL",
                                          "\"Button\"", "BUTTON",
                                          "TOOLBAR",    "BITMAP",
                                          "CURSOR",     "STRINGTABLE",
                                          "LANGUAGE",   "DISCARDABLE",
                                          "WS_CHILD",   "WS_BORDER",
                                          "IDC_STATIC", "#define X",
                                          "#if 0",      "#endif",
                                          "#include",   "0",
                                          "1",          "-1",
                                          "100",        "0x7FFFFFFF",
                                          "4294967295", "010",
                                          "\"text",     "\"ok\"",
                                          "/*",         "*/",
                                          "//",         "\\"};
  std::mt19937 random(1044);
  for (int round = 0; round < 10000; ++round) {
    std::string script;
    size_t count = random() % 80;
    for (size_t i = 0; i < count; ++i) script += words[random() % words.size()] + " ";
    SCOPED_TRACE(script);
    Feed(script);
    if (HasFatalFailure()) return;
  }
}

TEST(ResourceScriptFuzz, MutatedValidScript) {
  std::mt19937 random(10510);
  const std::string valid = kValidScript;
  for (int round = 0; round < 5000; ++round) {
    std::string script = valid;
    int edits = 1 + static_cast<int>(random() % 4);
    // An erase can empty the script, and a remainder by a size of 0 would be undefined.
    for (int e = 0; e < edits && !script.empty(); ++e) {
      size_t at = random() % script.size();
      switch (random() % 3) {
        case 0: script.erase(at, 1 + random() % 8); break;
        case 1: script[at] = static_cast<char>(random() % 256); break;
        // The literal holds 11 characters without its closing zero, so an index of 0 to 10 picks
        // one of them: marks that open, close or separate strings, blocks and expressions.
        default: script.insert(at, 1, "\",(){}|-#\n\\"[random() % 11]); break;
      }
    }
    SCOPED_TRACE(round);
    Feed(script);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
