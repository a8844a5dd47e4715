/*
 * Turns plan geometry into the numbered 3D faces of the model. Quads, prisms and rib boxes are
 * built as vertex rings and go through AddFace, which numbers them, lifts them and gives them to
 * the current object. Degenerate faces stay in the list with the discarded number, so a returned
 * pointer is still valid for them. The free functions work on single faces: TevFaceModelSetPlane
 * has to run before the axis functions, which read the projection axis it stores. Objects, faces
 * and holes sit behind unique_ptr, so raw pointers to them survive growth of the vectors.
 */
#include "output/face_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/entity_outline.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "core/strip_lines.h"
#include "core/thick_line.h"

namespace {

// The rib lines of one side of a slab's direction line: the line's c starts
// at first and grows by step (both signed); each position's pieces inside
// the outline become boxes.
struct FaceModelRibSide {
  // With o = 0.1, w = 0.2 and s = 0.5 the two sides are {0.2, 0.7} and {-0.2, -0.7}.
  double first, step;
};

// Positions one side needs until its line has passed every corner of the
// box, with some to spare; the stop test alone may never fire when the step
// is below the tolerance of the line values.
double FaceModelRibSteps(const TevEntityOutline& slab, const GeoLine2& line, const FaceModelRibSide& side) {
  const GeoPoint2 corners[4] = {
      {slab.box.x1, slab.box.y1}, {slab.box.x2, slab.box.y1}, {slab.box.x2, slab.box.y2}, {slab.box.x1, slab.box.y2}};
  double ahead = 0;  // how far c must still go to pass the farthest corner
  double sign = side.step > 0 ? 1 : -1;
  for (const GeoPoint2& corner : corners)
    ahead = std::max(ahead, -sign * (GeoLineValue(corner, line) + side.first));
  // A farthest corner with line value -5.2, first 0.2 and step 0.7 gives ahead = 5.0, so 8 steps
  // plus 4 spare make 12.
  return std::ceil(ahead / std::fabs(side.step)) + 4;
}

// Copies the pieces out and frees the records, leaving the list empty for the next rib position;
// otherwise earlier pieces would become boxes again.
std::vector<GeoSegment2> FaceModelTakeSegments(TevList* list) {
  std::vector<GeoSegment2> segments;
  for (TevListNode* n = list->head; n; n = n->next) {
    auto* r = static_cast<const TevSegmentRecord*>(n->item);
    segments.push_back({{r->x1, r->y1}, {r->x2, r->y2}});
  }
  TevListFreeSegments(list);
  return segments;
}

}  // namespace

void TEV_FACE_MODEL::HandObjectsTo(TEV_FACE_MODEL& other) {
  // The other model's former objects are destroyed here, and this model's change owner, so both
  // current_ pointers have to be dropped. The next AddFace on either model starts a new object.
  other.objects_ = std::move(objects_);
  objects_.clear();
  current_ = other.current_ = nullptr;
}

TevFaceModelObject* TEV_FACE_MODEL::BeginObject() {
  objects_.push_back(TevFaceModelNewObject());
  current_ = objects_.back().get();
  return current_;
}

int32_t TEV_FACE_MODEL::TakeNumber(TevFaceModelFace& face) {
  // A degenerate face would be cut and projected into nonsense (no plane,
  // NaN depths); it is marked so every later step passes it by.
  if (!TevFaceModelFaceUsable(face))
    face.number = TEV_FACE_DISCARDED;
  else if (face.number == TEV_FACE_UNNUMBERED)
    face.number = nextNumber_++;
  // A preset number is kept and does not advance the counter; a discarded face uses up no number.
  return face.number;
}

