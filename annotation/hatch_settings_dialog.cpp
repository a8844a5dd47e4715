/*
 * Moves the hatch defaults between the settings record and the dialog's controls, and draws a live
 * preview of the chosen style file. Opening the dialog fills every control from the record;
 * choosing another style changes only the preview and its text, and choosing a pattern only the
 * pattern button. The record is written in OnOK alone, after all number boxes have been accepted,
 * so leaving the dialog any other way keeps the old defaults. One table drives both the filling
 * and the reading of the number boxes.
 */
#include "annotation/hatch_settings_dialog.h"

#include <cstdio>
#include <iterator>

#include "controls/pattern_select_dialog.h"
#include "core/color_index.h"
#include "core/file_search.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/canvas.h"

namespace {

using HatchF = TevHatchSettings;

// The number boxes: control, field, characters taken, zero refused.
struct HatchBox {
  int id;
  // Where the value sits in the settings record; the same key serves reading and storing.
  size_t field;
  const char* chars;
  // Also picks the permitted range in OnOK: sizes when true, any number when false.
  bool refuseZero;
};
// A row's position is also its index into edits_, which holds six controls, so a new row needs a
// larger array there.
constexpr HatchBox kHatchBoxes[] = {
    {TEV_IDC_HATCH_CROSS_ANGLE, HatchF::SimpleAngle, TEV_CHARS_SIGNED, false},
    {TEV_IDC_HATCH_SPACING1, HatchF::SimpleSpacingX, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_HATCH_SPACING2, HatchF::SimpleSpacingY, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_HATCH_ANGLE, HatchF::Angle, TEV_CHARS_SIGNED, false},
    {TEV_IDC_HATCH_SCALE, HatchF::Scale, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_HATCH_OFFSET, HatchF::OffsetDistance, TEV_CHARS_SIGNED, false},
};

// Fixed colours for showing the pattern on the button and in the picker alike. They are not the
// hatch's own colours and OnOK does not store them.
constexpr int32_t kPickerColour = 500, kPickerBackground = 7;

}  // namespace

// -- the preview

void CTevHatchPreviewButton::Load(const std::string& name) {
  // The read result is not looked at: a file that can't be read leaves no segments, so the preview
  // is blank and the scale shows as 1.00.
  style_.fileName = name;
  TevLoadHatchStyle(style_);
}

void CTevHatchPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.FillRect(client, TevArgb(0xFF, 0xFF, 0xFF));
  canvas.SetClipRect(client);
  // Five pixels stay free on each side and the rest is quartered: a client 110 wide gives cells of
  // 25, starting at 5, 30, 55 and 80.
  double w = (client.Width() - 10) * 0.25, h = (client.Height() - 10) * 0.25;
  TevColor ink = TevArgb(0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The cell's lower edge is kept because the pattern's y runs up while the canvas y runs
      // down; DrawItem subtracts y from it.
      double left = client.left + 5 + i * w, bottom = client.top + 5 + j * h + h;
      for (const TevHatchPatternLine& l : style_.lines)
        canvas.DrawLine(static_cast<int>(left + l.x1 * w), static_cast<int>(bottom - l.y1 * h),
                        static_cast<int>(left + l.x2 * w), static_cast<int>(bottom - l.y2 * h), ink);
    }
  }
  canvas.ResetClip();
}

// -- the dialog

CTevHatchSettingsDialog::CTevHatchSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_HATCH_SETTINGS) {}

CTevHatchSettingsDialog::~CTevHatchSettingsDialog() = default;

// The base class sets up first, then each control is attached before it is given its value.
void CTevHatchSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Hatch();
  for (size_t i = 0; i < std::size(kHatchBoxes); ++i) {
    edits_[i].SubclassWithCharSet(window, kHatchBoxes[i].id, kHatchBoxes[i].chars);
    SetItemDouble(kHatchBoxes[i].id, s.Double(kHatchBoxes[i].field));
  }
  colour_.AttachToDlgItem(window, TEV_IDC_HATCH_COLOR);
  colour_.SetColor(s.Int(HatchF::Color));
  background_.AttachToDlgItem(window, TEV_IDC_HATCH_BACKGROUND);
  background_.SetColor(s.Int(HatchF::BitmapBackground));
  pattern_.Attach(window, TEV_IDC_HATCH_PATTERN);
  pattern_.Set(s.Int(HatchF::BitmapPattern), kPickerColour, kPickerBackground);
  window.SetItemDrawer(TEV_IDC_HATCH_PREVIEW, &preview_);
  std::string name = s.Text(HatchF::StyleFile, HatchF::StyleFileSize);
  if (TevListBox* list = window.ListBox(TEV_IDC_HATCH_STYLES)) {
    TevFillFileList(*list, "\\HATCH\\*.sty", false);
    list->SetCurSel(list->FindString(-1, name));
  }
  // Loads the name from the record, not the list's selection, so the preview doesn't depend on the
  // list holding that file.
  preview_.Load(name);
  window.RedrawItem(TEV_IDC_HATCH_PREVIEW);
  ShowStyleText(window);
}

