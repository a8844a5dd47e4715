/*
 * Turns lines of text fields into the stories, axes, columns and beams of a project, placing
 * elements by the names of others made before them. Stories come first because the other records
 * land in a story's drawing; columns stand where two axes meet, and beams run along an axis
 * between columns, other beams or axes. The session object carries the shared state: one open
 * transaction per story and an index from names to entities, so a new entity has to go in through
 * its Add to be found by later lines. Finish regenerates and commits each story at the end.
 */
#include "structure/structural_import.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/csv_fields.h"
#include "core/geo_intersect.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/text_file_lines.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/unique_entity.h"
#include "model/user_policy.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

enum : int {
  TEV_STR_IMPORT_RECORD_FAILED = 24670,  // "%s - %s Okunurken hata oluştu!"
  TEV_STR_IMPORT_NOT_FOUND = 24680,      // "%s Bulunamadı."
  TEV_STR_IMPORT_BAD_NUMBER = 24700,     // "%s dosyasının %d. satırında ..."
  TEV_STR_IMPORT_ZERO_STORY = 24720,     // "Sıfır yükseklikli kat tesbit edildi !"
  TEV_STR_STORY_NAME_FORMAT = 21360,     // "%d. KAT"
};

// Sizes, offsets and levels up to this count as zero. Sizes and widths are compared as the file
// gives them, before the division by 100.
constexpr double kZero = 1e-7;
// A beam may rest on one listed further down, so the beam lines are gone over again. Where each
// beam rests on the next line's beam, one is placed per pass, so at most ten of such a chain get
// in.
constexpr int kBeamPasses = 10;
constexpr int kCircleOutlinePoints = 30;

// The files' lines, or false with 24680 told.
bool ReadLines(TevStructuralImport& import, const std::string& path, std::vector<std::string>* lines) {
  if (TevReadTextFileLines(path, lines)) return true;
  TevTellFileFailure(import.Policy(), TEV_STR_IMPORT_NOT_FOUND, path, TevNoticeKind::kInformation);
  return false;
}

// An axis's direction folded onto [-90, 90] degrees (rightwards or upwards).
double FoldedAngle(const GeoPoint2& p1, const GeoPoint2& p2) {
  double a = TevLineAngle(p1.x, p1.y, p2.x, p2.y);
  // A line drawn at 200 degrees becomes 380 and is normalized to 20. One drawn straight down, at
  // 270, becomes 450 and then 90, so a vertical axis reads 90 whichever way it was drawn;
  // TevImportAddParallelAxis counts on that.
  if (a > 90.0000091 && a <= 270.0000271) {
    a += 180;
    TevNormalizeAngle(&a);
  }
  return a;
}

// Uses the same limits as FoldedAngle, so that crossings on an outline are ordered the same way as
// the axis direction is folded. Change both together.
bool IsFoldedBack(const GeoPoint2& from, const GeoPoint2& to) {
  double a = TevLineAngle(from.x, from.y, to.x, to.y);
  return a > 90.0000091 && a <= 270.0000271;
}

// The two points moved square to the folded direction by d.
std::pair<GeoPoint2, GeoPoint2> Moved(const GeoPoint2& p1, const GeoPoint2& p2, double a, double d) {
  // The shift points 90 degrees counter-clockwise of the direction: with a = 0 and d = 2 it is (0,
  // 2), upwards; with a = 90 it is (-2, 0), to the left.
  const double r = (a + 90) * 0.017453292519943295;
  const GeoPoint2 shift{d * std::cos(r), d * std::sin(r)};
  return {{p1.x + shift.x, p1.y + shift.y}, {p2.x + shift.x, p2.y + shift.y}};
}

GeoPoint2 Point(const TEV_ENTITY& e, int i) { return {e.X[i], e.Y[i]}; }

bool StoryNumberOfBeam(double v, int* number) {
  double whole = std::floor(v);
  *number = static_cast<int>(whole) + (v == whole ? 0 : 1);
  return v != whole;
}

// The numbers of each file that must be usable: reals finite, and those
// turned into whole numbers within the int range.
struct NumberFields {
  const char* file;
  std::vector<int> reals;
  std::vector<int> wholes;
  std::vector<int> storyReals;
};

