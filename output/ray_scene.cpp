#include "output/ray_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "core/geo_polygon.h"
#include "core/point_in_polygon.h"
#include "output/render_face_geometry.h"

namespace {

double RayDot(const GeoVector3& a, const GeoVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A box grows only past its ends by more than the tolerance.
void RayGrow(double v, double* lo, double* hi) {
  if (v < *lo - (1e-7 + 1e-7 * std::fabs(*lo))) *lo = v;
  if (v > *hi + (1e-7 + 1e-7 * std::fabs(*hi))) *hi = v;
}

void RayGrow3(const GeoPoint3& p, GeoPoint3* lo, GeoPoint3* hi) {
  RayGrow(p.x, &lo->x, &hi->x);
  RayGrow(p.y, &lo->y, &hi->y);
  RayGrow(p.z, &lo->z, &hi->z);
}

// Projects the points into out (room for all of them) in the polygon
// order, and boxes them.
template <typename Points>
TevRayPoints RayProject(uint8_t axis, const Points& points, GeoPoint2* out, double box[4]) {
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) TevProjectPointToPlane(axis, points[i], &out[i]);
  GeoNormalizePolygon(GEO_POLYGON_CCW, out, n);
  box[0] = box[1] = 1.7e200;
  box[2] = box[3] = -1.7e200;
  for (int i = 0; i < n; ++i) {
    RayGrow(out[i].x, &box[0], &box[2]);
    RayGrow(out[i].y, &box[1], &box[3]);
  }
  return {out, points.size()};
}

bool RayInBox(const double box[4], const GeoPoint2& q) {
  return q.x >= box[0] && q.x <= box[2] && q.y >= box[1] && q.y <= box[3];
}

void RayTranslate(GeoPoint3* p, const GeoPoint3& eye) { *p = {p->x - eye.x, p->y - eye.y, p->z - eye.z}; }

// Two faces coincide when each vertex of the first has a vertex of the
// second equal to it within 1e-4, relative to the second's coordinate.
bool RayFacesCoincide(const TevRenderFace& a, const TevRenderFace& b) {
  if (a.vertices.size() != b.vertices.size()) return false;
  auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-4 + 1e-4 * std::fabs(y); };
  for (const GeoPoint3& p : a.vertices) {
    bool found = false;
    for (const GeoPoint3& q : b.vertices)
      if (near(p.x, q.x) && near(p.y, q.y) && near(p.z, q.z)) {
        found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

GeoPoint3 RayLowest(const TevRenderFace& face) {
  GeoPoint3 low{1.7e200, 1.7e200, 1.7e200};
  for (const GeoPoint3& p : face.vertices) low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  return low;
}

}  // namespace

bool TevRayFaceContains(const TevRayFace& face, const GeoPoint2& q) {
  for (const TevRayRing& hole : face.holes)
    if (RayInBox(hole.box, q) &&
        (hole.rectangle || TevPointInPolygon(q, hole.outline.data(), static_cast<int>(hole.outline.size()))))
      return false;
  if (!RayInBox(face.box, q)) return false;
  if (face.face->simple) return true;
  return TevPointInPolygon(q, face.outline.data(), static_cast<int>(face.outline.size()));
}

bool TevRayMeetsBox(const GeoPoint3& o, const GeoVector3& d, const GeoPoint3& boxMin, const GeoPoint3& boxMax) {
  const double lo[3] = {boxMin.x - o.x, boxMin.y - o.y, boxMin.z - o.z};
  const double hi[3] = {boxMax.x - o.x, boxMax.y - o.y, boxMax.z - o.z};
  const double dir[3] = {d.x, d.y, d.z};
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    if (std::fabs(dir[axis]) < 1e-5) {
      if (axis == 2 || lo[axis] > 0 || hi[axis] < 0) return false;
      continue;
    }
    // Across z only the lower face: a line through the box crosses two.
    int ends = axis == 2 ? 1 : 2;
    for (int e = 0; e < ends; ++e) {
      double t = (e == 0 ? lo[axis] : hi[axis]) / dir[axis];
      double a = t * dir[u], b = t * dir[v];
      if (a > lo[u] && a < hi[u] && b > lo[v] && b < hi[v]) return true;
    }
  }
  return false;
}

bool TevRayFaceVisible(const TevRayGroup& group, const TevRayFace& face, const GeoVector3& central) {
  const TevRenderVertexList& v = face.face->vertices;
  bool ahead = false;
  for (const GeoPoint3& p : v) {
    double length = std::sqrt(RayDot(p, p));
    if (length > 0 && RayDot(p, central) / length > 1e-7) {
      ahead = true;
      break;
    }
  }
  if (!ahead) return false;

  GeoPoint3 sample{0, 0, 0};
  bool found = false;
  for (size_t i = 0; i < v.size() && !found; ++i)
    for (size_t j = i + 1; j < v.size() && !found; ++j) {
      GeoPoint3 m{(v[i].x + v[j].x) / 2, (v[i].y + v[j].y) / 2, (v[i].z + v[j].z) / 2};
      GeoPoint2 q;
      TevProjectPointToPlane(face.axis, m, &q);
      if (TevRayFaceContains(face, q)) sample = m, found = true;
    }
  if (!found) return true;

  const GeoVector3& n = face.facingNormal;
  int parity[2] = {0, 0};
  const GeoVector3 directions[2] = {n, {-n.x, -n.y, -n.z}};
  for (int k = 0; k < 2; ++k) {
    const GeoVector3& d = directions[k];
    for (const TevRayFace& other : group.faces) {
      if (&other == &face || other.face->number == -1) continue;
      GeoVector3 normal{other.plane.a, other.plane.b, other.plane.c};
      double c = RayDot(d, normal);
      if (std::fabs(c) <= 1e-7) continue;
      double t = -(RayDot(sample, normal) + other.plane.d) / c;
      if (t < 0) continue;
      GeoPoint2 q;
      TevProjectPointToPlane(other.axis, {sample.x + t * d.x, sample.y + t * d.y, sample.z + t * d.z}, &q);
      if (TevRayFaceContains(other, q)) parity[k] ^= 1;
    }
  }
  if (parity[0] == parity[1]) return true;
  const GeoVector3& outward = parity[0] == 0 ? directions[0] : directions[1];
  return -RayDot(outward, sample) > 1e-7;
}

namespace {

// The faces of the groups of 1 to 30 faces, filed by their lowest corner
// as the groups are prepared, and the step that leaves out the coincident
// ones. Two faces that coincide have lowest corners within the tolerance
// of each other, so with cells wider than it they sit in the same or in
// neighbouring cells. Cell numbers are exact integers, sorted by counting,
// so the step's time grows with the faces filed, not faster.
class RayCoincidentFaces {
 public:
  void File(TevRayGroup& group, int groupIndex) {
    if (group.faces.empty() || group.faces.size() > 30) return;
    for (size_t i = 0; i < group.faces.size(); ++i) {
      const TevRenderFace& face = *group.faces[i].face;
      if (face.number == -1 || face.vertices.empty()) continue;
      // A corner at infinity (or not a number) matches no corner, and no
      // cell number holds it.
      bool finite = true;
      for (const GeoPoint3& p : face.vertices)
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
      if (!finite) continue;
      GeoPoint3 low = RayLowest(face);
      largest_ = std::max({largest_, std::fabs(low.x), std::fabs(low.y), std::fabs(low.z)});
      filed_.push_back({low, groupIndex, static_cast<int>(i), &group});
    }
  }

