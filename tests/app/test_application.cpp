#include "tests/app/test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "core/address_sanitizer.h"
#include "platform/font_service.h"
#include "platform/qt/qt_font_service.h"

#if TEV_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QApplication* application = nullptr;
// Texts are measured with the toolkit's fonts, as in the program; the fonts
// go before the application does.
std::unique_ptr<TevQtFontService> fonts;

// The leak check runs once every case is over, before the process exits:
// on the X display Qt's accessibility bridge keeps a session bus thread,
// which ends only among the exit handlers, and a checker running at exit
// could find that thread's data already cut loose and not yet freed (a
// few desktop cases on a loaded two-core machine). Anything the cases
// leaked is lost as much now as it would be at exit.
class LeakCheckBeforeExit : public testing::Environment {
 public:
  void TearDown() override {
#if TEV_ADDRESS_SANITIZER
    __lsan_do_leak_check();
#endif
  }
};
[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace

void TevStartTestApplication() {
  if (QCoreApplication::instance()) return;
  const char* display = std::getenv("DISPLAY");
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  if (display && *display && name.find("Screenshot") != std::string::npos) setenv("QT_QPA_PLATFORM", "xcb", 1);
  static int argc = 1;
  static char program[] = "tev_app_tests";
  static char* argv[] = {program, nullptr};
  // The frame's menu bar stays in the window: no test display has a global
  // menu to offer, and asking for one would reach for the session bus.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  application = new QApplication(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  fonts = std::make_unique<TevQtFontService>();
  TevSetFontService(fonts.get());
}

void TevEndTestApplication() {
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
