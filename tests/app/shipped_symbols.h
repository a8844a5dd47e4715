#pragma once
// The door and window symbols the build lays beside the program, copied into
// a test's own program directory so that the test reads what users get.
#include <filesystem>

void TevCopyShippedSymbols(const std::filesystem::path& programDirectory);
