/*
 * Turns a script's text into tokens on demand, moving one position and one line number forward
 * through a view of text the caller must keep alive. Next passes blanks and comments, then picks a
 * reader from the first character. RestOfLine and SkipDisabledBlock move the same position without
 * making tokens, starting where the last token ended. On success both stop in front of the
 * newline, so the next SkipBlanks counts it and line numbers stay right.
 */
#include "platform/resource_tokenizer.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace {

// The cast matters for UTF-8 bytes above 0x7F, since passing a negative char to the cctype
// functions is undefined.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Largest number a script may write: every value is at most 32 bits wide,
// and keeping literals small keeps expressions far from overflow.
constexpr unsigned long long kMaxNumber = 0xFFFFFFFFull;

}  // namespace

TevResourceTokenizer::TevResourceTokenizer(std::string_view text, int firstLine)
    : text_(text), line_(firstLine) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool TevResourceTokenizer::Next(TevToken* token, std::string* error) {
  SkipBlanks();
  // Set once the blanks are passed, so it is the line the token starts on, and before a reader can
  // fail, so a malformed token has its line too.
  token->line = line_;
  token->text.clear();
  token->number = 0;
  if (pos_ >= text_.size()) {
    token->kind = TevTokenKind::End;
    return true;
  }
  char c = text_[pos_];
  if (c == '"') return ReadString(token, error);
  if (IsDigit(c)) return ReadNumber(token, error);
  if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#') {
    // A # can only start a word: "#define" is one token, while "# define" gives "#" and then
    // "define".
    size_t start = pos_++;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    token->kind = TevTokenKind::Word;
    token->text = std::string(text_.substr(start, pos_ - start));
    return true;
  }
  token->kind = TevTokenKind::Punct;
  token->text = std::string(1, c);
  ++pos_;
  return true;
}

std::string TevResourceTokenizer::RestOfLine() {
  size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  return std::string(text_.substr(start, pos_ - start));
}

bool TevResourceTokenizer::SkipDisabledBlock(std::string* error, int* faultLine) {
  int depth = 0;
  // Lines are looked at raw, not tokenized, so an unclosed quote in the block raises no error, and
  // a #endif inside a comment still counts.
  while (pos_ < text_.size()) {
    // Step to the start of the next line.
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    if (pos_ >= text_.size()) break;
    ++pos_;
    ++line_;
    size_t at = pos_;
    while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
    if (at >= text_.size() || text_[at] != '#') continue;
    ++at;
    while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
    size_t start = at;
    while (at < text_.size() && IsWordChar(text_[at])) ++at;
    std::string_view directive = text_.substr(start, at - start);
    if (directive == "if" || directive == "ifdef" || directive == "ifndef") {
      ++depth;
    } else if (directive == "endif") {
      // The #endif that finds depth at 0 closes the block itself. With one #ifdef inside, the
      // first #endif takes depth from 1 to 0 and the second ends the skip.
      if (depth-- == 0) {
        pos_ = at;
        RestOfLine();
        return true;
      }
    } else if (depth == 0 && (directive == "else" || directive == "elif")) {
      *error = "#" + std::string(directive) + " in an '#if 0' block is not supported";
      *faultLine = line_;
      return false;
    }
  }
  *error = "#if 0 without #endif";
  return false;
}

void TevResourceTokenizer::SkipBlanks() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos_;
    } else if (text_.substr(pos_, 2) == "//") {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else if (text_.substr(pos_, 2) == "/*") {
      size_t end = text_.find("*/", pos_ + 2);
      size_t stop = end == std::string_view::npos ? text_.size() : end + 2;
      // Newlines inside the comment must be counted, or later errors would name too low a line. An
      // unclosed comment runs to the end of the text.
      for (size_t i = pos_; i < stop; ++i)
        if (text_[i] == '\n') ++line_;
      pos_ = stop;
    } else {
      return;
    }
  }
}

// Decimal (leading zeros included, as the classic compiler reads them),
// 0x hexadecimal or 0o octal, with an optional L suffix.
bool TevResourceTokenizer::ReadNumber(TevToken* token, std::string* error) {
  // The whole run of word characters is taken first, so "12ab" is one bad number, not 12 and a
  // word. "0x1FL" loses its L, then its prefix, and "1F" in base 16 gives 31.
  size_t start = pos_;
  while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
  std::string_view digits = text_.substr(start, pos_ - start);
  std::string written(digits);
  if (digits.back() == 'L' || digits.back() == 'l') digits.remove_suffix(1);
  int base = 10;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'o' || digits[1] == 'O')) {
    base = 8;
    digits.remove_prefix(2);
  }
  unsigned long long value = 0;
  auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // Checked before the range, because from_chars passes over all the digits even of a value too
  // large. "0x" alone fails here, having no digits left.
  if (digits.empty() || end != digits.data() + digits.size() ||
      fault == std::errc::invalid_argument) {
    *error = "bad number '" + written + "'";
    return false;
  }
  if (fault == std::errc::result_out_of_range || value > kMaxNumber) {
    *error = "number '" + written + "' out of range";
    return false;
  }
  token->kind = TevTokenKind::Number;
  token->number = static_cast<long long>(value);
  token->text = std::move(written);
  return true;
}

// "..." with C escapes; a doubled quote stands for one quote.
bool TevResourceTokenizer::ReadString(TevToken* token, std::string* error) {
  ++pos_;
  std::string value;
  while (true) {
    if (pos_ >= text_.size() || text_[pos_] == '\n') {
      *error = "unterminated string";
      return false;
    }
    char c = text_[pos_++];
    if (c == '"') {
      if (pos_ < text_.size() && text_[pos_] == '"') {
        value += '"';
        ++pos_;
        continue;
      }
      break;
    }
    if (c == '\\' && pos_ < text_.size()) {
      char e = text_[pos_++];
      switch (e) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'a': value += '\b'; break;  // right-aligns a menu's accelerator text
        case '0': value += '\0'; break;
        // Stepping back lets the test at the top of the loop see the newline and report the string
        // as unterminated.
        case '\n': --pos_; break;  // a string never runs past its line
        default: value += e; break;
      }
      continue;
    }
    value += c;
  }
  token->kind = TevTokenKind::String;
  token->text = std::move(value);
  return true;
}
