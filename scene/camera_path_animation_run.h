#pragma once
// A walk-through along a camera path, played or rendered into a 3D window
// that looks from each frame's pose (scene/camera_view.h): the preview
// drawn through OpenGL, each frame held for one frame period, or every frame
// ray-cast and written as a numbered BMP file. Escape asks whether to
// stop. The window is the caller's to keep between runs: a run opens one
// when it holds none (or the user closed it).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scene/camera_path_entity.h"
#include "scene/camera_view.h"

enum : int {
  TEV_STR_RENDER_WORD_FRAME = 21620,  // "RENDER"
  TEV_STR_ANIMATION_PREVIEW = 21720,  // "Animasyon Ön Görüntü"
};

// Milliseconds from any fixed start; tests pass their own.
using TevTickCount = std::function<int64_t()>;
int64_t TevSteadyTicks();

// Plays the preview of framesAsked frames at fps frames a second; each
// frame is held until one period (1000 / fps ms) passed after it was shown.
// The frames shown; 0 when none could start (fewer than two keys, no
// frames, fps not above 0, or no window).
int32_t TevPreviewAnimation(const TEV_CAMERA_PATH_ENTITY& path, double storyElevation, int32_t framesAsked,
                            int32_t fps, std::unique_ptr<TevCameraView>& window, const TevTickCount& ticks);

struct TevAnimationRender {
  int32_t frames = 0;       // the frames of the path
  int32_t written = 0;      // frame files written, from frame 0 on
  bool stopped = false;     // Escape stopped it (the stopped frame is written under its own number)
  std::string failedFile;   // the frame file that could not be written, which ended the run
  std::string error;        // why
};

// Ray-casts every frame and writes it beside chosenPath
// (TevAnimationFrameFileName).
TevAnimationRender TevRenderAnimation(const TEV_CAMERA_PATH_ENTITY& path, double storyElevation,
                                      int32_t framesAsked, const std::string& chosenPath,
                                      std::unique_ptr<TevCameraView>& window);
