#include "tests/support/scripted_user_interface.h"

#include <gtest/gtest.h>

TevScriptedUserInterface::TevScriptedUserInterface() : previous_(TevSetUI(this)) {}

TevScriptedUserInterface::~TevScriptedUserInterface() {
  TevSetUI(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected message box(es) never shown";
}

void TevScriptedUserInterface::ExpectBox(int answer) { answers_.push_back(answer); }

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
