#pragma once
// The polygon model of the building that sections are cut from: one
// object per entity, each a set of planar faces in 3D with holes, extra
// lines and per-edge visibility. Entities fill it through BuildMesh and
// never read it back; the section generator then cuts, projects and hides
// it. Units are metres; until the generator turns the model, x and y are
// the plan's and z the absolute height.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "core/point_in_polygon.h"

struct TevEntityOutline;
class TEV_FACE_MODEL;
struct TevFaceModelObject;
struct TevFaceModelFace;

// Face numbers: 0 until the face is added, then unique in the model; a
// face that cannot bound anything is discarded when added and every later
// step ignores it.
constexpr int32_t TEV_FACE_UNNUMBERED = 0;
constexpr int32_t TEV_FACE_DISCARDED = -1;

// Face kinds: the colour class of a face's extra lines. Doors and windows
// give their cut face kind 1 and their side faces kind 2.
enum : uint8_t {
  TEV_FACE_KIND_PLAIN = 0,  // lines in the depth colour
  TEV_FACE_KIND_OPENING_CUT = 1,
  TEV_FACE_KIND_OPENING_SIDE = 2,
};

// Hatch and join classes of an object.
enum : int32_t {
  TEV_SECTION_CLASS_CONCRETE = 10,
  TEV_SECTION_CLASS_NONE = 15,
  TEV_SECTION_CLASS_WALL = 20,
  TEV_SECTION_CLASS_ROOF = 21,
};

struct TevFaceModelHole {
  std::vector<GeoPoint3> points;
  std::vector<GeoPoint2> projected;  // filled by the section generator
  TevFaceModelFace* owner = nullptr;
};

struct TevFaceModelFace {
  int32_t number = TEV_FACE_UNNUMBERED;
  std::vector<GeoPoint3> vertices;  // the boundary, implicitly closed
  // Byte k: whether the edge ending at vertex k is drawn (byte 0: the
  // closing edge from the last vertex).
  std::vector<uint8_t> edgeVisible;
  std::vector<GeoPoint2> projected;  // filled by the section generator
  GeoPlane plane{0, 0, 0, 0};
  std::vector<std::unique_ptr<TevFaceModelHole>> holes;
  std::vector<GeoSegment3> extraLines;  // drawn on the face, not its boundary
  bool edgeOn = false;
  uint8_t projectionAxis = 3;  // 3 until computed
  // Display flag: where the cut passes through the face a cut edge is
  // recorded; doors and windows clear it.
  bool display = true;
  uint8_t kind = TEV_FACE_KIND_PLAIN;
  TevFaceModelObject* owner = nullptr;
};

struct TevFaceModelCutPolygon {
  std::vector<GeoPoint2> points;
  int32_t hatchClass = TEV_SECTION_CLASS_NONE;
};

struct TevFaceModelObject {
  std::vector<std::unique_ptr<TevFaceModelFace>> faces;
  std::vector<GeoSegment3> cutEdges;
  std::vector<TevFaceModelCutPolygon> cutPolygons;
  int32_t hatchClass = TEV_SECTION_CLASS_NONE;
  int32_t joinClass = TEV_SECTION_CLASS_NONE;
  GeoBox box{1.7e200, 1.7e200, -1.7e200, -1.7e200};  // empty until projected
  double nearest = 1.7e200;  // the least depth of its projected faces, set with the box
  std::string name;  // the texture or object name, at most 15 bytes
};

// Which kinds of objects a section takes.
struct TevSectionSwitches {
  bool walls = true;
  bool columns = true;
  bool beams = true;
  bool tieBeams = true;
  bool foundations = true;
  bool architecturalSlabs = true;
  bool structuralSlabs = true;
  bool stairs = true;
  bool roofs = true;
  bool libraryObjects = true;
};

