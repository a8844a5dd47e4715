/*
 * Draws OpenGL frames off screen, each into a framebuffer object of its own. The first frame makes
 * one surface and one context, which later frames reuse. A frame makes that context current and
 * binds its buffer, and its destructor undoes both, so one frame should be gone before the next
 * begins. Frames hold references to the context and surface, so the service has to outlive them.
 */
#include "platform/qt/qt_gl_context.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace {

class QtGlFrame final : public TevGlFrame {
 public:
  QtGlFrame(QOpenGLContext& context, QOffscreenSurface& surface) : context_(context), surface_(surface) {}
  // The buffer's GL objects can only be freed while the context is current, so doneCurrent comes
  // last. This also cleans up after a Begin that failed halfway, when buffer_ may still be null.
  ~QtGlFrame() override {
    if (buffer_) buffer_->release();
    buffer_.reset();
    context_.doneCurrent();
  }

  bool Begin(int width, int height) {
    if (!context_.makeCurrent(&surface_)) return false;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setInternalTextureFormat(GL_RGBA8);
    buffer_ = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    if (!buffer_->isValid() || !buffer_->bind()) return false;
    GLint bits = 0;
    // Asked after the bind, so the answer is for this frame's buffer and not for the depth size
    // requested in Prepare.
    context_.functions()->glGetIntegerv(GL_DEPTH_BITS, &bits);
    depthBits_ = bits;
    return true;
  }
  int DepthBits() const override { return depthBits_; }

 private:
  QOpenGLContext& context_;
  QOffscreenSurface& surface_;
  std::unique_ptr<QOpenGLFramebufferObject> buffer_;
  int depthBits_ = 0;
};

}  // namespace

TevQtGlService::TevQtGlService() : previous_(TevSetGlService(this)) {}

TevQtGlService::~TevQtGlService() {
  context_.reset();
  surface_.reset();
  TevSetGlService(previous_);
}

bool TevQtGlService::Prepare() {
  if (context_) return true;
  // A failure is remembered, so later frames get null at once instead of trying to make a context
  // again.
  if (failed_) return false;
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(format);
  surface_->create();
  context_ = std::make_unique<QOpenGLContext>();
  context_->setFormat(format);
  if (!surface_->isValid() || !context_->create()) {
    context_.reset();
    surface_.reset();
    failed_ = true;
    return false;
  }
  return true;
}

std::unique_ptr<TevGlFrame> TevQtGlService::BeginFrame(int width, int height) {
  if (width <= 0 || height <= 0 || !Prepare()) return nullptr;
  auto frame = std::make_unique<QtGlFrame>(*context_, *surface_);
  if (!frame->Begin(width, height)) return nullptr;
  return frame;
}
