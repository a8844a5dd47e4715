/*
 * Runs a piece of work with message boxes and beeps held back, by swapping the program's user
 * interface service for a wrapper during the call. The wrapper installs itself in its constructor
 * and puts the previous service back in its destructor, so the swap lasts as long as the local
 * object in TevQuietly. Its other overrides pass the request on to the wrapped service.
 */
#include "shell/quiet_messages.h"

#include "platform/dialog_window.h"
#include "platform/user_interface.h"

namespace {

// Passes everything on to the service it replaces, except the boxes.
class QuietUserInterface final : public TevUserInterface {
 public:
  // inner_ is bound before the service is replaced; the other way round the wrapper would hold
  // itself and a forwarded call would recurse.
  QuietUserInterface() : inner_(TevUI()) { TevSetUI(this); }
  ~QuietUserInterface() override { TevSetUI(&inner_); }
  QuietUserInterface(const QuietUserInterface&) = delete;
  QuietUserInterface& operator=(const QuietUserInterface&) = delete;

  const std::string& FirstText() const { return first_; }

  int MessageBox(TevWindowHandle, const std::string& text, const std::string&,
                 unsigned style) override {
    if (first_.empty()) first_ = text;
    return TevCautiousAnswer(style);
  }
  void Beep(unsigned) override {}
  TevWindowHandle MainWindow() const override { return inner_.MainWindow(); }
  int RunDialog(int templateId, TevWindowHandle parent, TevDialogHandler& handler) override {
    return inner_.RunDialog(templateId, parent, handler);
  }
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle parent,
                                                      TevDialogHandler& handler) override {
    return inner_.CreateDialogWindow(templateId, parent, handler);
  }
  void DisposeDialogWindow(std::unique_ptr<TevDialogWindow> window) override {
    inner_.DisposeDialogWindow(std::move(window));
  }
  void FocusActiveDrawing() override { inner_.FocusActiveDrawing(); }
  void ShowHelp(const std::string& path) override { inner_.ShowHelp(path); }
  void FocusWindow(TevWindowHandle window) override { inner_.FocusWindow(window); }
  std::vector<std::string> FontFaces() const override { return inner_.FontFaces(); }
  void HoldInput(bool hold) override { inner_.HoldInput(hold); }
  void ProcessTaskEvents() override { inner_.ProcessTaskEvents(); }
  bool ChooseFile(const TevFileDialogSpec& spec, std::string* path) override {
    return inner_.ChooseFile(spec, path);
  }

 private:
  TevUserInterface& inner_;
  std::string first_;
};

}  // namespace

std::string TevQuietly(const std::function<void()>& work) {
  QuietUserInterface quiet;
  // An exception from the work still restores the service, as quiet is destroyed on the way out.
  work();
  return quiet.FirstText();
}
