/*
 * Checks how a TevFixedAnswers policy, set up with a rule, answers the questions it is asked. Each
 * row makes a fresh policy, queues its script, puts three questions to it and compares the
 * answers. Afterwards the script must be used up and the questions must be on record.
 */
#include "model/fixed_answers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Scripted answers come first, in order; then the rule answers, the
// question's own default for kDefaults. Everything asked is recorded.
TEST(FixedAnswers, ScriptThenRuleDecide) {
  // Opposite defaults tell kDefaults from the two constant rules.
  const TevQuestion yesByDefault{1, "", true}, noByDefault{2, "formatted", false};
  struct Case {
    const char* what;
    TevFixedAnswers::Rule rule;
    std::vector<bool> script;
    std::vector<bool> answers;  // to yesByDefault, noByDefault, yesByDefault
  } cases[] = {
      {"defaults", TevFixedAnswers::Rule::kDefaults, {}, {true, false, true}},
      {"always yes", TevFixedAnswers::Rule::kAlwaysYes, {}, {true, true, true}},
      {"always no", TevFixedAnswers::Rule::kAlwaysNo, {}, {false, false, false}},
      {"script first", TevFixedAnswers::Rule::kAlwaysYes, {false, true}, {false, true, true}},
      {"script before defaults", TevFixedAnswers::Rule::kDefaults, {false}, {false, false, true}},
  };
  for (const Case& c : cases) {
    TevFixedAnswers policy(c.rule);
    // Script is called once per answer, so later calls must add to the queue.
    for (bool answer : c.script) policy.Script({answer});
    std::vector<bool> answers;
    for (const TevQuestion* q : {&yesByDefault, &noByDefault, &yesByDefault}) answers.push_back(policy.Ask(*q));
    EXPECT_EQ(answers, c.answers) << c.what;
    EXPECT_EQ(policy.ScriptLeft(), 0u) << c.what;
    ASSERT_EQ(policy.Questions().size(), 3u) << c.what;
    EXPECT_EQ(policy.Questions()[1].text, "formatted") << c.what;
  }
}

}  // namespace
