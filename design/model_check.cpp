/*
 * Decides whether a project's model and settings can go into the analysis, and tells the user what
 * stands in the way. Both entry points borrow the story drawings through CheckLoan and end in
 * InputUsable; the project check first looks for supporting members and for overlaps between
 * neighbouring stories. The tests run in a fixed order and stop at the first kind that fails,
 * though most member tests name and select all offenders of that kind across the stories. Messages
 * go out through the context's policy, and the drawings are given back when the loan goes out of
 * scope, whichever way the check ends.
 */
#include "design/model_check.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/seismic_parameters.h"
#include "core/messages.h"
#include "design/materials.h"
#include "design/member_operations.h"
#include "design/section_properties.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/singular_foundation_entity.h"

namespace {

// Lengths at or below this count as zero; the tests ask for "greater than", so negative sizes fail
// too.
constexpr double kZero = 1e-7;

// Every story's drawing (or the one story's), lent for the check and given
// back after it; a story whose drawing cannot be had is left to the
// stage's own loan.
class CheckLoan {
 public:
  // A story whose drawing was not had is still listed, with a null drawing, so its height is
  // checked and the order of neighbours holds.
  CheckLoan(TevAnalysisContext& context, TevStory* only = nullptr) : context_(context) {
    for (int i = 0; i < context.project.StoryCount(); ++i) {
      TevStory* story = context.project.GetStory(i);
      if (!story || (only && story != only)) continue;
      stories_.push_back({story, context.drawings.Acquire(*story)});
    }
  }
  // Gives back in reverse order, and only the drawings that were really acquired.
  ~CheckLoan() {
    for (auto it = stories_.rbegin(); it != stories_.rend(); ++it)
      if (it->drawing) context_.drawings.Release(*it->story);
  }
  // A copy would release the same drawings a second time.
  CheckLoan(const CheckLoan&) = delete;
  CheckLoan& operator=(const CheckLoan&) = delete;
  // In the project's order, the top story first; drawing null when not had.
  const std::vector<TevStoryDrawing>& Stories() const { return stories_; }

 private:
  TevAnalysisContext& context_;
  std::vector<TevStoryDrawing> stories_;
};

void Tell(TevAnalysisContext& context, int textId, const std::string& text = "") {
  TevNotice notice;
  notice.textId = textId;
  notice.text = text;
  notice.kind = TevNoticeKind::kInformation;
  context.policy.Tell(notice);
}

// One member is enough. A column whose upper node is free does not count, while any panel does.
bool HasSupportingMember(const TevDrawing& drawing) {
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e))
      if (!(column->optionFlags & TEV_OPT_UPPER_NODE_FREE)) return true;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e))
      if (beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel()) return true;
  }
  return false;
}

// Step 2 for one story and the story above; the text that refuses, or 0.
int OverlapWithStoryAbove(const TevStoryDrawing& below, const TevStoryDrawing& above) {
  // Columns are tried before panels, so a story with both overlaps is reported for its columns.
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(below.drawing->Entities()))
    if (TevColumnOverlapsAbove(*column, *above.drawing)) return TEV_STR_OVERLAPPING_COLUMNS;
  const double storyHeight = below.story->Height();
  for (TEV_BEAM_ENTITY* panel : TevEntitiesOf<TEV_BEAM_ENTITY>(below.drawing->Entities()))
    if (panel->typeCode == TEV_TYPE_BEAM && panel->IsPanel() &&
        TevPanelOverlapsAbove(*panel, *above.drawing, storyHeight))
      return TEV_STR_OVERLAPPING_PANELS;
  return 0;
}

using Offends = std::function<bool(TEV_ENTITY&, const TevStory&)>;

