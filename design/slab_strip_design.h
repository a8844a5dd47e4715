#pragma once
// The reinforcement of a plain slab's strips (TevSlabRebarLine) from the
// moments the plate analysis sampled onto them: required steel at the
// start, the end and the span, then span bars and the support steel left
// to cover, then the extra top bars over each support, shared with the
// strip that continues across it. Moments in t·m/m, areas in cm²/m,
// spacings in cm, diameters in mm; the slab design settings are the floor
// or raft set (TevStorySettingsFor).
//
// With no diameter enabled a strip gets no bars (its diameter and spacing
// stay 0) and the slab is flagged with TEV_SLAB_NO_BAR_DIAMETER, never a
// marker taken for a diameter.
#include "model/structural_settings.h"
class TEV_SLAB_ENTITY;
class TevSlabRebarLine;
class TevUserPolicy;

// State bits of the slab.
constexpr int TEV_SLAB_SECTION_INSUFFICIENT = 128;
constexpr int TEV_SLAB_NO_BAR_DIAMETER = 0x40000;

constexpr int TEV_STR_SLAB_WORKING_TYPE = 23540;  // "%s-%s Döşemesinin çalışma şekli belirlenemedi !"

// Raises a strip's area (cm²/m) to the least steel of its working type
// over a 100 cm strip of depth 100 t − cover: ρ1 (type 1), ρ3 (2), ρ2 (3),
// ρ4 and then 0.2 ρ3 (4). Any other type is told to the user through the
// policy (text 23540) and leaves the area as it is.
void TevSlabStripMinSteel(const TevStructSettings& settings, TevUserPolicy& policy, double* area,
                          const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);

// Moments from the samples and the required steel, for every strip.
void TevDesignSlabStrips(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab);
// Span bars and the support steel of one strip.
void TevDesignSlabEdge(const TevStructSettings& settings, TevUserPolicy& policy, TEV_SLAB_ENTITY& slab,
                       TevSlabRebarLine& strip);
// Extra top bars at the strip's start (end).
void TevDesignSlabStripStartBars(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, TevSlabRebarLine& strip);
void TevDesignSlabStripEndBars(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, TevSlabRebarLine& strip);
