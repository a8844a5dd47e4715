#pragma once
// The lines of a text file another program wrote, as the imports read
// them: the bytes taken as TevImportedTextToUtf8 takes them (Turkish
// letters of the DOS page converted), each line without its LF or CR LF
// ending, a line longer than 1023 bytes read as several (cut between
// characters), a last line without an ending read like the others.
#include <string>
#include <vector>

// The whole file's bytes; false when it cannot be read.
bool TevReadFileBytes(const std::string& path, std::string* bytes);

bool TevReadTextFileLines(const std::string& path, std::vector<std::string>* lines);
