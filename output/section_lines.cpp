#include "output/section_lines.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/segment_clip.h"
#include "output/box_grid.h"

namespace {

GeoSegment2 SectionLine2(const TevSectionSegment& s) { return {{s.x1, s.z1}, {s.x2, s.z2}}; }

GeoBox SectionLineBox(const TevSectionSegment& s) { return {s.box[0], s.box[1], s.box[2], s.box[3]}; }

bool SectionLineBoxesOverlap(const TevSectionSegment& a, const TevSectionSegment& b) {
  return a.box[0] <= b.box[2] && b.box[0] <= a.box[2] && a.box[1] <= b.box[3] && b.box[1] <= a.box[3];
}

bool SectionLineSameEdge(const GeoSegment3& a, const GeoSegment3& b) {
  return (GeoPointsEqual3(a.p1, b.p1) && GeoPointsEqual3(a.p2, b.p2)) ||
         (GeoPointsEqual3(a.p1, b.p2) && GeoPointsEqual3(a.p2, b.p1));
}

bool SectionLinePlanesCoincide(const GeoPlane& p, const GeoPlane& q) {
  bool same = GeoTolEqual(p.a, q.a) && GeoTolEqual(p.b, q.b) && GeoTolEqual(p.c, q.c) && GeoTolEqual(p.d, q.d);
  bool opposite =
      GeoTolEqual(-p.a, q.a) && GeoTolEqual(-p.b, q.b) && GeoTolEqual(-p.c, q.c) && GeoTolEqual(-p.d, q.d);
  return same || opposite;
}

void SectionLineCompact(TevSectionLines& lines) {
  auto& v = lines.segments;
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
}

bool SectionLinePoll(const TevSectionLines& lines) { return !lines.keepGoing || lines.keepGoing(); }

// The extent of every segment's box, for the grid.
GeoBox SectionLinesRegion(const TevSectionLines& lines) {
  GeoBox region{1e300, 1e300, -1e300, -1e300};
  for (const auto& s : lines.segments) {
    region.x1 = std::min<double>(region.x1, s->box[0]);
    region.y1 = std::min<double>(region.y1, s->box[1]);
    region.x2 = std::max<double>(region.x2, s->box[2]);
    region.y2 = std::max<double>(region.y2, s->box[3]);
  }
  return region;
}

// Splits the segment at q (not one of its ends): it ends at q and the rest
// from q on is appended to the list; the new segment's index.
int SectionLineSplit(TevSectionLines& lines, TevSectionSegment& s, const GeoPoint2& q) {
  if (GeoPointsEqual2(q, {s.x1, s.z1}) || GeoPointsEqual2(q, {s.x2, s.z2})) return -1;
  auto rest = std::make_unique<TevSectionSegment>(s);
  rest->x1 = q.x, rest->z1 = q.y;
  rest->replaced = false;
  TevSectionSegmentMeasure(*rest);
  s.x2 = q.x, s.z2 = q.y;
  TevSectionSegmentMeasure(s);
  lines.segments.push_back(std::move(rest));
  return static_cast<int>(lines.segments.size()) - 1;
}

}  // namespace

std::unique_ptr<TevSectionSegment> TevNewSectionSegment(double x1, double z1, double x2, double z2) {
  auto s = std::make_unique<TevSectionSegment>();
  s->x1 = x1, s->z1 = z1, s->x2 = x2, s->z2 = z2;
  s->origin = {x1, z1};
  s->length = GeoDistance2({x1, z1}, {x2, z2});
  s->edge = {{x1, 0, z1}, {x2, 0, z2}};
  TevSectionSegmentMeasure(*s);
  return s;
}

