#pragma once
// The frame of the stories' drawings (analysis/frame_analyzer.h) built
// from their columns, panels, beams and nodes: panels as vertical members,
// columns, the beams at columns and at beam nodes, the columns split where
// beams frame in between floors; each member's sections from the
// TevFrameSections handed in (design/frame_sections.h), its concrete's
// modulus, its weight and, for beams, the end values of the loads the load
// stage left on them; the floors' lateral loads from the stories. The
// builder reads the structural settings it is handed, never the program's.
//
// A TevStoryFrame lives for one operation (analysis, condensation,
// export): it keeps the plain model, the stories it was built from and the
// entity each member stands for (a member's source), for the results
// writer (stages/frame_results.h) and the exports (stages/frame_export.h).
// Members point to entities of the lent drawings and own nothing of them.
// The build writes the panels' fixed-end values (the point loads of their
// chains on one span).
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/frame_analyzer.h"
#include "design/frame_sections.h"
#include "model/structural_settings.h"

class TEV_ENTITY;

// Added to a panel's handle for its vertical member's key.
constexpr int32_t TEV_FRAME_PANEL_KEY = 500000000;

struct TevStoryFrame {
  // storyLastOrder as the model's (analysis/frame_analyzer.h).
  TevStoryFrame(uint8_t storyLastOrder, TevFrameSections sections, const TevStructSettings& settings);
  // The entity the member stands for; none for a member not built here.
  TEV_ENTITY* Entity(const TevFrameMember& member) const;
  // The story of the member's drawing; none when it has no story index.
  TevStory* StoryOf(const TevFrameMember& member) const;

  TevFrameSections sections;
  const TevStructSettings& settings;
  TEV_FRAME_ANALYZER model;
  // The stories the build was given (the project's order, the top first).
  std::vector<TevStoryDrawing> stories;
  // The entities of the members, by their source index.
  std::vector<TEV_ENTITY*> entities;
};

// Nodes, members, level table and equations from the stories (the top
// first; a story without a drawing is left out); 0 when there are no
// nodes.
int TevBuildFrameModel(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories);
// The beams' flexible lengths, sections and torsion, and the reduced
// inertia of a beam that frames into a wall in its plane or spans less
// than three times its depth.
void TevPrepareBeamSections(TevStoryFrame& frame);
// The model and its beams' sections; false when there are no nodes.
bool TevPrepareFrameModel(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories);
// The floors' lateral loads of the stories built (earthquake with its
// eccentricities, wind, earth pressure and the basement's forces) into the
// model's floor loads.
void TevFillStoryLoads(TevStoryFrame& frame);
// The model, its sections and floor loads, then the model's assembly;
// false as TEV_FRAME_ANALYZER::Assemble, or when there are no nodes.
bool TevBuildAndAssembleFrame(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories);
// That, then the model's solution; nothing is stored. Not ok when it
// could not be assembled.
TevBandResult TevSolveFrame(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories);
// The fixed-end values of every ordinary beam of the stories' frame (its
// point loads, its weight and its wall load on a span fixed at both ends),
// written into the beams as the load stage leaves them.
void TevComputeBeamFixedEndForces(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                                  const TevStructSettings& settings);
// The lateral stiffness of the stories' frame condensed onto its floors
// (TEV_FRAME_ANALYZER::CondenseStoryStiffness of the frame built in the
// story-last order); false without a model or memory.
bool TevCondenseStoryStiffness(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                               const TevStructSettings& settings, int32_t n, std::unique_ptr<TEV_MATRIX>* kx,
                               std::unique_ptr<TEV_MATRIX>* ky);
