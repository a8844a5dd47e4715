/*
 * Converts text between UTF-8 and code page 1254 one character at a time. The page is described as
 * Latin-1 with two exceptions, a table for 0x80 to 0x9F and six replaced letters, and both
 * directions consult the same tables, so they stay each other's inverse. Zero means "no such
 * character" in the single-character functions, which leaves the text functions to tell a real NUL
 * apart.
 */
#include "core/cp1254_text.h"

#include "core/utf8_text.h"

namespace {

// 0x80 to 0x9F; 0 where the page leaves the byte undefined.
constexpr char16_t kHigh80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

// The six Turkish letters that take the places of Latin-1 ones.
struct Turkish {
  char16_t code;
  unsigned char byte;
};
constexpr Turkish kTurkish[] = {{0x011E, 0xD0}, {0x0130, 0xDD}, {0x015E, 0xDE},
                                {0x011F, 0xF0}, {0x0131, 0xFD}, {0x015F, 0xFE}};
constexpr unsigned char kReplaced[] = {0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE};

}  // namespace

unsigned char TevCp1254Byte(char32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  for (const Turkish& t : kTurkish)
    if (t.code == code) return t.byte;
  // From 0xA0 up the page equals Latin-1 except at the replaced places. Without the inner test,
  // code 0xDD would come out as byte 0xDD, which reads back as 0x0130.
  if (code >= 0xA0 && code <= 0xFF) {
    for (unsigned char replaced : kReplaced)
      if (replaced == code) return 0;  // Ð Ý Þ ð ý þ are not in the page
    return static_cast<unsigned char>(code);
  }
  for (int i = 0; i < 32; ++i)
    if (kHigh80[i] != 0 && kHigh80[i] == code) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

void TevAppendCp1254(std::string_view text, std::string& out) {
  char32_t code = 0;
  for (size_t i = 0; i < text.size();) {
    int length = TevUtf8Decode(text, i, &code);
    if (length == 0) {
      out += '?';
      // Stepping one byte, not a whole sequence, finds the next good character again and keeps the
      // loop moving.
      ++i;
      continue;
    }
    unsigned char converted = TevCp1254Byte(code);
    // ASCII, NUL included, passes as it is.
    out += code < 0x80 ? static_cast<char>(code) : converted ? static_cast<char>(converted) : '?';
    i += static_cast<size_t>(length);
  }
}

char32_t TevCp1254Code(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xA0) return kHigh80[byte - 0x80];
  for (const Turkish& t : kTurkish)
    if (t.byte == byte) return t.code;
  return byte;
}

std::string TevCp1254ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    char32_t code = TevCp1254Code(static_cast<unsigned char>(c));
    // An undefined byte such as 0x81 also gives code 0, so the source byte decides: a real NUL is
    // kept, the other becomes '?'.
    out += code != 0 || c == 0 ? TevUtf8Of(static_cast<int>(code)) : std::string("?");
  }
  return out;
}

std::string TevUtf8ToCp1254(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  TevAppendCp1254(text, out);
  return out;
}
