/*
 * Takes a stepped section line from clicks in a plan window and turns it into a stored section or
 * a block in the copy buffer. FirstPoint, Track and NextPoint grow the point list, whose last
 * entry is a follower that moves with the mouse. EndPoints drops the follower and opens the side
 * phase, where the next click goes to ChooseSide, which finishes the mode. The preview is drawn by
 * inversion, so the old figure is erased before the points change.
 */
#include "scene/section_mode.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/dxf_document.h"
#include "core/geo_intersect.h"
#include "core/prompt_line.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "scene/section_dialog.h"
#include "scene/section_generator.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/section_mark.h"

namespace {

enum : int {
  TEV_SECTION_POINTS_CURSOR = 24310,
  TEV_SECTION_SIDE_CURSOR = 24320,
  TEV_STR_SECTION_POINTS = 22060,  // "Kesit hattının noktalarını verin."
  TEV_STR_SECTION_SIDE = 22070,    // "Kesit hattının bakış yönünü belirleyin."
  TEV_STR_SAME_POINTS = 20360,     // "Başlangıç ve bitiş noktaları aynı olamaz !"
};

enum : int { kSectionKeyCancel = 3, kSectionKeyEnter = 13 };

// How far the side probe runs from the click.
constexpr double kSideProbe = 10000;

bool SectionAnglesEqual(double a, double b) { return std::fabs(a - b) <= GeoTol(b); }

GeoPoint2 SectionAlong(const GeoPoint2& from, double degrees, double length) {
  return {from.x + length * std::cos(degrees * GEO_DEG_TO_RAD), from.y + length * std::sin(degrees * GEO_DEG_TO_RAD)};
}

// The distance of the point from the infinite line through a and b.
double SectionLineDistance(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& p) {
  double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  // Coincident a and b give no direction; the distance to a stands in and the division below is
  // avoided.
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

// The current settings taken over, the line's angle and side kept.
void SectionTakeCurrentSettings(TevSectionDefinition& definition) {
  using F = TevSectionSettings;
  // Angle and side are read out first because the copy below overwrites the whole settings block,
  // these two included.
  TevByteView own = definition.settings.View();
  double angle = own.Double(F::LineAngle);
  int32_t side = own.Int(F::SideFlag);
  TevByteView current = TevGS().Section();
  std::copy(current.Data(), current.Data() + F::kSize, definition.settings.Data());
  own.SetDouble(F::LineAngle, angle);
  own.SetInt(F::SideFlag, side);
}

}  // namespace

TEV_GET_SECTION::TEV_GET_SECTION(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_SECTION;
  cursorId = TEV_SECTION_POINTS_CURSOR;
  inputConstrained = true;
  objectSnapsAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_GET_SECTION::~TEV_GET_SECTION() = default;

void TEV_GET_SECTION::AddModeButtons() { AddModeButton(TEV_CMD_SECTION_DONE); }

void TEV_GET_SECTION::Begin() {
  std::string word = TevModeWord(1, name);
  variant_ = word == "ST" ? TEV_SECTION_OUTPUT_STRUCTURAL : word == "FND" ? TEV_SECTION_OUTPUT_FOUNDATION : 0;
  definition_ = std::make_unique<TevSectionDefinition>();
  definition_->settings.View().SetInt(TevSectionSettings::SideFlag, 1);
  directionPhase_ = false;
  pointCount = 0;
  TevShowPrompt(TEV_STR_SECTION_POINTS);
  SetCursor();
}

void TEV_GET_SECTION::SetCursor() {
  cursorId = directionPhase_ ? TEV_SECTION_SIDE_CURSOR : TEV_SECTION_POINTS_CURSOR;
  TEV_BASE_MODE::SetCursor();
}

// Only the cursor's distance from the line of the last fixed segment is used; the direction
// follows from the count of fixed points. An odd count means a step was just placed, so the line
// goes on along alternatingAngle_. An even count means a cut was just placed, so a step leaves
// square to it on the side nearer the cursor, a tie going to minus. After (0,0) to (100,0), a
// cursor at (130,-40) gives (100,-40); then one at (180,-70) gives (180,-40).
GeoPoint2 TEV_GET_SECTION::Constrained(const GeoPoint2& cursor) const {
  const std::vector<GeoPoint2>& p = definition_->points;
  if (pointCount < 2 || p.size() < 3) return cursor;
  const GeoPoint2& a = p[p.size() - 3];
  const GeoPoint2& last = p[p.size() - 2];
  double distance = SectionLineDistance(a, last, cursor);
  if (pointCount % 2 == 1) return SectionAlong(last, alternatingAngle_, distance);
  double angle = TevLineAngle(a.x, a.y, last.x, last.y);
  GeoPoint2 plus = SectionAlong(last, angle + 90, distance), minus = SectionAlong(last, angle - 90, distance);
  double toPlus = GeoDistance2(plus, cursor), toMinus = GeoDistance2(minus, cursor);
  return toPlus < toMinus - GeoTol(toMinus) ? plus : minus;
}

void TEV_GET_SECTION::FirstPoint() {
  if (!definition_ || directionPhase_) return;
  // The second entry is the follower, set apart from the first point because NextPoint refuses a
  // click while the two coincide.
  definition_->points = {current, {current.x + 1, current.y + 1}};
  pointCount = 1;
  feedbackHidden = true;
  ShowFeedback();
}

void TEV_GET_SECTION::Track() {
  if (!definition_ || directionPhase_ || pointCount == 0) return;
  EraseFeedback();
  definition_->points.back() = Constrained(current);
  ShowFeedback();
}

void TEV_GET_SECTION::NextPoint() {
  if (!definition_) return;
  if (directionPhase_) {
    ChooseSide(current);
    return;
  }
  std::vector<GeoPoint2>& p = definition_->points;
  GeoPoint2 point = Constrained(current);
  // p[p.size() - 2] is the last fixed point. The second test refuses a repeated click before Track
  // has moved the follower off the corner just placed.
  if (GeoPointsEqual2(point, p[p.size() - 2]) || GeoPointsEqual2(p[p.size() - 2], p.back())) {
    TevShowPrompt(TEV_STR_SAME_POINTS);
    return;
  }
  EraseFeedback();
  const GeoPoint2& last = p[p.size() - 2];
  if (pointCount == 1) {
    // From the second segment on Constrained sets the direction, so ortho and the reference locks
    // are released and cannot pull against it.
    View()->Drawing().Document()->header->orthoMode = 0;
    TevInputLocks& locks = View()->Input().InputLocks();
    locks.parallelReference = locks.perpendicularReference = false;
    firstAngle_ = TevLineAngle(last.x, last.y, point.x, point.y);
    definition_->settings.View().SetDouble(TevSectionSettings::LineAngle, firstAngle_);
  } else if (pointCount == 2) {
    secondAngle_ = TevLineAngle(last.x, last.y, point.x, point.y);
    alternatingAngle_ = firstAngle_;
  } else {
    // Placing a step leaves firstAngle_ here and placing a cut leaves secondAngle_; EndPoints
    // reads this to tell which came last.
    alternatingAngle_ = SectionAnglesEqual(alternatingAngle_, firstAngle_) ? secondAngle_ : firstAngle_;
  }
  p.back() = point;
  // push_back may move the vector's storage, so last, a reference into it, must not be read after
  // this.
  p.push_back(point);
  ++pointCount;
  ShowFeedback();
}

// Needs two fixed points besides the follower, hence the minimum of 3. With A, B and C clicked,
// the follower is dropped and then C, because B to C is a step, leaving A to B.
void TEV_GET_SECTION::EndPoints() {
  if (!definition_ || directionPhase_ || definition_->points.size() < 3) return;
  EraseFeedback();
  std::vector<GeoPoint2>& p = definition_->points;
  p.pop_back();
  // The line never ends with a step.
  if (pointCount > 2 && SectionAnglesEqual(alternatingAngle_, firstAngle_)) p.pop_back();
  ShowFeedback();
  directionPhase_ = true;
  TevShowPrompt(TEV_STR_SECTION_SIDE);
  SetCursor();
}

// A probe runs from the click toward firstAngle_ + 90; the flag is 0 when it meets the line and 1
// when not. For a line from (0,0) to (100,0), a click at (50,-30) probes to (50,9970) and gives 0,
// while one at (50,30) probes away and gives 1.
void TEV_GET_SECTION::ChooseSide(const GeoPoint2& point) {
  EraseFeedback();
  // Moved out only after the erase, since DrawFeedback draws nothing once definition_ is null;
  // Track and NextPoint then return at once.
  std::unique_ptr<TevSectionDefinition> definition = std::move(definition_);
  const std::vector<GeoPoint2>& p = definition->points;
  GeoSegment2 probe{point, SectionAlong(point, firstAngle_ + 90, kSideProbe)};
  bool crosses = false;
  GeoPoint2 at;
  for (size_t i = 0; i + 1 < p.size() && !crosses; ++i) crosses = GeoCrossSegments(probe, {p[i], p[i + 1]}, &at) != 0;
  definition->settings.View().SetInt(TevSectionSettings::SideFlag, crosses ? 0 : 1);
  SectionTakeCurrentSettings(*definition);
  pointCount = 0;
  finished = true;

  if (variant_ == 0) {
    // The new section is named by the section counter.
    TevByteView aids = TevGS().DrawingAids();
    int32_t number = aids.Int(TevDrawingAidsSettings::NextSectionNumber);
    aids.SetInt(TevDrawingAidsSettings::NextSectionNumber, number + 1);
    std::string name = std::to_string(number);
    TevByteView current = TevGS().Section();
    current.SetText(TevSectionSettings::Name, TevSectionSettings::NameSize, name);
    current.SetText(TevSectionSettings::Description, TevSectionSettings::DescriptionSize, name);
    // Cancel stores nothing; the number stays taken.
    if (!TevRunSectionDialog(TevUI().MainWindow())) return;
    // Copied a second time because the dialog edits the current settings, and the first copy
    // predates its changes.
    SectionTakeCurrentSettings(*definition);
    TevStory* story = View()->Document().Story();
    if (TevProject* project = story ? story->Project() : nullptr) project->AddSection(std::move(*definition));
    return;
  }
  // Emptied first, so that a run that makes nothing leaves no older block to be pasted.
  TevProgramCopyBuffer().Clear();
  TevSectionTakeVariant(*definition, variant_);
  TEV_SECTION_GENERATOR(*definition, View(), variant_).Generate();
}

void TEV_GET_SECTION::OnChar(int ch) {
  if (ch == kSectionKeyCancel) {
    Cancel();
    return;
  }
  if (ch == kSectionKeyEnter) {
    EndPoints();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_GET_SECTION::OnCommand(int command) {
  if (command == TEV_CMD_SECTION_DONE) {
    EndPoints();
    return;
  }
  TEV_BASE_MODE::OnCommand(command);
}

void TEV_GET_SECTION::Cancel() {
  if (pointCount > 0 || directionPhase_) EraseFeedback();
  definition_.reset();
  pointCount = 0;
  directionPhase_ = false;
  finished = true;
}

void TEV_GET_SECTION::DrawFeedback() {
  if (!definition_ || definition_->points.size() < 2) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.SelectPen(TevGS().Section().Int(TevSectionSettings::SectionColor));
  TEV_SECTION_MARK(View()->Output(), *definition_).DrawPreview();
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterSectionMode() {
  TevRegisterModeClass("TEV_GET_SECTION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_GET_SECTION>(&window, keyword);
  });
}
