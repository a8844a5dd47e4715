/*
 * Draws the reinforcement details of the ribs of ribbed and waffle slabs and, in list mode,
 * collects their bar records. DrawStory gathers a story's ribs and follows each chain of
 * neighbours from a rib with nothing before it. DrawLine walks the chain: DrawSpan and DrawSupport
 * build the elevation while moving x_ along and filling segments_, from which the dimension line,
 * the section and the bars then follow. The order matters, as later steps use positions set by
 * earlier ones. Finished blocks wait in blocks_ until they go to sheets or into a drawing, or are
 * dropped.
 */
#include "design/rib_details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/analysis_context.h"
#include "annotation/block_entity.h"
#include "annotation/detail_sheets.h"
#include "annotation/steel_entity.h"
#include "core/angles.h"
#include "core/local_frame.h"
#include "core/number_text.h"
#include "design/code_checks.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_names.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/rib_result_design.h"

namespace rib_details {

constexpr double kDetailsPi = 3.14159265358979323846;
constexpr const char* kTextFace = "Times New Roman";

// The colour slots of the detail drawings' sub-record.
constexpr size_t kTextColour = TevSheets::kSheet0;
constexpr size_t kOutlineColour = TevSheets::kSheet4;
constexpr size_t kDimensionColour = TevSheets::kSheet8;
constexpr size_t kBarColour = TevSheets::kSheet20;
constexpr size_t kMarkColour = TevSheets::kSheet24;
constexpr size_t kTotalColour = TevSheets::kSheet28;
constexpr size_t kSelectedOnly = TevSheets::kFlag114;  // details of selected members only
constexpr size_t kTextScale = TevSheets::kLayout168;
// Rib sub-record: the side-bar spacing and the width from which a rib has
// a second stirrup.
constexpr size_t kSideBarSpacing = TevBeamDesign::kDesign24;
constexpr size_t kFourLegWidth = TevBeamDesign::kDesign56;

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

// The pattern must take exactly one double; text beyond 63 characters is cut off.
std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The diameter signs of plain and deformed bars as the "Symbol" face
// shows them.
std::string BarSymbol(int steelClass) { return TevSymbolFaceText("Symbol", TevIsPlainSteel(steelClass) ? "F" : "\xC6"); }

}  // namespace rib_details

using namespace rib_details;

double TevRibBarTotalLength(int32_t kind, const TevRibBarPieces& p) {
  int pieces = 0;
  switch (kind) {
    case TEV_RIB_BAR_STIRRUPS: pieces = 6; break;
    case TEV_RIB_BAR_BENT: pieces = 9; break;
    case TEV_RIB_BAR_BOTTOM:
    case TEV_RIB_BAR_TOP:
    case TEV_RIB_BAR_SUPPORT: pieces = 5; break;
    case TEV_RIB_BAR_SIDE: pieces = 3; break;
    default: return 0;
  }
  double total = 0;
  for (int i = 0; i < pieces; ++i) total += (i < 2 ? 2 : 1) * std::max(p[i], 0.0);
  return total;
}

// Reads the colours, sizes and classes once, so the drawing methods need not look them up again.
// The kind picks the steel classes of waffle or ribbed slabs, while the concrete class is that of
// slabs for both. Covers are stored in centimetres and kept in metres, so 2.5 becomes 0.025. Both
// text heights grow with the sheets' text scale.
TEV_NERVUR_DRAWING_GENERATOR::TEV_NERVUR_DRAWING_GENERATOR(const TevStructSettings& structSettings, int kind)
    : settings_(structSettings), kind_(kind) {
  const TevByteView sheets = TevStructSubView(settings_, TevStructSub::kSheets);
  const TevByteView rib = TevStructSubView(settings_, TevStructSub::kRib);
  const TevByteView beam = TevStructSubView(settings_, TevStructSub::kBeam);
  const bool waffle = kind == TEV_SLAB_WAFFLE;
  steelClass_ = TevSteelClassOf(settings_, waffle ? TEV_STEEL_WAFFLE_RIB_BARS : TEV_STEEL_RIBBED_RIB_BARS);
  stirrupSteelClass_ =
      TevSteelClassOf(settings_, waffle ? TEV_STEEL_WAFFLE_RIB_STIRRUPS : TEV_STEEL_RIBBED_RIB_STIRRUPS);
  concreteClass_ = TevConcreteClassOf(settings_, TEV_CONCRETE_SLABS);
  ribCover_ = rib.Double(TevBeamDesign::kDesign0) / 100;
  beamCover_ = beam.Double(TevBeamDesign::kDesign0) / 100;
  barSymbol_ = BarSymbol(steelClass_);
  stirrupSymbol_ = BarSymbol(stirrupSteelClass_);
  textColour_ = sheets.Int(kTextColour);
  outlineColour_ = sheets.Int(kOutlineColour);
  dimensionColour_ = sheets.Int(kDimensionColour);
  barColour_ = sheets.Int(kBarColour);
  markColour_ = sheets.Int(kMarkColour);
  totalColour_ = sheets.Int(kTotalColour);
  const double scale = sheets.Double(kTextScale);
  textHeight_ = 0.1 * scale;
  smallTextHeight_ = 0.038 * scale;
  sideBarSpacing_ = rib.Double(kSideBarSpacing);
  fourLegWidth_ = rib.Double(kFourLegWidth);
  selectedOnly_ = sheets.Flag(kSelectedOnly);
}

