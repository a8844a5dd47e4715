#pragma once
// The member design drivers: the reinforced-concrete design of the
// frame's members after the frame run has stored their end forces, and
// the same beam sequence for one story's drawing. Passes walk the members
// in order and each pass ends for all of them before the next begins:
// later passes read what earlier ones left on neighbouring members.
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TEV_FRAME_ANALYZER;
class TevDrawing;
class TevProject;
struct TEV_COLUMN_DESIGN_EXTREME;

// Members whose result table holds nothing (never analysed) keep their
// records; a member without a section size gets state bit 512 instead.
//
// The frame stage's design: envelopes of beams and columns, then the bars
// of beams, columns and column-like panels, then stirrups and the beam
// section checks. The frame's members stand for the entities at their
// source index, in the stories at their story index, as the frame's
// builder left them (stages/frame_builder.h). Progress lines go to the
// progress when one is given.
void TevDesignFrameMembers(const TevStructSettings& settings, const TEV_FRAME_ANALYZER& frame,
                           const std::vector<TEV_ENTITY*>& entities, const std::vector<TevStoryDrawing>& stories,
                           const TevProject& project,
                           TevAnalysisProgress* progress = nullptr);

// The seven beam passes over the beams of one story's drawing (panels
// apart), from the design extreme records they hold.
void TevDesignStoryBeams(const TevStructSettings& settings, TevDrawing& drawing, const TevProject& project);
// Tie beams of the drawing from the axial forces of the columns they tie.
void TevDesignStoryTieBeams(const TevStructSettings& settings, TevDrawing& drawing, const TevProject& project);

// A wall-like column or a panel seen as one: the column design with the
// earthquake moments of rows 3 and 9 taken from the critical height of
// the wall's stack; the column's own table is back afterwards.
void TevDesignColumnDriver(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column,
                           TEV_COLUMN_DESIGN_EXTREME* record, bool capacity, const TEV_ENTITY& wall,
                           const std::vector<TevStoryDrawing>& stories, const TevProject& project);
