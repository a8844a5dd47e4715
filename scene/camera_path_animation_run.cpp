#include "scene/camera_path_animation_run.h"

#include <chrono>

#include "controls/status_dialog.h"
#include "core/messages.h"
#include "output/render_scene.h"
#include "platform/key_state.h"
#include "platform/user_interface.h"
#include "scene/camera_path_animation.h"

namespace {

// The run's notices go to the user as information boxes.
TevCameraPathAnimation ToldRun() {
  return TevCameraPathAnimation([](const std::string& notice) {
    TevMessageBoxText(notice, TEV_MB_OK | TEV_MB_ICONINFORMATION);
  });
}

std::string FrameTitle(const std::string& word, int32_t frame, int32_t frames) {
  return word + " - " + std::to_string(frame + 1) + "/" + std::to_string(frames);
}

}  // namespace

int64_t TevSteadyTicks() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int32_t TevPreviewAnimation(const TEV_CAMERA_PATH_ENTITY& path, double storyElevation, int32_t framesAsked,
                            int32_t fps, std::unique_ptr<TevCameraView>& window, const TevTickCount& ticks) {
  if (fps <= 0) return 0;
  TevCameraPathAnimation run = ToldRun();
  if (!run.Start(path, framesAsked)) return 0;
  if (!window || !window->Open()) {
    std::string title;
    TevLoadStringId(title, TEV_STR_ANIMATION_PREVIEW);
    // Drawn as the OpenGL view draws, its faces filled and lit: the
    // outlines of the faces alone, thin lines on black, left a frame
    // of the building looking empty.
    window = TevOpenCameraView(TEV_RENDER_OPENGL, TevCameraViewUse::Animation, title);
    if (!window) return 0;
  }
  std::string word;
  TevLoadStringId(word, TEV_STR_ANIMATION_PREVIEW);
  const int64_t period = 1000 / fps;
  TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE);  // a press from before counts for nothing
  int32_t shown = 0;
  for (int32_t k = 0; k < run.FrameCount() && window->Open(); ++k) {
    // The scene is collected once for the run; each frame only moves the camera.
    window->LookFrom(run.Pose(k), storyElevation, true);
    window->SetTitle(FrameTitle(word, k, run.FrameCount()));
    ++shown;
    int64_t start = ticks();
    while (ticks() - start < period) TevUI().ProcessTaskEvents();
    // No frame follows the last: nothing to move on to.
    if (k + 1 < run.FrameCount()) run.Advance();
    if (TevAskStopTask()) break;
  }
  return shown;
}

TevAnimationRender TevRenderAnimation(const TEV_CAMERA_PATH_ENTITY& path, double storyElevation,
                                      int32_t framesAsked, const std::string& chosenPath,
                                      std::unique_ptr<TevCameraView>& window) {
  TevAnimationRender result;
  TevCameraPathAnimation run = ToldRun();
  if (!run.Start(path, framesAsked)) return result;
  result.frames = run.FrameCount();
  std::string word;
  TevLoadStringId(word, TEV_STR_RENDER_WORD_FRAME);
  // A preview's line window is no place for a ray-cast picture.
  if (window) window->Close();
  window = TevOpenCameraView(TEV_RENDER_RAY_CAST, TevCameraViewUse::Animation, FrameTitle(word, 0, result.frames));
  if (!window) return result;
  for (int32_t k = 0; k < result.frames && window->Open(); ++k) {
    window->SetTitle(FrameTitle(word, k, result.frames));
    window->LookFrom(run.Pose(k), storyElevation);
    bool stopped = false;
    if (!window->RayCast(&stopped)) break;
    std::string file = TevAnimationFrameFileName(chosenPath, k);
    if (!window->WriteBmp(file, &result.error)) {
      result.failedFile = file;
      break;
    }
    ++result.written;
    if (stopped) {
      result.stopped = true;
      break;
    }
    if (k + 1 < result.frames) run.Advance();
  }
  return result;
}