// Field indexes count from 0 and have to match the ones the importers read, so a numeric field
// newly read there belongs here too. Field 64 of the beams has its own list because it is read as
// a real and then rounded to a story number.
const std::vector<NumberFields>& CheckedFields() {
  static const std::vector<NumberFields> fields = {
      {kTevStoriesFile, {0}, {}, {}},
      {kTevAxesFile, {2, 5, 6, 7, 8}, {3}, {}},
      {kTevColumnsFile, {1, 2, 8, 9, 13, 14}, {4, 58}, {}},
      {kTevPolygonsFile, {2, 3}, {1}, {}},
      {kTevBeamsFile, {2, 3, 4, 7, 9, 11}, {}, {64}},
  };
  return fields;
}

}  // namespace

// -- the session

TevStructuralImport::TevStructuralImport(TevProject& project, std::string folder, TevUserPolicy& policy)
    : project_(project), folder_(std::move(folder)), policy_(policy) {}

TevStructuralImport::~TevStructuralImport() = default;

std::string TevStructuralImport::PathOf(const char* name) const {
  // Without a folder the bare name is used, which the system resolves against the working
  // directory. Only a trailing '/' is recognised; after anything else one is put in.
  if (folder_.empty()) return name;
  return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
}

// The reference stays valid while steps for other stories are opened, because a growing vector
// moves the owning pointers and not the transactions. It ends with Finish, which destroys them.
TevEditTransaction& TevStructuralImport::StepOf(TevStory& story) {
  for (auto& [s, step] : steps_)
    if (s == &story) return *step;
  steps_.emplace_back(&story, std::make_unique<TevEditTransaction>(*story.Drawing()));
  // The axes stretch to the drawing's border: its state is part of the step.
  steps_.back().second->ChangeDrawingState();
  return *steps_.back().second;
}

void TevStructuralImport::Finish() {
  // Each story's drawing regenerated whole inside its step: what the
  // import made is all new to the step, so undo and redo bring back the
  // regenerated story, byte for byte.
  // Each story's drawing regenerated whole inside its step: what the
  // import made is all new to the step, so undo and redo bring back the
  // regenerated story byte for byte (a commit regenerates only around what
  // it touched, and the axes' crossings reach further).
  for (auto& [story, step] : steps_) {
    TevRegenerateStory(*story->Drawing());
    step->Commit();
  }
  // With the list emptied the destructor has no step left to cancel, and a later StepOf would open
  // a new one.
  steps_.clear();
}

TevStructuralImport::NameIndex& TevStructuralImport::IndexOf(TevStory& story, int typeCode) {
  // An index that exists is not built again even if it is empty, so the drawing is walked once per
  // story and type code. After that the index learns of new entities only through Add.
  auto [it, made] = names_.try_emplace({&story, typeCode});
  if (made) {
    // The first of each name in list order, as the linear lookup finds it.
    for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(story.Drawing()->Entities()))
      if (e->typeCode == typeCode) it->second.try_emplace(std::string(e->entityId.view()), e);
  }
  return it->second;
}

TEV_ENTITY* TevStructuralImport::Find(TevStory& story, const std::string& name, int typeCode) {
  NameIndex& index = IndexOf(story, typeCode);
  // Names are kept cut to their field; a line names them in full.
  auto it = index.find(TevUtf8Truncate(name, TEV_ENTITY_ID_CHARS));
  return it == index.end() ? nullptr : it->second;
}

// The name must be set before this call, since the entity is indexed under it. A repeated name
// keeps the earlier entity in the index, in line with a search from the front of the list, though
// the new one is still added to the drawing. Callers release their pointer to the step here.
void TevStructuralImport::Add(TevStory& story, TEV_ENTITY* entity) {
  IndexOf(story, entity->typeCode).try_emplace(std::string(entity->entityId.view()), entity);
  StepOf(story).Add(entity);
}

// -- checks and lookups

