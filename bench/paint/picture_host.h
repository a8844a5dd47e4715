#pragma once
// The widget stand-in of the window benchmarks: the window's drawing
// brackets draw on an offscreen picture, as the desktop's drawing surface
// draws on its backing image.
#include <string>

#include "platform/window_host.h"

class TevBenchPictureHost final : public TevWindowHost {
 public:
  TevBenchPictureHost(TevCanvas& canvas, int width, int height) : canvas_(canvas), width_(width), height_(height) {}
  TevRect ClientRect() const override { return {0, 0, width_, height_}; }
  void Invalidate() override {}
  void ScrollContents(int, int) override {}
  void SetScrollPositions(int, int) override {}
  void SetCursorShape(int) override {}
  void SetFocus() override {}
  void SetTitle(const std::string&) override {}
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
  TevCanvas* BeginCanvas() override { return &canvas_; }
  void EndCanvas() override {}
  void DetachHandler() override {}

 private:
  TevCanvas& canvas_;
  int width_, height_;
};