void TevSectionSegmentMeasure(TevSectionSegment& s) {
  if (GeoTolEqual(s.z1, s.z2))
    s.orientation = TEV_SEGMENT_HORIZONTAL;
  else if (GeoTolEqual(s.x1, s.x2))
    s.orientation = TEV_SEGMENT_VERTICAL;
  else
    s.orientation = TEV_SEGMENT_OBLIQUE;
  double x1 = std::min(s.x1, s.x2), x2 = std::max(s.x1, s.x2);
  double z1 = std::min(s.z1, s.z2), z2 = std::max(s.z1, s.z2);
  double wx = (x2 - x1) * 1e-5, wz = (z2 - z1) * 1e-5;
  s.box[0] = static_cast<float>(x1 - wx);
  s.box[1] = static_cast<float>(z1 - wz);
  s.box[2] = static_cast<float>(x2 + wx);
  s.box[3] = static_cast<float>(z2 + wz);
  // Rounding to float may pull a bound inside the segment; widen it back.
  if (s.box[0] > x1) s.box[0] = std::nextafter(s.box[0], -INFINITY);
  if (s.box[1] > z1) s.box[1] = std::nextafter(s.box[1], -INFINITY);
  if (s.box[2] < x2) s.box[2] = std::nextafter(s.box[2], INFINITY);
  if (s.box[3] < z2) s.box[3] = std::nextafter(s.box[3], INFINITY);
}

void TevOrderSectionSegment(TevSectionSegment& s) {
  TevSectionSegmentMeasure(s);
  bool swap = (s.orientation == TEV_SEGMENT_VERTICAL && s.z2 < s.z1) ||
              (s.orientation == TEV_SEGMENT_HORIZONTAL && s.x2 < s.x1);
  if (swap) std::swap(s.x1, s.x2), std::swap(s.z1, s.z2);
}

double TevSectionSegmentDepth(const TevSectionSegment& s, const GeoPoint2& q) {
  double t = s.length > 0 ? GeoDistance2(s.origin, q) / s.length : 0;
  return s.edge.p1.y + (s.edge.p2.y - s.edge.p1.y) * t;
}

namespace {

// Whether the new segment replaces the old one (the same 3D edge, seen as
// the same class); when it does, the new one takes the old one's place as
// the edge's line and hides itself where it is the seam of coplanar faces
// of joined members.
bool SectionLineReplaces(TevSectionSegment& s, const TevSectionSegment& old) {
  if (old.orientation != s.orientation || !SectionLineBoxesOverlap(old, s)) return false;
  if (!SectionLineSameEdge(old.edge, s.edge)) return false;
  if (s.owner && old.owner && s.owner->owner && old.owner->owner && !old.replaced) {
    int32_t join = s.owner->owner->joinClass;
    if (join != TEV_SECTION_CLASS_NONE && join == old.owner->owner->joinClass &&
        SectionLinePlanesCoincide(s.owner->plane, old.owner->plane))
      s.visible = false;
  }
  s.replaced = true;
  return true;
}

// The lines of a list filed by the millimetre cell of their 2D midpoint:
// two projections of one 3D edge (equal within 1e-7) lie in the same or a
// neighbouring cell, so a new line looks only there and not at every line.
// Slots of replaced lines are emptied and the list compacted once at the
// end, which keeps the order a scan with compaction at every step gives.
class SectionLineIndex {
 public:
  explicit SectionLineIndex(TevSectionLines& lines) : lines_(lines) {
    for (size_t i = 0; i < lines.segments.size(); ++i)
      if (lines.segments[i]) File(i);
  }
  ~SectionLineIndex() { SectionLineCompact(lines_); }
  SectionLineIndex(const SectionLineIndex&) = delete;
  SectionLineIndex& operator=(const SectionLineIndex&) = delete;

  void Insert(std::unique_ptr<TevSectionSegment> segment) {
    TevSectionSegment& s = *segment;
    if (s.orientation != TEV_SEGMENT_OBLIQUE) {
      int64_t cx, cz;
      Cell(s, &cx, &cz);
      for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dz = -1; dz <= 1; ++dz) {
          auto found = cells_.find(Key(cx + dx, cz + dz));
          if (found == cells_.end()) continue;
          std::vector<size_t>& slots = found->second;
          for (size_t k = 0; k < slots.size();) {
            std::unique_ptr<TevSectionSegment>& old = lines_.segments[slots[k]];
            if (SectionLineReplaces(s, *old)) {
              old.reset();
              slots[k] = slots.back();
              slots.pop_back();
            } else {
              ++k;
            }
          }
        }
    }
    lines_.segments.push_back(std::move(segment));
    File(lines_.segments.size() - 1);
  }

