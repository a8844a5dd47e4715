#pragma once
// The render scene made ready for the ray caster: every coordinate
// camera-relative (each eye ray starts at the origin), boxes for the three
// levels (scene, story object, group), each face's plane, projected outline
// and box, facing normal and texture frame, the distance terms of the
// lights to its plane, and per closed group the shorter list of faces that
// can be seen at all. Faces shared by two closed bodies are left out.
// Last, the box trees the ray caster searches through: one over the
// groups, and in a group of many faces one over its candidates and one
// over its shadow faces; the boxes hold every point a face's test can
// accept, so a search through them finds what a walk over every group
// finds (see output/ray_box_tree.h).
// The preparation changes the render scene in place (translation, numbers
// -1, texture frames), so a scene is prepared once.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "output/ray_box_tree.h"
#include "output/render_scene.h"

// A run of one of its story object's blocks: each block is filled once,
// whole, so the runs never move.
using TevRayPoints = std::span<const GeoPoint2>;

struct TevRayRing {
  TevRayPoints outline;          // projected on its face's axis
  double box[4] = {0, 0, 0, 0};  // min u, min v, max u, max v
  bool rectangle = false;
};

struct TevRayFace {
  TevRenderFace* face = nullptr;
  GeoPlane plane{0, 0, 0, 0};  // unit normal and d, camera-relative
  uint8_t axis = 3;            // the coordinate the projection drops
  TevRayPoints outline;
  double box[4] = {0, 0, 0, 0};
  std::span<const TevRayRing> holes;
  GeoVector3 facingNormal{0, 0, 0};  // the plane's normal turned to the eye
  // Per light: -(n · L + d), so a line from L along D meets the plane at
  // this over (n · D).
  std::span<const double> lightTerms;
};

struct TevRayObject;

// The trees over a large group's faces: items are places in its
// candidates and in its shadow faces.
struct TevRayFaceTrees {
  TevRayBoxTree candidates;
  TevRayBoxTree shadowFaces;
};

struct TevRayGroup {
  TevRenderGroup* group = nullptr;
  const TevRayObject* object = nullptr;  // the story object holding it
  uint32_t objectPlace = 0;              // and its place in the scene
  GeoPoint3 boxMin{1.7e200, 1.7e200, 1.7e200};
  GeoPoint3 boxMax{-1.7e200, -1.7e200, -1.7e200};
  std::span<TevRayFace> faces;                   // every face, in the order added
  std::span<TevRayFace* const> candidates;       // what eye rays test
  std::span<TevRayFace* const> shadowFaces;      // what shadow rays test
  // Only where the group holds more faces than a few.
  std::unique_ptr<const TevRayFaceTrees> faceTrees;
  // A door or window picture is loaded on its first use, once, whichever
  // thread gets there first.
  std::once_flag pictureOnce;
};

// A story object: its groups and everything their runs point into, a few
// blocks an object rather than a few a face.
struct TevRayObject {
  GeoPoint3 boxMin{1.7e200, 1.7e200, 1.7e200};
  GeoPoint3 boxMax{-1.7e200, -1.7e200, -1.7e200};
  std::vector<TevRayGroup*> groups;  // in the order of the scene

  std::unique_ptr<TevRayGroup[]> groupBlock;
  std::vector<TevRayFace> faces;
  std::vector<TevRayFace*> faceLists;  // each group's candidates, then its shadow faces
  std::vector<GeoPoint2> points;       // every outline and hole, back to back
  std::vector<TevRayRing> rings;
  std::vector<double> lightTerms;  // a face's terms, one a light, in turn
};

// Where the preparation is: phase 0 candidates and 1 coincident faces, the
// story object, the group and the object's group count.
using TevRayPrepareProgress = std::function<void(int phase, int object, int group, int groups)>;

class TevRayScene {
 public:
  // Prepares the scene seen from eye looking along central. With
  // approximate shadows the shadow rays test the candidates only.
  void Prepare(TevRenderScene& scene, const GeoPoint3& eye, const GeoVector3& central,
               bool approximateShadows, const TevRayPrepareProgress& progress = {});

  std::vector<std::unique_ptr<TevRayObject>> objects;
  GeoPoint3 boxMin{1.7e200, 1.7e200, 1.7e200};
  GeoPoint3 boxMax{-1.7e200, -1.7e200, -1.7e200};
  std::vector<TevRenderLight> lights;  // camera-relative

  // The groups that hold a face a ray can meet, in the order of the
  // objects and their groups (the search order ties are settled by); the
  // group tree's items are places in it.
  std::vector<const TevRayGroup*> searchOrder;
  TevRayBoxTree groupTree;
};

// Groups of more faces than this get trees over them.
constexpr size_t kTevRayFaceTreeMinimum = 8;

// The point-in-face test on the projected point: outside in any hole (a
// rectangle fills its box), then within the face's box, then a simple
// face holds it, another one when its outline holds it strictly.
bool TevRayFaceContains(const TevRayFace& face, const GeoPoint2& q);

// Whether the line from origin along d meets the box, by the old test:
// across x and y both faces, across z only the lower one, the meeting
// point strictly within the other two ranges, the parameter's sign not
// tested; an axis the line runs along (within 1e-5) is passed only from
// within the box's range on it, and along z never.
bool TevRayMeetsBox(const GeoPoint3& origin, const GeoVector3& d, const GeoPoint3& boxMin, const GeoPoint3& boxMax);

// Whether a face of a closed group can be seen from the eye (the origin):
// some vertex ahead, and, from a point inside it, the outward side (the
// one with an even count of the group's faces) turned to the eye.
bool TevRayFaceVisible(const TevRayGroup& group, const TevRayFace& face, const GeoVector3& central);
