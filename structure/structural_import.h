#pragma once
// Building a project's load-bearing skeleton from the structural text files
// another program leaves in the program directory: the stories
// ("_kot.txt"), the axes ("_aks.txt"), the columns ("_kolon.txt", polygon
// outlines in "_pol.txt") and the beams, panels and slab edges
// ("_kiris.txt"). Every element is placed by reference to named axes,
// columns and beams. Each story's elements become one undo step of its
// drawing (the session's Finish); a record that cannot be placed is
// reported and skipped.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/geometry2d.h"

class TEV_AXIS_ENTITY;
class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TevDrawing;
class TevEditTransaction;
class TevProject;
class TevStory;
class TevUserPolicy;

// The files' fixed names.
inline constexpr const char* kTevStoriesFile = "_kot.txt";
inline constexpr const char* kTevAxesFile = "_aks.txt";
inline constexpr const char* kTevColumnsFile = "_kolon.txt";
inline constexpr const char* kTevPolygonsFile = "_pol.txt";
inline constexpr const char* kTevBeamsFile = "_kiris.txt";

// One import into a project: the folder the files are read from, where
// messages go, and each story's open step.
class TevStructuralImport {
 public:
  TevStructuralImport(TevProject& project, std::string folder, TevUserPolicy& policy);
  ~TevStructuralImport();  // a session not finished is cancelled
  TevStructuralImport(const TevStructuralImport&) = delete;
  TevStructuralImport& operator=(const TevStructuralImport&) = delete;

  TevProject& Project() const { return project_; }
  TevUserPolicy& Policy() const { return policy_; }
  // The folder's file of that name.
  std::string PathOf(const char* name) const;
  // The step of the story's drawing, opened at its first use.
  TevEditTransaction& StepOf(TevStory& story);
  // Records each story's step: one undo step of its drawing each.
  void Finish();

  // TevFindEntityByName through an index of the story's names, kept as the
  // import adds entities (the import is the only one changing the drawing
  // meanwhile).
  TEV_ENTITY* Find(TevStory& story, const std::string& name, int typeCode);
  // Adds the entity through the story's step and to the index.
  void Add(TevStory& story, TEV_ENTITY* entity);

 private:
  using NameIndex = std::unordered_map<std::string, TEV_ENTITY*>;
  NameIndex& IndexOf(TevStory& story, int typeCode);

  TevProject& project_;
  std::string folder_;
  TevUserPolicy& policy_;
  std::vector<std::pair<TevStory*, std::unique_ptr<TevEditTransaction>>> steps_;
  std::map<std::pair<TevStory*, int>, NameIndex> names_;
};

// Checks every line of the files there are for numbers that cannot be
// used (not finite, or a whole number beyond the int range); tells the
// first by its file and line (24700) and returns false, so nothing is
// imported.
bool TevCheckStructuralFiles(TevStructuralImport& import);

// The importers, in the order they must run; each tells 24680 and changes
// nothing when its file cannot be opened.
void TevImportStructuralStories(TevStructuralImport& import, const std::string& path);
void TevImportStructuralAxes(TevStructuralImport& import, const std::string& path);
void TevImportStructuralColumns(TevStructuralImport& import, const std::string& path);
void TevImportStructuralBeams(TevStructuralImport& import, const std::string& path);
// Every importer on the folder's files, then the steps recorded.
void TevImportStructuralFiles(TevStructuralImport& import);

// -- the record-level operations
// One story from a "_kot.txt" line, inserted at the top of the list.
void TevImportAddStory(TevStructuralImport& import, std::string_view line, int index, std::vector<double>& levels);
// One "_aks.txt" line into every open story.
void TevImportAxisRecord(TevStructuralImport& import, std::string_view line);
// The axis parallel to the reference at the offset (left of a horizontal or
// rising reference, right of a vertical one, for a positive offset).
TEV_AXIS_ENTITY* TevImportAddParallelAxis(TevStructuralImport& import, TevStory& story, const std::string& name,
                                          TEV_AXIS_ENTITY& reference, double offset);
// A new axis unless one lies on the same line already (null then).
TEV_AXIS_ENTITY* TevImportAddAxis(TevStructuralImport& import, TevStory& story, const std::string& name, double x1,
                                  double y1, double x2, double y2);
void TevImportColumnRecord(TevStructuralImport& import, std::string_view line);
// Thirty outline points on the circle of diameter XLENGTH, its centre at
// (r - DELTAX, DELTAY - r) from the origin, from angle 0 every 12 degrees.
void TevMakeCircularColumnOutline(TEV_COLUMN_ENTITY& column);
// The outline of a polygon column from the "_pol.txt" lines of its story
// number and name, in file order.
void TevLoadPolygonColumnPoints(TevStructuralImport& import, TEV_COLUMN_ENTITY& column, int storyNumber);
// One "_kiris.txt" line in the pass (0 to 9); true when the member was made.
bool TevImportBeamRecord(TevStructuralImport& import, std::string_view line, int pass);
// Places one end of a member along the axis moved by the offset, on the
// support named: a column's face ("S"), a beam's line ("K", "P"), split
// there when split is set, or an axis ("*"). False when it cannot be placed.
bool TevResolveBeamEnd(TevStructuralImport& import, TevStory& story, const TEV_AXIS_ENTITY& axis, double offset,
                       const std::string& support, GeoPoint2* end, GeoPoint2* endOffset, bool split, int endIndex);

// -- lookups
// The first entity of the list of that type code named exactly so.
TEV_ENTITY* TevFindEntityByName(TevDrawing& drawing, const std::string& name, int typeCode);
// The first beam of the name whose own segment the line crosses; else the
// first beam of the name; null when none is so named.
TEV_BEAM_ENTITY* TevFindBeamCrossing(TevDrawing& drawing, const std::string& name, const GeoLine2& line);
// The story of the number (1 the ground story), or null.
TevStory* TevImportStory(TevProject& project, int number);
// Tells 24670 with the story's and the element's names.
void TevImportReportError(TevStructuralImport& import, const std::string& element, const TevStory& story);
