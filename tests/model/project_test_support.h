#pragma once
// Shared by the project and story tests: a fixture that installs the
// resources, a scripted user interface and a temporary folder and puts the
// program-wide settings back afterwards; windows and a story-file format
// that record what the project asks of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "core/messages.h"
#include "core/replace_file.h"
#include "core/save_group.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/project_windows.h"
#include "model/story.h"
#include "model/story_file_format.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

// Records the calls the project makes on its windows.
class RecordingWindows final : public TevProjectWindows {
 public:
  RecordingWindows() : previous_(TevSetProjectWindows(this)) {}
  ~RecordingWindows() override { TevSetProjectWindows(previous_); }

  void StoryOpened(TevStory& story, bool maximize) override {
    calls.push_back("open " + story.Name() + (maximize ? " max" : ""));
  }
  void StoryClosing(TevStory& story) override { calls.push_back("close " + story.Name()); }
  void StoryDrawingRead(TevStory& story) override { calls.push_back("read " + story.Name()); }
  void EnterWorkingMode(TevStory& story, int mode) override {
    // The project's mode is still the old one while its windows switch.
    calls.push_back("enter " + story.Name() + " " + std::to_string(mode) + " from " +
                    std::to_string(story.Project()->WorkingMode()));
  }
  void RegenerateStory(TevStory& story) override { calls.push_back("regenerate " + story.Name()); }
  void WorkingModeChanged(int mode) override { calls.push_back("mode " + std::to_string(mode)); }

  std::vector<std::string> calls;

 private:
  TevProjectWindows* previous_;
};

// A story-file format that keeps "files" as a line count in a text file:
// enough to see which drawing went to which file.
class FakeStoryFiles final : public TevStoryFileFormat {
 public:
  FakeStoryFiles() : previous_(TevSetStoryFileFormat(this)) {}
  ~FakeStoryFiles() override { TevSetStoryFileFormat(previous_); }

  bool Load(TevStory&, TevDrawing& drawing, const std::string& path) override {
    loaded.push_back(path);
    if (failLoads) return false;
    drawing.SetNamingCounter(TEV_NAME_COLUMN, static_cast<int32_t>(TevTempFolder::Read(path).size()));
    return true;
  }
  bool Save(const TevStory& story, const TevDrawing&, const std::string& path, TevSaveGroup& group,
            TevUserPolicy& policy) override {
    saved.push_back(path);
    TevReplaceFile out;
    bool ok = !failSaves && out.Begin(path) && out.Write(story.Name().data(), story.Name().size()) &&
              group.Add(out, path);
    if (!ok) TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, path, TevNoticeKind::kError);
    return ok;
  }

  std::vector<std::string> loaded, saved;
  bool failLoads = false;
  bool failSaves = false;

 private:
  TevStoryFileFormat* previous_;
};

class ProjectTestBase : public ::testing::Test {
 protected:
  // The texts are there before any fixture member makes a project.
  ProjectTestBase() {
    std::string error;
    EXPECT_TRUE(TevLoadProgramResources(&error)) << error;
    TevRegisterLineEntity();
  }
  void SetUp() override {
    general_ = TevGS();
    structural_ = TevSS();
    pens_ = TevPens();
  }
  void TearDown() override {
    TevGS() = general_;
    TevSS() = structural_;
    TevPens() = pens_;
  }

  // Structural settings: the number at and below which stories count as
  // basements for the lateral loads.
  static void SetStructuralBase(int32_t number) {
    TevStructSubView(TevSS(), TevStructSub::kMaterials)
        .SetInt(TevMaterials::kEquivalentLoadStoryLimit, number);
  }

  // Adds a line between two points to a drawing, as drawing it would.
  static TEV_LINE_ENTITY* AddLine(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
    return TevAddLineEntity(drawing, {x0, y0}, {x1, y1});
  }

  // Expects one notice with text number textId filled with the path, told
  // since the count given.
  void ExpectMessage(size_t before, int textId, const std::string& path) {
    ASSERT_EQ(policy_.Notices().size(), before + 1);
    std::string text;
    TevFormatStringId(text, textId, path.c_str());
    EXPECT_EQ(policy_.Notices().back().text, text);
    EXPECT_EQ(policy_.Notices().back().textId, textId);
  }

  TevScriptedUserInterface ui_;  // fails the test on any box: the project tells policy_
  TevFixedAnswers policy_;
  TevTempFolder folder_;

 private:
  TevGeneralSettings general_;
  TevStructSettings structural_;
  TevPenTable pens_;
};
