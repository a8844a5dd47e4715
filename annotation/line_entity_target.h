#pragma once
// The line target that copies what a drawing draws into another drawing as
// line, arc, circle and text entities, as the transfer into a new general
// drawing does. The entities a block owns come across as copies of
// themselves (AddEntityCopy), not as the lines they draw.
#include <vector>

#include "view/line_target.h"

class TEV_ENTITY;
class TevDrawing;

class TevLineEntityTarget final : public TevLineTarget {
 public:
  explicit TevLineEntityTarget(TevDrawing& target) : target_(target) {}

  void AddLine(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& p1,
               const GeoPoint2& p2) override;
  void AddArc(int layer, int colorIndex, const std::string& lineType, const GeoArc& arc) override;
  void AddCircle(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& centre,
                 double radius) override;
  void AddText(int layer, const TevTextRecord& record, const std::string& text) override;
  // A clone with a new handle at the tail of the target, joined to its
  // nodes and built.
  bool AddEntityCopy(const TEV_ENTITY& entity) override;
  // A bitmap hatch entity of the fill's pattern, colours and layer.
  void AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) override;
  // The same, with the holes kept as the hatch's own loops.
  void AddHatchRegion(const TevHatchFill& fill, const std::vector<GeoPoint2>& points,
                      const std::vector<std::vector<GeoPoint2>>& holes) override;

  // The entities made so far, in order.
  const std::vector<TEV_ENTITY*>& Added() const { return added_; }

 private:
  void AddPolyline(int layer, int colorIndex, const std::string& lineType, const std::vector<GeoPoint2>& points,
                   bool closed);

  TevDrawing& target_;
  std::vector<TEV_ENTITY*> added_;
};

// Makes the 2D transfer draw into line entities.
void TevRegisterLineEntityTarget();
