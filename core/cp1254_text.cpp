#include "core/cp1254_text.h"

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

// The length of the UTF-8 sequence that starts with lead, 0 for a byte
// that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

unsigned char TevCp1254Byte(char32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  for (const Turkish& t : kTurkish)
    if (t.code == code) return t.byte;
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
  size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    int length = SequenceLength(lead);
    bool whole = length > 0 && i + static_cast<size_t>(length) <= text.size();
    char32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; whole && k < length; ++k) {
      unsigned char next = byte(i + static_cast<size_t>(k));
      if ((next & 0xC0) != 0x80) whole = false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    if (whole && ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
                  (length == 4 && (code < 0x10000 || code > 0x10FFFF))))
      whole = false;
    if (!whole) {
      out += '?';
      ++i;
      continue;
    }
    unsigned char converted = TevCp1254Byte(code);
    out += converted ? static_cast<char>(converted) : '?';
    i += static_cast<size_t>(length);
  }
}

std::string TevUtf8ToCp1254(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  TevAppendCp1254(text, out);
  return out;
}
