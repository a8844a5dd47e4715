/*
 * Reads a stdio stream one bounded line at a time, and gets numbers by fetching such a line and
 * parsing its start in a private C locale. A number call uses up its whole line, so calls must
 * follow the order of the file.
 */
#include "core/text_lines.h"

#include <locale.h>

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

constexpr size_t kMaxLine = 1023;

// A locale of its own, so that a "tr_TR" LC_NUMERIC elsewhere in the
// process cannot turn "2.5" into 2.
locale_t LinesCLocale() {
  static locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

bool TevReadTextLine(std::FILE* stream, std::string& dest) {
  if (!stream) return false;
  std::string line;
  while (line.size() < kMaxLine) {
    int c = std::getc(stream);
    if (c == EOF) break;
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  // Only an empty buffer means the end: a blank line still holds its '\n' here, and a last line
  // without one still has its characters.
  if (std::ferror(stream) || line.empty()) return false;
  if (line.back() == '\n') line.pop_back();
  dest = std::move(line);
  return true;
}

int TevReadTextInt(std::FILE* stream) {
  std::string line;
  // The result can be ignored, since on failure line stays empty and parses as 0.
  TevReadTextLine(stream, line);
  locale_t c = LinesCLocale();
  long value = c ? ::strtol_l(line.c_str(), nullptr, 10, c) : std::strtol(line.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double TevReadTextDouble(std::FILE* stream) {
  std::string line;
  TevReadTextLine(stream, line);
  locale_t c = LinesCLocale();
  return c ? ::strtod_l(line.c_str(), nullptr, c) : std::strtod(line.c_str(), nullptr);
}
