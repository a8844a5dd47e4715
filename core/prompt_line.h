#pragma once
// The prompt line: one line of text the program shows under the drawing
// (what a mode expects next, what an undo took back). The shell installs
// where the text goes; without it texts go nowhere, so model code can
// report headless.
#include <functional>
#include <string>

using TevPromptSink = std::function<void(const std::string& text)>;

// Installs the receiver of prompt texts and returns the one it replaces.
TevPromptSink TevSetPromptSink(TevPromptSink sink);

// Shows a ready text.
void TevShowPromptText(const std::string& text);

// Shows string-table text id (an empty line when there is none).
void TevShowPrompt(int id);

// The text last shown through the two above, and how many texts they have
// shown so far: a step that moved the count said something.
const std::string& TevShownPrompt();
unsigned long TevPromptCount();

// The entity pane beside the prompt line: the name or kind of the entity
// under a resting mouse. Installed and shown the same way.
TevPromptSink TevSetEntityInfoSink(TevPromptSink sink);
void TevShowEntityInfo(const std::string& text);
