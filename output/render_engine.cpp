/*
 * Holds what one render needs and takes it from settings to picture. The constructor reads the
 * settings, adds the sun and sets the camera; CollectScene then lets each solid entity of the
 * rendered stories add its geometry to scene_. While doing so entities can ask the engine, as the
 * scene's texture source, for textures, which FindOrLoad shares by name. RayCast prepares the
 * collected scene once and casts it, so collecting has to come first.
 */
#include "output/render_engine.h"

#include <algorithm>
#include <cmath>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/solid_entity.h"
#include "output/texture_cache.h"

TEV_RENDER_ENGINE::TEV_RENDER_ENGINE(int kind, std::string title) : kind_(kind), title_(std::move(title)) {
  TevByteView settings = TevGS().View3D();
  scene_.renderKind = kind;
  scene_.onlySelected = settings.Flag(TevSettings3D::SelectedOnly);
  scene_.night = settings.Flag(TevSettings3D::Night);
  scene_.SetTextureSource(this);
  if (kind == TEV_RENDER_RAY_CAST && settings.Flag(TevSettings3D::SkyFromPicture))
    skyPicture_ = TevTexture::FromBitmapFile(settings.Text(TevSettings3D::SkyPicture, TevSettings3D::SkyPictureSize));
  if (!scene_.night) AddSun();
  SetupCamera();
  if (kind == TEV_RENDER_RAY_CAST)
    shading_.groundTexture =
        GetTexture(settings.Text(TevSettings3D::GroundTexture, TevSettings3D::GroundTextureSize));
}

TEV_RENDER_ENGINE::~TEV_RENDER_ENGINE() = default;

void TEV_RENDER_ENGINE::SetupCamera() {
  // The ground texture is loaded once, by the constructor. Its pointer is carried over
  // shading_.Setup here, so that a camera change does not lose it.
  const TevTexture* ground = shading_.groundTexture;
  camera_.Setup(TevGS().View3D());
  shading_.Setup(TevGS().View3D());
  shading_.groundTexture = ground;
  shading_.skyPicture = skyPicture_.get();
}

void TEV_RENDER_ENGINE::PrepareScene(const TevRayPrepareProgress& progress) {
  // The flag is shared with RenderGL: whichever preparation runs first on an engine shuts out the
  // other.
  if (prepared_) return;
  rayScene_.Prepare(scene_, camera_.position, camera_.central, shading_.approximateShadows, progress);
  prepared_ = true;
}

bool TEV_RENDER_ENGINE::RayCast(TevImage* picture, const TevRayCastHooks& hooks) {
  PrepareScene();
  TevRayCaster caster(rayScene_, shading_, camera_, this);
  cancelled_ = TevRayCastRows(caster, camera_, shading_.antiAlias, picture, hooks);
  return cancelled_;
}

void TEV_RENDER_ENGINE::AddSun() {
  TevByteView settings = TevGS().View3D();
  constexpr double kDegree = 0.01745329252;
  double azimuth = settings.Double(TevSettings3D::SunAzimuth) * kDegree;
  double elevation = settings.Double(TevSettings3D::SunElevation) * kDegree;
  double distance = 10000;
  // OpenGL attenuates with the distance; its sun stands nearer, above the
  // ground as the ray caster's does.
  if (kind_ == TEV_RENDER_OPENGL) distance = 200;
  TevRenderLight sun;
  sun.kind = 0;
  // Azimuth turns from +x towards +y, elevation rises from the ground. Azimuth 90 and elevation 30
  // give about (0, 8660, 5000), or (0, 173, 100) for OpenGL.
  sun.position = {distance * std::cos(azimuth) * std::cos(elevation),
                  distance * std::sin(azimuth) * std::cos(elevation), distance * std::sin(elevation)};
  // So large that distance hardly dims the sun: in RenderGL the quadratic term is 0.9 / 1e10 * 200
  // * 200 = 3.6e-6, next to a constant of 1.
  sun.intensity = 1e10;
  sun.range = 2e10;
  sun.red = sun.green = sun.blue = 0.9;
  TevRenderAddLight(scene_, sun);
}