// Defined here, where the block and drawing types are complete, as the owning pointers need when
// they delete them.
TEV_NERVUR_DRAWING_GENERATOR::~TEV_NERVUR_DRAWING_GENERATOR() = default;

// Takes a plan point to its x in the elevation: its distance from the first rib's start, measured
// along the line, plus the x where the first clear span begins. With origin (2, 3), angle 90 and a
// start at 0.3, the point (2, 5) lands at 2.3. It is valid only once DrawLine has set the origin
// and angle and the first DrawSpan the start.
double TEV_NERVUR_DRAWING_GENERATOR::PlanToElevationX(const GeoPoint2& point) const {
  GeoPoint2 v{point.x - origin_.x, point.y - origin_.y};
  TevRotateVector(-angle_, v, &v);
  return v.x + chainStartX_;
}

std::string TEV_NERVUR_DRAWING_GENERATOR::RibName(int rib) const {
  return TevParseSectionNameShort(settings_, *ribs_[rib].slab, extras_[rib].index, storyCode_);
}

std::string TevParseSectionNameShort(const TevStructSettings& settings, const TEV_SLAB_ENTITY& slab, int index,
                                     const std::string& storyCode) {
  return TevStripDisplayName(settings, slab, index, {storyCode, TEV_MEMBER_NAME_DIGITS});
}

// How many ribs of this kind the slab has. Ribbed slabs use entries 0 and 1 of ribCounts, waffle
// slabs entries 2 and 3: index 1 in a waffle slab reads entry 3. Any other index gives 0, and a
// record with count 0 is then left out of the list.
int TEV_NERVUR_DRAWING_GENERATOR::TypicalCount(int rib) const {
  const int index = extras_[rib].index;
  if (index < 0 || index > 1) return 0;
  return ribs_[rib].slab->ribCounts[(kind_ == TEV_SLAB_WAFFLE ? 2 : 0) + index];
}

// Side 0 is the rib before, side 1 the one after; -1 means none. The index comes from the distance
// between the returned pointer and the start of ribs_, so ribs_ must not grow or move while lines
// are drawn.
int TEV_NERVUR_DRAWING_GENERATOR::NeighbourAt(int rib, int side) {
  TEV_RIB_DESIGN* n = TevFindNeighbourRib(side, ribs_[rib], ribs_);
  return n ? static_cast<int>(n - ribs_.data()) : -1;
}

bool TEV_NERVUR_DRAWING_GENERATOR::SideFree(int rib, int side) {
  return side == 0 ? TevIsRibStartFree(&ribs_[rib]) : TevIsRibEndFree(&ribs_[rib]);
}

// The rib whose span bars a rib shows: its own, or with a free end those
// of the rib that carries it (the free start's rule first).
int TEV_NERVUR_DRAWING_GENERATOR::SpanSource(int rib) {
  // A free start without a neighbour at its other end still lets the free end's rule try; if that
  // finds none either, the rib shows its own bars.
  int source = -1;
  if (SideFree(rib, 0)) source = NeighbourAt(rib, 1);
  if (source < 0 && SideFree(rib, 1)) source = NeighbourAt(rib, 0);
  return source >= 0 ? source : rib;
}

std::string TEV_NERVUR_DRAWING_GENERATOR::Mark(int count, int diameter, bool stirrup) const {
  return TevBarMarkText(count, diameter, TevIsPlainSteel(stirrup ? stirrupSteelClass_ : steelClass_));
}

// The caller owns the new block and must take it over at once, as DrawLine and DrawSection do with
// a unique_ptr. sheet_ must exist by then, because the block is built on that drawing.
TEV_BLOCK_ENTITY& TEV_NERVUR_DRAWING_GENERATOR::NewBlock() {
  return *new TEV_BLOCK_ENTITY(sheet_.get());
}

