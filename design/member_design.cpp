/*
 * Works out the reinforcement of frame members whose end forces already lie in their result
 * tables. Collect sorts the frame's members into beams, columns and panels; the frame driver then
 * fills the design extremes kind by kind and hands the same lists to BeamPasses, which places
 * bars, stirrups and section checks. The story driver has no frame and enters at BeamPasses with
 * beams alone, while tie beams take a short path of their own. Nothing is returned: results,
 * extremes, bar records and state flags all live on the entities, so the order of the passes is
 * what links them.
 */
#include "design/member_design.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/frame_analyzer.h"
#include "core/messages.h"
#include "design/beam_envelope.h"
#include "design/beam_rebar.h"
#include "design/beam_span_forces.h"
#include "design/column_design.h"
#include "design/column_rebar.h"
#include "design/critical_height.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/moment_capacity.h"
#include "design/panel_column.h"
#include "design/wall_rebar.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

constexpr int TEV_STR_BEAM_BARS_LINE = 23440;    // "%s, %s kirişi için donatılar hesaplanıyor."
constexpr int TEV_STR_COLUMN_BARS_LINE = 23450;  // "%s, %s kolonu için donatılar hesaplanıyor."

bool MemberLocked(const TEV_ENTITY& member) { return (member.stateFlags & TEV_STATE_REBAR_LOCKED) != 0; }

// A member whose table holds nothing was never analysed: it keeps what
// it has.
bool HasResults(const TevMemberResultTable& table) {
  // One nonzero cell is enough, and the comparison is exact, with no tolerance.
  for (int r = 0; r < TevMemberResultTable::kRows; ++r)
    for (int c = 0; c < TEV_RESULT_COLUMNS; ++c)
      if (table.GetResult(r, c) != 0) return true;
  return false;
}

// A section without a size is flagged, never divided by.
bool HasSection(TEV_ENTITY& member, double a, double b) {
  // Asked as "greater than zero" so that a NaN size is flagged as well as a zero or negative one.
  // BeamPasses clears this flag only on the beams it is given, so a beam turned away here keeps
  // it.
  if (a > 0 && b > 0) return true;
  member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
  return false;
}

// The members of the frame's kinds, each entity once, in member order.
struct FrameMembers {
  // The frame member comes along because the driver needs its nodes, end offsets and story index.
  // It points into the frame, which must outlive this struct.
  std::vector<std::pair<TEV_BEAM_ENTITY*, const TevFrameMember*>> beams;
  std::vector<TEV_COLUMN_ENTITY*> columns;
  std::vector<std::pair<TEV_BEAM_ENTITY*, int>> panels;  // with the story index
};

// The entity a member stands for.
TEV_ENTITY* EntityOf(const TevFrameMember& member, const std::vector<TEV_ENTITY*>& entities) {
  // A negative or too large source index gives null, and callers skip such members.
  return member.source >= 0 && static_cast<size_t>(member.source) < entities.size() ? entities[member.source] : nullptr;
}

// Sorts by the member's kind and subkind, then confirms by the entity's class; a member that fits
// no branch is dropped without a flag.
FrameMembers Collect(const TEV_FRAME_ANALYZER& frame, const std::vector<TEV_ENTITY*>& entities) {
  FrameMembers out;
  std::unordered_set<const TEV_ENTITY*> seen;
  for (const auto& m : frame.members) {
    TEV_ENTITY* entity = EntityOf(*m, entities);
    // The entity is marked as seen before its kind is looked at, so the first frame member that
    // stands for it decides. Without the set, an entity cut into several frame members would be
    // designed once per piece.
    if (!entity || !seen.insert(entity).second) continue;
    if (m->kind == 0 && m->subkind == TEV_FRAME_ORDINARY) {
      auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(entity);
      // HasResults comes before HasSection on purpose: a beam that was never analysed must not
      // receive the missing-size flag.
      if (beam && HasResults(beam->results) && HasSection(*beam, beam->thickness, beam->height))
        out.beams.push_back({beam, m.get()});
    } else if (m->kind == 1 && m->subkind == TEV_FRAME_ORDINARY) {
      auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(entity);
      if (column && HasResults(column->results) && HasSection(*column, column->xLength, column->yLength))
        out.columns.push_back(column);
    } else if (m->kind == 1 && m->subkind == TEV_FRAME_PANEL_COLUMN) {
      auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(entity);
      // A panel's section is its thickness by its span size, since it is designed as an upright
      // member.
      if (panel && HasResults(panel->results) && HasSection(*panel, panel->thickness, TevMemberSpanSize(*panel)))
        out.panels.push_back({panel, m->storyIndex});
    }
  }
  return out;
}

