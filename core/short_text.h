#pragma once
// A short text that is usually empty (an entity's identifier): one pointer,
// null while empty, else a pool block with the bytes and a closing NUL. It
// offers the part of std::string its users need and converts to one and
// to a string view.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/inline_vector.h"

class TevShortText {
 public:
  TevShortText() = default;
  explicit TevShortText(std::string_view text) { *this = text; }

  TevShortText& operator=(std::string_view text) {
    if (text.empty()) {
      bytes_.clear();
      bytes_.shrink_to_fit();
      return *this;
    }
    if (bytes_.capacity() < text.size() + 1) {
      std::string copy(text);  // text may lie in the bytes
      bytes_.reserve(text.size() + 1);
      bytes_.assign(copy.begin(), copy.end());
    } else {
      bytes_.assign(text.begin(), text.end());  // the bytes stay where they are
    }
    bytes_.push_back('\0');
    return *this;
  }

  bool empty() const { return bytes_.empty(); }
  std::size_t size() const { return bytes_.empty() ? 0 : bytes_.size() - 1; }
  std::size_t length() const { return size(); }
  const char* c_str() const { return bytes_.empty() ? "" : bytes_.data(); }
  std::string_view view() const { return {c_str(), size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }
  operator std::string_view() const { return view(); }

  friend bool operator==(const TevShortText& a, const TevShortText& b) { return a.view() == b.view(); }
  friend bool operator==(const TevShortText& a, std::string_view b) { return a.view() == b; }
  friend auto operator<=>(const TevShortText& a, const TevShortText& b) { return a.view() <=> b.view(); }
  friend auto operator<=>(const TevShortText& a, std::string_view b) { return a.view() <=> b; }

 private:
  TevInlineVector<char, 0> bytes_;
};
