#pragma once
// Text files from other programs: well-formed UTF-8 is taken as it stands;
// anything else is an old Turkish file, in the DOS code page (857) or the
// Windows one (1254).
#include <string>
#include <string_view>

// The Windows code page place of one of the twelve Turkish letters of the
// DOS code page (Ç ü ç ı ö İ Ö Ü Ş ş Ğ ğ); every other byte as it is.
unsigned char TevDosTurkishToWindows(unsigned char byte);

// The bytes of a text file as UTF-8. A file that is not UTF-8 is read in
// the Windows page, its DOS Turkish letters first moved to their Windows
// places when convertTurkish is on. With convertTurkish on, tabs become
// blanks whatever the encoding. NUL bytes, which no text holds, are left out.
std::string TevImportedTextToUtf8(std::string_view bytes, bool convertTurkish);
