#pragma once
// Fixed-size text fields hold UTF-8; limits are kept without ever splitting
// a character.
#include <cstddef>
#include <string>
#include <string_view>

// Length in bytes of the longest prefix of text that has at most maxBytes
// bytes and ends on a character boundary.
size_t TevUtf8PrefixBytes(std::string_view text, size_t maxBytes);

// Length in bytes of the first maxChars characters of text.
size_t TevUtf8CharsPrefix(std::string_view text, size_t maxChars);

// Number of characters (code points) of text.
size_t TevUtf8Length(std::string_view text);

// Copies text into a field of capacity bytes, NUL included, cut at a
// character boundary. A zero capacity writes nothing.
void TevCopyUtf8Bounded(char* field, size_t capacity, std::string_view text);

// The text cut to at most maxChars characters.
std::string TevUtf8Truncate(std::string_view text, size_t maxChars);

// The UTF-8 bytes of a code point; empty for what is no character (a
// negative code, a surrogate or one past the last plane).
std::string TevUtf8Of(int code);

// The text without its last character.
std::string TevUtf8DropLast(std::string_view text);

// Decodes the character that starts at byte at: its length in bytes, with
// the code point in *code, or 0 for a byte that starts no well-formed
// sequence (a stray continuation, a cut, overlong or surrogate form).
int TevUtf8Decode(std::string_view text, size_t at, char32_t* code);

// Whether the whole text is well-formed UTF-8.
bool TevIsUtf8(std::string_view text);