bool TevCheckStructuralFiles(TevStructuralImport& import) {
  for (const NumberFields& f : CheckedFields()) {
    std::vector<std::string> lines;
    if (!TevReadTextFileLines(import.PathOf(f.file), &lines)) continue;  // its importer says so
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      bool good = true;
      // The three kinds of check share one flag, so a line fails on its first bad field and the
      // later readers are not called for it.
      for (int k : f.reals) good = good && TevCsvRealFinite(line, k);
      for (int k : f.wholes) good = good && TevCsvIntFits(line, k);
      for (int k : f.storyReals) good = good && TevCsvRealFitsInt(line, k);
      if (good) continue;
      std::string text;
      TevFormatStringId(text, TEV_STR_IMPORT_BAD_NUMBER, f.file, static_cast<int>(i + 1));
      import.Policy().Tell({TEV_STR_IMPORT_BAD_NUMBER, text, TevNoticeKind::kWarning});
      return false;
    }
  }
  return true;
}

// The name is compared as given, without being cut to the stored length, so one longer than the
// field finds nothing here. Find cuts it first.
TEV_ENTITY* TevFindEntityByName(TevDrawing& drawing, const std::string& name, int typeCode) {
  for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(drawing.Entities()))
    if (e->typeCode == typeCode && e->entityId.view() == name) return e;
  return nullptr;
}

// The index knows just the first entity of a name, while several beams may share one, so the list
// is walked and the line decides between them. Slab edges have another type code and are not found
// as supports.
TEV_BEAM_ENTITY* TevFindBeamCrossing(TevDrawing& drawing, const std::string& fullName, const GeoLine2& line) {
  const std::string name = TevUtf8Truncate(fullName, TEV_ENTITY_ID_CHARS);
  TEV_BEAM_ENTITY* first = nullptr;
  for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(drawing.Entities())) {
    if (e->typeCode != TEV_TYPE_BEAM || e->entityId.view() != name) continue;
    auto* beam = static_cast<TEV_BEAM_ENTITY*>(e);
    if (!first) first = beam;
    GeoSegment2 segment;
    GeoPoint2 crossing;
    if (beam->GetSegment(&segment) && GeoIntersectLineSegment(line, segment, &crossing)) return beam;
  }
  // No beam of the name is crossed within its length. The caller then intersects with this one's
  // line, so a support that stops short of the new beam can still give a point.
  return first;
}

// Null covers both a number without a story and a story without a drawing. The column and beam
// importers skip such a record without a message.
TevStory* TevImportStory(TevProject& project, int number) {
  TevStory* story = project.GetStoryFromBottom(number);
  return story && story->HasDrawing() ? story : nullptr;
}

void TevImportReportError(TevStructuralImport& import, const std::string& element, const TevStory& story) {
  std::string text;
  TevFormatStringId(text, TEV_STR_IMPORT_RECORD_FAILED, story.Name().c_str(), element.c_str());
  import.Policy().Tell({TEV_STR_IMPORT_RECORD_FAILED, text, TevNoticeKind::kWarning});
}

// -- stories

void TevImportAddStory(TevStructuralImport& import, std::string_view line, int index, std::vector<double>& levels) {
  std::string name;
  TevFormatStringId(name, TEV_STR_STORY_NAME_FORMAT, index + 1);
  // Index 0 is the top of the list, so the lines run from the bottom story up and the last one
  // ends on top.
  TevStory* story = import.Project().InsertStory(0);
  story->SetName(name);
  const double level = TevCsvDouble(line, 0);
  // One level is kept per line, zero ones included, so the size of the list is also the number of
  // new stories.
  levels.push_back(level);
  story->OpenWindow(false);
  if (std::fabs(level) <= kZero)
    import.Policy().Tell({TEV_STR_IMPORT_ZERO_STORY, "", TevNoticeKind::kInformation});
}

void TevImportStructuralStories(TevStructuralImport& import, const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadLines(import, path, &lines)) return;
  TevProject& project = import.Project();
  project.SetName("");
  // Counted before the insertions, which push the old stories down to the indexes from count
  // onwards.
  const int old = project.StoryCount();
  std::vector<double> levels;
  for (size_t i = 0; i < lines.size(); ++i) TevImportAddStory(import, lines[i], static_cast<int>(i), levels);
  const int count = static_cast<int>(levels.size());
  if (count == 0) return;  // a project keeps at least one story
  // The stories that were there go; the new ones stand above them.
  for (int k = 0; k < old; ++k) {
    // Each removal brings the next old story to the same index: with three new and two old ones,
    // index 3 is removed twice.
    project.GetStory(count)->DropDrawing();
    project.RemoveStoryAt(count);
  }
  // The first line's story is the last in the list, and it becomes the base story.
  project.SetBaseStoryIndex(count - 1);
  for (int i = 0; i < count; ++i) {
    TevStory* story = project.GetStory(count - 1 - i);
    // The file gives levels, not heights, so each height is the difference from the line before:
    // levels 3, 6 and 9.5 give 3, 3 and 3.5. Line i is at index count - 1 - i because of the
    // insertion at the top.
    story->SetHeight(i == 0 ? levels[0] : levels[i] - levels[i - 1]);
  }
  project.UpdateElevations();
}

