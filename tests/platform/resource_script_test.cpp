/*
 * Feeds short scripts to the resource reader and compares both what it stores and the exact text
 * of its faults. A script goes through Read when it must be accepted and through Fault when it
 * must be refused, each with fresh resources; ExpectRefusedAddingNothing loads an earlier script
 * first, to show that a refusal leaves it alone. Many tests walk a table of cases and attach the
 * case to the checks, so that a failure names its input. Lines in the expected faults count from
 * 1, and a missing END is reported where the script runs out, not where the block began.
 */
#include "platform/resource_script.h"

#include <gtest/gtest.h>

#include "platform/program_resources.h"

namespace {

// A script read after an earlier one must be refused with that error and
// leave the earlier resources as they were, adding nothing of its own.
void ExpectRefusedAddingNothing(const char* script, const char* expected) {
  TevResources res;
  std::string error;
  // This script has another name than the one under test, so the expected "t.rc" also shows that
  // the fault is blamed on the right script. Its string 5 gives the later script a number to
  // collide with.
  ASSERT_TRUE(res.AddScript("STRINGTABLE BEGIN 5 \"kept\" END", "first.rc", &error));
  EXPECT_FALSE(res.AddScript(script, "t.rc", &error)) << script;
  EXPECT_EQ(error, expected) << script;
  EXPECT_EQ(res.Strings().size(), 1u) << "a failed script adds nothing: " << script;
  EXPECT_EQ(res.String(5), "kept");
  // The scripts of ErrorsNameFileAndLineAndAddNothing begin with a complete menu 7, and many then
  // fail inside menu 8. Finding neither shows that even the parts read without fault before the
  // bad line were dropped.
  EXPECT_EQ(res.FindMenu(7), nullptr) << script;
  EXPECT_EQ(res.FindMenu(8), nullptr) << script;
}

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
  // For an unknown number FindString answers null, while String answers an empty text that a
  // caller can use without a null check.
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
  for (const Case& c : cases) ExpectRefusedAddingNothing(c.script, c.error);
}

TEST(ProgramResources, EmbeddedScriptsLoad) {
  std::string error;
  // TevRes() is asked only after this has succeeded, hence ASSERT: without the load a missing
  // string would say nothing about the scripts.
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  EXPECT_EQ(TevRes().String(20100), "tevNORVA OXL 98");
}

// Reads one script into fresh resources; the test fails on a fault.
TevResources Read(const std::string& script) {
  TevResources res;
  std::string error;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
  // that has a result. After a fault the caller goes on with whatever the resources hold, so it
  // should check a lookup for null before using it.
  EXPECT_TRUE(res.AddScript(script, "t.rc", &error)) << error << "\n" << script;
  return res;
}

// The fault of a script that must be refused.
std::string Fault(const std::string& script) {
  TevResources res;
  std::string error;
  EXPECT_FALSE(res.AddScript(script, "t.rc", &error)) << script;
  return error;
}

// Gives one letter per set flag in the fixed order G, I, C, H, B, K, whatever the order in the
// script: "CHECKED, GRAYED" comes out as "GC". The expected flags in the tables have to be written
// in that order.
std::string Flags(const TevMenuItem& item) {
  std::string flags;
  if (item.grayed) flags += "G";
  if (item.inactive) flags += "I";
  if (item.checked) flags += "C";
  if (item.help) flags += "H";
  if (item.menuBarBreak) flags += "B";
  if (item.menuBreak) flags += "K";
  return flags;
}

// Popups nest three deep here, and braces stand in for BEGIN and END around one of them. The
// checks walk down by position, so an ASSERT on a size guards the indexing that follows it.
TEST(ResourceMenus, ReadsNestedPopupsSeparatorsAndSymbols) {
  TevResources res = Read(R"(
    #define IDR_MAIN 100
    #define ID_NEW 1068
    IDR_MAIN MENU DISCARDABLE
    BEGIN
      POPUP "&Dosya"
      BEGIN
        MENUITEM "&Yeni\tCtrl+N", ID_NEW
        MENUITEM SEPARATOR
        POPUP "&Işık Kaynağı Tanımla"
        {
          MENUITEM "&Noktasal", 1218
          POPUP "Derin"
          BEGIN
            MENUITEM "&Spot", 1147, CHECKED
          END
        }
        POPUP "Boş" BEGIN END
      END
      POPUP "&Yardım", HELP
      BEGIN
        MENUITEM "&İçerik", 24381
      END
      MENUITEM "Çık", 57665
    END)");
  const TevMenu* menu = res.FindMenu(100);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->id, 100);
  ASSERT_EQ(menu->items.size(), 3u);
  const TevMenuItem& file = menu->items[0];
  EXPECT_TRUE(file.popup);
  EXPECT_EQ(file.text, "&Dosya");
  // A popup has no command number in the script, so its command stays 0, as does that of the
  // separator below.
  EXPECT_EQ(file.command, 0);
  // A plain item, the separator and two popups; what lies inside an inner popup is not counted
  // here.
  ASSERT_EQ(file.items.size(), 4u);
  EXPECT_EQ(file.items[0].text, "&Yeni\tCtrl+N");
  EXPECT_EQ(file.items[0].command, 1068);
  EXPECT_FALSE(file.items[0].popup);
  EXPECT_TRUE(file.items[1].separator);
  EXPECT_EQ(file.items[1].command, 0);
  const TevMenuItem& light = file.items[2];
  EXPECT_EQ(light.text, "&Işık Kaynağı Tanımla");
  ASSERT_EQ(light.items.size(), 2u);
  EXPECT_EQ(light.items[0].command, 1218);
  ASSERT_EQ(light.items[1].items.size(), 1u);
  EXPECT_EQ(light.items[1].items[0].text, "&Spot");
  EXPECT_EQ(Flags(light.items[1].items[0]), "C");
  EXPECT_TRUE(file.items[3].popup);
  // Nothing between BEGIN and END is a valid popup, not a fault.
  EXPECT_TRUE(file.items[3].items.empty());
  EXPECT_EQ(Flags(menu->items[1]), "H");
  // The size of this popup was not asserted, so at() is used: it throws on an empty list instead
  // of reading outside it.
  EXPECT_EQ(menu->items[1].items.at(0).command, 24381);
  EXPECT_EQ(menu->items[2].command, 57665);
  EXPECT_EQ(res.FindMenu(101), nullptr);
}

