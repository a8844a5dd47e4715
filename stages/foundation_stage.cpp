/*
 * Analyses and designs the foundations of one story. The grid run equips an analyzer with hooks
 * for the column angles, the tie beams, the flange plates and the design, then lets it run; the
 * design hook leads back into the four passes over the grid's members. A refused grid is reported
 * with the member it stopped at. The single footings take no part in the grid and go to their own
 * analysis as one list.
 */
#include "stages/foundation_stage.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/foundation_analyzer.h"
#include "analysis/foundation_plate_analyzer.h"
#include "analysis/load_combinations.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "design/beam_rebar.h"
#include "design/design_flags.h"
#include "design/footing_design.h"
#include "design/foundation_beam_design.h"
#include "design/foundation_beam_rebar.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "design/soil_pressure_checks.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "stages/frame_results.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_axes.h"
#include "structure/singular_foundation_entity.h"

namespace foundation_stage {

// Null for a tie beam or any other grid member that is no foundation, which is how the design
// passes leave those out.
TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* e) {
  return e && e->typeCode == TEV_TYPE_FOUNDATION ? dynamic_cast<TEV_FOUNDATION_ENTITY*>(e) : nullptr;
}

bool Locked(const TEV_ENTITY& e) { return (e.stateFlags & TEV_STATE_REBAR_LOCKED) != 0; }

void Announce(TevAnalysisProgress* progress, const std::string& storyName, const TEV_ENTITY& member) {
  if (!progress) return;
  std::string line;
  TevFormatStringId(line, TEV_STR_FOUNDATION_DESIGN_LINE, storyName.c_str(), member.entityId.c_str());
  progress->SetLine(0, line);
}

}  // namespace foundation_stage

namespace fst = foundation_stage;

void TevDesignFoundationGrid(TEV_FOUNDATION_ANALYZER& grid, const TevProject& project, const std::string& storyName,
                             TevAnalysisProgress* progress) {
  const TevStructSettings& settings = grid.settings;
  if (progress) progress->Open(TEV_STR_DESIGN_TITLE);
  // Looked up once for the project, since the answer is the same for each member.
  const TevLateralPresence presence = TevFindLateralLoads(project);
  // The pass loop is the outer one because a later pass reads what an earlier one left on other
  // members: the chain extremes of pass 2 need the envelopes of the whole chain.
  for (int pass = 1; pass <= 4; ++pass)
    for (const auto& member : grid.members) {
      TEV_FOUNDATION_ENTITY* f = fst::AsFoundation(member->entity);
      if (f) switch (pass) {
          case 1: {
            double sigma = 0;
            TevCheckFoundationSoilPressure(settings, *f, presence, nullptr, nullptr, &sigma);
            GeoSegment2 span;
            const double length =
                TevFoundationSpan(*f, &span) ? std::hypot(span.p2.x - span.p1.x, span.p2.y - span.p1.y) : 0;
            const double b = f->thickness + f->upperThickness + f->underThickness;
            // The span moment of a strip under uniform soil pressure, w L² / 12 with w = b sigma.
            // With b = 1.2, sigma = 10 and a span of 6 it is 1.2 * 10 * 36 / 12 = 36; a member
            // without a span has length 0 and so gets 0.
            double m0 = b * sigma * length * length / 12;
            // With a console at either end the formula does not apply, and a hugely negative
            // number goes to the envelope instead of a moment.
            if (f->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) m0 = -1.7e200;
            TevDesignFoundationEnvelope(settings, project, *f, f->designExtremes, m0);
            break;
          }
          case 2: TevCollectFoundationChainExtremes(*f); break;
          case 3:
            // Bars locked by the user are not cleared; the design calls below run for locked
            // members too.
            if (!fst::Locked(*f)) f->rebar.Clear();
            TevDesignFoundationBeam(settings, *f);
            TevDesignFoundationBeamBarsA(settings, *f);
            TevDesignFoundationBeamBarsB(settings, *f);
            break;
          default:
            TevDesignFoundationBeamBarRunsA(settings, *f);
            TevDesignFoundationBeamBarRunsB(settings, *f);
            TevDesignFoundationBeamShear(settings, *f, project);
            break;
        }
      fst::Announce(progress, storyName, *member->entity);
    }
}

bool TevRunFoundationGrid(TevAnalysisContext& context, const TevStoryDrawing& story) {
  const TevStructSettings& settings = context.settings;
  // Nothing to analyse is no refusal, so the caller may go on.
  if (!story.drawing) return true;
  const std::string storyName = story.story ? story.story->Name() : std::string();
  TevFoundationGridHooks hooks;
  hooks.concreteFck = TevFoundationConcreteFck(settings);
  hooks.columnAngle = [](const TEV_COLUMN_ENTITY& column) { return TevColumnPrincipalAngle(column); };
  const TevProject& project = context.project;
  hooks.designTieBeam = [&settings, &project](TEV_BEAM_ENTITY& tie) {
    // A locked tie keeps its bars, and one without a positive width and depth has no section to
    // design.
    if (fst::Locked(tie) || !(tie.thickness > 0) || !(tie.height > 0)) return;
    // The required steel comes first, as the bars are then chosen for it.
    TevTieBeamRequiredSteel(settings, tie, project);
    tie.rebar.Clear();
    TevChooseTieBeamBars(settings, tie);
  };
  TevAnalysisProgress* progress = &context.progress;
  // The story name is captured by reference, which holds because the grid lives and runs inside
  // this function.
  hooks.design = [&project, &storyName, progress](TEV_FOUNDATION_ANALYZER& grid) {
    TevDesignFoundationGrid(grid, project, storyName, progress);
  };
  hooks.progress = progress;
  hooks.plateAnalysis = [&settings](TevGridMember& member) { TEV_FOUNDATION_PLATE_ANALYZER(settings, member).Run(); };
  TEV_FOUNDATION_ANALYZER grid(settings, story.drawing, std::move(hooks));
  if (grid.Run()) return true;
  TevTellUnfiniteResults(context, grid.refusedMember, story.story);
  return false;
}

void TevRunSingleFootings(TevAnalysisContext& context, const TevStoryDrawing& story) {
  const TevStructSettings& settings = context.settings;
  if (!story.drawing) return;
  std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> footings;
  for (TEV_ENTITY* e : TevEntities(story.drawing->Entities()))
    if (e->typeCode == TEV_TYPE_SINGLE_FOOTING)
      if (auto* f = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(e)) footings.push_back(f);
  TevAnalyzeSingleFootings(settings, footings, TevFindLateralLoads(context.project));
}
