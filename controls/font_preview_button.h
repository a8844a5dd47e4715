#pragma once
// The sample of the font settings dialog: the dialog's sample text in the
// font being edited, centred, a third of the control high. Drawing writes
// that pixel height (width and escapement 0) into the font record it is
// given, as the dialog's record then carries it.
#include <string>

#include "core/log_font.h"
#include "platform/owner_draw.h"

class CTevFontPreviewButton final : public TevOwnerDraw {
 public:
  // font and sample: the dialog's, kept alive by it.
  CTevFontPreviewButton(TevLogFont& font, const std::string& sample) : font_(font), sample_(sample) {}

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 private:
  TevLogFont& font_;
  const std::string& sample_;
};
