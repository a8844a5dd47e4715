#pragma once
// Reading what the user typed into a number box. The decimal separator
// may be a comma or a point (Turkish keyboards give the comma); anything
// that is not one whole number is refused rather than read in part, so no
// character is ever dropped from the middle of a number.
#include <string_view>

// "Geçerli bir sayı girin." — shown when a box holds no readable number.
constexpr int TEV_STR_NOT_A_NUMBER = 24091;

enum class TevTypedNumberKind { kNumber, kEmpty, kNotANumber };

struct TevTypedNumber {
  TevTypedNumberKind kind = TevTypedNumberKind::kEmpty;
  double value = 0;  // 0 unless kind is kNumber

  bool IsNumber() const { return kind == TevTypedNumberKind::kNumber; }
  bool IsEmpty() const { return kind == TevTypedNumberKind::kEmpty; }
};

// Blanks around the number are ignored; a text of blanks only is empty. A
// number is an optional sign, digits with at most one "," or ".", and an
// optional exponent; it must be finite. Whole numbers also read as
// numbers, so callers wanting a count check the value themselves.
TevTypedNumber TevReadTypedNumber(std::string_view text);

// The same for a box that takes whole numbers: a fraction is refused, and
// a value beyond the int32 range is clamped into it.
TevTypedNumber TevReadTypedWholeNumber(std::string_view text);
