/*
 * Edits one named definition at a time, with the three list boxes as its working state. FillLists
 * rebuilds them from the command catalogue and the file; adding, inserting and removing then move
 * texts between the available and current lists without touching the file. SaveDefinition writes
 * the current list back and makes the definition the active one. Creating or choosing a definition
 * changes currentName_ and then refills the lists, so that the entries shown belong to that name.
 * OnInitDialog must have set the list pointers before any of this runs.
 */
#include "controls/input_menu_dialog.h"

#include <algorithm>

#include "controls/customisation_file.h"
#include "core/input_dialog.h"
#include "core/profile_file.h"
#include "core/utf8_text.h"

namespace {

constexpr size_t kNameChars = 255;
constexpr size_t kNewNameChars = 15;
// The section names were read into a buffer of this many bytes, each name
// of at most 256 characters; what did not fit was never listed.
constexpr size_t kSectionNameBytes = 11522;
constexpr size_t kSectionNameChars = 256;

// Selects the first entry after position 0 (round to it) that begins with
// text, ignoring case; returns it or TEV_LB_ERR. An empty text finds none.
int FindEntry(const TevListBox& list, const std::string& text) {
  if (text.empty()) return TEV_LB_ERR;
  return list.FindString(0, text);
}

// Selects index, or the last entry when index is past the end.
void SelectNear(TevListBox& list, int index) {
  // After a deletion the same index holds the next entry. When the last of five entries (index 4)
  // goes, four remain and index 3 is selected.
  int count = list.GetCount();
  if (count == 0) return;
  list.SetCurSel(std::min(index, count - 1));
}

}  // namespace

// Any kind other than the menu's is taken as the toolbar's. The section, prefix and path chosen
// here stay the same for the dialog's whole life.
CTevInputMenuDialog::CTevInputMenuDialog(TevWindowHandle parent, int kind)
    : CTevDialog(parent, TEV_DLG_INPUT_MENU), kind_(kind),
      activeSection_(kind == TEV_CUSTOM_KIND_MENU ? TEV_CUSTOM_ACTIVE_MENU : TEV_CUSTOM_ACTIVE_TOOLBAR),
      prefix_(kind == TEV_CUSTOM_KIND_MENU ? TEV_CUSTOM_MENU_PREFIX : TEV_CUSTOM_TOOLBAR_PREFIX),
      path_(TevCustomisationPath()) {}

void CTevInputMenuDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  available_ = window.ListBox(TEV_IDC_MENU_AVAILABLE);
  current_ = window.ListBox(TEV_IDC_MENU_CURRENT);
  saved_ = window.ListBox(TEV_IDC_MENU_SAVED);
  currentName_ = TevGetProfileString(path_, activeSection_, TEV_CUSTOM_NAME_KEY, "", kNameChars);
  FillLists();
}

void CTevInputMenuDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // The handlers below use the three lists without testing them, so while one is missing every
  // command goes to the base class.
  if (!available_ || !current_ || !saved_) {
    CTevDialog::OnCommand(window, id, notification);
    return;
  }
  if (notification == TEV_LBN_SELCHANGE && id == TEV_IDC_MENU_SAVED) {
    OnSelectDefinition();
    return;
  }
  if (notification != TEV_BN_CLICKED) return;
  switch (id) {
    case TEV_IDC_MENU_ADD: OnAddItem(); break;
    case TEV_IDC_MENU_REMOVE: OnRemoveItem(); break;
    case TEV_IDC_MENU_INSERT: OnInsertItem(); break;
    case TEV_IDC_MENU_NEW: OnNewDefinition(); break;
    case TEV_IDC_MENU_SAVE: SaveDefinition(); break;
    default: CTevDialog::OnCommand(window, id, notification);
  }
}

void CTevInputMenuDialog::OnOK(TevDialogWindow& window) {
  if (available_ && current_ && saved_) SaveDefinition();
  window.EndDialog(TEV_IDOK);
}

void CTevInputMenuDialog::FillLists() {
  available_->ResetContent();
  current_->ResetContent();
  saved_->ResetContent();
  const std::vector<TevMenuItem>& catalogue = TevCommandCatalogue();
  for (const TevMenuItem& item : catalogue)
    if (!item.separator && !item.popup) available_->AddString(item.text);
  // Put in after the commands, at position 0. The loop below relies on that index to tell the
  // separator from a command.
  available_->InsertString(0, TEV_CUSTOM_SEPARATOR);

  TevProfileFile file;
  file.Load(path_);
  if (!currentName_.empty()) {
    for (int position = 0; position < static_cast<int>(catalogue.size()); ++position) {
      std::string value = file.GetString(currentName_, TevCustomItemKey(position));
      int found = FindEntry(*available_, value);
      // Empty positions and texts that are not on offer are passed over, so the current list
      // closes the gaps and the next save writes it without them.
      if (found == TEV_LB_ERR) continue;
      current_->AddString(value);
      // The separator entry stays, however the value spelled it.
      if (found != 0) available_->DeleteString(found);
    }
  }
  size_t bytes = 0;
  for (const std::string& name : file.SectionNames()) {
    if (TevUtf8Length(name) > kSectionNameChars) break;
    // Each name counts with one byte more for its end: "MENU1" takes 6.
    bytes += name.size() + 1;
    if (bytes >= kSectionNameBytes) break;
    if (name.rfind(prefix_, 0) == 0) saved_->AddString(name);
  }
  // A search from -1 begins with the first entry, whereas FindEntry begins after it.
  saved_->SetCurSel(currentName_.empty() ? TEV_LB_ERR : saved_->FindString(-1, currentName_));
  current_->SetCurSel(current_->GetCount() > 0 ? 0 : TEV_LB_ERR);
  available_->SetCurSel(0);
}

