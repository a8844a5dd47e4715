#pragma once
// The complex materials dialog ("Malzeme Çeşitleri"): materials and their
// layers added, renamed and deleted on a working copy of the program's
// list, which OK writes back and Cancel drops. The layer's thickness,
// hatch and picture controls are shown for what is to come and do nothing.
#include "core/tev_dialog.h"
#include "model/complex_materials.h"

class CTevGraphWindow;

constexpr int TEV_DLG_COMPLEX_MATERIALS = 13240;
enum : int {
  TEV_IDC_MATERIAL_LIST = 101,
  TEV_IDC_MATERIAL_LAYERS = 102,
  TEV_IDC_MATERIAL_PICTURE = 103,
  TEV_IDC_MATERIAL_ADD = 104,
  TEV_IDC_MATERIAL_DELETE = 105,
  TEV_IDC_MATERIAL_LAYER_NAME = 106,
  TEV_IDC_MATERIAL_FIXED_THICKNESS = 107,
  TEV_IDC_MATERIAL_THICKNESS = 108,
  TEV_IDC_MATERIAL_LAYER_DELETE = 109,
  TEV_IDC_MATERIAL_LAYER_ADD = 110,
  TEV_IDC_MATERIAL_NAME = 111,
  TEV_IDC_MATERIAL_RENAME = 112,
  TEV_IDC_MATERIAL_LAYER_RENAME = 113,
  TEV_IDC_MATERIAL_HATCH = 10060,
};
constexpr int TEV_CMD_COMPLEX_MATERIALS = 1185;  // "CMATERIALS"

class CTevComplexMaterialSettingsDialog : public CTevDialog {
 public:
  // program: the list OK writes the edits into.
  CTevComplexMaterialSettingsDialog(TevWindowHandle parent, TevComplexMaterialList& program);
  ~CTevComplexMaterialSettingsDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  const TevComplexMaterialList& Working() const { return working_; }

 private:
  TevListBox& Materials() const;
  TevListBox& Layers() const;
  // The material selected in the list, or null.
  TevComplexMaterial* Selected() const;
  void ShowSelectedMaterial();
  void ShowSelectedLayer();
  void AddMaterial();
  void RenameMaterial();
  void DeleteMaterial();
  void AddLayer();
  void RenameLayer();
  void DeleteLayer();
  // "Emin misiniz ?"; on No the focus goes back to the button.
  bool Sure(int button);
  // The text of a box, cut to at most that many characters.
  std::string Typed(int id, size_t characters) const;

  TevComplexMaterialList& program_;
  mutable TevComplexMaterialList working_;
};

// The one-shot command: the dialog over the program's list (nothing while
// no list is installed).
void TevRunComplexMaterials();
// The same as the one-shot command of a drawing window.
void TevComplexMaterialsCommand(CTevGraphWindow& window);
