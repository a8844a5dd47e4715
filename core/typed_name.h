#pragma once
// A member's name typed in place while the member is drawn.
#include <cstddef>
#include <string>

enum : int { TEV_KEY_BACKSPACE = 8, TEV_KEY_ENTER = 13 };

// Backspace drops the last character while more than one remains, so the
// kind's letter stays; a character from the space up is appended while the
// name holds fewer than maxChars characters. True when the name changed;
// Enter and the other control characters are left to the caller.
bool TevTypeIntoMemberName(std::string& name, int ch, size_t maxChars);
