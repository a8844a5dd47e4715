// The main frame's render commands: the render settings, then the building
// of the open stories seen from the chosen camera, as perspective lines
// (1120) or through OpenGL (1316), in a new 3D window linked to the camera,
// or ray-cast (1119) into a new 3D window of its own size; a stored
// section seen from a camera (1204, 1205); and the windows a camera
// path's recording and animation and a section's render look through (of
// these only the section's picture asks to be saved when it closes).
#include <memory>
#include <utility>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_cameras.h"
#include "output/render_settings_dialog.h"
#include "output/render_window.h"
#include "scene/camera_view.h"
#include "scene/section_render_dialog.h"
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

// A perspective line window that looks from the pose it is given; the
// handle finds it gone once the user closed it.
class CameraViewWindow final : public TevCameraView {
 public:
  explicit CameraViewWindow(CTevRenderChild& child) : child_(child), alive_(child.Alive()) {}
  void UseScene(std::function<void(TEV_RENDER_ENGINE& engine)> source) override {
    if (Open()) child_.View().SetSceneSource(std::move(source));
  }
  void LookFrom(const TevCameraPose& pose, double storyElevation, bool keepScene) override {
    if (!Open()) return;
    child_.LookFrom(pose, storyElevation);
    child_.View().Regenerate(keepScene);
  }
  void SetTitle(const std::string& title) override {
    if (Open() && child_.Window()) child_.Window()->SetTitle(title);
  }
  bool RayCast(bool* stopped) override {
    *stopped = false;
    if (!Open()) return false;
    bool cast = child_.View().RayCast();
    *stopped = child_.View().Cancelled();
    return cast;
  }
  bool WriteBmp(const std::string& path, std::string* error) override {
    return Open() && child_.View().WriteBmp(path, error);
  }
  bool Open() const override { return *alive_; }
  void Close() override {
    ForwardKeys(nullptr);
    if (!Open()) return;
    child_.View().askToSave = false;
    if (child_.Window()) child_.Window()->Close();
  }
  void ForwardKeys(TevSurfaceHandler* to) override {
    if (Open()) child_.ForwardKeys(to);
  }

 private:
  CTevRenderChild& child_;
  std::shared_ptr<const bool> alive_;
};
}  // namespace

void CTevMainFrame::AddRenderCommands() {
  TevSetCameraViewOpener([this](int kind, TevCameraViewUse use,
                                 const std::string& title) -> std::unique_ptr<TevCameraView> {
    CTevDocumentWindows* windows = app_.DocumentWindows();
    if (!windows) return nullptr;
    auto window = std::make_unique<CTev3DWindow>(kind, title);
    window->askToSave = use == TevCameraViewUse::Render;
    CTevRenderChild* child = windows->OpenRender(std::move(window), use == TevCameraViewUse::Preview);
    if (!child) return nullptr;
    return std::make_unique<CameraViewWindow>(*child);
  });
  commands_.Add(kRenderCommandRayCast, TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_RAY_CAST); }),
                [this](int) { return NeedsProject(); });
  commands_.Add(kRenderCommandPerspective,
                TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_PERSPECTIVE_LINES); }),
                [this](int) { return NeedsProject(); });
  commands_.Add(kRenderCommandOpenGL, TevCommandTable::Runs([this] { OnRenderCommand(TEV_RENDER_OPENGL); }),
                [this](int) { return NeedsProject(); });
  // A stored section seen from a camera: ray-cast, or as perspective lines.
  for (auto [command, mode] : {std::pair{TEV_CMD_SECTION_RENDER, 0}, std::pair{TEV_CMD_SECTION_PERSPECTIVE, 1}})
    commands_.Add(command, TevCommandTable::Runs([this, mode = mode] {
                    if (TevProject* project = CurrentProject())
                      TevRunSectionRender(*project, ActiveGraphWindow(), static_cast<uint8_t>(mode));
                  }),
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
  if (!child->View().RenderWatched(false)) {
    // Stopped while the scene was collected: nothing to show or save.
    child->View().askToSave = false;
    if (child->Window()) child->Window()->Close();
    return nullptr;
  }
  return child;
}
