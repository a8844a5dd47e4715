#pragma once
// The defaults of new texts: height, line spacing, the colour they share
// with lines, arcs and circles, and the font. OK writes them into the
// general settings; Cancel changes nothing. The text kind's object edit
// opens it between copying a text into the settings and back.
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_TEXT_DEFAULTS = 13280;
enum : int {
  TEV_IDC_TEXT_DEFAULT_COLOR = 10000,
  TEV_IDC_TEXT_DEFAULT_FONT = 10010,
  TEV_IDC_TEXT_DEFAULT_SPACING = 10020,
  TEV_IDC_TEXT_DEFAULT_HEIGHT = 10030,
};

class CTevTextObjectEditDialog : public CTevDialog {
 public:
  explicit CTevTextObjectEditDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // A box that holds no number refuses OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevColorButton colour_;
  CTevFontButton font_;
  CTevEdit height_, spacing_;
};

// The text kind's settings dialog.
bool TevRunTextDefaultsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
