/*
 * Computes the raw colour of each pixel by following one ray from the camera, which is the origin
 * of all coordinates here. TraceRow sends each ray to TraceRay, which finds the nearest face by a
 * plain walk or through the box trees, then shades that face or falls back to ground, fog or sky.
 * Shading picks a base colour, adds each light that reaches the point, then ambient light, fog and
 * the final brightness. Both searches must give the same answers, so they share the same face
 * tests and the same order for ties. The caster is shared between threads; what changes from point
 * to point lives in the TevRayThread, and opening pictures are loaded once under a guard.
 */
#include "output/ray_caster.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/color_index.h"
#include "model/byte_block.h"
#include "model/general_settings.h"
#include "output/texture.h"

namespace {

double CastDot(const GeoVector3& a, const GeoVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

int CastSample(const TevTexture& texture, double column, double row, double colour[3]) {
  return texture.Sample(TevRayTexelIndex(column, texture.width), TevRayTexelIndex(row, texture.height), &colour[0],
                        &colour[1], &colour[2]);
}

// The texel of a face's own texture: it repeats every size along the
// face's texture axes.
int CastFaceTexel(const TevRenderFace& face, const GeoPoint3& p, double colour[3]) {
  const TevTexture& t = *face.texture;
  const TevRenderTextureFrame& frame = face.Frame();
  GeoVector3 r{p.x - frame.origin.x, p.y - frame.origin.y, p.z - frame.origin.z};
  return CastSample(t, CastDot(r, frame.u) / t.sizeU * t.width, CastDot(r, frame.v) / t.sizeV * t.height, colour);
}

// The texel of a door or window picture: it covers the opening once.
int CastPictureTexel(const TevTexture& t, const TevRenderGroup& g, const GeoPoint3& p, double colour[3]) {
  const TevRenderPicture& picture = g.Picture();
  const GeoPoint3& o = picture.origin;
  return CastSample(t, t.width * ((p.x - o.x) * picture.u.x + (p.y - o.y) * picture.u.y),
                    (p.z - o.z) * picture.v.z * t.height, colour);
}

// Whether a line meets the box of a group's story object, each object
// tested once a line (the first 64; the others every time).
class CastObjectTest {
 public:
  // With fewer than two objects the object test is skipped and Meets lets every group through to
  // its own box test. The origin and direction are held by reference, so both must outlive this
  // object.
  CastObjectTest(const TevRayScene& scene, const GeoPoint3& origin, const GeoVector3& d)
      : origin_(origin), d_(d), needed_(scene.objects.size() >= 2) {}
  bool Meets(const TevRayGroup& group) {
    if (!needed_) return true;
    const uint32_t place = group.objectPlace;
    if (place >= 64) return TevRayMeetsBox(origin_, d_, group.object->boxMin, group.object->boxMax);
    const uint64_t bit = uint64_t{1} << place;
    if (!(known_ & bit)) {
      known_ |= bit;
      if (TevRayMeetsBox(origin_, d_, group.object->boxMin, group.object->boxMax)) met_ |= bit;
    }
    return (met_ & bit) != 0;
  }

 private:
  const GeoPoint3& origin_;
  const GeoVector3& d_;
  bool needed_;
  // One bit per object place: known_ says the box was tested for this line, met_ holds the
  // outcome. A miss therefore sets only known_ and is not tested again.
  uint64_t known_ = 0, met_ = 0;
};

}  // namespace

void TevRayShading::Setup(const TevByteView& s) {
  using F = TevSettings3D;
  night = s.Flag(F::Night);
  ambient = night ? 0.15 : 0.3;
  brightness = s.Double(F::Brightness);
  shadows = s.Flag(F::Shadows);
  approximateShadows = s.Flag(F::ApproximateShadows);
  antiAlias = s.Flag(F::AntiAliasing);
  fastRender = s.Flag(F::FastRender);
  camera = {s.Double(F::Viewpoint), s.Double(F::Viewpoint + 8), s.Double(F::Viewpoint + 16)};
  // Relative to the camera like all other heights: ground at 0 and a camera at 170 give -170. The
  // normal is turned towards the side the camera is on.
  groundOffset = s.Double(F::GroundLevel) - camera.z;
  groundNormalZ = camera.z > 0 ? 1 : -1;
  uint8_t r = 0, g = 0, b = 0;
  TevColorIndexToRgb(s.Int(F::FogColor), &r, &g, &b);
  double factor = night ? 0.1 : 1;
  fogColour[0] = r * factor, fogColour[1] = g * factor, fogColour[2] = b * factor;
  fogMin = s.Double(F::FogMinDistance);
  fogMax = s.Double(F::FogMaxDistance);
  // The minimum must lie below the maximum by more than a rounding margin, because SumLights
  // divides by their difference.
  fog = s.Flag(F::Fog) && fogMax > 1e-7 && fogMin > 1e-7 && fogMin + 1e-7 + 1e-7 * std::fabs(fogMin) < fogMax;
}

// Brightens or darkens a colour, then brings it into range. With b = 0.3 a channel of 100 becomes
// 100 + 10 + 12 = 122. An overshoot is taken off all three channels alike: with b = 0, (300, 200,
// 100) becomes (255, 155, 55).
void TevRayFinalAdjust(double b, double c[3]) {
  double excess = 0;
  for (int i = 0; i < 3; ++i) {
    c[i] = c[i] + c[i] * b / 3 + 40 * b;
    if (c[i] < 0) c[i] = 0;
    excess = std::max(excess, c[i] - 255);
  }
  if (excess > 0)
    for (int i = 0; i < 3; ++i) c[i] = std::max(0.0, c[i] - excess);
}

// Wraps a texel position into 0 .. n - 1. The sign is dropped after the remainder, so negative
// positions run mirrored: with n = 64, -70.5 is cut to -70, leaves -6 and gives 6. Infinite or
// undefined positions give 0, since converting them to int would be undefined.
int TevRayTexelIndex(double texels, int n) {
  if (n <= 0) return 0;
  double whole = std::trunc(texels);
  if (!std::isfinite(whole)) return 0;
  return static_cast<int>(std::fabs(std::fmod(whole, n)));
}

bool TevRayTextureUsable(const TevTexture* t) { return t && !t->failed && t->width > 0 && t->height > 0; }

TevRayCaster::TevRayCaster(const TevRayScene& scene, const TevRayShading& shading, const TevRenderCamera& camera,
                           TevRayPictureSource* pictures, TevRaySearch search)
    : scene_(scene), shading_(shading), camera_(camera), pictures_(pictures), search_(search) {}

TevRayThread TevRayCaster::NewThread() const {
  TevRayThread thread;
  // One remembered blocker per light, indexed by the light's number; InShadow relies on this size.
  thread.occluders.resize(scene_.lights.size());
  return thread;
}

void TevRayCaster::TraceRow(int y, TevRayThread& thread, double* raw) const {
  // The remembered blockers can influence a shadow answer, so each row starts without them.
  // Otherwise a row's colours would depend on which rows this thread happened to trace before.
  std::fill(thread.occluders.begin(), thread.occluders.end(), TevRayThread::Occluder{});
  for (int x = 0; x < camera_.width; ++x) {
    double* c = raw + 3 * x;
    // Fast rendering traces even columns only and repeats each in the odd column to its right; an
    // odd x is at least 1, so the pixel to the left exists.
    if (shading_.fastRender && (x & 1)) {
      std::copy(c - 3, c, c);
      continue;
    }
    TraceRay(camera_.PrimaryRay(x, y), thread, c);
  }
}

void TevRayCaster::LoadPicture(const TevRayGroup& group) const {
  // Threads meeting the same opening wait here until its faces are filled in, so none reads a
  // texture pointer while it is being written. The inner mutex is still needed, because different
  // groups may call the picture source at the same time.
  std::call_once(const_cast<TevRayGroup&>(group).pictureOnce, [&] {
    TevRenderGroup& g = *group.group;
    if (g.pictureLoaded) return;
    const TevTexture* picture = nullptr;
    const std::string& name = g.Picture().name;
    if (pictures_ && !name.empty()) {
      std::lock_guard<std::mutex> lock(pictureMutex_);
      picture = pictures_->LoadBitmapTexture(name);
    }
    // Every face of the opening shows it, whichever a ray met first.
    for (const TevRayFace& f : group.faces)
      if (f.face->number != -1 && !f.face->texture) f.face->texture = picture;
    g.pictureLoaded = true;
  });
}

// Tells what the opening's picture shows at p. Code 3 means the ray goes through, and an unusable
// picture counts as that too, so such an opening neither stops a ray nor casts a shadow.
int TevRayCaster::TexelCode(const TevRayFace& face, const TevRayGroup& group, const GeoPoint3& p) const {
  LoadPicture(group);
  const TevTexture* t = face.face->texture;
  if (!TevRayTextureUsable(t)) return 3;
  double colour[3];
  if (t->transparentKind) return CastFaceTexel(*face.face, p, colour);
  return CastPictureTexel(*t, *group.group, p, colour);
}

void TevRayCaster::Meet(const TevRayFace& f, const TevRayGroup& group, uint64_t order, const GeoVector3& d,
                        TevRayHit& hit) const {
  if (f.face->number == -1) return;
  // With the ray starting at the origin, a point t * d lies on the plane when t * c + plane.d = 0.
  // For the plane z = -170 (normal 0, 0, 1 and d = 170) and d.z = -0.8, t is -170 / -0.8 = 212.5.
  // A ray nearly parallel to the plane is dropped before the division.
  double c = d.x * f.plane.a + d.y * f.plane.b + d.z * f.plane.c;
  if (std::fabs(c) < 1e-5) return;
  double t = -f.plane.d / c;
  // As near as the face kept, only one earlier in the order takes its
  // place (a walk in order never sees one).
  if (t < 0 || t > hit.distance || (t == hit.distance && (!hit.face || order > hit.order))) return;
  GeoPoint3 p{t * d.x, t * d.y, t * d.z};
  GeoPoint2 q;
  TevProjectPointToPlane(f.axis, p, &q);
  if (!TevRayFaceContains(f, q)) return;
  if (group.group->transparent && TexelCode(f, group, p) == 3) {
    // Glass: seen through, but it tints what lies behind.
    const TevTexture* t3 = f.face->texture;
    // The nearest glass is remembered apart from the nearest solid face, as a farther wall may
    // still be found. TraceRay later checks that the glass really lies in front of it. The texture
    // pointer may be read here because TexelCode has loaded the picture.
    if (t < hit.distance && t < hit.passAt && t3 && !t3->transparentKind) hit.passAt = t, hit.passed = true;
    return;
  }
  hit.distance = t, hit.face = &f, hit.group = &group, hit.order = order;
}

// Tests groups in scene order, giving each face an order number with the group's place in the
// upper 32 bits and the candidate's index in the lower 32. Candidate 5 of group 2 thus comes after
// everything in group 1.
void TevRayCaster::NearestByWalk(const GeoVector3& d, TevRayHit& hit) const {
  const GeoPoint3 origin{0, 0, 0};
  bool testObjects = scene_.objects.size() >= 2;
  uint64_t place = 0;
  for (const auto& object : scene_.objects) {
    if (testObjects && !TevRayMeetsBox(origin, d, object->boxMin, object->boxMax)) {
      // Groups of a skipped object still use up their places; otherwise later groups would be
      // numbered differently from the places the tree search uses.
      place += object->groups.size();
      continue;
    }
    for (const auto& group : object->groups) {
      const uint64_t groupOrder = place++ << 32;
      if (!TevRayMeetsBox(origin, d, group->boxMin, group->boxMax)) continue;
      for (size_t i = 0; i < group->candidates.size(); ++i) Meet(*group->candidates[i], *group, groupOrder | i, d, hit);
    }
  }
}

void TevRayCaster::NearestByTree(const GeoVector3& d, TevRayHit& hit) const {
  const GeoPoint3 origin{0, 0, 0};
  const TevRayLine line(origin, d);
  CastObjectTest objects(scene_, origin, d);
  // Read anew during the search, so each nearer hit at once shortens the stretch in which boxes
  // are still opened, in the group tree and in a group's own face tree.
  auto limit = [&] { return hit.distance; };
  scene_.groupTree.Search(line, limit, [&](uint32_t place) {
    const TevRayGroup& group = *scene_.searchOrder[place];
    if (!objects.Meets(group)) return false;
    // The walk's own object and box tests are repeated after the tree's, so a group is let through
    // on the same conditions in both searches. The tree delivers groups out of order, which is why
    // Meet settles equal distances by the order number.
    if (!TevRayMeetsBox(origin, d, group.boxMin, group.boxMax)) return false;
    const uint64_t groupOrder = uint64_t{place} << 32;
    if (group.faceTrees) {
      group.faceTrees->candidates.Search(line, limit, [&](uint32_t i) {
        Meet(*group.candidates[i], group, groupOrder | i, d, hit);
        return false;
      });
    } else {
      for (size_t i = 0; i < group.candidates.size(); ++i) Meet(*group.candidates[i], group, groupOrder | i, d, hit);
    }
    return false;
  });
}

TevRayHit TevRayCaster::Nearest(const GeoVector3& d) const {
  TevRayHit hit;
  if (!TevRayMeetsBox({0, 0, 0}, d, scene_.boxMin, scene_.boxMax)) return hit;
  if (search_ == TevRaySearch::kTree) NearestByTree(d, hit);
  else NearestByWalk(d, hit);
  return hit;
}

void TevRayCaster::TraceRay(const GeoVector3& d, TevRayThread& thread, double colour[3]) const {
  colour[0] = colour[1] = colour[2] = 0;
  const TevRayHit hit = Nearest(d);
  const double nearest = hit.distance;
  // Glass in front of what is seen adds a little blue before shading, and the light sums are added
  // on top of it.
  if (hit.passed && hit.passAt < nearest) colour[2] += 25;
  // A hit at or below ground level is hidden by the ground: with a ground offset of -170, a hit at
  // z = -200 goes to Background instead.
  if (hit.face && nearest * d.z > shading_.groundOffset) {
    ShadeHit(*hit.face, {nearest * d.x, nearest * d.y, nearest * d.z}, *hit.group, thread, colour);
    return;
  }
  Background(d, thread, colour);
}

void TevRayCaster::ShadeHit(const TevRayFace& f, const GeoPoint3& p, const TevRayGroup& group, TevRayThread& thread,
                            double colour[3]) const {
  const TevRenderFace& face = *f.face;
  double base[3] = {static_cast<double>(face.red), static_cast<double>(face.green), static_cast<double>(face.blue)};
  const TevRenderGroup& g = *group.group;
  // An opening's picture is read only once it is surely loaded.
  if (g.transparent) LoadPicture(group);
  // Walls, and openings whose texture has a transparent kind, repeat the texture by its size;
  // other openings stretch one picture over themselves. Where no usable texel is found the face's
  // plain colour stays.
  if ((face.texture && face.texture->transparentKind) || !g.transparent) {
    if (TevRayTextureUsable(face.texture)) CastFaceTexel(face, p, base);
  } else {
    if (TevRayTextureUsable(face.texture)) {
      double texel[3];
      int code = CastPictureTexel(*face.texture, g, p, texel);
      if (code != 0 && code != 3) {
        std::copy(texel, texel + 3, base);
      } else if (code == 0) {
        base[0] = 0, base[1] = 0, base[2] = 128;
        const TevRenderPicture& picture = g.Picture();
        if (TevRayTextureUsable(picture.openGlPicture)) {
          // The wall's own texture through the opening's sheet.
          const TevTexture& t = *picture.openGlPicture;
          // The picture's axes are scaled to cover the opening once. Made unit length, they
          // measure real distances, so dividing by the texture's size repeats it at its natural
          // scale.
          GeoVector3 u = picture.u, v = picture.v;
          TevRenderNormalize3(&u);
          TevRenderNormalize3(&v);
          const GeoPoint3& o = picture.origin;
          CastSample(t, ((p.x - o.x) * u.x + (p.y - o.y) * u.y) / t.sizeU * t.width,
                     (p.z - o.z) * v.z / t.sizeV * t.height, base);
        }
      }
    }
  }
  SumLights(face.number, p, f.facingNormal, base, thread, colour);
}

void TevRayCaster::SumLights(int32_t f, const GeoPoint3& p, const GeoVector3& n, const double base[3],
                             TevRayThread& thread, double colour[3]) const {
  for (size_t k = 0; k < scene_.lights.size(); ++k) LightContribution(k, f, p, n, base, thread, colour);
  for (int i = 0; i < 3; ++i) colour[i] += shading_.ambient * base[i];
  if (shading_.fog) {
    // The point is relative to the camera, so its length is the viewing distance. With fog from
    // 1000 to 5000, a point 2000 away gets w = 0.25: three quarters of its own colour and one
    // quarter fog.
    double h = std::sqrt(CastDot(p, p));
    if (h > shading_.fogMin) {
      double w = h >= shading_.fogMax ? 1 : (h - shading_.fogMin) / (shading_.fogMax - shading_.fogMin);
      for (int i = 0; i < 3; ++i) colour[i] = (1 - w) * colour[i] + w * shading_.fogColour[i];
    }
  }
  TevRayFinalAdjust(shading_.brightness, colour);
}

void TevRayCaster::LightContribution(size_t k, int32_t f, const GeoPoint3& p, const GeoVector3& n,
                                     const double base[3], TevRayThread& thread, double colour[3]) const {
  const TevRenderLight& light = scene_.lights[k];
  const GeoPoint3& l = light.position;
  GeoVector3 d{p.x - l.x, p.y - l.y, p.z - l.z};
  double length = std::sqrt(CastDot(d, d));
  if (length <= 0) return;
  d = {d.x / length, d.y / length, d.z / length};
  double distance;
  // Recovers the distance from an axis the direction clearly moves along. As d has unit length, z
  // must be close to 1 or -1 when x and y are both tiny, so the last division is sound.
  if (std::fabs(d.x) > 1e-5) distance = (p.x - l.x) / d.x;
  else if (std::fabs(d.y) > 1e-5) distance = (p.y - l.y) / d.y;
  else distance = (p.z - l.z) / d.z;
  if (distance > light.range) return;
  // The cosine between the face's normal and the way back to the light; below zero the light is
  // behind the face and adds nothing.
  double c = -CastDot(d, n);
  if (c < 0) return;
  // Falls with the square of the distance up to a cap: an intensity of 500 gives 0.6 at distance
  // 500, while at 250 it would give 2.4 and is held at 1.2.
  double k2 = 0.6 * (light.intensity / distance) * (light.intensity / distance);
  if (k2 > 1.2) k2 = 1.2;
  if (light.kind == 1 || light.kind == 2) {
    // The cosine of the angle off the light's axis. Kinds 1 and 2 fade with its power, and kind 2
    // also ends sharply at the cone's edge.
    double e = CastDot(d, light.direction);
    if (e <= 0 || (light.kind == 2 && e <= light.coneCosine)) return;
    k2 *= std::pow(e, light.exponent);
  } else if (light.kind != 0) {
    return;
  }
  // The search comes after all cheaper rejections. It also updates the remembered blocker, so
  // moving it would change which blocker later points try first.
  if (shading_.shadows && InShadow(k, f, distance, d, thread)) return;
  const double factors[3] = {light.red, light.green, light.blue};
  for (int i = 0; i < 3; ++i) colour[i] += c * base[i] * k2 * factors[i];
}

// Tells whether a face stops the light between o and distance. The term is the plane's part of the
// division that depends only on o, so it must be the one stored for this very light.
bool TevRayCaster::Blocks(const TevRayFace& f, const TevRayGroup& group, const GeoPoint3& o, const GeoVector3& d,
                          double term, double distance) const {
  double e = d.x * f.plane.a + d.y * f.plane.b + d.z * f.plane.c;
  if (std::fabs(e) < 1e-5) return false;
  double t = term / e;
  if (t < 0 || t > distance) return false;
  GeoPoint3 p{o.x + t * d.x, o.y + t * d.y, o.z + t * d.z};
  GeoPoint2 q;
  TevProjectPointToPlane(f.axis, p, &q);
  if (!TevRayFaceContains(f, q)) return false;
  return !group.group->transparent || TexelCode(f, group, p) != 3;
}

bool TevRayCaster::BlocksLight(const TevRayFace& face, const TevRayGroup& group, size_t k, int32_t f,
                               double distance, const GeoVector3& d, const TevRayFace* skipped,
                               TevRayThread::Occluder& blocker) const {
  int32_t number = face.face->number;
  // The lit face must not shade itself, and the skipped one has already failed for this point.
  if (number == -1 || number == f || &face == skipped) return false;
  if (!Blocks(face, group, scene_.lights[k].position, d, face.lightTerms[k], distance)) return false;
  blocker = {&face, &group};
  return true;
}

bool TevRayCaster::AnyBlockerByWalk(size_t k, int32_t f, double distance, const GeoVector3& d,
                                    const TevRayFace* skipped, TevRayThread::Occluder& blocker) const {
  const GeoPoint3& l = scene_.lights[k].position;
  bool testObjects = scene_.objects.size() >= 2;
  for (const auto& object : scene_.objects) {
    if (testObjects && !TevRayMeetsBox(l, d, object->boxMin, object->boxMax)) continue;
    for (const auto& group : object->groups) {
      if (!TevRayMeetsBox(l, d, group->boxMin, group->boxMax)) continue;
      for (const TevRayFace* face : group->shadowFaces)
        if (BlocksLight(*face, *group, k, f, distance, d, skipped, blocker)) return true;
    }
  }
  return false;
}

bool TevRayCaster::AnyBlockerByTree(size_t k, int32_t f, double distance, const GeoVector3& d,
                                    const TevRayFace* skipped, TevRayThread::Occluder& blocker) const {
  const GeoPoint3& l = scene_.lights[k].position;
  const TevRayLine line(l, d);
  CastObjectTest objects(scene_, l, d);
  // Each blocker found comes earlier in the order than the last, so the
  // one kept in the end is the walk's.
  const uint32_t first = scene_.groupTree.First(line, distance, [&](uint32_t place) {
    const TevRayGroup& group = *scene_.searchOrder[place];
    if (!objects.Meets(group)) return false;
    if (!TevRayMeetsBox(l, d, group.boxMin, group.boxMax)) return false;
    if (group.faceTrees)
      return group.faceTrees->shadowFaces.First(line, distance, [&](uint32_t i) {
        return BlocksLight(*group.shadowFaces[i], group, k, f, distance, d, skipped, blocker);
      }) != TevRayBoxTree::kNoItem;
    for (const TevRayFace* face : group.shadowFaces)
      if (BlocksLight(*face, group, k, f, distance, d, skipped, blocker)) return true;
    return false;
  });
  return first != TevRayBoxTree::kNoItem;
}

// Tries the face that last blocked this light first, since neighbouring points often share a
// blocker, and searches the scene only if it fails. When the search finds nothing, the old blocker
// is kept for the next point.
bool TevRayCaster::InShadow(size_t k, int32_t f, double distance, const GeoVector3& d, TevRayThread& thread) const {
  const GeoPoint3& l = scene_.lights[k].position;
  if (!TevRayMeetsBox(l, d, scene_.boxMin, scene_.boxMax)) return false;
  TevRayThread::Occluder& cached = thread.occluders[k];
  if (cached.face && cached.face->face->number != f &&
      Blocks(*cached.face, *cached.group, l, d, cached.face->lightTerms[k], distance))
    return true;
  // Whether any other face blocks the light. The one kept for the next
  // point is tested there without the boxes of its group and object, so
  // which it is can change that point's answer: both searches keep the
  // first in the walk's order.
  const TevRayFace* skipped = cached.face;
  // The search writes its find into cached, which is why the face to skip was copied out
  // beforehand.
  if (search_ == TevRaySearch::kTree) return AnyBlockerByTree(k, f, distance, d, skipped, cached);
  return AnyBlockerByWalk(k, f, distance, d, skipped, cached);
}

void TevRayCaster::Background(const GeoVector3& d, TevRayThread& thread, double colour[3]) const {
  // The ground: the plane z = ground offset, camera-relative.
  if (std::fabs(d.z) >= 1e-5) {
    // With a ground offset of -170, a ray with d.z = -0.5 meets the ground at t = 340, while a
    // rising ray gives a negative t and goes on to the sky.
    double t = shading_.groundOffset / d.z;
    if (t >= 0) {
      GeoPoint3 g{t * d.x, t * d.y, t * d.z};
      double base[3] = {0, 135, 16};
      if (const TevTexture* tex = shading_.groundTexture; TevRayTextureUsable(tex))
        CastSample(*tex, (g.x + shading_.camera.x - 10000) / tex->sizeU * tex->width,
                   (g.y + shading_.camera.y - 10000) / tex->sizeV * tex->height, base);
      // SumLights already applies fog and the final adjustment, so this path must return before
      // the adjustment at the end.
      SumLights(0, g, {0, 0, shading_.groundNormalZ}, base, thread, colour);
      return;
    }
  }
  if (shading_.fog) {
    std::copy(shading_.fogColour, shading_.fogColour + 3, colour);
  } else {
    if (const TevTexture* sky = shading_.skyPicture; TevRayTextureUsable(sky)) {
      double angle = TevLineAngle(d.x, d.y, 0, 0);
      CastSample(*sky, angle / 360 * sky->width, sky->height * std::fabs(d.z), colour);
    } else {
      // Without a sky picture the colour shades from (0, 160, 230) at the horizon to (0, 110, 150)
      // straight up; it is added, so a glass tint already in the colour is kept.
      colour[1] += 160 - 50 * d.z;
      colour[2] += 230 - 80 * d.z;
    }
    // Only the sky is darkened here; the fog colour had its night factor applied in Setup.
    if (shading_.night)
      for (int i = 0; i < 3; ++i) colour[i] *= 0.25;
  }
  TevRayFinalAdjust(shading_.brightness, colour);
}
