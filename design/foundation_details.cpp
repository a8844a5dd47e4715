// The beams, their elevation, supports, axis marks and dimension chains;
// the section and the bars are in foundation_detail_bars.cpp.
#include "design/foundation_details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>

#include "analysis/analysis_context.h"
#include "annotation/block_entity.h"
#include "core/angles.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "design/code_checks.h"
#include "design/materials.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/member_axes.h"

namespace foundation_details {

// Radians in one degree; plan angles are kept in degrees and are multiplied by this before each
// sine or cosine.
constexpr double kDegrees = 0.017453292519943295;

// Accepts null and gives null for null or for another type, so the result of a chain lookup can be
// passed straight in.
TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* e) {
  return e && e->typeCode == TEV_TYPE_FOUNDATION ? dynamic_cast<TEV_FOUNDATION_ENTITY*>(e) : nullptr;
}

double Top(const TEV_ENTITY& m) { return m.elevation; }
double Bottom(const TEV_FOUNDATION_ENTITY& m) { return m.elevation - m.height; }

// The node's position wins over the member's own end point; the latter serves only where no node
// is attached.
GeoPoint2 NodePoint(TEV_ENTITY& m, int end) {
  if (TEV_NODE* node = m.GetNode(end)) return {node->x, node->y};
  return {m.X[end], m.Y[end]};
}

GeoPoint2 Direction(double degrees) { return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)}; }

// Signed distance of p from origin along dir, negative behind the origin. It is in metres only
// while dir has unit length, as Direction gives it.
double Along(const GeoPoint2& p, const GeoPoint2& origin, const GeoPoint2& dir) {
  return (p.x - origin.x) * dir.x + (p.y - origin.y) * dir.y;
}

// The width of a crossing foundation along the beam.
double CrossingWidth(const TEV_ENTITY& support, const TEV_ENTITY& member) {
  const double turn = TevAngleDifference(support.planAngle, member.planAngle);
  const double s = std::fabs(std::sin(turn * kDegrees));
  // A strip crossing at a slant covers more of the beam: 0.4 m wide at 30 degrees gives 0.4 / 0.5
  // = 0.8 m, at 90 degrees 0.4 m. A nearly parallel support keeps its plain thickness, since the
  // division would run towards infinity.
  return s > 1e-7 ? support.thickness / s : support.thickness;
}

// A column's extent along the axis through origin in dir: back and ahead.
bool ColumnExtent(const TEV_ENTITY& column, const GeoPoint2& origin, const GeoPoint2& dir, double* back,
                  double* ahead) {
  GeoPoint2 first, last;
  const GeoSegment2 axis{origin, {origin.x + dir.x, origin.y + dir.y}};
  // On failure back and ahead are left as the caller set them.
  if (!TevOutlineExtentAlong(column, axis, &first, &last)) return false;
  *back = Along(first, origin, dir);
  *ahead = Along(last, origin, dir);
  // Callers rely on back <= ahead to tell the near face from the far one, whichever order the
  // outline gave.
  if (*back > *ahead) std::swap(*back, *ahead);
  return true;
}

// The faces of the chain's supports along its axis: the clear span.
void SpanFaces(TEV_FOUNDATION_ENTITY& first, GeoPoint2* start, GeoPoint2* end) {
  TEV_ENTITY* last = TevFoundationChainLast(&first);
  const GeoPoint2 dir = Direction(first.planAngle);
  const GeoPoint2 origin = NodePoint(first, 0);
  // The drawn member ends are the fallback, kept where an end has neither a column with an extent
  // nor a crossing support. All distances run from the first node along the first member's angle.
  double a = Along({first.X[0], first.Y[0]}, origin, dir);
  double b = Along({last->X[1], last->Y[1]}, origin, dir);
  double back = 0, ahead = 0;
  // A column goes before a crossing foundation. At the start the span begins at the column's
  // forward face; with a crossing 0.5 m wide it begins 0.25 m past the node.
  if (TEV_ENTITY* c = TevFoundationChainEndColumn(&first, 0); c && ColumnExtent(*c, origin, dir, &back, &ahead))
    a = ahead;
  else if (TEV_ENTITY* s = TevFoundationSupportAtEnd(first, 0))
    a = Along(NodePoint(first, 0), origin, dir) + CrossingWidth(*s, first) / 2;
  // The mirror of the start: the span ends at the column's rear face, or half a crossing width
  // short of the last node. A node at 6.0 m and a crossing of 0.5 m give 5.75 m.
  if (TEV_ENTITY* c = TevFoundationChainEndColumn(&first, 1); c && ColumnExtent(*c, origin, dir, &back, &ahead))
    b = back;
  else if (TEV_ENTITY* s = TevFoundationSupportAtEnd(first, 1))
    b = Along(NodePoint(*last, 1), origin, dir) - CrossingWidth(*s, first) / 2;
  *start = {origin.x + a * dir.x, origin.y + a * dir.y};
  *end = {origin.x + b * dir.x, origin.y + b * dir.y};
}

