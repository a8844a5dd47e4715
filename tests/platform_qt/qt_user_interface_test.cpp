// The desktop's message boxes and file dialogs as the user first sees them:
// a box as wide as its title, a dialog opening in a folder the user knows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>

#include "platform/qt/qt_application.h"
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

}  // namespace