  // Every pair that coincides, in either order, handled in the order of a
  // walk over first group, second group, first face, second face: a face
  // once left out matches no more.
  void Remove() {
    const std::vector<Cell> cells = SortedCells();
    const int64_t offsets[13] = {Offset(1, -1, -1), Offset(1, -1, 0), Offset(1, -1, 1), Offset(1, 0, -1),
                                 Offset(1, 0, 0),   Offset(1, 0, 1),  Offset(1, 1, -1), Offset(1, 1, 0),
                                 Offset(1, 1, 1),   Offset(0, 1, -1), Offset(0, 1, 0),  Offset(0, 1, 1),
                                 Offset(0, 0, 1)};
    // A pointer per neighbour ahead in the order: each only moves on.
    size_t ahead[13] = {};
    for (size_t start = 0, end = 0; start < cells.size(); start = end) {
      const int64_t key = cells[start].key;
      while (end < cells.size() && cells[end].key == key) ++end;
      for (size_t i = start; i < end; ++i)
        for (size_t j = i + 1; j < end; ++j) Compare(cells[i].entry, cells[j].entry);
      for (int k = 0; k < 13; ++k) {
        const int64_t wanted = key + offsets[k];
        size_t& at = ahead[k];
        while (at < cells.size() && cells[at].key < wanted) ++at;
        for (size_t j = at; j < cells.size() && cells[j].key == wanted; ++j)
          for (size_t i = start; i < end; ++i) Compare(cells[i].entry, cells[j].entry);
      }
    }
    std::sort(matches_.begin(), matches_.end(), [](const Match& a, const Match& b) {
      return std::tie(a.firstGroup, a.secondGroup, a.firstIndex, a.secondIndex) <
             std::tie(b.firstGroup, b.secondGroup, b.firstIndex, b.secondIndex);
    });
    for (const Match& m : matches_) {
      TevRenderFace& a = *m.first->faces[m.firstIndex].face;
      TevRenderFace& b = *m.second->faces[m.secondIndex].face;
      if (a.number == -1 || b.number == -1) continue;
      if (m.first->group->closed) a.number = -1;
      if (m.second->group->closed) b.number = -1;
    }
  }

