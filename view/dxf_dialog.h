#pragma once
// The options of the DXF export: every entity also written as a block or
// only as separate records, and texts as glyph outlines or as TEXT records.
// Both live in the general settings' drawing aids and are kept on OK only.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_DXF_OPTIONS = 10160;
enum : int {
  TEV_IDC_DXF_AS_BLOCKS = 101,
  TEV_IDC_DXF_AS_LINES = 102,
  TEV_IDC_DXF_TEXT_OUTLINES = 103,
  TEV_IDC_DXF_TEXT_RECORDS = 104,
};

class CTevDXFDialog : public CTevDialog {
 public:
  explicit CTevDXFDialog(TevWindowHandle parent);

 protected:
  void DoDataExchange(bool save) override;
};
