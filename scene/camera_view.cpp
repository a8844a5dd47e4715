/*
 * Keeps one program-wide window opener and passes each request to it, returning null as long as
 * none is installed.
 */
#include "scene/camera_view.h"

namespace {

TevCameraViewOpener& Opener() {
  static TevCameraViewOpener opener;
  return opener;
}

}  // namespace

void TevSetCameraViewOpener(TevCameraViewOpener opener) { Opener() = std::move(opener); }

std::unique_ptr<TevCameraView> TevOpenCameraView(int kind, TevCameraViewUse use, const std::string& title) {
  return Opener() ? Opener()(kind, use, title) : nullptr;
}
