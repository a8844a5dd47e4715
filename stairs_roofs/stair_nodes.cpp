// The stair on its nodes: the nodes of a stair of simple dependency that
// keep its template's proportions when another is dragged, and the spiral,
// whose sizes and step lines follow from its centre and stored inputs.
#include <algorithm>
#include <cmath>

#include "model/drawing.h"
#include "model/node.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"

namespace {

// Moves node k of the stair to p: its point, and the node with everything
// on it.
void StairMoveNode(TEV_STAIR_ENTITY& stair, int k, const GeoPoint2& p) {
  if (k >= stair.PointCount()) return;
  stair.SetPointXY(k, p.x, p.y);
  TEV_NODE* node = stair.GetNode(k);
  if (!node || (node->x == p.x && node->y == p.y)) return;
  node->SetPosition(p.x, p.y);
  node->NotifyAttached();
}

}  // namespace

void TEV_STAIR_ENTITY::PlaceDependentNodes() {
  auto P = [this](int k) { return Point(k); };
  auto back = [](const GeoPoint2& from, const GeoPoint2& towards, double d, const GeoPoint2& at) {
    return TevStairAdd(at, TevStairUnit(TevStairDirection(from, towards)), -d);
  };
  if (stairType == TEV_STAIR_STRAIGHT) {
    if (!storyLanding || PointCount() < 6) return;
    double D = dims[TEV_STAIR_DIM_STRAIGHT_STORY_LANDING];
    StairMoveNode(*this, 0, back(P(3), P(4), D, P(4)));
    StairMoveNode(*this, 1, back(P(2), P(5), D, P(5)));
    return;
  }
  if (stairType != TEV_STAIR_WINDERS && stairType != TEV_STAIR_LANDING) return;
  if (PointCount() < 10) return;
  bool winders = stairType == TEV_STAIR_WINDERS;
  double W = dims[winders ? 4 : 8], G = dims[winders ? 5 : 9];
  double D = dims[winders ? TEV_STAIR_DIM_WINDERS_STORY_LANDING : TEV_STAIR_DIM_LANDING_STORY_LANDING];
  if (storyLanding && PointCount() >= 12) {
    StairMoveNode(*this, 5, back(P(7), P(11), D, P(11)));
    StairMoveNode(*this, 0, back(P(8), P(10), D, P(10)));
  }
  StairMoveNode(*this, 6, TevStairAdd(P(7), TevStairUnit(TevStairDirection(P(7), P(5))), W));
  StairMoveNode(*this, 9, TevStairAdd(P(8), TevStairUnit(TevStairDirection(P(8), P(0))), W));
  GeoPoint2 M = TevStairMid(P(0), P(5));
  GeoPoint2 c = TevStairUnit(TevStairDirection(P(0), P(5)));
  StairMoveNode(*this, 1, TevStairAdd(M, c, -G / 2));
  StairMoveNode(*this, 4, TevStairAdd(M, c, G / 2));
  GeoPoint2 M2 = TevStairMid(P(6), P(9));
  GeoPoint2 e = TevStairUnit(TevStairDirection(P(6), P(9)));
  StairMoveNode(*this, 2, TevStairAdd(M2, e, G / 2));
  StairMoveNode(*this, 3, TevStairAdd(M2, e, -G / 2));
}

void TEV_STAIR_ENTITY::LayOutSpiral() {
  rise = topLevel - bottomLevel;
  spiralWalkRadius = spiralInnerRadius + (autoOffset ? 0.5 * spiralWidth : walkOffset);
  walkLength = spiralWalkRadius * spiralAngle * TEV_STAIR_DEGREE;
  double q = walkLength / tread;
  // A count past the bound, or none, builds no steps.
  if (!std::isfinite(q) || std::fabs(q) > TEV_STAIR_MAX_STEPS) q = 0;
  spiralStepCount = static_cast<int32_t>(q > 0 ? q + 0.5 : q - 0.5);
  if (spiralStepCount < 0) spiralStepCount = 0;
  // No steps: the riser climbs the whole rise and the lines stand on the
  // start ray.
  riser = spiralStepCount > 0 ? rise / spiralStepCount : rise;
  double delta = spiralStepCount > 0 ? spiralAngle / spiralStepCount : 0;
  if (mirrored) delta = -delta;
  double start = planAngle;
  TevNormalizeAngle(&start);
  spiralLines.resize(spiralStepCount + 1);
  GeoPoint2 centre = PointCount() > 0 ? Point(0) : GeoPoint2{0, 0};
  for (int j = 0; j <= spiralStepCount; ++j) {
    GeoPoint2 u = TevStairUnit(start + j * delta);
    spiralLines[j] = {TevStairAdd(centre, u, spiralInnerRadius), TevStairAdd(centre, u, spiralInnerRadius + spiralWidth)};
  }
  PlaceStepNumbers();
}

int TEV_STAIR_ENTITY::SpiralShownSteps() const {
  int c = spiralStepCount;
  if (c <= 0) return 0;
  double delta = spiralAngle / c;
  double sweep = spiralAngle > 360.0000361 ? 359.9 : spiralAngle;
  double v = sweep / delta;
  if (!std::isfinite(v)) return 0;
  int m = static_cast<int>(v > 0 ? v + 0.5 : v - 0.5);
  if (m != c) m -= 1;
  return std::clamp(m, 0, c);
}