// Every offending member of every story is named and selected; whether one
// was. With firstOnly the first alone.
bool NameOffenders(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, int textId,
                   const Offends& offends, bool firstOnly = false) {
  bool found = false;
  for (const TevStoryDrawing& s : stories) {
    if (!s.drawing) continue;
    // Offenders are gathered first, so the walk over the entities has ended before any of them is
    // selected or told to the user.
    std::vector<TEV_ENTITY*> offenders;
    for (TEV_ENTITY* e : TevEntities(s.drawing->Entities()))
      if (offends(*e, *s.story)) offenders.push_back(e);
    for (TEV_ENTITY* e : offenders) {
      e->Select();
      std::string text;
      TevFormatStringId(text, textId, e->entityId.c_str(), s.story->Name().c_str());
      Tell(context, textId, text);
      found = true;
      // Leaves the whole search, not just this story.
      if (firstOnly) return true;
    }
  }
  return found;
}

// Type code and class are both required; the static casts further down rely on that. Panels pass
// as beams here, since the subtype is not asked.
bool IsBeam(const TEV_ENTITY& e) { return e.typeCode == TEV_TYPE_BEAM && dynamic_cast<const TEV_BEAM_ENTITY*>(&e); }

// Runs before ZeroSpan, so a beam closed on one node gets the more exact message. Fewer than two
// nodes is no offence here.
bool EndsOnOneNode(TEV_ENTITY& e, const TevStory&) {
  return IsBeam(e) && e.nodeIds.size() >= 2 && e.nodeIds[0] == e.nodeIds[1];
}

bool IsFoundation(const TEV_ENTITY& e) {
  return e.typeCode == TEV_TYPE_FOUNDATION && dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&e);
}

bool IsTieBeam(const TEV_ENTITY& e) {
  return e.typeCode == TEV_TYPE_TIE_BEAM && dynamic_cast<const TEV_BEAM_ENTITY*>(&e);
}

// Beams, and the members the foundation grid cuts into pieces along their
// axes.
bool Spans(const TEV_ENTITY& e) { return IsBeam(e) || IsFoundation(e) || IsTieBeam(e); }

bool ZeroSpan(TEV_ENTITY& e, const TevStory&) {
  if (!Spans(e)) return false;
  // Too few points to form an axis counts as no span. NaN coordinates slip through the comparison
  // below and are caught by BadCoordinates, the next step.
  if (e.PointCount() < 2) return true;
  return std::hypot(e.X[1] - e.X[0], e.Y[1] - e.Y[0]) <= kZero;
}

bool ZeroSection(TEV_ENTITY& e, const TevStory&) {
  // Spans has confirmed the class, which allows the static casts: a foundation keeps its height in
  // a different class from beams and tie beams.
  if (Spans(e)) {
    // Beams, tie beams and the stems of continuous foundations.
    const double height = IsFoundation(e) ? static_cast<TEV_FOUNDATION_ENTITY&>(e).height
                                          : static_cast<TEV_BEAM_ENTITY&>(e).height;
    // The negated "greater than" turns NaN away along with zero and negative sizes.
    return !(e.thickness > kZero) || !(height > kZero);
  }
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&e)) {
    // Rectangular columns are judged by their two sides. The other shapes need an outline area
    // above 1e-14, the length limit squared.
    if (column->columnType == TEV_COLUMN_RECTANGULAR) return !(column->xLength > kZero) || !(column->yLength > kZero);
    // Polygon and circular columns: their outline must hold an area.
    return !(TevPolygonSectionProps(column->PlanPoints(), 0).area > kZero * kZero);
  }
  // A footing is analysed as a plate of its plan sizes and mean depth.
  if (auto* footing = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(&e))
    return !(footing->width > kZero) || !(footing->height > kZero) ||
           !(footing->heightAtSide + footing->heightAtColumn > kZero);
  return false;
}

bool IsStructuralSlab(const TEV_ENTITY& e) {
  const auto* slab = e.typeCode == TEV_TYPE_SLAB ? dynamic_cast<const TEV_SLAB_ENTITY*>(&e) : nullptr;
  return slab && slab->IsStructural();
}

