#pragma once
// Where a drawing window's world lines go instead of its screen while one
// is attached: another drawing, which keeps each line as an entity of its
// own. The caller that attaches it knows the line kind; the window does not.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/drawing_view.h"

class TevLineTarget {
 public:
  virtual ~TevLineTarget() = default;
  // One line in the source window's drawing layer and pen colour.
  virtual void AddLine(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& p1,
                       const GeoPoint2& p2) = 0;
  // One hatched polygon. A target that keeps lines alone leaves it out.
  virtual void AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) {
    (void)fill, (void)points;
  }
};
