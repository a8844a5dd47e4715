#include "controls/pen_width_edit.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/input_dialog.h"
#include "core/number_text.h"
#include "model/pen_table.h"
#include "model/program_settings.h"

void TevEditPenWidth(int32_t colour, TevWindowHandle parent) {
  char formatted[64];
  std::snprintf(formatted, sizeof formatted, "%f", TevPens().Width(colour));
  std::string text = formatted;
  TevTrimNumberText(text);
  CInputDialog input(TEV_STR_NEW_PEN_WIDTH, text, 20, parent);
  if (input.RunModal() != TEV_IDOK) return;
  double width = TevParseDouble(text);
  // A number too large for a double ("1e999") is refused like zero: an
  // infinite pen could be neither drawn nor stored sensibly.
  if (std::isfinite(width) && width > 1e-7) TevPens().SetWidth(colour, width);
}
