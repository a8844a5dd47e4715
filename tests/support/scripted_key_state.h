#pragma once
// A key state for headless tests: the test presses and releases keys by
// hand. Installed for its lifetime.
#include <map>
#include <set>

#include "platform/key_state.h"

class TevScriptedKeyState final : public TevKeyState {
 public:
  TevScriptedKeyState();
  ~TevScriptedKeyState() override;

  // The key goes down (and counts as pressed until the next query).
  void Press(int virtualKey);
  void Release(int virtualKey);
  // A press and release between two queries, as a quick tap is seen.
  void Tap(int virtualKey);

  bool IsDown(int virtualKey) const override { return down_.count(virtualKey) != 0; }
  bool PressedSinceLastQuery(int virtualKey) override;

  // How often each key's press mark was asked for.
  int Queries(int virtualKey) const;

 private:
  TevKeyState* previous_;
  std::set<int> down_;
  std::set<int> pressed_;
  std::map<int, int> queries_;
};
