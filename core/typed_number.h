#pragma once
// Reading what the user typed into a number box. The decimal separator
// may be a comma or a point (Turkish keyboards give the comma); anything
// that is not one whole number is refused rather than read in part, so no
// character is ever dropped from the middle of a number.
#include <string_view>

// "Geçerli bir sayı girin." — shown when a box holds no readable number.
constexpr int TEV_STR_NOT_A_NUMBER = 24091;

// "Geçerli bir sayı girin: değer %s ile %s arasında olmalı." and
// "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok %s olmalı." —
// shown when a number is read but lies outside what its box takes.
constexpr int TEV_STR_NUMBER_OUT_OF_RANGE = 24092;
constexpr int TEV_STR_NUMBER_NOT_POSITIVE = 24093;

// The drawing's range (m): a coordinate or length typed beyond it is
// refused. National grids fit well inside it, and a farther point only
// overflows what is drawn, squared or analysed.
constexpr double TEV_DRAWING_RANGE = 1e7;

// The largest size (m) of a member, slab, wall, foundation or story the
// analyses accept: sections, levels and heights beyond it are refused, by
// the analyses and by the dialogs that take them.
constexpr double TEV_MODEL_SIZE_LIMIT = 1e3;

// What a box takes: from minimum to maximum, the minimum itself left out
// when aboveMinimum (a length or height that must be more than zero).
struct TevNumberRange {
  double minimum = -TEV_DRAWING_RANGE, maximum = TEV_DRAWING_RANGE;
  bool aboveMinimum = false;

  bool Holds(double value) const {
    return (aboveMinimum ? value > minimum : value >= minimum) && value <= maximum;
  }
};

// A size a box takes (a thickness, width, height, spacing): more than
// zero, at most limit.
constexpr TevNumberRange TevSizeRange(double limit = TEV_DRAWING_RANGE) { return {0, limit, true}; }

// A size that may be zero (a text height that draws nothing, a chamfer of
// nothing): from 0 to limit.
constexpr TevNumberRange TevSizeOrZeroRange(double limit = TEV_DRAWING_RANGE) { return {0, limit, false}; }

// A count a box takes: from minimum up to maximum.
constexpr TevNumberRange TevCountRange(double minimum = 1, double maximum = TEV_DRAWING_RANGE) {
  return {minimum, maximum, false};
}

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
