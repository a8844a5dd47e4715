/*
 * Edits the program's dimension settings in a modal dialog. Tables pair control ids with settings
 * fields, and the same tables drive both directions: OnInitDialog copies fields into controls,
 * OnOK copies them back. Both work directly on the byte view from TevGS().Dimension(), so a caller
 * finds accepted values there and gets only a yes or no from the run function. OnOK reads and
 * checks the numbers before its first write, so a refused entry leaves the settings untouched.
 */
#include "annotation/dimension_settings_dialog.h"

#include <iterator>
#include <string>
#include <utility>

#include "controls/radio_group.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using DimF = TevDimensionSettings;

// The number boxes: control, settings field, the factor from the field
// to the box (1000: metres shown in millimetres) and what the box takes.
// The text, the ticks and the rows' spacing are sizes; the gaps,
// extensions and offsets may be nothing or lie either way.
struct DimBox {
  int id;
  size_t field;
  double shown;
  TevNumberRange range;
};
// The row index is shared by edits_, shownTexts_ and the values in OnOK. These nine rows plus the
// decimals box fill the ten slots of edits_, so a new row needs a larger array.
constexpr DimBox kDimBoxes[] = {
    {TEV_IDC_DIM_TEXT_HEIGHT, DimF::TextHeight, 1000, TevSizeRange()},
    {TEV_IDC_DIM_TICK_SIZE, DimF::TickSize, 1000, TevSizeRange()},
    {TEV_IDC_DIM_EXTENSION_GAP, DimF::ExtensionGap, 1, {}},
    {TEV_IDC_DIM_LINE_EXTENSION, DimF::LineExtension, 1000, {}},
    {TEV_IDC_DIM_OVERSHOOT, DimF::Overshoot, 1000, {}},
    {TEV_IDC_DIM_OFFSET_DISTANCE, DimF::OffsetDistance, 1, {}},
    {TEV_IDC_DIM_ROW_SPACING, DimF::RowSpacing, 1, TevSizeRange()},
    {TEV_IDC_DIM_DISPLACED, DimF::DisplacedDistance, 1, {}},
    {TEV_IDC_DIM_TEXT_GAP, DimF::TextGap, 1000, {}},
};

// Each of these fields is one byte, moved through DdxCheckByte in both directions.
constexpr std::pair<int, size_t> kDimChecks[] = {
    {TEV_IDC_DIM_DETAIL_ROW, DimF::DetailRow},     {TEV_IDC_DIM_AXIS_ROW, DimF::AxisRow},
    {TEV_IDC_DIM_WALL_TOTAL_ROW, DimF::WallTotalRow}, {TEV_IDC_DIM_TOTAL_ROW, DimF::TotalRow},
    {TEV_IDC_DIM_OFFSET_PLACEMENT, DimF::OffsetPlacement}, {TEV_IDC_DIM_COLUMNS, DimF::ColumnsConsidered},
    {TEV_IDC_DIM_PLASTER, DimF::Plaster},
};

// The second number is what the settings field stores. Button ids in a group step by ten, so
// position 3 is the text-above id plus 20.
constexpr TevRadio kTextPositions[] = {{TEV_IDC_DIM_TEXT_ABOVE, 1}, {TEV_IDC_DIM_TEXT_ABOVE + 10, 2},
                                       {TEV_IDC_DIM_TEXT_ABOVE + 20, 3}};
constexpr TevRadio kExtensionModes[] = {{TEV_IDC_DIM_EXTENSION_NONE, 0}, {TEV_IDC_DIM_EXTENSION_NONE + 10, 1},
                                        {TEV_IDC_DIM_EXTENSION_NONE + 20, 2}, {TEV_IDC_DIM_EXTENSION_NONE + 30, 3}};
constexpr TevRadio kTickStyles[] = {{TEV_IDC_DIM_TICK_SLASH, 29017}, {TEV_IDC_DIM_TICK_CIRCLE, 29016}};
constexpr TevRadio kUnits[] = {{TEV_IDC_DIM_METRES, 0}, {TEV_IDC_DIM_CENTIMETRES, 1}};

}  // namespace

// The groups are tried in turn and the first that accepts the id ends the handling. Other
// notifications, and clicks that no group takes, go on to the base class.
void CTevDimSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED &&
      (TevCheckRadioAlone(window, kTextPositions, id) || TevCheckRadioAlone(window, kExtensionModes, id) ||
       TevCheckRadioAlone(window, kTickStyles, id) || TevCheckRadioAlone(window, kUnits, id)))
    return;
  CTevDialog::OnCommand(window, id, notification);
}

// One static value serves every dialog object. The tab control receives its address, so the choice
// outlives the dialog that made it.
int32_t& CTevDimSettingsDialog::SelectedTab() {
  static int32_t selected = 0;
  return selected;
}

CTevDimSettingsDialog::CTevDimSettingsDialog(TevWindowHandle parent, unsigned templateId)
    : CTevDialog(parent, templateId) {}

void CTevDimSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Dimension();
  for (size_t i = 0; i < std::size(kDimBoxes); ++i) {
    edits_[i].SubclassWithCharSet(window, kDimBoxes[i].id, TEV_CHARS_SIGNED);
    SetItemDouble(kDimBoxes[i].id, s.Double(kDimBoxes[i].field) * kDimBoxes[i].shown);
  }
  edits_[std::size(kDimBoxes)].SubclassWithCharSet(window, TEV_IDC_DIM_DECIMALS, TEV_CHARS_SIGNED);
  window.SetItemText(TEV_IDC_DIM_DECIMALS, std::to_string(s.Int(DimF::Decimals)));
  // The texts are read back from the controls after filling, so OnOK compares like with like: what
  // the box displayed, not the number it was given.
  shownTexts_.clear();
  for (const DimBox& box : kDimBoxes) shownTexts_.push_back(window.ItemText(box.id));
  textColour_.AttachToDlgItem(window, TEV_IDC_DIM_TEXT_COLOR);
  textColour_.SetColor(s.Int(DimF::TextColor));
  lineColour_.AttachToDlgItem(window, TEV_IDC_DIM_LINE_COLOR);
  lineColour_.SetColor(s.Int(DimF::LineColor));
  tickColour_.AttachToDlgItem(window, TEV_IDC_DIM_TICK_COLOR);
  tickColour_.SetColor(s.Int(DimF::TickColor));
  font_.Attach(window, TEV_IDC_DIM_FONT);
  font_.m_font = s.Font(DimF::TextFont);
  TevShowRadio(window, kTextPositions, s.Int(DimF::TextPosition));
  TevShowRadio(window, kExtensionModes, s.Int(DimF::ExtensionMode));
  TevShowRadio(window, kTickStyles, s.Int(DimF::TickStyle));
  TevShowRadio(window, kUnits, s.Flag(DimF::Centimetres) ? 1 : 0);
  for (auto [id, field] : kDimChecks) {
    // DdxCheckByte works on a variable through its address, so the settings byte passes through a
    // local copy.
    uint8_t flag = s.Byte(field);
    DdxCheckByte(false, id, &flag);
  }
  // The reduced cross-dimension template has no tab strip to attach to.
  if (TemplateId() == TEV_DLG_DIMENSION_SETTINGS) tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

void CTevDimSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Dimension();
  double values[std::size(kDimBoxes)];
  for (size_t i = 0; i < std::size(kDimBoxes); ++i) {
    values[i] = s.Double(kDimBoxes[i].field) * kDimBoxes[i].shown;
    GetItemDouble(kDimBoxes[i].id, &values[i], false, kDimBoxes[i].range);
  }
  int32_t decimals = s.Int(DimF::Decimals);
  GetItemInt(TEV_IDC_DIM_DECIMALS, &decimals, TevCountRange(0));
  // This return must stay ahead of the first Set call. All numbers have been read by now, and
  // leaving here keeps the dialog open with nothing stored.
  if (Refused()) return;
  for (size_t i = 0; i < std::size(kDimBoxes); ++i) {
    // A box left as shown keeps its field to the bit: the millimetres
    // shown need not come back as the same double.
    if (i < shownTexts_.size() && window.ItemText(kDimBoxes[i].id) == shownTexts_[i]) continue;
    // Undoes the display factor: a tick size of 0.0025 is shown as 2.5, and typing 3 stores 3 *
    // 0.001 = 0.003. Fields with factor 1 are stored as typed.
    s.SetDouble(kDimBoxes[i].field, kDimBoxes[i].shown == 1 ? values[i] : values[i] * 0.001);
  }
  s.SetInt(DimF::Decimals, decimals);
  int32_t colour = 0;
  textColour_.GetColor(&colour);
  s.SetInt(DimF::TextColor, colour);
  lineColour_.GetColor(&colour);
  s.SetInt(DimF::LineColor, colour);
  tickColour_.GetColor(&colour);
  s.SetInt(DimF::TickColor, colour);
  // The present field value is passed along as the answer for a group with no button checked.
  s.SetInt(DimF::TextPosition, TevReadRadio(window, kTextPositions, s.Int(DimF::TextPosition)));
  s.SetInt(DimF::ExtensionMode, TevReadRadio(window, kExtensionModes, s.Int(DimF::ExtensionMode)));
  s.SetInt(DimF::TickStyle, TevReadRadio(window, kTickStyles, s.Int(DimF::TickStyle)));
  s.SetByte(DimF::Centimetres, window.CheckState(TEV_IDC_DIM_CENTIMETRES) == TEV_BST_CHECKED ? 1 : 0);
  s.SetFont(DimF::TextFont, font_.m_font);
  for (auto [id, field] : kDimChecks) {
    uint8_t flag = s.Byte(field);
    DdxCheckByte(true, id, &flag);
    s.SetByte(field, flag);
  }
  window.EndDialog(TEV_IDOK);
}

// By the time this returns true the new values are already in the settings; after any other ending
// they are as before.
bool TevRunDimensionSettingsDialog(TevWindowHandle parent, unsigned templateId) {
  CTevDimSettingsDialog dialog(parent, templateId);
  return dialog.RunModal() == TEV_IDOK;
}
