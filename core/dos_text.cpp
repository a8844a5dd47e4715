/*
 * Turns imported bytes into UTF-8: NULs go first, text that is then valid UTF-8 is returned, and
 * the rest passes through the letter table, when asked, before the code-page conversion.
 */
#include "core/dos_text.h"

#include "core/cp1254_text.h"
#include "core/utf8_text.h"

unsigned char TevDosTurkishToWindows(unsigned char byte) {
  struct Move {
    unsigned char dos, windows;
  };
  static constexpr Move kMoves[] = {{128, 199}, {129, 252}, {135, 231}, {141, 253}, {148, 246}, {152, 221},
                                    {153, 214}, {154, 220}, {158, 222}, {159, 254}, {166, 208}, {167, 240}};
  for (const Move& m : kMoves)
    if (m.dos == byte) return m.windows;
  return byte;
}

std::string TevImportedTextToUtf8(std::string_view bytes, bool convertTurkish) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\0') text += convertTurkish && c == '\t' ? ' ' : c;
  // Tested before letters are moved, since moving would alter bytes inside multi-byte UTF-8
  // characters.
  if (TevIsUtf8(text)) return text;
  if (convertTurkish)
    for (char& c : text) c = static_cast<char>(TevDosTurkishToWindows(static_cast<unsigned char>(c)));
  return TevCp1254ToUtf8(text);
}
