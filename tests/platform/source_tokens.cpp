/*
 * Turns C++ source text into a flat list of tokens with line numbers, and holds the helpers that
 * classify those tokens and find the files to read. The tokenizer walks the text once from left to
 * right, and each branch consumes at least one character, so the walk ends on broken input too.
 * The order of its branches matters: digits also pass for word characters, and comments have to be
 * recognised before their characters are taken singly.
 */
#include "tests/platform/source_tokens.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

bool SourceWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The end of the literal opening at begin (its quote); a raw string when
// raw. Lines it spans are counted into line.
size_t SourceLiteralEnd(std::string_view s, size_t begin, bool raw, int& line) {
  const char quote = s[begin];
  size_t i = begin + 1;
  if (raw) {
    size_t open = s.find('(', i);
    if (open == std::string_view::npos) return s.size();
    // A raw string ends only at its own delimiter: R"x(a")x" is searched for )x", so the inner
    // quote does not end it.
    std::string close = ")" + std::string(s.substr(i, open - i)) + "\"";
    size_t end = s.find(close, open);
    end = end == std::string_view::npos ? s.size() : end + close.size();
    line += static_cast<int>(std::count(s.begin() + static_cast<long>(begin), s.begin() + static_cast<long>(end), '\n'));
    return end;
  }
  while (i < s.size() && s[i] != quote && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
  // An escape steps two characters, so a backslash at the very end can carry i past the text; the
  // clamp keeps the result within s.
  return std::min(i + 1, s.size());
}

// The two-character operators kept whole; ">>" is not, as it may close two
// template argument lists.
bool TokenPair(std::string_view two) {
  for (const char* pair : {"::", "->", "==", "!=", "<=", ">=", "&&", "||"})
    if (two == pair) return true;
  return false;
}

}  // namespace

std::vector<TevSourceToken> TevSourceTokens(std::string_view s) {
  std::vector<TevSourceToken> tokens;
  int line = 1;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (s.compare(i, 2, "//") == 0) {
      // The newline is left for the next round, which counts it. Without one, find gives npos and
      // the size is taken instead.
      i = std::min(s.find('\n', i), s.size());
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t end = s.find("*/", i + 2);
      end = end == std::string_view::npos ? s.size() : end + 2;
      line += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(end), '\n'));
      i = end;
    } else if (c == '"' || c == '\'') {
      // Pushed before the end is found, so that the token carries the line the literal starts on.
      tokens.push_back({"\"", line});
      i = SourceLiteralEnd(s, i, false, line);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t end = i;
      // An apostrophe belongs to the number only with a word character after it, so 1'000 stays
      // one token.
      while (end < s.size() && (SourceWordChar(s[end]) || s[end] == '.' ||
                                (s[end] == '\'' && end + 1 < s.size() && SourceWordChar(s[end + 1]))))
        ++end;
      tokens.push_back({std::string(s.substr(i, end - i)), line});
      i = end;
    } else if (SourceWordChar(c)) {
      size_t end = i;
      while (end < s.size() && SourceWordChar(s[end])) ++end;
      std::string word(s.substr(i, end - i));
      bool prefix = word == "R" || word == "u8" || word == "u" || word == "U" || word == "L" || word == "u8R" ||
                    word == "uR" || word == "UR" || word == "LR";
      // The prefix goes into the literal's token; otherwise L"a" would leave an identifier L
      // behind.
      if (prefix && end < s.size() && (s[end] == '"' || (s[end] == '\'' && word.back() != 'R'))) {
        tokens.push_back({"\"", line});
        i = SourceLiteralEnd(s, end, word.back() == 'R', line);
      } else {
        tokens.push_back({std::move(word), line});
        i = end;
      }
    } else if (TokenPair(s.substr(i, 2))) {
      tokens.push_back({std::string(s.substr(i, 2)), line});
      i += 2;
    } else {
      tokens.push_back({std::string(1, c), line});
      ++i;
    }
  }
  return tokens;
}

bool TevIsIdentifier(const std::string& token) {
  // The first character is enough for tokens from TevSourceTokens. Keywords such as int count as
  // identifiers too.
  return !token.empty() && !std::isdigit(static_cast<unsigned char>(token[0])) && SourceWordChar(token[0]);
}

// 1'000u is read as 1000 and 0x1F as 31. On failure *value is left untouched.
bool TevSourceNumber(const std::string& token, long long* value) {
  if (token.empty() || !std::isdigit(static_cast<unsigned char>(token[0]))) return false;
  std::string digits;
  for (char c : token)
    if (c != '\'') digits += c;
  while (!digits.empty() && (digits.back() == 'u' || digits.back() == 'U' || digits.back() == 'l' || digits.back() == 'L'))
    digits.pop_back();
  bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  size_t start = hex ? 2 : 0;
  long long v = 0;
  for (size_t i = start; i < digits.size(); ++i) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(digits[i])));
    int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    // Checked before the multiplication: v is at most 2^40 here, so the next value stays below
    // 2^45 and cannot overflow.
    if (d < 0 || v > (1LL << 40)) return false;
    v = v * (hex ? 16 : 10) + d;
  }
  if (digits.size() == start) return false;
  *value = v;
  return true;
}

std::vector<std::string> TevSourceFiles(const std::string& root, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(fs::path(root) / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
      std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
        names.push_back(entry.path().lexically_relative(root).generic_string());
    }
  }
  // Directory iteration has no fixed order. Overlapping folders list a shared file twice.
  std::sort(names.begin(), names.end());
  return names;
}
