// Qt's own buttons in Turkish once the program installed Qt's catalogues.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_translations.h"

namespace {

// Installs Qt's Turkish catalogue into the application and then reads button texts and a file
// dialog string back through Qt. Without the catalogue file on the machine the test is skipped,
// not failed.
TEST(QtTranslations, StandardButtonsSpeakTurkish) {
  TevEnsureQtApplication();
  QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + "/qtbase_tr.qm"))
    GTEST_SKIP() << "Qt's Turkish translations are not installed in " << folder.toStdString()
                 << " (qt6-translations-l10n)";
  ASSERT_TRUE(TevInstallQtTranslations(*qApp));
  QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "İptal");
  // The mnemonic mark is removed first, or an untranslated "&Save" would differ from "Save" and
  // pass.
  EXPECT_NE(box.button(QDialogButtonBox::Save)->text().remove('&').toStdString(), "Save");
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Look in:")
      << "the file dialog";
}

}  // namespace