void CTevInputMenuDialog::ReturnToAvailable(const std::string& text) {
  // Adding a separator never took it out of the available list, so putting it back would make a
  // second one.
  if (text == TEV_CUSTOM_SEPARATOR) return;
  available_->SetCurSel(available_->AddString(text));
}

void CTevInputMenuDialog::OnAddItem() {
  // A definition has 45 positions in the file, 0 to 44, and SaveDefinition writes no entry beyond
  // them.
  if (current_->GetCount() >= TEV_CUSTOM_ENTRIES) return;
  int from = available_->GetCurSel();
  if (from == TEV_LB_ERR) return;
  // Read before the deletion below, after which the index stands for another entry.
  std::string text = available_->GetText(from);
  current_->SetCurSel(current_->AddString(text));
  if (text == TEV_CUSTOM_SEPARATOR) return;
  available_->DeleteString(from);
  SelectNear(*available_, from);
}

void CTevInputMenuDialog::OnRemoveItem() {
  int from = current_->GetCurSel();
  if (from == TEV_LB_ERR) return;
  std::string text = current_->GetText(from);
  current_->DeleteString(from);
  SelectNear(*current_, from);
  // Comes after the deletion, so a command is in one of the two lists at a time.
  ReturnToAvailable(text);
}

void CTevInputMenuDialog::OnInsertItem() {
  int from = available_->GetCurSel();
  int at = current_->GetCurSel();
  if (from == TEV_LB_ERR || at == TEV_LB_ERR) return;
  std::string text = available_->GetText(from);
  // The new entry takes the selected position and becomes the selection itself; the entry that was
  // there moves down by one.
  current_->SetCurSel(current_->InsertString(at, text));
  if (text == TEV_CUSTOM_SEPARATOR) return;
  available_->DeleteString(from);
  SelectNear(*available_, from);
}

void CTevInputMenuDialog::OnNewDefinition() {
  TevDialogWindow* window = Window();
  window->EnableWindow(false);
  std::string name;
  // An empty or a taken name asks again; only a cancelled input leaves without a definition. Both
  // ways out must enable the dialog again, or it would stay locked.
  for (;;) {
    name.clear();
    CInputDialog input(TEV_STR_DEFINITION_NAME, name, kNewNameChars + 1, TevUI().MainWindow());
    if (input.RunModal() != TEV_IDOK) {
      window->EnableWindow(true);
      return;
    }
    if (name.empty()) continue;
    // The saved list holds full section names, so the prefix goes in front before the comparison:
    // "1" is looked up as "MENU1" or "TOOLBAR1".
    if (saved_->FindString(-1, prefix_ + name) == TEV_LB_ERR) break;
  }
  window->EnableWindow(true);
  currentName_ = prefix_ + name;
  TevProfileFile file;
  if (file.Load(path_)) {
    file.SetString(currentName_, TevCustomItemKey(0), "");
    file.SetString(activeSection_, TEV_CUSTOM_NAME_KEY, currentName_);
    file.Save(path_);
  }
  // The lists are read from the file, so the new definition has to be saved before this call to
  // appear among the saved ones.
  FillLists();
}

void CTevInputMenuDialog::SaveDefinition() {
  if (currentName_.empty()) return;
  TevProfileFile file;
  if (!file.Load(path_)) return;  // an unreadable file is never replaced
  // All 45 positions are written, with empty values past the end of the list. Without them a
  // shortened definition would keep old entries: with three entries left, positions 3 to 44 are
  // emptied.
  for (int position = 0; position < TEV_CUSTOM_ENTRIES; ++position) {
    std::string value = position < current_->GetCount() ? current_->GetText(position) : "";
    file.SetString(currentName_, TevCustomItemKey(position), value);
  }
  file.SetString(activeSection_, TEV_CUSTOM_NAME_KEY, currentName_);
  file.Save(path_);
}

void CTevInputMenuDialog::OnSelectDefinition() {
  int index = saved_->GetCurSel();
  if (index == TEV_LB_ERR) return;
  std::string name = saved_->GetText(index);
  if (name.empty()) return;
  currentName_ = TevUtf8Truncate(name, kNameChars);
  WriteActiveName();
  // Refilling replaces the entries on screen with those in the file, so changes to the previous
  // definition last only if SaveDefinition wrote them before.
  FillLists();
}

void CTevInputMenuDialog::WriteActiveName() {
  TevWriteProfileString(path_, activeSection_, TEV_CUSTOM_NAME_KEY, currentName_);
}
