#pragma once
// The system's launcher on POSIX. The program is started through a
// short-lived intermediate process that ends at once, so the program is
// adopted by the system's reaper and never lingers as our zombie, and
// nothing waits for it. It runs in a session of its own, with default
// signal handling and none of our open files. A pipe that closes on exec
// tells whether the start really succeeded.
#include "platform/process_launcher.h"

class TevPosixProcessLauncher final : public TevProcessLauncher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingDirectory) override;
};