 private:
  static void Cell(const TevSectionSegment& s, int64_t* cx, int64_t* cz) {
    auto cell = [](double v) {
      double c = std::floor(v * 1000);
      return std::isfinite(c) ? static_cast<int64_t>(std::clamp(c, -1e15, 1e15)) : 0;
    };
    *cx = cell((s.x1 + s.x2) / 2);
    *cz = cell((s.z1 + s.z2) / 2);
  }
  static uint64_t Key(int64_t cx, int64_t cz) {
    return static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cz);
  }
  void File(size_t i) {
    const TevSectionSegment& s = *lines_.segments[i];
    if (s.orientation == TEV_SEGMENT_OBLIQUE) return;  // never looked for
    int64_t cx, cz;
    Cell(s, &cx, &cz);
    cells_[Key(cx, cz)].push_back(i);
  }

  TevSectionLines& lines_;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

}  // namespace

void TevInsertSectionSegment(TevSectionLines& lines, std::unique_ptr<TevSectionSegment> segment) {
  TevSectionSegment& s = *segment;
  if (s.orientation != TEV_SEGMENT_OBLIQUE) {
    bool removed = false;
    for (auto& slot : lines.segments) {
      if (!slot || !SectionLineReplaces(s, *slot)) continue;
      slot.reset();
      removed = true;
    }
    if (removed) SectionLineCompact(lines);
  }
  lines.segments.push_back(std::move(segment));
}

bool TevProjectSectionFaces(TevSectionLines& lines, TEV_FACE_MODEL& model, const TevSectionColours& colours) {
  SectionLineIndex index(lines);
  auto byDepth = [&](const GeoPoint3& a, const GeoPoint3& b) {
    return (a.y + b.y) / 2 >= colours.farDistance ? colours.far : colours.visible;
  };
  auto add = [&](const GeoPoint3& a, const GeoPoint3& b, TevFaceModelFace* owner, bool visible, int32_t colour) {
    if (GeoPointsEqual2({a.x, a.z}, {b.x, b.z})) return;
    auto s = TevNewSectionSegment(a.x, a.z, b.x, b.z);
    s->edge = {a, b};
    s->owner = owner;
    s->colour = colour;
    s->visible = visible;
    index.Insert(std::move(s));
  };
  for (const auto& object : model.Objects()) {
    if (!SectionLinePoll(lines)) return false;
    GeoBox box{1.7e200, 1.7e200, -1.7e200, -1.7e200};
    double nearest = 1.7e200;
    for (const auto& face : object->faces) {
      if (face->number == TEV_FACE_DISCARDED || face->edgeOn) continue;
      const std::vector<GeoPoint3>& v = face->vertices;
      face->projected.clear();
      for (const GeoPoint3& p : v) {
        face->projected.push_back({p.x, p.z});
        box = {std::min(box.x1, p.x), std::min(box.y1, p.z), std::max(box.x2, p.x), std::max(box.y2, p.z)};
        nearest = std::min(nearest, p.y);
      }
      for (size_t k = 0; k < v.size(); ++k) {
        size_t next = (k + 1) % v.size();
        add(v[k], v[next], face.get(), face->edgeVisible[next] != 0, byDepth(v[k], v[next]));
      }
      for (const auto& hole : face->holes) {
        hole->projected.clear();
        for (const GeoPoint3& p : hole->points) hole->projected.push_back({p.x, p.z});
        for (size_t k = 0; k < hole->points.size(); ++k) {
          const GeoPoint3& a = hole->points[k];
          const GeoPoint3& b = hole->points[(k + 1) % hole->points.size()];
          add(a, b, nullptr, true, byDepth(a, b));
        }
      }
      for (const GeoSegment3& line : face->extraLines) {
        int32_t colour = face->kind == TEV_FACE_KIND_OPENING_CUT    ? colours.openingCut
                         : face->kind == TEV_FACE_KIND_OPENING_SIDE ? colours.openingSide
                                                                    : byDepth(line.p1, line.p2);
        add(line.p1, line.p2, nullptr, true, colour);
      }
    }
    object->box = box;
    object->nearest = nearest;
  }
  return true;
}

