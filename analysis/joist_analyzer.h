#pragma once
// The typical ribs of a story's ribbed slabs analysed as joists: each
// typical rib runs between the faces of its beams and is extended to their
// axes, where ribs of neighbouring slabs lying on one line share a joint
// and become a continuous joist. The joists are solved as one plane grid
// (torsion constant 2e-6 m⁴) for the dead and live loads of their strip
// (rib weight plus the slab's loads over D2 + W), and each rib's end
// forces go into a rib result record of its slab. A rib end no beam
// carries has a free deflection: a rib toward a free edge is a cantilever.
#include <vector>

#include "analysis/rib_grid.h"
#include "core/geometry2d.h"

class TevDrawing;
class TEV_SLAB_ENTITY;

class TEV_NERVUR_ANALYZER {
 public:
  // Collects the structural slabs of the drawing whose construction type
  // is ribbed, in list order.
  TEV_NERVUR_ANALYZER(TevDrawing& drawing, const TevRibMaterials& materials);

  // Replaces the rib results of every collected slab; nothing without a
  // typical rib or an equation.
  void Run();

  const std::vector<TEV_SLAB_ENTITY*>& Slabs() const { return slabs_; }
  const TevRibGrid& Grid() const { return grid_; }

 private:
  struct Rib {
    TEV_SLAB_ENTITY* slab = nullptr;
    GeoSegment2 inner;
    GeoPoint2 startJoint, endJoint;
    double startOffset = 0;
  };

  std::vector<TEV_SLAB_ENTITY*> slabs_;
  TevRibMaterials materials_;
  TevRibGrid grid_;
  std::vector<Rib> ribs_;
};