// Options may be separated by commas or by blanks, for items and popups alike. The flags are
// written in the order of Flags, not in that of the script.
TEST(ResourceMenus, ItemOptionsWithCommasOrBlanks) {
  struct Case {
    const char* item;
    const char* flags;
  } cases[] = {
      {"MENUITEM \"a\", 5", ""},
      {"MENUITEM \"a\", 5, GRAYED", "G"},
      {"MENUITEM \"a\", 5, INACTIVE", "I"},
      {"MENUITEM \"a\", 5, CHECKED, GRAYED", "GC"},
      {"MENUITEM \"a\", 5 CHECKED GRAYED", "GC"},
      {"MENUITEM \"a\", 5, HELP", "H"},
      {"MENUITEM \"a\", 5, MENUBARBREAK", "B"},
      {"MENUITEM \"a\", 5, MENUBREAK", "K"},
      {"POPUP \"a\", GRAYED, MENUBREAK BEGIN END", "GK"},
      {"POPUP \"a\" INACTIVE CHECKED MENUBARBREAK BEGIN END", "ICB"},
  };
  for (const Case& c : cases) {
    // The second item ends the option list of the first without any mark of its own. It must come
    // out as an item without flags, which shows that the reader neither takes MENUITEM for an
    // option nor carries flags over to the next item.
    TevResources res = Read(std::string("1 MENU BEGIN ") + c.item + "\n MENUITEM \"b\", 6 END");
    const TevMenu* menu = res.FindMenu(1);
    ASSERT_NE(menu, nullptr) << c.item;
    ASSERT_EQ(menu->items.size(), 2u) << c.item;
    EXPECT_EQ(Flags(menu->items[0]), c.flags) << c.item;
    EXPECT_EQ(Flags(menu->items[1]), "") << c.item;
  }
}

TEST(ResourceMenus, Faults) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"1 MENU BEGIN\n MENUITEM \"a\", 5\n", "t.rc:3: MENU 1 without END"},
      {"1 MENU BEGIN\n POPUP \"&Dosya\" BEGIN\n MENUITEM \"a\", 5\nEND\n",
       "t.rc:5: MENU 1 without END"},
      {"1 MENU BEGIN\n POPUP \"&Dosya\" BEGIN\n POPUP \"İç\" BEGIN\n END",
       "t.rc:4: POPUP \"&Dosya\" without END"},
      {"1 MENU\n MENUITEM \"a\", 5\nEND", "t.rc:2: MENU 1 needs BEGIN, found 'MENUITEM'"},
      {"1 MENU BEGIN\n MENUITEM \"a\"\nEND", "t.rc:3: MENUITEM \"a\" needs a command number"},
      {"1 MENU BEGIN\n MENUITEM \"a\", 5, BOLD\nEND", "t.rc:2: unknown menu option 'BOLD'"},
      {"1 MENU BEGIN\n MENUITEM 5, 5\nEND",
       "t.rc:2: MENUITEM needs a text or SEPARATOR, found '5'"},
      {"1 MENU BEGIN\n POPUP BEGIN END\nEND", "t.rc:2: POPUP needs a text, found 'BEGIN'"},
      {"1 MENU BEGIN\n ITEM \"a\", 5\nEND",
       "t.rc:2: expected MENUITEM, POPUP or END, found 'ITEM'"},
      {"1 MENU BEGIN\n MENUITEM \"a\", ID_X\nEND", "t.rc:2: expected a number, found 'ID_X'"},
      {"1 MENU BEGIN END\n1 MENU BEGIN END", "t.rc:2: menu 1 defined twice"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fault(c.script), c.error) << c.script;
}

TEST(ResourceMenus, DeepNestingIsRefusedNotOverflowed) {
  std::string script = "1 MENU BEGIN\n";
  for (int i = 0; i < 100000; ++i) script += "POPUP \"p\" BEGIN ";
  EXPECT_EQ(Fault(script), "t.rc:2: menus nested too deeply");
}

