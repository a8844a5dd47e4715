#pragma once
// The slab force window: an image child of the main frame showing one
// slab's factored moments (analysis/slab_force_view.h). It draws the
// view's picture, then the mode's name, the legend's words and the value
// under the mouse over it; the space bar cycles the modes.
#include <functional>
#include <memory>
#include <utility>

#include "platform/window_host.h"
#include "shell/mdi_child.h"

class TevSlabForceView;

class CTevSlabForceViewWindow final : public CTevMDIChild, public TevSurfaceHandler {
 public:
  CTevSlabForceViewWindow(CTevMainFrame& frame, std::unique_ptr<TevSlabForceView> view);
  ~CTevSlabForceViewWindow() override;

  // Makes the window, titled "%s Kuvvetleri" with the slab's name.
  bool Show(bool maximised);
  TevSlabForceView& View() { return *view_; }
  // Runs once the user closed the window (this child may go in it).
  void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }
  bool OnClose() override;

  // -- TevSurfaceHandler
  void OnPaint(TevCanvas& canvas) override;
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int width, int height) override;
  void OnMouseMove(int keys, int x, int y) override;
  void OnLButtonDown(int, int, int) override {}
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int, int, int) override {}
  void OnKeyDown(int virtualKey) override;
  void OnKeyUp(int) override {}
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}

 private:
  std::unique_ptr<TevSlabForceView> view_;
  TevWindowHost* host_ = nullptr;
  std::function<void()> closed_;
};
