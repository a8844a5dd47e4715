/*
 * Edits the primitive colour and line type of the drawing aids in a small dialog, and plugs that
 * dialog into the registry records of three entity kinds.
 */
#include "shell/primitive_object_dialog.h"

#include "core/control_helpers.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "shell/preferences_dialog.h"

namespace {

using F = TevDrawingAidsSettings;

}  // namespace

CTevPrimitiveObjectEditDialog::CTevPrimitiveObjectEditDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_PRIMITIVE_OBJECTS) {}

void CTevPrimitiveObjectEditDialog::OnInitDialog(TevDialogWindow& window) {
  // The button and the list must be ready before the base class call, which loads the values
  // through DoDataExchange: the line type is selected by searching the list.
  colour_.AttachToDlgItem(window, TEV_IDC_PRIMITIVE_COLOR);
  if (TevComboBox* types = window.ComboBox(TEV_IDC_PRIMITIVE_LINE_TYPE)) TevFillLineTypeCombo(*types);
  CTevDialog::OnInitDialog(window);
}

void CTevPrimitiveObjectEditDialog::DoDataExchange(bool save) {
  TevDialogWindow* window = Window();
  if (!window) return;
  TevByteView aids = TevGS().DrawingAids();
  TevComboBox* types = window->ComboBox(TEV_IDC_PRIMITIVE_LINE_TYPE);
  if (!save) {
    colour_.SetColor(aids.Int(F::PrimitiveColor));
    if (types) types->SetCurSel(types->FindStringExact(-1, aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize)));
    return;
  }
  int32_t colour = 0;
  colour_.GetColor(&colour);
  aids.SetInt(F::PrimitiveColor, colour);
  // No selection leaves the stored name alone.
  if (types && types->GetCurSel() >= 0)
    aids.SetText(F::PrimitiveLineType, TEV_LINE_TYPE_NAME_CHARS + 1, types->GetText(types->GetCurSel()));
}

void TevInstallPrimitiveObjectDialogs() {
  for (int kind : {TEV_TYPE_LINE, TEV_TYPE_ARC, TEV_TYPE_CIRCLE}) {
    const TevKindRecord* record = TevKindServing(kind);
    if (!record) continue;
    // The registry gives out a const record, so a copy takes the dialog and is registered again
    // with the kind's other fields unchanged.
    TevKindRecord withDialog = *record;
    withDialog.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
      CTevPrimitiveObjectEditDialog dialog(parent);
      return dialog.RunModal() == TEV_IDOK;
    };
    TevRegisterEntityKind(std::move(withDialog));
  }
}
