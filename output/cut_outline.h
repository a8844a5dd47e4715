#pragma once
// The closed outlines of the areas the section cuts, chained from each
// object's cut edges, and the merging of touching or overlapping outlines
// of the same hatch class into one (a wall running on into the next wall
// shows no seam). Outline points are (x, z) of the section plane.
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "output/face_model.h"

// Chains one object's cut edges into its cut polygons.
class TEV_CUT_OUTLINE_BUILDER {
 public:
  explicit TEV_CUT_OUTLINE_BUILDER(TevFaceModelObject& object) : object_(object) {}
  // Edges whose two ends both meet two or more other edges are left out
  // (where three bodies meet); the rest are chained, at most 80 polygons,
  // each appended with the object's hatch class.
  void Run();

 private:
  TevFaceModelObject& object_;
};

// Unites polygon A with polygon B when their boundaries chain into exactly
// one outline, which then replaces A's points.
class TEV_POLYGON_MERGER {
 public:
  TEV_POLYGON_MERGER(TevFaceModelCutPolygon& a, const TevFaceModelCutPolygon& b) : a_(a), b_(b) {}
  // True when A now holds the union; false (A unchanged) when the parts
  // chain into none or several outlines, as for polygons apart.
  bool Merge();
  bool Replaced() const { return replaced_; }

 private:
  struct Edge {
    GeoPoint2 start, end;
    bool used = false;
  };
  void AddBoundaryEdges(const std::vector<GeoPoint2>& ring, const std::vector<GeoPoint2>& other);
  void Store(const GeoPoint2& p, const GeoPoint2& q);

  TevFaceModelCutPolygon& a_;
  const TevFaceModelCutPolygon& b_;
  bool replaced_ = false;
  std::vector<Edge> edges_;
};

// Appends a copy of the polygon to the list; below class 15 it first
// absorbs every polygon of its class it merges with (in one pass over the
// list), which leave the list.
void TevAddCutPolygon(std::vector<TevFaceModelCutPolygon>& list, const TevFaceModelCutPolygon& polygon);
