#pragma once
// The program's interactive-update flag: raised while a drag renders a 3D
// view again at every step, so a renderer may choose speed over finish.
bool TevInteractiveUpdate();

class TevInteractiveUpdateScope {
 public:
  TevInteractiveUpdateScope();
  ~TevInteractiveUpdateScope();
  TevInteractiveUpdateScope(const TevInteractiveUpdateScope&) = delete;
  TevInteractiveUpdateScope& operator=(const TevInteractiveUpdateScope&) = delete;

 private:
  bool was_;
};
