#pragma once
// The one table through which every command of the main frame runs: a
// command number leads to its handler and to the rule that enables its menu
// items and buttons. The shell fills it with its own commands; the file,
// drawing and editing commands add theirs.
//
// A command goes to the active child window first, then to the frame's
// table, then to the application's; its state (enabled, checked) is decided
// in the same order. The desktop asks for the states of a menu's items as
// the menu opens, and for all of them at idle time (the toolbars).
#include <functional>
#include <map>

#include "platform/frame_window.h"

class TevCommandTable {
 public:
  // Returns whether it handled the command (false lets it go on).
  using Handler = std::function<bool(int command)>;
  using StateRule = std::function<TevCommandState(int command)>;

  // Replaces what the command had. Without a rule the command is enabled.
  void Add(int command, Handler handler, StateRule rule = {});
  // The same handler and rule for every command of a list.
  void Add(std::initializer_list<int> commands, const Handler& handler, const StateRule& rule = {});
  bool Has(int command) const { return entries_.count(command) != 0; }

  // Runs the command's handler; false when it has none or it declined.
  bool Dispatch(int command) const;
  // A command nobody handles is disabled.
  TevCommandState State(int command) const;

  // Rules in common use.
  static TevCommandState Enabled(bool enabled) { return {enabled, false, false, {}}; }
  // A handler that runs the action and says it handled the command.
  static Handler Runs(std::function<void()> action);

 private:
  struct Entry {
    Handler handler;
    StateRule rule;
  };
  std::map<int, Entry> entries_;
};
