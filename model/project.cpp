#include "model/project.h"

#include <algorithm>

#include "core/messages.h"
#include "core/save_group.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/project_save_recovery.h"
#include "model/project_windows.h"
#include "model/story.h"
#include "model/story_file_moves.h"
#include "model/stored_settings.h"
#include "model/structural_settings.h"

namespace {

// Stored texts may hold up to four bytes per character.
constexpr uint32_t StoredBytes(size_t chars) { return static_cast<uint32_t>(4 * chars + 1); }

// Reads a stored text of at most chars characters (longer ones are cut).
bool ReadText(TEV_FILE& file, std::string& text, size_t chars) {
  if (!file.ReadString(text, StoredBytes(chars))) return false;
  text = TevUtf8Truncate(text, chars);
  return true;
}

}  // namespace

TevProject::TevProject(const std::string& name) : counters_(std::make_shared<TevProjectCounters>()) {
  SetName(name);
  std::string ground;
  TevLoadStringId(ground, TEV_STR_GROUND_STORY);
  stories_.push_back(std::make_unique<TevStory>(ground, this));
  RenumberStories();
}

TevProject::~TevProject() = default;

void TevProject::SetName(const std::string& name) { name_ = TevUtf8Truncate(name, kNameChars); }

void TevProject::SetSections(std::vector<TevSectionDefinition> definitions) {
  sections = std::move(definitions);
  modified_ = true;
  if (TevProjectWindows* windows = TevWindowsOfProject()) windows->SectionsChanged(*this);
}

void TevProject::AddSection(TevSectionDefinition definition) {
  std::vector<TevSectionDefinition> definitions = sections;
  definitions.push_back(std::move(definition));
  SetSections(std::move(definitions));
}

void TevProject::SetInfo(int which, const std::string& text) {
  if (which >= 0 && which < TEV_INFO_COUNT) info_[which] = TevUtf8Truncate(text, kInfoChars);
}

// -- the project file

bool TevProject::Save(const std::string& path, bool storyDrawings, TevUserPolicy& policy) {
  // A save killed in its commit is finished first: this one would clear
  // the temporaries its journal still counts on.
  if (!TevFinishProjectSave(path, policy)) return false;
  // A project saved to a path other than its own moves there, as a save
  // under a new name does, its stories with it: a project file there
  // without them would name story files that are not there.
  const std::string ownPath = filePath_;
  bool adoptsPath = filePath_.empty();
  bool movesPath = !adoptsPath && filePath_ != path;
  if (adoptsPath || movesPath) filePath_ = path;
  storyDrawings = storyDrawings || movesPath;
  // Every file of the save waits in the group, written and synced, until
  // all are; the project file joins last and the group's commit puts them
  // in place, the project file after the drawing files it names.
  TevSaveGroup group;
  TevSaveGroup* drawings = storyDrawings ? &group : nullptr;
  if (drawings && !TevCarryStoryFiles(*this, group, policy)) {
    filePath_ = ownPath;
    return false;
  }
  TEV_FILE file(path, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_PROJECT), nullptr);
  bool storiesOk = true;
  if (!file.Failed()) {
    TevGS().Write(file);
    TevSaveStructSettings(TevSS(), file);
    TevPens().Save(file);
    file.WriteString(name_);
    file.WriteInt(baseIndex_);
    file.WriteInt(StoryCount());
    file.WriteInt(counters_->workingMode);
    file.WriteInt(counters_->nextHandle);
    file.WriteInt(counters_->nextNodeNumber);
    for (const std::string& text : info_) file.WriteString(text);
    file.WriteDouble(constructionArea);
    file.WriteDouble(baseArea);
    file.WriteDouble(floorsArea);
    file.WriteInt(totalStories);
    file.WriteInt(storiesAboveGround);
    TevByteView light = TevGS().Light();
    file.WriteInt(light.Int(TevLightSettings::NextNumber));
    file.WriteInt(light.Int(TevLightSettings::SecondCounter));
    file.WriteInt(static_cast<int32_t>(sections.size()));
    for (const TevSectionDefinition& section : sections) section.Write(file);
    // The first story that fails ends the save: it was told to the policy.
    for (const auto& story : stories_) storiesOk = storiesOk && story->Save(file, drawings, policy);
    modalX.Write(file);
    modalY.Write(file);
    file.WriteInt(analysisMethod);
    for (int32_t setting : designSettings) file.WriteInt(setting);
    for (uint8_t flag : analysisFlags) file.WriteByte(flag);
  }
  bool written = storiesOk && file.CloseWith(group);
  if (!written && storiesOk) file.ReportFailure(policy);
  // The stories follow their files once these are in place, even when
  // only the folder's sync failed after that.
  if (written || group.InPlace()) MakeStoryFileNames();
  if (written) {
    modified_ = false;
  } else if (adoptsPath || (movesPath && !group.InPlace())) {
    // Nothing was saved under the name: still unnamed, or still where it was.
    filePath_ = ownPath;
    MakeStoryFileNames();
  }
  return written;
}

