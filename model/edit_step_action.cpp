/*
 * Undo and redo mirror each other: the step brings its side in, the box it returns becomes the
 * touched area, and listeners hear of the change before the prompt appears.
 */
#include "model/edit_step_action.h"

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_step.h"

TEV_EDIT_STEP_ACTION::TEV_EDIT_STEP_ACTION(TevDrawing* owner, std::unique_ptr<TevEditStep> step, int message)
    : TEV_ACTION_BASE(owner), step_(std::move(step)), message_(message) {
  // Read through step_, as the step parameter has been moved from.
  touched_ = step_->Box();
}

TEV_EDIT_STEP_ACTION::~TEV_EDIT_STEP_ACTION() = default;

void TEV_EDIT_STEP_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  touched_ = step_->Apply(TEV_EDIT_BEFORE);
  if (drawing) drawing->TellChange(step_->Change(TEV_EDIT_BEFORE));
  if (message_) TevShowPrompt(message_);
}

void TEV_EDIT_STEP_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  touched_ = step_->Apply(TEV_EDIT_AFTER);
  if (drawing) drawing->TellChange(step_->Change(TEV_EDIT_AFTER));
  if (message_) TevShowPrompt(message_ + TEV_STR_REDO_OFFSET);
}
