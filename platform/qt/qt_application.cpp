#include "platform/qt/qt_application.h"

#include <QApplication>
#include <clocale>

#include "platform/qt/qt_pictures.h"

void TevEnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "tevnorva";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  TevInstallQtPictures();
}
