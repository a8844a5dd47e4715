#include "model/drawing_actions.h"

#include <utility>

#include "core/prompt_line.h"

// -- message

TEV_MESSAGE_ACTION::TEV_MESSAGE_ACTION(TevDrawing* owner, int message)
    : TEV_ACTION_BASE(owner), message_(message) {}

void TEV_MESSAGE_ACTION::Undo() { TevShowPromptId(message_); }

void TEV_MESSAGE_ACTION::Redo() { TevShowPromptId(message_ + TEV_STR_REDO_OFFSET); }

// -- regeneration

TEV_REGENERATE_ACTION::TEV_REGENERATE_ACTION(TevDrawing* owner) : TEV_ACTION_BASE(owner) {}

void TEV_REGENERATE_ACTION::Undo() { RegenerateDrawing(); }

void TEV_REGENERATE_ACTION::Redo() { RegenerateDrawing(); }

// -- contour

TEV_SET_CONTOUR_ACTION::TEV_SET_CONTOUR_ACTION(TevDrawing* owner, std::vector<GeoPoint2> previous)
    : TEV_ACTION_BASE(owner), contour_(std::move(previous)) {}

void TEV_SET_CONTOUR_ACTION::Exchange(int text) {
  if (drawing) {
    std::swap(drawing->Contour(), contour_);
    drawing->UpdateBorderRectangle();
    RegenerateDrawing();
  }
  TevShowPromptId(text);
}

void TEV_SET_CONTOUR_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Exchange(TEV_STR_UNDO_CONTOUR);
}

void TEV_SET_CONTOUR_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Exchange(TEV_STR_UNDO_CONTOUR + TEV_STR_REDO_OFFSET);
}

// -- axis border

TEV_SET_AXISBORDER_ACTION::TEV_SET_AXISBORDER_ACTION(TevDrawing* owner, const TevBorderMargins& previous)
    : TEV_ACTION_BASE(owner), margins_(previous) {}

void TEV_SET_AXISBORDER_ACTION::Exchange(int text) {
  if (drawing) {
    std::swap(drawing->BorderMargins(), margins_);
    drawing->UpdateBorderRectangle();
    RegenerateDrawing();
  }
  TevShowPromptId(text);
}

void TEV_SET_AXISBORDER_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Exchange(TEV_STR_UNDO_AXIS_BORDER);
}

void TEV_SET_AXISBORDER_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Exchange(TEV_STR_UNDO_AXIS_BORDER + TEV_STR_REDO_OFFSET);
}
