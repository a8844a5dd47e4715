#pragma once
// An image child of the main frame: a result window that paints a picture
// made in memory (analysis/slab_force_view.h) and writes its texts over
// it, on the light grey of those pictures. It is made visible with its
// title, hands its client size on, and tells its owner once the user
// closed it. The slab force and the footing displacement windows are such
// children.
#include <functional>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/window_host.h"
#include "shell/mdi_child.h"

struct TevSlabForcePicture;

class CTevImageChild : public CTevMDIChild, public TevSurfaceHandler {
 public:
  explicit CTevImageChild(CTevMainFrame& frame);
  ~CTevImageChild() override;

  // Runs once the user closed the window (this child may go in it).
  void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }
  bool OnClose() override;

  // -- TevSurfaceHandler: the background, the new size; no other input.
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int width, int height) override;
  void OnMouseMove(int, int, int) override {}
  void OnLButtonDown(int, int, int) override {}
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int, int, int) override {}
  void OnKeyDown(int) override {}
  void OnKeyUp(int) override {}
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}

 protected:
  // Makes the window titled so, active and focused; false when it could
  // not be made.
  bool ShowTitled(const std::string& title, bool maximised);
  // The client area's new size (also once when the window is made).
  virtual void ClientSizeChanged(int width, int height) = 0;
  // The picture at the client's origin; nothing for an empty one.
  static void DrawPicture(TevCanvas& canvas, TevSlabForcePicture picture);
  // The texts' font, Arial of the height.
  static TevCanvasFont TextFont(int height) { return {"Arial", height, 400}; }
  // "MAX", "0" and "MIN" beside the legend's boxes at the right.
  static void DrawLegendWords(TevCanvas& canvas, int clientWidth);
  void Invalidate();

 private:
  TevWindowHost* host_ = nullptr;
  std::function<void()> closed_;
};
