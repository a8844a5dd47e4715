#pragma once
// One story of a project: the ground story, a floor above it or a basement
// below it. It carries its name, number, level and height and the values
// the structural analysis keeps per story, and owns its drawing: it loads
// it from its story file and drops it itself, with no window
// (LoadDrawing, DropDrawing), so the analysis reads and writes a closed
// story's drawing and the project's save writes whatever drawing is
// loaded. A window is made only when the user opens the story
// (OpenWindow): the project's windows then show the drawing already
// loaded. Its record lives in the project file, its drawing in a story
// file named after the project file.
#include <cstdint>
#include <memory>
#include <string>

#include "model/modal_results.h"
#include "model/structural_settings.h"

class GPD_FILE;
class TEV_FILE;
class TevDrawing;
class TevProject;
class TevSaveGroup;
class TevUserPolicy;

constexpr int TEV_STORY_PARAMETERS = 21;
constexpr int TEV_STORY_LOAD_CASES = 14;

// The limits of a new story that has no file yet.
constexpr double TEV_NEW_STORY_LIMITS[4] = {-4, -5, 26, 21};

// Story parameters the story itself reads; the others belong to the
// analysis and design routines and are only carried.
namespace TevStoryParameter {
constexpr int kLiveLoadFactor = 4;  // n, 0.3 by default
constexpr int kDeadWeight = 5;      // t
constexpr int kLiveLoad = 6;        // t
constexpr int kQuakeForceX = 7;     // equivalent static earthquake force, t
constexpr int kQuakeForceY = 8;
// The lateral loads a project gives its stories (t) and the sums the load
// stage writes.
constexpr int kWindX = 0;
constexpr int kWindY = 1;
constexpr int kCentreX = 2;  // centre of the vertical members, m
constexpr int kCentreY = 3;
constexpr int kEarthPressure = 9;    // H1 to H4 at 9 to 12
constexpr int kEarthPressureArm = 13;  // their lever arms at 13 to 16, m
constexpr int kLargestX = 17;          // member extents, m
constexpr int kLargestY = 18;
constexpr int kSmallestX = 19;
constexpr int kSmallestY = 20;
}  // namespace TevStoryParameter

// The story's flag bytes.
namespace TevStoryFlag {
constexpr int kTorsionalIrregularity = 0;
constexpr int kDriftRatio = 1;
constexpr int kDriftLimitExceeded = 2;
constexpr int kNonOrthogonal = 3;
constexpr int kWeakStory = 4;
constexpr int kColumnOnBeam = 5;
}  // namespace TevStoryFlag

// Texts of the story.
constexpr int TEV_STR_GROUND_STORY = 21220;     // "ZEMİN KAT"
constexpr int TEV_STR_CEILING_TITLE = 21250;    // "%s TAVANI, %5.2f KOTU"

class TevStory {
 public:
  static constexpr double kDefaultHeight = 2.8;
  static constexpr size_t kNameChars = 255;
  static constexpr size_t kCodeTextChars = 19;
  // Least bytes a stored story record takes.
  static constexpr size_t kMinRecordBytes =
      1 + 8 + 8 + 4 + 8 * TEV_STORY_PARAMETERS + 8 * 3 * TEV_STORY_LOAD_CASES + 1 + 1 + 8 * 4 + 6 +
      2 * (4 + 16);

  // A story with the default values, its drawing not loaded.
  TevStory(const std::string& name, TevProject* project);
  ~TevStory();
  TevStory(const TevStory&) = delete;
  TevStory& operator=(const TevStory&) = delete;

  // A story from its record of the project file, closed, with its file
  // name made; null (file failed) when the record is bad.
  static std::unique_ptr<TevStory> Load(TEV_FILE& file, TevProject* project);
  // Writes the record. With drawings a story whose drawing is loaded
  // writes it to the file its number gives, into that group, to be put in
  // place with the project file (an unloaded one's file is carried by
  // TevCarryStoryFiles beforehand). False (told to the policy) when a story
  // file could not be written; the record's own faults mark the file. The
  // file name follows once the project's save succeeded.
  bool Save(TEV_FILE& file, TevSaveGroup* drawings, TevUserPolicy& policy);

  // The "STORY" record, then the story's drawing: its counters record, its
  // entity records and the closing "DUMMY" record. An unloaded drawing is
  // loaded for the time of the call. False when the drawing could not be
  // had or the file failed.
  bool WriteGpd(GPD_FILE& gpd);
  // Reads the next record as the "STORY" record and the story's drawing
  // after it into a new drawing of the story (not shown: the project shows
  // its stories once the whole file has been read). False when the file
  // ended before the record.
  bool ReadGpd(GPD_FILE& gpd);

  // Copies everything, the project and the loaded drawing included (the
  // copy shares the drawing, which still names this story as its own).
  void CopyTo(TevStory& other) const;

