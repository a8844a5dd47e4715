#pragma once
// The waffle slabs of a story analysed as one plane grid: every rib of
// both families, its ends moved onto the axes of the beams that carry it
// and cut at every crossing with the other family, a fixed 0.20 x 0.20
// T-section with the slab as flange (torsion constant 2e-15 m⁴), the slab
// loads spread evenly over the whole rib length plus the rib weight. Rib
// line ends are held vertically and crossings are free. The typical rib
// of each family keeps its end forces and its largest span moments in a
// rib result record of its slab.
#include <vector>

#include "analysis/rib_grid.h"
#include "core/geometry2d.h"

class TevDrawing;
class TEV_SLAB_ENTITY;
class TevBandProgress;

class TEV_KASET_ANALYZER {
 public:
  // Collects the structural slabs of the drawing whose construction type
  // is waffle, in list order.
  TEV_KASET_ANALYZER(TevDrawing& drawing, const TevRibMaterials& materials);

  // Replaces the rib results of every collected slab; nothing without a
  // rib or an equation. The elimination reports through the progress.
  void Run(TevBandProgress* progress = nullptr);

  const std::vector<TEV_SLAB_ENTITY*>& Slabs() const { return slabs_; }
  const TevRibGrid& Grid() const { return grid_; }

 private:
  // The elements of one clipped rib line, in order along it.
  struct Line {
    TEV_SLAB_ENTITY* slab = nullptr;
    GeoSegment2 segment;  // oriented
    bool typical = false;
    int family = 0;
    std::vector<int32_t> elements;
  };

  std::vector<TEV_SLAB_ENTITY*> slabs_;
  TevRibMaterials materials_;
  TevRibGrid grid_;
  std::vector<Line> lines_;
};
