#pragma once
// A process launcher for tests: records what would have been started and
// answers with a set result, starting nothing. Installed for its lifetime.
#include <string>
#include <vector>

#include "platform/process_launcher.h"

class TevRecordingProcessLauncher final : public TevProcessLauncher {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
  };

  explicit TevRecordingProcessLauncher(bool result = true);
  ~TevRecordingProcessLauncher() override;

  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingDirectory) override;

  void SetResult(bool result) { result_ = result; }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  TevProcessLauncher* previous_;
  bool result_;
  std::vector<Call> calls_;
};
