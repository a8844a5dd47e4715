/*
 * Splits DXF text into lines, joins them two by two into group code and value, then replays the
 * pairs through a small state machine of sections, tables and blocks. The first pass judges each
 * pair alone: the range of the code and whether the value parses as the type that code demands.
 * The second pass sees the pairs with a usable code and judges order and nesting. Complaints are
 * gathered with 1-based line numbers, so one run reports many problems; data after EOF ends the
 * walk.
 */
#include "tests/core/dxf_structure_checker.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Only spaces are trimmed and the parse must consume the rest, so "  0" gives 0 while "0\r" or
// "7x" fails.
bool ParsesAsInt(std::string_view s, int* value) {
  s = Trim(s);
  if (s.empty()) return false;
  auto result = std::from_chars(s.data(), s.data() + s.size(), *value);
  return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

// from_chars ignores the C locale, so a decimal comma as in "1,5" stops the parse early and the
// value is refused.
bool ParsesAsReal(std::string_view s) {
  s = Trim(s);
  double value;
  auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  return !s.empty() && result.ec == std::errc() && result.ptr == s.data() + s.size();
}

bool IsRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
         (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
}

bool IsIntCode(int code) {
  return (code >= 60 && code <= 99) || (code >= 170 && code <= 179) ||
         (code >= 270 && code <= 289) || (code >= 1060 && code <= 1071);
}

struct Pair {
  int code;
  // A view into the caller's text, valid only as long as that string lives.
  std::string_view value;
  // Line of the code, counted from 1; the value is on the next line.
  std::size_t line;
};

}  // namespace

std::vector<std::string> CheckDxfStructure(const std::string& text) {
  std::vector<std::string> complaints;
  auto complain = [&](std::size_t line, const std::string& what) {
    complaints.push_back("line " + std::to_string(line) + ": " + what);
  };

  std::vector<std::string_view> lines;
  std::string_view rest(text);
  while (!rest.empty()) {
    // Text ending in '\n' leaves nothing behind, so "0\nEOF\n" gives two lines and no empty third.
    std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
      complain(lines.size() + 1, "last line has no line end");
      lines.push_back(rest);
      break;
    }
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  if (lines.size() % 2 != 0) complain(lines.size(), "odd number of lines: a code without value");

  std::vector<Pair> pairs;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    int code = 0;
    if (!ParsesAsInt(lines[i], &code) || code < 0 || code > 1071) {
      complain(i + 1, "bad group code '" + std::string(lines[i]) + "'");
      // Drops the pair, but the step of two keeps later codes and values aligned.
      continue;
    }
    std::string_view value = lines[i + 1];
    int ignored = 0;
    std::string quoted = " '" + std::string(value) + "'";
    if (IsRealCode(code) && !ParsesAsReal(value)) {
      complain(i + 2, "group " + std::to_string(code) + " is not a real:" + quoted);
    }
    // A number too large for int fails here too, since from_chars reports it as out of range.
    if (IsIntCode(code) && !ParsesAsInt(value, &ignored)) {
      complain(i + 2, "group " + std::to_string(code) + " is not an integer:" + quoted);
    }
    if (value.find('\r') != std::string_view::npos) complain(i + 2, "carriage return in value");
    pairs.push_back({code, value, i + 1});
  }

  std::string section;  // empty outside a section
  int open_tables = 0, open_blocks = 0;
  bool seen_eof = false;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const Pair& p = pairs[k];
    if (seen_eof) {
      complain(p.line, "data after EOF");
      break;
    }
    if (p.code != 0) {
      if (section.empty()) complain(p.line, "group outside a section");
      continue;
    }
    std::string_view word = p.value;
    if (word == "SECTION") {
      if (!section.empty()) complain(p.line, "SECTION inside " + section);
      if (k + 1 >= pairs.size() || pairs[k + 1].code != 2) {
        complain(p.line, "SECTION without a name");
        // The placeholder keeps the section non-empty, so the groups that follow are not each
        // reported as outside a section.
        section = "?";
      } else {
        section = std::string(pairs[k + 1].value);
      }
    } else if (word == "ENDSEC") {
      if (section.empty()) complain(p.line, "ENDSEC without SECTION");
      if (open_tables) complain(p.line, "ENDSEC with an open TABLE");
      if (open_blocks) complain(p.line, "ENDSEC with an open BLOCK");
      section.clear();
      // Starts the next section fresh, so one missing ENDTAB or ENDBLK is not reported again
      // there.
      open_tables = open_blocks = 0;
    } else if (word == "TABLE") {
      if (section != "TABLES") complain(p.line, "TABLE outside TABLES");
      if (open_tables) complain(p.line, "nested TABLE");
      // Only peeks at the name; the loop visits that pair next as an ordinary group.
      if (k + 1 >= pairs.size() || pairs[k + 1].code != 2) complain(p.line, "TABLE without a name");
      ++open_tables;
    } else if (word == "ENDTAB") {
      if (open_tables == 0) complain(p.line, "ENDTAB without TABLE");
      else --open_tables;
    } else if (word == "BLOCK") {
      if (section != "BLOCKS") complain(p.line, "BLOCK outside BLOCKS");
      if (open_blocks) complain(p.line, "nested BLOCK");
      ++open_blocks;
    } else if (word == "ENDBLK") {
      if (open_blocks == 0) complain(p.line, "ENDBLK without BLOCK");
      else --open_blocks;
    } else if (word == "EOF") {
      if (!section.empty()) complain(p.line, "EOF inside " + section);
      seen_eof = true;
    } else if (section.empty()) {
      complain(p.line, "record " + std::string(word) + " outside a section");
    } else if (section == "TABLES" && open_tables == 0) {
      complain(p.line, "table record " + std::string(word) + " outside a TABLE");
    } else if (word.empty()) {
      complain(p.line, "empty record name");
    }
  }
  if (!seen_eof) complain(lines.size(), "no EOF");
  return complaints;
}
