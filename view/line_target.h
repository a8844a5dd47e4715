#pragma once
// Where the 2D transfer's output (view/transfer_output.h) puts what a
// drawing draws: another drawing, which keeps each line, arc, circle and
// text as an entity of its own. The caller that makes it knows the entity
// kinds; the window does not.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/drawing_view.h"

class TEV_ENTITY;
struct TevTextRecord;

class TevLineTarget {
 public:
  virtual ~TevLineTarget() = default;
  // One line in the source window's drawing layer and pen colour; an empty
  // line type is none set.
  virtual void AddLine(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& p1,
                       const GeoPoint2& p2) = 0;
  // One hatched polygon. A target that keeps lines alone leaves it out.
  virtual void AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) {
    (void)fill, (void)points;
  }
  // One hatched region: its outer loop and its holes. The base keeps the
  // outer loop alone.
  virtual void AddHatchRegion(const TevHatchFill& fill, const std::vector<GeoPoint2>& points,
                              const std::vector<std::vector<GeoPoint2>>& holes) {
    (void)holes;
    AddHatch(fill, points);
  }
  // An arc (angles in degrees, counter-clockwise) and a circle.
  virtual void AddArc(int layer, int colorIndex, const std::string& lineType, const GeoArc& arc) = 0;
  virtual void AddCircle(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& centre,
                         double radius) = 0;
  // A copy of a whole entity a composite owns (a block's sub-entity), in
  // the target's drawing; false from a target that keeps none, which then
  // gets the entity's drawing instead.
  virtual bool AddEntityCopy(const TEV_ENTITY& entity) {
    (void)entity;
    return false;
  }
  // One line of text: the record as the window had it, its text the
  // target's own copy.
  virtual void AddText(int layer, const TevTextRecord& record, const std::string& text) = 0;
};
