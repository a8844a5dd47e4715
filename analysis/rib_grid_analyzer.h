#pragma once
// The load stage of a ribbed or waffle slab: its ribs laid out over the
// slab (one family for a ribbed slab, two crossing ones for a waffle slab),
// cut at their crossings into members (each piece between two crossings
// in two members for a ribbed slab, one for a waffle slab), loaded by the
// slab's dead and live loads shared over the whole rib length plus the
// ribs' own weight, solved as a plane grid of T-ribs without torsion, and
// the end reactions of the ribs handed as point loads to the beams and
// panels that carry them. Ends nearest to anything else give nothing.
#include <cstdint>

#include "analysis/rib_grid.h"

class TEV_SLAB_ENTITY;

class TEV_RIB_GRID_ANALYZER {
 public:
  TEV_RIB_GRID_ANALYZER(TEV_SLAB_ENTITY& slab, const TevRibMaterials& materials);

  // Nothing without a rib line or an equation.
  void Run();

  // After a run: the grid, the loads per metre of rib (t/m) and the load
  // handed to the beams per case (0 dead, 1 live), downward positive.
  const TevRibGrid& Grid() const { return grid_; }
  double DeadPerLength() const { return deadPerLength_; }
  double LivePerLength() const { return livePerLength_; }
  double RibWeight() const { return ribWeight_; }
  double Transferred(int loadCase) const { return transferred_[loadCase]; }

 private:
  struct MemberEnds {
    bool startSupport = false, endSupport = false;
  };

  TEV_SLAB_ENTITY& slab_;
  TevRibMaterials materials_;
  TevRibGrid grid_;
  int subdivisions_;
  std::vector<MemberEnds> ends_;
  double deadPerLength_ = 0, livePerLength_ = 0, ribWeight_ = 0;
  double transferred_[2] = {0, 0};
};
