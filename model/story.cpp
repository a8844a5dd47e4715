#include "model/story.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/dxf_document.h"
#include "core/file_utils.h"
#include "core/memory_settings.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "core/view_mapping.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/gpd_story_drawing.h"
#include "model/project.h"
#include "model/project_windows.h"
#include "model/seismic.h"
#include "model/story_file_format.h"
#include "model/undo_list.h"
#include "model/user_policy.h"

namespace {

constexpr double kTolerance = 1e-7;

// Stored texts may hold up to four bytes per character.
constexpr uint32_t StoryStoredBytes(size_t chars) { return static_cast<uint32_t>(4 * chars + 1); }

// The path without the last extension of its file name; a dot in a folder
// name or at the start of the file name is no extension.
std::string WithoutExtension(const std::string& path) {
  size_t nameStart = path.find_last_of("/\\");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) return path;
  return path.substr(0, dot);
}

// ".000" to ".999" for stories 0 to 999, and their number beyond; ".N01"
// on for basements. No two numbers share an extension.
std::string StoryExtension(int32_t number) {
  if (number < 0) return ".N0" + std::to_string(-static_cast<int64_t>(number));
  if (number < 10) return ".00" + std::to_string(number);
  if (number < 100) return ".0" + std::to_string(number);
  return "." + std::to_string(number);
}

const TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

// Stories whose number does not exceed it are basements for the loads.
int32_t StructuralBaseNumber(const TevStructSettings& settings) {
  return Materials(settings).Int(TevMaterials::kEquivalentLoadStoryLimit);
}

}  // namespace

TevStory::TevStory(const std::string& name, TevProject* project) : project_(project) {
  SetName(name);
  std::fill(std::begin(parameters), std::end(parameters), 0.0);
  parameters[TevStoryParameter::kLiveLoadFactor] = 0.3;
  for (auto& values : loadCaseValues) std::fill(std::begin(values), std::end(values), 0.0);
  std::fill(std::begin(factors), std::end(factors), 1.0);
  std::fill(std::begin(flagBytes), std::end(flagBytes), 0);
}

TevStory::~TevStory() {
  // The last story holding the drawing lets its window go with it, so no
  // window outlives the drawing it shows; a drawing shared with a copy
  // stays, no longer naming this story.
  if (drawing_ && drawing_.use_count() == 1) DropDrawing();
  else ReleaseDrawing();
}

void TevStory::SetName(const std::string& name) { name_ = TevUtf8Truncate(name, kNameChars); }

std::unique_ptr<TevStory> TevStory::Load(TEV_FILE& file, TevProject* project) {
  auto story = std::make_unique<TevStory>("", project);
  std::string name, code;
  bool ok = file.ReadString(name, StoryStoredBytes(kNameChars)) && file.ReadDouble(story->elevation_) &&
            file.ReadDouble(story->height_) && file.ReadInt(story->number_) &&
            file.ReadDoubles(story->parameters, TEV_STORY_PARAMETERS);
  for (int c = 0; ok && c < TEV_STORY_LOAD_CASES; ++c)
    for (int a = 0; ok && a < 3; ++a) ok = file.ReadDouble(story->loadCaseValues[a][c]);
  ok = ok && file.ReadString(code, StoryStoredBytes(kCodeTextChars)) && file.ReadByte(story->flag) &&
       file.ReadDoubles(story->factors, 4) && file.ReadBytes(story->flagBytes, 6) &&
       story->modalX.Read(file) && story->modalY.Read(file);
  if (!ok || file.Failed()) {
    file.Fail();
    return nullptr;
  }
  story->SetName(name);
  story->codeText = TevUtf8Truncate(code, kCodeTextChars);
  story->MakeFileName();
  return story;
}

bool TevStory::Save(TEV_FILE& file, TevSaveGroup* drawings, TevUserPolicy& policy) {
  file.WriteString(name_);
  file.WriteDouble(elevation_);
  file.WriteDouble(height_);
  file.WriteInt(number_);
  file.WriteDoubles(parameters, TEV_STORY_PARAMETERS);
  for (int c = 0; c < TEV_STORY_LOAD_CASES; ++c)
    for (int a = 0; a < 3; ++a) file.WriteDouble(loadCaseValues[a][c]);
  file.WriteString(codeText);
  file.WriteByte(flag);
  file.WriteDoubles(factors, 4);
  file.WriteBytes(flagBytes, 6);
  modalX.Write(file);
  modalY.Write(file);

  return !drawings || SaveStoryFile(*drawings, policy);
}

bool TevStory::SaveStoryFile(TevSaveGroup& group, TevUserPolicy& policy) {
  // The name the story takes once the save is in place; until then it
  // keeps the one whose file holds its last saved drawing.
  std::string target = TargetFileName();
  if (target.empty() || !drawing_) return true;
  // The format tells why its file failed; without one nothing can write it.
  if (TevStoryFileFormat* format = TevStoryFiles()) return format->Save(*this, *drawing_, target, group, policy);
  TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, target, TevNoticeKind::kError);
  return false;
}

