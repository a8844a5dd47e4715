/*
 * Collects the faces, groups and lights of a 3D scene into memory that the scene owns. A face
 * starts as a separate heap object; adding it moves it into a block of faces and its outline into
 * a block of points, and the current group keeps a plain pointer to it. The vertex list underneath
 * works in two modes, owning its points or borrowing a run, told apart by its capacity alone.
 * Texture frames, holes and pictures are allocated on first write, and readers get shared defaults
 * until then. Adding depends on the scene's state at that moment: render kind, base elevation,
 * current group and texture source must be set beforehand.
 */
#include "output/render_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/color_index.h"
#include "output/face_model.h"

// Clears the current group too, so that the next face cannot land in a group of the previous
// object.
TevRenderObject* TevRenderScene::NewObject() {
  objects_.push_back(std::make_unique<TevRenderObject>());
  currentObject_ = objects_.back().get();
  currentGroup_ = nullptr;
  return currentObject_;
}

const TevTexture* TevRenderScene::GetTexture(const std::string& name) const {
  return textures_ ? textures_->GetTexture(name) : nullptr;
}

namespace {

// Faces a block of the face store holds; the vertex store's blocks grow to
// the most below, so that a small scene stays small and a large one wastes
// little at the end of its last block.
constexpr size_t kRenderFacesPerBlock = 256;
constexpr size_t kRenderFirstVertexBlock = 256, kRenderLargestVertexBlock = 4096;

}  // namespace

// Groups keep pointers to these slots, so a full block is never enlarged: a new one is started.
// Growth of the outer vector moves only the block pointers, not the faces.
TevRenderFace& TevRenderScene::StoreFace(TevRenderFace&& face) {
  if (faceBlocks_.empty() || facesInLastBlock_ == kRenderFacesPerBlock) {
    faceBlocks_.push_back(std::make_unique<TevRenderFace[]>(kRenderFacesPerBlock));
    facesInLastBlock_ = 0;
  }
  TevRenderFace& slot = faceBlocks_.back()[facesInLastBlock_++];
  slot = std::move(face);
  return slot;
}

// Returns room for n points in one piece, which the caller has to fill. A run never spans two
// blocks: with 250 of 256 points used, a request for 10 opens a block of 512 and the last 6 places
// stay unused.
GeoPoint3* TevRenderScene::StoreVertices(size_t n) {
  if (vertexBlocks_.empty() || verticesInLastBlock_ + n > vertexBlockSize_) {
    size_t size = vertexBlocks_.empty() ? kRenderFirstVertexBlock
                                        : std::min(vertexBlockSize_ * 2, kRenderLargestVertexBlock);
    // An outline longer than a block has one of its own.
    vertexBlockSize_ = std::max(size, n);
    vertexBlocks_.push_back(std::make_unique_for_overwrite<GeoPoint3[]>(vertexBlockSize_));
    verticesInLastBlock_ = 0;
  }
  GeoPoint3* run = vertexBlocks_.back().get() + verticesInLastBlock_;
  verticesInLastBlock_ += n;
  return run;
}

void TevRenderScene::BuildFromFaceModel(const TEV_FACE_MODEL& model) {
  objects_.clear();
  faceBlocks_.clear();
  facesInLastBlock_ = 0;
  vertexBlocks_.clear();
  vertexBlockSize_ = verticesInLastBlock_ = 0;
  // Must follow the clearing at once: the current object and group still point at what was just
  // freed, and this call resets both.
  NewObject();
  // The model's heights are taken as they are. Faces are added with lift below, and since holes
  // are never lifted, any other value would part them from their outlines.
  baseElevation = 0;
  for (const auto& object : model.Objects()) {
    TevRenderNewGroup(*this)->closed = false;
    // The model carries no materials: light walls and the rest, grey
    // concrete, red roofs, rather than black faces the light cannot show.
    int colour = object->hatchClass == TEV_SECTION_CLASS_CONCRETE ? 8
                 : object->hatchClass == TEV_SECTION_CLASS_ROOF   ? 1
                                                                  : 7;
    for (const auto& face : object->faces) {
      // Skipped before a number is taken, so discarded faces leave no gaps in the numbering.
      if (face->number == TEV_FACE_DISCARDED) continue;
      std::unique_ptr<TevRenderFace> copy = TevRenderNewFace(0);
      copy->vertices = face->vertices;
      TevColorIndexToRgb(colour, &copy->red, &copy->green, &copy->blue);
      // The openings of a wall stay open in the picture.
      for (const auto& hole : face->holes) {
        std::unique_ptr<TevRenderRing> ring = TevRenderNewHole(0);
        ring->vertices = hole->points;
        TevRenderAddHole(std::move(ring), *copy);
      }
      // The object's name serves as the texture name. Colour and holes are set before this call
      // because it takes the face away.
      TevRenderAddFace(*this, std::move(copy), object->name, true);
    }
  }
  currentGroup_ = nullptr;
}

