#pragma once
// The ray caster: one eye ray per pixel from the origin (the scene is
// camera-relative), the nearest face found through the boxes of the
// prepared scene, faces of door and window openings and of transparent
// textures seen through where their texel says so, and the colour of what
// is seen: the face lit by the lights with their fall-off, cones and
// shadows, ambient light and fog; or the ground or the sky. Colours are
// doubles 0 to 255 per channel. Tracing only reads the scene (a door or
// window picture is loaded once, on first use), so many threads may trace
// at once, each with its own TevRayThread.
//
// Eye and shadow rays search the prepared scene's box trees. The trees
// only index: each group handed out still passes the box tests of its
// object and its own, and each face the face test, as in a walk over
// every group in order; of two faces at the same distance the one first in
// that order (objects, groups, candidates) is seen. A shadow ray asks
// whether a face blocks the light; the blocker is kept for the thread's
// next shadow ray from that light, which tests it first and without the
// boxes, so the search keeps the blocker a walk would, the first in the
// order (objects, groups, shadow faces), and stops once no box it meets
// holds an earlier group. The walk itself is kept, for comparison.
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/geometry3d.h"
#include "output/ray_scene.h"
#include "output/render_camera.h"

class TevByteView;
struct TevTexture;

// How the pictures are lit and finished, from the 3D settings.
struct TevRayShading {
  double ambient = 0.3;  // 0.15 at night
  double brightness = 0;
  bool shadows = false;
  bool approximateShadows = false;
  bool night = false;
  bool fog = false;
  double fogMin = 0, fogMax = 0;
  double fogColour[3] = {0, 0, 0};
  double groundOffset = 0;    // ground level - camera z
  double groundNormalZ = 1;   // -1 when the camera is at or below level 0
  GeoPoint3 camera{0, 0, 0};  // absolute, for the ground texture
  bool antiAlias = false;
  bool fastRender = false;
  const TevTexture* groundTexture = nullptr;
  const TevTexture* skyPicture = nullptr;

  // Everything but the two textures from the settings record.
  void Setup(const TevByteView& settings3D);
};

// What one thread keeps while it traces: the face that last shadowed a
// point for each light.
struct TevRayThread {
  struct Occluder {
    const TevRayFace* face = nullptr;
    const TevRayGroup* group = nullptr;
  };
  std::vector<Occluder> occluders;
};

// What an eye ray meets: the nearest face (null for none) at distance
// along the ray, its place in the search order, and whether a glass pane
// nearer than it was passed through.
struct TevRayHit {
  const TevRayFace* face = nullptr;
  const TevRayGroup* group = nullptr;
  double distance = 1.5e200;
  uint64_t order = 0;  // the group's place in the search order, then the candidate's
  double passAt = 1.5e200;
  bool passed = false;
};

// How rays find what they meet: through the box trees, or walking every
// group in order (the plain search the trees must agree with).
enum class TevRaySearch { kTree, kWalk };

// Loads the picture of a door or window symbol; null when none.
class TevRayPictureSource {
 public:
  virtual ~TevRayPictureSource() = default;
  virtual const TevTexture* LoadBitmapTexture(const std::string& symbolName) = 0;
};

class TevRayCaster {
 public:
  TevRayCaster(const TevRayScene& scene, const TevRayShading& shading, const TevRenderCamera& camera,
               TevRayPictureSource* pictures, TevRaySearch search = TevRaySearch::kTree);

  TevRayThread NewThread() const;
  // The raw colours of row y, three doubles a pixel; with fast render odd
  // columns repeat their left neighbour. Shadow caches start afresh each
  // row, so a row comes out the same whichever thread traces it.
  void TraceRow(int y, TevRayThread& thread, double* raw) const;
  // The colour one eye ray (a unit direction) sees.
  void TraceRay(const GeoVector3& d, TevRayThread& thread, double colour[3]) const;

  // The parts, open for tests and benchmarks.
  // What the eye ray along the unit direction meets.
  TevRayHit Nearest(const GeoVector3& d) const;
  // Whether a face lies between the light and a point at distance d along
  // the unit direction from the light; the face numbered f is never one.
  bool InShadow(size_t light, int32_t f, double d, const GeoVector3& direction, TevRayThread& thread) const;
  // Adds the lights, ambient and fog to colour for the base colour at P
  // (face number f, normal N) and finishes it.
  void SumLights(int32_t f, const GeoPoint3& p, const GeoVector3& n, const double base[3], TevRayThread& thread,
                 double colour[3]) const;
  void Background(const GeoVector3& d, TevRayThread& thread, double colour[3]) const;

 private:
  void NearestByTree(const GeoVector3& d, TevRayHit& hit) const;
  void NearestByWalk(const GeoVector3& d, TevRayHit& hit) const;
  // Meets the candidate f of group (at place order in the search) with the
  // eye ray, keeping it in hit when it is nearer, or as near and earlier.
  void Meet(const TevRayFace& f, const TevRayGroup& group, uint64_t order, const GeoVector3& d,
            TevRayHit& hit) const;
  // Whether some face other than the face numbered f and the one skipped
  // blocks the light; the first in the order is kept in blocker.
  bool AnyBlockerByTree(size_t light, int32_t f, double distance, const GeoVector3& d, const TevRayFace* skipped,
                        TevRayThread::Occluder& blocker) const;
  bool AnyBlockerByWalk(size_t light, int32_t f, double distance, const GeoVector3& d, const TevRayFace* skipped,
                        TevRayThread::Occluder& blocker) const;
  // Whether the shadow face of group blocks the light, keeping it then.
  bool BlocksLight(const TevRayFace& face, const TevRayGroup& group, size_t light, int32_t f, double distance,
                   const GeoVector3& d, const TevRayFace* skipped, TevRayThread::Occluder& blocker) const;
  void ShadeHit(const TevRayFace& face, const GeoPoint3& p, const TevRayGroup& group, TevRayThread& thread,
                double colour[3]) const;
  void LightContribution(size_t light, int32_t f, const GeoPoint3& p, const GeoVector3& n, const double base[3],
                         TevRayThread& thread, double colour[3]) const;
  // Whether the line from origin along d meets face inside it at t in [0,
  // d] and, in a group seen through, on a texel that is not a hole.
  bool Blocks(const TevRayFace& face, const TevRayGroup& group, const GeoPoint3& origin, const GeoVector3& d,
              double term, double distance) const;
  // The texel code a ray meets face at P with, for a group seen through
  // (3 lets the ray pass).
  int TexelCode(const TevRayFace& face, const TevRayGroup& group, const GeoPoint3& p) const;
  void LoadPicture(const TevRayGroup& group) const;

  const TevRayScene& scene_;
  const TevRayShading& shading_;
  const TevRenderCamera& camera_;
  TevRayPictureSource* pictures_;
  TevRaySearch search_;
  mutable std::mutex pictureMutex_;
};

// The final step of every pixel: brightness b adds x b / 3 + 40 b to each
// channel; then negatives become 0 and, when a channel is above 255, the
// largest excess is taken from all three (the hue of an overbright colour
// stays).
void TevRayFinalAdjust(double brightness, double colour[3]);

// The texel index of a coordinate along a picture of n texels: the whole
// part, its remainder by n, made positive (a picture repeats mirrored on
// the negative side); far-off coordinates are reduced before they become
// integers.
int TevRayTexelIndex(double texels, int n);

// A texture that may be sampled.
bool TevRayTextureUsable(const TevTexture* texture);