 private:
  struct Filed {
    GeoPoint3 low;
    int group;
    int index;
    TevRayGroup* owner;
  };
  struct Cell {
    int64_t key;  // the cell's place in x, then y, then z order
    int32_t number[3];
    uint32_t entry;
  };
  struct Match {
    int firstGroup, secondGroup, firstIndex, secondIndex;
    TevRayGroup* first;
    TevRayGroup* second;
  };

  int64_t Offset(int dx, int dy, int dz) const { return (dx * span_[1] + dy) * span_[2] + dz; }

  // The filed faces by cell, in x, then y, then z order. The cells are at
  // least 4 (1e-4 + 1e-4 |v|) wide for every corner coordinate v, so no
  // cell number is farther than 2,500 from 0; each axis is sorted by
  // counting, z first, each pass keeping the order of the last.
  std::vector<Cell> SortedCells() {
    const double cell = std::max(1e-2, 4 * (1e-4 + 1e-4 * largest_));
    std::vector<Cell> cells(filed_.size());
    int32_t lowest[3] = {0, 0, 0}, highest[3] = {0, 0, 0};
    for (size_t i = 0; i < filed_.size(); ++i) {
      const GeoPoint3& p = filed_[i].low;
      const double v[3] = {p.x, p.y, p.z};
      Cell& c = cells[i];
      c.entry = static_cast<uint32_t>(i);
      for (int a = 0; a < 3; ++a) {
        c.number[a] = static_cast<int32_t>(std::floor(v[a] / cell));
        lowest[a] = i == 0 ? c.number[a] : std::min(lowest[a], c.number[a]);
        highest[a] = i == 0 ? c.number[a] : std::max(highest[a], c.number[a]);
      }
    }
    // A free cell number on either side, so a neighbour's offset never
    // reaches round into the next row.
    for (int a = 0; a < 3; ++a) span_[a] = highest[a] - lowest[a] + 3;
    std::vector<Cell> sorted(cells.size());
    std::vector<uint32_t> counts;
    for (int a = 2; a >= 0; --a) {
      counts.assign(static_cast<size_t>(span_[a]) + 1, 0);
      for (const Cell& c : cells) ++counts[c.number[a] - lowest[a] + 2];
      for (size_t k = 1; k < counts.size(); ++k) counts[k] += counts[k - 1];
      for (const Cell& c : cells) sorted[counts[c.number[a] - lowest[a] + 1]++] = c;
      cells.swap(sorted);
    }
    for (Cell& c : cells)
      c.key = ((int64_t{c.number[0] - lowest[0] + 1} * span_[1]) + (c.number[1] - lowest[1] + 1)) * span_[2] +
              (c.number[2] - lowest[2] + 1);
    return cells;
  }

