#include "platform/qt/qt_user_interface.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QUrl>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/qt_dialog_window.h"
#include "platform/resource_script.h"

namespace {

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & TEV_MB_ICONMASK) {
    case TEV_MB_ICONERROR: return QMessageBox::Critical;
    case TEV_MB_ICONQUESTION: return QMessageBox::Question;
    case TEV_MB_ICONWARNING: return QMessageBox::Warning;
    case TEV_MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(unsigned style) {
  switch (style & TEV_MB_BUTTONMASK) {
    case TEV_MB_OKCANCEL: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case TEV_MB_YESNOCANCEL:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case TEV_MB_YESNO: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
  }
}

int CodeOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return TEV_IDOK;
    case QMessageBox::Yes: return TEV_IDYES;
    case QMessageBox::No: return TEV_IDNO;
    default: return TEV_IDCANCEL;
  }
}

}  // namespace

int TevQtUserInterface::MessageBox(TevWindowHandle owner, const std::string& text,
                                   const std::string& caption, unsigned style) {
  ButtonSet set = ButtonsOf(style);
  QMessageBox box(IconOf(style), QString::fromStdString(caption), QString::fromStdString(text),
                  set.buttons, Widget(owner));
  box.setEscapeButton(set.escape);
  box.setTextFormat(Qt::PlainText);
  // The Yes/No boxes translate their buttons through Qt; ours speak Turkish.
  if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->setText(QStringLiteral("&Evet"));
  if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(QStringLiteral("&Hayır"));
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("Tamam"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    cancel->setText(QStringLiteral("İptal"));
  return CodeOf(box.exec());
}

void TevQtUserInterface::Beep(unsigned) { QApplication::beep(); }

TevWindowHandle TevQtUserInterface::MainWindow() const { return Handle(mainWindow_); }

int TevQtUserInterface::RunDialog(int templateId, TevWindowHandle parent,
                                  TevDialogHandler& handler) {
  const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
  if (!dialog) return -1;
  TevQtDialogWindow window(*dialog, handler, Widget(parent));
  window.Initialise();
  if (window.Ended()) return window.Result();  // ended by its own initialisation
  if (modalHook_) {
    modalHook_(window);
    return window.Ended() ? window.Result() : TEV_IDCANCEL;
  }
  window.exec();
  return window.Ended() ? window.Result() : TEV_IDCANCEL;
}

std::unique_ptr<TevDialogWindow> TevQtUserInterface::CreateDialogWindow(
    int templateId, TevWindowHandle parent, TevDialogHandler& handler) {
  const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
  if (!dialog) return nullptr;
  auto window = std::make_unique<TevQtDialogWindow>(*dialog, handler, Widget(parent));
  window->Initialise();
  window->show();
  return window;
}

void TevQtUserInterface::FocusActiveDrawing() {
  if (focusDrawing_) focusDrawing_();
}

void TevQtUserInterface::ShowHelp(const std::string& path) {
  QString file = QString::fromStdString(path);
  if (QFileInfo::exists(file)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TevQtUserInterface::FocusWindow(TevWindowHandle window) {
  if (QWidget* widget = Widget(window)) {
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void TevQtUserInterface::BeginWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void TevQtUserInterface::EndWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

std::vector<std::string> TevQtUserInterface::FontFaces() const {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isScalable(family)) faces.push_back(family.toStdString());
  std::sort(faces.begin(), faces.end());
  return faces;
}

QWidget* TevQtUserInterface::Widget(TevWindowHandle handle) {
  return reinterpret_cast<QWidget*>(handle);
}

TevWindowHandle TevQtUserInterface::Handle(QWidget* widget) {
  return reinterpret_cast<TevWindowHandle>(widget);
}

bool TevQtUserInterface::ChooseFile(const TevFileDialogSpec& spec, std::string* path) {
  // "Description (*.x)|*.x|" pairs: the descriptions carry their patterns.
  QStringList parts = QString::fromStdString(spec.filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) filters << parts[i];
  QFileDialog dialog(mainWindow_, QString::fromStdString(spec.title));
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QString::fromStdString(spec.defaultExtension));
  dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  *path = dialog.selectedFiles().front().toStdString();
  return true;
}
