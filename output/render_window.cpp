#include "output/render_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <optional>

#include "controls/status_dialog.h"
#include "core/bmp_writer.h"
#include "core/dib.h"
#include "core/dib_format.h"
#include "core/messages.h"
#include "model/program_settings.h"
#include "output/opengl_settings_dialog.h"
#include "output/render_cameras.h"
#include "platform/key_state.h"

namespace {

// The program-wide 3D settings are put back whatever happens in between.
class RenderWindowSettingsSwap {
 public:
  RenderWindowSettingsSwap() { std::memcpy(saved_.Data(), TevGS().View3D().Data(), TevSettings3D::kSize); }
  ~RenderWindowSettingsSwap() { std::memcpy(TevGS().View3D().Data(), saved_.Data(), TevSettings3D::kSize); }
  RenderWindowSettingsSwap(const RenderWindowSettingsSwap&) = delete;
  RenderWindowSettingsSwap& operator=(const RenderWindowSettingsSwap&) = delete;

 private:
  TevSettings3D saved_;
};

// The status box over a scene being collected: a phase per story, the bar
// over its entities; Escape asks whether to stop.
TevCollectProgress RenderWindowWatch(CTevStatusDialog& status) {
  TevCollectProgress progress;
  progress.step = [&status](int story, int entity, int entities) {
    status.currentPhase = story;
    status.stepsInPhase = std::max(1, entities);
    status.SetPosition(entity);
  };
  progress.stop = [] { return TevAskStopTask(); };
  return progress;
}

std::unique_ptr<CTevStatusDialog> RenderWindowStatus(int phases) {
  auto status = std::make_unique<CTevStatusDialog>(TevUI().MainWindow());
  status->CreateModeless();
  status->SetTextId(TEV_STR_RAY_CAST_PREPARING);
  status->phaseCount = std::max(1, phases);
  return status;
}

// Marks a window busy with a render for as long as it lasts.
class RenderWindowBusy {
 public:
  explicit RenderWindowBusy(bool& flag) : flag_(flag) { flag_ = true; }
  ~RenderWindowBusy() { flag_ = false; }
  RenderWindowBusy(const RenderWindowBusy&) = delete;
  RenderWindowBusy& operator=(const RenderWindowBusy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

CTev3DWindow::CTev3DWindow(int kind, std::string title) : kind_(kind), title_(std::move(title)) {
  std::memcpy(settings_.Data(), TevGS().View3D().Data(), TevSettings3D::kSize);
  width_ = std::abs(settings_.View().Int(TevSettings3D::ImageWidth));
  height_ = std::abs(settings_.View().Int(TevSettings3D::ImageHeight));
  if (kind_ == TEV_RENDER_RAY_CAST) {
    // The ray caster's own rule: a side of zero or less is 10.
    int w = settings_.View().Int(TevSettings3D::ImageWidth), h = settings_.View().Int(TevSettings3D::ImageHeight);
    width_ = w <= 0 ? 10 : w;
    height_ = h <= 0 ? 10 : h;
  }
}

std::unique_ptr<CTev3DWindow> CTev3DWindow::FromBmpFile(const std::string& path) {
  auto window = std::make_unique<CTev3DWindow>(TEV_RENDER_RAY_CAST, path);
  window->width_ = window->height_ = 10;
  window->saved_ = true;
  TEV_DIB picture(path);
  if (!picture.Failed())
    if (std::optional<TevImage> image = picture.ToBitmap()) {
      window->picture_ = std::move(*image);
      window->width_ = window->picture_.width;
      window->height_ = window->picture_.height;
    }
  return window;
}

void CTev3DWindow::Regenerate(bool keepEngine) { Render(keepEngine, false); }

bool CTev3DWindow::RenderWatched(bool keepEngine) { return Render(keepEngine, true); }

bool CTev3DWindow::Render(bool keepEngine, bool watched) {
  if (!frame_ || frame_->Minimised()) return true;
  if (kind_ != TEV_RENDER_PERSPECTIVE_LINES && kind_ != TEV_RENDER_OPENGL) return true;
  if (rendering_) {
    // Asked again while the scene is collected (the window sized, the
    // drawing changed): this render takes the size and camera anew.
    renderAgain_ = true;
    return true;
  }
  cancelled_ = false;
  RenderWindowSettingsSwap swap;
  auto takeSettings = [this] {
    TevByteView mine = settings_.View();
    TevCameraPose pose;
    double elevation = 0;
    if (frame_->LinkedCamera(&pose, &elevation)) TevTakeRenderCamera(mine, pose, elevation);
    int w = 0, h = 0;
    frame_->ClientSize(&w, &h);
    width_ = std::abs(w), height_ = std::abs(h);
    mine.SetInt(TevSettings3D::ImageWidth, width_);
    mine.SetInt(TevSettings3D::ImageHeight, height_);
    std::memcpy(TevGS().View3D().Data(), settings_.Data(), TevSettings3D::kSize);
  };
  takeSettings();

  bool first = !engine_;
  const TevProject* project = frame_->Project();
  if (first) {
    engine_ = std::make_unique<TEV_RENDER_ENGINE>(kind_, title_);
    if (sceneSource_) {
      // A window given its own model (a cut building) shows that alone.
      sceneSource_(*engine_);
      project = nullptr;
    } else if (watched && project) {
      bool collected = false;
      renderAgain_ = false;
      {
        // From the status box's showing on, the desktop runs.
        RenderWindowBusy busy(rendering_);
        TevWaitCursor wait;
        TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE);  // a press from before counts for nothing
        std::unique_ptr<CTevStatusDialog> status = RenderWindowStatus(TevRenderedStoryCount(*project));
        collected = engine_->CollectScene(*project, RenderWindowWatch(*status));
      }
      if (!collected) {
        engine_.reset();
        cancelled_ = true;
        return false;
      }
      if (renderAgain_) {
        takeSettings();
        engine_->SetupCamera();
      }
    }
  } else {
    engine_->SetupCamera();
  }
  if (kind_ == TEV_RENDER_PERSPECTIVE_LINES) {
    engine_->DrawPerspective(first, project, &picture_, background);
  } else {
    int message = 0;
    if (!engine_->RenderOpenGL(first, project, &picture_, &message)) frame_->Tell(message);
  }
  if (!keepEngine) engine_.reset();
  frame_->PictureChanged();
  return true;
}

bool CTev3DWindow::RayCast(int threads) {
  if (!frame_ || kind_ != TEV_RENDER_RAY_CAST || rendering_) return false;
  // The desktop runs while the scene is collected and the rows traced: the
  // engine stays until the end.
  RenderWindowBusy busy(rendering_);
  RenderWindowSettingsSwap swap;
  // A window that looks from a camera (or a pose its frame gives) casts
  // from there.
  TevCameraPose pose;
  double elevation = 0;
  if (frame_->LinkedCamera(&pose, &elevation)) TevTakeRenderCamera(settings_.View(), pose, elevation);
  std::memcpy(TevGS().View3D().Data(), settings_.Data(), TevSettings3D::kSize);
  TevWaitCursor wait;
  TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE);  // a press from before counts for nothing
  engine_ = std::make_unique<TEV_RENDER_ENGINE>(kind_, title_);
  const TevRenderCamera& camera = engine_->Camera();
  width_ = camera.width, height_ = camera.height;
  try {
    picture_ = TevImage(width_, height_, background);
  } catch (const std::exception&) {
    // No memory for that many pixels (or more than a vector may hold).
    picture_ = TevImage();
    engine_.reset();
    frame_->Tell(TEV_STR_DIB_MEMORY);
    return false;
  }
  saved_ = false;
  frame_->PictureChanged();

