#pragma once
// The door and window symbols the build lays beside the program, copied into
// a test's own program directory so that the test reads what users get.
#include <filesystem>

void TevCopyShippedSymbols(const std::filesystem::path& programDirectory);

// The settings of the tests' room: walls 0.2 thick on their centre lines,
// and the next door the shipped "kapi.dio", 0.9 wide and 2.1 high from the
// floor, fitted to its wall.
void TevSetShippedRoomSettings();
