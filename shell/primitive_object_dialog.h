#pragma once
// The colour and line type that new lines, arcs, circles and texts take,
// kept in the general settings' drawing aids and written back on OK.
#include "controls/color_button.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PRIMITIVE_OBJECTS = 13140;
enum : int {
  TEV_IDC_PRIMITIVE_COLOR = 10000,
  TEV_IDC_PRIMITIVE_LINE_TYPE = 10010,
};

class CTevPrimitiveObjectEditDialog : public CTevDialog {
 public:
  explicit CTevPrimitiveObjectEditDialog(TevWindowHandle parent);
  void OnInitDialog(TevDialogWindow& window) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  CTevColorButton colour_;
};

// Makes the dialog the settings dialog of the line, arc and circle kinds
// that are registered, so the object edit of any of them runs it between
// taking the entity's colour and line type and giving them back. Call it
// after the kinds are registered.
void TevInstallPrimitiveObjectDialogs();
