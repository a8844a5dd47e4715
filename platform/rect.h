#pragma once
// A rectangle of device pixels, as windows, controls and canvases use it:
// left and top inside, right and bottom just outside.

struct TevRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const TevRect&) const = default;
};