// -- axes

TEV_AXIS_ENTITY* TevImportAddAxis(TevStructuralImport& import, TevStory& story, const std::string& name, double x1,
                                  double y1, double x2, double y2) {
  TevDrawing& drawing = *story.Drawing();
  auto axis = std::make_unique<TEV_AXIS_ENTITY>(&drawing);
  axis->SetPointXY(0, x1, y1);
  axis->SetPointXY(1, x2, y2);
  axis->SetEntityId(name);
  axis->AssignHandle();  // taken even when the axis is not kept
  // A duplicate is destroyed with its unique_ptr and not reported. Its name is not indexed either,
  // so later lines that refer to it do not find it unless another axis bears that name.
  if (TevFindDuplicateEntity(*axis, drawing)) return nullptr;
  TEV_AXIS_ENTITY* added = axis.release();
  import.Add(story, added);
  return added;
}

TEV_AXIS_ENTITY* TevImportAddParallelAxis(TevStructuralImport& import, TevStory& story, const std::string& name,
                                          TEV_AXIS_ENTITY& reference, double offset) {
  const GeoPoint2 p1 = Point(reference, 0), p2 = Point(reference, 1);
  const double a = FoldedAngle(p1, p2);
  // At 90 degrees the shift points to the left, so an offset of 3 becomes -3 and the new axis lies
  // 3 to the right.
  if (std::fabs(a - 90) <= 9.1e-06) offset = -offset;  // a vertical reference: positive to the right
  auto [q1, q2] = Moved(p1, p2, a, offset);
  return TevImportAddAxis(import, story, name, q1.x, q1.y, q2.x, q2.y);
}

namespace {

// Runs once per story because the reference is looked up among that story's own axes. It has to be
// there already, so an axis must come after the one it refers to in the file.
void ImportAxisInStory(TevStructuralImport& import, TevStory& story, std::string_view line) {
  std::string name, reference;
  TevCsvField(line, &name, 0);
  TevCsvField(line, &reference, 1);
  if (!reference.empty()) {
    auto* ref = static_cast<TEV_AXIS_ENTITY*>(import.Find(story, reference, TEV_TYPE_AXIS));
    const double offset = TevCsvDouble(line, 2);
    // A zero offset would put the axis on its own reference, so it is reported like an unknown
    // one.
    if (!ref || std::fabs(offset) <= kZero) {
      TevImportReportError(import, name, story);
      return;
    }
    TevImportAddParallelAxis(import, story, name, *ref, offset);
    return;
  }
  const int kind = TevCsvInt(line, 3);
  double x1 = TevCsvDouble(line, 5), y1 = TevCsvDouble(line, 6);
  double x2 = TevCsvDouble(line, 7), y2 = TevCsvDouble(line, 8);
  // Kind 1 uses only y1 and makes a horizontal axis from x 0 to 10; kind 2 uses only x1 and makes
  // a vertical one from y 0 to 10. Other kinds take both points from the line, which may coincide
  // and then give no direction.
  if (kind == 1) x1 = 0, x2 = 10, y2 = y1;
  else if (kind == 2) y1 = 0, y2 = 10, x2 = x1;
  if (GeoPointsEqual2({x1, y1}, {x2, y2})) {
    TevImportReportError(import, name, story);
    return;
  }
  TevImportAddAxis(import, story, name, x1, y1, x2, y2);
}

}  // namespace

void TevImportAxisRecord(TevStructuralImport& import, std::string_view line) {
  TevProject& project = import.Project();
  for (int i = 0; i < project.StoryCount(); ++i)
    if (TevStory* story = project.GetStory(i); story->HasDrawing()) ImportAxisInStory(import, *story, line);
}

