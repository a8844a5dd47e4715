/*
 * Turns the text of a style file into segments of a unit cell. TevLoadHatchStyle cuts the name,
 * empties the style, finds the path and reads the bytes; Parse then takes them word by word in a
 * fixed order and stops at the first word that doesn't fit. Whatever was read up to that point
 * stays in the style, and the result tells how far it came. Failures are reported by that result
 * alone.
 */
#include "annotation/hatch_style.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

#include "core/native_path.h"
#include "core/plain_file_name.h"
#include "core/program_directory.h"
#include "core/utf8_text.h"

namespace {

constexpr std::string_view kHatchMagic = "TEVNORVA_HATCH_FILE";

// The words of the text, each cut to TEV_HATCH_WORD_MAX bytes.
class HatchWords {
 public:
  // Holds pointers into the caller's text without copying it, so the text must outlive this
  // object.
  HatchWords(const char* text, size_t size) : p_(text), end_(text + size) {}
  bool Next(std::string& word) {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
    if (p_ == end_) return false;
    const char* start = p_;
    while (p_ < end_ && !IsSpace(*p_)) ++p_;
    word.assign(start, p_);
    // The cut comes after the whole word has been passed, so its surplus is dropped and not
    // returned as the next word.
    word.resize(TevUtf8PrefixBytes(word, TEV_HATCH_WORD_MAX));
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
  const char* p_;
  const char* end_;
};

// Like the C library's conversion: the longest number at the start, 0 for
// none. Values that are no finite number count as 0 too: they would leave
// the pattern without meaning.
double HatchNumber(const std::string& word) {
  const char* first = word.data();
  const char* last = first + word.size();
  // std::from_chars accepts no leading plus sign, so it is stepped over here.
  if (first < last && *first == '+') ++first;
  double value = 0;
  // Independent of the locale, so the decimal sign is always a point: "1.5abc" gives 1.5 and "abc"
  // gives 0.
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

}  // namespace

void TevHatchStyle::Clear() {
  description.clear();
  lines.clear();
  defaultScale = 1.0;
}

TevHatchStyleRead TevHatchStyle::Parse(const char* text, size_t size) {
  Clear();
  HatchWords words(text, size);
  std::string word;
  if (!words.Next(word) || word != kHatchMagic) return TevHatchStyleRead::NoMagic;
  if (!words.Next(description)) return TevHatchStyleRead::NoScale;
  if (!words.Next(word) || word != "DEFAULT_SCALE") return TevHatchStyleRead::NoScale;
  if (!words.Next(word)) return TevHatchStyleRead::NoLines;
  defaultScale = HatchNumber(word);
  // Only a negative scale is replaced: -2 becomes 1.0, while 0, also the result for a word that is
  // no number, stays 0.
  if (defaultScale < -1e-7) defaultScale = 1.0;
  if (!words.Next(word) || word != "LINE") return TevHatchStyleRead::NoLines;
  for (;;) {
    double v[4];
    for (double& value : v) {
      if (!words.Next(word)) return TevHatchStyleRead::CutShort;
      value = HatchNumber(word);
    }
    lines.push_back({v[0], v[1], v[2], v[3]});
    // Any other word ends the reading, so a fifth number after LINE also drops the segments behind
    // it.
    if (!words.Next(word) || word != "LINE") return TevHatchStyleRead::Lines;
  }
}

std::string TevHatchStyleName(const std::string& name) {
  return name.substr(0, TevUtf8PrefixBytes(name, TEV_HATCH_STYLE_NAME_MAX));
}

std::string TevHatchStylePath(const std::string& name) {
  // Names that are not plain give no path, which keeps the lookup within the HATCH folder.
  if (!TevIsPlainFileName(name)) return {};
  return TevResolvePath(TevProgramDirectory() + "\\HATCH\\" + name);
}

TevHatchStyleRead TevLoadHatchStyle(TevHatchStyle& style) {
  style.fileName = TevHatchStyleName(style.fileName);
  // Emptied before the first possible return, so a Missing result never leaves the segments of an
  // earlier file.
  style.Clear();
  std::string path = TevHatchStylePath(style.fileName);
  if (path.empty()) return TevHatchStyleRead::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return TevHatchStyleRead::Missing;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<size_t>(size) > TEV_HATCH_STYLE_MAX_BYTES) return TevHatchStyleRead::Missing;
  in.seekg(0, std::ios::beg);
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), size);
  // Parse gets the number of bytes really read, which may be less than the size measured.
  size_t got = static_cast<size_t>(in.gcount());
  return style.Parse(text.data(), got);
}
