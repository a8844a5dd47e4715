/*
 * Hands out Qt windows through the platform's own window types; the caller owns each window, and a
 * frame also gets the user interface, which may be null.
 */
#include "platform/qt/qt_window_factory.h"

#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_splash_window.h"

std::unique_ptr<TevFrameWindow> TevQtWindowFactory::CreateFrame(TevFrameHandler& handler) {
  return std::make_unique<TevQtFrameWindow>(handler, ui_);
}

std::unique_ptr<TevSplashWindow> TevQtWindowFactory::CreateSplash(TevSplashHandler& handler,
                                                                  int picture) {
  return std::make_unique<TevQtSplashWindow>(handler, picture);
}
