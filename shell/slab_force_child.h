#pragma once
// The slab force window: an image child of the main frame showing one
// slab's factored moments (analysis/slab_force_view.h). It draws the
// view's picture, then the mode's name, the legend's words and the value
// under the mouse over it; the space bar cycles the modes.
#include <memory>

#include "shell/image_child.h"

class TevSlabForceView;

class CTevSlabForceViewWindow final : public CTevImageChild {
 public:
  CTevSlabForceViewWindow(CTevMainFrame& frame, std::unique_ptr<TevSlabForceView> view);
  ~CTevSlabForceViewWindow() override;

  // Makes the window, titled "%s Kuvvetleri" with the slab's name.
  bool Show(bool maximised);
  TevSlabForceView& View() { return *view_; }

  void OnPaint(TevCanvas& canvas) override;
  void OnMouseMove(int keys, int x, int y) override;
  void OnKeyDown(int virtualKey) override;

 private:
  void ClientSizeChanged(int width, int height) override;

  std::unique_ptr<TevSlabForceView> view_;
};
