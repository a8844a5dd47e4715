#pragma once
// The reinforcement of the ribs of ribbed and waffle slabs from their rib
// result records: bottom span bars (straight and, where the span allows,
// bent-up), top span bars, extra top and bottom bars over both supports,
// shared with the rib that continues across the beam, and stirrups. A rib
// with a free end takes its span bars from the rib that carries it. The
// design works on copies of the records' design parts and writes them back
// at the end of the run; each step runs over all ribs before the next,
// since later steps read what earlier ones left on the neighbours.
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"
#include "structure/design_extremes.h"
#include "structure/rebar_records.h"

class TEV_ENTITY;
class TEV_RIB_RESULT;
class TEV_SLAB_ENTITY;

// One rib of the run.
struct TEV_RIB_DESIGN {
  TEV_SLAB_ENTITY* slab = nullptr;
  TEV_RIB_RESULT* result = nullptr;
  double elevation = 0;
  double H = 0;  // rib height, m
  double W = 0;  // rib width, m (of the rib's family in a waffle slab)
  TevDesignExtremes extremes{};
  TevBeamRebar bars;
};
using TevRibDesigns = std::vector<TEV_RIB_DESIGN>;

// -- rib geometry on design records
TEV_ENTITY* TevRibSideBeam(TEV_RIB_DESIGN& rib, int side);
// A missing record is never free.
bool TevIsRibStartFree(TEV_RIB_DESIGN* rib);
bool TevIsRibEndFree(TEV_RIB_DESIGN* rib);
// The rib whose opposite joint point is this rib's joint point at the
// side, when a beam carries that side and has another slab of this slab's
// construction type among its children; null otherwise.
TEV_RIB_DESIGN* TevFindNeighbourRib(int side, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
TEV_RIB_DESIGN* TevRibNeighbourAtStart(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
TEV_RIB_DESIGN* TevRibNeighbourAtEnd(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
double TevRibDirectionAngle(const TEV_RIB_DESIGN& rib);
// The extra support bar run at the side: the largest of r L (r 0.2 with a
// continuing rib, else 0.14285714; 0 with the span switch off), H / 2 and
// 0.25 m.
double TevRibEndBarLength(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, int side, TevRibDesigns& ribs);
// A bent-up bar's straight runs at both ends and its middle run, m.
void TevRibBentBarLengths(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, double* start, double* end,
                          double* middle, TevRibDesigns& ribs);
// 1.5 development lengths of a 16 mm beam bar, at least 0.8 m.
double TevRibAnchorLength(const TevStructSettings& settings);
// 1 when both ribs are given, run the same way and share an end point.
int TevRibsMeetInLine(const TEV_RIB_DESIGN* a, const TEV_RIB_DESIGN* b);
// The middle run of the bent-up bar exceeds the least bent-bar run.
bool TevRibBentBarsPossible(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);

// -- design steps
// One rib section under M (tf·m), index the combination kept: the rib's
// T-section with the slab under a sagging moment, its web alone under a
// hogging one. The top record takes As′ and the bottom As when M ≥ −1e-7,
// the reverse otherwise; a section that cannot be designed gets no steel
// and flags the slab.
void TevDesignRibSection(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, double moment, TEV_DESIGN_EXTREME* top,
                         TEV_DESIGN_EXTREME* bottom, int index);
// The six design extremes from the rib's forces: span, start and end
// moments factored with the load factors of G and Q.
void TevDesignSlabStripEnvelope(const TevStructSettings& settings, TEV_RIB_DESIGN& rib);
void TevDesignRibBarsA(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
void TevDesignRibBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib);
void TevDesignRibEndBarsA(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
void TevDesignRibEndBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);

// What the shear design of a rib found.
struct TevRibShearCheck {
  double vd = 0;           // design shear, t
  double aswPerS = 0;      // cm²/m
  double vcr = 0, vc = 0, vmax = 0;  // t
  int combination = 0, end = 0;
};
// Stirrups into group 7; with a check record only the record is filled.
void TevDesignRibShear(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibShearCheck* check = nullptr);
void TevCopyRibBarsFromNeighbour(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs);
void TevRecheckRibBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib);

// The whole run over the slabs' rib results; the results keep the bars.
void TevDesignRibs(const TevStructSettings& settings, const std::vector<TEV_SLAB_ENTITY*>& slabs);
