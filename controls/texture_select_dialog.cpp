/*
 * Lets the user pick a texture from the definition file and edit its real size. Opening reads the
 * definitions, selects the current name and shows the page of buttons that holds it; a click on a
 * button makes its texture the active one, and scrolling changes the page. The size field belongs
 * to the selected definition and is written to the file both when another texture is picked and at
 * OK, so an edit can be in the file before the dialog closes.
 */
#include "controls/texture_select_dialog.h"

#include <cmath>
#include <cstdio>

#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/profile_file.h"
#include "core/program_directory.h"
#include "core/typed_number.h"

namespace {

// The hook is a local static, so it can be set at any time, even during program start.
std::function<void()>& CacheClear() {
  static std::function<void()> clear;
  return clear;
}

// Writes the form TevReadTextureDefinitions splits: description "Stone" and size 0.25 give
// "Stone,0.250000".
std::string SizeValue(const TevTextureDefinition& definition) {
  char size[64];
  std::snprintf(size, sizeof size, "%f", definition.size);
  return definition.description + "," + size;
}

}  // namespace

std::string TevTextureDefinitionPath() { return TevProgramDirectory() + "\\" + TEV_TEXTURE_FILE; }

std::vector<TevTextureDefinition> TevReadTextureDefinitions() {
  std::vector<TevTextureDefinition> definitions;
  TevProfileFile file;
  if (!file.Load(TevTextureDefinitionPath())) return definitions;
  for (const std::string& key : file.KeyNames(TEV_TEXTURE_SECTION)) {
    // A longer name would be cut by the texture button, and the cut name would no longer match its
    // definition.
    if (key.size() > TEV_TEXTURE_NAME_CHARS) continue;
    std::string value = file.GetString(TEV_TEXTURE_SECTION, key);
    // The first comma ends the description, so a description can't hold one itself.
    size_t comma = value.find(',');
    if (comma == std::string::npos) continue;
    double size = TevParseDouble(value.substr(comma + 1));
    if (std::fabs(size) <= GEO_EPS) continue;
    definitions.push_back({key, value.substr(0, comma), size});
  }
  return definitions;
}

void TevSetTextureCacheClear(std::function<void()> clear) { CacheClear() = std::move(clear); }

CTevTextureSelectDlg::CTevTextureSelectDlg(TevWindowHandle parent, const std::string& currentName)
    : CTevDialog(parent, TEV_DLG_TEXTURE_SELECT), currentName_(currentName) {}

void CTevTextureSelectDlg::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  for (int k = 0; k < TEV_TEXTURE_LIST_BUTTONS; ++k) {
    // The control ids run downwards: button 0 has the first id and button k the id k below it.
    list_[k].Attach(window, TEV_IDC_TEXTURE_FIRST_LIST - k);
    list_[k].SetClickable(false);
  }
  active_.Attach(window, TEV_IDC_TEXTURE_ACTIVE);
  active_.SetClickable(false);
  sizeChanged_ = false;
  sizeEdit_.SubclassWithCharSet(window, TEV_IDC_TEXTURE_SIZE, TEV_CHARS_UNSIGNED);

  definitions_ = TevReadTextureDefinitions();
  // The picture must be loaded before Select, which shows its width and height and fills no fields
  // without it.
  active_.SetTexture(currentName_);
  Select(currentName_);
  // Rounds down to the start of a page: with 8 buttons, say, definition 11 gives 11 / 8 * 8 = 8.
  // The scroll bar counts pages, so its position would be 1.
  first_ = selected_ < 0 ? 0 : selected_ / TEV_TEXTURE_LIST_BUTTONS * TEV_TEXTURE_LIST_BUTTONS;
  FillList();
  window.SetScrollRange(TEV_IDC_TEXTURE_SCROLL, 0,
                        static_cast<int>(definitions_.size()) / TEV_TEXTURE_LIST_BUTTONS);
  window.SetScrollPos(TEV_IDC_TEXTURE_SCROLL, first_ / TEV_TEXTURE_LIST_BUTTONS);
}

