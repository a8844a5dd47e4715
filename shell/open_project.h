#pragma once
// The project the application holds open: a TevProject answering what the
// shell asks of it.
#include <memory>

#include "model/project.h"
#include "shell/shell_project.h"
#include "view/message_box_policy.h"

class TevOpenProject final : public TevShellProject {
 public:
  explicit TevOpenProject(std::unique_ptr<TevProject> project) : project_(std::move(project)) {}

  TevProject& Project() const { return *project_; }

  int WorkingMode() const override { return project_->WorkingMode(); }
  void ToggleWorkingMode() override { project_->ToggleWorkingMode(); }
  std::string Path() const override { return project_->FilePath(); }
  void SetPath(const std::string& path) override { project_->SetFilePath(path); }
  std::string Name() const override { return project_->Name(); }
  // A project that was never saved has no file to write.
  void WriteProjectFile() override {
    if (!project_->FilePath().empty()) project_->Save(project_->FilePath(), false, TevMessageBoxes());
  }
  bool MatchesStoryFiles() const override;

 private:
  std::unique_ptr<TevProject> project_;
};