// A quoted key without VIRTKEY keeps its case, so "a" and "A" differ, while with VIRTKEY "z"
// becomes 'Z', since virtual-key codes for letters are those of the capitals. "^C" is the control
// character at the letter's place in the alphabet: 3 for C and 26 for z, in either case. The
// letter "ç" takes two bytes in UTF-8 but counts as one character, 0xE7. Function keys run on from
// VK_F1 at 0x70, so VK_F11 is 0x70 + 10 = 0x7A and VK_F24 is 0x87.
TEST(ResourceAccelerators, EventForms) {
  struct Case {
    const char* entry;
    // A character code when the entry has no VIRTKEY, a virtual-key code when it has.
    int key;
    const char* flags;  // V virtkey, S shift, C control, A alt, N noinvert
  } cases[] = {
      {"\"a\", 10", 'a', ""},
      {"\"A\", 10", 'A', ""},
      {"\"^C\", 10", 3, ""},
      {"\"^z\", 10", 26, ""},
      {"\"ç\", 10", 0xE7, ""},
      {"\"a\", 10, ASCII, ALT", 'a', "A"},
      {"65, 10", 65, ""},
      {"65, 10, VIRTKEY", 65, "V"},
      {"\"A\", 10, VIRTKEY, CONTROL", 'A', "VC"},
      {"\"z\", 10, VIRTKEY", 'Z', "V"},
      {"\"5\", 10, VIRTKEY, ALT", '5', "VA"},
      {"VK_F1, 10, VIRTKEY", 0x70, "V"},
      {"VK_F11, 10, VIRTKEY, CONTROL", 0x7A, "VC"},
      {"VK_F24, 10, VIRTKEY", 0x87, "V"},
      {"VK_NUMPAD0, 10, VIRTKEY", 0x60, "V"},
      {"VK_NUMPAD7, 10, VIRTKEY, CONTROL", 0x67, "VC"},
      {"VK_ADD, 10, VIRTKEY", 0x6B, "V"},
      {"VK_SUBTRACT, 10, VIRTKEY", 0x6D, "V"},
      {"VK_MULTIPLY, 10, VIRTKEY", 0x6A, "V"},
      {"VK_DIVIDE, 10, VIRTKEY", 0x6F, "V"},
      {"VK_RETURN, 10, VIRTKEY", 0x0D, "V"},
      {"VK_ESCAPE, 10, VIRTKEY", 0x1B, "V"},
      {"VK_DELETE, 10, VIRTKEY", 0x2E, "V"},
      {"VK_INSERT, 10, VIRTKEY, SHIFT", 0x2D, "VS"},
      {"VK_BACK, 10, VIRTKEY, ALT, SHIFT", 0x08, "VSA"},
      {"VK_TAB, 10, VIRTKEY", 0x09, "V"},
      {"VK_SPACE, 10, VIRTKEY", 0x20, "V"},
      {"VK_PRIOR, 10, VIRTKEY", 0x21, "V"},
      {"VK_NEXT, 10, VIRTKEY", 0x22, "V"},
      {"VK_END, 10, VIRTKEY", 0x23, "V"},
      {"VK_HOME, 10, VIRTKEY", 0x24, "V"},
      {"VK_LEFT, 10, VIRTKEY", 0x25, "V"},
      {"VK_UP, 10, VIRTKEY", 0x26, "V"},
      {"VK_RIGHT, 10, VIRTKEY", 0x27, "V"},
      {"VK_DOWN, 10, VIRTKEY", 0x28, "V"},
      {"253, 10, VIRTKEY, CONTROL", 253, "VC"},
      {"VK_RETURN, 10, VIRTKEY NOINVERT CONTROL", 0x0D, "VCN"},
  };
  for (const Case& c : cases) {
    TevResources res = Read(std::string("100 ACCELERATORS BEGIN\n") + c.entry + "\nEND");
    const TevAcceleratorTable* table = res.FindAccelerators(100);
    ASSERT_NE(table, nullptr) << c.entry;
    ASSERT_EQ(table->entries.size(), 1u) << c.entry;
    const TevAccelerator& a = table->entries[0];
    // Letters are joined in the fixed order V, S, C, A, N, so "VIRTKEY, ALT, SHIFT" is expected as
    // "VSA" and "VIRTKEY NOINVERT CONTROL" as "VCN".
    std::string flags = std::string(a.virtKey ? "V" : "") + (a.shift ? "S" : "") +
                        (a.control ? "C" : "") + (a.alt ? "A" : "") + (a.noInvert ? "N" : "");
    EXPECT_EQ(a.key, c.key) << c.entry;
    EXPECT_EQ(flags, c.flags) << c.entry;
    EXPECT_EQ(a.command, 10) << c.entry;
  }
}

TEST(ResourceAccelerators, TableKeepsOrder) {
  TevResources res = Read(R"(
    100 ACCELERATORS MOVEABLE PURE
    BEGIN
      VK_INSERT, 1141, VIRTKEY, SHIFT, NOINVERT
      VK_F2,     1063, VIRTKEY, NOINVERT
      "Z",       1007, VIRTKEY, CONTROL, NOINVERT
    END)");
  const TevAcceleratorTable* table = res.FindAccelerators(100);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->entries.size(), 3u);
  // Entries are looked up by position, not by key or command, so these checks fail if the reader
  // sorts or regroups the table. The words MOVEABLE and PURE before BEGIN are accepted and add no
  // entry.
  EXPECT_EQ(table->entries[0].command, 1141);
  EXPECT_EQ(table->entries[1].key, 0x71);
  EXPECT_EQ(table->entries[2].key, 'Z');
  EXPECT_TRUE(table->entries[2].control);
}

