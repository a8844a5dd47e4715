#pragma once
// The small modal dialog that asks for one line of text: a number or a name.
#include <string>

#include "core/tev_dialog.h"

constexpr int TEV_DLG_INPUT = 13270;
constexpr int TEV_IDC_INPUT_EDIT = 4090;
constexpr int TEV_IDC_INPUT_PROMPT = 4091;

class CInputDialog : public CTevDialog {
 public:
  // Shows prompt text promptId over an edit box holding buffer, which takes
  // at most size - 1 characters; OK copies the typed text into buffer.
  CInputDialog(int promptId, std::string& buffer, size_t size, TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  std::string prompt_;
  std::string& buffer_;
  size_t size_;
};
