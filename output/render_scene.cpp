#include "output/render_scene.h"

#include <cmath>

#include "core/color_index.h"
#include "output/face_model.h"

TevRenderObject* TevRenderScene::NewObject() {
  objects_.push_back(std::make_unique<TevRenderObject>());
  currentObject_ = objects_.back().get();
  currentGroup_ = nullptr;
  return currentObject_;
}

const TevTexture* TevRenderScene::GetTexture(const std::string& name) const {
  return textures_ ? textures_->GetTexture(name) : nullptr;
}

void TevRenderScene::BuildFromFaceModel(const TEV_FACE_MODEL& model) {
  objects_.clear();
  NewObject();
  baseElevation = 0;
  for (const auto& object : model.Objects()) {
    TevRenderNewGroup(*this)->closed = false;
    // The model carries no materials: light walls and the rest, grey
    // concrete, red roofs, rather than black faces the light cannot show.
    int colour = object->hatchClass == TEV_SECTION_CLASS_CONCRETE ? 8
                 : object->hatchClass == TEV_SECTION_CLASS_ROOF   ? 1
                                                                  : 7;
    for (const auto& face : object->faces) {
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

void TevRenderAddHole(std::unique_ptr<TevRenderRing> ring, TevRenderFace& face) {
  face.holes.push_back(std::move(ring));
}

namespace {

// Keeps a vertex only when no later one equals it, in order.
void DropRepeatedVertices(std::vector<GeoPoint3>& vertices) {
  std::vector<GeoPoint3> kept;
  for (size_t i = 0; i < vertices.size(); ++i) {
    bool repeated = false;
    for (size_t j = i + 1; j < vertices.size() && !repeated; ++j)
      repeated = GeoPointsEqual3(vertices[i], vertices[j]);
    if (!repeated) kept.push_back(vertices[i]);
  }
  vertices = std::move(kept);
}

// The texture's frame starts at the first vertex and runs along the first
// edge of some length; a face without one is degenerate and left out.
void SetTextureFrame(TevRenderFace& face) {
  if (face.vertices.empty()) {
    face.texture = nullptr;
    face.number = -1;
    return;
  }
  const GeoPoint3& origin = face.vertices.front();
  face.textureOrigin = origin;
  for (size_t i = 1; i < face.vertices.size(); ++i) {
    const GeoPoint3& v = face.vertices[i];
    if (GeoPointsEqual3(v, origin)) continue;
    face.textureU = {v.x - origin.x, v.y - origin.y, v.z - origin.z};
    return;
  }
  face.texture = nullptr;
  face.number = -1;
}

void SetColor(TevRenderFace& face, int colorIndex) {
  TevColorIndexToRgb(colorIndex, &face.red, &face.green, &face.blue);
}

}  // namespace

TevRenderFace* TevRenderAddFace(TevRenderScene& scene, std::unique_ptr<TevRenderFace> face,
                                const std::string& textureName, bool lift) {
  if (face->number == 0) face->number = scene.TakeFaceNumber();
  if (lift)
    for (GeoPoint3& v : face->vertices) v.z += scene.baseElevation;
  if (scene.renderKind == TEV_RENDER_RAY_CAST) DropRepeatedVertices(face->vertices);
  // A face before any group would belong to nothing; it starts one.
  TevRenderGroup* group = scene.CurrentGroup() ? scene.CurrentGroup() : TevRenderNewGroup(scene);
  TevRenderFace* added = face.get();
  group->faces.push_back(std::move(face));
  if (!textureName.empty()) added->texture = scene.GetTexture(textureName);
  if (!added->keepTextureFrame && added->texture) SetTextureFrame(*added);
  if (added->texture && added->texture->transparentKind) group->transparent = group->pictureLoaded = true;
  return added;
}

TevRenderFace* TevRenderAddQuad(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                double zLow, double zHigh, TevRenderScene& scene, int colorIndex) {
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
  face->vertices = {{p1.x, p1.y, zLow}, {p2.x, p2.y, zLow}, {p2.x, p2.y, zHigh}, {p1.x, p1.y, zHigh}};
  face->simple = true;
  SetColor(*face, colorIndex);
  return TevRenderAddFace(scene, std::move(face), textureName, true);
}

TevRenderFace* TevRenderAddQuad4(const std::string& textureName, const GeoPoint2& p1, const GeoPoint2& p2,
                                 double z1Low, double z1High, double z2Low, double z2High,
                                 TevRenderScene& scene, int colorIndex) {
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
  face->vertices = {{p1.x, p1.y, z1Low}, {p2.x, p2.y, z2Low}, {p2.x, p2.y, z2High}, {p1.x, p1.y, z1High}};
  SetColor(*face, colorIndex);
  return TevRenderAddFace(scene, std::move(face), textureName, true);
}

void TevProjectPointToPlane(int axis, const GeoPoint3& point, GeoPoint2* out) {
  switch (axis) {
    case 0: *out = {point.y, point.z}; break;
    case 1: *out = {point.x, point.z}; break;
    case 2: *out = {point.x, point.y}; break;
    default: break;
  }
}

void TevRenderNormalize3(GeoVector3* v) {
  double length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
  if (length == 0) return;  // no direction to keep; dividing would give NaN
  v->x /= length, v->y /= length, v->z /= length;
}

bool TevRenderAddLight(TevRenderScene& scene, TevRenderLight light) {
  light.number = scene.nextLight++;
  if (scene.lights.size() >= TEV_RENDER_MAX_LIGHTS) return false;
  scene.lights.push_back(light);
  return true;
}
