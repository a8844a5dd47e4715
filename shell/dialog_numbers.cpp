#include "shell/dialog_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"

void TevSetItemInt(TevDialogWindow& window, int id, int32_t value) {
  window.SetItemText(id, std::to_string(value));
}

int32_t TevGetItemInt(const TevDialogWindow& window, int id) {
  double read = std::trunc(TevParseDouble(window.ItemText(id)));
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(read, low, high));
}