TEST(ResourceAccelerators, Faults) {
  struct Case {
    const char* entry;
    const char* error;
  } cases[] = {
      {"\"a\", 10, VIRTKEY, ASCII", "t.rc:2: accelerator is both VIRTKEY and ASCII"},
      {"\"a\", 10, SHIFT", "t.rc:2: SHIFT and CONTROL need VIRTKEY"},
      {"65, 10, CONTROL", "t.rc:2: SHIFT and CONTROL need VIRTKEY"},
      {"VK_F1, 10", "t.rc:2: VK_F1 needs VIRTKEY"},
      {"\"^1\", 10", "t.rc:2: '^' must be followed by a letter"},
      {"\"^C\", 10, VIRTKEY", "t.rc:2: a control character \"^C\" cannot be VIRTKEY"},
      {"\"ab\", 10", "t.rc:2: accelerator key \"ab\" must be one character"},
      {"\"\", 10", "t.rc:2: accelerator key \"\" must be one character"},
      {"\"+\", 10, VIRTKEY", "t.rc:2: a quoted VIRTKEY key must be a letter or a digit"},
      {"256, 10, VIRTKEY", "t.rc:2: accelerator key 256 out of range"},
      {"0, 10, VIRTKEY", "t.rc:2: accelerator key 0 out of range"},
      {"-1, 10", "t.rc:2: accelerator key -1 out of range"},
      {"\"a\" 10", "t.rc:2: accelerator needs ',' and a command number, found '10'"},
      {"\"a\", 10, WINKEY", "t.rc:2: unknown accelerator option 'WINKEY'"},
      {"VK_NOKEY, 10, VIRTKEY", "t.rc:2: expected a number, found 'VK_NOKEY'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fault(std::string("100 ACCELERATORS BEGIN\n") + c.entry + "\nEND"), c.error)
        << c.entry;
  EXPECT_EQ(Fault("100 ACCELERATORS BEGIN\n VK_F1, 10, VIRTKEY\n"),
            "t.rc:3: ACCELERATORS 100 without END");
  // The second table is refused even though both are empty: the number alone decides.
  EXPECT_EQ(Fault("100 ACCELERATORS BEGIN END\n100 ACCELERATORS BEGIN END"),
            "t.rc:2: accelerators 100 defined twice");
}

// A dialog holding one control line, and that control.
TevDialogControl OneControl(const std::string& line) {
  TevResources res = Read("1 DIALOGEX 0, 0, 100, 50\nBEGIN\n" + line + "\nEND");
  const TevDialogTemplate* dialog = res.FindDialog(1);
  // Reports the line and hands back an empty control, because indexing a missing one would be
  // undefined. A line that yields two controls is caught here as well.
  if (!dialog || dialog->controls.size() != 1) {
    ADD_FAILURE() << line;
    return {};
  }
  return dialog->controls[0];
}

// Each kind starts from its own default style, and the style given in the line is applied on top;
// NOT clears bits that the default has set. LTEXT starts at 0x50020000, which is WS_CHILD,
// WS_VISIBLE and WS_GROUP, so NOT WS_GROUP leaves 0x50000000 and NOT (WS_GROUP | WS_VISIBLE)
// leaves 0x40000000. The place of NOT among the terms makes no difference for the PUSHBUTTON
// lines. CONTROL takes its style before the four coordinates, the other kinds after them.
TEST(ResourceDialogs, StyleDefaultsAndNot) {
  struct Case {
    const char* line;
    // The complete result, defaults included. EDITTEXT already has WS_BORDER, so naming it again
    // changes nothing: 0x50810000 with ES_MULTILINE (4) and ES_AUTOVSCROLL (0x40) gives
    // 0x50810044.
    unsigned style;
    unsigned exStyle;
  } cases[] = {
      {"LTEXT \"a\", -1, 0, 0, 10, 10", 0x50020000, 0},
      {"LTEXT \"a\", -1, 0, 0, 10, 10, NOT WS_GROUP", 0x50000000, 0},
      {"LTEXT \"a\", -1, 0, 0, 10, 10, NOT (WS_GROUP | WS_VISIBLE)", 0x40000000, 0},
      {"LTEXT \"a\", -1, 0, 0, 10, 10, 0x80", 0x50020080, 0},
      {"RTEXT \"a\", -1, 0, 0, 10, 10, SS_NOPREFIX | (WS_BORDER)", 0x50820082, 0},
      {"PUSHBUTTON \"a\", 1, 0, 0, 10, 10, WS_DISABLED", 0x58010000, 0},
      {"PUSHBUTTON \"a\", 1, 0, 0, 10, 10, NOT WS_TABSTOP | WS_GROUP", 0x50020000, 0},
      {"PUSHBUTTON \"a\", 1, 0, 0, 10, 10, WS_GROUP | NOT WS_TABSTOP", 0x50020000, 0},
      {"EDITTEXT 5, 0, 0, 10, 10, ES_AUTOHSCROLL | NOT WS_BORDER", 0x50010080, 0},
      {"EDITTEXT 5, 0, 0, 10, 10, ES_MULTILINE + ES_AUTOVSCROLL + WS_BORDER", 0x50810044, 0},
      {"EDITTEXT 5, 0, 0, 10, 10, 0, WS_EX_CLIENTEDGE", 0x50810000, 0x200},
      {"COMBOBOX 5, 0, 0, 10, 10, CBS_DROPDOWNLIST | WS_VSCROLL", 0x50210003, 0},
      {"LISTBOX 5, 0, 0, 10, 10, LBS_STANDARD", 0x50A00003, 0},
      {"SCROLLBAR 5, 0, 0, 10, 10, SBS_VERT", 0x50000001, 0},
      {"CONTROL \"\", 5, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 10, 10", 0x50010003, 0},
      {"CONTROL \"\", 5, BUTTON, NOT WS_VISIBLE | BS_GROUPBOX, 0, 0, 10, 10", 0x40000007, 0},
      {"CONTROL \"\", 5, \"BorBtn\", 0, 0, 0, 10, 10, WS_EX_STATICEDGE", 0x50000000, 0x20000},
      {"CONTROL \"\", 5, \"Static\", SS_BLACKFRAME, 0, 0, 10, 10, NOT WS_EX_LEFT", 0x50000007, 0},
  };
  for (const Case& c : cases) {
    TevDialogControl control = OneControl(c.line);
    // std::hex affects only what is streamed after it, so the style found is printed like the
    // values in the table.
    EXPECT_EQ(control.style, c.style) << c.line << std::hex << " got 0x" << control.style;
    EXPECT_EQ(control.exStyle, c.exStyle) << c.line;
  }
}

// The fifth number of the DIALOGEX line, 77, is the dialog's help number. Statements between that
// line and BEGIN fill the header, and the controls after it use numbers that their position in the
// expected table can be checked against.
TEST(ResourceDialogs, EveryControlKind) {
  TevResources res = Read(R"(
    #define IDD_ABOUT 10510
    IDD_ABOUT DIALOGEX DISCARDABLE 10, 20, 200, 150, 77
    STYLE DS_MODALFRAME | WS_POPUP | WS_SYSMENU
    EXSTYLE WS_EX_TOOLWINDOW
    CAPTION "tevNORVA OXL 98"
    FONT 8, "MS Sans Serif", 700, TRUE, 162
    MENU 100
    CLASS "TevDialog"
    LANGUAGE LANG_TURKISH, SUBLANG_DEFAULT
    BEGIN
      LTEXT           "Version :", IDC_STATIC, 1, 2, 3, 4
      RTEXT           "r", 11, 1, 2, 3, 4
      CTEXT           "c", 12, 1, 2, 3, 4
      PUSHBUTTON      "p", 13, 1, 2, 3, 4
      DEFPUSHBUTTON   "TAMAM", IDOK, 1, 2, 3, 4
      GROUPBOX        "g", 15, 1, 2, 3, 4
      CHECKBOX        "cb", 16, 1, 2, 3, 4
      AUTOCHECKBOX    "acb", 17, 1, 2, 3, 4
      STATE3          "s3", 18, 1, 2, 3, 4
      AUTO3STATE      "a3", 19, 1, 2, 3, 4
      RADIOBUTTON     "rb", 20, 1, 2, 3, 4
      AUTORADIOBUTTON "arb", 21, 1, 2, 3, 4
      ICON            1004, 22, 1, 2
      ICON            "ikon", 23, 1, 2, 3, 4, SS_CENTERIMAGE
      EDITTEXT        24, 1, 2, 3, 4, ES_AUTOHSCROLL, 0, 55
      COMBOBOX        25, 1, 2, 3, 4
      LISTBOX         26, 1, 2, 3, 4
      SCROLLBAR       27, 1, 2, 3, 4
      CONTROL         "", 12003, "BorBtn", 0, -5, 2, 3, 4
      CONTROL         "e", 29, edit, ES_READONLY, 1, 2, 3, 4
    END)");
  const TevDialogTemplate* dialog = res.FindDialog(10510);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->extended);
  EXPECT_EQ(dialog->x, 10);
  EXPECT_EQ(dialog->y, 20);
  EXPECT_EQ(dialog->cx, 200);
  EXPECT_EQ(dialog->cy, 150);
  EXPECT_EQ(dialog->helpId, 77);
  // STYLE gives WS_POPUP, WS_SYSMENU and DS_MODALFRAME, 0x80080080 together. CAPTION adds
  // WS_CAPTION, 0x00C00000, which makes 0x80C80080, and FONT adds DS_SETFONT, 0x40.
  EXPECT_EQ(dialog->style, 0x80C80080u | 0x40u) << "STYLE, then WS_CAPTION and DS_SETFONT";
  EXPECT_EQ(dialog->exStyle, 0x80u);
  EXPECT_EQ(dialog->caption, "tevNORVA OXL 98");
  EXPECT_EQ(dialog->fontName, "MS Sans Serif");
  EXPECT_EQ(dialog->fontSize, 8);
  EXPECT_EQ(dialog->fontWeight, 700);
  EXPECT_TRUE(dialog->fontItalic);
  EXPECT_EQ(dialog->fontCharset, 162);
  // The script defines no menu 100 and is still accepted: the dialog keeps the number alone, and
  // nothing checks it while the script is read.
  EXPECT_EQ(dialog->menu, 100);
  EXPECT_EQ(dialog->className, "TevDialog");

  // Rows follow the order of the control lines in the script, and the loop compares them by index.
  // IDC_STATIC and IDOK are not defined in the script; they come from the built-in names as -1 and
  // 1. An ICON given by number keeps that number as text, "1004", and the bare word edit becomes
  // the class name "Edit".
  struct Expected {
    const char* kind;
    const char* text;
    int id;
    const char* className;
    unsigned style;
  } expected[] = {
      {"LTEXT", "Version :", -1, "Static", 0x50020000},
      {"RTEXT", "r", 11, "Static", 0x50020002},
      {"CTEXT", "c", 12, "Static", 0x50020001},
      {"PUSHBUTTON", "p", 13, "Button", 0x50010000},
      {"DEFPUSHBUTTON", "TAMAM", 1, "Button", 0x50010001},
      {"GROUPBOX", "g", 15, "Button", 0x50000007},
      {"CHECKBOX", "cb", 16, "Button", 0x50010002},
      {"AUTOCHECKBOX", "acb", 17, "Button", 0x50010003},
      {"STATE3", "s3", 18, "Button", 0x50010005},
      {"AUTO3STATE", "a3", 19, "Button", 0x50010006},
      {"RADIOBUTTON", "rb", 20, "Button", 0x50010004},
      {"AUTORADIOBUTTON", "arb", 21, "Button", 0x50010009},
      {"ICON", "1004", 22, "Static", 0x50000003},
      {"ICON", "ikon", 23, "Static", 0x50000203},
      {"EDITTEXT", "", 24, "Edit", 0x50810080},
      {"COMBOBOX", "", 25, "ComboBox", 0x50010001},
      {"LISTBOX", "", 26, "ListBox", 0x50800001},
      {"SCROLLBAR", "", 27, "ScrollBar", 0x50000000},
      {"CONTROL", "", 12003, "BorBtn", 0x50000000},
      {"CONTROL", "e", 29, "Edit", 0x50000800},
  };
  // ASSERT, because the loop indexes both lists with the same i and a shorter list of controls
  // would be read past its end.
  ASSERT_EQ(dialog->controls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const TevDialogControl& control = dialog->controls[i];
    const Expected& e = expected[i];
    EXPECT_EQ(control.kind, e.kind) << i;
    EXPECT_EQ(control.text, e.text) << i;
    EXPECT_EQ(control.id, e.id) << i;
    EXPECT_EQ(control.className, e.className) << i;
    EXPECT_EQ(control.style, e.style)
        << i << " " << e.kind << std::hex << " got 0x" << control.style;
    // Row 12 is the first ICON, whose line stops after x and y, so its size is expected as 0. Row
    // 18 is the "BorBtn" control, the one with x at -5. Both indexes must move along when a row is
    // added before them.
    bool iconWithoutSize = i == 12;
    EXPECT_EQ(control.x, i == 18 ? -5 : 1) << i;
    EXPECT_EQ(control.y, 2) << i;
    EXPECT_EQ(control.cx, iconWithoutSize ? 0 : 3) << i;
    EXPECT_EQ(control.cy, iconWithoutSize ? 0 : 4) << i;
  }
  // Row 14 is the EDITTEXT line, whose last number after the style and the extended style is 55.
  EXPECT_EQ(dialog->controls[14].helpId, 55);
  ASSERT_NE(dialog->FindControl(12003), nullptr);
  EXPECT_EQ(dialog->FindControl(12003)->className, "BorBtn");
  // IDOK is 1, so this finds the DEFPUSHBUTTON.
  EXPECT_EQ(dialog->FindControl(1)->text, "TAMAM");
}

// Without a STYLE line a dialog gets 0x80880000: WS_POPUP, WS_BORDER and WS_SYSMENU. CAPTION adds
// 0x00C00000, which already contains the border bit, hence 0x80C80000. A STYLE line replaces the
// default instead of adding to it, yet the bits brought by CAPTION survive in either order:
// WS_CHILD with a caption is 0x40C00000 both times. In the last case NOT takes away a bit that the
// same expression has just set.
TEST(ResourceDialogs, HeaderStyles) {
  struct Case {
    const char* head;
    unsigned style;
  } cases[] = {
      {"1 DIALOG 0, 0, 10, 10", 0x80880000},
      {"1 DIALOG 0, 0, 10, 10\nCAPTION \"a\"", 0x80C80000},
      {"1 DIALOG 0, 0, 10, 10\nFONT 8, \"MS Sans Serif\"", 0x80880040},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE DS_MODALFRAME | WS_POPUP", 0x80000080},
      {"1 DIALOG 0, 0, 10, 10\nCAPTION \"a\"\nSTYLE WS_CHILD", 0x40C00000},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD\nCAPTION \"a\"", 0x40C00000},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD | WS_VISIBLE | NOT WS_VISIBLE", 0x40000000},
  };
  for (const Case& c : cases) {
    TevResources res = Read(std::string(c.head) + "\nBEGIN\nEND");
    ASSERT_NE(res.FindDialog(1), nullptr) << c.head;
    EXPECT_FALSE(res.FindDialog(1)->extended);
    EXPECT_EQ(res.FindDialog(1)->style, c.style)
        << c.head << std::hex << " got 0x" << res.FindDialog(1)->style;
  }
}