class Progress {
 public:
  // Keeps a reference to the stories, so the vector must outlive this object.
  Progress(TevAnalysisProgress* progress, const std::vector<TevStoryDrawing>& stories)
      : progress_(progress), stories_(stories) {}
  // Does nothing without a progress receiver. A story index out of range, or a null story, leaves
  // the story name empty in the line instead of failing.
  void Member(int textId, const TEV_ENTITY& member, int storyIndex) {
    if (!progress_) return;
    std::string story;
    if (storyIndex >= 0 && static_cast<size_t>(storyIndex) < stories_.size() &&
        stories_[static_cast<size_t>(storyIndex)].story)
      story = stories_[static_cast<size_t>(storyIndex)].story->Name();
    std::string line;
    TevFormatStringId(line, textId, story.c_str(), member.entityId.c_str());
    progress_->SetLine(0, line);
  }

 private:
  TevAnalysisProgress* progress_;
  const std::vector<TevStoryDrawing>& stories_;
};

// Falls back to the default story height for an index out of range or a null story, so the design
// gets a height in both cases.
double StoryHeightAt(const std::vector<TevStoryDrawing>& stories, int storyIndex) {
  if (storyIndex < 0 || static_cast<size_t>(storyIndex) >= stories.size()) return TevStory::kDefaultHeight;
  const TevStory* story = stories[static_cast<size_t>(storyIndex)].story;
  return story ? story->Height() : TevStory::kDefaultHeight;
}

// Both parts must hold; a polygon or circular column takes the ordinary column design even with
// wall-like proportions.
bool RectangularWallLike(const TevStructSettings& settings, const TEV_COLUMN_ENTITY& column) {
  return column.columnType == TEV_COLUMN_RECTANGULAR && TevColumnIsWallLike(settings, column);
}

