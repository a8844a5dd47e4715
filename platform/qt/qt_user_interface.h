#pragma once
// The desktop implementation of the user-interface services, on Qt widgets.
#include "platform/user_interface.h"

class QWidget;

class TevQtUserInterface final : public TevUserInterface {
 public:
  int MessageBox(TevWindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  void Beep(unsigned iconStyle) override;
  TevWindowHandle MainWindow() const override;

  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  static QWidget* Widget(TevWindowHandle handle);
  static TevWindowHandle Handle(QWidget* widget);

 private:
  QWidget* mainWindow_ = nullptr;
};