  TevRayCastHooks hooks;
  hooks.threads = threads;
  hooks.rowsDone = [this](int, int) { frame_->PictureChanged(); };
  hooks.stop = [] { return TevAskStopTask(); };
  {
    // Collected (a phase per story) and prepared (two more) in full before
    // the first row, the box gone before it.
    const TevProject* project = frame_->Project();
    int stories = project ? TevRenderedStoryCount(*project) : 0;
    std::unique_ptr<CTevStatusDialog> status = RenderWindowStatus(3 * stories);
    if (sceneSource_) {
      sceneSource_(*engine_);
    } else if (project && !engine_->CollectScene(*project, RenderWindowWatch(*status))) {
      engine_.reset();
      cancelled_ = true;
      return true;
    }
    int objects = static_cast<int>(engine_->Scene().Objects().size());
    engine_->PrepareScene([&](int phase, int object, int group, int groups) {
      if (group % 256 != 0) return;
      status->currentPhase = objects + phase * objects + object;
      status->stepsInPhase = std::max(1, groups);
      status->SetPosition(group);
    });
  }
  cancelled_ = engine_->RayCast(&picture_, hooks);
  // A ray-cast picture is never rendered again: the scene goes.
  engine_.reset();
  frame_->PictureChanged();
  return true;
}

void CTev3DWindow::DropKeptScene() {
  // The render under way keeps its engine; it goes after it.
  if (!rendering_) engine_.reset();
}

void CTev3DWindow::Regenerate(int flag) {
  TevCameraPose pose;
  double elevation = 0;
  if (frame_ && frame_->LinkedCamera(&pose, &elevation)) Regenerate(flag == 0);
}

bool CTev3DWindow::WriteBmp(const std::string& path, std::string* error) {
  if (!HasPicture()) return false;
  if (!TevWriteBmpFile(path, picture_, error)) return false;
  saved_ = true;
  return true;
}

void CTev3DWindow::SetBackground(uint32_t colour) {
  background = colour;
  Regenerate(false);
}

bool CTev3DWindow::QueryClose(const std::function<Answer(const std::string& question)>& ask,
                              const std::function<void()>& save, bool* cancelled) const {
  if (!NeedsSaveQuestion()) return true;
  std::string text;
  TevFormatStringId(text, TEV_STR_SAVE_PICTURE_QUESTION, title_.substr(0, 255).c_str());
  switch (ask(text)) {
    case Answer::Yes:
      save();
      return true;
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  if (cancelled) *cancelled = true;
  return false;
}

bool CTev3DWindow::EditOpenGlSettings(TevWindowHandle parent) {
  if (kind_ != TEV_RENDER_OPENGL) return false;
  bool accepted = false;
  {
    RenderWindowSettingsSwap swap;
    std::memcpy(TevGS().View3D().Data(), settings_.Data(), TevSettings3D::kSize);
    accepted = CTevOpenglSettingsDialog(parent).RunModal() == TEV_IDOK;
    if (accepted) std::memcpy(settings_.Data(), TevGS().View3D().Data(), TevSettings3D::kSize);
  }
  if (!accepted) return false;
  engine_.reset();
  Regenerate(false);
  return true;
}
