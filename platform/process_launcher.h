#pragma once
// Starting external programs. The program path and every argument are
// handed to the system as they are: no shell and no splitting ever
// interprets them, so an argument cannot become a further command.
#include <string>
#include <vector>

class TevProcessLauncher {
 public:
  virtual ~TevProcessLauncher() = default;

  // Starts the program file at path program (not looked up on a search
  // path; a relative path counts from the current directory) with the
  // arguments as its own, in workingDirectory (empty: the current one),
  // and returns without waiting for it. True when the program is running;
  // false when it could not be started (missing, not executable, working
  // folder missing, out of processes).
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory) = 0;
};

// The launcher in use: the system's, unless one was installed.
TevProcessLauncher& TevLauncher();

// Installs a launcher (null restores the system's); returns the one
// installed before, so a test can put it back.
TevProcessLauncher* TevSetLauncher(TevProcessLauncher* launcher);
