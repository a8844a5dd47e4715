/*
 * Loads a file whole, converts its text to UTF-8 and splits it at line feeds, cutting overlong
 * lines into several entries.
 */
#include "core/text_file_lines.h"

#include <fstream>
#include <string_view>

#include "core/dos_text.h"
#include "core/utf8_text.h"

namespace {

constexpr size_t kLongestLine = 1023;

}  // namespace

bool TevReadFileBytes(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // The file was opened at its end, so the position is its size.
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes->assign(static_cast<size_t>(size), '\0');
  in.seekg(0);
  return static_cast<bool>(in.read(bytes->data(), size));
}

bool TevReadTextFileLines(const std::string& path, std::vector<std::string>* lines) {
  std::string bytes;
  if (!TevReadFileBytes(path, &bytes)) return false;
  const std::string text = TevImportedTextToUtf8(bytes, true);
  // Cleared after the read succeeded; a failed read leaves the caller's lines alone.
  lines->clear();
  std::string_view rest(text);
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A closing line feed adds no empty line: "a\nb\n" gives two entries.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The body runs once even for an empty line, which keeps its entry. A line of 2500 ASCII
    // characters becomes pieces of 1023, 1023 and 454.
    do {
      size_t piece = TevUtf8PrefixBytes(line, kLongestLine);
      if (piece == 0 && !line.empty()) piece = line.size();  // never stuck on a broken character
      lines->emplace_back(line.substr(0, piece));
      line.remove_prefix(piece);
    } while (!line.empty());
  }
  return true;
}
