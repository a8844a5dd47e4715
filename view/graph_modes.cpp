// The drawing window's interaction modes: the idle window's default mode,
// the main mode of the running command and a transparent mode over it;
// their start, and their end once they report that they finished, with
// the prompt line following the mode that runs.
#include "core/prompt_line.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

namespace {

CTevGraphWindow* activeWindow = nullptr;

}  // namespace

CTevGraphWindow::HandlerScope::HandlerScope(CTevGraphWindow& window, bool step) : window_(window) {
  if (window_.handlerDepth_++ == 0 && step) window_.stepPrompts_ = TevPromptCount();
}

CTevGraphWindow::HandlerScope::~HandlerScope() {
  if (--window_.handlerDepth_ == 0) window_.retired_.clear();
}

CTevGraphWindow* CTevGraphWindow::ActiveWindow() { return activeWindow; }

void CTevGraphWindow::SetActiveWindow(CTevGraphWindow* window) { activeWindow = window; }

void CTevGraphWindow::InitModes() {
  defaultMode_ = std::make_unique<TEV_BASE_MODE>(this, TEV_DEFAULT_MODE_NAME);
  defaultMode_->selecting = true;  // clicks in the idle window select
  mainMode_ = defaultMode_.get();
  defaultMode_->ShowModeToolbar();
}

void CTevGraphWindow::ForgetModes() {
  if (activeWindow == this) activeWindow = nullptr;
  transparentMode_.reset();
  mainOwned_.reset();
  retired_.clear();
  mainMode_ = nullptr;
  defaultMode_.reset();
}

TEV_BASE_MODE* CTevGraphWindow::CurrentMode() const {
  return transparentMode_ ? transparentMode_.get() : mainMode_;
}

void CTevGraphWindow::EndMode(std::unique_ptr<TEV_BASE_MODE>& mode) {
  ending_ = true;
  mode->End();
  ending_ = false;
  if (handlerDepth_ > 0) retired_.push_back(std::move(mode));
  mode.reset();
}

void CTevGraphWindow::StartMode(std::unique_ptr<TEV_BASE_MODE> mode) {
  // A mode being ended gets a last right click, whose handler may start
  // a mode again: that start would end the mode once more, without end.
  if (!mode || ending_) return;
  HandlerScope scope(*this);
  TEV_BASE_MODE* started = mode.get();
  bool transparent = started->IsTransparent();
  // The main mode's prompt is kept for its return; a transparent mode
  // replacing another finds it kept already.
  if (transparent && !transparentMode_) mainPrompt_ = TevShownPrompt();
  if (transparentMode_) EndMode(transparentMode_);
  if (transparent) {
    transparentMode_ = std::move(mode);
  } else {
    mainMode_->HideSelectionBox();
    if (mainOwned_) EndMode(mainOwned_);
    mainOwned_ = std::move(mode);
    mainMode_ = mainOwned_.get();
    if (started->repeatable) lastCommand_ = started->commandId;
  }

  screen_.BeginDraw();
  started->FreeTempArrays();
  if (!transparent) awaitingFirstPoint_ = true;
  // No prompt of the mode before it stays: Begin shows the first one, if
  // the mode has any. What Begin shows is this step's own text.
  TevShowPromptText("");
  stepPrompts_ = TevPromptCount();
  started->Begin();
  // Begin may have started a mode of its own in this one's place.
  if (started == CurrentMode() || started == mainMode_) {
    if (started->hasSettingsBar && modeFrame_) {
      modeFrame_->PrepareSettingsBar();
      started->FillSettingsBar();
      modeFrame_->ShowSettingsBar();
    }
    started->SetCursor();
    started->ShowModeToolbar();
    if (transparentMode_) transparentMode_->SetCursor();
  }
  screen_.EndDraw();
  if (CurrentMode()->finished) EndFinishedModes();
}

void CTevGraphWindow::EndFinishedModes() {
  HandlerScope scope(*this, false);
  // A refusal or a report the ending step showed is the last word.
  bool told = TevPromptCount() != stepPrompts_;
  if (transparentMode_ && transparentMode_->finished) {
    EndMode(transparentMode_);
    if (!told) TevShowPromptText(mainPrompt_);
    mainMode_->Refresh();
  }
  if (mainMode_ == defaultMode_.get()) {
    mainMode_->finished = false;  // the idle window's mode never ends
    return;
  }
  if (!mainMode_->finished) return;
  EndMode(mainOwned_);
  mainMode_ = defaultMode_.get();
  if (!told) TevShowPromptText("");  // the idle window's mode asks for nothing
  defaultMode_->ShowModeToolbar();
}
