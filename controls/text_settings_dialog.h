#pragma once
// The font chooser of the font button: a copy of a font record edited by
// face (one of the installed outline faces) and the bold, italic,
// underline and strike-out effects, with a sample of the font as it
// stands. The caller's record changes only when it asks for the result.
#include <string>
#include <vector>

#include "controls/font_preview_button.h"
#include "core/log_font.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_TEXT_SETTINGS = 10500;
enum : int {
  TEV_IDC_FONT_SAMPLE_TEXT = 25101,
  TEV_IDC_FONT_ITALIC = 25102,
  TEV_IDC_FONT_STRIKEOUT = 25103,
  TEV_IDC_FONT_BOLD = 25104,
  TEV_IDC_FONT_UNDERLINE = 25105,
  TEV_IDC_FONT_SAMPLE = 25106,
  TEV_IDC_FONT_FACE = 25109,
};

// The most faces the chooser lists, and the characters of a sample text.
constexpr size_t TEV_FONT_FACES_MAX = 256;
constexpr size_t TEV_FONT_SAMPLE_CHARS = 31;

// The outline faces of the desktop in the order it reports them, at most
// TEV_FONT_FACES_MAX, each cut to what a font record's face name holds.
std::vector<std::string> TevEnumTrueTypeFonts();

class CTevTextSettingsDialog : public CTevDialog {
 public:
  CTevTextSettingsDialog(TevWindowHandle parent, const TevLogFont* font);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Copies the edited font into the record.
  void GetLogFont(TevLogFont* font) const { *font = font_; }
  const std::string& SampleText() const { return sample_; }

 private:
  void ReadEffects(TevDialogWindow& window);

  TevLogFont font_;
  std::string sample_ = "tevNORVA";
  std::vector<std::string> faces_;
  CTevFontPreviewButton preview_{font_, sample_};
};
