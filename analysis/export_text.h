#pragma once
// What the analyses' text exports for programs outside share: reals in
// the "C" locale, and the file written through the one save path, so a
// failed write leaves an older file as it was.
#include <string>

// A real with a printf pattern in the "C" locale; a value that rounds to
// zero has no sign.
std::string TevFormatReal(const char* pattern, double value);
// Writes text to path through the save routine; false on any failure.
bool TevWriteTextFile(const std::string& path, const std::string& text);
