/*
 * Builds a label from three clicks and a typed text, holding it outside the drawing until the text
 * is confirmed. FirstPoint creates the label, Track moves its loose points along with the mouse,
 * and NextPoint fixes the elbow or, on the last click, calls Finish. The band is an inverted line
 * from first_ to last_, so it has to be erased while both still hold the ends it was drawn with.
 * Finish hands the label to an edit transaction, while Cancel destroys it.
 */
#include "annotation/label_draw_mode.h"

#include "annotation/annotation_mode_buttons.h"
#include "annotation/label_entity.h"
#include "core/input_dialog.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_STR_LABEL_TEXT = 21960,    // "Yazıyı girin:"
  TEV_STR_LABEL_FIRST = 22450,   // "Etiketin yerleştirileceği noktayı belirleyin."
  TEV_STR_LABEL_SECOND = 22460,  // "Etiketin ikinci noktasını verin."
  TEV_STR_LABEL_LAST = 22470,    // "Etiketin son noktasını verin."
};

constexpr int TEV_LABEL_CURSOR = 24440;

}  // namespace

TEV_DRAW_LABEL::TEV_DRAW_LABEL(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_LABEL;
  cursorId = TEV_LABEL_CURSOR;
  nodeCaptureAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_LABEL::~TEV_DRAW_LABEL() = default;

void TEV_DRAW_LABEL::AddModeButtons() { TevAddAnnotationModeButtons(*this, TEV_CMD_LABEL_SETTINGS); }

void TEV_DRAW_LABEL::Begin() {
  typeFilter = TEV_TYPE_LABEL;
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_LABEL, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    // Whatever the dialog's end, Enter or a right click later places a label.
    commandId = TEV_CMD_LABEL;
    View()->Modes().SetLastCommand(TEV_CMD_LABEL);
  }
  label_.reset();
  TevShowPrompt(TEV_STR_LABEL_FIRST);
}

void TEV_DRAW_LABEL::FirstPoint() {
  feedbackHidden = true;
  pointCount = 1;
  first_ = last_ = current;
  label_ = std::make_unique<TEV_LABEL_ENTITY>(&View()->Drawing());
  label_->AssignHandle();
  // All three points start at the click, so the label has a defined shape before the mouse moves.
  for (int i = 0; i < 3; ++i) label_->SetPointXY(i, current.x, current.y);
  TevShowPrompt(TEV_STR_LABEL_SECOND);
}

void TEV_DRAW_LABEL::Track() {
  if (!label_) return;
  // Erasing must come before last_ changes: the inverted line vanishes only when drawn again at
  // the same place.
  EraseFeedback();
  last_ = current;
  // Until the elbow is fixed it moves together with the end; afterwards only the end follows.
  if (pointCount == 1) label_->SetPointXY(1, current.x, current.y);
  label_->SetPointXY(2, current.x, current.y);
  ShowFeedback();
}

void TEV_DRAW_LABEL::NextPoint() {
  if (!label_) return;
  if (pointCount == 1) {
    // The band to the elbow stays as the first leader segment.
    pointCount = 2;
    // Marked hidden without being erased, so that the next Track leaves the first segment on the
    // screen and starts a new band at the elbow.
    feedbackHidden = true;
    first_ = last_;
    TevShowPrompt(TEV_STR_LABEL_LAST);
    return;
  }
  Finish();
}

void TEV_DRAW_LABEL::Finish() {
  EraseFeedback();
  std::string typed;
  CInputDialog input(TEV_STR_LABEL_TEXT, typed, TEV_LABEL_INPUT_CHARS + 1, TevUI().MainWindow());
  // Taken over only after the erase above; the band now has no length.
  first_ = last_;
  if (input.RunModal() != TEV_IDOK) {
    Cancel();
    return;
  }
  // The text is set before RelinkNodes, which measures its width and derives the box from it.
  label_->text = typed;
  label_->RelinkNodes();
  label_->SetEntityId(typed);
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // Ownership passes to the transaction. label_ is null from here on, so a later Track or
  // NextPoint returns at once.
  edit.Add(label_.release());
  edit.Commit();
  pointCount = 0;
  finished = true;
}

// Also the way out of Finish when the input is not confirmed; the unique_ptr destroys the label,
// which never joined the drawing.
void TEV_DRAW_LABEL::Cancel() {
  EraseFeedback();
  label_.reset();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_LABEL::DrawFeedback() {
  if (!label_ || pointCount == 0) return;
  DrawInvertedLine(first_, last_);
}

void TevRegisterLabelDrawMode() {
  TevRegisterModeClass("TEV_DRAW_LABEL", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_LABEL>(&window, keyword);
  });
}
