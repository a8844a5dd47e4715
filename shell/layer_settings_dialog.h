#pragma once
// Switching the layers of a drawing window on and off: the main layers in
// one list, the sub layers of the selected main layer in the other, a
// double click flipping a layer (a main layer takes its sub layers along)
// and two buttons for all on and all off. The dialog edits a copy of the
// window's layer table and puts it back on OK only.
#include <string>
#include <vector>

#include "core/tev_dialog.h"
#include "model/layer_table.h"

constexpr int TEV_DLG_LAYER_SETTINGS = 10220;
enum : int {
  TEV_IDC_LAYER_MAIN_LIST = 25121,
  TEV_IDC_LAYER_SUB_LIST = 25114,
  TEV_IDC_LAYER_HIDE_ALL = 25115,
  TEV_IDC_LAYER_SHOW_ALL = 25126,
};

class CTevGraphWindow;

class CTevLayerSettingsDlg : public CTevDialog {
 public:
  CTevLayerSettingsDlg(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // "A   " for a layer that is on, "K   " for one that is off, then the name.
  static std::string MakeListLine(const TevLayer& layer, bool on);
  const std::vector<TevLayer>& WorkingCopy() const { return layers_; }

 private:
  // The first working-copy layer whose line equals the text, or null.
  TevLayer* FindLayerByLine(const std::string& line);
  // Whether the first layer of that name is on (false when there is none).
  bool IsLayerOnByName(const std::string& name) const;
  void OnMainLayerSelChange();
  void OnMainLayerDblClk();
  void OnSubLayerDblClk();
  void OnShowAll();
  void OnHideAll();
  void SetAll(bool on);
  void FillMainList();
  // Flips the selected line's layer and its line in place; null when the
  // line matches no layer.
  TevLayer* FlipSelected(TevListBox& list);

  CTevGraphWindow& graph_;
  std::vector<TevLayer> layers_;
};