bool TevStory::WriteGpd(GPD_FILE& gpd) {
  gpd.WriteBegin("STORY");
  gpd.WriteString("STORY_NAME", name_);
  gpd.WriteInt("STORY_NUMBER", number_);
  gpd.WriteDouble("ELEVATION", elevation_);
  gpd.WriteDouble("HEIGHT", height_);
  gpd.WriteEnd("STORY");

  // An unloaded drawing is loaded for the time of the call.
  bool loaded = !drawing_;
  if (loaded && !LoadDrawing()) return false;
  TevWriteGpdStoryDrawing(gpd, *drawing_);
  if (loaded) DropDrawing();
  return !gpd.Failed();
}

bool TevStory::ReadGpd(GPD_FILE& gpd) {
  if (!gpd.ReadRecord()) return false;
  SetName(gpd.GetString("STORY_NAME"));
  number_ = gpd.GetInt("STORY_NUMBER");
  elevation_ = gpd.GetDouble("ELEVATION");
  height_ = gpd.GetDouble("HEIGHT");
  // The keyword file holds the drawing, and no limits: no story file is
  // read, and the drawing keeps the new story's limits.
  drawing_ = MakeDrawing();
  TevReadGpdStoryDrawing(gpd, *drawing_);
  if (TevProjectWindows* windows = TevWindowsOfProject()) windows->StoryLoaded(*this);
  return true;
}

void TevStory::CopyTo(TevStory& other) const {
  if (&other == this) return;
  // A drawing the other story held alone goes as a drop does, its window
  // with it.
  if (other.drawing_ != drawing_) {
    if (other.drawing_.use_count() == 1) other.DropDrawing();
    else other.ReleaseDrawing();
  }
  other.name_ = name_;
  other.fileName_ = fileName_;
  other.drawing_ = drawing_;
  other.elevation_ = elevation_;
  other.height_ = height_;
  other.number_ = number_;
  other.project_ = project_;
  std::copy(std::begin(parameters), std::end(parameters), other.parameters);
  for (int a = 0; a < 3; ++a)
    std::copy(std::begin(loadCaseValues[a]), std::end(loadCaseValues[a]), other.loadCaseValues[a]);
  other.codeText = codeText;
  other.flag = flag;
  std::copy(std::begin(factors), std::end(factors), other.factors);
  std::copy(std::begin(flagBytes), std::end(flagBytes), other.flagBytes);
  TEV_STORY_MODAL_RESULTS::Copy(modalX, &other.modalX);
  TEV_STORY_MODAL_RESULTS::Copy(modalY, &other.modalY);
}

