#pragma once
// Small numbers and predicates the analysis and design share: bar areas,
// the behaviour factor, member end releases, sums over the stories, the
// bars a beam section holds and the governing axial forces of a member
// over the load combinations. They read members, stories and settings and
// change nothing.
#include <string>

#include "analysis/seismic_parameters.h"
#include "model/structural_settings.h"
#include "structure/member_results.h"

class TEV_BEAM_ENTITY;
class TEV_ENTITY;
class TevProject;
struct TevBeamRebar;

// π as the design rounds it.
constexpr double TEV_DESIGN_PI = 3.1415926536;

// The result table of a column, beam or panel; null for other entities.
const TevMemberResultTable* TevResultTableOf(const TEV_ENTITY& member);

// π (d / 20)² cm² for a diameter d in mm.
double TevBarArea(double diameter);

// The end release pairs of the member's state word: end i 0x4000 or
// 0x10000, end j 0x2000 or 0x8000.
bool TevIsEndIReleased(const TEV_ENTITY& member);
bool TevIsEndJReleased(const TEV_ENTITY& member);
// Neither end released.
bool TevIsFreeEnded(const TEV_ENTITY& member);

// The slab design settings of the slab: the raft set for a raft (subtype
// 16), the floor set for any other.
TevSubRecord TevStorySettingsFor(const TEV_ENTITY& slab);

// A column's larger section size, a beam's or panel's chain length, else 0.
double TevMemberSpanSize(const TEV_ENTITY& member);

// Σ (n Wq + Wg) of the stories from the index up to the top story (0).
double TevStoryWeightFrom(const TevProject& project, int index);
// Σ of the lateral loads of the stories from the index up to the top: X for
// earthquake cases 0 and 1, Y for the others; 0 for a negative index.
double TevStoryShearFrom(const TevStructSettings& settings, const TevProject& project, int index,
                         int earthquakeCase);

// The places and faces of a beam section.
enum : int {
  TEV_SECTION_SUPPORT0 = 0,
  TEV_SECTION_SUPPORT1 = 1,
  TEV_SECTION_SPAN = 2,
  TEV_FACE_TOP = 3,
  TEV_FACE_BOTTOM = 4,
};
// The steel (cm²) a beam's own bar groups A to G (in their stored order)
// give a section: top of support 0 B, C, D; of support 1 B, C, F; of the
// span C; bottom of support 0 A, E; of support 1 A, G; of the span A, B.
// Any face but the top counts as the bottom.
double TevBeamOwnSteelArea(const TevBeamRebar& bars, int section, int face);

// The share of the beam's width (THICKNESS) that the neighbouring beam's
// width covers at their support: 0 when their faces (the top faces for the
// top face, else the bottom faces) are not at one level within 1e-7 or the
// widths do not overlap. Both lie on one axis line.
double TevBeamEndOverlapFactorA(const TEV_ENTITY& beam, const TEV_ENTITY& neighbour, int face);
// The same from the sections of two members hanging below their elevation
// (beams, continuous foundations): across the axis each runs from DELTA -
// THICKNESS to DELTA.
struct TevHangingSection {
  double delta = 0, thickness = 0, elevation = 0, height = 0;
};
double TevSectionOverlapFactor(const TevHangingSection& own, const TevHangingSection& neighbour, int face);

// The combined axial force (result rows 1 and 7, both ends) over the used
// combinations 1 to 41: for a column the largest, for a beam the one of
// the smallest absolute value. Combination 0 and value 0 when none is
// used.
struct TevCombinationForce {
  double value = 0;
  int combination = 0;
};
TevCombinationForce TevColumnCombinationForces(const TevStructSettings& settings, const TevProject& project,
                                               const TEV_ENTITY& column);
TevCombinationForce TevBeamCombinationForces(const TevStructSettings& settings, const TevProject& project,
                                             const TEV_ENTITY& member);

// The displacement (p, q) and rotation c of the plan point (x, y) of a
// rigid floor whose translations and rotation of each load case lie in the
// three arrays: p = A − y C, q = C x + B, c = C.
void TevLineValuesAt(const double* a, const double* b, const double* c, int index, double x, double y, double* p,
                     double* q, double* rotation);

// The position of a chain's design span moment (its span data): the place
// along the member it lies on, plus 1000 for each member before it. Shown
// as "(n), x.xxx" with the member's number n in the chain from a value of
// 1000 (less 1e-7) on, else as "x.xxx".
std::string TevFormatChainPosition(const TEV_BEAM_ENTITY& beam);
// The n-th member of the beam's chain, counted from the beam, for the n of
// its span data; the beam itself when the chain ends before.
TEV_ENTITY* TevMemberAtChainPosition(TEV_BEAM_ENTITY& beam);
