/*
 * Turns box text into a tagged number: blanks are trimmed, the separator becomes a point, and the
 * parse must use up all that is left. The whole-number reader runs this first, so empty and
 * refused results pass through it unchanged.
 */
#include "core/typed_number.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

TevTypedNumber Refused() { return {TevTypedNumberKind::kNotANumber, 0}; }

}  // namespace

TevTypedNumber TevReadTypedNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return {};
  std::string number(text);
  size_t separators = 0;
  for (char& c : number) {
    if (c != ',' && c != '.') continue;
    c = '.';
    ++separators;
  }
  if (separators > 1) return Refused();  // "1,2,3" or "1.234,5": no guess which was meant
  size_t used = 0;
  double value = TevParseDouble(number, &used);
  // "12abc" is refused because the parse stops after 2 of its 5 characters.
  if (used != number.size() || !std::isfinite(value)) return Refused();
  return {TevTypedNumberKind::kNumber, value};
}

TevTypedNumber TevReadTypedWholeNumber(std::string_view text) {
  TevTypedNumber read = TevReadTypedNumber(text);
  if (!read.IsNumber()) return read;
  if (read.value != std::trunc(read.value)) return Refused();
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  // Clamping comes after the fraction test, so 3e9 gives 2147483647 while 2.5 is still refused.
  read.value = std::fmax(low, std::fmin(read.value, high));
  return read;
}
