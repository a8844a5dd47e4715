#pragma once
// The desktop implementation of the user-interface services, on Qt widgets.
#include <functional>

#include "platform/user_interface.h"

class QWidget;

class TevQtUserInterface final : public TevUserInterface {
 public:
  int MessageBox(TevWindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  void Beep(unsigned iconStyle) override;
  TevWindowHandle MainWindow() const override;
  int RunDialog(int templateId, TevWindowHandle parent, TevDialogHandler& handler) override;
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle parent,
                                                      TevDialogHandler& handler) override;
  void FocusActiveDrawing() override;
  void ShowHelp(const std::string& path) override;
  void FocusWindow(TevWindowHandle window) override;
  std::vector<std::string> FontFaces() const override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  bool ChooseFile(const TevFileDialogSpec& spec, std::string* path) override;

  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  // Called to give the focus back to the active drawing window.
  void SetFocusActiveDrawing(std::function<void()> focus) { focusDrawing_ = std::move(focus); }

  // Tests: instead of running its own event loop, a modal dialog is handed
  // to the hook once initialised; the hook works it and ends it.
  using ModalHook = std::function<void(TevDialogWindow&)>;
  void SetModalHook(ModalHook hook) { modalHook_ = std::move(hook); }

  static QWidget* Widget(TevWindowHandle handle);
  static TevWindowHandle Handle(QWidget* widget);

 private:
  QWidget* mainWindow_ = nullptr;
  std::function<void()> focusDrawing_;
  ModalHook modalHook_;
};
