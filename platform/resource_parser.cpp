// Reader of the resource scripts: a tokenizer and a recursive-descent parser
// of the statements the program uses.
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/resource_script.h"

namespace {

enum class TokenKind { End, Word, Number, String, Punct };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;     // word, punctuation or the unescaped string
  long long number = 0;
  int line = 1;
};

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  // Reads the next token; false with error set on a malformed one.
  bool Next(Token* token, std::string* error) {
    SkipBlanks();
    token->line = line_;
    token->text.clear();
    token->number = 0;
    if (pos_ >= text_.size()) {
      token->kind = TokenKind::End;
      return true;
    }
    char c = text_[pos_];
    if (c == '"') return ReadString(token, error);
    if (std::isdigit(static_cast<unsigned char>(c))) return ReadNumber(token, error);
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#') {
      size_t start = pos_++;
      while (pos_ < text_.size() &&
             (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
        ++pos_;
      token->kind = TokenKind::Word;
      token->text = std::string(text_.substr(start, pos_ - start));
      return true;
    }
    token->kind = TokenKind::Punct;
    token->text = std::string(1, c);
    ++pos_;
    return true;
  }

  // The rest of the current line (for preprocessor lines).
  std::string RestOfLine() {
    size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

 private:
  void SkipBlanks() {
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
        for (size_t i = pos_; i < stop; ++i)
          if (text_[i] == '\n') ++line_;
        pos_ = stop;
      } else {
        return;
      }
    }
  }

  bool ReadNumber(Token* token, std::string* error) {
    size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    std::string digits(text_.substr(start, pos_ - start));
    if (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l')) digits.pop_back();
    char* end = nullptr;
    token->number = std::strtoll(digits.c_str(), &end, 0);
    if (digits.empty() || *end != '\0') {
      *error = "bad number '" + digits + "'";
      return false;
    }
    token->kind = TokenKind::Number;
    return true;
  }

  // "..." with C escapes; a doubled quote stands for one quote.
  bool ReadString(Token* token, std::string* error) {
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
          default: value += e; break;
        }
        continue;
      }
      value += c;
    }
    token->kind = TokenKind::String;
    token->text = std::move(value);
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

class TevResourceParser {
 public:
  TevResourceParser(std::string_view text, TevResources* out) : tokens_(text), out_(out) {}

  bool Parse(std::string* error) {
    if (!Advance()) return Fail(error);
    while (token_.kind != TokenKind::End) {
      if (!Statement()) return Fail(error);
    }
    return true;
  }

 private:
  bool Fail(std::string* error) {
    *error = std::to_string(errorLine_ ? errorLine_ : token_.line) + ": " + error_;
    return false;
  }
  bool Error(const std::string& what) { return ErrorAt(token_.line, what); }
  bool ErrorAt(int line, const std::string& what) {
    errorLine_ = line;
    error_ = what;
    return false;
  }
  bool Advance() { return tokens_.Next(&token_, &error_); }
  bool IsWord(const char* word) const { return token_.kind == TokenKind::Word && token_.text == word; }
  bool IsPunct(char c) const { return token_.kind == TokenKind::Punct && token_.text[0] == c; }
  bool IsBegin() const { return IsWord("BEGIN") || IsPunct('{'); }
  bool IsEnd() const { return IsWord("END") || IsPunct('}'); }
  bool SkipComma() { return IsPunct(',') ? Advance() : true; }

  bool Statement() {
    if (IsWord("#define")) return Define();
    if (IsWord("STRINGTABLE")) return StringTable();
    return Error("unknown statement '" + token_.text + "'");
  }

  bool Define() {
    std::string rest = tokens_.RestOfLine();
    Tokenizer line(rest);
    Token name, value;
    if (!line.Next(&name, &error_) || name.kind != TokenKind::Word)
      return Error("#define needs a name");
    if (!line.Next(&value, &error_) || value.kind != TokenKind::Number)
      return Error("#define " + name.text + " needs a number");
    out_->symbols_[name.text] = value.number;
    return Advance();
  }

  // An integer: a number or a defined name.
  bool Integer(long long* value) {
    if (token_.kind == TokenKind::Number) {
      *value = token_.number;
      return Advance();
    }
    if (token_.kind == TokenKind::Word && out_->LookupSymbol(token_.text, value)) return Advance();
    return Error("expected a number, found '" + token_.text + "'");
  }

  bool Id(int* id) {
    long long value = 0;
    if (!Integer(&value)) return false;
    *id = static_cast<int>(value);
    return true;
  }

  bool StringTable() {
    if (!Advance()) return false;
    while (token_.kind == TokenKind::Word && !IsBegin()) {  // memory options
      if (!Advance()) return false;
    }
    if (!IsBegin()) return Error("STRINGTABLE needs BEGIN");
    if (!Advance()) return false;
    while (!IsEnd()) {
      if (token_.kind == TokenKind::End) return Error("STRINGTABLE without END");
      int line = token_.line;
      int id = 0;
      if (!Id(&id) || !SkipComma()) return false;
      if (token_.kind != TokenKind::String) return Error("expected the text of string " + std::to_string(id));
      std::string text;
      while (token_.kind == TokenKind::String) {
        text += token_.text;
        if (!Advance()) return false;
      }
      if (!out_->strings_.emplace(id, std::move(text)).second)
        return ErrorAt(line, "string " + std::to_string(id) + " defined twice");
    }
    return Advance();
  }

  Tokenizer tokens_;
  TevResources* out_;
  Token token_;
  std::string error_;
  int errorLine_ = 0;
};

bool TevResources::AddScript(std::string_view text, const std::string& name, std::string* error) {
  TevResources merged = *this;
  TevResourceParser parser(text, &merged);
  std::string where;
  if (!parser.Parse(&where)) {
    if (error) *error = name + ":" + where;
    return false;
  }
  *this = std::move(merged);
  return true;
}

bool TevResources::LookupSymbol(const std::string& name, long long* value) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) return false;
  *value = it->second;
  return true;
}
