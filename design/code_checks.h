#pragma once
// The minimum and maximum steel rules of the members and the bar lengths
// the details take. Each area rule adjusts a required area (cm²; per metre
// for footings) in place: it raises it to a minimum, caps it, or sets the
// member's state bit 512 where the design reports instead of capping.
// Member sizes in metres, covers as the settings hold them (cm). Every
// call reads the settings and the material classes afresh.
#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_BEAM_ENTITY;
class TEV_SLAB_ENTITY;
class TEV_FOUNDATION_ENTITY;
class TEV_SINGULAR_FOUNDATION_ENTITY;
class TevProject;

// When A < ρ1 X: A := min(ρ1 X, max(1.33 A, ρ2 X)).
void TevApplyRatioRule(double rho1, double rho2, double base, double* area);

// Beam and tie-beam span faces; type code 15 reads the tie-beam limits.
void TevTensionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& member, int typeCode, double h, double b,
                            double* area);
void TevCompressionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& member, int typeCode, double h, double b,
                                double* area);
// Half the gross section: raised to ρ2, capped at ρmax with bit 512 (the
// bit is cleared first).
void TevTieBeamSteelLimits(const TevStructSettings& settings, double b, double h, double* area, TEV_ENTITY& member);
// The chain spans freely: no column and no panel stands at either node
// of the first member of the member's chain.
bool TevChainSpan(TEV_ENTITY& member);
// Extra steel over a support (0 start, 1 end) of a beam chain: none at a
// cantilever end; on a chain that rests on a column or panel at least ρ1 X
// and, with the project's first earthquake-design switch on, (fctd / fyd)
// X, X = b (h − cover) 10⁴. Bit 512 above 0.02 X or ρmax X.
void TevSupportTopMinSteel0(const TevStructSettings& settings, double h, double b, double* area,
                            TEV_BEAM_ENTITY& member, const TevProject& project);
void TevSupportTopMinSteel1(const TevStructSettings& settings, double h, double b, double* area,
                            TEV_BEAM_ENTITY& member, const TevProject& project);
// Bottom steel over a support: with the switch on, at least k times the
// top steel the support holds (k 0.5 in seismic zones 1 and 2, else 0.3).
void TevSupportBottomMinSteel0(const TevStructSettings& settings, TEV_BEAM_ENTITY& member, double* area,
                               const TevProject& project);
void TevSupportBottomMinSteel1(const TevStructSettings& settings, TEV_BEAM_ENTITY& member, double* area,
                               const TevProject& project);
// The straight run a bent-up bar keeps between its two bends (m): the
// chain's length from the beam on, less both end zones and both rises.
void TevBentBarClearRun(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, double* a0, double* a1, double* run);
// Bent-up bars fit the chain that starts with the beam.
bool TevBentBarsPossible(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);
// Where a second bent-up group bends, given the first group's bend feet x0
// and x1 (m from the span's ends) and the top run L between its bends: p0 =
// x0 + k0 L, p1 = x1 + k1 L, middle = L − (k0 + k1) L, with k 0.2 at an
// end beyond which a member of the kind continues in line, else 0.14285714.
void TevBentBarBendPoints(TEV_BEAM_ENTITY& beam, double x0, double x1, double length, double* p0, double* p1,
                          double* middle);
void TevFoundationBentBarBendPoints(TEV_FOUNDATION_ENTITY& foundation, double x0, double x1, double length,
                                    double* p0, double* p1, double* middle);
// Stirrup spacing (m) by the height, the longitudinal bars and 0.15 m.
void TevStirrupSpacingLimits(const TEV_BEAM_ENTITY& beam, double* spacing);

// Rib faces of a ribbed or waffle slab; bit 512 goes to the slab.
void TevRibTensionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& slab, double b, double h, double* area);
void TevRibCompressionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& slab, double b, double h,
                                   double* area);
// Rib top steel over the start (0) or end (1) support: nothing over a free
// end, else at least ρ1 and at most 0.02 of (b − c')(h − c'), no flag.
void TevRibSupportTopMinSteel0(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, const GeoSegment2& inner,
                               double b, double h, double* area);
void TevRibSupportTopMinSteel1(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, const GeoSegment2& inner,
                               double b, double h, double* area);
// Rib bottom steel over the supports: as required.
void TevRibSupportBottomSteel(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, double b, double h, double* area);

// Columns by their plan area; the maximum flags without capping.
void TevColumnSteelLimits(const TevStructSettings& settings, TEV_ENTITY& member, double* area);
double TevColumnMinSteel(const TevStructSettings& settings, const TEV_ENTITY& member);
// Walls of length lw and thickness t.
void TevWallSteelLimits(const TevStructSettings& settings, TEV_ENTITY& member, double* area, double lw, double t);

// Single footings, per metre width.
void TevFootingMinSteel(const TevStructSettings& settings, const TEV_SINGULAR_FOUNDATION_ENTITY& footing, double* area);

// Continuous foundations (no rule flags, the caps are silent).
void TevFoundationMinSteel(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& foundation, double* area);
void TevFoundationCompressionFaceSteel(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                       double* area);
void TevFoundationTopSupportSteel0(const TEV_FOUNDATION_ENTITY& foundation, double* area);
void TevFoundationTopSupportSteel1(const TEV_FOUNDATION_ENTITY& foundation, double* area);
void TevFoundationFootingMinSteel(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& foundation,
                                  double* area);

// One of the entity's children is a ribbed or waffle slab.
bool TevHasRibbedSlabChild(const TEV_ENTITY& entity);
// Raises the value to 12.
void TevRaiseToTwelve(double* value);

// -- bar lengths (d in mm, results in m)
bool TevIsPlainSteel(int steelClass);
// 0 when the classes give no strength (no design is made with them).
double TevColumnDevelopmentLength(const TevStructSettings& settings, double d);
double TevBeamDevelopmentLength(const TevStructSettings& settings, double d);
double TevFoundationDevelopmentLength(const TevStructSettings& settings, double d);
double TevBeamAnchorageBeyondSupport(const TevStructSettings& settings, double supportWidth, double d);
double TevHookLength(int d, int steelClass);
double TevStirrupHookLength(int d, int steelClass);
