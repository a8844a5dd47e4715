#pragma once
// Operations on one member that the load transfer and the checks share:
// whether a column or panel stands skewed in the plan, the beam's own
// weight as a row of point loads, the points where the moment from the
// ends' shear first passes the end moment, and whether a column or panel
// runs into the one above it.
#include <cstdint>
#include <vector>

#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TevDrawing;

// A concentrated load along a beam: position in m from its first point,
// value in t; loads with a set flag are left out of the moment walk.
struct TevBeamLoadRecord {
  double position = 0;
  double value = 0;
  int32_t flag = 0;
};

// A column by its principal angle, a panel by its plan angle (0..360):
// skewed unless at 0, 90, 180 or 270 degrees within their tolerances
// (1e-7, 9.1e-6, 1.81e-5, 2.71e-5). Any other member is not.
bool TevIsSkewMember(const TEV_ENTITY& member);

// The beam's own weight, and its wall load (kg/m) over the segment when
// wall loads are given on beams, as 101 equal loads at the centres of 101
// equal pieces of the segment, each put into the position-ordered list
// before the first load beyond it (relative 1e-7), else at the end.
void TevAddSelfWeightPointLoads(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam,
                                std::vector<TevBeamLoadRecord>& loads, double segmentLength);

// From each end the moment grows by the shear left over the distance to
// the next load, the shear starting at |V| of that end and falling by
// each |load|; the first load where the moment passes |M| of that end is
// the end's limit point, its distance measured from that end. 0 where no
// load gets there.
struct TevMomentLimitPoints {
  double left = 0;
  double right = 0;
};
TevMomentLimitPoints TevFindMomentLimitPoints(double length, double shearI, double momentI, double shearJ,
                                              double momentJ, const std::vector<TevBeamLoadRecord>& loads);

// The story above has a column at this column's first node, and this
// column's top is above that column's foot (relative 1e-7).
bool TevColumnOverlapsAbove(const TEV_COLUMN_ENTITY& column, const TevDrawing& above);
// The story above has a panel on the same two points, and this panel's
// top over the story height is above that panel's foot (relative 1e-7).
bool TevPanelOverlapsAbove(const TEV_BEAM_ENTITY& panel, const TevDrawing& above, double storyHeight);
