#pragma once
// A user-interface service for headless tests. It answers message boxes
// from a queue the test fills and records every box it was shown; a box the
// test did not expect fails the test. Installed for its lifetime.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_dialog_window.h"
#include "platform/user_interface.h"

class TevScriptedUserInterface final : public TevUserInterface {
 public:
  struct Box {
    TevWindowHandle owner;
    std::string text;
    std::string caption;
    unsigned style;
  };

  TevScriptedUserInterface();
  ~TevScriptedUserInterface() override;  // fails the test if answers are left over

  // Queues the answer to the next box.
  void ExpectBox(int answer);
  // Queues the answer to the next file dialog: a path, or empty to cancel.
  void ExpectFile(const std::string& path);
  bool ChooseFile(const TevFileDialogSpec& spec, std::string* path) override;
  const std::vector<TevFileDialogSpec>& FileDialogs() const { return fileDialogs_; }
  // Queues the answer to the next colour dialog: the colour, or nothing
  // to cancel.
  void ExpectColor(std::optional<uint32_t> colour);
  bool ChooseColor(TevWindowHandle owner, uint32_t initial, uint32_t* chosen) override;
  // The colours the colour dialogs opened on, in order.
  const std::vector<uint32_t>& ColorDialogs() const { return colorDialogs_; }

  // Queues the next modal dialog: it must come from that template; after
  // the handler initialised it, the script works it (sets controls, clicks
  // buttons) and must end it. Runs in place: no event loop.
  using DialogScript = std::function<void(TevMemoryDialogWindow&)>;
  void ExpectDialog(int templateId, DialogScript script);

  int MessageBox(TevWindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  void Beep(unsigned iconStyle) override;
  TevWindowHandle MainWindow() const override { return mainWindow_; }
  int RunDialog(int templateId, TevWindowHandle parent, TevDialogHandler& handler) override;
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle parent,
                                                      TevDialogHandler& handler) override;
  void FocusActiveDrawing() override { ++focusReturns_; }
  void FocusWindow(TevWindowHandle window) override { focusedWindows_.push_back(window); }

  std::vector<std::string> FontFaces() const override { return fontFaces_; }
  void HoldInput(bool hold) override { holdDepth_ += hold ? 1 : -1; }
  void ProcessTaskEvents() override { ++taskEventRuns_; }
  // Holds of the input not yet let go; times a task let events run.
  int HoldDepth() const { return holdDepth_; }
  int TaskEventRuns() const { return taskEventRuns_; }

  int DisplayBitsPerPixel() const override { return displayBits_; }
  void SetDisplayBitsPerPixel(int bits) { displayBits_ = bits; }
  void SetMainWindow(TevWindowHandle window) { mainWindow_ = window; }
  void SetFontFaces(std::vector<std::string> faces) { fontFaces_ = std::move(faces); }
  const std::vector<Box>& Boxes() const { return boxes_; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  // Parents the dialogs were run with, in order.
  const std::vector<TevWindowHandle>& DialogParents() const { return dialogParents_; }
  int FocusReturns() const { return focusReturns_; }
  // Windows given the focus by FocusWindow, in order.
  const std::vector<TevWindowHandle>& FocusedWindows() const { return focusedWindows_; }

 private:
  TevUserInterface* previous_;
  TevWindowHandle mainWindow_ = nullptr;
  std::deque<int> answers_;
  std::deque<std::string> files_;
  std::vector<TevFileDialogSpec> fileDialogs_;
  std::deque<std::optional<uint32_t>> colors_;
  std::vector<uint32_t> colorDialogs_;
  std::vector<Box> boxes_;
  std::vector<unsigned> beeps_;
  std::deque<std::pair<int, DialogScript>> dialogs_;
  std::vector<TevWindowHandle> dialogParents_;
  int focusReturns_ = 0;
  int displayBits_ = 32;
  int holdDepth_ = 0;
  int taskEventRuns_ = 0;
  std::vector<TevWindowHandle> focusedWindows_;
  std::vector<std::string> fontFaces_{"Arial", "Courier New", "Times New Roman"};
};