std::string Number61(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%6.1f", value);
  std::string text = buffer;
  TevTrimNumberText(text);
  return text;
}

const char* const kTimes = "Times New Roman";

bool HasBars(const TEV_FOUNDATION_ENTITY& f) {
  // One nonzero field of the beam record is enough; a record of zeros means that no bars were
  // stored.
  for (int32_t v : f.rebar.beam.Fields())
    if (v != 0) return true;
  return false;
}

// Φ for plain steel, the diameter sign for ribbed.
std::string BarSymbol(int steelClass) { return TevIsPlainSteel(steelClass) ? "\u03A6" : "\u2205"; }

}  // namespace foundation_details

namespace fd = foundation_details;

// -- bar records

std::vector<uint8_t> TEV_FOUNDATION_BAR_RECORD::Bytes() const {
  // Starting from zeros supplies the NUL and the padding after a short name, as only the name's
  // own bytes are copied.
  std::vector<uint8_t> out(kBytes, 0);
  size_t at = 0;
  const size_t n = TevUtf8PrefixBytes(name, kNameBytes - 1);
  std::memcpy(out.data(), name.data(), n);
  at = kNameBytes;
  auto put = [&](const void* p, size_t size) {
    // The program runs on little-endian machines only; the record is raw.
    std::memcpy(out.data() + at, p, size);
    at += size;
  };
  // Fields are copied one at a time, so no struct padding gets in. After the name, kind stands at
  // 20, totalLength at 24, reserved at 32, diameter at 36, count at 40, endLengths at 44 and
  // segments at 60, ending at 100. Read takes them in the same order; change both together.
  put(&kind, 4);
  put(&totalLength, 8);
  put(&reserved, 4);
  put(&diameter, 4);
  put(&count, 4);
  put(endLengths, 16);
  put(segments, 40);
  return out;
}

bool TEV_FOUNDATION_BAR_RECORD::Read(const uint8_t* data, size_t size, TEV_FOUNDATION_BAR_RECORD* out) {
  // A longer buffer is accepted and its surplus ignored. On refusal out is untouched, because the
  // fields are gathered in a local record first.
  if (!data || size < kBytes) return false;
  TEV_FOUNDATION_BAR_RECORD r;
  // The search stops after 19 bytes, so a name field without a NUL cannot run on into kind.
  const size_t nameLength = ::strnlen(reinterpret_cast<const char*>(data), kNameBytes - 1);
  r.name.assign(reinterpret_cast<const char*>(data), nameLength);
  // Drops a character whose bytes were cut off at the end of the field.
  r.name.resize(TevUtf8PrefixBytes(r.name, kNameBytes - 1));
  size_t at = kNameBytes;
  auto get = [&](void* p, size_t n) {
    std::memcpy(p, data + at, n);
    at += n;
  };
  get(&r.kind, 4);
  get(&r.totalLength, 8);
  get(&r.reserved, 4);
  get(&r.diameter, 4);
  get(&r.count, 4);
  get(r.endLengths, 16);
  get(r.segments, 40);
  *out = std::move(r);
  return true;
}