void CTevHatchSettingsDialog::ShowStyleText(TevDialogWindow& window) {
  const TevHatchStyle& style = preview_.Style();
  // Room for the longest description plus the numbers; snprintf cuts whatever exceeds it. A
  // description "brick" with scale 0.5 reads "brick , 0.50 / 0.50".
  char text[TEV_HATCH_WORD_MAX + 80];
  std::snprintf(text, sizeof text, "%s , %2.2f / %2.2f", style.description.c_str(), style.defaultScale,
                style.defaultScale);
  window.SetItemText(TEV_IDC_HATCH_STYLE_TEXT, text);
}

void CTevHatchSettingsDialog::OnStyleSelected(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_HATCH_STYLES);
  // A negative selection means that no style is chosen; the preview then stays.
  if (!list || list->GetCurSel() < 0) return;
  preview_.Load(list->GetText(list->GetCurSel()));
  window.RedrawItem(TEV_IDC_HATCH_PREVIEW);
  ShowStyleText(window);
}

void CTevHatchSettingsDialog::OnBitmapPattern(TevDialogWindow& window) {
  CTevPatternSelectionDlg picker(window.Handle(), false);
  picker.colour = kPickerColour;
  picker.background = kPickerBackground;
  picker.pattern = pattern_.Pattern();
  if (picker.RunModal() == TEV_IDOK) pattern_.Set(picker.pattern, kPickerColour, kPickerBackground);
  window.RedrawItem(TEV_IDC_HATCH_PATTERN);
}

void CTevHatchSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_HATCH_STYLES && notification == TEV_LBN_SELCHANGE) return OnStyleSelected(window);
  if (id == TEV_IDC_HATCH_PATTERN && notification == TEV_BN_CLICKED) return OnBitmapPattern(window);
  CTevDialog::OnCommand(window, id, notification);
}

// Works in two passes: every box is read into values first, and only if none was refused is
// anything stored. A refusal therefore returns with the record untouched and without reaching the
// base OnOK.
void CTevHatchSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Hatch();
  double values[std::size(kHatchBoxes)];
  BeginReading();
  for (size_t i = 0; i < std::size(kHatchBoxes); ++i) {
    // Starts from the stored value, so a box whose entry isn't taken over, such as a zero spacing,
    // keeps the value it had.
    values[i] = s.Double(kHatchBoxes[i].field);
    // The spacings and the scale are sizes; the angles and the offset any number.
    GetItemDouble(kHatchBoxes[i].id, &values[i], kHatchBoxes[i].refuseZero,
                  kHatchBoxes[i].refuseZero ? TevSizeRange() : TevNumberRange{});
  }
  if (Refused()) return;
  for (size_t i = 0; i < std::size(kHatchBoxes); ++i) s.SetDouble(kHatchBoxes[i].field, values[i]);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(HatchF::Color, colour);
  background_.GetColor(&colour);
  s.SetInt(HatchF::BitmapBackground, colour);
  s.SetInt(HatchF::BitmapPattern, pattern_.Pattern());
  TevListBox* list = window.ListBox(TEV_IDC_HATCH_STYLES);
  // With nothing selected the record keeps its style name, which may be of a file the list doesn't
  // show.
  if (list && list->GetCurSel() >= 0)
    s.SetText(HatchF::StyleFile, HatchF::StyleFileSize, list->GetText(list->GetCurSel()));
  CTevDialog::OnOK(window);
}

bool TevRunHatchSettingsDialog(TevWindowHandle parent) {
  CTevHatchSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
