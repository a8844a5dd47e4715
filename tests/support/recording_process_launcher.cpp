/*
 * Puts itself in place as the launcher when built and hands the place back to the one it displaced
 * when destroyed, so nested instances must end in reverse order.
 */
#include "tests/support/recording_process_launcher.h"

TevRecordingProcessLauncher::TevRecordingProcessLauncher(bool result)
    : previous_(TevSetLauncher(this)), result_(result) {}

TevRecordingProcessLauncher::~TevRecordingProcessLauncher() { TevSetLauncher(previous_); }

bool TevRecordingProcessLauncher::Start(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const std::string& workingDirectory) {
  calls_.push_back({program, arguments, workingDirectory});
  return result_;
}