bool TevProject::ReadBody(TEV_FILE& file, TevProject& read, TevGeneralSettings& general) {
  int32_t storyCount = 0, lightNumber = 0, secondCounter = 0, sectionCount = 0;
  TevProjectCounters& counters = *read.counters_;
  bool ok = ReadText(file, read.name_, kNameChars) && file.ReadInt(read.baseIndex_) &&
            file.ReadCount(storyCount, TevStory::kMinRecordBytes) &&
            file.ReadInt(counters.workingMode) && file.ReadInt(counters.nextHandle) &&
            file.ReadInt(counters.nextNodeNumber);
  for (std::string& text : read.info_) ok = ok && ReadText(file, text, kInfoChars);
  ok = ok && file.ReadDouble(read.constructionArea) && file.ReadDouble(read.baseArea) &&
       file.ReadDouble(read.floorsArea) && file.ReadInt(read.totalStories) &&
       file.ReadInt(read.storiesAboveGround) && file.ReadInt(lightNumber) &&
       file.ReadInt(secondCounter) && file.ReadCount(sectionCount, TevSectionDefinition::kMinBytes);
  for (int32_t i = 0; ok && i < sectionCount; ++i) {
    read.sections.emplace_back();
    ok = read.sections.back().Read(file);
  }
  for (int32_t i = 0; ok && i < storyCount; ++i) {
    std::unique_ptr<TevStory> story = TevStory::Load(file, &read);
    ok = story != nullptr;
    if (ok) read.stories_.push_back(std::move(story));
  }
  ok = ok && read.modalX.Read(file) && read.modalY.Read(file) && file.ReadInt(read.analysisMethod);
  for (int32_t& setting : read.designSettings) ok = ok && file.ReadInt(setting);
  for (uint8_t& flag : read.analysisFlags) ok = ok && file.ReadByte(flag);
  // What no program writes: no story, a ground story outside the array,
  // an unknown mode, counters that would hand out handle 0 again, or bytes
  // after the last record.
  ok = ok && !file.Failed() && storyCount > 0 && read.baseIndex_ >= 0 &&
       read.baseIndex_ < storyCount &&
       (counters.workingMode == TEV_MODE_ARCHITECTURAL || counters.workingMode == TEV_MODE_FORMWORK) &&
       counters.nextHandle > 0 && counters.nextNodeNumber > 0 && file.Remaining() == 0;
  if (!ok) {
    file.Fail();
    return false;
  }
  TevByteView light = general.Light();
  light.SetInt(TevLightSettings::NextNumber, lightNumber);
  light.SetInt(TevLightSettings::SecondCounter, secondCounter);
  return true;
}

