#include "tests/app/test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QImage>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "platform/font_service.h"
#include "platform/qt/qt_font_service.h"

namespace {

QApplication* application = nullptr;
// Texts are measured with the toolkit's fonts, as in the program; the fonts
// go before the application does.
std::unique_ptr<TevQtFontService> fonts;

}  // namespace

void TevStartTestApplication() {
  if (QCoreApplication::instance()) return;
  const char* display = std::getenv("DISPLAY");
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  if (display && *display && name.find("Screenshot") != std::string::npos) setenv("QT_QPA_PLATFORM", "xcb", 1);
  static int argc = 1;
  static char program[] = "tev_app_tests";
  static char* argv[] = {program, nullptr};
  // The frame's menu bar stays in the window: asking the desktop for a
  // global menu starts Qt's session bus thread, and a case that ended while
  // that thread still worked left its objects to the leak checker (no test
  // display has a global menu to offer).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  application = new QApplication(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  fonts = std::make_unique<TevQtFontService>();
  TevSetFontService(fonts.get());
}

void TevEndTestApplication() {
  // Qt's bus thread may still be trying to reach the session bus for the
  // accessibility bridge of the X display; asking for the bus waits until
  // that try is over, so the process never ends in the middle of it (its
  // objects were then left to the leak checker).
  if (QGuiApplication::platformName() == "xcb") (void)QDBusConnection::sessionBus().isConnected();
  TevSetFontService(nullptr);
  fonts.reset();
  delete application;
  application = nullptr;
}

void TevSaveScreenshot(const QImage& image, const std::string& name) {
  ASSERT_FALSE(image.isNull()) << name;
  std::string path = std::string(TEV_BUILD_DIR) + "/" + name;
  EXPECT_TRUE(image.save(QString::fromStdString(path))) << path;
}
