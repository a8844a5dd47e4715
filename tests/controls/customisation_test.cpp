// The menu and toolbar customisation: the user toolbar read from the
// customisation file, and the dialog that edits, saves and chooses the
// definitions, driven by control id.
#include <gtest/gtest.h>

#include "controls/customisation_file.h"
#include "controls/input_menu_dialog.h"
#include "core/input_dialog.h"
#include "core/profile_file.h"
#include "tests/controls/controls_fixture.h"

namespace {

// The third value is the command less 1000: Pan, command 1011, gets 11.
TEV_GADGET Button(int command) { return {command, TEV_GADGET_BUTTON, command - 1000}; }
// A separator carries command 0; the comparisons below cover all three values.
const TEV_GADGET kSeparator{0, TEV_GADGET_SEPARATOR, 4};

class Customisation : public ControlsTest {
 protected:
  // The same file that TevCustomisationPath names, because the fixture made this folder the
  // program directory.
  std::string Path() const { return dir_ / "custnrv.ini"; }
  std::string Value(const std::string& section, const std::string& key) const {
    // "<yok>" comes back only for a missing key, so tests can tell a key never written from one
    // written empty.
    return TevGetProfileString(Path(), section, key, "<yok>");
  }
  // Runs the dialog of a kind; the script works it.
  int Run(int kind, const TevScriptedUserInterface::DialogScript& script) {
    // The kind decides which definitions the dialog works on, TOOLBAR or MENU sections. Write the
    // file before calling this.
    CTevInputMenuDialog dialog(nullptr, kind);
    ui_.ExpectDialog(TEV_DLG_INPUT_MENU, script);
    return dialog.RunModal();
  }
  static std::vector<std::string> Entries(TevMemoryDialogWindow& w, int id) {
    std::vector<std::string> out;
    TevListBox* list = w.ListBox(id);
    for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
    return out;
  }
  // Only moves the selection. A test that needs the dialog to react to a choice uses the window's
  // SelectItem instead.
  static void Select(TevMemoryDialogWindow& w, int id, const std::string& text) {
    TevListBox* list = w.ListBox(id);
    int index = list->FindStringExact(-1, text);
    // A failed assertion leaves just this helper, and the calling script carries on.
    ASSERT_NE(index, TEV_LB_ERR) << text;
    list->SetCurSel(index);
  }
};

TEST_F(Customisation, UserToolbarFromTheActiveDefinition) {
  // Whenever no entry can be built, be it from an empty file, a wrong kind of definition or only
  // unknown texts, the toolbar falls back to the single button 1068. An empty key ends the list,
  // while an unknown text is merely skipped.
  struct Case {
    const char* file;
    std::vector<TEV_GADGET> entries;
  } cases[] = {
      {"", {Button(1068)}},
      {"[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=Tek duvar\nITEMNAME1=SEPARATOR\n"
       "ITEMNAME2=Pan\n",
       {Button(1044), kSeparator, Button(1011)}},
      // The third key empty: two buttons, whatever follows.
      {"[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=Tek duvar\nITEMNAME1=Pan\n"
       "ITEMNAME2=\nITEMNAME3=Sil\n",
       {Button(1044), Button(1011)}},
      // A menu definition named as the toolbar is ignored.
      {"[ACTIVETOOLBAR]\nITEMNAME=MENUa\n[MENUa]\nITEMNAME0=Sil\n", {Button(1068)}},
      // Texts are compared exactly: a different case and unknown texts add nothing.
      {"[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=tek duvar\nITEMNAME1=Yok böyle\n"
       "ITEMNAME2=Sil\n",
       {Button(1030)}},
      {"[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=tek duvar\n", {Button(1068)}},
  };
  for (const Case& c : cases) {
    // Each round overwrites the file, and the entries must come from its new content.
    dir_.Write("custnrv.ini", c.file);
    EXPECT_EQ(TevUserToolbarEntries(TevCustomisationPath()), c.entries) << c.file;
  }
}

TEST_F(Customisation, UserToolbarTakesAtMost45Entries) {
  std::string file = "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARuzun\n[TOOLBARuzun]\n";
  // Repeats are allowed and count one by one, so 50 times the same command still meets the limit,
  // at keys 0 to 44.
  for (int i = 0; i < 50; ++i) file += "ITEMNAME" + std::to_string(i) + "=Pan\n";
  dir_.Write("custnrv.ini", file);
  EXPECT_EQ(TevUserToolbarEntries(TevCustomisationPath()).size(), 45u);
}

TEST_F(Customisation, UserMenuSkipsEmptyValuesAndNeedsAMenuDefinition) {
  // Flattens each item to "command text", or "-" for a separator, so a whole menu compares as a
  // list of strings.
  auto described = [] {
    std::vector<std::string> out;
    for (const TevMenuItem& item : TevUserMenuItems(TevCustomisationPath()))
      out.push_back(item.separator ? "-" : std::to_string(item.command) + " " + item.text);
    return out;
  };
  // Unlike the toolbar, the menu reads on past empty and missing keys: key 44 is found after a
  // long gap, while 45 lies beyond the last one read. The lower-case text matches no command and
  // is dropped.
  dir_.Write("custnrv.ini",
             "[ACTIVEMENU]\nITEMNAME=MENUa\n[MENUa]\nITEMNAME0=Taşı\nITEMNAME1=\nITEMNAME2=SEPARATOR\n"
             "ITEMNAME3=taşı\nITEMNAME44=Sil\nITEMNAME45=Pan\n");
  EXPECT_EQ(described(), (std::vector<std::string>{"1029 Taşı", "-", "1030 Sil"}));
  dir_.Write("custnrv.ini", "[ACTIVEMENU]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=Sil\n");
  EXPECT_TRUE(described().empty());
}

TEST_F(Customisation, DialogListsTheCommandsAndTheActiveDefinition) {
  dir_.Write("custnrv.ini",
             "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=tek DUVAR\nITEMNAME1=SEPARATOR\n"
             "ITEMNAME2=Bilinmeyen\nITEMNAME3=Pan\n[TOOLBARb]\nITEMNAME0=Sil\n[MENUc]\n");
  Run(TEV_CUSTOM_KIND_TOOLBAR, [&](TevMemoryDialogWindow& w) {
    // A value differing only in case shows (the list lookup ignores case);
    // an unknown one is dropped.
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT),
              (std::vector<std::string>{"tek DUVAR", "SEPARATOR", "Pan"}));
    std::vector<std::string> available = Entries(w, TEV_IDC_MENU_AVAILABLE);
    EXPECT_EQ(available.front(), "SEPARATOR");
    // 224 commands and SEPARATOR, less the two commands now in the current list. SEPARATOR is in
    // both lists, and the unknown text took nothing away.
    EXPECT_EQ(available.size(), 224u + 1u - 2u);
    EXPECT_EQ(std::count(available.begin(), available.end(), "Pan"), 0);
    // Only definitions of the dialog's own kind are offered, so MENUc is missing.
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_SAVED), (std::vector<std::string>{"TOOLBARa", "TOOLBARb"}));
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_SAVED)->GetCurSel(), 0);
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_CURRENT)->GetCurSel(), 0);
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_AVAILABLE)->GetCurSel(), 0);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(Customisation, AddRemoveAndInsertMoveEntriesBetweenTheLists) {
  // One empty key is enough for the definition to exist while holding no entries.
  dir_.Write("custnrv.ini", "[ACTIVEMENU]\nITEMNAME=MENUm\n[MENUm]\nITEMNAME0=\n");
  int result = Run(TEV_CUSTOM_KIND_MENU, [&](TevMemoryDialogWindow& w) {
    ASSERT_TRUE(Entries(w, TEV_IDC_MENU_CURRENT).empty());
    Select(w, TEV_IDC_MENU_AVAILABLE, "Pan");
    int panAt = w.ListBox(TEV_IDC_MENU_AVAILABLE)->GetCurSel();
    w.ClickItem(TEV_IDC_MENU_ADD);
    // Pan has left the list, so the same index now points at its follower, and repeated clicks on
    // Add walk down the commands.
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_AVAILABLE)->GetCurSel(), panAt);  // the next entry
    // SEPARATOR can be added any number of times and never leaves.
    Select(w, TEV_IDC_MENU_AVAILABLE, "SEPARATOR");
    w.ClickItem(TEV_IDC_MENU_ADD);
    w.ClickItem(TEV_IDC_MENU_ADD);
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_AVAILABLE).front(), "SEPARATOR");
    Select(w, TEV_IDC_MENU_AVAILABLE, "Sil");
    // Insert needs a position in the current list; with index 0 the new entry becomes the first.
    w.ListBox(TEV_IDC_MENU_CURRENT)->SetCurSel(0);
    w.ClickItem(TEV_IDC_MENU_INSERT);  // before the selected entry
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT),
              (std::vector<std::string>{"Sil", "Pan", "SEPARATOR", "SEPARATOR"}));
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_CURRENT)->GetCurSel(), 0);
    // "<<" gives Pan back to the available list, in its sorted place.
    w.ListBox(TEV_IDC_MENU_CURRENT)->SetCurSel(1);
    w.ClickItem(TEV_IDC_MENU_REMOVE);
    // The index stays while the list closes up, so the first SEPARATOR is selected now.
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_CURRENT)->GetCurSel(), 1);
    TevListBox* available = w.ListBox(TEV_IDC_MENU_AVAILABLE);
    // The returned command is selected, so a removal can be taken back with one click on Add.
    EXPECT_EQ(available->GetText(available->GetCurSel()), "Pan");
    // Nothing selected: the buttons do nothing.
    w.ListBox(TEV_IDC_MENU_CURRENT)->SetCurSel(-1);
    w.ClickItem(TEV_IDC_MENU_REMOVE);
    w.ClickItem(TEV_IDC_MENU_INSERT);
    // Sil and the two separators remain; the two clicks without a selection changed nothing.
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT).size(), 3u);
    w.ClickItem(TEV_IDOK);  // OK saves
  });
  EXPECT_EQ(result, TEV_IDOK);
  EXPECT_EQ(Value("MENUm", "ITEMNAME0"), "Sil");
  EXPECT_EQ(Value("MENUm", "ITEMNAME2"), "SEPARATOR");
  // Saving writes all 45 keys, 0 to 44, and blanks those past the last entry. Otherwise the tail
  // of a longer, older list would come back at the next reading.
  EXPECT_EQ(Value("MENUm", "ITEMNAME3"), "");
  EXPECT_EQ(Value("MENUm", "ITEMNAME44"), "");
  EXPECT_EQ(Value("MENUm", "ITEMNAME45"), "<yok>");
  EXPECT_EQ(Value("ACTIVEMENU", "ITEMNAME"), "MENUm");
}