// The beam passes 2 to 8 of the drivers over the given beams.
void BeamPasses(const TevStructSettings& settings, const std::vector<TEV_BEAM_ENTITY*>& beams,
                const TevProject& project, const std::vector<TEV_COLUMN_ENTITY*>& columns,
                const std::vector<std::pair<TEV_BEAM_ENTITY*, int>>& panels,
                const std::vector<TevStoryDrawing>& stories) {
  // Supports are prepared on all beams before any bars are chosen. Clearing the flag drops a mark
  // from an earlier run; both callers have already put these beams through HasSection, so no
  // missing-size mark is lost.
  for (TEV_BEAM_ENTITY* beam : beams) {
    TevPrepareBeamSupports(*beam);
    beam->SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
  }
  // The lock guards only the clearing here. The A and B calls run for locked beams too, and find
  // the old record in place.
  for (TEV_BEAM_ENTITY* beam : beams) {
    if (!MemberLocked(*beam)) beam->rebar.Clear();
    TevDesignBeamBarsA(settings, *beam);
    TevDesignBeamBarsB(settings, *beam);
  }
  // Locked columns are passed over entirely. The others need the design extremes the driver has
  // filled before these passes.
  for (TEV_COLUMN_ENTITY* column : columns) {
    if (MemberLocked(*column)) continue;
    if (RectangularWallLike(settings, *column))
      TevDesignWallColumnBars(settings, stories, *column);
    else
      TevDesignColumnLongitudinalBars(settings, *column, project);
  }
  // The same column-like test as in the driver picks the path, so a panel designed as a wall there
  // gets wall bars here.
  for (const auto& [panel, storyIndex] : panels) {
    if (MemberLocked(*panel)) continue;
    if (!TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel))) {
      TevDesignPanelWallBars(settings, stories, *panel);
      continue;
    }
    TevDesignPanelAsColumnTransverse(settings, *panel, StoryHeightAt(stories, storyIndex), project);
  }
  // The bar runs start only when the bars of all beams, columns and panels have been dealt with,
  // since they may look at neighbours.
  for (TEV_BEAM_ENTITY* beam : beams) {
    TevDesignBeamBarRunsA(settings, *beam, project);
    TevDesignBeamBarRunsB(settings, *beam, project);
  }
  for (TEV_BEAM_ENTITY* beam : beams) {
    TevDesignBeamRebarRecord(settings, *beam);
    TevDesignBeamShear(settings, *beam, project);
  }
  // Groups 3 and 5 are emptied on every unlocked beam before the A runs are made a second time, so
  // no beam meets leftovers of the first round on a neighbour. The B runs are not repeated.
  for (TEV_BEAM_ENTITY* beam : beams)
    if (!MemberLocked(*beam)) beam->rebar.ClearGroups3And5();
  for (TEV_BEAM_ENTITY* beam : beams) TevDesignBeamBarRunsA(settings, *beam, project);
  for (TEV_BEAM_ENTITY* beam : beams) {
    // Reset just before the checks, so the flag speaks for the final bars alone. Two faces by
    // three positions make six checks per beam, which share one errors array that starts out false
    // for each beam.
    beam->SetStateFlags(TEV_STATE_SECTION_CHECK_FAILED, false);
    std::array<bool, 4> errors{};
    for (int face : {TEV_FACE_TOP, TEV_FACE_BOTTOM})
      for (int position = 0; position < 3; ++position)
        TevBeamCheckSection(settings, *beam, position, face, true, false, &errors);
  }
}

}  // namespace

void TevDesignColumnDriver(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column,
                           TEV_COLUMN_DESIGN_EXTREME* record, bool capacity, const TEV_ENTITY& wall,
                           const std::vector<TevStoryDrawing>& stories, const TevProject& project) {
  // The column design reads its forces from the column itself, so the whole table is saved, two
  // rows are overwritten for the call and the copy is put back.
  const TevMemberResultTable saved = column.results;
  TevWallHeights heights;
  if (TevWallCriticalHeight(settings, stories, wall, &heights))
    for (int c = 0; c < 4; ++c) {
      // The eight moments split into two rows of four: for c = 2, moments[2] goes to row 3 and
      // moments[6] to row 9, both in column 2. If no critical height is found, the rows keep the
      // analysed values.
      column.results.SetResult(3, c, heights.moments[static_cast<size_t>(c)]);
      column.results.SetResult(9, c, heights.moments[static_cast<size_t>(c + 4)]);
    }
  TevDesignColumn(settings, column, record, capacity, project);
  // Also discards whatever the design may have written to the table; its outcome has to travel
  // through the record.
  column.results = saved;
}