void TevAddCutOutlineSegments(TevSectionLines& lines, const std::vector<TevFaceModelCutPolygon>& polygons,
                              int32_t colour) {
  for (const TevFaceModelCutPolygon& polygon : polygons) {
    size_t n = polygon.points.size();
    for (size_t i = 0; i < n; ++i) {
      const GeoPoint2& p = polygon.points[i];
      const GeoPoint2& q = polygon.points[(i + 1) % n];
      if (GeoPointsEqual2(p, q)) continue;
      auto s = TevNewSectionSegment(p.x, p.y, q.x, q.y);
      s->edge = {{p.x, TEV_CUT_OUTLINE_DEPTH, p.y}, {q.x, TEV_CUT_OUTLINE_DEPTH, q.y}};
      s->colour = colour;
      lines.segments.push_back(std::move(s));
    }
  }
}

namespace {

// What the crossing phase reads of a segment most often, kept side by side
// for every segment: its box and class as they stand and the classes whose
// grids hold it. Candidates are sifted here without reaching into the
// segments scattered over the heap.
struct SectionLineSieve {
  float box[4];
  uint8_t orientation;
  uint8_t filed;  // a bit per class whose grid holds the segment
};

bool SieveBoxesOverlap(const SectionLineSieve& a, const SectionLineSieve& b) {
  return a.box[0] <= b.box[2] && b.box[0] <= a.box[2] && a.box[1] <= b.box[3] && b.box[1] <= a.box[3];
}

}  // namespace