class TEV_FACE_MODEL {
 public:
  // Appends a new object and makes it current.
  TevFaceModelObject* BeginObject();
  // Numbers the face if it has no number, lifts it by the base elevation
  // with shift, and appends it to the current object (a new one when none
  // was begun). Returns the face, now owned by the model. A face that
  // cannot bound an area (TevFaceModelFaceUsable) is kept but discarded.
  TevFaceModelFace* AddFace(std::unique_ptr<TevFaceModelFace> face, bool shift);
  // The vertical quad (p1, zLow), (p2, zLow), (p2, zHigh), (p1, zHigh),
  // lifted by the base elevation; number 0 takes the next.
  TevFaceModelFace* AddQuad(const GeoPoint2& p1, const GeoPoint2& p2, double zLow, double zHigh,
                            int32_t number = TEV_FACE_UNNUMBERED);
  // The same with its own heights at each end (sloped tops and bottoms).
  TevFaceModelFace* AddQuad4(const GeoPoint2& p1, const GeoPoint2& p2, double z1Low, double z1High,
                             double z2Low, double z2High, int32_t number = TEV_FACE_UNNUMBERED);
  // A vertical prism over the plan polygon: the side quads in point order,
  // then the top and the bottom in the given order, all lifted, so the
  // sides take their numbers first.
  void AddPrism(double zBase, double height, const std::vector<GeoPoint2>& points);
  // A box of width w centred on each segment from z = -depth to 0, lifted:
  // the start and far ends, the two long sides, then the top and bottom.
  void AddBoxes(const std::vector<GeoSegment2>& segments, double w, double depth);
  // The ribs under a ribbed or waffle slab along its direction line
  // `direction` (one of the outline's lines): boxes of width w and depth
  // on lines shifted by o + w/2 and then every s + w, on both sides of the
  // line, cut to the outline. Nothing for a spacing of 1e-7 or less.
  void AddSlabBody(const TevEntityOutline& slab, int direction, double o, double s, double w, double depth);

  const std::vector<std::unique_ptr<TevFaceModelObject>>& Objects() const { return objects_; }
  TevFaceModelObject* CurrentObject() const { return current_; }
  // Hands every object to the other model in place of its own (a render
  // keeps a section's cut model after the section run is gone); this one
  // is left without objects.
  void HandObjectsTo(TEV_FACE_MODEL& other);

  // Added to the z of faces and holes added with the shift flag; the
  // collector sets it per story and restores it after every entity.
  double baseElevation = 0;
  // The height of the story whose entities run (members reaching to the
  // story's top take it).
  double storyHeight = 0;
  // The section being generated: the kinds it takes, its line in plan and
  // its rotation in degrees.
  TevSectionSwitches switches;
  // The kind of section: 0 any, 1 structural (no rafts), 2 rafts only.
  int32_t sectionKind = 0;
  std::vector<GeoPoint2> sectionLine;
  double viewAngle = 0;

 private:
  friend TevFaceModelFace* TevFaceModelAddFaceTo(TEV_FACE_MODEL& model, std::unique_ptr<TevFaceModelFace> face,
                                                 TevFaceModelObject& object);
  int32_t TakeNumber(TevFaceModelFace& face);

  std::vector<std::unique_ptr<TevFaceModelObject>> objects_;
  TevFaceModelObject* current_ = nullptr;
  int32_t nextNumber_ = 1;
};

// An empty object with the default classes and an empty box.
std::unique_ptr<TevFaceModelObject> TevFaceModelNewObject();
// Numbers the face if it has none (discarded when unusable) and appends it
// to the object as it stands, without lifting; the caller sets its owner.
TevFaceModelFace* TevFaceModelAddFaceTo(TEV_FACE_MODEL& model, std::unique_ptr<TevFaceModelFace> face,
                                        TevFaceModelObject& object);
// Whether a face can bound an area: finite coordinates, at least three
// distinct vertices and a normal that is not zero.
bool TevFaceModelFaceUsable(const TevFaceModelFace& face);
// The face's plane and projection axis as the section takes them: of the
// planes through vertices 0, 1 and k, the one with the largest a² + b² +
// c² + d², normalised; the axis is that of the largest normal component.
// A face without one is discarded (false).
bool TevFaceModelSetPlane(TevFaceModelFace& face);
// The face outline (or a point) seen along the face's projection axis.
GeoPoint2 TevFaceModelAxisPoint(const TevFaceModelFace& face, const GeoPoint3& p);
// Inside or on the face's outline, seen along its axis; holes not counted.
bool TevFaceModelAxisContains(const TevFaceModelFace& face, const GeoPoint3& p);
// A face with room for n vertices (all edges visible) and a ring of n
// points for a hole; the caller fills the coordinates.
std::unique_ptr<TevFaceModelFace> TevFaceModelNewFace(int n);
std::unique_ptr<TevFaceModelHole> TevFaceModelNewPolyline(int n);
// Appends a vertex with a visible edge; the new vertex count.
int TevFaceAddVertex(const GeoPoint3& point, TevFaceModelFace& face);
// Appends the hole to the face; with a model, lifted by its base elevation.
void TevFaceAddHole(std::unique_ptr<TevFaceModelHole> hole, TevFaceModelFace& face,
                    const TEV_FACE_MODEL* model);
// The depth of a plan point in the section's view: the point turned about
// the origin by minus the view angle, its y.
double TevSectionPointDepth(const TEV_FACE_MODEL& model, double x, double y);
