#include "output/ray_scene.h"

#include <algorithm>
#include <cmath>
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

template <typename Points>
void RayProject(uint8_t axis, const Points& points, std::vector<GeoPoint2>* out, double box[4]) {
  out->resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) TevProjectPointToPlane(axis, points[i], &(*out)[i]);
  GeoNormalizePolygon(GEO_POLYGON_CCW, out->data(), static_cast<int>(out->size()));
  box[0] = box[1] = 1.7e200;
  box[2] = box[3] = -1.7e200;
  for (const GeoPoint2& p : *out) {
    RayGrow(p.x, &box[0], &box[2]);
    RayGrow(p.y, &box[1], &box[3]);
  }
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

void TevRayScene::Prepare(TevRenderScene& scene, const GeoPoint3& eye, const GeoVector3& central,
                          bool approximateShadows, const TevRayPrepareProgress& progress) {
  objects.clear();
  lights = scene.lights;
  // 1. Everything camera-relative.
  for (TevRenderLight& light : lights) RayTranslate(&light.position, eye);
  for (const auto& object : scene.Objects()) {
    auto ray = std::make_unique<TevRayObject>();
    for (const auto& group : object->groups) {
      auto rayGroup = std::make_unique<TevRayGroup>();
      rayGroup->group = group.get();
      // Every group that may read its picture frame: openings, and groups
      // of transparent textures.
      if (group->HasExtra() || group->transparent) RayTranslate(&group->EditPicture().origin, eye);
      rayGroup->faces.resize(group->faces.size());
      for (size_t i = 0; i < group->faces.size(); ++i) {
        TevRenderFace& face = *group->faces[i];
        rayGroup->faces[i].face = &face;
        for (GeoPoint3& p : face.vertices) RayTranslate(&p, eye);
        for (auto& hole : face.Holes())
          for (GeoPoint3& p : hole->vertices) RayTranslate(&p, eye);
        if (face.texture) RayTranslate(&face.EditFrame().origin, eye);
        // 2. Boxes over the face vertices.
        for (const GeoPoint3& p : face.vertices) {
          RayGrow3(p, &rayGroup->boxMin, &rayGroup->boxMax);
          RayGrow3(p, &ray->boxMin, &ray->boxMax);
          RayGrow3(p, &boxMin, &boxMax);
        }
      }
      ray->groups.push_back(std::move(rayGroup));
    }
    objects.push_back(std::move(ray));
  }

  for (auto& object : objects)
    for (auto& group : object->groups)
      for (TevRayFace& f : group->faces) {
        TevRenderFace& face = *f.face;
        // 3. Planes and the lights' distance terms.
        if (face.number == -1) continue;
        if (!TevRenderFacePlane(face, &f.plane)) {
          face.number = -1;
          continue;
        }
        f.lightTerms.resize(lights.size());
        for (size_t k = 0; k < lights.size(); ++k) {
          const GeoPoint3& l = lights[k].position;
          f.lightTerms[k] = -(f.plane.a * l.x + f.plane.b * l.y + f.plane.c * l.z + f.plane.d);
        }
        // 4, 5. Projection on the dominant axis, projected boxes.
        f.axis = TevRenderDominantAxis(f.plane);
        RayProject(f.axis, face.vertices, &f.outline, f.box);
        const auto& holes = face.Holes();
        f.holes.resize(holes.size());
        for (size_t k = 0; k < holes.size(); ++k) {
          RayProject(f.axis, holes[k]->vertices, &f.holes[k].outline, f.holes[k].box);
          f.holes[k].rectangle = holes[k]->rectangle;
        }
        // 6. The normal turned towards the eye.
        GeoVector3 n{f.plane.a, f.plane.b, f.plane.c};
        f.facingNormal = RayDot(face.vertices[0], n) > 1e-7 ? GeoVector3{-n.x, -n.y, -n.z} : n;
      }

  ChooseCandidates(central, approximateShadows, progress);
  RemoveCoincidentFaces(progress);

  // 9. Texture frames: u made unit, v = normal x u.
  for (auto& object : objects)
    for (auto& group : object->groups)
      for (TevRayFace& f : group->faces) {
        TevRenderFace& face = *f.face;
        if (!face.texture || face.texture->failed || face.number == -1) continue;
        TevRenderTextureFrame& frame = face.EditFrame();
        TevRenderNormalize3(&frame.u);
        const GeoVector3& u = frame.u;
        const GeoPlane& n = f.plane;
        frame.v = {n.b * u.z - n.c * u.y, n.c * u.x - n.a * u.z, n.a * u.y - n.b * u.x};
      }
}

void TevRayScene::ChooseCandidates(const GeoVector3& central, bool approximateShadows,
                                   const TevRayPrepareProgress& progress) {
  for (size_t o = 0; o < objects.size(); ++o) {
    auto& groups = objects[o]->groups;
    for (size_t g = 0; g < groups.size(); ++g) {
      TevRayGroup& group = *groups[g];
      if (progress) progress(0, static_cast<int>(o), static_cast<int>(g), static_cast<int>(groups.size()));
      group.candidates.clear();
      for (TevRayFace& f : group.faces) {
        if (!group.group->closed) group.candidates.push_back(&f);
        else if (f.face->number != -1 && TevRayFaceVisible(group, f, central)) group.candidates.push_back(&f);
      }
      group.shadowFaces.clear();
      if (approximateShadows) {
        group.shadowFaces = group.candidates;
      } else {
        for (TevRayFace& f : group.faces) group.shadowFaces.push_back(&f);
      }
    }
  }
}