TEST(ResourceDialogs, Faults) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1\n",
       "t.rc:4: DIALOG 1 without END"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n SLIDER \"a\", 1, 0, 0, 1, 1\nEND",
       "t.rc:3: unknown control 'SLIDER'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1, SS_LEFTISH\nEND",
       "t.rc:3: unknown style name 'SS_LEFTISH'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1, NOT WS_NONE\nEND",
       "t.rc:3: unknown style name 'WS_NONE'"},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | DS_FANCY\nBEGIN\nEND",
       "t.rc:2: unknown style name 'DS_FANCY'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND",
       "t.rc:4: dialog 1 defined twice"},
      {"1 DIALOG 0, 0, 10\nBEGIN\nEND", "t.rc:2: expected ',', found 'BEGIN'"},
      {"1 DIALOG 0, 0, 10, 10, 5\nBEGIN\nEND", "t.rc:1: DIALOG 1 needs BEGIN, found ','"},
      {"1 DIALOG 0, 0, 10, 10\nFONT 8, \"Arial\", 700\nBEGIN\nEND",
       "t.rc:2: FONT weight, italic and character set need DIALOGEX"},
      {"1 DIALOG 0, 0, 10, 10\nFONT 8\nBEGIN\nEND", "t.rc:3: expected ',', found 'BEGIN'"},
      {"1 DIALOG 0, 0, 10, 10\nCAPTION Hakkında\nBEGIN\nEND",
       "t.rc:2: CAPTION needs a text, found 'Hakk'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n EDITTEXT 5, 0, 0, 1, 1, 0, 0, 9\nEND",
       "t.rc:3: a control's help number needs DIALOGEX"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT 5, 0, 0, 1, 1\nEND",
       "t.rc:3: LTEXT needs a quoted text, found '5'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n EDITTEXT 5, 0, 0, 1\nEND",
       "t.rc:4: expected ',', found 'END'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n CONTROL \"\", 5, SLIDER, 0, 0, 0, 1, 1\nEND",
       "t.rc:3: unknown window class 'SLIDER'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n CONTROL \"\", 5, \"\", 0, 0, 0, 1, 1\nEND",
       "t.rc:3: empty window class"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n CONTROL \"\", 5, \"Button\", 0, 0, 1, 1\nEND",
       "t.rc:4: expected ',', found 'END'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n 5\nEND", "t.rc:3: expected a control or END, found '5'"},
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n PUSHBUTTON \"a\", 1, 0, 0, 1, 1, WS_TABSTOP - 1\nEND",
       "t.rc:3: expected a control or END, found '-'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fault(c.script), c.error) << c.script;
}

