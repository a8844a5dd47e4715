/*
 * Maps command numbers to callbacks in one process-wide table, which registration fills and the
 * run and enable queries look up.
 */
#include "view/window_commands.h"

#include <map>
#include <utility>

namespace {

struct Entry {
  TevWindowCommand run;
  TevWindowCommandRule enabled;
};

std::map<int, Entry>& Table() {
  // Built on first use, so code that registers during static initialisation finds it ready
  // whatever the order of the source files.
  static std::map<int, Entry> table;
  return table;
}

}  // namespace

void TevRegisterWindowCommand(int command, TevWindowCommand run, TevWindowCommandRule enabled) {
  Table()[command] = {std::move(run), std::move(enabled)};
}

void TevUnregisterWindowCommand(int command) { Table().erase(command); }

bool TevWindowCommandRegistered(int command) { return Table().count(command) != 0; }

bool TevRunWindowCommand(int command, CTevGraphWindow& window) {
  auto it = Table().find(command);
  // An entry with an empty callback counts as not run, though TevWindowCommandRegistered still
  // reports it.
  if (it == Table().end() || !it->second.run) return false;
  // A copy: the command may register or forget commands while it runs.
  TevWindowCommand run = it->second.run;
  run(window);
  return true;
}

bool TevWindowCommandEnabled(int command, const CTevGraphWindow& window) {
  auto it = Table().find(command);
  if (it == Table().end()) return false;
  return !it->second.enabled || it->second.enabled(window);
}