void TEV_NERVUR_DRAWING_GENERATOR::Line(TEV_BLOCK_ENTITY& block, double x1, double y1, double x2, double y2,
                                        int colour) {
  block.AddLine(x1, y1, x2, y2, colour);
}

void TEV_NERVUR_DRAWING_GENERATOR::Hidden(TEV_BLOCK_ENTITY& block, double x1, double y1, double x2, double y2) {
  block.AddLineEntity(x1, y1, x2, y2, outlineColour_, "HIDDEN2");
}

void TEV_NERVUR_DRAWING_GENERATOR::Tick(TEV_BLOCK_ENTITY& block, double x, double y) {
  block.AddLine(x - 0.01, y - 0.01, x + 0.01, y + 0.01, dimensionColour_);
}

// -- runs

void TEV_NERVUR_DRAWING_GENERATOR::GenerateStory(TevDrawing& story, const TevStory* record,
                                                 const TevRibSheetSink& sheets) {
  // Regenerated with the generator's settings (a slab's dead load).
  TevDrawingSettingsLoan loan(story, settings_);
  story.Regenerate();
  // Made before DrawStory, since NewBlock gives this drawing to each block.
  sheet_ = std::make_unique<TevDrawing>();
  DrawStory(story, record);
  // Without a sink the blocks stay in blocks_, where PlaceBlocksInWindow can pick them up.
  if (sheets) {
    const std::string name = record ? record->Name() : std::string();
    sheets(std::move(blocks_), kind_ == TEV_SLAB_WAFFLE ? TEV_STR_SHEET_WAFFLE_DETAILS : TEV_STR_SHEET_RIB_DETAILS,
           name);
    blocks_.clear();
  }
}

// Draws each story in turn and throws the blocks away, so what lasts is what the generator
// collects on the way, such as the bar list. Stories that are null or whose drawing cannot be had
// are skipped. Each drawing acquired is released before the next story is taken.
void TEV_NERVUR_DRAWING_GENERATOR::GenerateAllStories(TevProject& project, TevStoryDrawings& drawings) {
  sheet_ = std::make_unique<TevDrawing>();
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    if (!story) continue;
    // A closed story is lent for the walk and given back.
    TevDrawing* drawing = drawings.Acquire(*story);
    if (!drawing) continue;
    DrawStory(*drawing, story);
    drawings.Release(*story);
    blocks_.clear();
  }
  // blocks_ is empty by now, so no block is left that was built on this drawing.
  sheet_.reset();
}

// Puts the gathered blocks into the generator's own drawing. blockOffset_ carries on from call to
// call, so later blocks are placed after the earlier ones.
void TEV_NERVUR_DRAWING_GENERATOR::PlaceBlocksInWindow() {
  if (!sheet_) sheet_ = std::make_unique<TevDrawing>();
  TevPlaceRibBlocks(*sheet_, std::move(blocks_), &blockOffset_);
  blocks_.clear();
}

// Hands each block over to the drawing, places it at the running offset and refreshes it. The
// extents must be computed before the offset moves on, because the step is taken from the block's
// box. A null offset starts at 0 and gives nothing back; otherwise the caller gets the position
// for the next block.
void TevPlaceRibBlocks(TevDrawing& drawing, std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks, double* offset) {
  double y = offset ? *offset : 0;
  for (std::unique_ptr<TEV_BLOCK_ENTITY>& owned : blocks) {
    TEV_BLOCK_ENTITY* block = owned.release();
    block->SetOwner(drawing);
    drawing.AddEntity(block);
    block->PlaceAt(0, 0);
    block->AssignHandle();
    block->MoveSubEntitiesTo(0, y);
    block->RebuildOutline();
    block->UpdateFromRelated();
    block->Regenerate();
    block->ComputeExtents();
    y += block->box.x2 - block->box.x1 + 1;
  }
  if (offset) *offset = y;
  drawing.Regenerate();
  drawing.MeasureExtents();
}

// Adds one line to the bar list, in list mode only. Groups with no bars and diameters above 24 are
// left out. The total length is taken from all nine pieces, while the record itself keeps the
// first seven.
void TevAddRibBarRecord(TEV_NERVUR_DRAWING_GENERATOR& generator, int32_t kind, int count, int diameter, int rib,
                        const TevRibBarPieces& pieces) {
  if (!generator.listMode_ || count == 0 || diameter > 24) return;
  TevRibBarRecord record;
  record.name = generator.RibName(rib).substr(0, TEV_ENTITY_ID_CHARS);
  record.kind = kind;
  record.totalLength = TevRibBarTotalLength(kind, pieces);
  record.diameter = diameter;
  record.count = count;
  // Hook lengths are stored doubled, as they count in the total: 0.1 becomes 0.2. Unused pieces
  // stay at -1, so they can be told from a true zero.
  for (int i = 0; i < 7; ++i) record.lengths[i] = pieces[i] < 0 ? -1 : (i < 2 ? 2 : 1) * pieces[i];
  generator.barList_.push_back(record);
}