double TevFoundationBarTotalLength(int32_t kind, const double endLengths[2], const double segments[5],
                                   const double further[2]) {
  double total = endLengths[0] + endLengths[1];
  // Segments beyond the count used are ignored even if they hold values. A side bar with end
  // values 0.1 and 0.1 and a first segment of 5.0 gives 5.2, whatever the other four contain.
  int used = 3;
  switch (kind) {
    case TEV_FBAR_STIRRUP: used = 4; break;
    case TEV_FBAR_BENT: used = 5; break;
    case TEV_FBAR_SIDE: used = 1; break;
    default: break;
  }
  for (int i = 0; i < used; ++i) total += segments[i];
  if (kind == TEV_FBAR_BENT) total += further[0] + further[1];
  return total;
}

double TevFoundationMinimumAnchorage(const TevStructSettings& settings) {
  // A development length of 0.5 m gives 0.75 and is raised to 0.8; one of 0.6 m gives 0.9.
  return std::max(0.8, 1.5 * TevFoundationDevelopmentLength(settings, 16));
}

TEV_ENTITY* TevFoundationEndColumnAt(TEV_ENTITY& member, int end) { return TevFoundationChainEndColumn(&member, end); }

// -- the generator

TEV_FOUNDATION_DRAWING_GENERATOR::TEV_FOUNDATION_DRAWING_GENERATOR(const TevStructSettings& structSettings,
                                                                   TevDrawing& work, bool barList)
    : settings(structSettings), barListMode(barList), work_(work) {
  const TevByteView v = TevStructSubView(settings, TevStructSub::kFoundationBeam);
  // The detail drawings' colours, text scale and selected-only switch, in
  // the order the sheets' sub-record keeps them.
  const TevByteView sheets = TevStructSubView(settings, TevStructSub::kSheets);
  // The position in this array picks the 4-byte setting read for each colour, so reordering it
  // swaps colours.
  int32_t* colours[] = {&labelColor, &outlineColor, &dimensionColor, &axisColor,
                        &axisNameColor, &barColor, &barLabelColor, &totalLengthColor};
  for (size_t i = 0; i < std::size(colours); ++i) *colours[i] = sheets.Int(TevSheets::kSheet0 + 4 * i);
  const double scale = sheets.Double(TevSheets::kLayout168);
  // The base heights equal the members' defaults, so a scale of 1 leaves the text sizes as
  // declared.
  textHeight = 0.1 * scale;
  smallTextHeight = 0.038 * scale;
  selectedOnly = sheets.Flag(TevSheets::kFlag114);
  // Brings the setting to metres: 5 becomes 0.05.
  cover = v.Double(TevFoundationBeamDesign::kDesign0) * 0.01;
  fourLegWidth = v.Double(TevFoundationBeamDesign::kDesign48);
  steelClassBars = TevSteelClassOf(settings, TEV_STEEL_FOUNDATION_BARS);
  steelClassStirrups = TevSteelClassOf(settings, TEV_STEEL_FOUNDATION_STIRRUPS);
  steelClassFooting = TevSteelClassOf(settings, TEV_STEEL_FOUNDATION_FLANGE_BARS);
  mainSymbol = fd::BarSymbol(steelClassBars);
  stirrupSymbol = fd::BarSymbol(steelClassStirrups);
  footingSymbol = fd::BarSymbol(steelClassFooting);
}

TEV_FOUNDATION_DRAWING_GENERATOR::~TEV_FOUNDATION_DRAWING_GENERATOR() = default;

std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TEV_FOUNDATION_DRAWING_GENERATOR::TakeBlocks() {
  // Ownership moves to the caller and the generator's list is left empty. The blocks were
  // constructed with a pointer to the work drawing.
  return std::move(blocks_);
}

std::string TEV_FOUNDATION_DRAWING_GENERATOR::Label(int count, const std::string& symbol, int diameter) const {
  return std::to_string(count) + symbol + std::to_string(diameter);
}

