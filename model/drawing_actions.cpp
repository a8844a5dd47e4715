/*
 * Undoes and redoes what touches no entity: a prompt text, a plain regeneration, the contour and
 * the border margins. The last two hold the value the drawing does not have now and swap it with
 * the drawing's, so one body serves both directions. Undo and Redo must therefore alternate; two
 * undos in a row would put the newer value back.
 */
#include "model/drawing_actions.h"

#include <utility>

#include "core/prompt_line.h"

namespace {

// Exchanges what shapes the axis border (the contour, the margins) with the
// drawing's, then rebuilds the border and regenerates.
template <class Value>
void ExchangeBorderShape(TevDrawing* drawing, Value& (TevDrawing::*field)(), Value& stored, int text) {
  // Without a drawing nothing is swapped, but the text still appears.
  if (drawing) {
    // The accessor returns a reference, so the swap writes straight into the drawing and leaves
    // its former value in stored for the opposite step.
    std::swap((drawing->*field)(), stored);
    // The rectangle comes before the regeneration, which would otherwise run with the border of
    // the old shape.
    drawing->UpdateBorderRectangle();
    drawing->Regenerate();
  }
  TevShowPrompt(text);
}

}  // namespace

// -- message

TEV_MESSAGE_ACTION::TEV_MESSAGE_ACTION(TevDrawing* owner, int message)
    : TEV_ACTION_BASE(owner), message_(message) {}

void TEV_MESSAGE_ACTION::Undo() { TevShowPrompt(message_); }

void TEV_MESSAGE_ACTION::Redo() { TevShowPrompt(message_ + TEV_STR_REDO_OFFSET); }

// -- regeneration

TEV_REGENERATE_ACTION::TEV_REGENERATE_ACTION(TevDrawing* owner) : TEV_ACTION_BASE(owner) {}

void TEV_REGENERATE_ACTION::Undo() { RegenerateDrawing(); }

void TEV_REGENERATE_ACTION::Redo() { RegenerateDrawing(); }

// -- contour

TEV_SET_CONTOUR_ACTION::TEV_SET_CONTOUR_ACTION(TevDrawing* owner, std::vector<GeoPoint2> previous)
    : TEV_ACTION_BASE(owner), contour_(std::move(previous)) {}

void TEV_SET_CONTOUR_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  ExchangeBorderShape(drawing, &TevDrawing::Contour, contour_, TEV_STR_UNDO_CONTOUR);
}

void TEV_SET_CONTOUR_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  ExchangeBorderShape(drawing, &TevDrawing::Contour, contour_, TEV_STR_UNDO_CONTOUR + TEV_STR_REDO_OFFSET);
}

// -- axis border

TEV_SET_AXISBORDER_ACTION::TEV_SET_AXISBORDER_ACTION(TevDrawing* owner, const TevBorderMargins& previous)
    : TEV_ACTION_BASE(owner), margins_(previous) {}

void TEV_SET_AXISBORDER_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  ExchangeBorderShape(drawing, &TevDrawing::BorderMargins, margins_, TEV_STR_UNDO_AXIS_BORDER);
}

void TEV_SET_AXISBORDER_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  ExchangeBorderShape(drawing, &TevDrawing::BorderMargins, margins_,
                      TEV_STR_UNDO_AXIS_BORDER + TEV_STR_REDO_OFFSET);
}
