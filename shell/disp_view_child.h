#pragma once
// The footing displacement window: an image child of the main frame
// showing one single footing's settlements (analysis/footing_disp_view.h).
// It draws the view's picture, then the case name, the legend's words, the
// "3D" button's word and the settlement and soil stress of the node under
// the mouse over it; the space bar steps through the cases and a click on
// the "3D" button writes the viewer's exchange file and starts the viewer.
#include <memory>

#include "shell/image_child.h"

class TevFootingDispView;

class CTevDispViewWindow final : public CTevImageChild {
 public:
  CTevDispViewWindow(CTevMainFrame& frame, std::unique_ptr<TevFootingDispView> view);
  ~CTevDispViewWindow() override;

  // Makes the window, titled "%s Deplasmanları" with the footing's name.
  bool Show(bool maximised);
  TevFootingDispView& View() { return *view_; }
  // The "3D" button: the exchange file in the program directory and the
  // viewer started on it.
  void On3D();

  void OnPaint(TevCanvas& canvas) override;
  void OnMouseMove(int keys, int x, int y) override;
  void OnLButtonDown(int keys, int x, int y) override;
  void OnKeyDown(int virtualKey) override;

 private:
  void ClientSizeChanged(int width, int height) override;

  std::unique_ptr<TevFootingDispView> view_;
};
