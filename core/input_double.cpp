/*
 * Turns the one-line input dialog into two calls that return a number. Both go through one helper,
 * which yields nothing unless the dialog ended with OK. One call replaces that nothing with the
 * default, the other passes it on.
 */
#include "core/input_double.h"

#include <cmath>
#include <string>

#include "core/input_dialog.h"
#include "core/number_text.h"

namespace {

constexpr size_t kFieldSize = 256;  // 255 characters and the end
constexpr double kZero = 1e-7;

std::optional<double> AskNumber(double defaultValue, TevInputAccepts accepts, TevWindowHandle owner, int promptId) {
  // The dialog holds this string by reference and writes to it on OK, so it is declared first and
  // outlives the dialog.
  std::string text = TevFormatTrimmed(defaultValue, "%f");
  CInputDialog dialog(promptId == -1 ? TEV_STR_ENTER_NEW_VALUE : promptId, text, kFieldSize,
                      owner ? owner : TevUI().MainWindow(), accepts);
  std::optional<double> read;
  if (dialog.RunModal() == TEV_IDOK) read = dialog.Number();
  if (owner) TevUI().FocusWindow(owner);
  return read;
}

}  // namespace

double TevInputDouble(double defaultValue, bool keepWhenZero, TevWindowHandle owner, int promptId) {
  // Where zero is not taken, an empty box is no answer either.
  std::optional<double> read = AskNumber(
      defaultValue, keepWhenZero ? TevInputAccepts::kNumber : TevInputAccepts::kNumberOrEmpty, owner, promptId);
  // With keepWhenZero and a default of 5, typing 0 gives 5; without it, 0 gives 0.
  if (!read || (keepWhenZero && std::fabs(*read) <= kZero)) return defaultValue;
  return *read;
}

std::optional<double> TevAskDouble(double defaultValue, TevWindowHandle owner, int promptId) {
  return AskNumber(defaultValue, TevInputAccepts::kNumber, owner, promptId);
}