void TevDesignFrameMembers(const TevStructSettings& settings, const TEV_FRAME_ANALYZER& frame,
                           const std::vector<TEV_ENTITY*>& entities, const std::vector<TevStoryDrawing>& stories,
                           const TevProject& project, TevAnalysisProgress* progress) {
  // The lists are fixed once here, and the loops below and BeamPasses all work on them.
  const FrameMembers members = Collect(frame, entities);
  Progress lines(progress, stories);
  std::vector<TEV_BEAM_ENTITY*> beams;
  for (const auto& [beam, member] : members.beams) {
    beams.push_back(beam);
    lines.Member(TEV_STR_BEAM_BARS_LINE, *beam, member->storyIndex);
    // If either node is missing, the beam keeps its former span moment and position, and the
    // envelope is still made.
    const TevFrameNode* i = frame.GetNode(member->nodeI);
    const TevFrameNode* j = frame.GetNode(member->nodeJ);
    if (i && j) {
      // The beam's ends are the node positions moved by the member's end offsets: a node at x =
      // 4.00 with an offset of 0.25 gives 4.25.
      const GeoPoint2 from{i->Analysis().x + member->endI[0], i->Analysis().y + member->endI[1]};
      const GeoPoint2 to{j->Analysis().x + member->endJ[0], j->Analysis().y + member->endJ[1]};
      const TevBeamSpanValues span = TevBeamSpanForces(settings, *beam, from, to);
      beam->spanMoment = span.spanMoment;
      beam->spanData = span.spanPosition;
    }
    TevDesignBeamEnvelope(settings, project, *beam, beam->designExtremes);
  }
  for (const auto& [panel, storyIndex] : members.panels) {
    // The panel is designed through a temporary column that lives for one turn of the loop, so its
    // outcome must be copied back to the panel before the turn ends.
    auto column = std::make_unique<TEV_COLUMN_ENTITY>(panel->drawing);
    TevPanelToColumn(*panel, column.get(), StoryHeightAt(stories, storyIndex));
    // A column-like panel is designed from its own forces; any other goes through the driver, with
    // the panel itself as the wall whose stack is searched.
    if (TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel)))
      TevDesignColumn(settings, *column, &column->designExtreme, false, project);
    else
      TevDesignColumnDriver(settings, *column, &column->designExtreme, false, *panel, stories, project);
    TevMakePanelFromColumn(*column, panel, true);
    // The second field of the panel's column bars counts bars in pairs.
    if (panel->rebar.spanBottomCount % 2 != 0) ++panel->rebar.spanBottomCount;
  }
  for (TEV_COLUMN_ENTITY* column : members.columns) {
    int storyIndex = -1;
    // The last member that stands for the column wins; with no match, -1 leaves the story name
    // empty. The index serves the progress line only.
    for (const auto& m : frame.members)
      if (EntityOf(*m, entities) == column) storyIndex = m->storyIndex;
    lines.Member(TEV_STR_COLUMN_BARS_LINE, *column, storyIndex);
    if (RectangularWallLike(settings, *column))
      TevDesignColumnDriver(settings, *column, &column->designExtreme, false, *column, stories, project);
    else
      TevDesignColumn(settings, *column, &column->designExtreme, false, project);
  }
  // Comes last because the passes draw on the extremes of all beams, panels and columns.
  BeamPasses(settings, beams, project, members.columns, members.panels, stories);
}

// With no columns, panels or stories handed over, the column and panel loops in BeamPasses do
// nothing. The subtype test keeps panels out of the beam list.
void TevDesignStoryBeams(const TevStructSettings& settings, TevDrawing& drawing, const TevProject& project) {
  std::vector<TEV_BEAM_ENTITY*> beams;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e);
        beam && beam->typeCode == TEV_TYPE_BEAM && beam->subtype == TEV_BEAM_SUBTYPE_BEAM &&
        HasResults(beam->results) && HasSection(*beam, beam->thickness, beam->height))
      beams.push_back(beam);
  BeamPasses(settings, beams, project, {}, {}, {});
}

void TevDesignStoryTieBeams(const TevStructSettings& settings, TevDrawing& drawing, const TevProject& project) {
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    auto* tie = dynamic_cast<TEV_BEAM_ENTITY*>(e);
    // The result table is not asked for here, unlike for beams, because the steel comes from the
    // tied columns' forces. Required steel must be found before bars are chosen for it.
    if (!tie || tie->typeCode != TEV_TYPE_TIE_BEAM || !HasSection(*tie, tie->thickness, tie->height)) continue;
    TevTieBeamRequiredSteel(settings, *tie, project);
    TevChooseTieBeamBars(settings, *tie);
  }
}
