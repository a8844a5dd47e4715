/*
 * Lets the user switch layers in a working copy and writes that copy to the drawing on OK. The
 * list boxes hold only text, so a clicked line is traced back to its layer by building each
 * layer's line again and comparing. Line and flag must therefore change together, or the next
 * double click finds no layer. The sub list is derived from the selected main layer and is rebuilt
 * whenever that selection or its state changes through the handlers.
 */
#include "shell/layer_settings_dialog.h"

#include "model/drawing.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "view/graph_window.h"

CTevLayerSettingsDlg::CTevLayerSettingsDlg(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDialog(parent, TEV_DLG_LAYER_SETTINGS), graph_(window) {}

std::string CTevLayerSettingsDlg::MakeListLine(const TevLayer& layer, bool on) {
  return (on ? "A   " : "K   ") + layer.name;
}

// The line includes the state: once "A   Walls" is switched off, only "K   Walls" finds it. Of two
// layers with the same name and state the first is found.
TevLayer* CTevLayerSettingsDlg::FindLayerByLine(const std::string& line) {
  for (TevLayer& layer : layers_)
    if (MakeListLine(layer, layer.IsOn()) == line) return &layer;
  return nullptr;
}

// A sub layer whose parent name matches no layer counts as having its parent off, so it is not
// listed.
bool CTevLayerSettingsDlg::IsLayerOnByName(const std::string& name) const {
  for (const TevLayer& layer : layers_)
    if (layer.name == name) return layer.IsOn();
  return false;
}

void CTevLayerSettingsDlg::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // Starts from an empty copy, so a second initialisation does not double the layers.
  layers_.clear();
  for (const TevLayer& layer : graph_.Drawing().Layers().Layers()) {
    TevLayer copy;
    TevLayerCopy(layer, copy);
    layers_.push_back(copy);
  }
  FillMainList();
  if (TevListBox* main = window.ListBox(TEV_IDC_LAYER_MAIN_LIST)) main->SetCurSel(0);
}

void CTevLayerSettingsDlg::FillMainList() {
  TevListBox* main = Window()->ListBox(TEV_IDC_LAYER_MAIN_LIST);
  if (!main) return;
  main->ResetContent();
  for (const TevLayer& layer : layers_)
    if (layer.IsMain()) main->AddString(MakeListLine(layer, layer.IsOn()));
}

void CTevLayerSettingsDlg::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_LAYER_MAIN_LIST && notification == TEV_LBN_SELCHANGE) return OnMainLayerSelChange();
  if (id == TEV_IDC_LAYER_MAIN_LIST && notification == TEV_LBN_DBLCLK) return OnMainLayerDblClk();
  if (id == TEV_IDC_LAYER_SUB_LIST && notification == TEV_LBN_DBLCLK) return OnSubLayerDblClk();
  if (id == TEV_IDC_LAYER_SHOW_ALL && notification == TEV_BN_CLICKED) return OnShowAll();
  if (id == TEV_IDC_LAYER_HIDE_ALL && notification == TEV_BN_CLICKED) return OnHideAll();
  CTevDialog::OnCommand(window, id, notification);
}

void CTevLayerSettingsDlg::OnMainLayerSelChange() {
  TevListBox* main = Window()->ListBox(TEV_IDC_LAYER_MAIN_LIST);
  TevListBox* sub = Window()->ListBox(TEV_IDC_LAYER_SUB_LIST);
  if (!main || !sub) return;
  sub->ResetContent();
  // The sub list is already empty here, which is right when no main layer is selected.
  if (main->GetCurSel() < 0) return;
  std::string selected = main->GetText(main->GetCurSel());
  for (const TevLayer& layer : layers_) {
    if (layer.IsMain() || !IsLayerOnByName(layer.parent)) continue;
    TevLayer parent;
    parent.name = layer.parent;
    // The parent's line is built as switched on, so a selected "K   Walls" matches nothing and
    // lists no sub layers, while "A   Walls" lists those whose parent is Walls.
    if (MakeListLine(parent, true) == selected) sub->AddString(MakeListLine(layer, layer.IsOn()));
  }
}

TevLayer* CTevLayerSettingsDlg::FlipSelected(TevListBox& list) {
  int index = list.GetCurSel();
  if (index < 0) return nullptr;
  // Looked up before the flag flips, while the line still matches the layer's state.
  TevLayer* layer = FindLayerByLine(list.GetText(index));
  if (!layer) return nullptr;
  layer->on = !layer->IsOn();
  // The line is replaced by deleting and inserting at the same index, so the order stays; the
  // selection is then set again on the new line.
  list.DeleteString(index);
  list.InsertString(index, MakeListLine(*layer, layer->IsOn()));
  list.SetCurSel(index);
  return layer;
}

void CTevLayerSettingsDlg::OnMainLayerDblClk() {
  TevListBox* main = Window()->ListBox(TEV_IDC_LAYER_MAIN_LIST);
  TevListBox* sub = Window()->ListBox(TEV_IDC_LAYER_SUB_LIST);
  if (!main || !sub) return;
  TevLayer* flipped = FlipSelected(*main);
  if (!flipped) return;
  sub->ResetContent();
  for (TevLayer& layer : layers_) {
    if (layer.parent != flipped->name) continue;
    // Sub layers take the main layer's new state and lose their own settings. After switching off,
    // the sub list stays empty, as it does for a selected main layer that is off.
    layer.on = flipped->on;
    if (layer.IsOn()) sub->AddString(MakeListLine(layer, true));
  }
}

void CTevLayerSettingsDlg::OnSubLayerDblClk() {
  // Only this one layer flips; its main layer is untouched, and a line switched off stays in the
  // list with its "K".
  if (TevListBox* sub = Window()->ListBox(TEV_IDC_LAYER_SUB_LIST)) FlipSelected(*sub);
}

void CTevLayerSettingsDlg::OnShowAll() { SetAll(true); }

void CTevLayerSettingsDlg::OnHideAll() { SetAll(false); }

void CTevLayerSettingsDlg::SetAll(bool on) {
  TevListBox* main = Window()->ListBox(TEV_IDC_LAYER_MAIN_LIST);
  TevListBox* sub = Window()->ListBox(TEV_IDC_LAYER_SUB_LIST);
  if (!main || !sub) return;
  // Read before FillMainList empties the list. The main layers are added in the same order again,
  // so the index still means the same layer.
  int selected = main->GetCurSel();
  sub->ResetContent();
  for (TevLayer& layer : layers_) layer.on = on;
  FillMainList();
  main->SetCurSel(selected);
  if (!on) return;
  // Called directly to fill the sub list for the selection just restored.
  OnMainLayerSelChange();
  if (sub->GetCount() > 0) sub->SetCurSel(0);
}

void CTevLayerSettingsDlg::OnOK(TevDialogWindow& window) {
  TevLayerTable& table = graph_.Drawing().Layers();
  // The table is emptied and refilled in the order of the working copy, which was read from it in
  // that order. OK marks the drawing as changed even if no layer was flipped.
  table.Clear();
  for (const TevLayer& layer : layers_) {
    TevLayer copy;
    TevLayerCopy(layer, copy);
    table.Add(copy);
  }
  window.EndDialog(TEV_IDOK);
  if (TevApp() && TevApp()->MainFrame()) TevApp()->MainFrame()->SetDrawingChanged(true);
  if (graph_.Host()) graph_.Host()->Invalidate();
}