// -- a story

void TEV_NERVUR_DRAWING_GENERATOR::DrawStory(TevDrawing& story, const TevStory* record) {
  // ribs_ and extras_ are filled in step, so one index names the same rib in both. They are
  // emptied again at the end, because the ribs point into this story's slabs.
  story_ = &story;
  storyCode_ = record ? record->codeText : std::string();
  ribs_.clear();
  extras_.clear();
  // Pointers into the slabs' result lists stay put while the records are
  // gathered: nothing is added to those lists here.
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(story.Entities())) {
    if (slab->typeCode != TEV_TYPE_SLAB || slab->constructionType != kind_) continue;
    for (size_t i = 0; i < slab->ribResults.size(); ++i) {
      TEV_RIB_RESULT& result = slab->ribResults[i];
      TEV_RIB_DESIGN rib;
      rib.slab = slab;
      rib.result = &result;
      rib.elevation = slab->elevation;
      const auto& r = slab->ribDoubles;
      if (kind_ == TEV_SLAB_WAFFLE) {
        rib.H = r[TEV_WAFFLE_H];
        // A waffle slab has two families of ribs, each with its own width, but one height for
        // both.
        rib.W = result.Family() == 0 ? r[TEV_WAFFLE_WA] : r[TEV_WAFFLE_WB];
      } else {
        rib.H = r[TEV_RIB_H];
        rib.W = r[TEV_RIB_W];
      }
      rib.extremes = TevRibExtremes(result);
      rib.bars = TevRibRebar(result);
      ribs_.push_back(rib);
      extras_.push_back({static_cast<int>(i), std::string(slab->entityId).substr(0, TEV_ENTITY_ID_CHARS)});
    }
  }
  // Only a rib with nothing before it starts a line; the ribs after it are reached by DrawLine's
  // walk.
  for (int i = 0; i < static_cast<int>(ribs_.size()); ++i)
    if (NeighbourAt(i, 0) < 0) {
      // DrawBars reads segments_ by position, so nothing of the line before may be left in it.
      segments_.clear();
      DrawLine(i);
    }
  ribs_.clear();
  extras_.clear();
  story_ = nullptr;
}

// Builds one line block: the elevation first, then the dimensions, section and bars. With
// selectedOnly_ the slab of the first rib decides for the whole line. The first rib also gives the
// origin and angle against which the later ribs are measured.
void TEV_NERVUR_DRAWING_GENERATOR::DrawLine(int first) {
  TEV_RIB_DESIGN& r0 = ribs_[first];
  if (selectedOnly_ && !r0.slab->Selected()) return;
  const GeoSegment2 inner = r0.result->InnerLine();
  origin_ = inner.p1;
  angle_ = TevRibDirectionAngle(r0);
  x_ = 0;
  auto elevation = std::unique_ptr<TEV_BLOCK_ENTITY>(&NewBlock());
  // A plain pointer that stays good after the release below, since the line block then owns the
  // elevation. DrawSpan and DrawSupport draw through it.
  elevationBlock_ = elevation.get();
  // Each rib once, however the records chain.
  std::vector<bool> drawn(ribs_.size(), false);
  for (int rib = first; rib >= 0 && !drawn[rib]; rib = NeighbourAt(rib, 1)) {
    drawn[rib] = true;
    DrawSpan(rib, rib == first);
  }
  auto line = std::unique_ptr<TEV_BLOCK_ENTITY>(&NewBlock());
  line->entityId = extras_[first].slabName;
  elevation->ComputeExtents();
  line->AddSubEntity(elevation.release());
  lineBlock_ = line.get();
  blocks_.push_back(std::move(line));
  lines_.push_back(segments_);
  // This must come before DrawBars: it sets barRowY_, from which NextShapeY counts the rows of bar
  // shapes.
  DrawDimensionLine();
  DrawSection(first);
  DrawBars();
  lineBlock_->ComputeExtents();
  elevationBlock_ = nullptr;
}

