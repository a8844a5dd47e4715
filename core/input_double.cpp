#include "core/input_double.h"

#include <cmath>
#include <string>

#include "core/input_dialog.h"
#include "core/number_text.h"

namespace {

constexpr size_t kFieldSize = 256;  // 255 characters and the end
constexpr double kZero = 1e-7;

}  // namespace

double TevInputDouble(double defaultValue, bool keepWhenZero, TevWindowHandle owner, int promptId) {
  std::string text = TevFormatTrimmed(defaultValue, "%f");
  // Where zero is not taken, an empty box is no answer either.
  CInputDialog dialog(promptId == -1 ? TEV_STR_ENTER_NEW_VALUE : promptId, text, kFieldSize,
                      owner ? owner : TevUI().MainWindow(),
                      keepWhenZero ? TevInputAccepts::kNumber : TevInputAccepts::kNumberOrEmpty);
  double value = defaultValue;
  if (dialog.RunModal() == TEV_IDOK) {
    double read = dialog.Number();
    if (!(keepWhenZero && std::fabs(read) <= kZero)) value = read;
  }
  if (owner) TevUI().FocusWindow(owner);
  return value;
}
