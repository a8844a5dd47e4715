#pragma once
// The interaction modes of a drawing window: the idle window's default
// mode, the main mode of the running command and a transparent mode (a
// zoom, a pan, a reference) over it. Input goes to the current one: the
// transparent mode while one runs, else the main mode.
//
// Modes report that they finished (TEV_BASE_MODE::finished); the stack
// ends them after the handler that finished them returns. While a handler
// runs (HandlerScope), a mode ended inside it, by a command it started,
// say, is only set aside and deleted when the outermost handler returns,
// so no handler runs on in a deleted mode. The prompt line follows the
// mode that runs on, unless the step that ended a mode showed a text of its
// own (a refusal, a report), which stays.
//
// The stack also keeps what the modes ask of the main frame
// (TevModeFrame, null without a frame), the last repeatable command, which
// a right click in the idle window starts again, and whether the idle
// window's box picks the print window.
#include <memory>
#include <string>
#include <vector>

class CTevGraphWindow;
class TEV_BASE_MODE;
class TevModeFrame;

class TevModeStack {
 public:
  explicit TevModeStack(CTevGraphWindow& window);
  ~TevModeStack();
  TevModeStack(const TevModeStack&) = delete;
  TevModeStack& operator=(const TevModeStack&) = delete;

  // Makes the default mode; once the window it works in is whole.
  void StartDefault();
  // Lets every mode go, unended (the window closes).
  void Clear();

  TEV_BASE_MODE* Current() const;
  TEV_BASE_MODE* Main() const { return main_; }
  TEV_BASE_MODE* Transparent() const { return transparent_.get(); }
  TEV_BASE_MODE* Default() const { return default_.get(); }

  // Installs a mode made for a command and runs its start; a mode named
  // "@..." runs over the main mode. The stack owns it from now on.
  void Start(std::unique_ptr<TEV_BASE_MODE> mode);
  // Ends and deletes the finished modes; the default mode takes over when
  // the main mode finished.
  void EndFinished();
  // EndFinished when the mode that had the input, or the one that has it
  // now, finished.
  void EndFinishedAfter(const TEV_BASE_MODE& handled);

  int LastCommand() const { return lastCommand_; }
  void SetLastCommand(int command) { lastCommand_ = command; }
  TevModeFrame* Frame() const { return frame_; }
  void SetFrame(TevModeFrame* frame) { frame_ = frame; }
  // The idle window's next box picks the print window instead of
  // selecting (the plotter settings ask for it).
  bool PickingPrintWindow() const { return pickingPrintWindow_; }
  void SetPickingPrintWindow(bool on) { pickingPrintWindow_ = on; }

  // Brackets a handler of a mode. The outermost handler is a step of the
  // user's, unless it only ends the modes that an outside call finished.
  class HandlerScope {
   public:
    explicit HandlerScope(TevModeStack& modes, bool step = true);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    TevModeStack& modes_;
  };

 private:
  // Ends the mode and lets it go (set aside while a handler runs).
  void End(std::unique_ptr<TEV_BASE_MODE>& mode);

  CTevGraphWindow& window_;
  std::unique_ptr<TEV_BASE_MODE> default_;
  TEV_BASE_MODE* main_ = nullptr;  // the default mode or mainOwned_
  std::unique_ptr<TEV_BASE_MODE> mainOwned_;
  std::unique_ptr<TEV_BASE_MODE> transparent_;
  std::vector<std::unique_ptr<TEV_BASE_MODE>> retired_;  // ended inside a handler
  int handlerDepth_ = 0;
  unsigned long stepPrompts_ = 0;  // the prompt count when the step began
  std::string mainPrompt_;         // the main mode's, while a transparent one runs
  bool ending_ = false;
  TevModeFrame* frame_ = nullptr;
  int lastCommand_ = 0;
  bool pickingPrintWindow_ = false;
};
