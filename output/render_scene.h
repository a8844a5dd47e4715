#pragma once
// The geometry the 3D window renders: per story an object of groups, each
// group normally one entity's faces, each face a planar polygon with holes,
// a colour and perhaps a texture. Entities fill it through Render3D with
// the functions below; the ray caster, the OpenGL view and the perspective
// line view read it. Coordinates are metres, z up.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "output/texture.h"

class TEV_FACE_MODEL;

// Face modes of a scene: slabs add their tops and bottoms, or their side
// faces only.
enum : int {
  TEV_RENDER_FACES_ALL = 0,
  TEV_RENDER_FACES_SIDES_ONLY = 1,
};

// The renderers that read a scene.
enum : int {
  TEV_RENDER_RAY_CAST = 0,
  TEV_RENDER_PERSPECTIVE_LINES = 1,
  TEV_RENDER_OPENGL = 2,
};

class TevTextureSource {
 public:
  virtual ~TevTextureSource() = default;
  // The texture of that name, loaded once and kept; null when none is.
  virtual const TevTexture* GetTexture(const std::string& name) = 0;
};

// A hole of a face; its points are absolute (never lifted by the scene).
struct TevRenderRing {
  std::vector<GeoPoint3> vertices;
  bool rectangle = false;  // its projection fills its projected box
};

