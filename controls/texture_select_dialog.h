#pragma once
// The texture selection: the textures that "textures.ini" in the program
// directory defines, six at a time (scrolled three to a row), the chosen
// one large with its picture size, description, file name and the width
// in metres one copy of it covers on a surface, which can be edited there.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/number_edit.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_TEXTURE_SELECT = 10520;
enum : int {
  TEV_IDC_TEXTURE_WIDTH = 100,
  TEV_IDC_TEXTURE_HEIGHT = 101,
  TEV_IDC_TEXTURE_DESCRIPTION = 102,
  TEV_IDC_TEXTURE_FILE = 103,
  TEV_IDC_TEXTURE_SIZE = 104,
  TEV_IDC_TEXTURE_SCROLL = 105,
  TEV_IDC_TEXTURE_ACTIVE = 106,
  TEV_IDC_TEXTURE_LAST_LIST = 107,   // the sixth list button
  TEV_IDC_TEXTURE_FIRST_LIST = 112,  // the first list button; the others count down
};
constexpr int TEV_TEXTURE_LIST_BUTTONS = 6;
constexpr const char* TEV_TEXTURE_FILE = "textures.ini";
constexpr const char* TEV_TEXTURE_SECTION = "tevNorva Texture Definitions";

// One texture of the definition file.
struct TevTextureDefinition {
  std::string name;         // the picture's file name, at most 14 bytes
  std::string description;  // the value's text before its first comma
  double size = 1;          // metres one copy covers, as signed as written
};

// The path of the definition file in the program directory.
std::string TevTextureDefinitionPath();
// The definitions the selection offers, in file order: keys of at most 14
// bytes whose value holds a comma and a size that is not zero.
std::vector<TevTextureDefinition> TevReadTextureDefinitions();

// Whoever keeps loaded textures installs how to drop them; the selection
// runs it when a texture's size was changed (null: nothing to drop).
void TevSetTextureCacheClear(std::function<void()> clear);

class CTevTextureSelectDlg : public CTevDialog {
 public:
  CTevTextureSelectDlg(TevWindowHandle parent, const std::string& currentName);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnVScroll(TevDialogWindow& window, int code, int pos, int id) override;
  // Saves the size typed for the selected texture; drops the loaded
  // textures when a size changed.
  void OnOK(TevDialogWindow& window) override;

  // The name chosen (read after OK).
  const std::string& CurrentName() const { return currentName_; }
  const std::vector<TevTextureDefinition>& Definitions() const { return definitions_; }
  int FirstShown() const { return first_; }
  bool SizeChanged() const { return sizeChanged_; }

 private:
  // Saves the size typed for the previous selection, then selects the
  // definition of that name and shows it.
  void Select(const std::string& name);
  // Writes the typed size of the selection back to the file (a size of
  // zero or less is not written); false when the box holds no number.
  bool SaveSize();
  void FillList();
  int ListIndex(int id) const { return TEV_IDC_TEXTURE_FIRST_LIST - id; }

  std::string currentName_;
  std::vector<TevTextureDefinition> definitions_;
  int first_ = 0;
  int selected_ = -1;
  bool sizeChanged_ = false;
  std::array<CTevTextureButton, TEV_TEXTURE_LIST_BUTTONS> list_;
  CTevTextureButton active_;
  CTevEdit sizeEdit_;
};