// The kinds whose points and sizes the analyses read.
bool Analysed(const TEV_ENTITY& e) {
  // Works by type code, so kinds left out of the list may hold odd coordinates or sizes without
  // stopping the analysis. A slab counts only when it is structural.
  switch (e.typeCode) {
    case TEV_TYPE_WALL:
    case TEV_TYPE_COLUMN:
    case TEV_TYPE_BEAM:
    case TEV_TYPE_FOUNDATION:
    case TEV_TYPE_SLAB_HOLE:
    case TEV_TYPE_TIE_BEAM:
    case TEV_TYPE_BEAM_SLAB_EDGE:
    case TEV_TYPE_SINGLE_FOOTING:
    case TEV_TYPE_LOAD:
    case TEV_TYPE_RAFT_EDGE:
      return true;
    case TEV_TYPE_SLAB:
      return IsStructuralSlab(e);
    default:
      return false;
  }
}

// The limit applies to the magnitude, so negative values are allowed; infinity and NaN fail.
bool Within(double value, double limit) { return std::isfinite(value) && std::fabs(value) <= limit; }

bool InPlan(const GeoPoint2& p) {
  return Within(p.x, TEV_MODEL_COORDINATE_LIMIT) && Within(p.y, TEV_MODEL_COORDINATE_LIMIT);
}

// Looks at the member's own points, its nodes and its plan outline, and for a column at its origin
// too. A node that cannot be found is passed over here.
bool BadCoordinates(TEV_ENTITY& e, const TevStory&) {
  if (!Analysed(e)) return false;
  for (int i = 0; i < e.PointCount(); ++i)
    if (!InPlan({e.X[i], e.Y[i]})) return true;
  for (int i = 0; i < static_cast<int>(e.nodeIds.size()); ++i)
    if (const TEV_NODE* node = e.GetNode(i); node && !InPlan({node->x, node->y})) return true;
  for (const GeoPoint2& p : e.PlanPoints())
    if (!InPlan(p)) return true;
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&e)) return !InPlan(column->origin);
  return false;
}

// The sections, offsets and levels of a member, as it keeps them.
std::vector<double> Sizes(TEV_ENTITY& e) {
  // These three are taken from any entity; the branches below add what its class keeps. The beam
  // branch goes by class alone, so tie beams fall into it as well.
  std::vector<double> sizes{e.thickness, e.delta, e.elevation};
  auto add = [&sizes](std::initializer_list<double> more) { sizes.insert(sizes.end(), more); };
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&e)) {
    add({column->xLength, column->yLength, column->deltaX, column->deltaY, column->upperElevation});
  } else if (IsFoundation(e)) {
    auto& f = static_cast<TEV_FOUNDATION_ENTITY&>(e);
    add({f.height, f.upperThickness, f.underThickness, f.upperH1, f.upperH2, f.underH1, f.underH2, f.deltaX[0],
         f.deltaX[1], f.deltaY[0], f.deltaY[1]});
  } else if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(&e)) {
    add({beam->height, beam->deltaX[0], beam->deltaX[1], beam->deltaY[0], beam->deltaY[1]});
  } else if (auto* footing = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(&e)) {
    add({footing->width, footing->height, footing->heightAtSide, footing->heightAtColumn, footing->deltaX,
         footing->deltaY});
  } else if (auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(&e)) {
    add({wall->height, wall->leftElev1, wall->leftElev2, wall->rightElev1, wall->rightElev2});
  } else if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(&e)) {
    add({slab->finiteElementSize});
  }
  return sizes;
}

// Offsets and elevations may be negative, so only the magnitude is limited; sections of zero are
// left to ZeroSection.
bool BadSizes(TEV_ENTITY& e, const TevStory&) {
  if (!Analysed(e)) return false;
  for (double size : Sizes(e))
    if (!Within(size, TEV_MODEL_SIZE_LIMIT)) return true;
  return false;
}

// The column works out its height from the story height, which is why story heights are checked
// before this step.
bool ZeroHeight(TEV_ENTITY& e, const TevStory& story) {
  auto* column = e.typeCode == TEV_TYPE_COLUMN ? dynamic_cast<TEV_COLUMN_ENTITY*>(&e) : nullptr;
  return column && !(column->GetHeight(story.Height()) > kZero);
}