namespace {
// The top decides: a story at -3 with height 3 ends at 0 and is left out, one at -1 with height 3
// is kept.
bool RenderEngineRendersStory(const TevStory* story) {
  // Stories wholly at or below level 0 (basements) are not rendered.
  return story && story->Elevation() + story->Height() > 1e-7;
}
}  // namespace

int TevRenderedStoryCount(const TevProject& project) {
  int count = 0;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (RenderEngineRendersStory(story) && story->HasDrawing()) ++count;
  }
  return count;
}

bool TEV_RENDER_ENGINE::CollectScene(const TevProject& project, const TevCollectProgress& progress) {
  // Set before any work, so a stopped collection also counts as collected and RenderOpenGL does
  // not start it again.
  collected_ = true;
  int every = std::max(1, progress.every);
  int collected = 0;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (!RenderEngineRendersStory(story)) continue;
    scene_.baseElevation = story->Elevation();
    scene_.storyHeight = story->Height();
    if (!story->HasDrawing()) continue;
    scene_.NewObject();
    const TevList* entities = story->Drawing()->Entities();
    int count = ListCount(entities), index = 0;
    auto watch = [&] {
      if (progress.step) progress.step(collected, index, count);
      return progress.stop && progress.stop();
    };
    // Asked before the first entity, so even a story with an empty list can be stopped. The index
    // > 0 test in the loop avoids a second report at 0; with every = 64 the reports come at 0, 64,
    // 128 and so on.
    if (watch()) return false;
    for (TEV_ENTITY* item : TevEntities(entities)) {
      if (index > 0 && index % every == 0 && watch()) return false;
      ++index;
      auto* entity = dynamic_cast<TevSolidEntity*>(item);
      // Entities that are not solids are passed over but still count in index, which keeps the
      // progress in step with count.
      if (!entity) continue;
      double base = scene_.baseElevation;
      scene_.ClearCurrentGroup();
      entity->Render3D(scene_);
      scene_.ClearCurrentGroup();
      scene_.baseElevation = base;
    }
    ++collected;
  }
  return true;
}

// For OpenGL the answer depends on displayMode and textureFilter, so both must hold the frame's
// settings before entities ask for textures.
bool TEV_RENDER_ENGINE::UsesTextures() const {
  if (kind_ == TEV_RENDER_RAY_CAST) return true;
  return kind_ == TEV_RENDER_OPENGL && textureFilter != 0 && displayMode == 2;
}

// The lists hold plain pointers: a texture from the cache belongs to the cache, any other to
// owned_. Only the name is compared, not the folder, so each folder needs its own list. A failed
// load is not listed and is tried again at the next request.
TevTexture* TEV_RENDER_ENGINE::FindOrLoad(std::vector<TevTexture*>& list, const std::string& name,
                                        const std::string& folder) {
  for (TevTexture* texture : list)
    if (texture->name == name) return texture;
  TevTexture* texture = nullptr;
  TevTextureCache* cache = TevInstalledTextureCache();
  if (kind_ == TEV_RENDER_OPENGL && cache) {
    std::string path = TevTextureFilePath(folder, name);
    if (path.empty()) return nullptr;
    texture = cache->Get(path, [&] { return TevTexture::Load(name, folder); });
  } else {
    std::unique_ptr<TevTexture> loaded = TevTexture::Load(name, folder);
    if (loaded->failed) return nullptr;
    texture = loaded.get();
    owned_.push_back(std::move(loaded));
  }
  if (texture) list.push_back(texture);
  return texture;
}

const TevTexture* TEV_RENDER_ENGINE::GetTexture(const std::string& name) {
  if (name.empty() || !UsesTextures()) return nullptr;
  return FindOrLoad(textures_, name, "TEXTURES");
}

const TevTexture* TEV_RENDER_ENGINE::LoadBitmapTexture(const std::string& symbolName) {
  if (!UsesTextures()) return nullptr;
  // "A1.left.x" asks for "A1.bmp"; a name without a dot has no picture.
  size_t dot = symbolName.find('.');
  if (dot == std::string::npos) return nullptr;
  return FindOrLoad(pictures_, symbolName.substr(0, dot) + ".bmp", "WINDOW");
}
