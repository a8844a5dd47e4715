#pragma once
// The desktop implementation of the user-interface services, on Qt widgets.
#include <functional>

#include "platform/qt/qt_input_hold.h"
#include "platform/user_interface.h"

#include <QString>
#include <QStringList>

class QColorDialog;
class QFileDialog;
class QWidget;

// A filter of the string table ("Description (*.x)|*.x|" pairs) as Qt's
// file dialog takes it, each pattern in lower and upper case.
QStringList TevQtNameFilters(const std::string& filter);

class TevQtUserInterface final : public TevUserInterface {
 public:
  int MessageBox(TevWindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  void Beep(unsigned iconStyle) override;
  TevWindowHandle MainWindow() const override;
  int RunDialog(int templateId, TevWindowHandle parent, TevDialogHandler& handler) override;
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle parent,
                                                      TevDialogHandler& handler) override;
  void DisposeDialogWindow(std::unique_ptr<TevDialogWindow> window) override;
  void FocusActiveDrawing() override;
  void ShowHelp(const std::string& path) override;
  void FocusWindow(TevWindowHandle window) override;
  std::vector<std::string> FontFaces() const override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  bool ChooseFile(const TevFileDialogSpec& spec, std::string* path) override;
  bool ChooseColor(TevWindowHandle owner, uint32_t initial, uint32_t* chosen) override;
  int DisplayBitsPerPixel() const override;
  void HoldInput(bool hold) override { hold_.Hold(hold); }
  void ProcessTaskEvents() override;
  bool HoldingInput() const { return hold_.Holding(); }

  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  // Called to give the focus back to the active drawing window.
  void SetFocusActiveDrawing(std::function<void()> focus) { focusDrawing_ = std::move(focus); }

  // Tests: instead of running its own event loop, a modal dialog is handed
  // to the hook once initialised; the hook works it and ends it.
  using ModalHook = std::function<void(TevDialogWindow&)>;
  void SetModalHook(ModalHook hook) { modalHook_ = std::move(hook); }
  // Tests: a file dialog, set up as the user would see it, is handed to
  // the hook instead of being run; the hook chooses and accepts or rejects.
  using FileDialogHook = std::function<void(QFileDialog&)>;
  void SetFileDialogHook(FileDialogHook hook) { fileHook_ = std::move(hook); }
  // Tests: the colour dialog, set up as the user would see it, is handed
  // to the hook instead of being run; the hook chooses and accepts or
  // rejects.
  using ColorDialogHook = std::function<void(QColorDialog&)>;
  void SetColorDialogHook(ColorDialogHook hook) { colorHook_ = std::move(hook); }

  static QWidget* Widget(TevWindowHandle handle);
  static TevWindowHandle Handle(QWidget* widget);

 private:
  QWidget* mainWindow_ = nullptr;
  std::function<void()> focusDrawing_;
  ModalHook modalHook_;
  FileDialogHook fileHook_;
  ColorDialogHook colorHook_;
  TevQtInputHold hold_;
  QString lastFolder_;  // of the last file chosen
};
