/*
 * Measures, cuts, encodes and decodes UTF-8 held in byte strings. The counting and cutting
 * functions only tell continuation bytes from the rest, so they also give an answer for malformed
 * text; TevUtf8Decode checks the form strictly, and TevIsUtf8 walks a text with it.
 */
#include "core/utf8_text.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence that starts with lead, 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms; leads above 0xF4
  // would pass the last code point.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

size_t TevUtf8PrefixBytes(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // For the bytes 61 C5 9F and a limit of 2, text[2] is a continuation byte, so the cut moves back
  // from 2 to 1 and drops the whole letter.
  size_t end = maxBytes;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return end;
}

size_t TevUtf8CharsPrefix(std::string_view text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Stopping at the next character's lead byte keeps all continuation bytes of the last
    // character counted.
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
  // The text ends at its first NUL. Without one, find gives npos and min turns that into the size.
  size_t n = TevUtf8PrefixBytes(text.substr(0, std::min(text.size(), text.find('\0'))), capacity - 1);
  std::memcpy(field, text.data(), n);
  // Zeroing the rest ends the string and clears whatever the field held before.
  std::memset(field + n, 0, capacity - n);
}

std::string TevUtf8Truncate(std::string_view text, size_t maxChars) {
  return std::string(text.substr(0, TevUtf8CharsPrefix(text, maxChars)));
}

std::string TevUtf8Of(int code) {
  std::string out;
  auto c = static_cast<unsigned>(code);
  if (code < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Code point 0x15F gives C5 here, from its top bits 5, and 9F below, from its low six bits 1F.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string TevUtf8DropLast(std::string_view text) {
  size_t length = TevUtf8Length(text);
  // The test for zero keeps the unsigned length - 1 from wrapping round on an empty text.
  return std::string(text.substr(0, TevUtf8CharsPrefix(text, length == 0 ? 0 : length - 1)));
}

int TevUtf8Decode(std::string_view text, size_t at, char32_t* code) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The byte is read before any length check, so at must be less than text.size().
  unsigned char lead = byte(at);
  int length = SequenceLength(lead);
  if (length == 0 || at + static_cast<size_t>(length) > text.size()) return 0;
  char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (int k = 1; k < length; ++k) {
    unsigned char next = byte(at + static_cast<size_t>(k));
    if (!IsContinuation(next)) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong two-byte forms were already stopped by the lead byte. The bytes E0 80 80 get this
  // far, decode to 0 and are refused for being below 0x800.
  if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
    return 0;
  *code = c;
  return length;
}

bool TevIsUtf8(std::string_view text) {
  char32_t code = 0;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    int length = TevUtf8Decode(text, i, &code);
    if (length == 0) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}