TevFaceModelFace* TEV_FACE_MODEL::AddFace(std::unique_ptr<TevFaceModelFace> face, bool shift) {
  TakeNumber(*face);
  // Only the vertices are lifted. Holes get their lift in TevFaceAddHole, and extra lines keep the
  // z they came with.
  if (shift)
    for (GeoPoint3& v : face->vertices) v.z += baseElevation;
  // A face before any object would be lost to the section; it starts one.
  TevFaceModelObject* object = current_ ? current_ : BeginObject();
  face->owner = object;
  object->faces.push_back(std::move(face));
  return object->faces.back().get();
}

TevFaceModelFace* TevFaceModelAddFaceTo(TEV_FACE_MODEL& model, std::unique_ptr<TevFaceModelFace> face,
                                        TevFaceModelObject& object) {
  model.TakeNumber(*face);
  object.faces.push_back(std::move(face));
  return object.faces.back().get();
}

TevFaceModelFace* TEV_FACE_MODEL::AddQuad(const GeoPoint2& p1, const GeoPoint2& p2, double zLow, double zHigh,
                                          int32_t number) {
  return AddQuad4(p1, p2, zLow, zHigh, zLow, zHigh, number);
}

TevFaceModelFace* TEV_FACE_MODEL::AddQuad4(const GeoPoint2& p1, const GeoPoint2& p2, double z1Low,
                                           double z1High, double z2Low, double z2High, int32_t number) {
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(4);
  // The ring goes along the bottom and back along the top, so it does not cross itself. Equal plan
  // points or no height leave two distinct vertices, and the face is discarded.
  face->vertices = {{p1.x, p1.y, z1Low}, {p2.x, p2.y, z2Low}, {p2.x, p2.y, z2High}, {p1.x, p1.y, z1High}};
  face->number = number;
  return AddFace(std::move(face), true);
}

void TEV_FACE_MODEL::AddPrism(double zBase, double height, const std::vector<GeoPoint2>& points) {
  size_t n = points.size();
  // The modulo closes the ring: a triangle gives 3 sides and, with top and bottom, 5 faces. If the
  // last point repeats the first, the closing quad has no width and is discarded.
  for (size_t i = 0; i < n; ++i) AddQuad(points[i], points[(i + 1) % n], zBase, zBase + height);
  for (double z : {zBase + height, zBase}) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    for (const GeoPoint2& p : points) TevFaceAddVertex({p.x, p.y, z}, *face);
    AddFace(std::move(face), true);
  }
}

void TEV_FACE_MODEL::AddBoxes(const std::vector<GeoSegment2>& segments, double w, double depth) {
  for (const GeoSegment2& s : segments) {
    // A and B at the start, C and D at the far end.
    std::array<GeoPoint2, 4> c = TevThickLineBand(s.p1, s.p2, w, w * 0.5);
    // The box hangs down from the base elevation: with an elevation of 3 and a depth of 0.3 it
    // reaches from 2.7 to 3.
    AddQuad(c[0], c[1], -depth, 0);
    AddQuad(c[2], c[3], -depth, 0);
    AddQuad(c[0], c[3], -depth, 0);
    AddQuad(c[1], c[2], -depth, 0);
    for (double z : {0.0, -depth}) {
      std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
      for (const GeoPoint2& p : c) TevFaceAddVertex({p.x, p.y, z}, *face);
      AddFace(std::move(face), true);
    }
  }
}