// A floor slab hands its load to the beams and continuous foundations among
// its supports only; without one the load goes nowhere.
bool UnsupportedSlab(TEV_ENTITY& e, const TevStory&) {
  // Rafts are exempt, being counted among the members on soil. For the rest, a slab without
  // parents, or with other kinds of support only, is an offender.
  if (!IsStructuralSlab(e) || static_cast<TEV_SLAB_ENTITY&>(e).IsRaft()) return false;
  for (int i = 0; i < static_cast<int>(e.parents.size()); ++i)
    if (const TEV_ENTITY* support = e.GetParent(i); support && (IsBeam(*support) || IsFoundation(*support)))
      return false;
  return true;
}

bool BadSlabThickness(TEV_ENTITY& e, const TevStory&) { return IsStructuralSlab(e) && !(e.thickness > kZero); }

// Picks continuous foundations, footings and raft slabs. A model with none of them passes even
// when the soil modulus is unusable.
bool OnSoil(TEV_ENTITY& e, const TevStory&) {
  if (IsFoundation(e)) return true;
  if (e.typeCode == TEV_TYPE_SINGLE_FOOTING) return dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(&e) != nullptr;
  const auto* slab = e.typeCode == TEV_TYPE_SLAB ? dynamic_cast<const TEV_SLAB_ENTITY*>(&e) : nullptr;
  return slab && slab->IsRaft();
}

bool SoilModulusUsable(const TevStructSettings& settings) {
  const double ks = TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kAnalysis240);
  return std::isfinite(ks) && ks > 0;
}

// Step 12: the first class slot the design reads whose class the tables do
// not know is named.
bool MaterialClassesUsable(TevAnalysisContext& context) {
  const TevStructSettings& settings = context.settings;
  // Tells the slot and class number and returns false, so a caller can refuse in a single return
  // statement.
  auto refuse = [&context](int textId, int slot, int classNumber) {
    std::string text;
    TevFormatStringId(text, textId, slot, classNumber);
    Tell(context, textId, text);
    return false;
  };
  // An empty class name is the sign of a number outside the tables. Such a class would give zero
  // strengths, which the design would otherwise divide by. Slot 5 is left out, as no design reads
  // it.
  for (TevConcreteSlot slot : {TEV_CONCRETE_COLUMNS, TEV_CONCRETE_BEAMS, TEV_CONCRETE_FOUNDATIONS,
                               TEV_CONCRETE_FOOTINGS, TEV_CONCRETE_SLABS, TEV_CONCRETE_PANELS})
    if (const int c = TevConcreteClassOf(settings, slot); !*TevConcreteClassName(c))
      return refuse(TEV_STR_UNKNOWN_CONCRETE, slot, c);
  // Slot 12 is read by no design, slot 15 for the bar's sign alone.
  for (int slot = 0; slot < TevMaterials::kSteelClassCount; ++slot) {
    if (slot == 12 || slot == TEV_STEEL_FOUNDATION_FLANGE_BARS) continue;
    if (const int c = TevSteelClassOf(settings, static_cast<TevSteelSlot>(slot)); !*TevSteelClassName(c))
      return refuse(TEV_STR_UNKNOWN_STEEL, slot, c);
  }
  return true;
}

// Step 13: the user's own spectrum, taken where the soil class is none of
// the four.
bool SpectrumPeriodsUsable(TevAnalysisContext& context) {
  // Starting from zero means that periods left unset are refused.
  double ta = 0, tb = 0;
  TevSoilPeriods(context.settings, &ta, &tb);
  if (std::isfinite(ta) && ta > 0 && std::isfinite(tb) && tb > 0) return true;
  const int soil = TevStructSubView(context.settings, TevStructSub::kMaterials).Int(TevMaterials::kSoilClass);
  std::string text;
  TevFormatStringId(text, TEV_STR_BAD_SPECTRUM_PERIODS, soil);
  Tell(context, TEV_STR_BAD_SPECTRUM_PERIODS, text);
  return false;
}