void TevImportStructuralAxes(TevStructuralImport& import, const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadLines(import, path, &lines)) return;
  for (const std::string& line : lines) TevImportAxisRecord(import, line);
  // The crossings' nodes, which the columns stand on, once all axes are in.
  TevProject& project = import.Project();
  for (int i = 0; i < project.StoryCount(); ++i)
    if (TevStory* story = project.GetStory(i); story->HasDrawing()) TevRelinkAxes(*story->Drawing());
}

// -- columns

void TevMakeCircularColumnOutline(TEV_COLUMN_ENTITY& column) {
  const double r = column.xLength / 2;
  // With xLength 0.6 and both deltas 0.3 the radius is 0.3, the centre falls on (0, 0) and the
  // first point is (0.3, 0).
  const GeoPoint2 centre{r - column.deltaX, column.deltaY - r};
  column.polygon.clear();
  for (int i = 0; i < kCircleOutlinePoints; ++i) {
    // Thirty steps of 12 degrees make the full 360, so this step and kCircleOutlinePoints must
    // change together.
    const double a = i * 12 * 0.017453292519943295;
    column.polygon.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  column.SetOptionFlags(TEV_OPT_CIRCLECOLUMN, true);
}

void TevLoadPolygonColumnPoints(TevStructuralImport& import, TEV_COLUMN_ENTITY& column, int storyNumber) {
  column.polygon.clear();
  std::vector<std::string> lines;
  // The file is read anew for each polygon column, so a missing one is told for each of them and
  // leaves the outline empty.
  if (!ReadLines(import, import.PathOf(kTevPolygonsFile), &lines)) return;
  std::string name;
  for (const std::string& line : lines) {
    TevCsvField(line, &name, 0);
    if (TevCsvInt(line, 1) != storyNumber || TevUtf8Truncate(name, TEV_ENTITY_ID_CHARS) != column.entityId.view())
      continue;
    column.polygon.push_back({TevCsvDouble(line, 2) / 100, TevCsvDouble(line, 3) / 100});
  }
}

void TevImportColumnRecord(TevStructuralImport& import, std::string_view line) {
  const int number = TevCsvInt(line, 4);
  TevStory* story = TevImportStory(import.Project(), number);
  if (!story) return;
  TevDrawing& drawing = *story->Drawing();
  std::string name, first, second;
  TevCsvField(line, &name, 0);
  TevCsvField(line, &first, 11);
  TevCsvField(line, &second, 12);
  auto* axis1 = static_cast<TEV_AXIS_ENTITY*>(import.Find(*story, first, TEV_TYPE_AXIS));
  auto* axis2 = static_cast<TEV_AXIS_ENTITY*>(import.Find(*story, second, TEV_TYPE_AXIS));
  GeoLine2 l1, l2;
  GeoPoint2 at;
  // A column needs both axes and a crossing: an unknown name or two parallel axes end here with
  // the record reported.
  if (!axis1 || !axis2 || !axis1->GetLine(&l1) || !axis2->GetLine(&l2) || !GeoIntersectLineRecords(l1, l2, &at)) {
    TevImportReportError(import, name, *story);
    return;
  }
  // FindNodeAt only looks, so a refused record adds no node. A node that already carries a column
  // takes no second one.
  TEV_NODE* node = drawing.FindNodeAt(at.x, at.y);
  if (node && node->CountColumns() > 0) {
    TevImportReportError(import, name, *story);
    return;
  }
  auto column = std::make_unique<TEV_COLUMN_ENTITY>(&drawing);
  column->SetEntityId(name);
  column->AssignHandle();
  const double sizeY = TevCsvDouble(line, 1), sizeX = TevCsvDouble(line, 2);
  // The length and deltas must be set before the outline is made, because
  // TevMakeCircularColumnOutline reads them.
  column->xLength = sizeX / 100;
  column->yLength = sizeY / 100;
  column->deltaX = TevCsvDouble(line, 14) / 100;
  column->deltaY = TevCsvDouble(line, 13) / 100;
  // A zero Y size means the column is not rectangular. The X size then decides: sizes Y 0 and X 60
  // give a circle with xLength 0.6, and zero for both takes the points from the polygon file.
  column->columnType = std::fabs(sizeY) <= kZero ? TEV_COLUMN_POLYGON : TEV_COLUMN_RECTANGULAR;
  if (column->columnType == TEV_COLUMN_POLYGON) {
    if (std::fabs(sizeX) > kZero) TevMakeCircularColumnOutline(*column);
    else TevLoadPolygonColumnPoints(import, *column, number);
  }
  column->upperElevation = TevCsvDouble(line, 8) / 100;
  // The sign is turned: 50 in the file gives -0.5.
  column->elevation = -TevCsvDouble(line, 9) / 100;
  column->SetOptionFlags(TEV_OPT_COL_PY_ENABLED, TevCsvFlag(line, 15));
  column->SetOptionFlags(TEV_OPT_COL_NY_ENABLED, TevCsvFlag(line, 16));
  column->SetOptionFlags(TEV_OPT_COL_NX_ENABLED, TevCsvFlag(line, 17));
  column->SetOptionFlags(TEV_OPT_COL_PX_ENABLED, TevCsvFlag(line, 18));
  if (TevCsvInt(line, 58) == 1) column->SetOptionFlags(TEV_OPT_UPPER_NODE_FREE, true);
  column->origin = at;
  node = drawing.FindOrAddNode(at.x, at.y);
  // Records which of the two named axes the node holds as its first: 0 for the one in field 11,
  // otherwise 1. The plan angle comes from the field 11 axis in either case.
  column->axis = node->firstDefining == axis1->handle ? 0 : 1;
  column->planAngle = axis1->planAngle;
  column->BuildOutline();
  import.Add(*story, column.release());
}

void TevImportStructuralColumns(TevStructuralImport& import, const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadLines(import, path, &lines)) return;
  for (const std::string& line : lines) TevImportColumnRecord(import, line);
}

