/*
 * Plays the user for code that asks through the interface service. Message boxes, file, colour and
 * modal dialogs each have a queue of their own, filled by the test beforehand and used up from the
 * front. A request is recorded first, then answered; one that finds its queue empty adds a test
 * failure and still gets an answer, so the code under test runs on. Order is checked within a
 * queue, not between them.
 */
#include "tests/support/scripted_user_interface.h"

#include <gtest/gtest.h>

#include "platform/resource_script.h"

TevScriptedUserInterface::TevScriptedUserInterface() : previous_(TevSetUI(this)) {}

TevScriptedUserInterface::~TevScriptedUserInterface() {
  TevSetUI(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected message box(es) never shown";
  EXPECT_TRUE(files_.empty()) << files_.size() << " expected file dialog(s) never shown";
  EXPECT_TRUE(colors_.empty()) << colors_.size() << " expected colour dialog(s) never shown";
  EXPECT_TRUE(dialogs_.empty()) << dialogs_.size() << " expected dialog(s) never run";
}

void TevScriptedUserInterface::ExpectDialog(int templateId, DialogScript script) {
  dialogs_.emplace_back(templateId, std::move(script));
}

int TevScriptedUserInterface::RunDialog(int templateId, TevWindowHandle parent,
                                        TevDialogHandler& handler) {
  dialogParents_.push_back(parent);
  const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
  // An unknown template gives -1 and leaves the queue alone, so a script waiting for it is
  // reported by the destructor.
  if (!dialog) return -1;
  if (dialogs_.empty() || dialogs_.front().first != templateId) {
    ADD_FAILURE() << "unexpected dialog " << templateId;
    return TEV_IDCANCEL;
  }
  // Taken off the queue before it runs, so a dialog opened from within this script meets the next
  // entry, not this one again.
  DialogScript script = std::move(dialogs_.front().second);
  dialogs_.pop_front();
  TevMemoryDialogWindow window(*dialog, handler);
  window.Initialise();
  if (script) script(window);
  if (!window.Ended()) {
    ADD_FAILURE() << "dialog " << templateId << " was left open by its script";
    return TEV_IDCANCEL;
  }
  return window.Result();
}

// Takes no queue entry and runs no script: the caller owns the initialised window and works it
// directly.
std::unique_ptr<TevDialogWindow> TevScriptedUserInterface::CreateDialogWindow(
    int templateId, TevWindowHandle, TevDialogHandler& handler) {
  const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
  if (!dialog) return nullptr;
  auto window = std::make_unique<TevMemoryDialogWindow>(*dialog, handler);
  window->Initialise();
  return window;
}

void TevScriptedUserInterface::ExpectBox(int answer) { answers_.push_back(answer); }

void TevScriptedUserInterface::ExpectFile(const std::string& path) { files_.push_back(path); }

bool TevScriptedUserInterface::ChooseFile(const TevFileDialogSpec& spec, std::string* path) {
  fileDialogs_.push_back(spec);
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: " << spec.title;
    return false;
  }
  std::string answer = files_.front();
  files_.pop_front();
  // Cancelling leaves the caller's path as it was.
  if (answer.empty()) return false;
  *path = answer;
  return true;
}

void TevScriptedUserInterface::ExpectColor(std::optional<uint32_t> colour) { colors_.push_back(colour); }

bool TevScriptedUserInterface::ChooseColor(TevWindowHandle, uint32_t initial, uint32_t* chosen) {
  colorDialogs_.push_back(initial);
  if (colors_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog";
    return false;
  }
  std::optional<uint32_t> answer = colors_.front();
  colors_.pop_front();
  // Only an empty optional cancels; a queued 0 is a colour like any other and is handed back.
  if (!answer) return false;
  *chosen = *answer;
  return true;
}

int TevScriptedUserInterface::MessageBox(TevWindowHandle owner, const std::string& text,
                                         const std::string& caption, unsigned style) {
  boxes_.push_back({owner, text, caption, style});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box: [" << caption << "] " << text;
    return TevCautiousAnswer(style);
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void TevScriptedUserInterface::Beep(unsigned iconStyle) { beeps_.push_back(iconStyle); }