TevRenderGroup* TevRenderNewGroup(TevRenderScene& scene) {
  TevRenderObject* object = scene.currentObject_ ? scene.currentObject_ : scene.NewObject();
  object->groups.push_back(std::make_unique<TevRenderGroup>());
  scene.currentGroup_ = object->groups.back().get();
  return scene.currentGroup_;
}

// The n points all lie at the origin, to be overwritten by index; push_back would append after
// them. A negative n counts as 0.
std::unique_ptr<TevRenderFace> TevRenderNewFace(int n) {
  auto face = std::make_unique<TevRenderFace>();
  face->vertices.assign(n > 0 ? static_cast<size_t>(n) : 0, GeoPoint3{0, 0, 0});
  return face;
}

std::unique_ptr<TevRenderRing> TevRenderNewHole(int n) {
  auto ring = std::make_unique<TevRenderRing>();
  ring->vertices.assign(n > 0 ? static_cast<size_t>(n) : 0, GeoPoint3{0, 0, 0});
  return ring;
}

void TevRenderAddHole(std::unique_ptr<TevRenderRing> ring, TevRenderFace& face) { face.AddHole(std::move(ring)); }

// Takes over the mode with the pointer: an owned block changes owner, a borrowed run stays
// borrowed. The source is emptied so that its destructor does not free the block.
TevRenderVertexList::TevRenderVertexList(TevRenderVertexList&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
}

// A copy owns its points even when the source only borrows a run.
TevRenderVertexList& TevRenderVertexList::operator=(const TevRenderVertexList& other) {
  if (this != &other) Assign(other.data_, other.size_);
  return *this;
}

TevRenderVertexList& TevRenderVertexList::operator=(TevRenderVertexList&& other) noexcept {
  // Without this test a self-move would free the points it is about to take.
  if (this == &other) return *this;
  Release();
  data_ = other.data_, size_ = other.size_, capacity_ = other.capacity_;
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
  return *this;
}

TevRenderVertexList& TevRenderVertexList::operator=(const std::vector<GeoPoint3>& points) {
  Assign(points.data(), points.size());
  return *this;
}

TevRenderVertexList& TevRenderVertexList::operator=(std::initializer_list<GeoPoint3> points) {
  Assign(points.begin(), points.size());
  return *this;
}

// Capacity 0 means an empty list or a borrowed run; a run is only forgotten, since its block
// belongs to the scene.
void TevRenderVertexList::Release() {
  if (capacity_ != 0) delete[] data_;
  data_ = nullptr;
  size_ = capacity_ = 0;
}

void TevRenderVertexList::Assign(const GeoPoint3* points, size_t n) {
  if (n == 0) {
    Release();
    return;
  }
  // Copied before the old points go: they may be the source.
  GeoPoint3* own = new GeoPoint3[n];
  std::copy(points, points + n, own);
  Release();
  data_ = own;
  size_ = capacity_ = static_cast<uint32_t>(n);
}

void TevRenderVertexList::push_back(const GeoPoint3& p) {
  // A run of the store has no room after it: that is the next outline's.
  if (!Owned() || size_ == capacity_) {
    // An empty list grows to 4, then 8, then 16; a borrowed run of 6 becomes an owned block of 12.
    uint32_t grown = std::max<uint32_t>(4, size_ * 2);
    GeoPoint3* own = new GeoPoint3[grown];
    std::copy(data_, data_ + size_, own);
    // Release sets the size to zero, so the count is saved first.
    uint32_t n = size_;
    Release();
    data_ = own, size_ = n, capacity_ = grown;
  }
  data_[size_++] = p;
}

