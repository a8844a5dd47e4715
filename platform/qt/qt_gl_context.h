#pragma once
// OpenGL frames on the desktop: an off-screen surface with a context and a
// framebuffer object of the frame's size with a depth buffer (24 bits on
// the usual drivers; DepthBits tells). The object installs itself as the program's service
// while it lives.
#include <memory>

#include "platform/gl_context.h"

class QOffscreenSurface;
class QOpenGLContext;

class TevQtGlService final : public TevGlService {
 public:
  TevQtGlService();
  ~TevQtGlService() override;
  TevQtGlService(const TevQtGlService&) = delete;
  TevQtGlService& operator=(const TevQtGlService&) = delete;

  std::unique_ptr<TevGlFrame> BeginFrame(int width, int height) override;

 private:
  // Made at the first frame and kept: making a context is slow.
  bool Prepare();

  TevGlService* previous_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QOpenGLContext> context_;
  bool failed_ = false;
};
