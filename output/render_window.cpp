#include "output/render_window.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/bmp_writer.h"
#include "core/dib.h"
#include "core/messages.h"
#include "model/program_settings.h"
#include "output/opengl_settings_dialog.h"
#include "output/render_cameras.h"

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

}  // namespace

CTev3DWindow::CTev3DWindow(int kind, std::string title) : kind_(kind), title_(std::move(title)) {
  std::memcpy(settings_.Data(), TevGS().View3D().Data(), TevSettings3D::kSize);
  width_ = std::abs(settings_.View().Int(TevSettings3D::ImageWidth));
  height_ = std::abs(settings_.View().Int(TevSettings3D::ImageHeight));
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

void CTev3DWindow::Regenerate(bool keepEngine) {
  if (!frame_ || frame_->Minimised()) return;
  if (kind_ != TEV_RENDER_PERSPECTIVE_LINES && kind_ != TEV_RENDER_OPENGL) return;
  RenderWindowSettingsSwap swap;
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

  bool first = !engine_;
  if (first) engine_ = std::make_unique<TEV_RENDER_ENGINE>(kind_, title_);
  else engine_->SetupCamera();
  if (kind_ == TEV_RENDER_PERSPECTIVE_LINES) {
    engine_->DrawPerspective(first, frame_->Project(), &picture_, background);
  } else {
    int message = 0;
    if (!engine_->RenderOpenGL(first, frame_->Project(), &picture_, &message)) frame_->Tell(message);
  }
  if (!keepEngine) engine_.reset();
  frame_->PictureChanged();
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