void TevRenderVertexList::assign(size_t n, const GeoPoint3& p) {
  Release();
  if (n == 0) return;
  data_ = new GeoPoint3[n];
  std::fill(data_, data_ + n, p);
  size_ = capacity_ = static_cast<uint32_t>(n);
}

// Frees the list's own points, so the caller must have copied them into the run already. Capacity
// stays 0 after Release, which is what marks the points as borrowed.
void TevRenderVertexList::Borrow(GeoPoint3* run, size_t n) {
  Release();
  data_ = run;
  size_ = static_cast<uint32_t>(n);
}

namespace {

// Returned by reference for faces and groups that have no extra part, so that reading allocates
// nothing.
const TevRenderTextureFrame kRenderDefaultFrame{};
const std::vector<std::unique_ptr<TevRenderRing>> kRenderNoHoles;
const TevRenderPicture kRenderDefaultPicture{};
const std::vector<GeoSegment3> kRenderNoLines;

}  // namespace

TevRenderFaceExtra& TevRenderFace::Extra() {
  if (!extra_) extra_ = std::make_unique<TevRenderFaceExtra>();
  return *extra_;
}

// A reference taken before the first EditFrame or AddHole refers to the shared default and does
// not show later edits.
const TevRenderTextureFrame& TevRenderFace::Frame() const { return extra_ ? extra_->frame : kRenderDefaultFrame; }

TevRenderTextureFrame& TevRenderFace::EditFrame() { return Extra().frame; }

const std::vector<std::unique_ptr<TevRenderRing>>& TevRenderFace::Holes() const {
  return extra_ ? extra_->holes : kRenderNoHoles;
}

void TevRenderFace::AddHole(std::unique_ptr<TevRenderRing> ring) { Extra().holes.push_back(std::move(ring)); }

const TevRenderPicture& TevRenderGroup::Picture() const { return extra_ ? extra_->picture : kRenderDefaultPicture; }

const std::vector<GeoSegment3>& TevRenderGroup::Lines() const { return extra_ ? extra_->lines : kRenderNoLines; }

TevRenderGroupExtra& TevRenderGroup::Extra() {
  if (!extra_) extra_ = std::make_unique<TevRenderGroupExtra>();
  return *extra_;
}

namespace {

// Keeps a vertex only when no later one equals it, in order.
void DropRepeatedVertices(TevRenderVertexList& vertices) {
  // The outline A B C A becomes B C A: the last copy stays, so the polygon keeps its cyclic order
  // but may start at another vertex.
  size_t kept = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    bool repeated = false;
    for (size_t j = i + 1; j < vertices.size() && !repeated; ++j)
      repeated = GeoPointsEqual3(vertices[i], vertices[j]);
    // Compacts in place; kept never passes i, so no vertex still to be compared is overwritten.
    if (!repeated) vertices[kept++] = vertices[i];
  }
  if (kept == vertices.size()) return;
  std::vector<GeoPoint3> rest(vertices.begin(), vertices.begin() + kept);
  vertices = rest;
}

// The texture's frame starts at the first vertex and runs along the first
// edge of some length; a face without one is degenerate and left out.
void SetTextureFrame(TevRenderFace& face) {
  // No points means no frame: the face loses its texture and gets number -1, yet it stays in its
  // group.
  if (face.vertices.empty()) {
    face.texture = nullptr;
    face.number = -1;
    return;
  }
  const GeoPoint3& origin = face.vertices.front();
  TevRenderTextureFrame& frame = face.EditFrame();
  frame.origin = origin;
  for (size_t i = 1; i < face.vertices.size(); ++i) {
    const GeoPoint3& v = face.vertices[i];
    if (GeoPointsEqual3(v, origin)) continue;
    // The axis keeps the length of the edge: from (2, 0, 0) to (5, 0, 0) it is (3, 0, 0). The v
    // axis is not touched here.
    frame.u = {v.x - origin.x, v.y - origin.y, v.z - origin.z};
    return;
  }
  // Reached when every vertex equals the first.
  face.texture = nullptr;
  face.number = -1;
}

void SetColor(TevRenderFace& face, int colorIndex) {
  TevColorIndexToRgb(colorIndex, &face.red, &face.green, &face.blue);
}

}  // namespace

