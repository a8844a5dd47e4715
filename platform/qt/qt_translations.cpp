#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool TevInstallQtTranslations(QCoreApplication& application) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // "qt_tr" names the modules' catalogues; a system that ships only the
  // base module's still has the buttons and the dialogs.
  for (const char* name : {"qt_tr", "qtbase_tr"}) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QString::fromLatin1(name), folder) &&
        QCoreApplication::installTranslator(translator))
      return true;
    delete translator;
  }
  return false;
}

void TevUseTurkishFormats() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
