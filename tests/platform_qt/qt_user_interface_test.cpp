// The desktop's message boxes and file dialogs as the user first sees them:
// a box as wide as its title, a dialog opening in a folder the user knows
// and writing its files' dates in the program's Turkish.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

// Shows a box with the title and gives its width, once it is laid out.
int BoxWidth(TevQtUserInterface& ui, const std::string& title) {
  int width = 0;
  QTimer::singleShot(0, [&width] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    width = box->width();
    box->done(QMessageBox::Ok);
  });
  ui.MessageBox(nullptr, "Kaydedilsin mi?", title, TEV_MB_OK);
  return width;
}

TEST(QtMessageBox, IsWideEnoughForItsTitle) {
  TevEnsureQtApplication();
  TevQtUserInterface ui;
  const std::string titles[] = {
      "Uyarı",
      "Kat planında kaydedilmemiş değişiklikler var: proje kapatılmadan önce kaydedilsin mi",
  };
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    QFont bold = QApplication::font("QMessageBox");
    bold.setBold(true);
    int needed = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title));
    EXPECT_GT(BoxWidth(ui, title), needed);
  }
}

// The folder each dialog opens in, for the folder the caller names.
TEST(QtFileDialog, OpensInTheFolderNamedElseTheLastOneUsedNeverTheCurrentOne) {
  TevEnsureQtApplication();
  TevTempFolder dir;
  std::filesystem::create_directories(dir / "projeler");
  std::filesystem::create_directories(dir / "program");
  std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(dir / "program");
  TevQtUserInterface ui;
  QString opened;
  QString choose;
  ui.SetFileDialogHook([&](QFileDialog& dialog) {
    opened = QDir(dialog.directory()).canonicalPath();
    if (choose.isEmpty()) return dialog.reject();
    dialog.selectFile(choose);
    static_cast<QDialog&>(dialog).accept();  // as its Save button
  });
  auto run = [&](const std::string& folder, const QString& chosen) {
    TevFileDialogSpec spec;
    spec.title = "Proje Yükle";
    spec.filter = "Proje Dosyaları (*.prj)|*.prj|";
    spec.save = true;
    spec.folder = folder;
    choose = chosen;
    std::string path;
    ui.ChooseFile(spec, &path);
    return opened.toStdString();
  };
  auto canonical = [](const std::string& folder) {
    return QDir(QString::fromStdString(folder)).canonicalPath().toStdString();
  };
  EXPECT_EQ(run("", {}), canonical(QDir::homePath().toStdString())) << "at first the user's home";
  EXPECT_EQ(run(dir / "yok", {}), canonical(QDir::homePath().toStdString())) << "a folder gone";
  EXPECT_EQ(run(dir / "projeler", QString::fromStdString(dir / "projeler/ev.prj")),
            canonical(dir / "projeler"));
  EXPECT_EQ(run("", {}), canonical(dir / "projeler")) << "the last folder used";
  std::filesystem::current_path(saved);
}

// Whatever the system's locale (the tests run in C's), the date column of
// a file dialog is written as the program's Turkish: no "Dec".
TEST(QtFileDialog, WritesTheFilesDatesInTheProgramsTurkish) {
  TevEnsureQtApplication();
  const QLocale saved;
  TevUseTurkishFormats();
  EXPECT_EQ(QLocale().language(), QLocale::Turkish) << "Qt's widgets take the program's locale";
  TevTempFolder dir;
  const QString file = QString::fromStdString(dir / "ev.prj");
  const QDateTime written(QDate(2024, 12, 5), QTime(15, 4));
  {
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("x");
    made.flush();
    ASSERT_TRUE(made.setFileTime(written, QFileDevice::FileModificationTime));
  }
  TevQtUserInterface ui;
  QString shown;
  ui.SetFileDialogHook([&](QFileDialog& dialog) {
    // The views show the dialog's file model, through its proxy when it has one.
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!files) return dialog.reject();
    QAbstractProxyModel* view = dialog.proxyModel();
    // The folder is read in the background.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && !files->index(file).isValid()) QApplication::processEvents();
    QModelIndex date = files->index(file).siblingAtColumn(3);
    shown = (view ? view->mapFromSource(date) : date).data().toString();
    dialog.reject();
  });
  TevFileDialogSpec spec;
  spec.title = "Proje Yükle";
  spec.filter = "Proje Dosyaları (*.prj)|*.prj|";
  spec.folder = dir.Path().string();
  std::string path;
  ui.ChooseFile(spec, &path);
  EXPECT_EQ(shown.toStdString(),
            QLocale(QLocale::Turkish, QLocale::Turkey).toString(written, QLocale::ShortFormat).toStdString());
  QLocale::setDefault(saved);
}

}  // namespace
