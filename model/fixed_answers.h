#pragma once
// The policy of tests and batch work: questions are answered from a script,
// then by a fixed rule, and everything asked and told is recorded. It never
// opens a dialog.
#include <deque>
#include <initializer_list>
#include <vector>

#include "model/user_policy.h"

class TevFixedAnswers final : public TevUserPolicy {
 public:
  enum class Rule { kDefaults, kAlwaysYes, kAlwaysNo };

  explicit TevFixedAnswers(Rule rule = Rule::kDefaults) : rule_(rule) {}

  // Answers the next questions in order, before the rule applies.
  void Script(std::initializer_list<bool> answers) { script_.insert(script_.end(), answers); }

  bool Ask(const TevQuestion& question) override;
  void Tell(const TevNotice& notice) override { notices_.push_back(notice); }

  const std::vector<TevQuestion>& Questions() const { return questions_; }
  const std::vector<TevNotice>& Notices() const { return notices_; }
  // Scripted answers no question took.
  size_t ScriptLeft() const { return script_.size(); }

 private:
  Rule rule_;
  std::deque<bool> script_;
  std::vector<TevQuestion> questions_;
  std::vector<TevNotice> notices_;
};