  void Compare(uint32_t i, uint32_t j) {
    const Filed& a = filed_[i];
    const Filed& b = filed_[j];
    if (a.group == b.group) return;
    // Corners of coinciding faces lie within the tolerance of each other.
    auto near = [](double u, double v) {
      return std::fabs(u - v) <= 2e-4 + 2e-4 * std::max(std::fabs(u), std::fabs(v));
    };
    if (!near(a.low.x, b.low.x) || !near(a.low.y, b.low.y) || !near(a.low.z, b.low.z)) return;
    const TevRenderFace& fa = *a.owner->faces[a.index].face;
    const TevRenderFace& fb = *b.owner->faces[b.index].face;
    if (RayFacesCoincide(fa, fb)) matches_.push_back({a.group, b.group, a.index, b.index, a.owner, b.owner});
    if (RayFacesCoincide(fb, fa)) matches_.push_back({b.group, a.group, b.index, a.index, b.owner, a.owner});
  }

  std::vector<Filed> filed_;
  double largest_ = 0;
  int64_t span_[3] = {0, 0, 0};
  std::vector<Match> matches_;
};

// Where the next group's runs start in its object's blocks.
struct RayObjectCursor {
  TevRayFace* face;
  TevRayFace** list;
  GeoPoint2* point;
  TevRayRing* ring;
  double* terms;
};

// Sizes the object's blocks for the groups, and the groups.
RayObjectCursor RaySizeObject(const std::vector<std::unique_ptr<TevRenderGroup>>& groups, size_t lights,
                              TevRayObject& object) {
  size_t faces = 0, points = 0, rings = 0;
  for (const auto& group : groups)
    for (const TevRenderFace* face : group->faces) {
      ++faces;
      points += face->vertices.size();
      for (const auto& hole : face->Holes()) points += hole->vertices.size();
      rings += face->Holes().size();
    }
  object.groupBlock = std::make_unique<TevRayGroup[]>(groups.size());
  object.groups.resize(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) object.groups[g] = &object.groupBlock[g];
  object.faces.resize(faces);
  object.faceLists.resize(2 * faces);
  object.points.resize(points);
  object.rings.resize(rings);
  object.lightTerms.resize(faces * lights);
  return {object.faces.data(), object.faceLists.data(), object.points.data(), object.rings.data(),
          object.lightTerms.data()};
}

// Steps 1 to 7 for one group while its faces are at hand: moved to the
// camera and boxed, planes, projections, facing normals and candidates.
void RayPrepareGroup(TevRenderGroup& source, TevRayGroup& group, TevRayObject& object, TevRayScene& scene,
                     const GeoPoint3& eye, const GeoVector3& central, bool approximateShadows,
                     RayObjectCursor& at) {
  group.group = &source;
  // Every group that may read its picture frame: openings, and groups of
  // transparent textures.
  if (source.HasExtra() || source.transparent) RayTranslate(&source.EditPicture().origin, eye);
  const size_t count = source.faces.size();
  const size_t lights = scene.lights.size();
  group.faces = {at.face, count};
  at.face += count;
  for (size_t i = 0; i < count; ++i) {
    TevRayFace& f = group.faces[i];
    TevRenderFace& face = *source.faces[i];
    f.face = &face;
    // 1. Camera-relative; 2. boxes over the face vertices.
    for (GeoPoint3& p : face.vertices) {
      RayTranslate(&p, eye);
      RayGrow3(p, &group.boxMin, &group.boxMax);
      RayGrow3(p, &object.boxMin, &object.boxMax);
      RayGrow3(p, &scene.boxMin, &scene.boxMax);
    }
    const auto& holes = face.Holes();
    for (auto& hole : holes)
      for (GeoPoint3& p : hole->vertices) RayTranslate(&p, eye);
    if (face.texture) RayTranslate(&face.EditFrame().origin, eye);

    // 3. Planes and the lights' distance terms.
    if (face.number == -1) continue;
    if (!TevRenderFacePlane(face, &f.plane)) {
      face.number = -1;
      continue;
    }
    for (size_t k = 0; k < lights; ++k) {
      const GeoPoint3& l = scene.lights[k].position;
      at.terms[k] = -(f.plane.a * l.x + f.plane.b * l.y + f.plane.c * l.z + f.plane.d);
    }
    f.lightTerms = {at.terms, lights};
    at.terms += lights;
    // 4, 5. Projection on the dominant axis, projected boxes.
    f.axis = TevRenderDominantAxis(f.plane);
    f.outline = RayProject(f.axis, face.vertices, at.point, f.box);
    at.point += face.vertices.size();
    for (size_t k = 0; k < holes.size(); ++k) {
      at.ring[k].outline = RayProject(f.axis, holes[k]->vertices, at.point, at.ring[k].box);
      at.ring[k].rectangle = holes[k]->rectangle;
      at.point += holes[k]->vertices.size();
    }
    f.holes = {at.ring, holes.size()};
    at.ring += holes.size();
    // 6. The normal turned towards the eye.
    GeoVector3 n{f.plane.a, f.plane.b, f.plane.c};
    f.facingNormal = RayDot(face.vertices[0], n) > 1e-7 ? GeoVector3{-n.x, -n.y, -n.z} : n;
  }

  // 7. Candidates, from the planes of the whole group.
  TevRayFace** candidates = at.list;
  for (TevRayFace& f : group.faces)
    if (!source.closed || (f.face->number != -1 && TevRayFaceVisible(group, f, central))) *at.list++ = &f;
  group.candidates = {candidates, at.list};
  if (approximateShadows) {
    group.shadowFaces = group.candidates;
  } else {
    TevRayFace** shadowFaces = at.list;
    for (TevRayFace& f : group.faces) *at.list++ = &f;
    group.shadowFaces = {shadowFaces, at.list};
  }
}

// The reach of each face of the group a ray can meet, by its place in the
// group's faces; empty boxes (met by nothing) for the others.
std::vector<TevRayBox> RayFaceReaches(const TevRayGroup& group, double pad) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  TevRayBox empty;
  for (int a = 0; a < 3; ++a) empty.lo[a] = kInfinity, empty.hi[a] = -kInfinity;
  std::vector<TevRayBox> reaches(group.faces.size(), empty);
  for (size_t i = 0; i < group.faces.size(); ++i)
    if (group.faces[i].face->number != -1) reaches[i] = TevRayFaceReach(group.faces[i], pad);
  return reaches;
}

std::unique_ptr<const TevRayFaceTrees> RayFaceTrees(const TevRayGroup& group,
                                                    const std::vector<TevRayBox>& reaches) {
  auto trees = std::make_unique<TevRayFaceTrees>();
  auto build = [&](std::span<TevRayFace* const> faces, TevRayBoxTree& tree) {
    std::vector<TevRayBox> boxes;
    boxes.reserve(faces.size());
    for (const TevRayFace* f : faces) boxes.push_back(reaches[static_cast<size_t>(f - group.faces.data())]);
    tree.Build(boxes);
  };
  build(group.candidates, trees->candidates);
  build(group.shadowFaces, trees->shadowFaces);
  return trees;
}

void RayBuildTrees(TevRayScene& scene) {
  // A hit point is rounded relative to the line's origin too: the eye at
  // the origin, or a light.
  double farthestLight = 0;
  for (const TevRenderLight& light : scene.lights)
    for (double c : {light.position.x, light.position.y, light.position.z})
      if (std::isfinite(c)) farthestLight = std::max(farthestLight, std::fabs(c));
  const double pad = 1e-8 * (1 + farthestLight);
  std::vector<TevRayBox> groupBoxes;
  for (size_t o = 0; o < scene.objects.size(); ++o)
    for (TevRayGroup* group : scene.objects[o]->groups) {
      group->object = scene.objects[o].get();
      group->objectPlace = static_cast<uint32_t>(o);
      const std::vector<TevRayBox> reaches = RayFaceReaches(*group, pad);
      TevRayBox box;
      bool any = false;
      for (size_t i = 0; i < reaches.size(); ++i) {
        if (group->faces[i].face->number == -1) continue;
        for (int a = 0; a < 3; ++a) {
          box.lo[a] = any ? std::min(box.lo[a], reaches[i].lo[a]) : reaches[i].lo[a];
          box.hi[a] = any ? std::max(box.hi[a], reaches[i].hi[a]) : reaches[i].hi[a];
        }
        any = true;
      }
      if (!any) continue;
      if (std::max(group->candidates.size(), group->shadowFaces.size()) > kTevRayFaceTreeMinimum)
        group->faceTrees = RayFaceTrees(*group, reaches);
      scene.searchOrder.push_back(group);
      groupBoxes.push_back(box);
    }
  scene.groupTree.Build(groupBoxes);
}

}  // namespace

