#pragma once
// The small modal dialog that asks for one line of text: a number or a name.
#include <string>

#include "core/tev_dialog.h"

constexpr int TEV_DLG_INPUT = 13270;
constexpr int TEV_IDC_INPUT_EDIT = 4090;
constexpr int TEV_IDC_INPUT_PROMPT = 4091;

// What OK takes from the box. For numbers a decimal comma reads as the
// point; other text is refused with a message and the box keeps the focus.
enum class TevInputAccepts {
  kText,
  kNumber,         // an empty box is refused
  kNumberOrEmpty,  // an empty box reads as 0
  kWholeNumber,    // an empty box or a fraction is refused
};

class CInputDialog : public CTevDialog {
 public:
  // Shows prompt text promptId over an edit box holding buffer, which takes
  // at most size - 1 characters; OK copies the typed text into buffer.
  CInputDialog(int promptId, std::string& buffer, size_t size, TevWindowHandle parent,
               TevInputAccepts accepts = TevInputAccepts::kText);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;

  // The number OK took, when the dialog takes numbers.
  double Number() const { return number_; }

 private:
  std::string prompt_;
  std::string& buffer_;
  size_t size_;
  TevInputAccepts accepts_;
  double number_ = 0;
};
