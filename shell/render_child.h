#pragma once
// The frame of a 3D window in the main frame: shows the window's picture,
// renders it again when its size changes, saves it as BMP (1144), keeps
// its link to the camera it looks from and asks before a picture that was
// not saved goes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "output/render_window.h"
#include "platform/window_host.h"
#include "scene/camera_link.h"
#include "shell/mdi_child.h"

class TevDrawing;
class TevUserPolicy;

enum : int {
  TEV_CMD_SAVE_PICTURE = 1144,
};

class CTevRenderChild final : public CTevMDIChild, public TevSurfaceHandler, public TevRenderWindowFrame {
 public:
  CTevRenderChild(CTevMainFrame& frame, std::unique_ptr<CTev3DWindow> window);
  ~CTevRenderChild() override;

  CTev3DWindow& View() { return *view_; }
  // The surface the picture is shown on and the keys come from (null
  // before it is shown).
  TevWindowHost* Host() const { return host_; }
  // Makes the child window and shows it: unless maximised, at the
  // picture's size in the corner of the frame's area, in front of the other
  // windows when inFront (a camera path's preview, watched while the plan
  // is clicked).
  bool Show(bool maximised = false, bool inFront = false);
  // Links the window to the camera of that handle in the drawing.
  bool LinkCamera(TevDrawing& drawing, int32_t handle);
  // Looks from this pose while linked to no camera (a camera path's
  // preview, whose camera is not in the plan).
  void LookFrom(const TevCameraPose& pose, double storyElevation) { fixedPose_ = {pose, storyElevation}; }
  // False once the window closed or went: for handles that outlive it.
  std::shared_ptr<const bool> Alive() const { return alive_; }
  bool Linked() const { return link_.Linked(); }
  // Keys and characters go on to that handler while set (the drawing
  // window of a camera path's recording); the owner unsets it first.
  void ForwardKeys(TevSurfaceHandler* to) { keyTarget_ = to; }
  // Runs once the user closed the window (this child may go in it).
  void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }

  // The save of 1144: asks for a file and writes the picture; a failure is
  // told and the window stays unsaved. False when nothing was written.
  bool OnSaveAsBmp();
  // The close question: true when the window may close.
  bool QuerySaveImage();
  // How the close question is answered: a message box with Yes, No and
  // Cancel unless set (tests answer it).
  void SetCloseAnswer(std::function<CTev3DWindow::Answer(const std::string&)> answer) {
    answer_ = std::move(answer);
  }

  bool OnCommand(int command) override;
  bool CommandState(int command, TevCommandState* state) override;
  bool OnClose() override;

  // -- TevSurfaceHandler
  void OnPaint(TevCanvas& canvas) override;
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int width, int height) override;
  void OnMouseMove(int, int, int) override {}
  void OnLButtonDown(int, int, int) override {}
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int keys, int x, int y) override;
  void OnKeyDown(int virtualKey) override;
  void OnKeyUp(int virtualKey) override;
  void OnChar(int ch) override;
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}

  // -- TevRenderWindowFrame
  bool Minimised() const override { return false; }
  void ClientSize(int* width, int* height) const override;
  const TevProject* Project() const override;
  bool LinkedCamera(TevCameraPose* pose, double* storyElevation) const override;
  void PictureChanged() override;
  void Tell(int textId) override;

 private:
  std::unique_ptr<CTev3DWindow> view_;
  TevCameraLink link_;
  TevWindowHost* host_ = nullptr;
  bool shown_ = false;
  std::function<void()> closed_;
  std::function<CTev3DWindow::Answer(const std::string&)> answer_;
  std::optional<std::pair<TevCameraPose, double>> fixedPose_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TevSurfaceHandler* keyTarget_ = nullptr;
};
