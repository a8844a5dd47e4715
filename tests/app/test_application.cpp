#include "tests/app/test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <clocale>
#include <cstdlib>

namespace {

QApplication* application = nullptr;

}  // namespace

void TevStartTestApplication() {
  if (QCoreApplication::instance()) return;
  const char* display = std::getenv("DISPLAY");
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  if (display && *display && name.find("Screenshot") != std::string::npos) setenv("QT_QPA_PLATFORM", "xcb", 1);
  static int argc = 1;
  static char program[] = "tev_app_tests";
  static char* argv[] = {program, nullptr};
  application = new QApplication(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
}

void TevEndTestApplication() {
  delete application;
  application = nullptr;
}

void TevSaveScreenshot(const QImage& image, const std::string& name) {
  ASSERT_FALSE(image.isNull()) << name;
  std::string path = std::string(TEV_BUILD_DIR) + "/" + name;
  EXPECT_TRUE(image.save(QString::fromStdString(path))) << path;
}