TEST(ResourceToolbars, ButtonsAndSeparators) {
  TevResources res = Read(R"(
    #define ID_UNDO 1034
    105 TOOLBAR DISCARDABLE 26, 26
    BEGIN
      BUTTON ID_UNDO
      BUTTON 1035
      SEPARATOR
      BUTTON 1126
    END)");
  const TevToolbarResource* bar = res.FindToolbar(105);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->buttonWidth, 26);
  EXPECT_EQ(bar->buttonHeight, 26);
  // A separator is stored as 0 in its place between the commands. That is why BUTTON 0 is refused
  // below: it could not be told from a separator.
  EXPECT_EQ(bar->buttons, (std::vector<int>{1034, 1035, 0, 1126}));

  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"5 TOOLBAR 16, 15\nBEGIN\n BUTTON 0\nEND",
       "t.rc:4: BUTTON needs a command number other than 0 (0 is a separator)"},
      {"5 TOOLBAR 16, 0\nBEGIN\nEND", "t.rc:1: TOOLBAR 5: button size must be positive"},
      {"5 TOOLBAR 16\nBEGIN\nEND", "t.rc:2: expected ',', found 'BEGIN'"},
      {"5 TOOLBAR 16, 15\nBEGIN\n KNOPF 3\nEND",
       "t.rc:3: expected BUTTON, SEPARATOR or END, found 'KNOPF'"},
      {"5 TOOLBAR 16, 15\nBEGIN\n BUTTON 3\n", "t.rc:4: TOOLBAR 5 without END"},
      {"5 TOOLBAR 16, 15 BEGIN END 5 TOOLBAR 1, 1 BEGIN END", "t.rc:1: toolbar 5 defined twice"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fault(c.script), c.error) << c.script;
}

