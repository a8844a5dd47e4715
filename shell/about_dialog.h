#pragma once
// The about box of the help menu: the program's picture, its name and its
// version.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_ABOUT = 10510;
constexpr int TEV_IDC_ABOUT_VERSION = 10000;
constexpr const char* TEV_PROGRAM_VERSION = "2.131";

class CTevNorvaAboutDlg final : public CTevDialog {
 public:
  explicit CTevNorvaAboutDlg(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_ABOUT) {}
  void OnInitDialog(TevDialogWindow& window) override;
};
