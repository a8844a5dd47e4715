#include "analysis/beam_load_sharing.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "structure/beam_entity.h"
#include "structure/load_entity.h"

namespace beam_load_sharing {

std::vector<TEV_SLAB_ENTITY*> ChildSlabs(const TEV_BEAM_ENTITY& beam) {
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (int i = 0; i < static_cast<int>(beam.children.size()); ++i)
    if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(beam.GetChild(i)); slab && slab->typeCode == TEV_TYPE_SLAB)
      slabs.push_back(slab);
  return slabs;
}

bool CarriesRibs(const TEV_BEAM_ENTITY& beam) {
  for (TEV_SLAB_ENTITY* slab : ChildSlabs(beam))
    if (slab->constructionType != TEV_SLAB_PLAIN) return true;
  return false;
}

bool BeamSpan(const TEV_BEAM_ENTITY& beam, GeoSegment2* span) {
  if (beam.PointCount() < 2) return false;
  *span = {{beam.X[0], beam.Y[0]}, {beam.X[1], beam.Y[1]}};
  return true;
}

double Length(const TEV_BEAM_ENTITY& beam) {
  GeoSegment2 span;
  return BeamSpan(beam, &span) ? GeoDistance2(span.p1, span.p2) : 0;
}

bool StrictlyInside(const GeoPoint2& p, const std::vector<GeoPoint2>& outline) {
  int code = 0;
  TevClassifyPointPolygon(p, outline.data(), static_cast<int>(outline.size()), &code);
  return code == TEV_POINT_INSIDE;
}

}  // namespace beam_load_sharing

using namespace beam_load_sharing;

namespace beam_load_sharing {

TevLoadPolygon LoadPolygon(const TEV_BEAM_ENTITY& beam, int side, const std::vector<const TEV_LOAD_ENTITY*>& loads) {
  TevLoadPolygon polygon;
  GeoSegment2 span;
  if (!BeamSpan(beam, &span)) return polygon;
  const GeoPoint2 r = side == 0 ? span.p1 : span.p2, e = side == 0 ? span.p2 : span.p1;
  const double ex = e.x - r.x, ey = e.y - r.y, el = std::hypot(ex, ey);
  for (TEV_SLAB_ENTITY* slab : ChildSlabs(beam)) {
    if (slab->constructionType != TEV_SLAB_PLAIN) continue;
    auto add = [&](const GeoPoint2& p) {
      const double d = GeoDistance2(r, p);
      const double cosine = d > 0 && el > 0 ? std::fabs((ex * (p.x - r.x) + ey * (p.y - r.y)) / (el * d)) : 1;
      polygon.push_back({slab->handle, static_cast<double>(slab->deadLoad) * slab->thickness,
                         static_cast<double>(slab->liveLoad) * slab->thickness, d, cosine});
    };
    add({(span.p1.x + span.p2.x) / 2, (span.p1.y + span.p2.y) / 2});
    const std::vector<GeoPoint2> outline = TevGetEntityPoints(*slab);
    for (const GeoPoint2& p : outline) add(p);
    for (int i = 0; i < static_cast<int>(slab->children.size()); ++i)
      if (TEV_ENTITY* hole = slab->GetChild(i); hole && hole->typeCode == TEV_TYPE_SLAB_HOLE)
        for (const GeoPoint2& p : TevGetEntityPoints(*hole)) add(p);
    if (outline.size() < 3) continue;
    for (const TEV_LOAD_ENTITY* load : loads) {
      const GeoPoint2 p1{load->X[0], load->Y[0]};
      if (!load->IsLine()) {
        if (StrictlyInside(p1, outline)) add(p1);
        continue;
      }
      if (load->PointCount() < 2) continue;
      const GeoPoint2 p2{load->X[1], load->Y[1]};
      for (size_t k = 0; k < outline.size(); ++k) {
        GeoPoint2 cross;
        if (GeoCrossSegments({p1, p2}, {outline[k], outline[(k + 1) % outline.size()]}, &cross)) add(cross);
      }
      if (StrictlyInside(p1, outline)) add(p1);
      if (StrictlyInside(p2, outline)) add(p2);
    }
  }
  return polygon;
}

}  // namespace beam_load_sharing

TevLoadPolygon TevBeamLoadPolygons(const TEV_BEAM_ENTITY& beam, int side) {
  return LoadPolygon(beam, side, beam.drawing ? TevPlacedLoads(*beam.drawing) : std::vector<const TEV_LOAD_ENTITY*>{});
}

bool TevLoadPointsEqual(const TevLoadPolygonPoint& r, const TevLoadPolygonPoint& s) {
  return GeoNearlyEqual(r.distance, s.distance, 0.01) && GeoNearlyEqual(r.cosine, s.cosine, 0.005) &&
         GeoNearlyEqual(r.dead, s.dead, 1e-7) && GeoNearlyEqual(r.live, s.live, 1e-7);
}

const TevLoadPolygonPoint* TevLoadPointInList(const TevLoadPolygonPoint& r, const TevLoadPolygon& q) {
  for (const TevLoadPolygonPoint& s : q)
    if (TevLoadPointsEqual(r, s)) return &s;
  return nullptr;
}

bool TevLoadPolygonsEqual(const TevLoadPolygon& p, const TevLoadPolygon& q, int32_t* pSlab, int32_t* qSlab) {
  if (p.size() != q.size()) return false;
  for (const TevLoadPolygonPoint& r : p) {
    const TevLoadPolygonPoint* s = TevLoadPointInList(r, q);
    if (!s) return false;
    *pSlab = r.slab;
    *qSlab = s->slab;
  }
  return true;
}

