#pragma once
// Comma-separated lines of the structural text files. Fields count from 0;
// field n runs from after the n-th comma to the next one or the line's end
// (a comma inside quotes still separates). A field's text loses one
// leading and then one trailing double quote; blanks stay. Numbers read as
// C reads them: leading blanks skipped, up to the first character that does
// not fit, an empty or non-numeric field 0, with a decimal point whatever
// the locale.
#include <string>
#include <string_view>

void TevCsvField(std::string_view line, std::string* out, int index);
double TevCsvDouble(std::string_view line, int index);
// The whole number the field starts with; 0 when it is beyond the int range
// (TevCsvIntFits tells those apart).
int TevCsvInt(std::string_view line, int index);
// True exactly when the field is "+".
bool TevCsvFlag(std::string_view line, int index);

// Whether the field's whole number lies in the int range.
bool TevCsvIntFits(std::string_view line, int index);
// Whether the field's number is finite (or there is none: 0).
bool TevCsvRealFinite(std::string_view line, int index);
// Whether the field's number is finite and its whole part lies in the int
// range (a story number written as a real).
bool TevCsvRealFitsInt(std::string_view line, int index);
