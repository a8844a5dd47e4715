#include "core/utf8_text.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t TevUtf8PrefixBytes(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  size_t end = maxBytes;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return end;
}

size_t TevUtf8CharsPrefix(std::string_view text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (chars == maxChars) return i;
    ++chars;
  }
  return text.size();
}

size_t TevUtf8Length(std::string_view text) {
  size_t chars = 0;
  for (char c : text)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++chars;
  return chars;
}

void TevCopyUtf8Bounded(char* field, size_t capacity, std::string_view text) {
  if (capacity == 0) return;
  size_t n = TevUtf8PrefixBytes(text.substr(0, std::min(text.size(), text.find('\0'))), capacity - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, capacity - n);
}

std::string TevUtf8Truncate(std::string_view text, size_t maxChars) {
  return std::string(text.substr(0, TevUtf8CharsPrefix(text, maxChars)));
}