bool TevBeamsLoadAlike(const TEV_BEAM_ENTITY&, const TEV_BEAM_ENTITY& b, const TevLoadPolygon& a0,
                       const TevLoadPolygon& a1, bool* reversed, int32_t* slabOfA, int32_t* slabOfB) {
  return TevLoadPolygonsAlike(a0, a1, TevBeamLoadPolygons(b, 0), TevBeamLoadPolygons(b, 1), reversed, slabOfA,
                              slabOfB);
}

bool TevLoadPolygonsAlike(const TevLoadPolygon& a0, const TevLoadPolygon& a1, const TevLoadPolygon& b0,
                          const TevLoadPolygon& b1, bool* reversed, int32_t* slabOfA, int32_t* slabOfB) {
  *reversed = false;
  if (TevLoadPolygonsEqual(a0, b0, slabOfA, slabOfB) && TevLoadPolygonsEqual(a1, b1, slabOfA, slabOfB)) return true;
  *reversed = true;
  return TevLoadPolygonsEqual(a1, b0, slabOfA, slabOfB) && TevLoadPolygonsEqual(a0, b1, slabOfA, slabOfB);
}

int32_t TevMapLoadSource(const TEV_BEAM_ENTITY& b, int32_t source, int32_t slabOfA, int32_t slabOfB) {
  if (source == slabOfA) return slabOfB;
  for (TEV_SLAB_ENTITY* slab : ChildSlabs(b))
    if (slab->handle != slabOfB) return slab->handle;
  return -1;
}

void TevCopyBeamPointLoads(const TEV_BEAM_ENTITY& a, TEV_BEAM_ENTITY& b, double lengthB, bool reversed,
                           int32_t slabOfA, int32_t slabOfB) {
  const std::vector<TevPointLoad> former(b.pointLoads.begin(), b.pointLoads.end());
  b.pointLoads.clear();
  for (const TevPointLoad& load : a.pointLoads) {
    if (load.source == 0 || load.source == a.handle) continue;
    TevPointLoad copy = load;
    if (reversed) copy.position = static_cast<float>(lengthB - load.position);
    copy.source = TevMapLoadSource(b, load.source, slabOfA, slabOfB);
    b.pointLoads.push_back(copy);
  }
  // Loads of no slab (walls) and of its own stay.
  for (const TevPointLoad& load : former)
    if (load.source == 0 || load.source == b.handle) b.pointLoads.push_back(load);
}

namespace beam_load_sharing {

struct SharingBeam {
  TEV_BEAM_ENTITY* beam;
  double length;
  TevLoadPolygon side0, side1;
};

// Lengths within the share tolerance of each other differ in ln(1 + L) by
// less than two widths of 0.005, so a beam's matches lie in its own band
// or the two on either side; bands also part polygons of other sizes,
// which never match.
constexpr double kBandWidth = 0.005;

std::pair<size_t, int64_t> BandKey(const SharingBeam& s, int64_t offset) {
  // A length of no number matches nothing; its band lies apart from all.
  if (!std::isfinite(s.length)) return {s.side0.size(), -8 + offset};
  return {s.side0.size(), static_cast<int64_t>(std::floor(std::log1p(std::fabs(s.length)) / kBandWidth)) + offset};
}

}  // namespace beam_load_sharing

// Each beam takes its slab loads from the last earlier beam of equal
// length whose polygons match. A copy replaces every load a slab gave the
// beam and keeps only those of no slab and of its own, and no copied load
// comes from either; so the last match alone decides, and what it hands
// on is final, having taken its own copy before. This gives, bit for bit,
// what copying over every earlier matching pair in order gives, while each
// beam looks only at the beams of its length and polygon size, latest
// first, and stops at the first match.
void TevShareLoadsBetweenBeams(TevDrawing& drawing) {
  const std::vector<const TEV_LOAD_ENTITY*> loads = TevPlacedLoads(drawing);
  std::vector<SharingBeam> beams;
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities()))
    if (beam->typeCode == TEV_TYPE_BEAM && !CarriesRibs(*beam))
      beams.push_back({beam, Length(*beam), LoadPolygon(*beam, 0, loads), LoadPolygon(*beam, 1, loads)});
  std::map<std::pair<size_t, int64_t>, std::vector<size_t>> bands;  // earlier beams, in list order
  for (size_t j = 0; j < beams.size(); ++j) {
    SharingBeam& b = beams[j];
    // The latest earlier beam first, over the five bands.
    std::vector<std::pair<const std::vector<size_t>*, size_t>> lists;  // list, items left
    for (int64_t offset = -2; offset <= 2; ++offset)
      if (auto found = bands.find(BandKey(b, offset)); found != bands.end())
        lists.push_back({&found->second, found->second.size()});
    for (;;) {
      std::pair<const std::vector<size_t>*, size_t>* latest = nullptr;
      for (auto& list : lists)
        if (list.second > 0 && (!latest || (*list.first)[list.second - 1] > (*latest->first)[latest->second - 1]))
          latest = &list;
      if (!latest) break;
      const SharingBeam& a = beams[(*latest->first)[--latest->second]];
      if (!GeoNearlyEqual(a.length, b.length, 0.005)) continue;
      bool reversed = false;
      int32_t slabOfA = 0, slabOfB = 0;
      if (TevLoadPolygonsAlike(a.side0, a.side1, b.side0, b.side1, &reversed, &slabOfA, &slabOfB)) {
        TevCopyBeamPointLoads(*a.beam, *b.beam, b.length, reversed, slabOfA, slabOfB);
        break;
      }
    }
    bands[BandKey(b, 0)].push_back(j);
  }
}