// The order of steps matters: vertices are lifted and thinned while the face still owns them, then
// stored at their final count, and only then is the texture frame measured. The passed face is
// consumed, so callers go on with the returned pointer, which belongs to the scene.
TevRenderFace* TevRenderAddFace(TevRenderScene& scene, std::unique_ptr<TevRenderFace> face,
                                const std::string& textureName, bool lift) {
  // A number set beforehand, such as -1, is kept.
  if (face->number == 0) face->number = scene.TakeFaceNumber();
  if (lift)
    for (GeoPoint3& v : face->vertices) v.z += scene.baseElevation;
  if (scene.renderKind == TEV_RENDER_RAY_CAST) DropRepeatedVertices(face->vertices);
  // A face before any group would belong to nothing; it starts one.
  TevRenderGroup* group = scene.CurrentGroup() ? scene.CurrentGroup() : TevRenderNewGroup(scene);
  // The face and its outline move into the scene's stores.
  TevRenderFace* added = &scene.StoreFace(std::move(*face));
  if (size_t n = added->vertices.size()) {
    GeoPoint3* run = scene.StoreVertices(n);
    std::copy(added->vertices.begin(), added->vertices.end(), run);
    // Comes after the copy, because it frees the points that were copied from.
    added->vertices.Borrow(run, n);
  }
  group->faces.push_back(added);
  // An empty name leaves a texture the creator has set; a name the source does not know clears it.
  if (!textureName.empty()) added->texture = scene.GetTexture(textureName);
  if (!added->keepTextureFrame && added->texture) SetTextureFrame(*added);
  // Tested after the frame is set: a degenerate face has lost its texture by then and must not
  // make its group transparent.
  if (added->texture && added->texture->transparentKind) group->transparent = group->pictureLoaded = true;
  return added;
}

TevRenderFace* TevRenderAddQuad(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                double zLow, double zHigh, TevRenderScene& scene, int colorIndex) {
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
  // Corners run round the outline. With p1 (0, 0), p2 (4, 0), heights 0 to 2.5 and base elevation
  // 3, the stored z values are 3, 3, 5.5, 5.5 and the texture axis is (4, 0, 0).
  face->vertices = {{p1.x, p1.y, zLow}, {p2.x, p2.y, zLow}, {p2.x, p2.y, zHigh}, {p1.x, p1.y, zHigh}};
  face->simple = true;
  SetColor(*face, colorIndex);
  return TevRenderAddFace(scene, std::move(face), textureName, true);
}

TevRenderFace* TevRenderAddQuad4(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                 double z1Low, double z1High, double z2Low, double z2High,
                                 TevRenderScene& scene, int colorIndex) {
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
  // Not marked simple, since sloping edges need not fill the projected box. Equal heights at p1
  // make a triangle for the ray caster: with 2, 2 at p1 and 2, 5 at p2 the first corner is
  // dropped, so the texture starts at p2 and runs up along (0, 0, 3).
  face->vertices = {{p1.x, p1.y, z1Low}, {p2.x, p2.y, z2Low}, {p2.x, p2.y, z2High}, {p1.x, p1.y, z1High}};
  SetColor(*face, colorIndex);
  return TevRenderAddFace(scene, std::move(face), textureName, true);
}

// Axis 1 yields (x, z), which reverses the winding compared with the other two: a polygon
// counter-clockwise seen from +y comes out clockwise.
void TevProjectPointToPlane(int axis, const GeoPoint3& point, GeoPoint2* out) {
  switch (axis) {
    case 0: *out = {point.y, point.z}; break;
    case 1: *out = {point.x, point.z}; break;
    case 2: *out = {point.x, point.y}; break;
    default: break;
  }
}

// For example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
void TevRenderNormalize3(GeoVector3* v) {
  double length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
  if (length == 0) return;  // no direction to keep; dividing would give NaN
  v->x /= length, v->y /= length, v->z /= length;
}

// The light is passed by value, so the caller's own copy does not receive the number. Counting
// from 0, the lights held are 0 to 254; the next one uses up 255 and is refused.
bool TevRenderAddLight(TevRenderScene& scene, TevRenderLight light) {
  light.number = scene.nextLight++;
  if (scene.lights.size() >= TEV_RENDER_MAX_LIGHTS) return false;
  scene.lights.push_back(light);
  return true;
}
