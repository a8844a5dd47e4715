#pragma once
// Starting the external programs that live in the program directory (the
// frame viewer, the beam program, ...). The program runs on its own: it is
// started in the program directory and not waited for.
#include <string>
#include <vector>

// "%s programı çalıştırılamadı."
constexpr int TEV_STR_PROGRAM_NOT_STARTED = 23300;

// The argument text cut into words at blanks and tabs: the words a caller
// writes ("LAUNCHWORD beam.lnk") become the program's arguments one by one.
// Nothing else is interpreted: no quotes, no escapes, no shell.
std::vector<std::string> TevSplitArguments(const std::string& text);

// Starts the program file (named with a leading separator, "\frame.exe")
// of the program directory with the words of the argument text as its
// arguments. On failure shows text 23300 with the program's name and
// returns false.
bool TevRunProgram(const std::string& program, const std::string& arguments);
