#include "view/mode_stack.h"

#include "core/prompt_line.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

TevModeStack::HandlerScope::HandlerScope(TevModeStack& modes, bool step) : modes_(modes) {
  if (modes_.handlerDepth_++ == 0 && step) modes_.stepPrompts_ = TevPromptCount();
}

TevModeStack::HandlerScope::~HandlerScope() {
  if (--modes_.handlerDepth_ == 0) modes_.retired_.clear();
}

TevModeStack::TevModeStack(CTevGraphWindow& window) : window_(window) {}

TevModeStack::~TevModeStack() { Clear(); }

void TevModeStack::StartDefault() {
  default_ = std::make_unique<TEV_BASE_MODE>(&window_, TEV_DEFAULT_MODE_NAME);
  default_->selecting = true;  // clicks in the idle window select
  main_ = default_.get();
  default_->ShowModeToolbar();
}

void TevModeStack::Clear() {
  transparent_.reset();
  mainOwned_.reset();
  retired_.clear();
  main_ = nullptr;
  default_.reset();
}

TEV_BASE_MODE* TevModeStack::Current() const { return transparent_ ? transparent_.get() : main_; }

void TevModeStack::End(std::unique_ptr<TEV_BASE_MODE>& mode) {
  ending_ = true;
  mode->End();
  ending_ = false;
  if (handlerDepth_ > 0) retired_.push_back(std::move(mode));
  mode.reset();
}

void TevModeStack::Start(std::unique_ptr<TEV_BASE_MODE> mode) {
  // A mode being ended gets a last right click, whose handler may start
  // a mode again: that start would end the mode once more, without end.
  if (!mode || ending_) return;
  HandlerScope scope(*this);
  TEV_BASE_MODE* started = mode.get();
  bool transparent = started->IsTransparent();
  // The main mode's prompt is kept for its return; a transparent mode
  // replacing another finds it kept already.
  if (transparent && !transparent_) mainPrompt_ = TevShownPrompt();
  if (transparent_) End(transparent_);
  if (transparent) {
    transparent_ = std::move(mode);
  } else {
    main_->HideSelectionBox();
    if (mainOwned_) End(mainOwned_);
    mainOwned_ = std::move(mode);
    main_ = mainOwned_.get();
    if (started->repeatable) lastCommand_ = started->commandId;
  }

  window_.Screen().BeginDraw();
  started->FreeTempArrays();
  if (!transparent) window_.Input().SetAwaitingFirstPoint(true);
  // No prompt of the mode before it stays: Begin shows the first one, if
  // the mode has any. What Begin shows is this step's own text.
  TevShowPromptText("");
  stepPrompts_ = TevPromptCount();
  started->Begin();
  // Begin may have started a mode of its own in this one's place.
  if (started == Current() || started == main_) {
    if (started->hasSettingsBar && frame_) {
      frame_->PrepareSettingsBar();
      started->FillSettingsBar();
      frame_->ShowSettingsBar();
    }
    started->SetCursor();
    started->ShowModeToolbar();
    if (transparent_) transparent_->SetCursor();
  }
  window_.Screen().EndDraw();
  if (Current()->finished) EndFinished();
}

void TevModeStack::EndFinishedAfter(const TEV_BASE_MODE& handled) {
  if (handled.finished || Current()->finished) EndFinished();
}

void TevModeStack::EndFinished() {
  HandlerScope scope(*this, false);
  // A refusal or a report the ending step showed is the last word.
  bool told = TevPromptCount() != stepPrompts_;
  if (transparent_ && transparent_->finished) {
    End(transparent_);
    if (!told) TevShowPromptText(mainPrompt_);
    main_->Refresh();
  }
  if (main_ == default_.get()) {
    main_->finished = false;  // the idle window's mode never ends
    return;
  }
  if (!main_->finished) return;
  End(mainOwned_);
  main_ = default_.get();
  if (!told) TevShowPromptText("");  // the idle window's mode asks for nothing
  default_->ShowModeToolbar();
}
