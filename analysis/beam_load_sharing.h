#pragma once
// Equal beams carrying the same slab layout get the same slab loads: after
// the slabs of a story have put their reactions on the beams, a later beam
// whose length equals an earlier one's (relative 0.005) and whose slabs,
// seen from the beam, lie the same way (the load polygons below) takes a
// copy of the earlier beam's slab point loads, mirrored (L − x) when the
// layout is seen from the other end. Beams of ribbed or waffle slabs stay
// as they are.
//
// A load polygon lists, for one beam and one reference end (side 0: the
// beam's first point, side 1: its second), characteristic points of the
// plain slabs it carries: the beam's midpoint, the slab's outline and hole
// points, and the slab loads lying in the slab, each as its distance from
// the reference end and the absolute cosine of its angle to the beam.
#include <cstdint>
#include <vector>

class TevDrawing;
class TEV_BEAM_ENTITY;

struct TevLoadPolygonPoint {
  int32_t slab = 0;
  double dead = 0;  // the slab's G × THICKNESS
  double live = 0;  // the slab's Q × THICKNESS
  double distance = 0;
  double cosine = 0;
};
using TevLoadPolygon = std::vector<TevLoadPolygonPoint>;

TevLoadPolygon TevBeamLoadPolygons(const TEV_BEAM_ENTITY& beam, int side);
// Distances within relative 0.01, cosines within 0.005, loads within 1e-7.
bool TevLoadPointsEqual(const TevLoadPolygonPoint& r, const TevLoadPolygonPoint& s);
// The first point of q equal to r, or null.
const TevLoadPolygonPoint* TevLoadPointInList(const TevLoadPolygonPoint& r, const TevLoadPolygon& q);
// The same count and every point of p with an equal one in q; the slabs of
// the last equal pair go to pSlab and qSlab.
bool TevLoadPolygonsEqual(const TevLoadPolygon& p, const TevLoadPolygon& q, int32_t* pSlab, int32_t* qSlab);
// B's polygons match A's the same way round, or else reversed.
bool TevBeamsLoadAlike(const TEV_BEAM_ENTITY& a, const TEV_BEAM_ENTITY& b, const TevLoadPolygon& a0,
                       const TevLoadPolygon& a1, bool* reversed, int32_t* slabOfA, int32_t* slabOfB);
// The same test on polygons already made: B's are b0 and b1.
bool TevLoadPolygonsAlike(const TevLoadPolygon& a0, const TevLoadPolygon& a1, const TevLoadPolygon& b0,
                          const TevLoadPolygon& b1, bool* reversed, int32_t* slabOfA, int32_t* slabOfB);
// A's slab point loads replace B's (B keeps its loads of no source and of
// its own); A's matched slab becomes B's, any other the first other slab
// of B (−1 when B has none).
void TevCopyBeamPointLoads(const TEV_BEAM_ENTITY& a, TEV_BEAM_ENTITY& b, double lengthB, bool reversed,
                           int32_t slabOfA, int32_t slabOfB);
int32_t TevMapLoadSource(const TEV_BEAM_ENTITY& b, int32_t source, int32_t slabOfA, int32_t slabOfB);
// The pass over one story: every beam's polygons are made once, and a beam
// is compared only with earlier beams of its length and polygon size.
void TevShareLoadsBetweenBeams(TevDrawing& drawing);
