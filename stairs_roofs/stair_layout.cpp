// The step layout of the stairs on an outline (types 100 to 102): the
// walking line of each flight, its tread count, and the step lines of the
// straight steps and of the winders between them; for the winder stair the
// arcs of its turn and the walk along its inner path.
#include "stairs_roofs/stair_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"

namespace {

// The most times the smallest winder width may shrink: the zone of a
// tread of 5 m gives up after it.
constexpr int kStairMaxWidthTries = 1000;

struct StairFlightEdges {
  TEV_STAIR_EDGE_ENTITY* side = nullptr;   // the reference side
  TEV_STAIR_EDGE_ENTITY* other = nullptr;  // the opposite side
  TEV_STAIR_EDGE_ENTITY* start = nullptr;
  TEV_STAIR_EDGE_ENTITY* end = nullptr;
};

TEV_STAIR_EDGE_ENTITY* StairFirstEdge(const std::vector<TEV_STAIR_EDGE_ENTITY*>& edges, int kind, int flight) {
  for (TEV_STAIR_EDGE_ENTITY* edge : edges)
    if (edge->edgeKind == kind && edge->flight == flight) return edge;
  return nullptr;
}

double StairSideLength(const std::vector<TEV_STAIR_EDGE_ENTITY*>& edges, int kind, int flight) {
  double sum = 0;
  for (TEV_STAIR_EDGE_ENTITY* edge : edges)
    if (edge->edgeKind == kind && edge->flight == flight) sum += edge->Length();
  return sum;
}

// The line through the walking point w and the inner point p, cut with
// the line of the side (first point) and of the opposite side (second
// point). A line parallel to a side, or of one point, keeps the walking
// point for that end.
GeoSegment2 StairCutStep(const GeoPoint2& w, const GeoPoint2& p, const GeoSegment2& side, const GeoSegment2& other) {
  GeoSegment2 line{w, w};
  if (TevStairDistance(w, p) <= 1e-12) return line;
  GeoPoint2 at;
  if (TevStairCrossLines(w, p, side.p1, side.p2, &at)) line.p1 = at;
  if (TevStairCrossLines(w, p, other.p1, other.p2, &at)) line.p2 = at;
  return line;
}

GeoSegment2 StairEdgeSegment(const TEV_STAIR_EDGE_ENTITY* edge) { return {edge->Start(), edge->End()}; }

}  // namespace

int TevStairFlightTreads(double length, double tread) {
  double q = length / tread;
  if (!std::isfinite(q) || q < 0 || q > TEV_STAIR_MAX_STEPS + 1) return 0;
  int n = static_cast<int>(q);
  if (q - n > 0.50000015) ++n;
  return std::min(n, TEV_STAIR_MAX_STEPS);
}

int TevStairTurnTreads(double length, double tread) {
  double q = length / tread;
  if (!std::isfinite(q) || q < 0 || q > TEV_STAIR_MAX_STEPS) return 0;
  return static_cast<int>(q + 0.5);
}

std::vector<double> TevStairWinderWidths(int a, double t, double D, bool* fits) {
  *fits = true;
  if (a < 0 || a > 2 * TEV_STAIR_MAX_STEPS || !(t > 0)) return {};
  int count = a / 2;
  int N = count + 1;
  std::vector<double> w(count + 2, 0.0);
  double l = t - 0.005;
  for (int tries = 0;; ++tries) {
    // l, l + (t - l) / N, l + 2 (t - l) / N, ...: the form l (m + i t) / m
    // with m = N l t / (t - l), which stays a number at l = 0.
    w[0] = a % 2 != 0 ? l * 0.5 : 0.0;
    double sum = w[0];
    for (int i = 0; i <= count; ++i) {
      double width = l + i * (t - l) / N;
      w[i + 1] = width < -1e-7 ? 0.0 : width;
      sum += w[i + 1];
    }
    if (2 * sum <= D + 1e-7 + 1e-7 * std::fabs(D)) return w;
    l -= 0.005;
    if (l < -1e-7 || tries >= kStairMaxWidthTries) {
      *fits = false;
      return w;
    }
  }
}