std::string TEV_FOUNDATION_DRAWING_GENERATOR::MemberLabel(const TEV_FOUNDATION_ENTITY& member) const {
  // Uses the naming that GenerateStory took from the story record, so that call has to come before
  // labels are made.
  return TevParseSectionName(member, naming_);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::GenerateStory(TevDrawing& story, const TevStory* record) {
  // story_ is set only for the length of this call; GenerateFoundations does nothing without it.
  // New blocks are appended to those of earlier calls not yet taken.
  story_ = &story;
  naming_ = TevStoryMemberNaming(record);
  GenerateFoundations();
  story_ = nullptr;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::GenerateAllStories(TevProject& project, TevStoryDrawings& drawings) {
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    if (!story) continue;
    // An unloaded story is lent and given back: its bars count too.
    TevDrawing* drawing = drawings.Acquire(*story);
    // A story whose drawing cannot be had is passed over, and nothing is released for it.
    if (!drawing) continue;
    {
      // Regenerated with the generator's settings (a slab's dead load).
      TevDrawingSettingsLoan loan(*drawing, settings);
      // The inner scope ends the settings loan before the drawing is released below.
      drawings.Regenerate(*story, *drawing);
      GenerateStory(*drawing, story);
    }
    // Only the drawings go; barList_ and the lists of names keep growing from story to story.
    blocks_.clear();
    drawings.Release(*story);
  }
}

void TEV_FOUNDATION_DRAWING_GENERATOR::GenerateFoundations() {
  if (!story_) return;
  std::vector<TEV_FOUNDATION_ENTITY*> heads;
  for (TEV_ENTITY* e : TevEntities(story_->Entities()))
    if (TEV_FOUNDATION_ENTITY* f = fd::AsFoundation(e); f && !TevFoundationBeyondChainEnd(0, f)) heads.push_back(f);
  for (TEV_FOUNDATION_ENTITY* f : heads) {
    segments_.clear();
    GenerateFoundation(*f);
  }
}

bool TEV_FOUNDATION_DRAWING_GENERATOR::Reinforced(TEV_FOUNDATION_ENTITY& first) {
  // The set ends the walk if the links lead back to a member already visited.
  std::set<TEV_ENTITY*> seen;
  for (TEV_ENTITY* m = &first; m && seen.insert(m).second; m = TevFoundationBeyondChainEnd(1, m)) {
    // The bar record sits in each chain's first member, so that one is asked. A single chain with
    // bars is enough to have the whole run drawn.
    TEV_FOUNDATION_ENTITY* f = fd::AsFoundation(TevFoundationChainFirst(m));
    if (f && fd::HasBars(*f)) return true;
  }
  return false;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::GenerateFoundation(TEV_FOUNDATION_ENTITY& e) {
  // Selection is judged by the first member alone and does not count for the bar list, which takes
  // in every beam.
  if (selectedOnly && !(e.stateFlags & TEV_STATE_SELECTED) && !barListMode) return;
  if (!TevIsFoundationChainFirst(&e)) return;
  // A beam the design left without bars is not drawn; the caller tells.
  if (!Reinforced(e)) {
    unreinforced_.push_back(e.entityId.str());
    return;
  }
  segments_.clear();
  // Has to precede the pieces: the left face stored here is the zero point from which ElevationX
  // measures.
  fd::SpanFaces(e, &spanOrigin_[0], &spanOrigin_[1]);
  planAngle_ = e.planAngle;
  auto elevation = std::make_unique<TEV_BLOCK_ENTITY>(&work_);
  auto beam = std::make_unique<TEV_BLOCK_ENTITY>(&work_);
  // The drawing methods work through these plain pointers while the unique pointers own the
  // blocks.
  elevation_ = elevation.get();
  beam_ = beam.get();
  runningX_ = 0;
  std::set<TEV_ENTITY*> seen;
  TEV_ENTITY* m = &e;
  bool first = true;
  while (m && seen.insert(m).second) {
    // Each turn handles one chain and then steps to the chain beyond its end 1; only the first
    // piece gets the section mark.
    TEV_FOUNDATION_ENTITY* head = fd::AsFoundation(TevFoundationChainFirst(m));
    if (!head) break;
    DrawPiece(*head, first);
    first = false;
    m = TevFoundationBeyondChainEnd(1, head);
  }
  beam->SetEntityId(e.entityId.str());
  // The elevation is handed to the beam block here, yet elevation_ stays in use by the calls that
  // follow.
  beam->AddSubEntity(elevation.release());
  // Needs the complete list of segments and the finished outline, whose lowest point places the
  // chains. It also sets detailLevel_, so it comes before the bars.
  DrawDimensions();
  DrawSection(e);
  DrawSpanBars();
  beam_->ComputeExtents();
  blocks_.push_back(std::move(beam));
  // The beam block now belongs to blocks_, which the caller may empty, so no pointer to it is
  // kept.
  elevation_ = beam_ = nullptr;
}

double TEV_FOUNDATION_DRAWING_GENERATOR::ElevationX(const GeoPoint2& point) const {
  // firstSpanX_ is the x of the first span's left face. Behind a left support 0.5 m wide it is
  // 0.5, and an axis 0.25 m behind the face lands at 0.25.
  return fd::Along(point, spanOrigin_[0], fd::Direction(planAngle_)) + firstSpanX_;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::AddSegment(int32_t kind, double length, double height, double level,
                                                  TEV_FOUNDATION_ENTITY* member, bool openEnd) {
  TevFoundationSegment s;
  s.kind = kind;
  // Records the current position without moving it; callers add the length to runningX_
  // afterwards, never before.
  s.start = runningX_;
  s.length = length;
  s.height = height;
  s.level = level;
  s.openEnd = openEnd;
  s.member = member;
  if (kind == TevFoundationSegment::kSpan && member) {
    s.columnAtStart = TevFoundationChainEndColumn(member, 0) != nullptr;
    s.columnAtEnd = TevFoundationChainEndColumn(member, 1) != nullptr;
  }
  segments_.push_back(s);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawPiece(TEV_FOUNDATION_ENTITY& m, bool first) {
  TEV_BLOCK_ENTITY& b = *elevation_;
  // The axis marks start from the member's top unless DrawColumnSupport raises the level to the
  // column's cut line.
  startLevel_ = endLevel_ = m.elevation;
  TEV_ENTITY* c0 = TevFoundationChainEndColumn(&m, 0);
  TEV_FOUNDATION_ENTITY* b0 = fd::AsFoundation(TevFoundationBeyondChainEnd(0, &m));
  if (c0)
    DrawColumnSupport(*c0, b0, &m, m, true);
  else
    DrawCrossingSupport(b0, &m, m, true);
  // Taken after the left support has advanced runningX_ and before the axis mark, which already
  // needs it through ElevationX.
  if (first) firstSpanX_ = runningX_;
  pieceStartX_ = runningX_;
  // Must come before the span is added, since it writes the axis offset into the last segment,
  // here the support.
  DrawAxisMark(m, 0, startLevel_);

  GeoPoint2 a, z;
  fd::SpanFaces(m, &a, &z);
  // Supports that overlap would give a negative span; it is held at zero.
  const double length = std::max(0.0, fd::Along(z, a, fd::Direction(planAngle_)));
  pieceEndX_ = runningX_ + length;
  AddSegment(TevFoundationSegment::kSpan, length, m.height, m.elevation, &m, false);

  const double x = runningX_, top = fd::Top(m), bottom = fd::Bottom(m);
  // The beam's end is closed at a crossing support or a free end. Where two pieces meet with
  // neither column nor support, no line separates them.
  if (!c0 && (!b0 || TevFoundationSupportAtEnd(m, 0))) b.AddLine(x, bottom, x, top, outlineColor);
  b.AddLine(x, top, x + length, top, outlineColor);
  b.AddLine(x, bottom, x + length, bottom, outlineColor);

  char label[96];
  // Width and height in whole centimetres: 0.4 by 0.8 m reads 40/80.
  std::snprintf(label, sizeof label, "%s %ld/%ld", MemberLabel(m).c_str(), std::lround(100 * m.thickness),
                std::lround(100 * m.height));
  b.AddText(label, x + 0.16, top + 0.06, textHeight, fd::kTimes, 0, labelColor, 0, 24);

  if (first) {
    // The section mark stands at 35 % of the first span, 2.1 m from the face in a span of 6 m; its
    // two ticks point left.
    const double xs = x + 0.35 * length;
    b.AddLineEntity(xs, bottom - 0.05, xs, top + 0.05, outlineColor, "HIDDEN2");
    for (double y : {bottom - 0.05, top + 0.05}) b.AddLine(xs - 0.025, y, xs - 0.125, y, outlineColor);
  }
  runningX_ += length;

  TEV_ENTITY* beyond = TevFoundationBeyondChainEnd(1, &m);
  TEV_ENTITY* c1 = TevFoundationChainEndColumn(&m, 1);
  // A support between two pieces is drawn by the right-hand piece as its start, so only the last
  // piece draws one at its end. Drawing it here for every piece would double the inner supports.
  if (!beyond) {
    if (c1)
      DrawColumnSupport(*c1, &m, nullptr, m, false);
    else
      DrawCrossingSupport(&m, nullptr, m, false);
    DrawAxisMark(m, 1, endLevel_);
  }
  // At a free end the support segment has no length, so runningX_ is still the span's end and this
  // line closes the beam.
  if (!c1 && (!beyond || TevFoundationSupportAtEnd(m, 1)))
    b.AddLine(runningX_, bottom, runningX_, top, outlineColor);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawColumnSupport(TEV_ENTITY& column, TEV_FOUNDATION_ENTITY* before,
                                                         TEV_FOUNDATION_ENTITY* after, TEV_FOUNDATION_ENTITY& m,
                                                         bool atStart) {
  TEV_BLOCK_ENTITY& b = *elevation_;
  double back = 0, ahead = 0, w = 0;
  const GeoPoint2 dir = fd::Direction(m.planAngle);
  // A column without a usable outline keeps width 0, and the run goes on from the same x.
  if (fd::ColumnExtent(column, fd::NodePoint(m, 0), dir, &back, &ahead)) w = ahead - back;
  AddSegment(TevFoundationSegment::kSupport, w, 0, 0, nullptr, false);
  // On a side without a neighbour the member itself supplies the levels.
  const TEV_FOUNDATION_ENTITY& p = before ? *before : m;
  const TEV_FOUNDATION_ENTITY& n = after ? *after : m;
  const double x = runningX_;
  // The column stub rises 0.1 m above the higher of the two tops, and the dashed line marks where
  // it is cut.
  const double top = std::max(fd::Top(p), fd::Top(n));
  b.AddLine(x, top + 0.1, x, fd::Top(p), outlineColor);
  b.AddLine(x + w, top + 0.1, x + w, fd::Top(n), outlineColor);
  b.AddLineEntity(x - 0.1, top + 0.1, x + w + 0.1, top + 0.1, axisColor, "HIDDEN2");
  (atStart ? startLevel_ : endLevel_) = top + 0.1;
  // The underside follows the deeper beam. With bottoms at -1.0 and -1.2 it lies at -1.2, and the
  // left face gets a step of 0.2 while the right one needs none.
  const double bottom = std::min(fd::Bottom(p), fd::Bottom(n));
  b.AddLine(x, bottom, x + w, bottom, outlineColor);
  b.AddLine(x, fd::Bottom(p), x, bottom, outlineColor);
  b.AddLine(x + w, fd::Bottom(n), x + w, bottom, outlineColor);
  // Where the run ends, the outer face has no beam against it and is drawn in full.
  if (!after) b.AddLine(x + w, bottom, x + w, fd::Top(p), outlineColor);
  if (!before) b.AddLine(x, bottom, x, fd::Top(n), outlineColor);
  runningX_ += w;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawCrossingSupport(TEV_FOUNDATION_ENTITY* before,
                                                           TEV_FOUNDATION_ENTITY* after, TEV_FOUNDATION_ENTITY& m,
                                                           bool atStart) {
  TEV_ENTITY* s = TevFoundationSupportAtEnd(m, atStart ? 0 : 1);
  if (!s) {
    // The empty segment keeps supports and spans alternating and gives DrawAxisMark a segment to
    // write to; DrawDimensions skips it.
    AddSegment(TevFoundationSegment::kSupport, 0, 0, 0, nullptr, true);
    return;
  }
  const double w = fd::CrossingWidth(*s, m);
  // Extreme starting values let the first neighbour replace both. DrawPiece passes at least one,
  // so they do not reach the drawing.
  double g = -1.7e200, f = 1.7e200;
  for (TEV_FOUNDATION_ENTITY* e : {before, after})
    if (e) g = std::max(g, fd::Top(*e)), f = std::min(f, fd::Bottom(*e));
  const double x = runningX_;
  TEV_BLOCK_ENTITY& b = *elevation_;
  b.AddLine(x, f, x + w, f, outlineColor);
  b.AddLine(x + w, f, x + w, g, outlineColor);
  b.AddLine(x + w, g, x, g, outlineColor);
  b.AddLine(x, g, x, f, outlineColor);
  AddSegment(TevFoundationSegment::kSupport, w, 0, 0, nullptr, false);
  runningX_ += w;
}

TEV_ENTITY* TEV_FOUNDATION_DRAWING_GENERATOR::FindCrossingAxis(TEV_ENTITY& member, int end) {
  TEV_NODE* node = member.GetNode(end);
  if (!node) return nullptr;
  TEV_ENTITY* best = nullptr;
  double widest = -1;
  for (int32_t handle : node->ListedHandles(TEV_NODE_AXES)) {
    TEV_ENTITY* axis = node->drawing->GetEntityById(handle);
    if (!axis || axis->typeCode != TEV_TYPE_AXIS) continue;
    const double turn = std::fabs(axis->planAngle - member.planAngle);
    // The axis turned furthest from the beam wins, and a tie keeps the one listed first. For a
    // beam at 0 degrees, axes at 10 and 90 give the second.
    if (turn > widest) widest = turn, best = axis;
  }
  return best;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawAxisMark(TEV_FOUNDATION_ENTITY& m, int end, double level) {
  // The node looked for belongs to the chain's outermost member at this end, which need not be m.
  TEV_ENTITY* t = TevFoundationChainEnd(end, &m);
  if (!t || segments_.empty()) return;
  const double xa = ElevationX(fd::NodePoint(*t, end));
  TevFoundationSegment& last = segments_.back();
  // runningX_ is the support's right edge here. With length 0.5, edge at 0.5 and axis at 0.25 the
  // offset is 0.5 - 0.25 = 0.25. It is stored before the search for a named axis, because the
  // dimensions need it either way.
  last.axisOffset = last.length - (runningX_ - xa);
  TEV_ENTITY* axis = FindCrossingAxis(*t, end);
  if (!axis) return;
  TEV_BLOCK_ENTITY& b = *elevation_;
  const TEV_FOUNDATION_ENTITY* f = fd::AsFoundation(t);
  // The line stops at 0.18 above the level, the lowest point of the circle centred at 0.255 with
  // radius 0.075.
  b.AddLine(xa, level - (f ? f->height : m.height), xa, level + 0.18, axisColor);
  // The name fits the circle: the height shrinks with its characters.
  const std::string name = axis->entityId.str();
  const int chars = static_cast<int>(TevUtf8Length(name));
  double height = 0.075;
  // Counted in characters, not bytes: one gives 0.1125, two 0.05625, three 0.0375. An empty name
  // keeps 0.075 and avoids dividing by zero.
  if (chars > 0) height = height * 1.5 / chars;
  const double y = level + 0.255 - 0.46511627906976744 * height;
  b.AddText(name, xa, y, height, fd::kTimes, 0, axisNameColor, 6, 24);
  b.AddSymbol(xa, level + 0.255, 0.075, axisColor);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawDimensions() {
  TEV_BLOCK_ENTITY& b = *elevation_;
  b.SetPointXY(0, 0, 0);
  b.ComputeExtents();
  // Read once before any dimension is added, so the chains do not push themselves further down.
  const double u = b.box.y1;
  const double y1 = u - 0.1, y2 = u - 0.2;
  const double ts = smallTextHeight;
  const int dc = dimensionColor;
  auto dot = [&](double x, double y) { b.AddSymbol(x, y, 0.01, dc); };
  auto text = [&](double value, double x, double y) {
    b.AddText(fd::Number61(value), x, y + 0.01, ts, fd::kTimes, 0, dc, 6, 24);
  };
  auto tick = [&](double x) {
    dot(x, y1);
    b.AddLine(x, y1 - 0.05, x, y1 + 0.05, dc);
  };
  for (const TevFoundationSegment& seg : segments_) {
    // A free end has no length to dimension.
    if (seg.openEnd) continue;
    const double s = seg.start, L = seg.length;
    b.AddLine(s, y1, s + L, y1, dc);
    b.AddLine(s, y2, s + L, y2, dc);
    dot(s, y1);
    dot(s, y2);
    dot(s + L, y1);
    dot(s + L, y2);
    b.AddLine(s, y1 + 0.05, s, y2 - 0.05, dc);
    b.AddLine(s + L, y1 + 0.05, s + L, y2 - 0.05, dc);
    // The lower chain gives each support and span whole, in centimetres; the upper one divides
    // them.
    text(L * 100, s + L / 2, y2);
    if (seg.kind == TevFoundationSegment::kSpan) {
      const double h = seg.height;
      // Each end with a column takes a zone of twice the beam's height. A span of 6 m, 0.8 m high
      // with two columns, has d = 3.2 and reads 160, 280, 160.
      const double d = 2 * h * ((seg.columnAtStart ? 1 : 0) + (seg.columnAtEnd ? 1 : 0));
      // The middle part must keep at least 0.6 m, with a small tolerance for rounding. At 3.5 m
      // the same beam would need 3.8, so its length is written undivided.
      if (d + 0.6 <= L + 1e-7 * (1 + std::fabs(L))) {
        if (seg.columnAtStart) {
          tick(s + 2 * h);
          text(200 * h, s + h, y1);
        }
        if (seg.columnAtEnd) {
          tick(s + L - 2 * h);
          text(200 * h, s + L - h, y1);
        }
        text((L - d) * 100, s + L / 2, y1);
      } else {
        text(L * 100, s + L / 2, y1);
      }
    } else {
      const double a = seg.axisOffset;
      // The support is split only where the axis falls strictly inside it: 0.5 m with the axis at
      // 0.25 reads 25 and 25. An axis on or beyond a face would give an empty or negative part.
      if (a > 1e-7 && a < L - 1e-7) {
        tick(s + a);
        text(a * 100, s + a / 2, y1);
        text((L - a) * 100, s + a + (L - a) / 2, y1);
      } else {
        text(L * 100, s + L / 2, y1);
      }
    }
  }
  // The bar details start 0.26 m below the lower chain.
  detailLevel_ = u - 0.46;
}

void TEV_FOUNDATION_DRAWING_GENERATOR::PlaceBlocksInRow() {
  for (auto& block : blocks_) {
    block->ComputeExtents();
    block->PlaceAt(rowX_, 0);
    // Leaves 1 m between blocks. rowX_ is kept between calls, so another call continues to the
    // right of the last block.
    rowX_ += (block->box.x2 - block->box.x1) + 1.0;
  }
}

std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TevFoundationDetailDrawings(const TevStructSettings& settings,
                                                                           TevDrawing& story, const TevStory* record,
                                                                           TevDrawing& work) {
  TEV_FOUNDATION_DRAWING_GENERATOR generator(settings, work);
  generator.GenerateStory(story, record);
  return generator.TakeBlocks();
}

std::vector<TEV_FOUNDATION_BAR_RECORD> TevFoundationBarList(const TevStructSettings& settings, TevProject& project,
                                                            TevStoryDrawings& drawings) {
  // A local drawing is enough because the blocks are dropped story by story and only records are
  // returned. Declared before the generator, it outlives the generator's reference to it.
  TevDrawing work;
  TEV_FOUNDATION_DRAWING_GENERATOR generator(settings, work, true);
  generator.GenerateAllStories(project, drawings);
  return generator.TakeBarList();
}
