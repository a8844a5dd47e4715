#pragma once
// The footing displacement window: an image child of the main frame
// showing one single footing's settlements (analysis/footing_disp_view.h).
// It draws the view's picture, then the case name, the legend's words, the
// "3D" button's word and the settlement and soil stress of the node under
// the mouse over it; the space bar steps through the cases and a click on
// the "3D" button writes the viewer's exchange file and starts the viewer.
#include <functional>
#include <memory>
#include <utility>

#include "platform/window_host.h"
#include "shell/mdi_child.h"

class TevFootingDispView;

class CTevDispViewWindow final : public CTevMDIChild, public TevSurfaceHandler {
 public:
  CTevDispViewWindow(CTevMainFrame& frame, std::unique_ptr<TevFootingDispView> view);
  ~CTevDispViewWindow() override;

  // Makes the window, titled "%s Deplasmanları" with the footing's name.
  bool Show(bool maximised);
  TevFootingDispView& View() { return *view_; }
  // Runs once the user closed the window (this child may go in it).
  void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }
  bool OnClose() override;
  // The "3D" button: the exchange file in the program directory and the
  // viewer started on it.
  void On3D();

  // -- TevSurfaceHandler
  void OnPaint(TevCanvas& canvas) override;
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int width, int height) override;
  void OnMouseMove(int keys, int x, int y) override;
  void OnLButtonDown(int keys, int x, int y) override;
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int, int, int) override {}
  void OnKeyDown(int virtualKey) override;
  void OnKeyUp(int) override {}
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}

 private:
  std::unique_ptr<TevFootingDispView> view_;
  TevWindowHost* host_ = nullptr;
  std::function<void()> closed_;
};