void TevRayScene::RemoveCoincidentFaces(const TevRayPrepareProgress& progress) {
  // Faces of the groups of 1 to 30 faces, filed in cells by their lowest
  // corner: two faces that coincide lie within the tolerance there, so
  // with cells wider than it they sit in neighbouring cells.
  struct Entry {
    GeoPoint3 low;
    int group;
    int index;
    TevRayGroup* owner;
  };
  std::vector<Entry> entries;
  double largest = 0;
  int groupIndex = 0;
  for (size_t o = 0; o < objects.size(); ++o) {
    auto& groups = objects[o]->groups;
    for (size_t g = 0; g < groups.size(); ++g, ++groupIndex) {
      if (progress) progress(1, static_cast<int>(o), static_cast<int>(g), static_cast<int>(groups.size()));
      TevRayGroup& group = *groups[g];
      if (group.faces.empty() || group.faces.size() > 30) continue;
      for (size_t i = 0; i < group.faces.size(); ++i) {
        const TevRenderFace& face = *group.faces[i].face;
        if (face.number == -1 || face.vertices.empty()) continue;
        GeoPoint3 low = RayLowest(face);
        largest = std::max({largest, std::fabs(low.x), std::fabs(low.y), std::fabs(low.z)});
        entries.push_back({low, groupIndex, static_cast<int>(i), &group});
      }
    }
  }
  const double cell = std::max(1e-2, 4 * (1e-4 + 1e-4 * largest));
  auto key = [cell](double v) { return static_cast<int64_t>(std::floor(v / cell)); };
  auto pack = [](int64_t x, int64_t y, int64_t z) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
           static_cast<uint64_t>(z) * 0x165667B19E3779F9ull;
  };
  // The cells as one sorted list of (cell, entry): no list per cell.
  std::vector<std::pair<uint64_t, int>> cells(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    cells[i] = {pack(key(entries[i].low.x), key(entries[i].low.y), key(entries[i].low.z)), static_cast<int>(i)};
  std::sort(cells.begin(), cells.end());

  // Every pair that coincides, in either order, then handled in the order
  // of a walk over first group, second group, first face, second face: a
  // face once left out matches no more.
  struct Match {
    int firstGroup, secondGroup, firstIndex, secondIndex;
    TevRayGroup* first;
    TevRayGroup* second;
  };
  std::vector<Match> matches;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    // Only the cells within the tolerance of its corner: mostly its own.
    auto reach = [](double v) { return 2e-4 + 2e-4 * std::fabs(v); };
    const int64_t x0 = key(a.low.x - reach(a.low.x)), x1 = key(a.low.x + reach(a.low.x));
    const int64_t y0 = key(a.low.y - reach(a.low.y)), y1 = key(a.low.y + reach(a.low.y));
    const int64_t z0 = key(a.low.z - reach(a.low.z)), z1 = key(a.low.z + reach(a.low.z));
    for (int64_t cx = x0; cx <= x1; ++cx)
      for (int64_t cy = y0; cy <= y1; ++cy)
        for (int64_t cz = z0; cz <= z1; ++cz) {
          const uint64_t cellKey = pack(cx, cy, cz);
          auto first = std::lower_bound(cells.begin(), cells.end(), std::pair<uint64_t, int>{cellKey, -1});
          for (auto it = first; it != cells.end() && it->first == cellKey; ++it) {
            const int j = it->second;
            const Entry& b = entries[j];
            // Each pair once; a face counts only under its own cell.
            if (static_cast<size_t>(j) <= i || a.group == b.group) continue;
            if (key(b.low.x) != cx || key(b.low.y) != cy || key(b.low.z) != cz) continue;
            const TevRenderFace& fa = *a.owner->faces[a.index].face;
            const TevRenderFace& fb = *b.owner->faces[b.index].face;
            if (RayFacesCoincide(fa, fb)) matches.push_back({a.group, b.group, a.index, b.index, a.owner, b.owner});
            if (RayFacesCoincide(fb, fa)) matches.push_back({b.group, a.group, b.index, a.index, b.owner, a.owner});
          }
        }
  }
  std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return std::tie(a.firstGroup, a.secondGroup, a.firstIndex, a.secondIndex) <
           std::tie(b.firstGroup, b.secondGroup, b.firstIndex, b.secondIndex);
  });
  for (const Match& m : matches) {
    TevRenderFace& a = *m.first->faces[m.firstIndex].face;
    TevRenderFace& b = *m.second->faces[m.secondIndex].face;
    if (a.number == -1 || b.number == -1) continue;
    if (m.first->group->closed) a.number = -1;
    if (m.second->group->closed) b.number = -1;
  }
}
