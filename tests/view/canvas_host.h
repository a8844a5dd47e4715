#pragma once
// A widget stand-in of 100 x 50 pixels (or the client set) for drawing outside a paint: every
// drawing bracket of the window draws on the canvas it points to. Detach
// it (AttachHost(nullptr)) before it goes.
#include "platform/canvas.h"
#include "platform/window_host.h"

class TevCanvasHost : public TevWindowHost {
 public:
  TevRect ClientRect() const override { return client; }
  void Invalidate() override { ++invalidations; }
  void ScrollContents(int, int) override {}
  void SetScrollPositions(int, int) override {}
  void SetCursorShape(int) override {}
  void MoveCursor(int x, int y) override { cursor = {x, y}; }
  void SetFocus() override {}
  void SetTitle(const std::string&) override {}
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
  TevCanvas* BeginCanvas() override { return canvas; }
  void EndCanvas() override {}
  void DetachHandler() override {}

  TevCanvas* canvas = nullptr;
  TevRect client{0, 0, 100, 50};
  TevPoint cursor{-1, -1};  // where the pointer was put last
  int invalidations = 0;      // whole repaints asked for
};