bool TevStory::IsStoryFileName(const std::string& projectPath, const std::string& name) {
  std::string stem = std::filesystem::path(WithoutExtension(projectPath)).filename().string();
  if (name.size() <= stem.size() + 1 || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.')
    return false;
  // What StoryExtension gives: three digits or more, or "N0" and digits.
  std::string extension = name.substr(stem.size() + 1);
  bool basement = extension.size() > 2 && extension.compare(0, 2, "N0") == 0;
  if (basement) extension.erase(0, 2);
  if (!basement && extension.size() < 3) return false;
  return std::all_of(extension.begin(), extension.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TevStory::TargetFileName() const {
  const std::string path = project_ ? project_->FilePath() : std::string();
  return path.empty() ? std::string() : WithoutExtension(path) + StoryExtension(number_);
}

bool TevStory::SetHeight(double height) {
  if (height < -kTolerance) return false;
  height_ = height;
  return true;
}

bool TevStory::SetElevation(double elevation) {
  double d = elevation - elevation_;
  if (d - height_ > kTolerance + kTolerance * std::fabs(d)) return false;
  TevStory* below = nullptr;
  if (project_) {
    int index = project_->IndexOf(this);
    if (index >= 0) below = project_->GetStory(index + 1);
  }
  if (below && below->height_ + d < -kTolerance) return false;
  height_ -= d;
  if (below) below->height_ += d;
  elevation_ = elevation;
  if (project_) project_->UpdateElevations();
  return true;
}

int32_t TevStory::NumberFromBottom() const {
  int index = project_ ? project_->IndexOf(this) : -1;
  return index < 0 ? 1 : project_->StoryCount() - index;
}

double TevStory::HeightAboveBase(const TevStructSettings& settings) const {
  if (!project_) return Top() - elevation_;
  if (const TevStory* base = project_->FindStoryAtOrBelow(settings)) return Top() - base->Top();
  return HeightAboveLowest();
}

double TevStory::HeightAboveLowest() const {
  if (!project_) return Top() - elevation_;
  const TevStory* lowest = project_->GetStoryFromBottom(1);
  return Top() - (lowest ? lowest->elevation_ : elevation_);
}

double TevStory::Weight() const {
  using namespace TevStoryParameter;
  return parameters[kDeadWeight] + parameters[kLiveLoadFactor] * parameters[kLiveLoad];
}

double TevStory::BasementLoad(const TevStructSettings& settings) const {
  const TevByteView materials = Materials(settings);
  double ao = TevSeismicZoneCoefficient(materials.Int(TevMaterials::kSeismicZone));
  double importance = materials.Double(TevMaterials::kQuake176);
  return ao * importance * Weight() * 2.0 / 3.0;
}

double TevStory::EarthquakeForce(int direction) const {
  int method = project_ ? project_->analysisMethod : 0;
  if (method == 1 || method == 2) return TevStoryModalForce(*this, direction);
  return parameters[direction == 0 ? TevStoryParameter::kQuakeForceX : TevStoryParameter::kQuakeForceY];
}

double TevStory::LateralLoad(const TevStructSettings& settings, int direction) const {
  return number_ > StructuralBaseNumber(settings) ? EarthquakeForce(direction) : BasementLoad(settings);
}

double TevStory::SeismicLoad(const TevStructSettings& settings, int direction) const {
  int method = project_ ? project_->analysisMethod : 0;
  if (method != 1 && method != 2)
    return parameters[direction == 0 ? TevStoryParameter::kQuakeForceX : TevStoryParameter::kQuakeForceY];
  if (number_ <= StructuralBaseNumber(settings)) return BasementLoad(settings);
  return (direction == 0 ? modalX : modalY).equivalentStaticForce;
}

std::shared_ptr<TevDrawing> TevStory::MakeDrawing() {
  // The drawing keeps the counters it counts with alive: a story copied
  // into another project may outlive the project it was opened in. When the
  // story lets it go, what its drawing leaves free beyond the program's
  // bounds goes back to the system.
  std::shared_ptr<TevProjectCounters> counters =
      project_ ? project_->SharedCounters() : std::make_shared<TevProjectCounters>();
  std::shared_ptr<TevDrawing> drawing(new TevDrawing(counters.get()), [counters](TevDrawing* drawing) {
    delete drawing;
    TevTrimFreedMemory();
  });
  drawing->SetOwningStory(this);
  // What a new story's window started with; a story file replaces it.
  TevStartDrawingAids(*drawing);
  const double* l = TEV_NEW_STORY_LIMITS;
  DxfSetLimits(drawing->Document(), {l[0], l[1]}, {l[2], l[3]});
  return drawing;
}

bool TevStory::LoadDrawing() {
  if (drawing_) return true;
  std::shared_ptr<TevDrawing> drawing = MakeDrawing();
  if (!fileName_.empty() && TevFileExists(fileName_)) {
    TevStoryFileFormat* format = TevStoryFiles();
    if (!format || !format->Load(*this, *drawing, fileName_)) return false;
  }
  drawing_ = std::move(drawing);
  if (TevProjectWindows* windows = TevWindowsOfProject()) windows->StoryLoaded(*this);
  return true;
}

void TevStory::DropDrawing() {
  loans_ = 0;
  loadedForLoans_ = false;
  if (!drawing_) return;
  if (TevProjectWindows* windows = TevWindowsOfProject()) windows->StoryClosing(*this);
  ReleaseDrawing();
  drawing_.reset();
}

void TevStory::ReleaseDrawing() {
  if (drawing_ && drawing_->Story() == this) drawing_->SetOwningStory(nullptr);
}

bool TevStory::OpenWindow(bool maximize) {
  if (!LoadDrawing()) return false;
  loadedForLoans_ = false;  // the user's now
  if (TevProjectWindows* windows = TevWindowsOfProject()) windows->StoryOpened(*this, maximize);
  return true;
}

bool TevStory::BorrowDrawing() {
  if (!drawing_) {
    if (!LoadDrawing()) return false;
    loadedForLoans_ = true;
  }
  ++loans_;
  return true;
}

void TevStory::ReturnDrawing() {
  if (loans_ == 0 || --loans_ > 0 || !loadedForLoans_) return;
  loadedForLoans_ = false;
  // What a loan wrote into it waits, unseen, for the project's save.
  if (!drawing_->UndoList().IsModified()) DropDrawing();
}

std::string TevStory::WindowTitle() const {
  if (!project_ || project_->WorkingMode() != TEV_MODE_FORMWORK) return name_;
  std::string title;
  TevFormatStringId(title, TEV_STR_CEILING_TITLE, name_.c_str(), Top());
  return title;
}

double TevStoryModalForce(const TevStory& story, int direction) {
  const TEV_STORY_MODAL_RESULTS& results = direction == 0 ? story.modalX : story.modalY;
  bool severalModes = story.Project() && story.Project()->analysisMethod == 1;
  return severalModes ? results.combinedModalForce : results.equivalentStaticForce;
}
