#pragma once
// Texts for file formats that demand the Turkish Windows code page (1254):
// UTF-8 in, one byte per character out.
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
