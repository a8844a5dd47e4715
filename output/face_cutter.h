#pragma once
// Cutting the faces of the model by the section line: a face the cut passes
// through is replaced by the part of it beyond the cut (one or more new
// faces of the same object), and where the cut runs across it a cut edge is
// recorded for the object's cut outline. Works in the section frame
// (output/section_profile.h) on faces that carry their plane and axis.
#include <cstdint>
#include <vector>

#include "core/geometry3d.h"
#include "output/face_model.h"
#include "output/section_profile.h"

// Where the kept boundary may turn.
enum : uint8_t {
  TEV_CUT_NODE_CORNER = 0,    // a profile corner inside the face
  TEV_CUT_NODE_VERTEX = 1,    // a face or hole vertex beyond the profile
  TEV_CUT_NODE_CROSSING = 2,  // a face or hole edge crossing a cut plane
};

struct TevCutterNode {
  GeoPoint3 position;
  GeoLine3 first, second;  // the two lines the boundary may leave along
  bool used = false;
  uint8_t kind = TEV_CUT_NODE_VERTEX;
  bool continueOnFirst = false;
  // Set where several nodes at one point became one node per kept wedge:
  // the lines' directions then point along the wedge's two sides, and a
  // step leaves or arrives only along them.
  bool directed = false;
};

class TEV_FACE_CUTTER {
 public:
  TEV_FACE_CUTTER(TEV_FACE_MODEL& model, const TevSectionProfile& profile, TevFaceModelFace& face,
                  TevFaceModelObject& object);
  // Leaves a face the cut misses as it is; otherwise discards it and
  // appends the traced parts beyond the cut to the object.
  void Run();
  const std::vector<TevFaceModelFace*>& NewFaces() const { return newFaces_; }

 private:
  struct HoleCopy {
    std::vector<GeoPoint3> points;
    bool crossed = false;
  };
  void AddCrossings(const std::vector<GeoPoint3>& ring, bool* crossed);
  void AddVertices(const std::vector<GeoPoint3>& ring, bool skipRepeats);
  void AddCorners();
  void MergeCoincidentNodes();
  std::vector<GeoPoint2> AxisRing(const std::vector<GeoPoint3>& ring) const;
  bool InCrossedHole(const GeoPoint3& p) const;
  bool OnBoundary(const GeoPoint3& p) const;
  bool Kept(const GeoPoint3& p) const;
  bool BoundaryStep(const GeoPoint3& a, const GeoPoint3& b) const;
  bool AlongFaceEdge(const GeoPoint3& a, const GeoPoint3& b) const;
  int NextNode(int current, bool* onSecond) const;
  bool StepAllowed(const GeoPoint3& a, const GeoPoint3& b) const;
  void CheckCutEdge(const TevCutterNode& b, const TevCutterNode& c, TevFaceModelFace& face, size_t endVertex);
  void GiveHoles();
  void GiveExtraLines();

  TEV_FACE_MODEL& model_;
  const TevSectionProfile& profile_;
  TevFaceModelFace& face_;
  TevFaceModelObject& object_;
  std::vector<TevCutterNode> nodes_;
  std::vector<HoleCopy> holes_;
  std::vector<TevFaceModelFace*> newFaces_;
};

// Where a stepped profile turns, the cut runs down its corner: for every
// object the vertical line through each interior profile point meets the
// faces with a plane; the points inside them, sorted from the bottom, are
// paired into cut edges.
void TevAddCornerCutEdges(TEV_FACE_MODEL& model, const TevSectionProfile& profile);

// Whether two lines are the same line: directions equal or opposite, and the
// second's point on the first, all within the tolerance.
bool TevSameLine3(const GeoLine3& a, const GeoLine3& b);
