#pragma once
// Moment capacities with the bars actually provided: a beam section
// (tension and compression steel, T-section) with its ratio checks, and a
// column section under an axial force by a strain-compatibility search
// over the neutral-axis depth in steps of 1 mm.
#include <array>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TevProject;

// -- beam sections (cm, kgf/cm²; capacity in tf·m)
struct TevBeamSectionInput {
  double bw = 0, h = 0, dPrime = 0;
  double bf = 0, hf = 0;    // bf = bw and hf = 0 for a rectangle
  double as = 0, asPrime = 0;
  double fcd = 0, fyd = 0, k1 = 0;
};
// The four error bytes: compression steel below yield, then ratio checks
// (i) ρb, (ii) 0.235 fcd / fyd, (iv) 0.85 ρb. ratioFailed tells whether
// any of the ratio checks (i) to (iv), the 0.6 ρb one included, failed.
struct TevBeamSectionResult {
  double capacity = 0;
  std::array<bool, 4> errors{};
  bool ratioFailed = false;
  bool designable = true;
};
TevBeamSectionResult TevBeamSectionCapacity(const TevBeamSectionInput& in);

// The check of a beam's own section with its provided bars: position 0
// end 0, 1 end 1, 2 span; face 3 top in tension, 4 bottom. A ratio failure
// sets state flag 16, except at the bottom face of an end. errors, when
// given, receives the four error bytes. Capacity in tf·m.
double TevBeamCheckSection(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int position, int face,
                           bool withCompressionSteel, bool keepFlangeAtEnds, std::array<bool, 4>* errors);

// -- column sections (m, tf, tf/cm²; capacity in tf·cm)
// The area of the polygon above the line y = ymax − 0.85 c (the stress
// block) and, when asked, its centroid.
double TevCompressionZoneArea(const std::vector<GeoPoint2>& polygon, double depth, double ymax,
                              GeoPoint2* centroid);

struct TevSectionBar {
  double y = 0;     // m, in the section's frame
  double area = 0;  // cm²
};
// The first depth c = 1, 2, ... mm below the top at which the concrete
// block and the bars carry the axial force (compression positive, tf),
// and the moment they give about the section's centroid; 0 when no depth
// up to the section's height balances it, and for a section whose height
// is not a number or beyond 10 km (never walked). fcd and fyd in kgf/cm².
// The polygon lies with its lowest point at y = 0.
double TevSectionMomentCapacity(const std::vector<GeoPoint2>& polygon, const std::vector<TevSectionBar>& bars,
                                double axialForce, double fcd, double fyd);

// The capacity of a column (tf·cm) with the bars of its reinforcement
// record under the governing axial force of its own combinations (or of
// those taken as a beam member), bending about its principal axis, or
// about the other one when turned.
double TevColumnMomentCapacity(const TevStructSettings& settings, const TevProject& project,
                               const TEV_COLUMN_ENTITY& column, bool turn90, bool ownForces);
