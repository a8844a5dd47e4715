#pragma once
// The font settings dialog: a copy of a font record edited by face (from
// the installed scalable fonts), boldness, italic, underline, strike-out and
// character set, with a sample written in the font as it stands. The
// caller's record changes only when it asks for the result.
#include "core/log_font.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_TEXT_SETTINGS = 10500;
constexpr int TEV_IDC_FONT_FACE = 10501;
constexpr int TEV_IDC_FONT_BOLD = 10502;
constexpr int TEV_IDC_FONT_ITALIC = 10503;
constexpr int TEV_IDC_FONT_UNDERLINE = 10504;
constexpr int TEV_IDC_FONT_STRIKEOUT = 10505;
constexpr int TEV_IDC_FONT_CHARSET = 10506;
constexpr int TEV_IDC_FONT_SAMPLE = 10507;

class CTevTextSettingsDialog : public CTevDialog, public TevOwnerDraw {
 public:
  CTevTextSettingsDialog(TevWindowHandle parent, const TevLogFont* font);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Copies the edited font into the record.
  void GetLogFont(TevLogFont* font) const { *font = font_; }

  // The sample text in the edited font.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  TevLogFont font_;
};
