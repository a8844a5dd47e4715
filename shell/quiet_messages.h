#pragma once
// Work that runs with nobody to answer a message box (the automatic save):
// its boxes are held back, answered with the cautious button, and the
// first one's text is handed to the caller to show where it does not stop
// the user (the prompt line).
#include <functional>
#include <string>

// Runs the work; the text of the first box it would have shown, or empty.
std::string TevQuietly(const std::function<void()>& work);