// The outline of a face. Until the face is added it holds its own points;
// once added it is a run of its scene's vertex store, which holds every
// outline of the scene back to back instead of a block per face.
class TevRenderVertexList {
 public:
  TevRenderVertexList() = default;
  TevRenderVertexList(const TevRenderVertexList& other) { Assign(other.data_, other.size_); }
  TevRenderVertexList(TevRenderVertexList&& other) noexcept;
  TevRenderVertexList& operator=(const TevRenderVertexList& other);
  TevRenderVertexList& operator=(TevRenderVertexList&& other) noexcept;
  TevRenderVertexList& operator=(const std::vector<GeoPoint3>& points);
  TevRenderVertexList& operator=(std::initializer_list<GeoPoint3> points);
  ~TevRenderVertexList() { Release(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  GeoPoint3* data() { return data_; }
  const GeoPoint3* data() const { return data_; }
  GeoPoint3* begin() { return data_; }
  GeoPoint3* end() { return data_ + size_; }
  const GeoPoint3* begin() const { return data_; }
  const GeoPoint3* end() const { return data_ + size_; }
  GeoPoint3& operator[](size_t i) { return data_[i]; }
  const GeoPoint3& operator[](size_t i) const { return data_[i]; }
  GeoPoint3& front() { return data_[0]; }
  const GeoPoint3& front() const { return data_[0]; }
  GeoPoint3& back() { return data_[size_ - 1]; }
  const GeoPoint3& back() const { return data_[size_ - 1]; }
  // Changing the count of a stored outline gives the face its own points
  // again; the run it leaves stays with the store.
  void push_back(const GeoPoint3& p);
  void assign(size_t n, const GeoPoint3& p);
  void clear() { Assign(nullptr, 0); }
  operator std::vector<GeoPoint3>() const { return {begin(), end()}; }

  // Whether the points are the list's own rather than the scene's.
  bool Owned() const { return capacity_ != 0; }
  // Points the list at a run of a store it does not own, freeing its own.
  void Borrow(GeoPoint3* run, size_t n);

 private:
  void Assign(const GeoPoint3* points, size_t n);
  void Release();

  GeoPoint3* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;  // 0 while the points are the store's
};

// Where a face's texture starts and runs.
struct TevRenderTextureFrame {
  GeoPoint3 origin{1, 0, 0};
  GeoVector3 u{1, 0, 0};
  GeoVector3 v{0, 1, 0};
};

// What only some faces have: a texture frame, holes.
struct TevRenderFaceExtra {
  TevRenderTextureFrame frame;
  std::vector<std::unique_ptr<TevRenderRing>> holes;
};

struct TevRenderFace {
  // Kept lean: a scene holds tens of thousands of faces. What only the
  // preparation of a frame needs (the plane, the projection, the normal
  // turned to the eye) is worked out there and kept there; the texture
  // frame and the holes are held apart, by the faces that have them.
  TevRenderFace() : simple(false), keepTextureFrame(false), tessellate(false) {}

  // 0 until added, then the scene-wide number from 1; -1 for a face left
  // out of everything.
  int32_t number = 0;
  uint8_t red = 0, green = 0, blue = 0;
  bool simple : 1;  // a quad: its projection fills its projected box
  bool keepTextureFrame : 1;  // the texture origin and axes are the creator's
  // Drawn through the tessellator: it has holes or is not convex (set
  // when a frame is prepared).
  bool tessellate : 1;
  TevRenderVertexList vertices;
  const TevTexture* texture = nullptr;

  // The texture frame, (1, 0, 0), (1, 0, 0), (0, 1, 0) until one is set.
  const TevRenderTextureFrame& Frame() const;
  TevRenderTextureFrame& EditFrame();
  const std::vector<std::unique_ptr<TevRenderRing>>& Holes() const;
  void AddHole(std::unique_ptr<TevRenderRing> ring);

 private:
  TevRenderFaceExtra& Extra();
  std::unique_ptr<TevRenderFaceExtra> extra_;
};

// The picture of a door or window on its group's opening.
struct TevRenderPicture {
  GeoPoint3 origin{1, 0, 0};
  GeoVector3 u{1, 0, 0};
  GeoVector3 v{0, 1, 0};
  const TevTexture* openGlPicture = nullptr;
  std::string name;
};

// What only door and window groups carry: the picture and the lines of
// the symbol's drawing.
struct TevRenderGroupExtra {
  TevRenderPicture picture;
  std::vector<GeoSegment3> lines;
};

struct TevRenderGroup {
  std::vector<TevRenderFace*> faces;  // in the order added; the scene holds them
  bool transparent = false;
  // A closed body, whose faces turned away may be left out of the
  // candidates; open geometry clears it.
  bool closed = true;
  bool pictureLoaded = false;
  uint8_t lineRed = 0, lineGreen = 0, lineBlue = 0;

  // The opening's picture, the defaults above until one is set, and the
  // lines, drawn by the line views only; only door and window groups hold
  // them.
  const TevRenderPicture& Picture() const;
  TevRenderPicture& EditPicture() { return Extra().picture; }
  const std::vector<GeoSegment3>& Lines() const;
  std::vector<GeoSegment3>& EditLines() { return Extra().lines; }
  bool HasExtra() const { return extra_ != nullptr; }

 private:
  TevRenderGroupExtra& Extra();
  std::unique_ptr<TevRenderGroupExtra> extra_;
};

// A light of the scene: the sun or a lamp of a story, as the renderers
// read it. Positions are absolute; colours are factors per channel.
struct TevRenderLight {
  int32_t number = 0;  // the scene's light counter when it was added
  int32_t kind = 0;    // 0 point, 1 directed, 2 spot; any other lights nothing
  GeoPoint3 position{0, 0, 0};
  double intensity = 0;
  double range = 0;  // points farther away get nothing of it
  double red = 0, green = 0, blue = 0;
  GeoVector3 direction{0, 0, 0};  // unit vector it points along (kinds 1 and 2)
  double exponent = 0;            // power of the cosine of its fall-off off the axis
  double coneCosine = 0;          // cosine of a spot's half-angle
};

// The lights a scene holds; one more is left out.
constexpr size_t TEV_RENDER_MAX_LIGHTS = 255;

struct TevRenderObject {
  std::vector<std::unique_ptr<TevRenderGroup>> groups;
  GeoPoint3 boxMin{1.7e200, 1.7e200, 1.7e200};
  GeoPoint3 boxMax{-1.7e200, -1.7e200, -1.7e200};
};

class TevRenderScene {
 public:
  // Appends an object (one per story) and makes it current.
  TevRenderObject* NewObject();
  const std::vector<std::unique_ptr<TevRenderObject>>& Objects() const { return objects_; }
  TevRenderObject* CurrentObject() const { return currentObject_; }
  TevRenderGroup* CurrentGroup() const { return currentGroup_; }
  // Between two entities no group is current.
  void ClearCurrentGroup() { currentGroup_ = nullptr; }
  // The next face number, from 1.
  int32_t TakeFaceNumber() { return nextFace_++; }

  void SetTextureSource(TevTextureSource* source) { textures_ = source; }
  // The texture of that name, or null (also without a source).
  const TevTexture* GetTexture(const std::string& name) const;

  // Exactly one object, with a group of open geometry per object of the
  // face model and a face per face that is not discarded, with its holes,
  // coloured by the object's hatch class and textured by its name.
  void BuildFromFaceModel(const TEV_FACE_MODEL& model);

  int renderKind = TEV_RENDER_RAY_CAST;
  int openGlStyle = 0;
  // Absolute height that entities' faces are lifted by: the story's
  // elevation while its entities run.
  double baseElevation = 0;
  double storyHeight = 0;
  bool onlySelected = false;  // entities not selected add nothing
  int faceMode = TEV_RENDER_FACES_ALL;
  // Slab holes are cut out of the slabs' tops and bottoms in hole modes 0
  // and 2, raised by the hole offset.
  int holeMode = 0;
  double holeOffset = 0;
  // A night render: every lamp shines, not only those lit in daytime.
  bool night = false;
  // The number the next light takes.
  int32_t nextLight = 0;
  std::vector<TevRenderLight> lights;

 private:
  friend TevRenderGroup* TevRenderNewGroup(TevRenderScene& scene);

  friend TevRenderFace* TevRenderAddFace(TevRenderScene& scene, std::unique_ptr<TevRenderFace> face,
                                         const std::string& textureName, bool lift);

  // A place for an added face and a run of n points; neither ever moves.
  TevRenderFace& StoreFace(TevRenderFace&& face);
  GeoPoint3* StoreVertices(size_t n);

  std::vector<std::unique_ptr<TevRenderObject>> objects_;
  // Every added face, in blocks; every outline, back to back in blocks.
  std::vector<std::unique_ptr<TevRenderFace[]>> faceBlocks_;
  size_t facesInLastBlock_ = 0;
  std::vector<std::unique_ptr<GeoPoint3[]>> vertexBlocks_;
  size_t vertexBlockSize_ = 0, verticesInLastBlock_ = 0;
  TevRenderObject* currentObject_ = nullptr;
  TevRenderGroup* currentGroup_ = nullptr;
  int32_t nextFace_ = 1;
  TevTextureSource* textures_ = nullptr;
};

// Appends a group to the current object (a new object when none is) and
// makes it current.
TevRenderGroup* TevRenderNewGroup(TevRenderScene& scene);
// Numbers the light with the scene's counter and appends it while the
// scene has room; false (the counter moved on all the same) beyond.
bool TevRenderAddLight(TevRenderScene& scene, TevRenderLight light);
// A black face with room for n vertices; a ring of n points.
std::unique_ptr<TevRenderFace> TevRenderNewFace(int n);
std::unique_ptr<TevRenderRing> TevRenderNewHole(int n);
void TevRenderAddHole(std::unique_ptr<TevRenderRing> ring, TevRenderFace& face);
// Numbers the face (once), lifts its vertices by the base elevation with
// lift, drops repeated vertices for the ray caster, appends it to the
// current group (a new one when none is current), binds the named texture
// and sets its frame from the first edge. Returns the face.
TevRenderFace* TevRenderAddFace(TevRenderScene& scene, std::unique_ptr<TevRenderFace> face,
                                const std::string& textureName, bool lift);
// The vertical quad (p1, zLow), (p2, zLow), (p2, zHigh), (p1, zHigh) in
// the colour of the index, lifted.
TevRenderFace* TevRenderAddQuad(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                double zLow, double zHigh, TevRenderScene& scene, int colorIndex);
// The same with its own heights at each end.
TevRenderFace* TevRenderAddQuad4(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                 double z1Low, double z1High, double z2Low, double z2High,
                                 TevRenderScene& scene, int colorIndex);
// The point without one coordinate: axis 0 gives (y, z), 1 (x, z), 2
// (x, y); any other axis leaves out untouched.
void TevProjectPointToPlane(int axis, const GeoPoint3& point, GeoPoint2* out);
// Divides the vector by its length; a zero vector stays as it is.
void TevRenderNormalize3(GeoVector3* v);
