#pragma once
// Editing the strings and heights of several texts in turn: one text is
// shown at a time, the four buttons page through them, and every page move
// and OK first stores what the boxes hold into the text shown. Cancel
// leaves the text shown as it was; texts stored by earlier moves keep
// their changes.
#include <string>
#include <vector>

#include "core/tev_dialog.h"

class TEV_TEXT_ENTITY;
class TevDrawingView;

constexpr int TEV_DLG_TEXT_CHANGE = 10070;
enum : int {
  TEV_IDC_TEXT_CHANGE_STRING = 10000,
  TEV_IDC_TEXT_CHANGE_HEIGHT = 10010,
  TEV_IDC_TEXT_CHANGE_FIRST = 10020,
  TEV_IDC_TEXT_CHANGE_PREVIOUS = 10030,
  TEV_IDC_TEXT_CHANGE_NEXT = 10040,
  TEV_IDC_TEXT_CHANGE_LAST = 10050,
};

class CTevChangeTextDialog : public CTevDialog {
 public:
  // texts: not owned, at least one; out: where a changed text is erased
  // and drawn anew.
  CTevChangeTextDialog(TevWindowHandle parent, std::vector<TEV_TEXT_ENTITY*> texts, TevDrawingView& out);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // One-based position of the text shown.
  int Position() const { return position_; }

 private:
  void Show(TevDialogWindow& window);
  void Store(TevDialogWindow& window);
  void MoveTo(TevDialogWindow& window, int position);

  std::vector<TEV_TEXT_ENTITY*> texts_;
  TevDrawingView& out_;
  int position_ = 1;
};

// The edit control's text of a string: a line break per carriage return.
std::string TevTextToEditLines(const std::string& text);
// A text's string from the edit control's lines, parted by carriage
// returns; whatever line break the control gives (CR LF, LF) is taken.
std::string TevTextFromEditLines(const std::string& edit);