  // The story file: the project's path without its last extension, and an
  // extension from the story number (".000" to ".999", ".1000" on; ".N01"
  // on for basements). Empty while the project has no path.
  void MakeFileName() { fileName_ = TargetFileName(); }
  // The story file's name by the story's number and the project's path now
  // (the drawing may still live under FileName until the project is saved).
  std::string TargetFileName() const;
  const std::string& FileName() const { return fileName_; }
  // Whether name, a file name, is one a story file of the project file at
  // projectPath has, whatever the story's number.
  static bool IsStoryFileName(const std::string& projectPath, const std::string& name);
  // Where the story's drawing lives now (once the file was carried there).
  void SetFileName(const std::string& path) { fileName_ = path; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int32_t Number() const { return number_; }
  void SetNumber(int32_t number) { number_ = number; }
  double Elevation() const { return elevation_; }
  double Height() const { return height_; }
  double Top() const { return elevation_ + height_; }
  TevProject* Project() const { return project_; }
  void SetProject(TevProject* project) { project_ = project; }

  // Refuses (false) a height below -1e-7.
  bool SetHeight(double height);
  // Moves the story's floor: its top stays and the story below takes up the
  // difference; refused (false, nothing changed) when either height would
  // become negative. Then all elevations follow from the base story.
  bool SetElevation(double elevation);

  // 1 for the lowest story, the story count for the top one (1 without a
  // project).
  int32_t NumberFromBottom() const;
  // The level of the story's top above the top of the structural base
  // story of the settings, when there is one, else above the lowest
  // story's floor (HeightAboveLowest).
  double HeightAboveBase(const TevStructSettings& settings) const;
  double HeightAboveLowest() const;

  double EarthquakeForceX() const { return EarthquakeForce(0); }
  double EarthquakeForceY() const { return EarthquakeForce(1); }
  // Whether a story is a basement, and the basement's load, are the
  // settings'.
  double LateralLoadX(const TevStructSettings& settings) const { return LateralLoad(settings, 0); }
  double LateralLoadY(const TevStructSettings& settings) const { return LateralLoad(settings, 1); }
  double SeismicLoadX(const TevStructSettings& settings) const { return SeismicLoad(settings, 0); }
  double SeismicLoadY(const TevStructSettings& settings) const { return SeismicLoad(settings, 1); }
  // W: dead weight plus n times the live load.
  double Weight() const;

  // Loads the drawing: makes it (with the new story's limits and the
  // settings' drawing aids) and reads the story file when there is one.
  // No window is made. Nothing when it is loaded already. False when the
  // story file exists but cannot be read; the drawing then stays unloaded.
  bool LoadDrawing();
  // Drops the drawing, and the window showing it when there is one.
  void DropDrawing();
  // Whether the drawing is loaded, shown in a window or not: the analysis,
  // the save and the commands over all stories work on loaded drawings.
  // Whether a window shows it is the windows' to say
  // (TevStoryWindows::WindowOf).
  bool HasDrawing() const { return drawing_ != nullptr; }
  // The loaded drawing; null while unloaded.
  TevDrawing* Drawing() const { return drawing_.get(); }
  // The user opens the story: its drawing is loaded (LoadDrawing) and the
  // project's windows, if any, show it in a window, made now when it has
  // none. False when the drawing could not be loaded.
  bool OpenWindow(bool maximize);
  // Lends the drawing for a use that ends with ReturnDrawing, loading it
  // for the loans when it is not loaded (false, nothing lent, when it
  // cannot be). When the last loan ends, a drawing loaded for the loans is
  // dropped again unless a loan wrote into it: it then stays loaded,
  // unseen, for the project's next save. A drawing the user opened
  // meanwhile stays too. No window is made for a loan.
  bool BorrowDrawing();
  // Ends a loan; a return without a loan changes nothing.
  void ReturnDrawing();

  // The title of the story's window: in the formwork plan the ceiling
  // title with the story's top level, otherwise the name.
  std::string WindowTitle() const;

  // -- values of the structural analysis and design, carried unchanged
  double parameters[TEV_STORY_PARAMETERS];
  double loadCaseValues[3][TEV_STORY_LOAD_CASES];
  std::string codeText;  // at most 19 characters
  uint8_t flag = 1;
  double factors[4];
  uint8_t flagBytes[6];
  TEV_STORY_MODAL_RESULTS modalX, modalY;

 private:
  friend class TevProject;  // sets elevations when it restacks

  double EarthquakeForce(int direction) const;
  double LateralLoad(const TevStructSettings& settings, int direction) const;
  double SeismicLoad(const TevStructSettings& settings, int direction) const;
  double BasementLoad(const TevStructSettings& settings) const;
  // A new empty drawing of this story counting with the project's
  // counters, at the new story's limits and with the settings' aids.
  std::shared_ptr<TevDrawing> MakeDrawing();
  // Lets the drawing go: it no longer names this story.
  void ReleaseDrawing();
  bool SaveStoryFile(TevSaveGroup& group, TevUserPolicy& policy);

  std::shared_ptr<TevDrawing> drawing_;
  int loans_ = 0;
  bool loadedForLoans_ = false;
  int32_t number_ = 0;
  TevProject* project_;
  std::string name_;
  std::string fileName_;
  double elevation_ = 0;
  double height_ = kDefaultHeight;
};

// The story's earthquake force from its modal record of a direction (0 X,
// 1 Y): the combined modal force with analysis method 1, the record's
// equivalent static force otherwise.
double TevStoryModalForce(const TevStory& story, int direction);
