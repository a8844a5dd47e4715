#pragma once
// Reading text files line by line, as the imports do: a line is at most
// 1023 characters (a longer one arrives in pieces of 1023 over successive
// calls) and loses its line feed; a carriage return before it stays.
#include <cstdio>
#include <string>

// Reads the next line (or piece) into dest: true when one was read. At the
// end of the file or on a read error returns false and leaves dest as it
// was.
bool TevReadTextLine(std::FILE* stream, std::string& dest);

// The number at the start of the next line (leading blanks skipped), or 0
// when the line holds none or there is no line. Numbers are read with a
// decimal point whatever the process locale says; integers beyond the int
// range are clamped.
int TevReadTextInt(std::FILE* stream);
double TevReadTextDouble(std::FILE* stream);