// Adds one span and the support before it to the elevation, and moves x_ past both. The support
// after a span is left to the next rib, so a shared support is drawn once; only the last rib of
// the chain draws its own end support.
void TEV_NERVUR_DRAWING_GENERATOR::DrawSpan(int rib, bool first) {
  TEV_RIB_DESIGN& r = ribs_[rib];
  TEV_BLOCK_ENTITY& block = *elevationBlock_;
  const double e = r.elevation, h = r.H;
  elevation_ = e;
  const int before = NeighbourAt(rib, 0), after = NeighbourAt(rib, 1);
  DrawSupport(rib, before, 0);
  // Taken after the support, so it marks where the first clear span begins, not the outer face of
  // its support.
  if (first) chainStartX_ = x_;
  spanStartX_ = x_;
  // The clear span along the rib direction.
  const GeoSegment2 inner = r.result->InnerLine();
  GeoPoint2 a = inner.p1, b = inner.p2;
  TevRotateVector(-angle_, a, &a);
  TevRotateVector(-angle_, b, &b);
  // Once both ends are turned back by the line's angle, the difference in x is the length along
  // the line: at angle 90 a rib from (2, 1) to (2, 6) gives 5.
  const double f = b.x - a.x;
  spanEndX_ = x_ + f;
  TevRibSegment span;
  span.kind = TEV_RIB_SEGMENT_SPAN;
  span.length = f;
  span.height = h;
  span.elevation = e;
  span.rib = rib;
  segments_.push_back(span);
  const bool startCarried = !SideFree(rib, 0), endCarried = !SideFree(rib, 1);
  // A free start that joins a rib before it gets no end line, so the two outlines run into each
  // other.
  if (before < 0 || startCarried) Line(block, x_, e - h, x_, e, outlineColour_);
  Line(block, x_, e, x_ + f, e, outlineColour_);
  Line(block, x_, e - h, x_ + f, e - h, outlineColour_);
  const std::string label = RibName(rib) + " " + std::to_string(TevLabelCentimetres(r.W)) + "/" +
                            std::to_string(TevLabelCentimetres(r.H));
  block.AddText(label, x_ + 0.16, e + 0.06, textHeight_, kTextFace, 0, textColour_, 0, 24);
  if (first) {
    // Where the section is cut.
    const double xm = x_ + 0.35 * f;
    Hidden(block, xm, e - h - 0.05, xm, e + 0.05);
    Line(block, xm - 0.125, e - h - 0.05, xm - 0.025, e - h - 0.05, outlineColour_);
    Line(block, xm - 0.125, e + 0.05, xm - 0.025, e + 0.05, outlineColour_);
  }
  x_ += f;
  if (after < 0) DrawSupport(rib, -1, 1);
  if (after < 0 || endCarried) Line(block, x_, e - h, x_, e, outlineColour_);
}

// Adds the support at one side of a rib, as wide as its beam cut along the line. The beam's
// outline covers the depth of the rib and of its neighbour, and is cut short where it goes far
// beyond them.
void TEV_NERVUR_DRAWING_GENERATOR::DrawSupport(int rib, int neighbour, int side) {
  TEV_RIB_DESIGN& r = ribs_[rib];
  TevRibSegment support;
  support.kind = TEV_RIB_SEGMENT_SUPPORT;
  support.rib = rib;
  auto* beam = static_cast<TEV_BEAM_ENTITY*>(TevRibSideBeam(r, side));
  if (!beam) {
    // A side without a beam still gets a segment, of zero length, because DrawBars counts on a
    // support before each span.
    support.free = true;
    segments_.push_back(support);
    return;
  }
  support.carried = true;
  // The beam's width cut along the rib; a beam running with the rib (which
  // cannot carry it) counts its own width.
  const double beamAngle = TevLineAngle(beam->X[0], beam->Y[0], beam->X[1], beam->Y[1]);
  double between = TevAngleDifference(beamAngle, angle_);
  const double s = between < 360 ? std::fabs(std::sin(between * kDetailsPi / 180)) : 0;
  // A beam that crosses at a slant is cut wider: a thickness of 0.3 at 60 degrees gives 0.3 /
  // 0.866, about 0.346. For a beam nearly in line with the rib the sine goes to zero, and the
  // plain thickness avoids dividing by it.
  const double w = s > 1e-7 ? beam->thickness / s : beam->thickness;
  double ribTop = r.elevation, ribBottom = r.elevation - r.H;
  // Ribs on the two sides may differ in level or depth, so the support is measured against the
  // higher top and the lower bottom.
  if (neighbour >= 0) {
    ribTop = std::max(ribTop, ribs_[neighbour].elevation);
    ribBottom = std::min(ribBottom, ribs_[neighbour].elevation - ribs_[neighbour].H);
  }
  double top = std::max(ribTop, beam->elevation), bottom = std::min(ribBottom, beam->elevation - beam->height);
  TEV_BLOCK_ENTITY& block = *elevationBlock_;
  if (top > ribTop + 0.3) {
    top = ribTop + 0.3;
    Hidden(block, x_ - 0.1, top, x_ + w + 0.1, top);
  } else {
    Line(block, x_, top, x_ + w, top, outlineColour_);
  }
  if (bottom < ribBottom - 0.3) {
    bottom = ribBottom - 0.3;
    Hidden(block, x_ - 0.1, bottom, x_ + w + 0.1, bottom);
  } else {
    Line(block, x_, bottom, x_ + w, bottom, outlineColour_);
  }
  Line(block, x_, bottom, x_, top, outlineColour_);
  Line(block, x_ + w, bottom, x_ + w, top, outlineColour_);
  support.length = w;
  segments_.push_back(support);
  x_ += w;
}

