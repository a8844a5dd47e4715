#pragma once
// What the model and the kinds ask of whoever drives them: yes/no questions
// and notices (a refused edit, a file that failed). The caller passes the
// policy in, so the same code asks through message boxes on the desktop and
// takes fixed answers in tests and batch work (model/fixed_answers.h).
// No file of model/, elements/ or structure/ but the modes, commands and
// dialogs shows a message box or calls TevUI() itself
// (tests/model/user_policy_use_test.cpp).
#include <string>

enum class TevNoticeKind { kInformation, kWarning, kError };

// A message is the text of the string table's textId, or text when it is
// not empty: the message formatted (names, paths) from textId, if any.
struct TevQuestion {
  int textId = 0;
  std::string text;
  bool byDefault = false;  // the answer when nobody is there to give one
};

struct TevNotice {
  int textId = 0;
  std::string text;
  TevNoticeKind kind = TevNoticeKind::kInformation;
};

class TevUserPolicy {
 public:
  virtual ~TevUserPolicy() = default;
  // True for yes.
  virtual bool Ask(const TevQuestion& question) = 0;
  virtual void Tell(const TevNotice& notice) = 0;
};

// Tells the file message textId formatted with the path, and the detail
// (the failed step of a save) on a line of its own when there is one.
void TevTellFileFailure(TevUserPolicy& policy, int textId, const std::string& path, TevNoticeKind kind,
                        const std::string& detail = "");
