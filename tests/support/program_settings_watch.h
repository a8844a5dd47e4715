#pragma once
// Work run under a watch of the program's structural settings: the test
// fails when the work reads the program's block (TevSS()), as an analysis
// run must read only the block it is handed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/program_settings.h"

inline void TevExpectProgramSettingsUnread(const std::function<void()>& work, const std::string& what) {
  int reads = 0;
  TevWatchProgramSettings(work, [&reads] { ++reads; });
  EXPECT_EQ(reads, 0) << what << " read the program's structural settings instead of the block it was handed";
}
