/*
 * Keeps each settings record as a function-local static, built on the first call and handed out by
 * reference. TevSS() also calls the watch that TevWatchProgramSettings holds in force while its
 * work runs.
 */
#include "model/program_settings.h"

#include "model/general_settings.h"
#include "model/pen_table.h"

TevGeneralSettings& TevGS() {
  static TevGeneralSettings settings;
  return settings;
}

namespace {

// The watch in force; null in the program.
const std::function<void()>* g_structuralWatch = nullptr;

}  // namespace

TevStructSettings& TevSS() {
  if (const std::function<void()>* watch = g_structuralWatch) [[unlikely]] {
    g_structuralWatch = nullptr;  // what the watch itself reads is not watched
    (*watch)();
    g_structuralWatch = watch;
  }
  // The lambda runs once, so the first caller already gets a built block.
  static TevStructSettings settings = [] {
    TevStructSettings block;
    TevBuildStructSettings(block);
    return block;
  }();
  return settings;
}

TevPenTable& TevPens() {
  static TevPenTable pens;
  return pens;
}

void TevResetProgramSettings() {
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
}

void TevWatchProgramSettings(const std::function<void()>& work, const std::function<void()>& onRead) {
  struct Restore {
    const std::function<void()>* previous;
    ~Restore() { g_structuralWatch = previous; }
  } restore{g_structuralWatch};
  // Restore has saved the outer watch by now, so a nested call puts that one back, not null.
  g_structuralWatch = &onRead;
  work();
}
