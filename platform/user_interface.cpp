/*
 * Keeps the user-interface service in use and a console one for running without a desktop. TevUI
 * hands out the service TevSetUI installed last, or the console one while that pointer is null.
 * The console one takes its box answers from TevCautiousAnswer and builds its dialogs in memory
 * from the resource templates.
 */
#include "platform/user_interface.h"

#include <cstdio>

#include "platform/memory_dialog_window.h"
#include "platform/resource_script.h"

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

  // Without a desktop nobody can answer a dialog: it is initialised and
  // then cancelled.
  int RunDialog(int templateId, TevWindowHandle, TevDialogHandler& handler) override {
    const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
    if (!dialog) return -1;
    TevMemoryDialogWindow window(*dialog, handler);
    window.Initialise();
    std::fprintf(stderr, "[dialog %d] cancelled: no desktop to show it on\n", templateId);
    // A handler may already end the dialog while it is initialised; that result then wins over
    // Cancel.
    return window.Ended() ? window.Result() : TEV_IDCANCEL;
  }

  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle,
                                                      TevDialogHandler& handler) override {
    const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
    if (!dialog) return nullptr;
    auto window = std::make_unique<TevMemoryDialogWindow>(*dialog, handler);
    window->Initialise();
    return window;
  }
};

ConsoleUserInterface consoleUi;
TevUserInterface* currentUi = nullptr;

}  // namespace

TevUserInterface& TevUI() { return currentUi ? *currentUi : consoleUi; }

TevUserInterface* TevSetUI(TevUserInterface* ui) {
  // The service is not owned, so it must outlive its use here. Null comes back when the console
  // one was answering, and passing that null in again restores it.
  TevUserInterface* previous = currentUi;
  currentUi = ui;
  return previous;
}

int TevCautiousAnswer(unsigned style) {
  // The mask drops the icon bits: a yes/no question box, 0x24, leaves 0x04 and answers No.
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

void TevUserInterface::DisposeDialogWindow(std::unique_ptr<TevDialogWindow> window) { window.reset(); }
