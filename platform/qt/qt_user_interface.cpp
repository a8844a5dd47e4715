/*
 * Carries out the program's requests for message boxes, dialogs, choosers, focus, cursors and
 * fonts with Qt widgets. Template dialogs and the file and colour choosers share one path: the
 * window is set up, then run in its own event loop or handed to a hook if one is set, and its
 * outcome becomes a code or a bool. Window handles are widget pointers in another type, so a
 * handle is good only while its widget lives. The main window, set from outside, is the parent of
 * the file dialog and of a colour dialog without an owner.
 */
#include "platform/qt/qt_user_interface.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QUrl>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_file_columns.h"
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

// The buttons of a box, and the one that counts as pressed when the user closes it or hits Escape.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(unsigned style) {
  switch (style & TEV_MB_BUTTONMASK) {
    case TEV_MB_OKCANCEL: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case TEV_MB_YESNOCANCEL:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    // There is no Cancel here, so closing the box answers No and the caller gets TEV_IDNO.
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

// What a title bar takes beside its text: the icon, the buttons, the margins.
constexpr int kTitleBarExtra = 120;

// The window manager cuts a title longer than its window, and a box sizes
// itself to its text alone: a row as wide as the title, in the bold face
// title bars use, holds it open.
void FitTitle(QMessageBox& box) {
  // Relies on the box laying itself out in a grid; with another layout the box just keeps its own
  // width.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont font = box.font();
  font.setBold(true);
  // A title 300 pixels wide in bold asks for 300 + 120 = 420.
  int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
  // The spacer goes into a new last row across all columns, with no height, so it widens the box
  // without moving its content. The grid owns it from here.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int TevQtUserInterface::MessageBox(TevWindowHandle owner, const std::string& text,
                                   const std::string& caption, unsigned style) {
  ButtonSet set = ButtonsOf(style);
  QMessageBox box(IconOf(style), QString::fromStdString(caption), QString::fromStdString(text),
                  set.buttons, Widget(owner));
  box.setEscapeButton(set.escape);
  // Otherwise Qt guesses the format, and a message with angle brackets could be taken for rich
  // text.
  box.setTextFormat(Qt::PlainText);
  // The Yes/No boxes translate their buttons through Qt; ours speak Turkish.
  if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->setText(QStringLiteral("&Evet"));
  // button() gives null for a button that is not in the box, so each text is set only where it
  // applies.
  if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(QStringLiteral("&Hayır"));
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("Tamam"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    cancel->setText(QStringLiteral("İptal"));
  FitTitle(box);
  return CodeOf(box.exec());
}

void TevQtUserInterface::Beep(unsigned) { QApplication::beep(); }

TevWindowHandle TevQtUserInterface::MainWindow() const { return Handle(mainWindow_); }

int TevQtUserInterface::RunDialog(int templateId, TevWindowHandle parent,
                                  TevDialogHandler& handler) {
  const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
  // An unknown template ends here with -1, before the handler is used.
  if (!dialog) return -1;
  TevQtDialogWindow window(*dialog, handler, Widget(parent));
  window.Initialise();
  if (window.Ended()) return window.Result();  // ended by its own initialisation
  if (modalHook_) {
    modalHook_(window);
    // A window that was closed without being ended has no result of its own and counts as
    // cancelled.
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
  // show() returns at once, unlike exec(), so the caller goes on while the window is open and
  // keeps it through the returned pointer.
  window->show();
  return window;
}

void TevQtUserInterface::DisposeDialogWindow(std::unique_ptr<TevDialogWindow> window) {
  // The cast also gives null for an empty pointer, which then returns below with nothing to free.
  auto* qt = dynamic_cast<TevQtDialogWindow*>(window.get());
  if (!qt) return;  // not a window of ours: freed here
  qt->Detach();
  qt->hide();
  // Ownership passes from the pointer to Qt. Deletion waits for the event loop, so a window may be
  // disposed of from within one of its own events.
  window.release();
  qt->deleteLater();
}

void TevQtUserInterface::FocusActiveDrawing() {
  // Does nothing until a function has been set with SetFocusActiveDrawing.
  if (focusDrawing_) focusDrawing_();
}

void TevQtUserInterface::ShowHelp(const std::string& path) {
  QString file = QString::fromStdString(path);
  // A missing help file is passed over without a message.
  if (QFileInfo::exists(file)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TevQtUserInterface::FocusWindow(TevWindowHandle window) {
  if (QWidget* widget = Widget(window)) {
    // Activation comes first, because a widget receives the keyboard focus only while its window
    // is active.
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  }
}

// Qt keeps override cursors on a stack, so calls may nest, and each one needs its own
// EndWaitCursor before the old cursor returns.
void TevQtUserInterface::BeginWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void TevQtUserInterface::EndWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

std::vector<std::string> TevQtUserInterface::FontFaces() const {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isScalable(family)) faces.push_back(family.toStdString());
  // The order is by bytes, not by the rules of a language: "Zed" comes before "arial".
  std::sort(faces.begin(), faces.end());
  return faces;
}

QWidget* TevQtUserInterface::Widget(TevWindowHandle handle) {
  return reinterpret_cast<QWidget*>(handle);
}

TevWindowHandle TevQtUserInterface::Handle(QWidget* widget) {
  return reinterpret_cast<TevWindowHandle>(widget);
}

QStringList TevQtNameFilters(const std::string& filter) {
  // "Description (*.x)|*.x|" pairs. Qt takes "Description (patterns)";
  // the patterns come from the second half of each pair, in both cases,
  // since files named elsewhere carry upper-case extensions.
  QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
  // Worked example: "Text (*.abc)|*.abc;*.Xy|" becomes the single filter "Text (*.abc *.ABC *.xy
  // *.XY)". The empty part after the last bar has already been dropped by the split.
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i];
    qsizetype open = description.lastIndexOf('(');
    // A bracket at the very start is left alone, since cutting there would leave no description.
    if (open > 0) description = description.left(open).trimmed();
    QStringList patterns;
    // A description without a second half matches every file.
    const QStringList given = i + 1 < parts.size() ? parts[i + 1].split(';', Qt::SkipEmptyParts)
                                                   : QStringList{"*"};
    for (const QString& pattern : given) {
      // Patterns without letters, such as "*.*", are the same in both cases and are listed once.
      for (const QString& form : {pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
        if (!patterns.contains(form)) patterns << form;
    }
    filters << description + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

bool TevQtUserInterface::ChooseFile(const TevFileDialogSpec& spec, std::string* path) {
  QFileDialog dialog(mainWindow_, QString::fromStdString(spec.title));
  dialog.setNameFilters(TevQtNameFilters(spec.filter));
  dialog.setDefaultSuffix(QString::fromStdString(spec.defaultExtension));
  dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog does not take ownership of a proxy model, so it is made the parent to have the
  // model deleted with it.
  dialog.setProxyModel(new TevQtFileColumns(&dialog));
  // Qt would open in the current folder, which at a first start is the
  // program's own.
  QString folder = QString::fromStdString(spec.folder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = lastFolder_;
  // The remembered folder is tested as well: it is empty before the first choice and may have been
  // removed since.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  dialog.setDirectory(folder);
  int result = 0;
  if (fileHook_) {
    fileHook_(dialog);
    result = dialog.result();
  } else {
    result = dialog.exec();
  }
  // On a refusal *path and the remembered folder stay as they were.
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString chosen = dialog.selectedFiles().front();
  // Opening and saving share this folder, so a save without a valid folder of its own starts where
  // the last file was opened.
  lastFolder_ = QFileInfo(chosen).absolutePath();
  *path = chosen.toStdString();
  return true;
}

int TevQtUserInterface::DisplayBitsPerPixel() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the answer is 32.
  return screen ? screen->depth() : 32;
}

bool TevQtUserInterface::ChooseColor(TevWindowHandle owner, uint32_t initial, uint32_t* chosen) {
  QWidget* parent = owner ? Widget(owner) : mainWindow_;
  // The top byte is dropped on the way in and set to 0xFF on the way out: 0x80123456 is shown as
  // 0x123456 and, if accepted unchanged, comes back as 0xFF123456.
  QColorDialog dialog(QColor::fromRgb(initial & 0xFFFFFF), parent);
  int result = 0;
  if (colorHook_) {
    colorHook_(dialog);
    result = dialog.result();
  } else {
    result = dialog.exec();
  }
  if (result != QDialog::Accepted) return false;
  *chosen = 0xFF000000u | (dialog.selectedColor().rgb() & 0xFFFFFFu);
  return true;
}

void TevQtUserInterface::ProcessTaskEvents() {
  // User input stays queued unless the hold passes it to the key state.
  QCoreApplication::processEvents(hold_.Holding() ? QEventLoop::AllEvents
                                                  : QEventLoop::ExcludeUserInputEvents);
}
