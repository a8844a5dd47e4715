#pragma once
// A greeting the prompt line shows instead of its text when the current
// wall settings hold four particular values at once. The text is kept
// scrambled in the program and unscrambled only when it is shown.
#include <string>

class TevGeneralSettings;

// True when the wall thickness, height, offset and plaster thickness of
// the wall defaults all hold their trigger values.
bool TevHiddenPromptWanted(const TevGeneralSettings& settings);

// The greeting, unscrambled into a new text.
std::string TevHiddenPromptText();

// The trigger values, for the tests.
struct TevHiddenPromptTrigger {
  double thickness, height, offset, plaster;
};
TevHiddenPromptTrigger TevHiddenPromptTriggerValues();