// The height needs a lower and an upper bound, while the elevation may be negative and is held to
// the coordinate limit.
bool StoryHeightUsable(const TevStory& story) {
  const double height = story.Height();
  return std::isfinite(height) && height > kZero && height <= TEV_MODEL_SIZE_LIMIT &&
         Within(story.Elevation(), TEV_MODEL_COORDINATE_LIMIT);
}

// Steps 1 and 2 of the input check; every bad story is named.
bool StoriesUsable(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool wholeProject) {
  // An empty project is an error only when the whole project is checked; the check of one story
  // does not ask.
  if (wholeProject && context.project.StoryCount() == 0) {
    Tell(context, TEV_STR_NO_STORIES);
    return false;
  }
  // The loop runs to its end, so the user sees all stories with bad heights at once.
  bool usable = true;
  for (const TevStoryDrawing& s : stories) {
    if (StoryHeightUsable(*s.story)) continue;
    std::string text;
    TevFormatStringId(text, TEV_STR_BAD_STORY_HEIGHT, s.story->Name().c_str());
    Tell(context, TEV_STR_BAD_STORY_HEIGHT, text);
    usable = false;
  }
  return usable;
}

bool InputUsable(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool wholeProject) {
  if (!StoriesUsable(context, stories, wholeProject)) return false;
  // The order matters: coordinates are proved finite before ZeroSection computes an area from the
  // outline, and a later test can count on the earlier ones having passed.
  const std::pair<int, Offends> steps[] = {
      {TEV_STR_BEAM_ENDS_ON_ONE_NODE, EndsOnOneNode}, {TEV_STR_ZERO_CLEAR_SPAN, ZeroSpan},
      {TEV_STR_BAD_COORDINATES, BadCoordinates},      {TEV_STR_ZERO_SECTION, ZeroSection},
      {TEV_STR_BAD_SIZES, BadSizes},                  {TEV_STR_ZERO_HEIGHT, ZeroHeight},
      {TEV_STR_UNSUPPORTED_SLAB, UnsupportedSlab},   {TEV_STR_BAD_SLAB_THICKNESS, BadSlabThickness},
  };
  // Offenders of one kind are all named, then the check stops; the next kind shows up only after
  // these are corrected.
  for (const auto& [textId, offends] : steps)
    if (NameOffenders(context, stories, textId, offends)) return false;
  // The modulus is a setting and not a property of the member, so one member on soil is enough to
  // name. The search does not run when the modulus is usable.
  if (!SoilModulusUsable(context.settings) && NameOffenders(context, stories, TEV_STR_BAD_SOIL_MODULUS, OnSoil, true))
    return false;
  // Spectrum periods are looked at only when the material classes pass, so at most one of the two
  // messages appears.
  return MaterialClassesUsable(context) && SpectrumPeriodsUsable(context);
}

}  // namespace

// The loan is taken first and held to the end, so each early return still gives the drawings back.
bool TevCheckProjectAnalysable(TevAnalysisContext& context) {
  CheckLoan loan(context);
  const std::vector<TevStoryDrawing>& stories = loan.Stories();
  for (const TevStoryDrawing& s : stories)
    if (s.drawing && !HasSupportingMember(*s.drawing)) {
      Tell(context, TEV_STR_NO_SUPPORTING_MEMBER);
      return false;
    }
  // Stories run from the top down, so index i is the lower story and i - 1 the one above it: for i
  // = 1 the second story from the top is held against the top one. A pair with a missing drawing
  // is skipped.
  for (size_t i = 1; i < stories.size(); ++i) {
    if (!stories[i].drawing || !stories[i - 1].drawing) continue;
    if (int textId = OverlapWithStoryAbove(stories[i], stories[i - 1])) {
      Tell(context, textId);
      return false;
    }
  }
  return InputUsable(context, stories, true);
}

// A null story means the whole project. With one story given, only its drawing is borrowed, yet
// the tests of the settings still run in full.
bool TevCheckAnalysisInput(TevAnalysisContext& context, TevStory* only) {
  CheckLoan loan(context, only);
  return InputUsable(context, loan.Stories(), only == nullptr);
}
