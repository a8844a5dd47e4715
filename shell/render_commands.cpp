// The main frame's render commands: the building of the open stories seen
// from a camera, as perspective lines (1120) or through OpenGL (1316), in
// a new 3D window linked to the camera.
#include <memory>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_cameras.h"
#include "output/render_window.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"

namespace {
enum : int {
  kRenderCommandPerspective = 1120,
  kRenderCommandOpenGL = 1316,
};
}  // namespace

void CTevMainFrame::AddRenderCommands() {
  commands_.Add(kRenderCommandPerspective,
                TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_PERSPECTIVE_LINES); }),
                [this](int) { return NeedsProject(); });
  commands_.Add(kRenderCommandOpenGL, TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_OPENGL); }),
                [this](int) { return NeedsProject(); });
}

CTevRenderChild* CTevMainFrame::OnRenderCommand(int kind) {
  TevProject* project = CurrentProject();
  CTevDocumentWindows* windows = app_.DocumentWindows();
  if (!project || !windows) return nullptr;
  std::vector<TevRenderCameraChoice> cameras = TevRenderCamerasOf(*project);
  if (cameras.empty()) {
    TevMessageBoxId(TEV_STR_NEEDS_CAMERA, TEV_MB_OK | TEV_MB_ICONWARNING);
    return nullptr;
  }
  TevByteView settings = TevGS().View3D();
  int index = settings.Int(TevSettings3D::CameraIndex);
  if (index < 0 || index >= static_cast<int>(cameras.size())) index = 0;
  settings.SetInt(TevSettings3D::CameraIndex, index);
  const TevRenderCameraChoice& choice = cameras[static_cast<size_t>(index)];
  TevTakeRenderCamera(settings, choice.camera->CameraPose(), choice.story->Elevation());

  auto window = std::make_unique<CTev3DWindow>(kind, TevRenderTitle(kind, choice));
  CTevRenderChild* child = windows->OpenRender(std::move(window));
  if (!child) return nullptr;
  child->LinkCamera(*choice.story->Drawing(), choice.entity->handle);
  child->View().Regenerate(false);
  return child;
}