// A file is found by its type and number together, so bitmap 105 and icon 105 live side by side,
// and asking for cursor 105 finds nothing.
TEST(ResourceFiles, BitmapsIconsAndCursors) {
  TevResources res = Read(R"(
    105   BITMAP  DISCARDABLE "res/toolbar.bmp"
    105   ICON    "res/tevnorva.ico"
    1004  ICON    PRELOAD LOADONCALL "res/drawing.ico"
    200   CURSOR  "res/cross.cur"
  )");
  ASSERT_NE(res.FindFile("BITMAP", 105), nullptr);
  EXPECT_EQ(res.FindFile("BITMAP", 105)->file, "res/toolbar.bmp");
  EXPECT_EQ(res.FindFile("BITMAP", 105)->type, "BITMAP");
  EXPECT_EQ(res.FindFile("ICON", 105)->file, "res/tevnorva.ico");
  EXPECT_EQ(res.FindFile("ICON", 1004)->id, 1004);
  EXPECT_EQ(res.FindFile("CURSOR", 200)->file, "res/cross.cur");
  EXPECT_EQ(res.FindFile("CURSOR", 105), nullptr);

  // Two entries collide only when type and number are both the same.
  EXPECT_EQ(Fault("5 BITMAP \"a.bmp\"\n5 BITMAP \"b.bmp\""), "t.rc:2: BITMAP 5 defined twice");
  // Without quotes the name is split into words, and the first of them, 'a', ends before the dot.
  EXPECT_EQ(Fault("5 ICON a.ico"), "t.rc:1: ICON 5 needs a quoted file name, found 'a'");
  EXPECT_EQ(Fault("5 CURSOR \"\""), "t.rc:1: CURSOR 5 needs a quoted file name, found \"\"");
}

