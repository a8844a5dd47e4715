/*
 * Asks for a pen width in a modal input dialog and stores an accepted one in the pen table or the
 * caller's variable.
 */
#include "controls/pen_width_edit.h"

#include <cstdio>
#include <string>

#include "core/input_dialog.h"
#include "core/number_text.h"
#include "model/pen_table.h"
#include "model/program_settings.h"

void TevEditPenWidth(int32_t colour, TevWindowHandle parent) {
  double width = TevPens().Width(colour);
  if (TevAskPenWidth(&width, parent)) TevPens().SetWidth(colour, width);
}

bool TevAskPenWidth(double* width, TevWindowHandle parent) {
  char formatted[64];
  // Six decimals are printed, so 0.25 becomes 0.250000 and is trimmed back to 0.25.
  std::snprintf(formatted, sizeof formatted, "%f", *width);
  std::string text = formatted;
  TevTrimNumberText(text);
  CInputDialog input(TEV_STR_NEW_PEN_WIDTH, text, 20, parent, TevInputAccepts::kNumber);
  if (input.RunModal() != TEV_IDOK) return false;
  double read = input.Number();
  if (read <= 1e-7) return false;
  *width = read;
  return true;
}