// Draws two rows of dimensions under the elevation: each support and span 0.1 below its lowest
// point, and the whole length 0.2 below. The extents are computed first, as the lowest point is
// read from the block's box.
void TEV_NERVUR_DRAWING_GENERATOR::DrawDimensionLine() {
  elevationBlock_->ComputeExtents();
  const double low = elevationBlock_->box.y1;
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  const auto text = [&](double length, double x, double y) {
    // Lengths are in metres and written in centimetres with at most one decimal.
    std::string t = Format("%6.1f", length * 100);
    TevTrimNumberText(t);
    block.AddText(t, x, y + 0.01, smallTextHeight_, kTextFace, 0, dimensionColour_, 6, 24);
  };
  // The supports and the spans, then the whole line.
  double x = 0;
  const double y1 = low - 0.1, y2 = low - 0.2;
  if (!segments_.empty()) Tick(block, 0, y1);
  for (const TevRibSegment& s : segments_) {
    // Free ends have zero length and would put two ticks and a text at one spot.
    if (s.length <= 1e-7) continue;
    Line(block, x, y1, x + s.length, y1, dimensionColour_);
    Tick(block, x + s.length, y1);
    text(s.length, x + s.length / 2, y1);
    x += s.length;
  }
  if (x > 1e-7) {
    Line(block, 0, y2, x, y2, dimensionColour_);
    Tick(block, 0, y2);
    Tick(block, x, y2);
    text(x, x / 2, y2);
  }
  // Leaves room for both dimension rows above the first bar shapes.
  barRowY_ = low - 0.39;
}

