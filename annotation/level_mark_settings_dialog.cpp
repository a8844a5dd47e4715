/*
 * Lets the user edit the current level mark settings in a modal dialog. Opening copies the
 * settings into the controls, and OK reads the number boxes into local arrays before it stores
 * anything. Two tables pair number boxes with settings fields and drive both directions, so
 * loading and storing cannot drift apart. The results go into the program's settings, and the
 * caller only learns whether the dialog ended with OK.
 */
#include "annotation/level_mark_settings_dialog.h"

#include <iterator>
#include <string>
#include <utility>

#include "controls/radio_group.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using LevelF = TevLevelMarkSettings;

constexpr TevRadio kKinds[] = {{TEV_IDC_LEVEL_KIND1, 1},
                               {TEV_IDC_LEVEL_KIND1 + 1, 2},
                               {TEV_IDC_LEVEL_KIND1 + 2, 3},
                               {TEV_IDC_LEVEL_KIND1 + 3, 4},
                               {TEV_IDC_LEVEL_KIND1 + 4, 5}};
constexpr TevRadio kFrames[] = {{TEV_IDC_LEVEL_FRAME, 1}, {TEV_IDC_LEVEL_NO_FRAME, 0}};
constexpr TevRadio kSigns[] = {{TEV_IDC_LEVEL_SIGN, 1}, {TEV_IDC_LEVEL_NO_SIGN, 0}};

// The whole numbers: control, field, characters taken, what the box
// takes. A mark with no text height is drawn without its frame; one with
// no symbol is no mark.
struct LevelWhole {
  int id;
  size_t field;
  const char* chars;
  TevNumberRange range;
};
// The three rows here and the two in kOffsets fill the five elements of edits_ exactly, so a
// further row needs a larger array.
constexpr LevelWhole kWholes[] = {
    {TEV_IDC_LEVEL_SYMBOL_SIZE, LevelF::SymbolSize, TEV_CHARS_UNSIGNED, TevSizeRange()},
    {TEV_IDC_LEVEL_ANGLE, LevelF::PlanAngle, TEV_CHARS_SIGNED, {}},
    {TEV_IDC_LEVEL_TEXT_HEIGHT, LevelF::TextHeight, TEV_CHARS_UNSIGNED, TevSizeOrZeroRange()},
};
// The text offset, metres shown in millimetres.
constexpr std::pair<int, size_t> kOffsets[] = {{TEV_IDC_LEVEL_TEXT_DX, LevelF::TextOffsetX},
                                               {TEV_IDC_LEVEL_TEXT_DY, LevelF::TextOffsetY}};

}  // namespace

CTevLevelDimensionSettingsDialog::CTevLevelDimensionSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_LEVEL_MARK_SETTINGS) {}

void CTevLevelDimensionSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().LevelMark();
  // One index runs on through both loops: the whole numbers take edits_[0] to edits_[2], the
  // offsets edits_[3] and edits_[4].
  size_t edit = 0;
  for (const LevelWhole& w : kWholes) {
    edits_[edit++].SubclassWithCharSet(window, w.id, w.chars);
    window.SetItemText(w.id, std::to_string(s.Int(w.field)));
  }
  for (auto [id, field] : kOffsets) {
    edits_[edit++].SubclassWithCharSet(window, id, TEV_CHARS_SIGNED);
    // A stored 0.25 shows as 250, and OnOK divides by 1000 again.
    SetItemDouble(id, s.Double(field) * 1000);
  }
  TevShowRadio(window, kKinds, s.Int(LevelF::Kind));
  TevShowRadio(window, kFrames, s.Flag(LevelF::Frame) ? 1 : 0);
  TevShowRadio(window, kSigns, s.Flag(LevelF::SignStyle) ? 1 : 0);
  textColour_.AttachToDlgItem(window, TEV_IDC_LEVEL_TEXT_COLOR);
  textColour_.SetColor(s.Int(LevelF::TextColor));
  symbolColour_.AttachToDlgItem(window, TEV_IDC_LEVEL_SYMBOL_COLOR);
  symbolColour_.SetColor(s.Int(LevelF::SymbolColor));
  font_.Attach(window, TEV_IDC_LEVEL_FONT);
  font_.m_font = s.Font(LevelF::TextFont);
}

// A click is offered to the three radio groups in turn, and the first call that returns true ends
// the search. Other commands and notifications go on to the base class.
void CTevLevelDimensionSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED &&
      (TevCheckRadioAlone(window, kKinds, id) || TevCheckRadioAlone(window, kFrames, id) ||
       TevCheckRadioAlone(window, kSigns, id)))
    return;
  CTevDialog::OnCommand(window, id, notification);
}

void CTevLevelDimensionSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().LevelMark();
  int32_t wholes[std::size(kWholes)];
  double offsets[std::size(kOffsets)];
  BeginReading();
  for (size_t i = 0; i < std::size(kWholes); ++i) {
    // Preset with the stored value, so a read that leaves the variable alone keeps the old
    // setting.
    wholes[i] = s.Int(kWholes[i].field);
    GetItemInt(kWholes[i].id, &wholes[i], kWholes[i].range);
  }
  for (size_t i = 0; i < std::size(kOffsets); ++i) {
    offsets[i] = s.Double(kOffsets[i].second) * 1000;
    GetItemDouble(kOffsets[i].first, &offsets[i], false);
  }
  // Tested once, after both loops. Nothing has been written yet, so a refused box leaves all the
  // settings as they were, and the base class OnOK is not reached.
  if (Refused()) return;
  for (size_t i = 0; i < std::size(kWholes); ++i) s.SetInt(kWholes[i].field, wholes[i]);
  for (size_t i = 0; i < std::size(kOffsets); ++i) s.SetDouble(kOffsets[i].second, offsets[i] / 1000);
  s.SetInt(LevelF::Kind, TevReadRadio(window, kKinds, s.Int(LevelF::Kind)));
  // Only the "on" button of each pair is asked, so a pair with neither button checked is stored as
  // false.
  s.SetFlag(LevelF::Frame, window.CheckState(TEV_IDC_LEVEL_FRAME) == TEV_BST_CHECKED);
  s.SetFlag(LevelF::SignStyle, window.CheckState(TEV_IDC_LEVEL_SIGN) == TEV_BST_CHECKED);
  int32_t colour = 0;
  textColour_.GetColor(&colour);
  s.SetInt(LevelF::TextColor, colour);
  symbolColour_.GetColor(&colour);
  s.SetInt(LevelF::SymbolColor, colour);
  s.SetFont(LevelF::TextFont, font_.m_font);
  CTevDialog::OnOK(window);
}

bool TevRunLevelDimensionSettingsDialog(TevWindowHandle parent) {
  CTevLevelDimensionSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
