#pragma once
// Bars of beams and tie beams from their required steel: bottom span bars
// (straight, and bent-up where they fit), top span bars, extra top and
// bottom bars over both supports and stirrups, written into the member's
// 88-byte bar record. A beam chain is designed on its first member; a
// member whose bars are locked (state bit 0x20000) keeps them. The design
// drivers call these in a fixed order: later steps read what earlier ones
// left on the neighbouring chains.
#include <functional>

#include "design/bar_selection.h"
#include "model/structural_settings.h"
#include "structure/rebar_records.h"

class TEV_BEAM_ENTITY;
class TevProject;

// The bar settings of a sub-record in the beam layout (beams, tie beams,
// ribs) with the general bar spacing and counts.
struct TevMemberBarSettings {
  double cover = 0;                       // cm
  double stirrupMin = 0, stirrupMax = 0;  // cm
  double fourLegWidth = 0;                // m
  double topBarSpacing = 0;               // cm
  TevDiameterSet top{}, bottom{}, bent{}, support{}, stirrups{};
  double clearSpacing = 0;                // m
  int diameterDifference = 0;
  int supportCount = 0;
};
TevMemberBarSettings TevMemberBarSettingsOf(const TevStructSettings& settings, TevSubRecord sub);

// count × the bar area of the diameter, cm².
double TevBarGroupArea(const TevBarGroup& group);
// Tries the chooser on 1 to 5 rows of bars, W(n) = (n − 1) s0 + n W1:
// the first n it accepts, or TEV_NO_BAR_ROWS.
constexpr int TEV_NO_BAR_ROWS = 6;
int TevChooseInRows(double rowWidth, double clearSpacing, const std::function<bool(double)>& choose);

// Gathers the chain's span records, its last member's end-1 records and
// its largest span moment onto its first member.
void TevPrepareBeamSupports(TEV_BEAM_ENTITY& beam);
// Bottom span bars (groups 0 and 1) and top span bars (group 2).
void TevDesignBeamBarsA(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);
void TevDesignBeamBarsB(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);
// Extra top (groups 3, 5) and bottom (groups 4, 6) bars over the supports,
// made equal with the neighbouring chain's on their common support.
void TevDesignBeamBarRunsA(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project);
void TevDesignBeamBarRunsB(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project);
// Top span bars of at least a third of the larger support top steel.
void TevDesignBeamRebarRecord(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);

// What the shear design found; tonnes, cm²/cm × 100 for Asw/s, tf·m for
// the capacities (top 0, bottom 0, top 1, bottom 1).
struct TevBeamShearReport {
  double designShear = 0, vMax = 0, vCr = 0, vC = 0, aswPerS = 0;
  double capacities[4] = {0, 0, 0, 0};
  double gravityShear[2] = {0, 0};
  double capacityShear[2] = {0, 0};
};
// Stirrups (group 7) from the chain's design shear, raised to the capacity
// shear where the earthquake design asks for it. With a report nothing
// but the report changes.
void TevDesignBeamShear(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project,
                        TevBeamShearReport* report = nullptr);

// The first legs (from the given count up to five more) and diameter
// whose spacing L π (φ/2)² / (Asw/s) lies within [smallest, largest] cm;
// the spacing rounded to whole cm. False, nothing written, when none does.
bool TevChooseStirrups(double aswPerS, const TevDiameterSet& set, double smallest, double largest, int* legs,
                       int* diameter, int* spacing);

// Required steel of a tie beam from the largest axial force of the column
// it ties (× k of the seismic zone and soil class, at least four bars of
// the table), into its first design extreme record.
void TevTieBeamRequiredSteel(const TevStructSettings& settings, TEV_BEAM_ENTITY& tieBeam, const TevProject& project);
// The same bars at the bottom and the top, and 8 mm stirrups.
void TevChooseTieBeamBars(const TevStructSettings& settings, TEV_BEAM_ENTITY& tieBeam);
