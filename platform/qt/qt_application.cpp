#include "platform/qt/qt_application.h"

#include <QApplication>
#include <clocale>

#include "platform/qt/qt_pictures.h"

void TevEnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "tevnorva";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application would be torn down after the
  // toolkit's own statics created since (the accessibility factories of a
  // message box), and its clean-up routines would then read freed memory.
  // The process ends right after, and the pointer keeps the object reachable.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
  std::setlocale(LC_NUMERIC, "C");
  TevInstallQtPictures();
}