// Draws the cross-section of the line's first rib 0.3 to the right of the elevation, with its
// bars, stirrup, name and sizes. It also makes the stirrup's shape and list record, once for the
// line. It needs x_ at the end of the elevation, so it runs after the walk over the spans.
void TEV_NERVUR_DRAWING_GENERATOR::DrawSection(int first) {
  x_ += 0.3;
  const double X0 = x_;
  TEV_RIB_DESIGN& r0 = ribs_[first];
  auto owned = std::unique_ptr<TEV_BLOCK_ENTITY>(&NewBlock());
  TEV_BLOCK_ENTITY& block = *owned;
  const double e = r0.elevation, H = r0.H, W = r0.W, c = ribCover_;
  // Side bars.
  if (sideBarSpacing_ > 1e-7 && sideBarSpacing_ <= H) {
    // The same number and even spacing as in DrawSideBars, so section and elevation agree.
    const int n = static_cast<int>(H / sideBarSpacing_);
    for (int k = 1; k <= n; ++k) {
      const double level = e - k * H / (n + 1);
      block.AddSymbol(X0 + c + 0.005, level, 0.005, barColour_);
      block.AddSymbol(X0 + W - c - 0.005, level, 0.005, barColour_);
      block.AddText(Mark(2, 10, false), X0 - 0.03, level + 0.005, smallTextHeight_, "Symbol", 0, markColour_, 2, 24);
    }
  }
  const TevBeamRebar& own = r0.bars;
  const TevBeamRebar& span = ribs_[SpanSource(first)].bars;
  // Spreads n bars of radius r evenly between the covers. With W = 0.12, c = 0.02 and r = 0.005
  // three bars are 0.035 apart, with centres at 0.025, 0.060 and 0.095. A single bar has no step
  // to divide out and sits at the left cover.
  const auto dots = [&](int n, double r, double y) {
    if (n <= 0) return;
    const double step = n > 1 ? (W - 2 * c - 2 * r) / (n - 1) : 0;
    for (int i = 0; i < n; ++i) block.AddSymbol(X0 + c + r + i * step, y, r, barColour_);
  };
  // Top span bars.
  if (span.spanTop.count > 0 && span.spanTop.diameter > 0) {
    block.AddText(Mark(span.spanTop.count, span.spanTop.diameter, false), X0 + W / 2, e + 0.01, smallTextHeight_,
                  "Symbol", 0, markColour_, 6, 24);
    // Diameters are in millimetres, so halving and going to metres divides by 2000: 12 gives
    // 0.006.
    const double r = span.spanTop.diameter / 2000.0;
    dots(span.spanTop.count, r, e - c - r);
  }
  // Bottom bars: the straight ones and the bent-up ones of the rib itself.
  const int straight = span.spanBottomDiameter > 0 ? span.spanBottomCount : 0;
  const int bent = own.bentBottom.diameter > 0 ? own.bentBottom.count : 0;
  if (straight > 0)
    block.AddText(Mark(straight, span.spanBottomDiameter, false), X0 - 0.03, e - H, smallTextHeight_, "Symbol", 0,
                  markColour_, 2, 24);
  if (bent > 0)
    block.AddText(Mark(bent, own.bentBottom.diameter, false), X0 - 0.03, e - H + smallTextHeight_ + 0.02,
                  smallTextHeight_, "Symbol", 0, markColour_, 2, 24);
  {
    // Straight and bent bars share one row, so all of them are drawn at the larger of the two
    // radii; a missing group counts as 0.
    const double r = std::max(straight > 0 ? span.spanBottomDiameter : 0, bent > 0 ? own.bentBottom.diameter : 0) / 2000.0;
    dots(straight + bent, r, e - H + c + r);
  }
  // Outline: the rib and the topping.
  const double t = r0.slab->thickness;
  Line(block, X0, e - H, X0 + W, e - H, outlineColour_);
  Line(block, X0, e - H, X0, e - t, outlineColour_);
  Line(block, X0 + W, e - H, X0 + W, e - t, outlineColour_);
  Line(block, X0 - 0.15, e, X0 + W + 0.15, e, outlineColour_);
  Line(block, X0 - 0.15, e - t, X0, e - t, outlineColour_);
  Line(block, X0 + W, e - t, X0 + W + 0.15, e - t, outlineColour_);
  // The stirrup, with two overlapping ones in a wide rib.
  const int sd = own.stirrupDiameter;
  const double sw = W - 2 * c, sh = H - 2 * c;
  // The slack lets a rib exactly as wide as the limit count as wide.
  const bool fourLegs = W >= fourLegWidth_ - 1e-7;
  if (sd > 0) {
    Line(block, X0 + c, e - H + c, X0 + W - c, e - H + c, barColour_);
    Line(block, X0 + c, e - c, X0 + W - c, e - c, barColour_);
    Line(block, X0 + c, e - H + c, X0 + c, e - c, barColour_);
    Line(block, X0 + W - c, e - H + c, X0 + W - c, e - c, barColour_);
    const double hook = TevHookLength(sd, stirrupSteelClass_);
    // Both hooks start at the top right corner and point down and left into the rib, 10 degrees
    // apart so that they show as two lines.
    for (double a : {230.0, 220.0})
      Line(block, X0 + W - c, e - c, X0 + W - c + hook * std::cos(a * kDetailsPi / 180), e - c + hook * std::sin(a * kDetailsPi / 180),
           barColour_);
    if (fourLegs)
      for (double k : {1.0 / 3, 2.0 / 3}) Line(block, X0 + c + k * sw, e - H + c, X0 + c + k * sw, e - c, barColour_);
    // The stirrup's shape below the rib, and its record once per line.
    TevRibBarShape shape;
    shape.form = TevRibBarShape::Stirrup;
    shape.kind = TEV_RIB_BAR_STIRRUPS;
    shape.diameter = sd;
    shape.hook = TevStirrupHookLength(sd, stirrupSteelClass_);
    // Two stirrups, each two thirds of the width, overlap in the middle third. With sw = 0.24 each
    // is 0.16 wide and the second starts 0.08 further on, which puts legs at 0, 0.08, 0.16 and
    // 0.24, as drawn in the section.
    shape.width = fourLegs ? sw * 2 / 3 : sw;
    shape.height = sh;
    shape.x = X0 + c;
    shape.y = e - H - 0.9;
    const double s = own.stirrupSpacing * 0.01;
    const GeoSegment2 inner = r0.result->InnerLine();
    const double L = GeoDistance2(inner.p1, inner.p2);
    // Counted over the first rib's clear length, to the nearest whole number. A spacing of zero
    // gives no stirrups instead of a division by zero, and then no record either.
    const int perRib = s > 1e-7 ? static_cast<int>(std::floor(L / s + 0.5)) : 0;
    shape.count = perRib;
    shape.mark = Mark(perRib, sd, true);
    AddShape(shape);
    if (fourLegs) {
      shape.x += sw / 3;
      AddShape(shape);
    }
    // Two stirrups a place in a wide rib.
    const int count = perRib * TypicalCount(first) * (fourLegs ? 2 : 1);
    // Six pieces count for a stirrup: two hooks and the four sides, given as width and height
    // twice.
    TevAddRibBarRecord(*this, TEV_RIB_BAR_STIRRUPS, count, sd, first,
                       {shape.hook, shape.hook, shape.width, sh, shape.width, sh, -1, -1, -1});
  }
  // The rib's name and the section's sizes.
  block.AddText(RibName(first), X0, e - H - 1.15, textHeight_, kTextFace, 0, textColour_, 0, 24);
  const double yw = e - H - 0.1;
  Line(block, X0, yw, X0 + W, yw, dimensionColour_);
  Tick(block, X0, yw);
  Tick(block, X0 + W, yw);
  Line(block, X0, yw - 0.02, X0, e - H - 0.02, dimensionColour_);
  Line(block, X0 + W, yw - 0.02, X0 + W, e - H - 0.02, dimensionColour_);
  block.AddText(std::to_string(TevLabelCentimetres(W)), X0 + W / 2, yw + 0.01, smallTextHeight_, kTextFace, 0,
                dimensionColour_, 6, 24);
  const double xh = X0 + W + 0.1;
  Line(block, xh, e - H, xh, e, dimensionColour_);
  Tick(block, xh, e - H);
  Tick(block, xh, e);
  Line(block, X0 + W + 0.02, e - H, xh + 0.02, e - H, dimensionColour_);
  Line(block, X0 + W + 0.02, e, xh + 0.02, e, dimensionColour_);
  block.AddText(std::to_string(TevLabelCentimetres(H)), xh - 0.01, e - H / 2, smallTextHeight_, kTextFace, 90,
                dimensionColour_, 6, 24);
  block.ComputeExtents();
  // The line block takes over the section here, so the extents are computed beforehand.
  lineBlock_->AddSubEntity(owned.release());
}