// The open quote inside the '#if 0' block would be a fault if that text were read, and the nested
// #else and #endif must not end the outer block. Defining IDC_STATIC twice is accepted because the
// value is the same, also as that of the built-in name. LANGUAGE is allowed both as a statement of
// its own and between STRINGTABLE and BEGIN.
TEST(ResourceScripts, PreprocessorLinesLanguageAndNumbers) {
  TevResources res = Read(R"(
    #include "resource.h"
    #pragma code_page(65001)
    LANGUAGE LANG_TURKISH, SUBLANG_DEFAULT
    #define IDC_NONE (-1)
    #define IDC_STATIC -1
    #define BITS (0x10 | 2) + 1
    #define TEN 010
    #define OCT 0o17
    #define LONGV 7L
    #define NEXT TEN + 1
    #define IDC_STATIC -1
    #if 0
      #if 1
        this is not read: "unterminated
      #else an #else of a nested block belongs to it
      #endif
    #endif
    STRINGTABLE
    LANGUAGE 0x1f, 1
    BEGIN
      TEN "on"
      NEXT, "on bir"
    END
  )");
  // LookupSymbol answers whether the name is known and writes its value here. ASSERT on the answer
  // keeps a failed lookup from being judged by the value of the one before.
  long long value = 0;
  ASSERT_TRUE(res.LookupSymbol("IDC_NONE", &value));
  EXPECT_EQ(value, -1);
  ASSERT_TRUE(res.LookupSymbol("BITS", &value));
  // The parentheses come first: 0x10 | 2 is 0x12, and adding 1 gives 0x13.
  EXPECT_EQ(value, 0x13);
  ASSERT_TRUE(res.LookupSymbol("TEN", &value));
  EXPECT_EQ(value, 10) << "leading zeros are decimal in resource scripts";
  ASSERT_TRUE(res.LookupSymbol("OCT", &value));
  // Octal needs the prefix 0o: 0o17 is 8 + 7.
  EXPECT_EQ(value, 15);
  ASSERT_TRUE(res.LookupSymbol("LONGV", &value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(res.LookupSymbol("WS_CHILD", &value)) << "built-in names answer too";
  EXPECT_EQ(value, 0x40000000);
  EXPECT_EQ(res.String(10), "on");
  // NEXT is defined as TEN + 1, so finding the text under 11 shows that a definition can use an
  // earlier one and that a string's number can be such a name.
  EXPECT_EQ(res.String(11), "on bir");
}

TEST(ResourceScripts, ErrorsNameFileAndLineAndAddNothing) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      // Missing END.
      {"7 MENU BEGIN END\n8 MENU BEGIN\n POPUP \"a\" BEGIN END\n", "t.rc:4: MENU 8 without END"},
      // Bad numbers.
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"a\", 12x\nEND", "t.rc:3: bad number '12x'"},
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"a\", 0x\nEND", "t.rc:3: bad number '0x'"},
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"a\", 09a\nEND", "t.rc:3: bad number '09a'"},
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"a\", 99999999999\nEND",
       "t.rc:3: number '99999999999' out of range"},
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"a\", 0xFFFFFFFF\nEND",
       "t.rc:3: number 4294967295 out of range"},
      {"7 MENU BEGIN END\n#define BIG 0xFFFFFFFF\n#define HUGE BIG*BIG\n",
       "t.rc:3: unexpected '*' at the end of the line"},
      // Unknown control and style name.
      {"7 MENU BEGIN END\n1 DIALOG 0,0,1,1 BEGIN\n BUTTON \"a\", 1, 0,0,1,1\nEND",
       "t.rc:3: unknown control 'BUTTON'"},
      {"7 MENU BEGIN END\n1 DIALOG 0,0,1,1 BEGIN\n PUSHBUTTON \"a\", 1, 0,0,1,1, BS_BIG\nEND",
       "t.rc:3: unknown style name 'BS_BIG'"},
      // Duplicate ids, also against an earlier script.
      {"7 MENU BEGIN END\n7 MENU BEGIN END", "t.rc:2: menu 7 defined twice"},
      {"7 MENU BEGIN END\nSTRINGTABLE BEGIN 5 \"again\" END", "t.rc:2: string 5 defined twice"},
      // Unterminated strings.
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"abc, 5\nEND", "t.rc:3: unterminated string"},
      {"7 MENU BEGIN END\n8 MENU BEGIN\n MENUITEM \"abc\\\n\", 5\nEND",
       "t.rc:3: unterminated string"},
      {"7 MENU BEGIN END\n8 BITMAP \"a.bmp", "t.rc:2: unterminated string"},
      // Statements and preprocessor lines.
      {"7 MENU BEGIN END\nIDD_X DIALOG 0, 0, 1, 1",
       "t.rc:2: resource number 'IDD_X' is not defined"},
      {"7 MENU BEGIN END\nFOO BAR", "t.rc:2: unknown statement 'FOO'"},
      {"7 MENU BEGIN END\n8 RCDATA BEGIN END", "t.rc:2: unsupported resource type 'RCDATA'"},
      {"7 MENU BEGIN END\n8 MENUEX BEGIN END", "t.rc:2: unsupported resource type 'MENUEX'"},
      {"7 MENU BEGIN END\n8 \"x\"", "t.rc:2: expected a resource type after 8, found \"x\""},
      {"7 MENU BEGIN END\n#define A 1\n#define A 2",
       "t.rc:3: A defined again with another value (1 before, 2 now)"},
      {"7 MENU BEGIN END\n#define WS_CHILD 1",
       "t.rc:2: WS_CHILD defined again with another value (1073741824 before, 1 now)"},
      {"7 MENU BEGIN END\n#define\n", "t.rc:2: #define needs a name"},
      {"7 MENU BEGIN END\n#define X\n", "t.rc:2: #define X needs a number"},
      {"7 MENU BEGIN END\n#define X \"text\"\n", "t.rc:2: expected a number, found \"text\""},
      {"7 MENU BEGIN END\n#ifdef X\n#endif",
       "t.rc:2: '#ifdef' is not supported; only '#if 0' blocks are"},
      {"7 MENU BEGIN END\n#if 1\n#endif", "t.rc:2: only '#if 0' blocks are supported"},
      {"7 MENU BEGIN END\n#if 0\n#if 1\n#endif\n", "t.rc:2: #if 0 without #endif"},
      {"7 MENU BEGIN END\n#if 0\n1 MENU\n#else\n#endif",
       "t.rc:4: #else in an '#if 0' block is not supported"},
      {"7 MENU BEGIN END\n#endif", "t.rc:2: #endif without #if"},
      {"7 MENU BEGIN END\n#undef X", "t.rc:2: unknown statement '#undef'"},
      {"7 MENU BEGIN END\nLANGUAGE 1\n", "t.rc:3: expected ',', found the end of the script"},
      {"7 MENU BEGIN END\n8 MENU BEGIN MENUITEM \"a\", ((((1))\nEND",
       "t.rc:3: expected ')', found 'END'"},
  };
  // String 5 already exists from the earlier script in this helper, which is what makes the script
  // with the text "again" a duplicate.
  for (const Case& c : cases) ExpectRefusedAddingNothing(c.script, c.error);
}

// Parentheses and leading minus signs each add a level, so both have to count towards the limit.
// Neither expression is well formed up to its depth by accident: the first never closes its
// parentheses, yet the fault is about depth, so the reader stops before it reaches the 1.
TEST(ResourceScripts, DeepExpressionIsRefusedNotOverflowed) {
  EXPECT_EQ(Fault("#define X " + std::string(100000, '(') + "1"),
            "t.rc:1: expression nested too deeply");
  EXPECT_EQ(Fault("#define X " + std::string(100000, '-') + "1"),
            "t.rc:1: expression nested too deeply");
}

}  // namespace
