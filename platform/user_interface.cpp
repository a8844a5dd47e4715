#include "platform/user_interface.h"

#include <cstdio>

namespace {

class ConsoleUserInterface final : public TevUserInterface {
 public:
  int MessageBox(TevWindowHandle, const std::string& text, const std::string& caption,
                 unsigned style) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return TevCautiousAnswer(style);
  }
  void Beep(unsigned) override { std::fputc('\a', stderr); }
  TevWindowHandle MainWindow() const override { return nullptr; }
};

ConsoleUserInterface consoleUi;
TevUserInterface* currentUi = nullptr;

}  // namespace

TevUserInterface& TevUI() { return currentUi ? *currentUi : consoleUi; }

TevUserInterface* TevSetUI(TevUserInterface* ui) {
  TevUserInterface* previous = currentUi;
  currentUi = ui;
  return previous;
}

int TevCautiousAnswer(unsigned style) {
  switch (style & TEV_MB_BUTTONMASK) {
    case TEV_MB_OKCANCEL:
    case TEV_MB_YESNOCANCEL:
      return TEV_IDCANCEL;
    case TEV_MB_YESNO:
      return TEV_IDNO;
    default:
      return TEV_IDOK;
  }
}