// -- entries

namespace rib_details {

// Draws one story and passes its blocks to the sheets. Ownership is split afterwards: a block
// whose drawing is no longer the generator's has been taken by a sheet and must be released, or it
// would be deleted twice; the others are deleted when the callback ends. The generator outlives
// the callback, so its drawing can still be compared against.
void Sheets(const TevStructSettings& settings, int kind, TevDrawing& story, const TevStory* record,
            TevSheetHost& host) {
  TEV_NERVUR_DRAWING_GENERATOR generator(settings, kind);
  const auto sheets = [&settings, &host, &generator](std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks,
                                                     int titleId, const std::string& name) {
    std::vector<TEV_BLOCK_ENTITY*> list;
    for (const auto& block : blocks) list.push_back(block.get());
    TevPlaceBlocksOnSheets(settings, host, list, titleId, name.empty() ? nullptr : name.c_str());
    // The sheets own what they took; a block no sheet took goes with the run.
    for (auto& block : blocks)
      if (block->drawing != generator.SheetDrawing()) (void)block.release();
  };
  generator.GenerateStory(story, record, sheets);
}

// List mode must be set before the stories are drawn: TevAddRibBarRecord adds nothing without it,
// and AddShape then leaves the bar shapes undrawn.
TevRibBarList List(const TevStructSettings& settings, int kind, TevProject& project, TevStoryDrawings& drawings) {
  TEV_NERVUR_DRAWING_GENERATOR generator(settings, kind);
  generator.SetListMode(true);
  generator.GenerateAllStories(project, drawings);
  return generator.TakeBarList();
}

}  // namespace rib_details

void TevNervurDetailDrawings(const TevStructSettings& settings, TevDrawing& story, const TevStory* record,
                             TevSheetHost& sheets) {
  Sheets(settings, TEV_SLAB_RIBBED, story, record, sheets);
}

// Differs from the ribbed version only in the kind, which selects the slabs, their steel classes,
// the rib sizes and counts and the sheet title.
void TevKasetDetailDrawings(const TevStructSettings& settings, TevDrawing& story, const TevStory* record,
                            TevSheetHost& sheets) {
  Sheets(settings, TEV_SLAB_WAFFLE, story, record, sheets);
}

TevRibBarList TevNervurBarList(const TevStructSettings& settings, TevProject& project, TevStoryDrawings& drawings) {
  return List(settings, TEV_SLAB_RIBBED, project, drawings);
}

// Covers all stories of the project in one list, whereas the detail drawings are made for one
// story at a time.
TevRibBarList TevKasetBarList(const TevStructSettings& settings, TevProject& project, TevStoryDrawings& drawings) {
  return List(settings, TEV_SLAB_WAFFLE, project, drawings);
}
