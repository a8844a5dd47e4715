/*
 * Stores a handler and a state rule under each command number and looks them up when a command
 * runs or its state is asked.
 */
#include "shell/command_table.h"

void TevCommandTable::Add(int command, Handler handler, StateRule rule) {
  entries_[command] = {std::move(handler), std::move(rule)};
}

void TevCommandTable::Add(std::initializer_list<int> commands, const Handler& handler,
                          const StateRule& rule) {
  for (int command : commands) Add(command, handler, rule);
}

bool TevCommandTable::Dispatch(int command) const {
  auto it = entries_.find(command);
  // The tests run left to right, so an unknown command or an empty handler gives false before
  // anything is called.
  return it != entries_.end() && it->second.handler && it->second.handler(command);
}

TevCommandState TevCommandTable::State(int command) const {
  auto it = entries_.find(command);
  // An entry with an empty handler is disabled whatever its rule says, in step with Dispatch,
  // which would not run it.
  if (it == entries_.end() || !it->second.handler) return Enabled(false);
  return it->second.rule ? it->second.rule(command) : Enabled(true);
}

TevCommandTable::Handler TevCommandTable::Runs(std::function<void()> action) {
  return [action = std::move(action)](int) {
    action();
    return true;
  };
}
