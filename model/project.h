#pragma once
// The open project: its stories from the top story down to the lowest
// basement, the working mode and the counters that keep entity handles and
// node numbers unique across all its stories, its name and path, the
// project information, the stored sections, the modal summaries and a few
// analysis settings. Its file holds the program-wide settings blocks, the
// project's data and one record per story; each story's drawing lives in a
// file of its own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/modal_results.h"
#include "model/section_definition.h"

class GPD_FILE;
class TEV_ENTITY;
class TEV_FILE;
class TevGeneralSettings;
class TevStory;
class TevUserPolicy;
struct TevStoredSettings;

// The seven texts of the project information, in their order.
enum : int {
  TEV_INFO_PROVINCE, TEV_INFO_DISTRICT, TEV_INFO_MAP_SHEET, TEV_INFO_BLOCK, TEV_INFO_PARCEL,
  TEV_INFO_USE, TEV_INFO_BUILDING_TYPE, TEV_INFO_COUNT,
};

class TevProject {
 public:
  static constexpr size_t kNameChars = 1999;
  static constexpr size_t kInfoChars = 49;

  // A new project with one story, the ground story "ZEMİN KAT".
  explicit TevProject(const std::string& name);
  ~TevProject();
  TevProject(const TevProject&) = delete;
  TevProject& operator=(const TevProject&) = delete;

  // Builds the project from a project file. The settings blocks it holds
  // replace the program-wide ones only when the whole file read cleanly; a
  // bad file is told to the policy, changes nothing else and leaves this project
  // without stories and marked as failed. With aside, the settings read
  // are handed there instead, for the caller to take into use later.
  bool Load(const std::string& path, TevUserPolicy& policy, TevStoredSettings* aside = nullptr);
  bool LoadFailed() const { return loadFailed_; }
  // Writes the project file. With storyDrawings every story writes or
  // carries its drawing file too, and all the files are put in place
  // together only when every one was written and synced (a failure leaves
  // every file as it was). A project without a path takes the one it is
  // saved to; one saved to a path other than its own moves there with its
  // stories (their drawings written or carried whatever storyDrawings
  // says), its old files left as they were. The stories take their file
  // names once the save succeeded. A failure is told to the policy once
  // and leaves the project marked modified, under the path it had.
  bool Save(const std::string& path, bool storyDrawings, TevUserPolicy& policy);

  // The "PROJECT" record, then every story's records.
  bool WriteGpd(GPD_FILE& gpd);
  // Reads the "PROJECT" record and the stories it announces. The stories
  // replace this project's only when the whole file read cleanly; they
  // are then shown. False (nothing changed) on a bad count, a
  // bad base story or a file that ends before its last story.
  bool ReadGpd(GPD_FILE& gpd);

  // Inserts a story (a new one without a name when none is given) at the
  // index (clamped to 0..count), sets its height to 2.8 and renumbers.
  TevStory* InsertStory(int index, std::unique_ptr<TevStory> story = nullptr);
  // Deletes the story at the index (its drawing must be dropped); false for
  // an index outside the array or the only story.
  bool RemoveStoryAt(int index);
  TevStory* GetStory(int index) const;
  // The k-th story from the bottom (1 the lowest), or null.
  TevStory* GetStoryFromBottom(int k) const;
  // The first story from the top whose number does not exceed the
  // structural base story number of the structural settings given, or null.
  TevStory* FindStoryAtOrBelow(const TevStructSettings& settings) const;
  int StoryCount() const { return static_cast<int>(stories_.size()); }
  // The story's index, or -1.
  int IndexOf(const TevStory* story) const;
  int BaseStoryIndex() const { return baseIndex_; }
  // Makes the story at the index the ground story; false outside the array.
  bool SetBaseStoryIndex(int index);

  void RenumberStories();
  void UpdateElevations();
  double TotalHeight() const;
  // Rebuilds every story's file name from the project's path.
  void MakeStoryFileNames();

  // Copies the project into target: target ends with exactly as many
  // stories as this one, copies of them. The copy shares this project's
  // counters and the stories' loaded drawings.
  void CopyTo(TevProject& target) const;
  std::unique_ptr<TevProject> Copy() const;

  void SetArchitecturalMode() { SetWorkingMode(TEV_MODE_ARCHITECTURAL); }
  void SetFormworkMode() { SetWorkingMode(TEV_MODE_FORMWORK); }
  // Switches to the other mode, then regenerates every loaded story.
  void ToggleWorkingMode();
  int32_t WorkingMode() const { return counters_->workingMode; }

  // The entity with that handle in the first loaded story that has one.
  TEV_ENTITY* FindEntityByHandle(int32_t handle) const;
  void RegenerateAll();

  // The counters the stories' drawings count with.
  TevProjectCounters& Counters() const { return *counters_; }
  const std::shared_ptr<TevProjectCounters>& SharedCounters() const { return counters_; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  const std::string& FilePath() const { return filePath_; }
  void SetFilePath(const std::string& path) { filePath_ = path; }
  const std::string& Info(int which) const { return info_[which]; }
  void SetInfo(int which, const std::string& text);

  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // -- data the project settings dialog and the analysis edit directly
  double constructionArea = 0;
  double baseArea = 0;
  double floorsArea = 0;
  int32_t totalStories = 1;
  int32_t storiesAboveGround = 1;
  std::vector<TevSectionDefinition> sections;
  // Puts the definitions in place of the project's as one change: the
  // project counts as modified and the windows of its stories hear of it.
  void SetSections(std::vector<TevSectionDefinition> definitions);
  void AddSection(TevSectionDefinition definition);
  TEV_MODAL_SUMMARY modalX, modalY;
  int32_t analysisMethod = 1;  // 0 equivalent static, 1 modal, 2 modal with one mode
  std::array<int32_t, 2> designSettings{1, 1};
  std::array<uint8_t, 3> analysisFlags{0, 0, 0};

 private:
  void SetWorkingMode(int32_t mode);
  // Reads what follows the settings blocks into read (the light counters
  // into general); false when the file is bad.
  static bool ReadBody(TEV_FILE& file, TevProject& read, TevGeneralSettings& general);
  // Takes the name, counters, stories and base story of read (the
  // stories then belong to this project; its own are deleted).
  void TakeStories(TevProject& read);

  std::vector<std::unique_ptr<TevStory>> stories_;
  std::shared_ptr<TevProjectCounters> counters_;
  bool loadFailed_ = false;
  bool modified_ = false;
  std::array<std::string, TEV_INFO_COUNT> info_;
  std::string name_;
  std::string filePath_;
  int baseIndex_ = 0;
};
