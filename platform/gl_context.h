#pragma once
// A place for OpenGL 1.1 to draw a frame: the desktop gives a context with
// an off-screen colour buffer (RGBA, 8 bits a channel) and a depth buffer
// of the asked size, current while the frame object lives. The caller
// draws with GL and GLU directly and reads the pixels back with
// glReadPixels; the window then shows the picture read back. Plain C++:
// the desktop's implementation lives in platform/qt.
#include <memory>

class TevGlFrame {
 public:
  virtual ~TevGlFrame() = default;
  // Bits of the depth buffer the frame got.
  virtual int DepthBits() const = 0;
};

class TevGlService {
 public:
  virtual ~TevGlService() = default;
  // Makes a context current on a buffer of width x height; null when the
  // desktop cannot give one.
  virtual std::unique_ptr<TevGlFrame> BeginFrame(int width, int height) = 0;
};

// The service in use, or null (no OpenGL: a frame cannot be drawn).
TevGlService* TevGL();
// Installs the service (null: none); returns the one installed before.
TevGlService* TevSetGlService(TevGlService* service);
