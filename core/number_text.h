#pragma once
// Numbers as the dialogs and info texts show them: trailing zeros removed,
// decimals cut, rounding; and reading a number back from a text, always
// with a decimal point whatever the user's locale.
#include <string>
#include <string_view>

// Removes leading blanks; when the text holds a ".", removes trailing "0"s
// and then a trailing "." (the first character always stays).
void TevTrimNumberText(std::string& text);

// Keeps at most n characters after the first "," or "."; n <= 0 cuts at the
// separator itself. A text without a separator stays whole.
void TevTruncateDecimals(std::string& text, int n);

// The value with exactly `decimals` decimals (0 to 17), as "%.*f" writes it
// in the "C" locale whatever the process locale, into out; returns the
// length. out holds TEV_FIXED_TEXT_SIZE characters: larger magnitudes and
// more decimals give an empty text.
constexpr size_t TEV_FIXED_TEXT_SIZE = 48;
size_t TevFormatFixed(double value, int decimals, char* out);

// printf into a text in the "C" locale whatever the process locale: the
// records of the text files other programs read.
std::string TevFormatC(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Formats the value with the printf pattern and trims the result.
std::string TevFormatTrimmed(double value, const char* pattern);

// The value rounded half away from zero to n decimals. Values whose scaled
// form does not fit a 32-bit integer are rounded without that step.
double TevRoundDecimals(double value, int n);

// Metres as the whole centimetres a size label shows, rounded half away
// from zero; 0 for a value beyond int range or not a number.
int TevLabelCentimetres(double metres);

// The value of the first run of digits in the text; 0 when there is none.
int TevParseFirstNumber(const std::string& text);

// Largest, smallest and largest-magnitude (sign kept, first of equal
// magnitudes) of count values; 0 for no values.
double TevLargestOf(int count, const double* values);
double TevSmallestOf(int count, const double* values);
double TevMaxAbsOf(int count, const double* values);

// Moves a dependent value along with its master: a dependent equal to the
// master (or to half of it) keeps that relation; the master becomes value.
void TevFollowValue(double* dependent, double* master, double value);

// Reads the leading decimal number of a text as the C library's conversion
// does in the "C" locale, but never "inf", "nan" or hexadecimal forms:
// leading white space, a sign, digits with one ".", an exponent. Returns 0
// when the text does not begin with a number; used (if given) receives the
// number of characters read (0 then).
double TevParseDouble(std::string_view text, size_t* used = nullptr);
