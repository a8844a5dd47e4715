#pragma once
// The design of single footings after their plate analysis on elastic soil
// (analysis/singular_foundation_analyzer.h): the cantilever moments at the
// four column faces from the soil pressures of the twelve result points,
// the required steel of the two directions, the bar sets, then the
// punching, shear and soil checks.
//
// The moments are per metre of the face: the 100 cm strip that designs
// them carries a metre's share, not the whole footing's width, so the
// steel per metre does not grow with the footing.
//
// The footing's reinforcement record (64 bytes, of which the first 44 are
// ours) holds, little-endian: 0 first bars' diameter, 4 their count, 8 the
// second bars' diameter, 12 their count (int32 each); 16 the first
// direction's steel, 24 the second's (cm²/m, after the minimum); 32 the
// governing load case of each (int32 each, first then second), 40 and 41
// their faces (bytes: 0 −X, 1 +X, 3 +Y, 4 −Y). The first bars lie across
// the WIDTH (x): they run along y and carry the moments of the ±Y faces;
// the second bars lie across the HEIGHT and carry the ±X faces.
//
// When no bar diameter is allowed the footing gets no bars (diameter and
// count 0) and is flagged TEV_FOOTING_NO_BAR_DIAMETER, never a marker
// taken for a diameter.
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/load_combinations.h"
#include "model/structural_settings.h"

class TEV_SINGULAR_FOUNDATION_ENTITY;
class TevBandProgress;
class TevDrawing;
class TevFootingDispView;
class TevUserPolicy;
struct TevFootingRebar;

constexpr int TEV_FOOTING_NO_BAR_DIAMETER = 0x40000;

// One direction's design: the governing face moment (t·m per metre), its
// required steel (cm²/m), load case number and face.
struct TevFootingDirection {
  double moment = 0;
  double steel = 0;
  int32_t loadCase = 0;
  int32_t face = 0;
};

struct TevFootingDesignResult {
  TevFootingDirection first;   // ±Y faces, bars across the WIDTH
  TevFootingDirection second;  // ±X faces, bars across the HEIGHT
};

// The record's fields.
struct TevFootingBars {
  int32_t firstDiameter = 0, firstCount = 0;
  int32_t secondDiameter = 0, secondCount = 0;
  double firstSteel = 0, secondSteel = 0;
  int32_t firstCase = 0, secondCase = 0;
  int32_t firstFace = 0, secondFace = 0;
};
TevFootingBars TevReadFootingBars(const TevFootingRebar& record);
void TevWriteFootingBars(TevFootingRebar& record, const TevFootingBars& bars);

// The face moments and required steel from the footing's result table;
// the two directions' steel, cases and faces go into its record.
TevFootingDesignResult TevDesignSingleFooting(const TevStructSettings& settings,
                                              TEV_SINGULAR_FOUNDATION_ENTITY& footing);
// The recorded steel raised to the minimum, then the two bar sets.
void TevDesignFootingBars(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing);

// The whole footing: plate analysis, settlements into its table, design,
// bars and the punching, shear and soil checks. False when it could not be
// analysed (no column, no area): nothing written.
bool TevAnalyzeSingleFooting(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                             const TevLateralPresence& presence, TevBandProgress* progress = nullptr);
// The member design's driver: the analysis as above, then the design again.
bool TevDesignSingleFootingDriver(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                                  const TevLateralPresence& presence);
// Every footing, on `threads` threads (0: one per core). Each footing's
// work touches only that footing, so the results do not depend on the
// threads.
void TevAnalyzeSingleFootings(const TevStructSettings& settings,
                              const std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*>& footings,
                              const TevLateralPresence& presence, unsigned threads = 0);

// The displacement view of the first selected single footing of the
// drawing; none selected (or not analysable) is told with text 22320 and
// gives null.
std::unique_ptr<TevFootingDispView> TevShowSelectedFootingDisplacements(const TevStructSettings& settings,
                                                                        TevDrawing& drawing, TevUserPolicy& policy);
