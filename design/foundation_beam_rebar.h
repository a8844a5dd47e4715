#pragma once
// The bars of a continuous-foundation beam from its six design extreme
// records: top span bars (straight and bent-up), bottom span bars, extra
// top and bottom bars over the two supports and stirrups, into the bar
// part of its reinforcement record. Soil pushes the spans up, so the span
// bars lie at the top. A chain's first member carries the design of the
// chain; the passes run over all members of a story in turn, so support
// bars see their neighbours' span bars.
//
// Record fields by place (TevBeamRebar): spanBottom* hold the top straight
// span bars, bentBottom the bent-up bars (its layers the bottom span
// rows), spanTop the bottom span bars (its layers the top span rows).
#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_FOUNDATION_ENTITY;
class TevProject;

void TevCollectFoundationChainExtremes(TEV_FOUNDATION_ENTITY& foundation);
void TevDesignFoundationBeamBarsA(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
void TevDesignFoundationBeamBarsB(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
void TevDesignFoundationBeamBarRunsA(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
void TevDesignFoundationBeamBarRunsB(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);

// V, Vmax, Vcr, Vc (tf), 100 Asw/s (cm² per m), the governing combination
// and end.
struct TevFoundationShearReport {
  double v = 0, vMax = 0, vCr = 0, vC = 0, aswPerS = 0;
  int combination = 0, end = 0;
};
// Stirrups; with a report only the report is filled.
void TevDesignFoundationBeamShear(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                  const TevProject& project, TevFoundationShearReport* report = nullptr);
void TevFoundationBottomSpanMinimum(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
// Side bars of a deep stem: the diameter and the rows on each face.
void TevFoundationSideBars(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation, int* diameter,
                           int* rows);

// Bent-up bars: end lengths, and the straight run between the bends.
void TevFoundationBentBarClearRun(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation, double* a0,
                                  double* a1, double* run);
bool TevFoundationBentBarsPossible(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
// The bottom steel over support 0 or 1.
void TevFoundationBottomSupportMinSteel0(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                         double* area);
void TevFoundationBottomSupportMinSteel1(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                         double* area);
bool TevNodeHasCrossingPanel(const TEV_FOUNDATION_ENTITY& foundation, int end);
