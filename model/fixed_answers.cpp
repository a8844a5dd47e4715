/*
 * Records each question before answering it; a scripted answer is used up by the question that
 * takes it.
 */
#include "model/fixed_answers.h"

bool TevFixedAnswers::Ask(const TevQuestion& question) {
  questions_.push_back(question);
  if (!script_.empty()) {
    bool answer = script_.front();
    script_.pop_front();
    return answer;
  }
  switch (rule_) {
    case Rule::kAlwaysYes: return true;
    case Rule::kAlwaysNo: return false;
    case Rule::kDefaults: break;
  }
  return question.byDefault;
}
