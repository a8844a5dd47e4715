#pragma once
// The hatch settings (template 10210, "Tarama Ayarları"): the defaults of
// new hatches in the hatch settings record. The parametric hatch's cross
// angle and two spacings, the style hatch's style file (the *.sty files of
// the HATCH folder in a list, the chosen one previewed) and scale, the
// bitmap hatch's pattern (chosen in the pattern picker) and background
// colour, and the angle, offset distance and colour of all. A spacing or
// scale typed as zero keeps the value it had. The object edit opens it for
// a hatch between storing and applying the hatch's values.
#include <array>

#include "annotation/hatch_style.h"
#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/pattern_button.h"
#include "core/tev_dialog.h"
#include "platform/owner_draw.h"

constexpr int TEV_DLG_HATCH_SETTINGS = 10210;
enum : int {
  TEV_IDC_HATCH_CROSS_ANGLE = 10000,
  TEV_IDC_HATCH_SPACING1 = 10010,
  TEV_IDC_HATCH_SPACING2 = 10020,
  TEV_IDC_HATCH_COLOR = 10030,
  TEV_IDC_HATCH_ANGLE = 10040,
  TEV_IDC_HATCH_STYLES = 10050,
  TEV_IDC_HATCH_PREVIEW = 10060,
  TEV_IDC_HATCH_SCALE = 10070,
  TEV_IDC_HATCH_STYLE_TEXT = 10080,
  TEV_IDC_HATCH_PATTERN = 10090,
  TEV_IDC_HATCH_BACKGROUND = 10100,
  TEV_IDC_HATCH_OFFSET = 10110,
};

// The preview of a style: its raw unit cell four times across and down.
class CTevHatchPreviewButton : public TevOwnerDraw {
 public:
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  // Reads the named style file into the preview.
  void Load(const std::string& name);
  const TevHatchStyle& Style() const { return style_; }

 private:
  TevHatchStyle style_;
};

class CTevHatchSettingsDialog : public CTevDialog {
 public:
  explicit CTevHatchSettingsDialog(TevWindowHandle parent);
  ~CTevHatchSettingsDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // The list's chosen style into the preview and the text below it.
  void OnStyleSelected(TevDialogWindow& window);
  // The picker without colour choice; OK changes the pattern alone.
  void OnBitmapPattern(TevDialogWindow& window);

  const CTevHatchPreviewButton& Preview() const { return preview_; }
  const CTevPatternButton& PatternButton() const { return pattern_; }

 private:
  void ShowStyleText(TevDialogWindow& window);

  std::array<CTevEdit, 6> edits_;
  CTevColorButton colour_, background_;
  CTevPatternButton pattern_;
  CTevHatchPreviewButton preview_;
};

// Runs the dialog on the current hatch settings; true after OK.
bool TevRunHatchSettingsDialog(TevWindowHandle parent);