// Buttons beyond the last definition are cleared, which leaves them without a name, and OnCommand
// ignores clicks on those.
void CTevTextureSelectDlg::FillList() {
  for (int k = 0; k < TEV_TEXTURE_LIST_BUTTONS; ++k) {
    size_t index = static_cast<size_t>(first_ + k);
    if (index < definitions_.size()) list_[k].SetTexture(definitions_[index].name);
    else list_[k].Clear();
  }
}

// Returns false only for a text that is not a number. With nothing selected, or a size not above
// the tolerance, it returns true and writes nothing.
bool CTevTextureSelectDlg::SaveSize() {
  if (selected_ < 0 || !Window()) return true;
  TevTypedNumber read = TevReadTypedNumber(Window()->ItemText(TEV_IDC_TEXTURE_SIZE));
  if (!read.IsNumber()) return false;
  double size = read.value;
  if (!(size > GEO_EPS)) return true;
  TevTextureDefinition& definition = definitions_[selected_];
  // The list in memory is changed along with the file, so that coming back to this texture shows
  // the new size.
  definition.size = size;
  TevWriteProfileString(TevTextureDefinitionPath(), TEV_TEXTURE_SECTION, definition.name,
                        SizeValue(definition));
  return true;
}

void CTevTextureSelectDlg::Select(const std::string& name) {
  // Must run before selected_ changes, since SaveSize files the field's size under that index.
  SaveSize();
  selected_ = -1;
  for (size_t i = 0; i < definitions_.size(); ++i)
    if (definitions_[i].name == name) selected_ = static_cast<int>(i);
  if (selected_ < 0 || !active_.HasPicture()) return;
  const TevTextureDefinition& definition = definitions_[selected_];
  TevDialogWindow& window = *Window();
  window.SetItemText(TEV_IDC_TEXTURE_DESCRIPTION, definition.description);
  window.SetItemText(TEV_IDC_TEXTURE_WIDTH, std::to_string(active_.PictureWidth()));
  window.SetItemText(TEV_IDC_TEXTURE_HEIGHT, std::to_string(active_.PictureHeight()));
  window.SetItemText(TEV_IDC_TEXTURE_FILE, definition.name);
  SetItemDouble(TEV_IDC_TEXTURE_SIZE, definition.size);
  // Writing the size counts as a change, as typing it would.
  sizeChanged_ = true;
}

void CTevTextureSelectDlg::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_TEXTURE_SIZE && notification == TEV_EN_CHANGE) {
    sizeChanged_ = true;
    return;
  }
  // The last list id is the lowest, as the ids run downwards, so it is the lower bound here.
  if (notification == TEV_BN_CLICKED && id >= TEV_IDC_TEXTURE_LAST_LIST && id <= TEV_IDC_TEXTURE_FIRST_LIST) {
    const std::string& name = list_[ListIndex(id)].Name();
    if (name.empty()) return;
    currentName_ = name;
    // As at opening, the picture is loaded before Select reads its size.
    active_.SetTexture(currentName_);
    Select(currentName_);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevTextureSelectDlg::OnVScroll(TevDialogWindow& window, int code, int pos, int id) {
  CTevDialog::OnVScroll(window, code, pos, id);
  if (id != TEV_IDC_TEXTURE_SCROLL) return;
  // The page is read from the scroll bar after the base class has handled the message, not taken
  // from pos. Page 2 with 8 buttons would start at definition 16.
  first_ = window.ScrollPos(id) * TEV_TEXTURE_LIST_BUTTONS;
  FillList();
}

void CTevTextureSelectDlg::OnOK(TevDialogWindow& window) {
  // A size that can't be read keeps the dialog open and is refused at its field.
  if (!SaveSize()) {
    RefuseItem(TEV_IDC_TEXTURE_SIZE);
    return;
  }
  // The hook may be unset. It runs after SaveSize, so whatever is loaded again finds the new size
  // in the file.
  if (sizeChanged_ && CacheClear()) CacheClear()();
  window.EndDialog(TEV_IDOK);
}