TEST_F(Customisation, AddRefusesThe46thEntryInsertTakesItAndSaveWrites45) {
  dir_.Write("custnrv.ini", "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARt\n[TOOLBARt]\nITEMNAME0=\n");
  Run(TEV_CUSTOM_KIND_TOOLBAR, [&](TevMemoryDialogWindow& w) {
    for (int i = 0; i < 46; ++i) {
      // Index 0 is SEPARATOR, which never leaves, so index 1 is a fresh command in each round. The
      // 46th Add finds 45 entries and does nothing.
      w.ListBox(TEV_IDC_MENU_AVAILABLE)->SetCurSel(1);
      w.ClickItem(TEV_IDC_MENU_ADD);
    }
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT).size(), 45u);
    w.ListBox(TEV_IDC_MENU_AVAILABLE)->SetCurSel(1);
    std::string extra = w.ListBox(TEV_IDC_MENU_AVAILABLE)->GetText(1);
    // Inserting before the last entry, index 44, puts the new one there and pushes the old one to
    // index 45, past what is written.
    w.ListBox(TEV_IDC_MENU_CURRENT)->SetCurSel(44);
    w.ClickItem(TEV_IDC_MENU_INSERT);
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT).size(), 46u);
    // Save writes at once and leaves the dialog open, so the file can be checked inside the
    // script; the Cancel that follows does not undo it.
    w.ClickItem(TEV_IDC_MENU_SAVE);
    // The inserted 45th entry is written; the one it pushed to 46th is not.
    EXPECT_EQ(Value("TOOLBARt", "ITEMNAME44"), extra);
    EXPECT_EQ(Value("TOOLBARt", "ITEMNAME45"), "<yok>");
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(Customisation, NewAsksAgainForEmptyAndTakenNames) {
  dir_.Write("custnrv.ini", "[TOOLBARBenim]\nITEMNAME0=Pan\n[MENUx]\nITEMNAME0=Sil\n");
  // The first three are refused: an empty name, a taken one in other letter case, and "Be", which
  // only begins a taken name. "x" passes although MENUx exists, because the other kind does not
  // count.
  std::vector<std::string> typed = {"", "benim", "Be", "x"};
  Run(TEV_CUSTOM_KIND_TOOLBAR, [&](TevMemoryDialogWindow& w) {
    for (const std::string& name : typed)
      ui_.ExpectDialog(TEV_DLG_INPUT, [&, name](TevMemoryDialogWindow& input) {
        EXPECT_EQ(input.ItemText(TEV_IDC_INPUT_PROMPT), "Menü veya toolbar ismini giriniz.");
        EXPECT_FALSE(w.IsWindowEnabled());
        input.TypeText(TEV_IDC_INPUT_EDIT, name);
        input.ClickItem(TEV_IDOK);
      });
    w.ClickItem(TEV_IDC_MENU_NEW);
    EXPECT_TRUE(w.IsWindowEnabled());
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_SAVED), (std::vector<std::string>{"TOOLBARBenim", "TOOLBARx"}));
    TevListBox* saved = w.ListBox(TEV_IDC_MENU_SAVED);
    EXPECT_EQ(saved->GetText(saved->GetCurSel()), "TOOLBARx");
    EXPECT_TRUE(Entries(w, TEV_IDC_MENU_CURRENT).empty());
    // Cancel does not take the new definition back: it was written and made active as soon as its
    // name was accepted.
    w.ClickItem(TEV_IDCANCEL);
  });
  // The new definition is empty and already active; the taken one untouched.
  EXPECT_EQ(Value("TOOLBARx", "ITEMNAME0"), "");
  EXPECT_EQ(Value("ACTIVETOOLBAR", "ITEMNAME"), "TOOLBARx");
  EXPECT_EQ(Value("TOOLBARBenim", "ITEMNAME0"), "Pan");
  EXPECT_EQ(Value("MENUx", "ITEMNAME0"), "Sil");
}