// -- beams

namespace {

// The crossings of the line with the column's outline edges, ordered along
// the line's folded direction.
std::vector<GeoPoint2> OutlineCrossings(const TEV_ENTITY& column, const GeoLine2& line) {
  std::vector<GeoPoint2> outline = TevGetEntityPoints(column), crossings;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last point to the first, so the closing edge is tested too.
    GeoSegment2 edge{{outline[i].x, outline[i].y}, {outline[(i + 1) % n].x, outline[(i + 1) % n].y}};
    GeoPoint2 p;
    if (GeoIntersectLineSegment(line, edge, &p)) crossings.push_back(p);
  }
  if (crossings.size() < 2) return crossings;
  // Sorting goes by the coordinate in which the first two crossings differ more, so that a nearly
  // vertical line is not ordered by tiny differences in x.
  const bool alongY = std::fabs(crossings[1].y - crossings[0].y) > std::fabs(crossings[1].x - crossings[0].x);
  std::stable_sort(crossings.begin(), crossings.end(),
                   [alongY](const GeoPoint2& a, const GeoPoint2& b) { return alongY ? a.y < b.y : a.x < b.x; });
  // Crossings (0, 0) and (-1, 5) sort upwards, but that direction is about 101 degrees and folds
  // back, so the list must start at (-1, 5). Only the two ends are exchanged, and they are all the
  // caller uses.
  if (IsFoldedBack(crossings.front(), crossings.back())) std::swap(crossings.front(), crossings.back());
  return crossings;
}

// Whether a column at either end node of the beam holds the point.
bool OnSupportColumn(TevDrawing& drawing, const TEV_BEAM_ENTITY& beam, const GeoPoint2& point) {
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = beam.GetNode(end);
    TEV_ENTITY* column = node ? node->FirstColumn() : nullptr;
    if (!column) continue;
    std::vector<GeoPoint2> outline = TevGetEntityPoints(*column);
    if (TevClassifyPointPolygon(point, outline.data(), static_cast<int>(outline.size()), nullptr)) return true;
  }
  (void)drawing;
  return false;
}

}  // namespace