void TevRayScene::Prepare(TevRenderScene& scene, const GeoPoint3& eye, const GeoVector3& central,
                          bool approximateShadows, const TevRayPrepareProgress& progress) {
  objects.clear();
  searchOrder.clear();
  groupTree = {};
  lights = scene.lights;
  for (TevRenderLight& light : lights) RayTranslate(&light.position, eye);
  RayCoincidentFaces coincident;
  // The faces step 9 turns to, listed on the way.
  std::vector<TevRayFace*> textured;
  int groupIndex = 0;
  objects.reserve(scene.Objects().size());
  for (size_t o = 0; o < scene.Objects().size(); ++o) {
    const auto& groups = scene.Objects()[o]->groups;
    auto& object = *objects.emplace_back(std::make_unique<TevRayObject>());
    RayObjectCursor at = RaySizeObject(groups, lights.size(), object);
    for (size_t g = 0; g < groups.size(); ++g, ++groupIndex) {
      if (progress) progress(0, static_cast<int>(o), static_cast<int>(g), static_cast<int>(groups.size()));
      TevRayGroup& group = *object.groups[g];
      RayPrepareGroup(*groups[g], group, object, *this, eye, central, approximateShadows, at);
      coincident.File(group, groupIndex);
      for (TevRayFace& f : group.faces)
        if (f.face->texture) textured.push_back(&f);
    }
  }

  // 8. Coincident faces.
  if (progress)
    for (size_t o = 0; o < objects.size(); ++o) {
      const int groups = static_cast<int>(objects[o]->groups.size());
      for (int g = 0; g < groups; ++g) progress(1, static_cast<int>(o), g, groups);
    }
  coincident.Remove();

  // 9. Texture frames: u made unit, v = normal x u.
  for (TevRayFace* f : textured) {
    TevRenderFace& face = *f->face;
    if (!face.texture || face.texture->failed || face.number == -1) continue;
    TevRenderTextureFrame& frame = face.EditFrame();
    TevRenderNormalize3(&frame.u);
    const GeoVector3& u = frame.u;
    const GeoPlane& n = f->plane;
    frame.v = {n.b * u.z - n.c * u.y, n.c * u.x - n.a * u.z, n.a * u.y - n.b * u.x};
  }

  // 10. The box trees, once every face that is left out is known.
  RayBuildTrees(*this);
}
