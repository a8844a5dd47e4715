#pragma once
// One render of the building: the scene collected from the open stories of
// the project (or from a face model), the camera of the program-wide 3D
// settings, the sun and the lights, and the textures its faces use. Kind
// 0 ray-casts it, 1 draws it as perspective lines, kind 2 through OpenGL;
// each gives a picture the 3D window shows. An engine kept by a window renders again
// from a moved camera without collecting the scene anew.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/ray_cast_rows.h"
#include "output/ray_caster.h"
#include "output/ray_scene.h"
#include "output/render_camera.h"
#include "output/render_scene.h"
#include "platform/image.h"

class TevProject;

// Watches a scene being collected: step is told at the start of each story
// collected (its place among them) and every `every` entities of it, with
// the entity's index out of the story's count; stop is asked as often, and
// true ends the collection there.
struct TevCollectProgress {
  std::function<void(int story, int entity, int entities)> step;
  std::function<bool()> stop;
  int every = 64;
};

// The stories a scene is collected from: those whose top lies above level 0
// and whose drawing is open.
int TevRenderedStoryCount(const TevProject& project);

// Texts.
enum : int {
  TEV_STR_GL_INIT_FAILED = 24440,  // "Opengl sistemi init edilirken hata-SetPixelFormat() !"
};

class TEV_RENDER_ENGINE final : public TevTextureSource, public TevRayPictureSource {
 public:
  // Reads the program-wide 3D settings: only-selected, night, the sun and
  // the camera.
  explicit TEV_RENDER_ENGINE(int kind, std::string title = std::string());
  ~TEV_RENDER_ENGINE() override;
  TEV_RENDER_ENGINE(const TEV_RENDER_ENGINE&) = delete;
  TEV_RENDER_ENGINE& operator=(const TEV_RENDER_ENGINE&) = delete;

  int Kind() const { return kind_; }
  const std::string& Title() const { return title_; }
  // Reads the camera and the shading of the program-wide 3D settings
  // again.
  void SetupCamera();
  const TevRenderCamera& Camera() const { return camera_; }

  // The scene of every story whose top lies above level 0 and whose
  // drawing is open, one object per story in order; each entity runs with
  // the story's elevation as base, restored after it. False when the
  // progress's stop ended it (the scene holds what came before).
  bool CollectScene(const TevProject& project, const TevCollectProgress& progress = {});
  bool Collected() const { return collected_; }
  // The scene of a face model instead: one object, a group per object.
  void BuildFromFaceModel(const TEV_FACE_MODEL& model) {
    scene_.BuildFromFaceModel(model);
    collected_ = true;
  }
  TevRenderScene& Scene() { return scene_; }
  const TevRenderScene& Scene() const { return scene_; }
  // The sun (unless at night) and the lamps of the stories, in order.
  const std::vector<TevRenderLight>& Lights() const { return scene_.lights; }

  // -- TevTextureSource: textures are used by the ray caster and by a
  // solid OpenGL view with a texture filter; others get none.
  const TevTexture* GetTexture(const std::string& name) override;
  // A door or window picture: the symbol name's part before its first dot
  // with ".bmp", from the WINDOW folder.
  const TevTexture* LoadBitmapTexture(const std::string& symbolName) override;
  const std::vector<TevTexture*>& Textures() const { return textures_; }
  const std::vector<TevTexture*>& Pictures() const { return pictures_; }

  // -- OpenGL (render_gl.cpp). Draws a frame into picture (first: the
  // scene is collected from the project before). False, with the message
  // id in *messageId, when no OpenGL frame could be had.
  bool RenderOpenGL(bool first, const TevProject* project, TevImage* picture, int* messageId);
  // -- perspective lines (perspective_lines.cpp) on a background colour.
  void DrawPerspective(bool first, const TevProject* project, TevImage* picture, uint32_t background);
  void DrawPerspectiveLines(TevImage* picture, uint32_t background);

  // -- ray casting (kind 0). Prepares the collected scene (once: the
  // preparation moves it to the camera); casts the picture (preparing
  // first when that was not done), which must hold the camera's size; true
  // when it was stopped.
  void PrepareScene(const TevRayPrepareProgress& progress = {});
  bool RayCast(TevImage* picture, const TevRayCastHooks& hooks);
  bool Cancelled() const { return cancelled_; }
  const TevRayShading& Shading() const { return shading_; }
  TevRayShading& Shading() { return shading_; }
  const TevRayScene& RayScene() const { return rayScene_; }
  const TevTexture* SkyPicture() const { return skyPicture_.get(); }

  // OpenGL options, taken from the settings when a frame starts.
  int displayMode = 2;    // 0 wireframe, 1 hidden lines, 2 solid
  int textureFilter = 2;  // 0 none, 1 nearest, 2 linear
  int shading = 0;        // 0 flat, 1 smooth

 private:
  void AddSun();
  bool UsesTextures() const;
  // Looks up, loads (cached for OpenGL) and lists a texture.
  TevTexture* FindOrLoad(std::vector<TevTexture*>& list, const std::string& name, const std::string& folder);
  bool RenderGL(bool first, TevImage* picture, int* messageId);
  void PrepareGLFaces();
  void PrepareGLTextures();

  int kind_;
  std::string title_;
  TevRenderCamera camera_;
  TevRenderScene scene_;
  bool collected_ = false;
  bool prepared_ = false;
  // The OpenGL preparation's plane normals, one a face in the order of the
  // scene; each frame turns them to the camera.
  std::vector<GeoVector3> glNormals_;
  bool cancelled_ = false;
  TevRayShading shading_;
  TevRayScene rayScene_;
  std::unique_ptr<TevTexture> skyPicture_;
  std::vector<TevTexture*> textures_;
  std::vector<TevTexture*> pictures_;
  std::vector<std::unique_ptr<TevTexture>> owned_;  // what no cache holds
};
