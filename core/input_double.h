#pragma once
// Asking the user for one number.
#include <optional>

#include "platform/user_interface.h"

constexpr int TEV_STR_ENTER_NEW_VALUE = 24090;  // "Yeni değeri girin:"

// Shows the one-line input dialog with the prompt text promptId (-1: the
// default prompt) and the default value written out, over owner (the main
// window when null). Returns the number typed (a decimal comma read as the
// point; OK refuses text that is no number, and an empty box when
// keepWhenZero is set, else it gives 0), or the default after Cancel, or
// after OK with a value within 1e-7 of zero when keepWhenZero is set. The
// focus goes back to owner when given.
double TevInputDouble(double defaultValue, bool keepWhenZero, TevWindowHandle owner,
                      int promptId = -1);

// The same dialog for a caller that must tell a cancelled answer from a
// typed one: the number typed (zero included; an empty box is refused), or
// nothing after Cancel.
std::optional<double> TevAskDouble(double defaultValue, TevWindowHandle owner, int promptId = -1);