TEST_F(Customisation, NewCancelledChangesNothing) {
  dir_.Write("custnrv.ini", "[ACTIVEMENU]\nITEMNAME=MENUa\n[MENUa]\nITEMNAME0=Pan\n");
  Run(TEV_CUSTOM_KIND_MENU, [&](TevMemoryDialogWindow& w) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& input) {
      input.TypeText(TEV_IDC_INPUT_EDIT, "yeni");
      input.ClickItem(TEV_IDCANCEL);
    });
    w.ClickItem(TEV_IDC_MENU_NEW);
    EXPECT_TRUE(w.IsWindowEnabled());
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT), std::vector<std::string>{"Pan"});
    w.ClickItem(TEV_IDCANCEL);
  });
  // The whole text is compared, so even an added blank key or a rewritten section would show.
  EXPECT_EQ(TevTempFolder::Read(Path()), "[ACTIVEMENU]\nITEMNAME=MENUa\n[MENUa]\nITEMNAME0=Pan\n");
}

TEST_F(Customisation, ChosenDefinitionStaysActiveAfterCancel) {
  dir_.Write("custnrv.ini",
             "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARa\n[TOOLBARa]\nITEMNAME0=Pan\n[TOOLBARb]\nITEMNAME0=Sil\n");
  int result = Run(TEV_CUSTOM_KIND_TOOLBAR, [&](TevMemoryDialogWindow& w) {
    // Choosing a saved definition loads its entries and makes it active in the file straight away,
    // before OK or Save.
    w.SelectItem(TEV_IDC_MENU_SAVED, 1);
    EXPECT_EQ(Entries(w, TEV_IDC_MENU_CURRENT), std::vector<std::string>{"Sil"});
    // Edits after the choice are not saved by Cancel.
    w.ListBox(TEV_IDC_MENU_CURRENT)->SetCurSel(0);
    // The removal touches only the list on screen, so Sil is still in the file after Cancel.
    w.ClickItem(TEV_IDC_MENU_REMOVE);
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(result, TEV_IDCANCEL);
  EXPECT_EQ(Value("ACTIVETOOLBAR", "ITEMNAME"), "TOOLBARb");
  EXPECT_EQ(Value("TOOLBARb", "ITEMNAME0"), "Sil");
  // The toolbar reader, going by the file alone, already sees the newly chosen definition.
  EXPECT_EQ(TevUserToolbarEntries(TevCustomisationPath()), std::vector<TEV_GADGET>{Button(1030)});
}

TEST_F(Customisation, UnreadableFileIsNeverOverwritten) {
  // A folder in its place makes the file impossible to read, whoever runs the test.
  std::filesystem::create_directory(Path());  // a folder where the file should be
  Run(TEV_CUSTOM_KIND_TOOLBAR, [&](TevMemoryDialogWindow& w) {
    EXPECT_TRUE(Entries(w, TEV_IDC_MENU_SAVED).empty());
    // OK normally saves. Here it must leave the path as it is, and the toolbar goes on with its
    // fallback button.
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  EXPECT_EQ(TevUserToolbarEntries(TevCustomisationPath()), std::vector<TEV_GADGET>{Button(1068)});
}

}  // namespace
