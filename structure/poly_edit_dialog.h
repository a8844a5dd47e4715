#pragma once
// The polygon column editor: the plan section of a polygon column drawn
// with the mouse. Without a column it manages the definitions of the KOLON
// folder and OK makes the selected one the settings' polygon column; with a
// column it edits that column's own points.
#include <string>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"
#include "platform/user_interface.h"
#include "structure/poly_edit_button.h"

class TEV_COLUMN_ENTITY;

constexpr int TEV_DLG_POLY_EDIT = 10330;
enum : int {
  TEV_IDC_POLY_LIST = 1001,
  TEV_IDC_POLY_SAVE = 1002,
  TEV_IDC_POLY_NEW = 1003,
  TEV_IDC_POLY_NAME = 1004,
  TEV_IDC_POLY_GRID_LOCK = 1008,
  TEV_IDC_POLY_GRID_X = 1009,
  TEV_IDC_POLY_GRID_Y = 1010,
  TEV_IDC_POLY_APPLY = 1011,
  TEV_IDC_POLY_AXES = 1012,
  TEV_IDC_POLY_ANGLE = 1013,
  TEV_IDC_POLY_ZOOM_IN = 1014,
  TEV_IDC_POLY_ZOOM_OUT = 1015,
  TEV_IDC_POLY_MINOR_AXIS = 1018,
  TEV_IDC_POLY_FIT = 1019,
  TEV_IDC_POLY_ORIGIN = 1020,
  TEV_IDC_POLY_DELETE = 1021,
  TEV_IDC_POLY_GRID_SHOWN = 25105,
};
enum : int {
  TEV_STR_POLY_NAME_TAKEN = 20290,     // "Bu isimde bir kolon var."
  TEV_STR_POLY_OVERWRITE = 20300,      // "Bu isimde bir kolon var.\n Üzerine yazılsın mı ?"
  TEV_STR_POLY_SAVE_CHANGED = 20310,   // "Kolon değişti,kaydedilsin mi ?"
  TEV_STR_POLY_FILE_NAME = 21470,      // "Dosya Adı"
  TEV_STR_POLY_DELETE = 21760,         // "Kolonu gerçekten silmek istiyor musunuz ?"
};
// The longest definition name typed.
constexpr size_t TEV_POLY_NAME_CHARS = 8;

class CTevPolyEditDialog : public CTevDialog {
 public:
  // column null: the definitions of the KOLON folder; else that column.
  CTevPolyEditDialog(TevWindowHandle parent, TEV_COLUMN_ENTITY* column);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;
  void OnVScroll(TevDialogWindow& window, int code, int pos, int id) override;
  void OnHScroll(TevDialogWindow& window, int code, int pos, int id) override;

  // A definition (its path without ".POL") into the editor, and the
  // editor into one. False, the editor or the file as it was, on failure.
  bool ReadPolFile(const std::string& path);
  bool WritePolFile(const std::string& path);

  CPolyEditButton& Area() { return area_; }
  // The definition's path without the extension; empty before one.
  const std::string& CurrentPath() const { return currentPath_; }

 private:
  void OnSelectionChanged();
  void OnNew();
  void OnSave();
  void OnDelete();
  void ReadAngle();
  void ReadGrid();
  void FillList();
  void TakeColumnPoints();
  // Asks for a definition name; false on Cancel.
  bool AskName(std::string& name);
  std::string SelectedName() const;
  TevListBox& List() const;

  TEV_COLUMN_ENTITY* column_;
  double openingAngle_ = 45;
  std::string currentPath_;
  bool firstOpening_ = true;
  // While the code fills boxes and the list, their notices are its own.
  bool quiet_ = false;
  CPolyEditButton area_;
  CTevEdit xEdit_, yEdit_;
};

// Returns TEV_IDOK or TEV_IDCANCEL.
int TevRunPolyEditDialog(TevWindowHandle parent, TEV_COLUMN_ENTITY* column);
