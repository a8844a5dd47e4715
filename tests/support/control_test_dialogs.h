#pragma once
// Dialogs of the tests' own for the shared controls: one that holds a
// colour button and a font button, a tall dialog of three pages drawn one
// under the other for the tab strip, and one with a table of the
// fast-copy layout.
#include <string>

constexpr int kHostDialog = 900;
constexpr int kColorButtonId = 200;
constexpr int kFontButtonId = 201;
constexpr int kTabDialog = 901;
constexpr int kTableDialog = 902;
constexpr int kTableId = 300;

// Adds them to the resources in use; false with a message when they clash.
bool TevAddControlTestDialogs(std::string* error);