bool TevSplitSectionCrossings(TevSectionLines& lines) {
  SectionLineCompact(lines);
  auto& list = lines.segments;
  // One grid per orientation class: a horizontal line never meets the many
  // horizontals lying over it in the picture (slab edges of every row
  // behind), so it asks only the verticals and obliques, and so on; the
  // pairs compared are those of one grid over all, less the same-class ones
  // it would skip anyway.
  GeoBox region = SectionLinesRegion(lines);
  TevBoxGrid grids[3] = {{region, list.size()}, {region, list.size()}, {region, list.size()}};
  std::vector<SectionLineSieve> sieve(list.size(), SectionLineSieve{});
  std::vector<uint32_t> seen(list.size(), 0);  // per segment: the last one whose candidates took it, plus one
  // Brings the segment's sieve entry up to date and files it in the grid
  // of its class unless that grid holds it already.
  auto file = [&](size_t i) {
    const TevSectionSegment& s = *list[i];
    if (sieve.size() <= i) sieve.resize(i + 1, SectionLineSieve{}), seen.resize(i + 1, 0);
    SectionLineSieve& e = sieve[i];
    std::copy(std::begin(s.box), std::end(s.box), e.box);
    e.orientation = s.orientation;
    uint8_t bit = static_cast<uint8_t>(1u << s.orientation);
    if (e.filed & bit) return;
    e.filed |= bit;
    grids[s.orientation].Add(static_cast<int32_t>(i), SectionLineBox(s));
  };
  for (size_t i = 0; i < list.size(); ++i) file(i);
  std::vector<int32_t> near;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!SectionLinePoll(lines)) return false;
    // The later segments of the other classes whose boxes overlap this
    // one's, each once and in list order, as one scan over the list would
    // meet them. A segment never crosses itself, its box only shrinks as it
    // is split during its turn, and a later one's box changes only at its
    // own visit: sifting by the boxes before the one sort drops no pair the
    // visits would split.
    near.clear();
    const SectionLineSieve own = sieve[i];
    const uint32_t stamp = static_cast<uint32_t>(i) + 1;
    for (uint8_t c = 0; c < 3; ++c) {
      if (c == own.orientation && c != TEV_SEGMENT_OBLIQUE) continue;
      grids[c].ForEachNear({own.box[0], own.box[1], own.box[2], own.box[3]}, [&](int32_t r) {
        if (static_cast<size_t>(r) <= i || seen[r] == stamp) return;
        seen[r] = stamp;
        if (SieveBoxesOverlap(own, sieve[r])) near.push_back(r);
      });
    }
    std::sort(near.begin(), near.end());
    // Compares the pair as the walk meets it and splits the farther one;
    // its new piece lands at the end of the list.
    auto visit = [&](size_t r) {
      const SectionLineSieve& sa = sieve[i];
      const SectionLineSieve& sb = sieve[r];
      if (sa.orientation == sb.orientation && sa.orientation != TEV_SEGMENT_OBLIQUE) return;
      if (!SieveBoxesOverlap(sa, sb)) return;
      TevSectionSegment& a = *list[i];
      TevSectionSegment& b = *list[r];
      GeoPoint2 x;
      bool insideA = false, insideB = false;
      if (!TevSegmentsCrossInterior(SectionLine2(a), SectionLine2(b), &x, &insideA, &insideB)) return;
      // Only the farther line is cut where the nearer passes over it.
      int added = -1;
      size_t cut = i;
      if (TevSectionSegmentDepth(a, x) < TevSectionSegmentDepth(b, x)) {
        if (insideB) added = SectionLineSplit(lines, b, x), cut = r;
      } else if (insideA) {
        added = SectionLineSplit(lines, a, x);
      }
      if (added < 0) return;
      file(static_cast<size_t>(added));
      // A shortened line may fall within the tolerance of another class;
      // the grid of that class must find it too.
      file(cut);
    };
    const size_t present = list.size();
    for (int32_t r : near) visit(static_cast<size_t>(r));
    // The pieces split off during this turn lie beyond every candidate
    // and joined no grid asked above; the walk meets them too, in the
    // order they were made (the piece of a line cut just now may still be
    // cut by this one where their crossing rounds the other way).
    for (size_t r = present; r < list.size(); ++r) visit(r);
  }
  return true;
}

bool TevSectionFaceHides(const TevFaceModelFace& face, const GeoPoint2& m, double depth) {
  if (face.number == TEV_FACE_DISCARDED || face.edgeOn || face.projected.size() < 3) return false;
  const GeoPlane& p = face.plane;
  if (std::fabs(p.b) <= GEO_EPS) return false;  // seen edge-on: infinitely far
  double faceDepth = -(p.a * m.x + p.c * m.y + p.d) / p.b;
  if (!(faceDepth < depth - GeoTol(depth))) return false;
  if (!TevClassifyPointPolygon(m, face.projected.data(), static_cast<int>(face.projected.size()), nullptr))
    return false;
  for (const auto& hole : face.holes)
    if (TevClassifyPointPolygon(m, hole->projected.data(), static_cast<int>(hole->projected.size()), nullptr))
      return false;
  return true;
}

