#pragma once
// A picture window of the frame: a BMP file shown at its own size in a
// child window held at that size (child kind 2, drawing-toolbar set 3).
#include <functional>
#include <memory>
#include <string>

#include "core/dib.h"
#include "platform/window_host.h"
#include "shell/mdi_child.h"

class CTevPictureChild final : public CTevMDIChild, public TevSurfaceHandler {
 public:
  // Reads the file; Failed() tells whether it could be read.
  CTevPictureChild(CTevMainFrame& frame, const std::string& path);
  ~CTevPictureChild() override;

  bool Failed() const { return picture_.Failed(); }
  // The reason the file was refused, ready for a message box.
  std::string FailureReason() const { return picture_.FailureReason(); }
  const TEV_DIB& Picture() const { return picture_; }
  // Makes the child window titled with the path and shows the picture.
  bool Show(bool maximised);
  // Runs once the user closed the window (this child may go in it).
  void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }
  bool OnClose() override;

  void OnPaint(TevCanvas& canvas) override;
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int, int) override {}
  void OnMouseMove(int, int, int) override {}
  void OnLButtonDown(int, int, int) override {}
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int, int, int) override {}
  void OnKeyDown(int) override {}
  void OnKeyUp(int) override {}
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}

 private:
  std::string path_;
  TEV_DIB picture_;
  TevWindowHost* host_ = nullptr;
  std::function<void()> closed_;
};