// The first letter of the support's name picks the case, and each case meets the same moved line.
// The drawing is changed only for a beam support with split set. The output points may have been
// written even when the result is false.
bool TevResolveBeamEnd(TevStructuralImport& import, TevStory& story, const TEV_AXIS_ENTITY& axis, double offset,
                       const std::string& support, GeoPoint2* end, GeoPoint2* endOffset, bool split, int endIndex) {
  TevDrawing& drawing = *story.Drawing();
  const GeoPoint2 p1 = Point(axis, 0), p2 = Point(axis, 1);
  auto [q1, q2] = Moved(p1, p2, FoldedAngle(p1, p2), offset);
  GeoLine2 line;
  if (GeoLineThroughPoints(q1, q2, &line) != GEO_OK || GeoNormalizeLine(&line) != GEO_OK) return false;
  if (support.empty()) return false;
  // Only '*' is a mark in front of a name: "*A" looks for axis A, while S, K and P belong to the
  // names themselves.
  const std::string rest = support.substr(1);
  *endOffset = {0, 0};
  switch (support[0]) {
    case 'S': {
      TEV_ENTITY* column = import.Find(story, support, TEV_TYPE_COLUMN);
      if (!column) return false;
      std::vector<GeoPoint2> crossings = OutlineCrossings(*column, line);
      // The line has to pass through the column. A start then takes the last crossing and a finish
      // the first, so the beam spans from face to face: columns crossed at x 0 to 0.4 and 6 to 6.4
      // give a beam from 0.4 to 6.
      if (crossings.size() < 2) return false;
      *end = endIndex == 0 ? crossings.back() : crossings.front();
      TEV_NODE* node = column->GetNode(0);
      // The end offset is measured from the column's node, or from its origin when it has no node.
      // Other supports leave it at (0, 0).
      const GeoPoint2 base = node ? GeoPoint2{node->x, node->y} : static_cast<TEV_COLUMN_ENTITY*>(column)->origin;
      *endOffset = {end->x - base.x, end->y - base.y};
      return true;
    }
    case 'K':
    case 'P': {
      TEV_BEAM_ENTITY* beam = TevFindBeamCrossing(drawing, support, line);
      GeoLine2 beamLine;
      if (!beam || !beam->GetLine(&beamLine) || !GeoIntersectLineRecords(line, beamLine, end)) return false;
      // A point within a column that carries the supporting beam is refused, so that beam is not
      // split inside its own support.
      if (OnSupportColumn(drawing, *beam, *end)) return false;
      if (split) {
        TevEditTransaction& step = import.StepOf(story);
        TEV_NODE* node = drawing.FindOrAddNode(end->x, end->y);
        step.SplitAtNode(*beam, *node, import.Policy());
      }
      return true;
    }
    case '*': {
      TEV_ENTITY* other = import.Find(story, rest, TEV_TYPE_AXIS);
      GeoLine2 otherLine;
      return other && other->GetLine(&otherLine) && GeoIntersectLineRecords(line, otherLine, end);
    }
    default:
      return false;
  }
}