// -- the straight flights and the half landing

void TEV_STAIR_ENTITY::LayOutSteps() {
  LayOutFlights();
  if (stairType != TEV_STAIR_SPIRAL) PlaceStepNumbers();
}

void TEV_STAIR_ENTITY::LayOutFlights() {
  walkSegments.clear();
  treadCounts.clear();
  stepLines.clear();
  secondStepLines.clear();
  layoutWarning = 0;
  if (stairType == TEV_STAIR_SPIRAL) return;
  std::vector<TEV_STAIR_EDGE_ENTITY*> edges = Edges();
  if (stairType == TEV_STAIR_WINDERS) {
    LayOutWinders(edges);
    return;
  }
  int flights = stairType == TEV_STAIR_LANDING ? 2 : 1;
  for (int f = 0; f < flights; ++f) {
    std::vector<GeoSegment2>& lines = f == 0 ? stepLines : secondStepLines;
    double l101 = StairSideLength(edges, TEV_STAIR_EDGE_SIDE, f);
    double l103 = StairSideLength(edges, TEV_STAIR_EDGE_OTHER_SIDE, f);
    int sideKind = l103 + 1e-7 + 1e-7 * std::fabs(l103) >= l101 ? TEV_STAIR_EDGE_SIDE : TEV_STAIR_EDGE_OTHER_SIDE;
    int otherKind = sideKind == TEV_STAIR_EDGE_SIDE ? TEV_STAIR_EDGE_OTHER_SIDE : TEV_STAIR_EDGE_SIDE;
    TEV_STAIR_EDGE_ENTITY* side = StairFirstEdge(edges, sideKind, f);
    TEV_STAIR_EDGE_ENTITY* other = StairFirstEdge(edges, otherKind, f);
    TEV_STAIR_EDGE_ENTITY* start = StairFirstEdge(edges, TEV_STAIR_EDGE_START, f);
    TEV_STAIR_EDGE_ENTITY* end = StairFirstEdge(edges, TEV_STAIR_EDGE_END, f);
    GeoSegment2 walk{};
    if (!side || !other || !start || !end || !WalkingSegment(side, start, end, &walk)) {
      walkSegments.push_back(walk);
      treadCounts.push_back(0);
      continue;
    }
    walkSegments.push_back(walk);
    double L = TevStairDistance(walk.p1, walk.p2);
    int n = TevStairFlightTreads(L, tread);
    treadCounts.push_back(n);
    if (n == 0) continue;
    double t = L / n;
    tread = t;
    lines.assign(n - 1, GeoSegment2{walk.p1, walk.p1});
    // P runs along the side from the flight's start, Q back from its end.
    bool firstAtStart = (sideKind == TEV_STAIR_EDGE_SIDE) == (f == 0);
    GeoPoint2 P = firstAtStart ? side->Start() : side->End();
    GeoPoint2 Q = firstAtStart ? side->End() : side->Start();
    GeoPoint2 sDir = TevStairAlong(P, Q), wDir = TevStairAlong(walk.p1, walk.p2);
    GeoSegment2 S = StairEdgeSegment(side), O = StairEdgeSegment(other);
    int s = winderStart, e = n - winderEnd + 2;
    auto set = [&](long i, const GeoPoint2& w, const GeoPoint2& p) {
      if (i >= 0 && i <= n - 2) lines[i] = StairCutStep(w, p, S, O);
    };
    GeoPoint2 W = walk.p1;
    long last = std::min<long>(static_cast<long>(s) - 3, n - 2);
    for (long i = 0; i <= last; ++i) {
      W = TevStairAdd(W, wDir, t);
      P = TevStairAdd(P, sDir, t);
      set(i, W, P);
    }
    GeoPoint2 W2 = walk.p2;
    long first = std::max<long>(static_cast<long>(e) - 1, 0);
    for (long i = n - 2; i >= first; --i) {
      W2 = TevStairAdd(W2, wDir, -t);
      Q = TevStairAdd(Q, sDir, -t);
      set(i, W2, Q);
    }
    long zoneFirst = std::max<long>(static_cast<long>(s) - 2, 0), zoneLast = std::min<long>(static_cast<long>(e) - 2, n - 2);
    if (zoneFirst > zoneLast) continue;
    if (std::fabs(side->Length() - L) > 1e-7 + 1e-7 * L) {
      // A tapering flight: winders, balanced about the zone's middle.
      bool fits = true;
      std::vector<double> w = TevStairWinderWidths(e - s, t, TevStairDistance(P, Q), &fits);
      if (!fits) layoutWarning = TEV_STR_STAIR_BAD;
      if (w.empty()) continue;
      int count = (e - s) / 2;
      GeoPoint2 M = TevStairMid(P, Q);
      GeoPoint2 R = TevStairAdd(W, wDir, (count + 1) * t);
      long k = (static_cast<long>(s) + e) / 2 - 2;
      GeoPoint2 inner = TevStairAdd(M, sDir, -w[0]);
      for (int j = 0; j <= count; ++j) {
        if (j > 0) {
          R = TevStairAdd(R, wDir, -t);
          inner = TevStairAdd(inner, sDir, -w[j]);
        }
        set(k - j, R, inner);
      }
      bool odd = (static_cast<long>(s) + e) % 2 != 0;
      R = TevStairAdd(W, wDir, (count + (odd ? 2 : 1)) * t);
      k = (static_cast<long>(s) + e) / 2 - (odd ? 1 : 2);
      inner = TevStairAdd(M, sDir, w[0]);
      for (int j = 0; j <= count; ++j) {
        if (j > 0) {
          R = TevStairAdd(R, wDir, t);
          inner = TevStairAdd(inner, sDir, w[j]);
        }
        set(k + j, R, inner);
      }
    } else {
      // Parallel sides: the zone's lines go on as straight steps.
      for (long i = std::max<long>(static_cast<long>(s) - 2, last + 1); i <= zoneLast; ++i) {
        W = TevStairAdd(W, wDir, t);
        P = TevStairAdd(P, sDir, t);
        set(i, W, P);
      }
    }
  }
  walkLength = 0;
  for (const GeoSegment2& walk : walkSegments) walkLength += TevStairDistance(walk.p1, walk.p2);
  double q = walkLength / tread;
  riser = std::fabs(q) > 1e-7 && std::isfinite(q) ? rise / q : rise;
  if (stairType == TEV_STAIR_LANDING && walkSegments.size() == 2) {
    // Across the landing, through the middles of its two sides.
    GeoSegment2 across{walkSegments[0].p2, walkSegments[1].p1};
    TEV_STAIR_EDGE_ENTITY* a = EdgeAt(6);
    TEV_STAIR_EDGE_ENTITY* b = EdgeAt(8);
    if (a && b) {
      GeoPoint2 ma = TevStairMid(a->Start(), a->End()), mb = TevStairMid(b->Start(), b->End());
      TevStairCrossLines(walkSegments[0].p1, walkSegments[0].p2, ma, mb, &across.p1);
      TevStairCrossLines(walkSegments[1].p1, walkSegments[1].p2, ma, mb, &across.p2);
    }
    walkSegments.push_back(across);
  }
}

bool TEV_STAIR_ENTITY::WalkingSegment(const TEV_STAIR_EDGE_ENTITY* side, const TEV_STAIR_EDGE_ENTITY* start,
                                      const TEV_STAIR_EDGE_ENTITY* end, GeoSegment2* walk) {
  if (autoOffset) walkOffset = (start->Length() + end->Length()) * 0.25;
  double angle = TevStairDirection(side->Start(), side->End());
  GeoPoint2 shift = TevStairUnit(angle + (mirrored ? -90 : 90));
  GeoPoint2 a = TevStairAdd(side->Start(), shift, walkOffset), b = TevStairAdd(side->End(), shift, walkOffset);
  return TevStairCrossLines(a, b, start->Start(), start->End(), &walk->p1) &&
         TevStairCrossLines(a, b, end->Start(), end->End(), &walk->p2);
}
