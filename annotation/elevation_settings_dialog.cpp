/*
 * Shows the current section mark settings in a modal dialog and writes them back on OK. The tables
 * tie control ids to stored values, and opening and OK walk the same tables, so a control is read
 * back the way it was filled. OK works in two passes: it reads every number first, and only when
 * none was refused does it write anything to the settings.
 */
#include "annotation/elevation_settings_dialog.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "controls/radio_group.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using ElevF = TevElevationMarkSettings;

// The ids run downwards here: kind 1 is control 1010, kind 2 is 1009, kind 4 is 1007 and kind 5 is
// 1006.
constexpr TevRadio kKinds[] = {{TEV_IDC_ELEV_KIND1, 1}, {TEV_IDC_ELEV_KIND1 - 1, 2}, {TEV_IDC_ELEV_KIND1 - 2, 3},
                               {TEV_IDC_ELEV_KIND1 - 3, 4}, {TEV_IDC_ELEV_KIND5, 5}};
constexpr TevRadio kProportions[] = {
    {TEV_IDC_ELEV_PROPORTION1, 1}, {TEV_IDC_ELEV_PROPORTION1 + 1, 2}, {TEV_IDC_ELEV_PROPORTION1 + 2, 3}};
constexpr TevRadio kDirections[] = {{TEV_IDC_ELEV_UPWARDS, 1}, {TEV_IDC_ELEV_DOWNWARDS, 2}};
constexpr TevRadio kFills[] = {{TEV_IDC_ELEV_OUTLINE, 1}, {TEV_IDC_ELEV_FILLED, 2}};

// The number boxes: control, field, characters taken, the factor from the
// field to the box, what the box takes. The text height may be zero (no
// text drawn); the symbol, turned over by a sign, the distances along the
// level line and the text offsets may lie either way.
struct ElevBox {
  int id;
  size_t field;
  const char* chars;
  // Multiplied in when the box is filled and divided out when it is stored, so it must not be
  // zero.
  double shown;
  TevNumberRange range;
};
// A row's index is also the index of its edit in edits_, which has seven places: six for these
// rows and the last for the decimals. Another row needs a larger edits_. With the factor 1000 a
// stored offset of 0.1 shows as 100.
constexpr ElevBox kBoxes[] = {
    {TEV_IDC_ELEV_TEXT_HEIGHT, ElevF::TextHeight, TEV_CHARS_UNSIGNED, 1, TevSizeOrZeroRange()},
    {TEV_IDC_ELEV_SYMBOL_SIZE, ElevF::SymbolSize, TEV_CHARS_SIGNED, 1, {}},
    {TEV_IDC_ELEV_MARK_DISTANCE, ElevF::MarkDistance, TEV_CHARS_SIGNED, 1, {}},
    {TEV_IDC_ELEV_EXTENSION, ElevF::Extension, TEV_CHARS_SIGNED, 1, {}},
    {TEV_IDC_ELEV_TEXT_DX, ElevF::TextOffsetX, TEV_CHARS_SIGNED, 1000, {}},
    {TEV_IDC_ELEV_TEXT_DY, ElevF::TextOffsetY, TEV_CHARS_SIGNED, 1000, {}},
};

}  // namespace

CTevElevationSettingsDialog::CTevElevationSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_ELEVATION_SETTINGS) {}

void CTevElevationSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().ElevationMark();
  TevShowRadio(window, kKinds, s.Int(ElevF::Kind));
  TevShowRadio(window, kProportions, s.Int(ElevF::Proportion));
  TevShowRadio(window, kDirections, s.Int(ElevF::Direction));
  TevShowRadio(window, kFills, s.Int(ElevF::FillStyle));
  textColour_.AttachToDlgItem(window, TEV_IDC_ELEV_TEXT_COLOR);
  textColour_.SetColor(s.Int(ElevF::TextColor));
  lineColour_.AttachToDlgItem(window, TEV_IDC_ELEV_LINE_COLOR);
  lineColour_.SetColor(s.Int(ElevF::LineColor));
  symbolColour_.AttachToDlgItem(window, TEV_IDC_ELEV_SYMBOL_COLOR);
  symbolColour_.SetColor(s.Int(ElevF::SymbolColor));
  font_.Attach(window, TEV_IDC_ELEV_FONT);
  font_.m_font = s.Font(ElevF::TextFont);
  for (size_t i = 0; i < std::size(kBoxes); ++i) {
    edits_[i].SubclassWithCharSet(window, kBoxes[i].id, kBoxes[i].chars);
    SetItemDouble(kBoxes[i].id, s.Double(kBoxes[i].field) * kBoxes[i].shown);
  }
  // The decimals box takes the place after the last row of the table. Its characters are digits
  // alone, so no sign or separator can be typed.
  edits_[std::size(kBoxes)].SubclassWithCharSet(window, TEV_IDC_ELEV_DECIMALS, "0123456789");
  window.SetItemText(TEV_IDC_ELEV_DECIMALS, std::to_string(s.Int(ElevF::Decimals)));
}

void CTevElevationSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // The groups are asked in turn, and the first that takes the click ends the handling. Other
  // commands, such as the buttons, go on to the base class.
  if (notification == TEV_BN_CLICKED &&
      (TevCheckRadioAlone(window, kKinds, id) || TevCheckRadioAlone(window, kProportions, id) ||
       TevCheckRadioAlone(window, kDirections, id) || TevCheckRadioAlone(window, kFills, id)))
    return;
  CTevDialog::OnCommand(window, id, notification);
}

void CTevElevationSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().ElevationMark();
  double values[std::size(kBoxes)];
  BeginReading();
  for (size_t i = 0; i < std::size(kBoxes); ++i) {
    // Each value starts as the stored one in the box's own unit, so a value the read leaves alone
    // is divided back to what was stored.
    values[i] = s.Double(kBoxes[i].field) * kBoxes[i].shown;
    GetItemDouble(kBoxes[i].id, &values[i], false, kBoxes[i].range);
  }
  int32_t decimals = s.Int(ElevF::Decimals);
  GetItemInt(TEV_IDC_ELEV_DECIMALS, &decimals, TevCountRange(0));
  // Nothing has been written up to here, and the base OnOK has not run: one refused number leaves
  // all settings as they were.
  if (Refused()) return;
  for (size_t i = 0; i < std::size(kBoxes); ++i) s.SetDouble(kBoxes[i].field, values[i] / kBoxes[i].shown);
  // Too many decimals are cut down, not refused: 35 is stored as 20.
  s.SetInt(ElevF::Decimals, std::min(decimals, TEV_ELEVATION_MAX_DECIMALS));
  // An unchecked group takes its last choice.
  s.SetInt(ElevF::Kind, TevReadRadio(window, kKinds, 5));
  s.SetInt(ElevF::Proportion, TevReadRadio(window, kProportions, 3));
  s.SetInt(ElevF::Direction, TevReadRadio(window, kDirections, 2));
  s.SetInt(ElevF::FillStyle, TevReadRadio(window, kFills, 2));
  int32_t colour = 0;
  textColour_.GetColor(&colour);
  s.SetInt(ElevF::TextColor, colour);
  lineColour_.GetColor(&colour);
  s.SetInt(ElevF::LineColor, colour);
  symbolColour_.GetColor(&colour);
  s.SetInt(ElevF::SymbolColor, colour);
  s.SetFont(ElevF::TextFont, font_.m_font);
  CTevDialog::OnOK(window);
}

// OnOK has already written the settings when this returns true. After any other ending they are
// unchanged, since opening the dialog only reads them.
bool TevRunElevationSettingsDialog(TevWindowHandle parent) {
  CTevElevationSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