bool TevProject::Load(const std::string& path, TevUserPolicy& policy, TevStoredSettings* aside) {
  // The project file and its story files are read only as one save left
  // them.
  if (!TevFinishProjectSave(path, policy)) {
    stories_.clear();
    loadFailed_ = true;
    return false;
  }
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(TEV_KIND_PROJECT), &policy);
  // Everything is read aside and taken into use only when the whole file
  // read cleanly.
  TevStoredSettings settings;
  TevProject read("");
  read.stories_.clear();
  bool ok = !file.Failed() && settings.Read(file) && ReadBody(file, read, *settings.general);
  if (!ok) {
    file.ReportFailure(policy);  // a wrong header has been reported already
    stories_.clear();
    loadFailed_ = true;
    return false;
  }
  if (aside) *aside = std::move(settings);
  else settings.Apply();
  TakeStories(read);
  filePath_ = path;
  info_ = std::move(read.info_);
  constructionArea = read.constructionArea;
  baseArea = read.baseArea;
  floorsArea = read.floorsArea;
  totalStories = read.totalStories;
  storiesAboveGround = read.storiesAboveGround;
  sections = std::move(read.sections);
  modalX = std::move(read.modalX);
  modalY = std::move(read.modalY);
  analysisMethod = read.analysisMethod;
  designSettings = read.designSettings;
  analysisFlags = read.analysisFlags;
  // Stored numbers follow from the base index; a file that disagrees is
  // put right before the file names are made from them.
  RenumberStories();
  MakeStoryFileNames();
  loadFailed_ = false;
  modified_ = false;
  return true;
}

void TevProject::TakeStories(TevProject& read) {
  name_ = std::move(read.name_);
  counters_ = read.counters_;
  stories_ = std::move(read.stories_);
  read.stories_.clear();
  for (const auto& story : stories_) story->SetProject(this);
  baseIndex_ = read.baseIndex_;
}

// -- the keyword file

bool TevProject::WriteGpd(GPD_FILE& gpd) {
  gpd.WriteBegin("PROJECT");
  gpd.WriteString("PROJECT_NAME", name_);
  gpd.WriteInt("STORY_COUNT", StoryCount());
  gpd.WriteInt("BASE_STORY", baseIndex_);
  gpd.WriteInt("NEXT_HANDLE", counters_->nextHandle);
  gpd.WriteEnd("PROJECT");
  bool ok = true;
  for (const auto& story : stories_) ok = story->WriteGpd(gpd) && ok;
  return ok && !gpd.Failed();
}

bool TevProject::ReadGpd(GPD_FILE& gpd) {
  if (!gpd.ReadRecord()) return false;
  int32_t count = gpd.GetInt("STORY_COUNT");
  int32_t base = gpd.GetInt("BASE_STORY");
  if (count < 1 || base < 0 || base >= count) return false;

  // The stories are read into a project of their own, whose counters start
  // from the file's next handle (the node numbers go on from this
  // project's); the entity readers raise them past every handle they meet.
  TevProject read(gpd.GetString("PROJECT_NAME"));
  read.stories_.clear();
  *read.counters_ = *counters_;
  read.counters_->nextHandle = std::max<int32_t>(gpd.GetInt("NEXT_HANDLE"), 1);
  for (int32_t i = 0; i < count; ++i) {
    auto story = std::make_unique<TevStory>("", &read);
    if (!story->ReadGpd(gpd)) return false;  // the file ended before this story
    read.stories_.push_back(std::move(story));
  }
  read.baseIndex_ = base;

  TakeStories(read);
  RenumberStories();
  MakeStoryFileNames();
  modified_ = true;
  if (TevProjectWindows* windows = TevWindowsOfProject()) {
    for (const auto& story : stories_) {
      windows->StoryOpened(*story, false);
      windows->StoryDrawingRead(*story);
    }
  }
  return true;
}

// -- the stories

TevStory* TevProject::InsertStory(int index, std::unique_ptr<TevStory> story) {
  bool wasEmpty = stories_.empty();
  index = std::clamp(index, 0, StoryCount());
  if (!story) story = std::make_unique<TevStory>("", this);
  story->SetProject(this);
  TevStory* inserted = story.get();
  stories_.insert(stories_.begin() + index, std::move(story));
  // A story put at or above the ground story's place pushes it down.
  if (wasEmpty) baseIndex_ = 0;
  else if (index <= baseIndex_) ++baseIndex_;
  inserted->SetHeight(TevStory::kDefaultHeight);
  RenumberStories();
  modified_ = true;
  return inserted;
}

bool TevProject::RemoveStoryAt(int index) {
  if (index < 0 || index >= StoryCount() || StoryCount() == 1) return false;
  stories_.erase(stories_.begin() + index);
  if (index < baseIndex_) --baseIndex_;
  // Removing the ground story at the bottom makes the new lowest story the
  // ground story rather than leaving the index past the end.
  baseIndex_ = std::min(baseIndex_, StoryCount() - 1);
  RenumberStories();
  modified_ = true;
  return true;
}

