/*
 * Lets the user edit the program's complex materials and their layers in a modal dialog. Opening
 * it copies the program's list into a working list, the buttons change only that copy, and OK
 * copies it back, so leaving any other way drops the edits. Each edit changes the working list and
 * the list box together, because a position in the box serves as the index into the data.
 */
#include "elements/complex_material_dialog.h"

#include <utility>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "platform/list_controls.h"
#include "platform/user_interface.h"

namespace {

constexpr int TEV_STR_SURE = 20240;  // "Emin misiniz ?"
constexpr size_t kTypedNameChars = 254;
// Applies only to renaming a layer; adding a layer uses the longer limit above.
constexpr size_t kLayerRenameChars = 53;

// The entry before a deleted one, or the first.
int EntryAfterDelete(int deleted) { return deleted > 0 ? deleted - 1 : 0; }

}  // namespace

// Keeps a reference to the program's list, which must outlive the dialog. The working list is only
// initialised here and is filled when the window opens.
CTevComplexMaterialSettingsDialog::CTevComplexMaterialSettingsDialog(TevWindowHandle parent,
                                                                     TevComplexMaterialList& program)
    : CTevDialog(parent, TEV_DLG_COMPLEX_MATERIALS), program_(program) {
  TevComplexMaterialListInit(working_);
}

CTevComplexMaterialSettingsDialog::~CTevComplexMaterialSettingsDialog() { TevComplexMaterialListFree(working_); }

// Dereferenced without a test, so this may be called only while the window and its control exist.
TevListBox& CTevComplexMaterialSettingsDialog::Materials() const { return *Window()->ListBox(TEV_IDC_MATERIAL_LIST); }

TevListBox& CTevComplexMaterialSettingsDialog::Layers() const { return *Window()->ListBox(TEV_IDC_MATERIAL_LAYERS); }

// The box must keep insertion order: sorting it would make the selection point at another
// material. Callers take null as nothing selected.
TevComplexMaterial* CTevComplexMaterialSettingsDialog::Selected() const {
  return TevComplexMaterialListAt(working_, Materials().GetCurSel());
}

std::string CTevComplexMaterialSettingsDialog::Typed(int id, size_t characters) const {
  return TevUtf8Truncate(Window()->ItemText(id), characters);
}

void CTevComplexMaterialSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevComplexMaterialListCopy(program_, working_);
  for (const TevComplexMaterial& m : working_.items) Materials().AddString(m.name);
  Materials().SetCurSel(0);
  // The first material's layers are shown with it, so the layer list always
  // matches the material the layer buttons change.
  ShowSelectedMaterial();
}

void CTevComplexMaterialSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_LBN_SELCHANGE) {
    // Handled notifications return here and do not reach the base class; everything else falls
    // through to it.
    if (id == TEV_IDC_MATERIAL_LIST) return ShowSelectedMaterial();
    if (id == TEV_IDC_MATERIAL_LAYERS) return ShowSelectedLayer();
  }
  if (notification == TEV_BN_CLICKED) {
    switch (id) {
      case TEV_IDC_MATERIAL_ADD: return AddMaterial();
      case TEV_IDC_MATERIAL_RENAME: return RenameMaterial();
      case TEV_IDC_MATERIAL_DELETE: return DeleteMaterial();
      case TEV_IDC_MATERIAL_LAYER_ADD: return AddLayer();
      case TEV_IDC_MATERIAL_LAYER_RENAME: return RenameLayer();
      case TEV_IDC_MATERIAL_LAYER_DELETE: return DeleteLayer();
      default: break;
    }
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevComplexMaterialSettingsDialog::OnOK(TevDialogWindow& window) {
  window.EndDialog(TEV_IDOK);
  // The working list belongs to the dialog object, not to its window, so it is still there after
  // EndDialog.
  TevComplexMaterialListCopy(working_, program_);
}

void CTevComplexMaterialSettingsDialog::ShowSelectedMaterial() {
  TevComplexMaterial* material = Selected();
  // Leaves the layer list and name as they are when nothing is selected, so a caller that may
  // empty the list clears them first.
  if (!material) return;
  TevListBox& layers = Layers();
  layers.ResetContent();
  for (const TevComplexMaterialLayer& layer : material->layers) layers.AddString(layer.name);
  layers.SetCurSel(0);
  Window()->SetItemText(TEV_IDC_MATERIAL_NAME, material->name);
}

void CTevComplexMaterialSettingsDialog::ShowSelectedLayer() {
  TevComplexMaterial* material = Selected();
  TevComplexMaterialLayer* layer = material ? TevComplexMaterialLayerAt(*material, Layers().GetCurSel()) : nullptr;
  if (layer) Window()->SetItemText(TEV_IDC_MATERIAL_LAYER_NAME, layer->name);
}

void CTevComplexMaterialSettingsDialog::AddMaterial() {
  TevComplexMaterial material = TevComplexMaterialCreate(Typed(TEV_IDC_MATERIAL_NAME, kTypedNameChars));
  // Taken before the move below, which leaves the material's own name unspecified.
  std::string name = material.name;
  // When the list refuses the material, the box is left alone too, so their positions still agree.
  if (!TevComplexMaterialListAdd(working_, std::move(material))) return;
  Materials().SetCurSel(Materials().AddString(name));
  ShowSelectedMaterial();
}

void CTevComplexMaterialSettingsDialog::RenameMaterial() {
  TevComplexMaterial* material = Selected();
  if (!material) return;
  const int at = Materials().GetCurSel();
  TevComplexMaterialRename(*material, Typed(TEV_IDC_MATERIAL_NAME, kTypedNameChars));
  // The entry is replaced at the same place to keep box and data in step, and then selected again.
  // Its text is the stored name, which need not equal the typed one.
  Materials().DeleteString(at);
  Materials().InsertString(at, material->name);
  Materials().SetCurSel(at);
}

void CTevComplexMaterialSettingsDialog::DeleteMaterial() {
  if (!Sure(TEV_IDC_MATERIAL_DELETE)) return;
  const int at = Materials().GetCurSel();
  if (!TevComplexMaterialListAt(working_, at)) return;
  // By place: after a rename two materials may carry one name, and the one
  // the user selected is the one to go.
  TevComplexMaterialListRemoveAt(working_, at);
  Materials().DeleteString(at);
  // Deleting entry 3 selects 2; deleting entry 0 selects the new entry 0.
  Materials().SetCurSel(EntryAfterDelete(at));
  // Cleared by hand because ShowSelectedMaterial does nothing once the last material is gone.
  Layers().ResetContent();
  Window()->SetItemText(TEV_IDC_MATERIAL_NAME, "");
  ShowSelectedMaterial();
}

void CTevComplexMaterialSettingsDialog::AddLayer() {
  TevComplexMaterial* material = Selected();
  if (!material) return;
  const int selected = Layers().GetCurSel();
  // The new layer goes right after the selected one: with 1 selected it goes to 2, with none to
  // the front.
  const int at = selected == TEV_LB_ERR ? 0 : selected + 1;
  TevComplexMaterialLayer layer = TevComplexMaterialLayerCreate(Typed(TEV_IDC_MATERIAL_LAYER_NAME, kTypedNameChars));
  std::string name = layer.name;
  // The box uses the place the data reports, which may differ from the one asked for.
  const int placed = TevComplexMaterialInsertLayer(*material, std::move(layer), at);
  Layers().InsertString(placed, name);
  Layers().SetCurSel(placed);
}

void CTevComplexMaterialSettingsDialog::RenameLayer() {
  TevComplexMaterial* material = Selected();
  if (!material) return;
  const int at = Layers().GetCurSel();
  TevComplexMaterialLayer* layer = TevComplexMaterialLayerAt(*material, at);
  if (!layer) return;
  // A layer is created only for its name, so a rename follows the same naming as an added layer
  // while the other values of the existing layer stay.
  layer->name = TevComplexMaterialLayerCreate(Typed(TEV_IDC_MATERIAL_LAYER_NAME, kLayerRenameChars)).name;
  Layers().DeleteString(at);
  Layers().InsertString(at, layer->name);
  Layers().SetCurSel(at);
}

void CTevComplexMaterialSettingsDialog::DeleteLayer() {
  if (!Sure(TEV_IDC_MATERIAL_LAYER_DELETE)) return;
  TevComplexMaterial* material = Selected();
  const int at = Layers().GetCurSel();
  // Checked after the question, so confirming with no layer selected changes nothing.
  if (!material || !TevComplexMaterialLayerAt(*material, at)) return;
  TevComplexMaterialRemoveLayer(*material, at);
  Layers().DeleteString(at);
  Layers().SetCurSel(EntryAfterDelete(at));
  // Emptied first, as ShowSelectedLayer leaves the field alone when no layer remains.
  Window()->SetItemText(TEV_IDC_MATERIAL_LAYER_NAME, "");
  ShowSelectedLayer();
}

bool CTevComplexMaterialSettingsDialog::Sure(int button) {
  if (TevMessageBoxIdEx(Window()->Handle(), TEV_STR_SURE, TEV_MB_YESNO | TEV_MB_ICONQUESTION) == TEV_IDYES)
    return true;
  // After a refusal the focus returns to the button that asked.
  Window()->FocusItem(button);
  return false;
}

void TevRunComplexMaterials() {
  TevComplexMaterialList* program = TevComplexMaterials();
  // Without a program list there is nothing to edit, and no dialog opens.
  if (!program) return;
  CTevComplexMaterialSettingsDialog dialog(TevUI().MainWindow(), *program);
  dialog.RunModal();
}

// The graph window is not used, since the material list belongs to the whole program.
void TevComplexMaterialsCommand(CTevGraphWindow&) { TevRunComplexMaterials(); }
