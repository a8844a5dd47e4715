/*
 * Chains loose cut edges into outlines in the section plane, and unites two outlines by chaining
 * the parts of their boundaries that lie outside each other. Both chains work alike: an edge is
 * marked used, then the first unused edge touching the current point, by either end, carries on
 * until the start is met or nothing fits. The builder appends its outlines to the object, while
 * the list function runs one merger for each candidate of the same hatch class.
 */
#include "output/cut_outline.h"

#include <cmath>

#include "core/geo_intersect.h"
#include "core/point_in_polygon.h"

namespace {

// The most outlines one object's cut edges are chained into.
constexpr int kCutOutlineMaxPolygons = 80;

GeoPoint2 CutOutlinePlanePoint(const GeoPoint3& p) { return {p.x, p.z}; }

bool CutOutlineInsideOrOn(const GeoPoint2& p, const std::vector<GeoPoint2>& ring) {
  return TevClassifyPointPolygon(p, ring.data(), static_cast<int>(ring.size()), nullptr);
}

}  // namespace

void TEV_CUT_OUTLINE_BUILDER::Run() {
  const std::vector<GeoSegment3>& all = object_.cutEdges;
  struct Kept {
    GeoPoint3 p1, p2;
    bool used = false;
  };
  std::vector<Kept> kept;
  for (size_t i = 0; i < all.size(); ++i) {
    // Ends are counted against the full edge list, not the kept one, so the order of the edges
    // can't change which are dropped.
    int shared[2] = {0, 0};
    const GeoPoint3* ends[2] = {&all[i].p1, &all[i].p2};
    for (int e = 0; e < 2; ++e)
      for (size_t k = 0; k < all.size(); ++k)
        if (k != i) shared[e] += GeoPointsEqual3(*ends[e], all[k].p1) + GeoPointsEqual3(*ends[e], all[k].p2);
    if (shared[0] >= 2 && shared[1] >= 2) continue;
    kept.push_back({all[i].p1, all[i].p2, false});
  }
  for (int polygon = 0; polygon < kCutOutlineMaxPolygons; ++polygon) {
    Kept* first = nullptr;
    for (Kept& k : kept)
      if (!k.used && !first) first = &k;
    if (!first) break;
    first->used = true;
    GeoPoint3 start = first->p1;
    GeoPoint3 current = first->p2;
    TevFaceModelCutPolygon outline;
    outline.hatchClass = object_.hatchClass;
    outline.points.push_back(CutOutlinePlanePoint(start));
    // The start is not stored again at the end, so rings close implicitly: four edges of a square
    // give four points.
    while (!GeoPointsEqual3(current, start)) {
      outline.points.push_back(CutOutlinePlanePoint(current));
      Kept* next = nullptr;
      for (Kept& k : kept) {
        if (k.used || next) continue;
        if (GeoPointsEqual3(k.p1, current) || GeoPointsEqual3(k.p2, current)) next = &k;
      }
      if (!next) break;
      next->used = true;
      // Edges come in either direction, so the chain goes on from whichever end it did not arrive
      // at.
      current = GeoPointsEqual3(next->p1, current) ? next->p2 : next->p1;
    }
    object_.cutPolygons.push_back(std::move(outline));
  }
}

void TEV_POLYGON_MERGER::Store(const GeoPoint2& p, const GeoPoint2& q) {
  if (GeoPointsEqual2(p, q)) return;
  edges_.push_back({p, q, false});
}

void TEV_POLYGON_MERGER::AddBoundaryEdges(const std::vector<GeoPoint2>& ring, const std::vector<GeoPoint2>& other) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % n];
    bool pIn = CutOutlineInsideOrOn(p, other), qIn = CutOutlineInsideOrOn(q, other);
    // This also removes a shared seam: for unit squares side by side, both rings drop the common
    // edge, and the remaining six edges chain into one ring.
    if (pIn && qIn) continue;
    bool found = false;
    GeoPoint2 nearP{}, nearQ{};
    double bestP = 1e300, bestQ = 1e300;
    for (size_t k = 0; k < other.size(); ++k) {
      GeoPoint2 x;
      if (!GeoCrossSegments({p, q}, {other[k], other[(k + 1) % other.size()]}, &x)) continue;
      found = true;
      double dp = GeoDistance2(p, x), dq = GeoDistance2(q, x);
      if (dp < bestP) bestP = dp, nearP = x;
      if (dq < bestQ) bestQ = dq, nearQ = x;
    }
    if (!found) {
      Store(p, q);
    } else if (GeoPointsEqual2(nearP, nearQ)) {
      if (pIn) Store(nearP, q);
      if (qIn) Store(nearP, p);
      if (!pIn && !qIn) Store(p, nearP), Store(nearQ, q);
    } else {
      // The stretch between the outermost crossings is dropped: on an edge from 0 to 10 crossed at
      // 3 and 7, 0 to 3 and 7 to 10 remain.
      Store(p, nearP);
      Store(nearQ, q);
    }
  }
}

bool TEV_POLYGON_MERGER::Merge() {
  edges_.clear();
  if (a_.points.size() < 3 || b_.points.size() < 3) return false;
  AddBoundaryEdges(a_.points, b_.points);
  AddBoundaryEdges(b_.points, a_.points);
  if (edges_.size() < 3) return false;
  std::vector<std::vector<GeoPoint2>> results;
  for (size_t s = 0; s < edges_.size(); ++s) {
    if (edges_[s].used) continue;
    edges_[s].used = true;
    std::vector<GeoPoint2> ring{edges_[s].start};
    GeoPoint2 current = edges_[s].end;
    // Every step uses an edge, so the chain ends after at most all of them.
    while (!GeoPointsEqual2(current, ring.front())) {
      if (!GeoPointsEqual2(current, ring.back())) ring.push_back(current);
      Edge* next = nullptr;
      for (Edge& e : edges_)
        if (!e.used && !next && (GeoPointsEqual2(e.start, current) || GeoPointsEqual2(e.end, current))) next = &e;
      if (!next) break;
      next->used = true;
      current = GeoPointsEqual2(next->start, current) ? next->end : next->start;
    }
    results.push_back(std::move(ring));
  }
  // Polygons apart leave two rings and end here, before A's points are written.
  if (results.size() != 1) return false;
  a_.points = std::move(results.front());
  replaced_ = true;
  return true;
}

void TevAddCutPolygon(std::vector<TevFaceModelCutPolygon>& list, const TevFaceModelCutPolygon& polygon) {
  TevFaceModelCutPolygon p = polygon;
  if (p.hatchClass < TEV_SECTION_CLASS_NONE) {
    for (size_t i = 0; i < list.size();) {
      if (list[i].hatchClass != p.hatchClass) {
        ++i;
        continue;
      }
      // The merger overwrites its first polygon, so it gets a copy and a failed try leaves the
      // list intact.
      TevFaceModelCutPolygon q = list[i];
      if (TEV_POLYGON_MERGER(q, p).Merge()) {
        p.points = q.points;
        // The index stays put, since erasing moves the next entry into this place; that entry is
        // then tried against the grown outline.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  list.push_back(std::move(p));
}