void TEV_FACE_MODEL::AddSlabBody(const TevEntityOutline& slab, int direction, double o, double s, double w,
                                 double depth) {
  if (!slab.points || slab.count < 3 || !slab.lines || direction < 0 || direction >= slab.lineCount) return;
  const GeoLine2& line = slab.lines[direction];
  const GeoBox& box = slab.box;
  double step = s + w;
  for (double v : {o, s, w, depth, line.a, line.b, line.c, box.x1, box.y1, box.x2, box.y2})
    if (!std::isfinite(v)) return;
  // Written as negated "greater than" tests, so that a value that is not a number would be turned
  // away too. A line whose a and b are both about zero has no direction to shift across.
  if (!(step > GEO_EPS) || !(GeoLengthSquared2(line.a, line.b) > GEO_EPS)) return;
  TevList* list = ListCreate();
  if (!list) return;
  // The shift is to the rib's centre. For a line with (a, b) of unit length and o = 0.1, w = 0.2,
  // s = 0.5, the centres lie 0.2, 0.9, 1.6 from it; the first rib covers 0.1 to 0.3, the second
  // 0.8 to 1.0, leaving s between them.
  double first = o + w * 0.5;
  for (FaceModelRibSide side : {FaceModelRibSide{first, step}, FaceModelRibSide{-first, -step}}) {
    double limit = FaceModelRibSteps(slab, line, side);
    // This also keeps the limit small enough for the cast to int below. Only this side is skipped;
    // the other is still tried.
    if (!(limit <= TEV_STRIP_MAX_STEPS)) continue;  // spacing far too fine for the slab
    GeoLine2 shifted = line;
    shifted.c += side.first;
    double previous[4];
    const GeoPoint2 corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    // Corner distances from the first position, handed to the stop test together with the line
    // once it has moved.
    for (int i = 0; i < 4; ++i) previous[i] = std::fabs(GeoLineValue(corners[i], shifted));
    for (int i = 0; i < static_cast<int>(limit); ++i) {
      // A failed clip ends this side only; ribs already added stay in the model.
      if (TevClipLineInsidePolygon(shifted, slab.points, slab.count, list, box, 0) != TEV_STRIP_OK) break;
      AddBoxes(FaceModelTakeSegments(list), w, depth);
      shifted.c += side.step;
      if (TevClipSegmentToPolygon(shifted, previous, box)) break;
    }
  }
  // Frees pieces that a failed clip may have left in the list before the list itself goes.
  TevListFreeSegments(list);
  ListDestroy(list);
}

std::unique_ptr<TevFaceModelObject> TevFaceModelNewObject() { return std::make_unique<TevFaceModelObject>(); }

bool TevFaceModelFaceUsable(const TevFaceModelFace& face) {
  const std::vector<GeoPoint3>& v = face.vertices;
  for (const GeoPoint3& p : v)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  int distinct = 0;
  // Repeated vertices are allowed as long as three different ones remain: A, A, B, C passes, A, B,
  // A, B does not.
  for (size_t i = 0; i < v.size() && distinct < 3; ++i) {
    bool seen = false;
    for (size_t k = 0; k < i && !seen; ++k) seen = GeoPointsEqual3(v[i], v[k]);
    if (!seen) ++distinct;
  }
  if (distinct < 3) return false;
  // Newell's normal: zero only when the ring spans no area in any direction.
  double nx = 0, ny = 0, nz = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const GeoPoint3& p = v[i];
    const GeoPoint3& q = v[(i + 1) % v.size()];
    nx += (p.y - q.y) * (p.z + q.z);
    ny += (p.z - q.z) * (p.x + q.x);
    nz += (p.x - q.x) * (p.y + q.y);
  }
  double size = 0;  // the ring's extent, so a tiny but real face is kept
  for (const GeoPoint3& p : v)
    size = std::max({size, std::fabs(p.x - v[0].x), std::fabs(p.y - v[0].y), std::fabs(p.z - v[0].z)});
  // The normal's length is twice the area, so the limit grows with the size squared. A square of
  // side 0.001 has length 2e-6 against a limit of 1e-18 and is kept.
  return std::sqrt(nx * nx + ny * ny + nz * nz) > 1e-12 * size * size;
}

