#pragma once
// Texts for file formats that use the Turkish Windows code page (1254):
// UTF-8 in, one byte per character out, and back.
#include <string>
#include <string_view>

// The byte of a code point in code page 1254, or 0 when the page has none
// (NUL itself is 0 too).
unsigned char TevCp1254Byte(char32_t code);

// The text in code page 1254. A character the page does not hold, and every
// byte of a malformed UTF-8 sequence, becomes '?': a reader sees at once
// that something was left out, and the pairs of a line-based file keep
// their lines.
std::string TevUtf8ToCp1254(std::string_view text);
// Appends the converted text to out.
void TevAppendCp1254(std::string_view text, std::string& out);

// The code point of a byte of the page; 0 for the bytes it leaves
// undefined (and for NUL).
char32_t TevCp1254Code(unsigned char byte);

// Text in code page 1254 as UTF-8; an undefined byte becomes '?', as a
// character the page lacks does the other way, so texts read and written
// again stay the same.
std::string TevCp1254ToUtf8(std::string_view text);
