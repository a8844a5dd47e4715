/*
 * Reads single fields out of a comma-separated line. Every reader finds its field by counting
 * commas from the start of the line and strips the quotes; the numeric ones then skip blanks and a
 * plus sign before parsing. The value readers turn failures into 0, so a caller that must tell a
 * real 0 from an unusable number asks the matching check function as well.
 */
#include "core/csv_fields.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

std::string_view RawField(std::string_view line, int index) {
  size_t start = 0;
  for (int n = 0; n < index; ++n) {
    size_t comma = line.find(',', start);
    // A line with too few commas gives an empty field, which the number readers take as 0.
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  size_t end = line.find(',', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view Trimmed(std::string_view field) {
  if (!field.empty() && field.front() == '"') field.remove_prefix(1);
  // Emptiness is tested again because a field of one lone quote is already empty after the first
  // removal.
  if (!field.empty() && field.back() == '"') field.remove_suffix(1);
  return field;
}

// The number part of a field as C's readers see it: blanks skipped, a '+'
// dropped (from_chars takes only '-').
std::string_view NumberText(std::string_view line, int index) {
  std::string_view text = Trimmed(RawField(line, index));
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

// The whole number, or false when there is none or it does not fit.
bool ParseWhole(std::string_view text, long long* value) {
  *value = 0;
  // Parsing stops at the first character that does not fit, so "12abc" gives 12 and "3.7" gives 3.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  if (error == std::errc::invalid_argument) return true;  // no digits: 0
  // Parsing in long long lets values just past the int range be read and then refused here; longer
  // ones already fail with an out-of-range error.
  return error == std::errc() && *value >= INT_MIN && *value <= INT_MAX;
}

}  // namespace

void TevCsvField(std::string_view line, std::string* out, int index) { *out = Trimmed(RawField(line, index)); }

double TevCsvDouble(std::string_view line, int index) {
  std::string_view text = NumberText(line, index);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

int TevCsvInt(std::string_view line, int index) {
  long long value = 0;
  return ParseWhole(NumberText(line, index), &value) ? static_cast<int>(value) : 0;
}

// Blanks are not skipped here, so a quoted "+" counts but one with a blank beside it does not.
bool TevCsvFlag(std::string_view line, int index) { return Trimmed(RawField(line, index)) == "+"; }

bool TevCsvIntFits(std::string_view line, int index) {
  long long value = 0;
  return ParseWhole(NumberText(line, index), &value);
}

namespace {

// The field's real: false when it is there but not finite or out of range.
bool ParseReal(std::string_view line, int index, double* value) {
  std::string_view text = NumberText(line, index);
  *value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  if (error == std::errc::invalid_argument) return true;
  // from_chars also accepts words such as "inf" and "nan" without an error, so the finite test is
  // needed too.
  return error == std::errc() && std::isfinite(*value);
}

}  // namespace

bool TevCsvRealFinite(std::string_view line, int index) {
  double value = 0;
  return ParseReal(line, index, &value);
}

bool TevCsvRealFitsInt(std::string_view line, int index) {
  double value = 0;
  return ParseReal(line, index, &value) && value >= INT_MIN && value < double(INT_MAX);
}
