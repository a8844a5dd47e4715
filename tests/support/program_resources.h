#pragma once
// The program's compiled-in resources loaded for a test fixture: a member
// constructed before the fixture's others; the test checks `loaded`.

#include <string>

#include "platform/program_resources.h"

struct TevTestProgramResources {
  TevTestProgramResources() {
    std::string error;
    loaded = TevLoadProgramResources(&error);
  }
  bool loaded;
};