bool TevImportBeamRecord(TevStructuralImport& import, std::string_view line, int pass) {
  int number = 0;
  const double v = TevCsvDouble(line, 64);
  const bool between = StoryNumberOfBeam(v, &number);
  TevStory* story = TevImportStory(import.Project(), number);
  if (!story) return false;
  TevDrawing& drawing = *story->Drawing();
  std::string name, axisName, start, finish;
  TevCsvField(line, &name, 0);
  TevCsvField(line, &axisName, 1);
  TevCsvField(line, &start, 5);
  TevCsvField(line, &finish, 6);
  const double width = TevCsvDouble(line, 3);
  // The width decides the type, and the type is part of the lookup: a slab edge and a beam of the
  // same name do not hide each other.
  const int typeCode = std::fabs(width) <= kZero ? TEV_TYPE_BEAM_SLAB_EDGE : TEV_TYPE_BEAM;
  // Made in an earlier pass: nothing to do, and no support split again.
  if (import.Find(*story, name, typeCode)) return false;
  auto* axis = static_cast<TEV_AXIS_ENTITY*>(import.Find(*story, axisName, TEV_TYPE_AXIS));
  if (!axis) {
    // The axes are all in before the beams start, so a missing one will not turn up in a later
    // pass and is told once, in the first.
    if (pass == 0) TevImportReportError(import, name, *story);
    return false;
  }
  const double eccentricity = TevCsvDouble(line, 2) / 100;
  GeoPoint2 ends[2], offsets[2];
  // Both ends must resolve, the finish being tried only after the start. The split flag lets the
  // same search run first as a trial.
  auto place = [&](double offset, bool split) {
    return TevResolveBeamEnd(import, *story, *axis, offset, start, &ends[0], &offsets[0], split, 0) &&
           TevResolveBeamEnd(import, *story, *axis, offset, finish, &ends[1], &offsets[1], split, 1);
  };
  bool onAxis = true;
  // The trial run splits nothing. Only when both ends hold is it repeated with splitting, so a
  // beam whose finish cannot be placed leaves no cut at its start. The axis itself is tried before
  // the line moved by the eccentricity.
  if (place(0, false)) {
    place(0, true);
  } else if (place(eccentricity, false)) {
    place(eccentricity, true);
    onAxis = false;
  } else {
    // Until the last pass the missing support may still be made, so the failure is told only then.
    if (pass == kBeamPasses - 1) TevImportReportError(import, name, *story);
    return false;
  }
  auto beam = std::make_unique<TEV_BEAM_ENTITY>(&drawing, typeCode,
                                                !name.empty() && name[0] == 'P' ? TEV_BEAM_SUBTYPE_PANEL
                                                                                : TEV_BEAM_SUBTYPE_BEAM);
  beam->SetEntityId(name);
  beam->AssignHandle();
  for (int e = 0; e < 2; ++e) {
    beam->SetPointXY(e, ends[e].x, ends[e].y);
    beam->SetEndOffset(e, offsets[e].x, offsets[e].y);
  }
  beam->thickness = width / 100;
  beam->height = TevCsvDouble(line, 4) / 100;
  // On the axis the eccentricity goes into delta; on the moved line the ends already contain it.
  // Width 25 and eccentricity 10 give a thickness of 0.25 and a delta of 0.225 on the axis, or
  // 0.125 on the moved line.
  beam->delta = onAxis ? beam->thickness / 2 + eccentricity : beam->thickness / 2;
  beam->wallLoad = TevCsvDouble(line, 11);
  // A beam between stories lies at minus half the story height, -1.5 for a height of 3. Otherwise
  // the two values are averaged and divided by 100 in one go: 20 and 40 give 0.3.
  beam->elevation = between ? -story->Height() / 2 : (TevCsvDouble(line, 7) + TevCsvDouble(line, 9)) / 200;
  beam->gammaI = beam->gammaJ = 1.0;
  for (const std::string* support : {&start, &finish}) {
    if (support->empty() || (*support)[0] != 'S') continue;
    TEV_ENTITY* column = import.Find(*story, *support, TEV_TYPE_COLUMN);
    if (column && !TevAxisCrossesOutline(beam.get(), *column)) {
      if (pass == 0) TevImportReportError(import, name, *story);
      return false;
    }
  }
  // The ends are attached only once the column checks are passed; a beam refused above is
  // destroyed with its unique_ptr.
  beam->AttachPointToNode(0);
  beam->AttachPointToNode(1);
  import.Add(*story, beam.release());
  return true;
}

void TevImportStructuralBeams(TevStructuralImport& import, const std::string& path) {
  // Read once: each pass goes over the same lines. A line whose member is
  // made is done: a later pass would only find its name.
  std::vector<std::string> lines;
  if (!ReadLines(import, path, &lines)) return;
  std::vector<char> made(lines.size(), 0);
  for (int pass = 0; pass < kBeamPasses; ++pass)
    for (size_t i = 0; i < lines.size(); ++i)
      if (!made[i]) made[i] = TevImportBeamRecord(import, lines[i], pass);
}

void TevImportStructuralFiles(TevStructuralImport& import) {
  // The order matters: columns look up axes and beams look up both. A file that cannot be opened
  // does not stop the others, so without the stories file the rest goes into the stories already
  // there. The number check is a separate call, to be made before this one.
  TevImportStructuralStories(import, import.PathOf(kTevStoriesFile));
  TevImportStructuralAxes(import, import.PathOf(kTevAxesFile));
  TevImportStructuralColumns(import, import.PathOf(kTevColumnsFile));
  TevImportStructuralBeams(import, import.PathOf(kTevBeamsFile));
  import.Finish();
}