TevStory* TevProject::GetStory(int index) const {
  return index >= 0 && index < StoryCount() ? stories_[index].get() : nullptr;
}

TevStory* TevProject::GetStoryFromBottom(int k) const {
  return k >= 1 && k <= StoryCount() ? stories_[StoryCount() - k].get() : nullptr;
}

TevStory* TevProject::FindStoryAtOrBelow(const TevStructSettings& settings) const {
  int32_t base = TevStructSubView(settings, TevStructSub::kMaterials)
                     .Int(TevMaterials::kEquivalentLoadStoryLimit);
  for (const auto& story : stories_)
    if (story->Number() <= base) return story.get();
  return nullptr;
}

int TevProject::IndexOf(const TevStory* story) const {
  for (int i = 0; i < StoryCount(); ++i)
    if (stories_[i].get() == story) return i;
  return -1;
}

bool TevProject::SetBaseStoryIndex(int index) {
  if (index < 0 || index >= StoryCount()) return false;
  baseIndex_ = index;
  RenumberStories();
  return true;
}

void TevProject::RenumberStories() {
  for (int i = 0; i < StoryCount(); ++i) stories_[i]->SetNumber(baseIndex_ - i);
}

void TevProject::UpdateElevations() {
  if (stories_.empty()) return;
  for (int i = baseIndex_ - 1; i >= 0; --i) stories_[i]->elevation_ = stories_[i + 1]->Top();
  for (int i = baseIndex_ + 1; i < StoryCount(); ++i)
    stories_[i]->elevation_ = stories_[i - 1]->elevation_ - stories_[i]->height_;
}

double TevProject::TotalHeight() const {
  double total = 0;
  for (const auto& story : stories_) total += story->Height();
  return total;
}

void TevProject::MakeStoryFileNames() {
  for (const auto& story : stories_) story->MakeFileName();
}

// -- copies

void TevProject::CopyTo(TevProject& target) const {
  if (&target == this) return;
  target.counters_ = counters_;
  target.name_ = name_;
  target.filePath_ = filePath_;
  target.info_ = info_;
  target.constructionArea = constructionArea;
  target.baseArea = baseArea;
  target.floorsArea = floorsArea;
  target.totalStories = totalStories;
  target.storiesAboveGround = storiesAboveGround;
  // Exactly the source's stories, whatever the target held before.
  target.stories_.clear();
  for (const auto& story : stories_) {
    auto copy = std::make_unique<TevStory>("", &target);
    story->CopyTo(*copy);
    copy->SetProject(&target);
    target.stories_.push_back(std::move(copy));
  }
  target.baseIndex_ = baseIndex_;
  target.sections = sections;
  TEV_MODAL_SUMMARY::Copy(modalX, &target.modalX);
  TEV_MODAL_SUMMARY::Copy(modalY, &target.modalY);
  target.analysisMethod = analysisMethod;
  target.designSettings = designSettings;
  target.analysisFlags = analysisFlags;
}

std::unique_ptr<TevProject> TevProject::Copy() const {
  auto copy = std::make_unique<TevProject>("");
  CopyTo(*copy);
  return copy;
}

// -- working mode and windows

void TevProject::SetWorkingMode(int32_t mode) {
  if (counters_->workingMode == mode) return;
  TevProjectWindows* windows = TevWindowsOfProject();
  if (windows)
    for (const auto& story : stories_)
      if (story->HasDrawing()) windows->EnterWorkingMode(*story, mode);
  counters_->workingMode = mode;
  if (windows) windows->WorkingModeChanged(mode);
}

void TevProject::ToggleWorkingMode() {
  SetWorkingMode(WorkingMode() == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL);
  RegenerateAll();
}

TEV_ENTITY* TevProject::FindEntityByHandle(int32_t handle) const {
  for (const auto& story : stories_)
    if (TevDrawing* drawing = story->Drawing())
      if (TEV_ENTITY* entity = drawing->GetEntityById(handle)) return entity;
  return nullptr;
}

void TevProject::RegenerateAll() {
  TevProjectWindows* windows = TevWindowsOfProject();
  if (!windows) return;
  for (const auto& story : stories_)
    if (story->HasDrawing()) windows->RegenerateStory(*story);
}
