// The main frame's render commands: the render settings, then the building
// of the open stories seen from the chosen camera, as perspective lines
// (1120) or through OpenGL (1316), in a new 3D window linked to the camera,
// or ray-cast (1119) into a new 3D window of its own size.
#include <memory>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_cameras.h"
#include "output/render_settings_dialog.h"
#include "output/render_window.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"

namespace {
enum : int {
  kRenderCommandRayCast = 1119,
  kRenderCommandPerspective = 1120,
  kRenderCommandOpenGL = 1316,
};
// Where the render settings remember their tab.
constexpr int kRenderSettingsTabSlot = 2;
}  // namespace

void CTevMainFrame::AddRenderCommands() {
  commands_.Add(kRenderCommandRayCast, TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_RAY_CAST); }),
                [this](int) { return NeedsProject(); });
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
  std::string title;
  CTevRenderSettingsDialog settings(Window().Handle(), project, kind, &title, false,
                                    &app_.tabPages[kRenderSettingsTabSlot]);
  if (settings.RunModal() != TEV_IDC_RS_SHOW) return nullptr;
  TevWarnIfFewColours(kind);
  const TevRenderCameraChoice& choice = settings.ChosenCamera();
  if (kind == TEV_RENDER_RAY_CAST) {
    // From the settings' viewpoint (the chosen camera's, when one was
    // taken over); the picture is never rendered again.
    CTevRenderChild* child = windows->OpenRender(std::make_unique<CTev3DWindow>(kind, title));
    if (child && !child->View().RayCast()) return nullptr;
    return child;
  }
  // A render without a camera taken over has nothing to look from.
  if (!choice.camera) return nullptr;

  auto window = std::make_unique<CTev3DWindow>(kind, title);
  CTevRenderChild* child = windows->OpenRender(std::move(window));
  if (!child) return nullptr;
  child->LinkCamera(*choice.story->Drawing(), choice.entity->handle);
  child->View().Regenerate(false);
  return child;
}
