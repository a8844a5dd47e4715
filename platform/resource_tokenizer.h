#pragma once
// Tokenizer of the resource scripts: words (with # for preprocessor lines),
// numbers, quoted strings and single punctuation characters; comments and a
// leading UTF-8 byte-order mark are skipped.
#include <string>
#include <string_view>

enum class TevTokenKind { End, Word, Number, String, Punct };

struct TevToken {
  TevTokenKind kind = TevTokenKind::End;
  std::string text;  // word, punctuation or the unescaped string
  long long number = 0;
  int line = 1;
};

class TevResourceTokenizer {
 public:
  explicit TevResourceTokenizer(std::string_view text, int firstLine = 1);

  // Reads the next token; false with error set on a malformed one.
  bool Next(TevToken* token, std::string* error);

  // The rest of the current line (for preprocessor lines).
  std::string RestOfLine();

  // Skips the lines of an "#if 0" block up to and with its #endif, counting
  // nested #if lines. False with error on an #else or #elif at its own
  // level (faultLine set to its line), or when the text ends first.
  bool SkipDisabledBlock(std::string* error, int* faultLine);

 private:
  void SkipBlanks();
  bool ReadNumber(TevToken* token, std::string* error);
  bool ReadString(TevToken* token, std::string* error);

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};