bool TevHideSectionSegments(TevSectionLines& lines, const TEV_FACE_MODEL& model) {
  SectionLineCompact(lines);
  // The objects with a box, nearest first, each with its box and least
  // depth as the projection left them: nothing of an object can hide a
  // point at that depth or less, and the test reads them side by side.
  struct Ranked {
    GeoBox box;
    double nearest;
    const TevFaceModelObject* object;
  };
  std::vector<Ranked> ranked;
  GeoBox region{1e300, 1e300, -1e300, -1e300};
  for (const auto& object : model.Objects()) {
    const GeoBox& b = object->box;
    if (!(b.x1 <= b.x2)) continue;
    region = {std::min(region.x1, b.x1), std::min(region.y1, b.y1), std::max(region.x2, b.x2),
              std::max(region.y2, b.y2)};
    ranked.push_back({b, object->nearest, object.get()});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.nearest < b.nearest; });
  // Cells of about the objects' mean box: each object lies in a few cells
  // and a cell holds the few objects over it in the picture (and those
  // behind them). Cells sized by the count alone shrink as a building
  // grows deeper, and its long members then fill ever more cells each.
  double meanWidth = 0, meanHeight = 0;
  for (const Ranked& r : ranked) {
    meanWidth += (r.box.x2 - r.box.x1) / ranked.size();
    meanHeight += (r.box.y2 - r.box.y1) / ranked.size();
  }
  TevBoxGrid grid(ranked.empty() ? GeoBox{0, 0, 1, 1} : region, meanWidth, meanHeight);
  for (size_t k = 0; k < ranked.size(); ++k) grid.Add(static_cast<int32_t>(k), ranked[k].box);

  size_t count = lines.segments.size();
  for (size_t i = 0; i < count; ++i) {
    if (!SectionLinePoll(lines)) {
      SectionLineCompact(lines);
      return false;
    }
    // The segments lie scattered over the heap; reading the next few
    // ahead keeps a large section from waiting on memory at each one.
    if (i + 8 < count) {
      const TevSectionSegment* ahead = lines.segments[i + 8].get();
      __builtin_prefetch(&ahead->x1);
      __builtin_prefetch(&ahead->edge);
    }
    TevSectionSegment& s = *lines.segments[i];
    bool hidden = !s.visible;
    GeoPoint2 m{(s.x1 + s.x2) / 2, (s.z1 + s.z2) / 2};
    double depth = TevSectionSegmentDepth(s, m);
    // The cell lists objects by rank, that is nearest first: once an
    // object starts at or behind the point, none after it can hide it.
    for (int32_t k : grid.At(m)) {
      if (hidden) break;
      const Ranked& r = ranked[k];
      if (!(r.nearest < depth - GeoTol(depth))) break;
      if (!(r.box.x1 <= m.x && m.x <= r.box.x2 && r.box.y1 <= m.y && m.y <= r.box.y2)) continue;
      for (const auto& face : r.object->faces)
        if (TevSectionFaceHides(*face, m, depth)) {
          hidden = true;
          break;
        }
    }
    if (hidden) lines.segments[i].reset();
  }
  SectionLineCompact(lines);
  return true;
}

bool TevHideInsideCutAreas(TevSectionLines& lines, const std::vector<TevFaceModelCutPolygon>& polygons) {
  SectionLineCompact(lines);
  size_t i = 0;
  for (auto& slot : lines.segments) {
    if (i++ % 10 == 0 && !SectionLinePoll(lines)) return false;
    TevSectionSegment& s = *slot;
    if (s.edge.p1.y < -1e50) continue;  // a cut outline itself
    GeoPoint2 a{s.x1, s.z1}, b{s.x2, s.z2}, m{(s.x1 + s.x2) / 2, (s.z1 + s.z2) / 2};
    for (const TevFaceModelCutPolygon& polygon : polygons) {
      const std::vector<GeoPoint2>& ring = polygon.points;
      size_t n = ring.size();
      bool along = false;
      for (size_t k = 0; k < n && !along; ++k) {
        GeoSegment2 edge{ring[k], ring[(k + 1) % n]};
        along = GeoPointOnSegment(edge, a) && GeoPointOnSegment(edge, b);
      }
      if (along || TevPointInPolygon(m, ring.data(), static_cast<int>(n))) {
        s.visible = false;
        break;
      }
    }
  }
  return true;
}

std::vector<GeoPoint3> TevProfileCrossings(const TevSectionProfile& profile, const GeoSegment3& segment) {
  std::vector<GeoPoint3> points;
  for (int j = 0; j < static_cast<int>(profile.planes.size()); ++j) {
    GeoPoint3 x;
    if (TevCutPlaneCrossing(profile, j, segment.p1, segment.p2, &x)) points.push_back(x);
  }
  std::stable_sort(points.begin(), points.end(), [&](const GeoPoint3& a, const GeoPoint3& b) {
    return GeoDistance3(segment.p1, a) < GeoDistance3(segment.p1, b);
  });
  return points;
}