bool TevFaceModelSetPlane(TevFaceModelFace& face) {
  const std::vector<GeoPoint3>& v = face.vertices;
  GeoPlane best{0, 0, 0, 0};
  double bestSize = -1;
  for (size_t k = 2; k < v.size(); ++k) {
    GeoPlane plane;
    if (GeoPlaneThroughPoints(v[0], v[1], v[k], &plane) == GEO_ERR_PLANE_SAME_POINTS) continue;
    double size = plane.a * plane.a + plane.b * plane.b + plane.c * plane.c + plane.d * plane.d;
    if (size > bestSize) bestSize = size, best = plane;
  }
  // One factor on all four coefficients leaves the plane the same but brings tiny values up before
  // normalising. With no plane found bestSize is still -1, the zeros stay zeros, and the next test
  // discards the face.
  if (bestSize < 1e-6)
    for (double* c : {&best.a, &best.b, &best.c, &best.d}) *c *= 1e8;
  if (bestSize < 0 || GeoNormalizePlane(&best) != 0 || !std::isfinite(best.d)) {
    face.number = TEV_FACE_DISCARDED;
    return false;
  }
  face.plane = best;
  double a = std::fabs(best.a), b = std::fabs(best.b), c = std::fabs(best.c);
  uint8_t axis = 0;
  if (b > a + GeoTol(a)) {
    axis = 1;
    if (c > b + GeoTol(b)) axis = 2;
  }
  // Checked again from c's side because this overrides the choice above: for (0, 0.8, 0.6) axis
  // becomes 1, then 2, and the inner test puts it back to 1. Ties within the tolerance between a
  // and the others stay with axis 0.
  if (c > a + GeoTol(a)) {
    axis = 2;
    if (b > c + GeoTol(c)) axis = 1;
  }
  face.projectionAxis = axis;
  return true;
}

// Dropping the largest normal component keeps the outline from collapsing into a line. An axis not
// yet computed (3) falls to the plan view.
GeoPoint2 TevFaceModelAxisPoint(const TevFaceModelFace& face, const GeoPoint3& p) {
  switch (face.projectionAxis) {
    case 0: return {p.y, p.z};
    case 1: return {p.x, p.z};
    default: return {p.x, p.y};
  }
}

// The dropped coordinate is ignored, so a point off the plane counts as inside when its projection
// is.
bool TevFaceModelAxisContains(const TevFaceModelFace& face, const GeoPoint3& p) {
  std::vector<GeoPoint2> ring;
  ring.reserve(face.vertices.size());
  for (const GeoPoint3& v : face.vertices) ring.push_back(TevFaceModelAxisPoint(face, v));
  return TevClassifyPointPolygon(TevFaceModelAxisPoint(face, p), ring.data(), static_cast<int>(ring.size()), nullptr);
}

std::unique_ptr<TevFaceModelFace> TevFaceModelNewFace(int n) {
  auto face = std::make_unique<TevFaceModelFace>();
  // A negative n gives an empty ring, as 0 does.
  size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  face->vertices.assign(count, GeoPoint3{0, 0, 0});
  face->edgeVisible.assign(count, 1);
  return face;
}

std::unique_ptr<TevFaceModelHole> TevFaceModelNewPolyline(int n) {
  auto hole = std::make_unique<TevFaceModelHole>();
  hole->points.assign(n > 0 ? static_cast<size_t>(n) : 0, GeoPoint3{0, 0, 0});
  return hole;
}

int TevFaceAddVertex(const GeoPoint3& point, TevFaceModelFace& face) {
  face.vertices.push_back(point);
  // Both arrays must grow together, since byte k belongs to vertex k.
  face.edgeVisible.push_back(1);
  return static_cast<int>(face.vertices.size());
}

void TevFaceAddHole(std::unique_ptr<TevFaceModelHole> hole, TevFaceModelFace& face, const TEV_FACE_MODEL* model) {
  if (model)
    for (GeoPoint3& p : hole->points) p.z += model->baseElevation;
  // A plain pointer back to the face, which therefore has to stay at its address while the hole is
  // in use.
  hole->owner = &face;
  face.holes.push_back(std::move(hole));
}

double TevSectionPointDepth(const TEV_FACE_MODEL& model, double x, double y) {
  // At a view angle of 90 the sine is -1 and the cosine 0, so the point (2, 5) has depth -2.
  double a = -model.viewAngle * GEO_DEG_TO_RAD;
  return x * std::sin(a) + y * std::cos(a);
}
