/*
 * Shows the axis settings in a dialog and writes them back on OK, driven by small tables that pair
 * each control with its field in the settings record. OnInitDialog fills the controls from the
 * shared settings and the naming record. OnOK edits a copy of the settings and copies it back
 * whole once the numbers are accepted, so a refused box changes nothing. A flag set in the
 * constructor decides whether the dialog edits one axis's name or the numbering of new axes, and
 * both methods follow it.
 */
#include "structure/axis_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "core/control_helpers.h"
#include "core/line_types.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "structure/member_settings_parts.h"
#include "view/graph_window.h"
#include "view/hosting_window.h"

namespace {

using AxisSetF = TevAxisSettings;

// A number box, its field and what it takes: the label's radius and the
// information text's height may be zero (nothing drawn) but not below.
struct AxisNumberBox {
  int id;
  size_t field;
  TevNumberRange range = {};
};
constexpr TevNumberRange kAxisSizeRange = {0, TEV_DRAWING_RANGE};
// A row's place here is also its place in edits_: nine rows take slots 0 to 8, and the naming
// number has slot 9. A new row needs a larger array and another slot for that number.
constexpr AxisNumberBox kAxisNumbers[] = {
    {TEV_IDC_AXIS_LABEL_RADIUS, AxisSetF::LabelRadius, kAxisSizeRange},
    {TEV_IDC_AXIS_LEFT_X, AxisSetF::LeftLabelX},
    {TEV_IDC_AXIS_LEFT_Y, AxisSetF::LeftLabelY},
    {TEV_IDC_AXIS_RIGHT_X, AxisSetF::RightLabelX},
    {TEV_IDC_AXIS_RIGHT_Y, AxisSetF::RightLabelY},
    {TEV_IDC_AXIS_INFO_DISTANCE, AxisSetF::InfoTextDistance},
    {TEV_IDC_AXIS_INFO_HEIGHT, AxisSetF::InfoTextHeight, kAxisSizeRange},
    {TEV_IDC_AXIS_LEFT_DELTA, AxisSetF::LeftDelta},
    {TEV_IDC_AXIS_RIGHT_DELTA, AxisSetF::RightDelta},
};
constexpr std::pair<int, size_t> kAxisChecks[] = {
    {TEV_IDC_AXIS_LABEL_HORIZONTAL, AxisSetF::LabelTextHorizontal}, {TEV_IDC_AXIS_LEFT_LABEL, AxisSetF::LeftLabelShown},
    {TEV_IDC_AXIS_RIGHT_LABEL, AxisSetF::RightLabelShown},          {TEV_IDC_AXIS_INFO_SHOWN, AxisSetF::InfoTextShown},
    {TEV_IDC_AXIS_INNER_SHOWN, AxisSetF::InnerLineShown},           {TEV_IDC_AXIS_EXTEND, AxisSetF::ExtendToBorder},
};
// The row index also picks the button in colours_, which holds five, so table and array must grow
// together.
constexpr std::pair<int, size_t> kAxisColours[] = {
    {TEV_IDC_AXIS_LABEL_COLOR, AxisSetF::LabelColor}, {TEV_IDC_AXIS_LABEL_TEXT_COLOR, AxisSetF::LabelTextColor},
    {TEV_IDC_AXIS_INFO_COLOR, AxisSetF::InfoTextColor}, {TEV_IDC_AXIS_COLOR_IN, AxisSetF::InnerColor},
    {TEV_IDC_AXIS_COLOR_OUT, AxisSetF::OuterColor},
};
// A line type is stored as text of limited length, so its row carries the field's size beside its
// offset.
struct AxisLineList {
  int id;
  size_t field, size;
};
constexpr AxisLineList kAxisLineLists[] = {
    {TEV_IDC_AXIS_LINE_IN, AxisSetF::InnerLineType, AxisSetF::InnerLineTypeSize},
    {TEV_IDC_AXIS_LINE_OUT, AxisSetF::OuterLineType, AxisSetF::OuterLineTypeSize},
};
// Controls for numbering new axes; they are disabled while a single axis is edited, since OnOK
// then leaves the naming record alone.
constexpr int kAxisNamingControls[] = {TEV_IDC_AXIS_SUFFIX, TEV_IDC_AXIS_SUFFIX_ON, TEV_IDC_AXIS_LETTERED,
                                       TEV_IDC_AXIS_NUMERIC, TEV_IDC_AXIS_NUMBER, TEV_IDC_AXIS_LETTERS};
// Lengths to which OnOK cuts the letters, the suffix and a single axis's name.
constexpr size_t kAxisLetterChars = 2, kAxisSuffixChars = 1, kAxisNameChars = 4;

int AxisChecked(bool on) { return on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED; }

// A name the table does not hold reads as "CONTINUOUS"; the stored name
// is cut to its field.
std::string AxisKnownLineType(const std::string& typed) { return TevFindLineType(typed)->name; }

}  // namespace

// The static outlives every dialog, so the address given to the tab control stays valid and the
// last tab is found again at the next run.
int32_t& CTevAxisSettingsDialog::SelectedTab() {
  static int32_t selected = 0;
  return selected;
}

// Single-axis editing needs both the flag and a name to write to, so name_ is followed only when
// it is not null. The naming record is held by reference and must outlive the dialog.
CTevAxisSettingsDialog::CTevAxisSettingsDialog(TevWindowHandle parent, TevDrawingAids& naming, std::string* name,
                                               bool singleAxis)
    : CTevDialog(parent, TEV_DLG_AXIS_SETTINGS), naming_(naming), name_(name), single_(singleAxis && name) {}

void CTevAxisSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // A view onto the shared settings, not a copy: OnOK writes through the same kind of view.
  TevByteView s = TevGS().Axis();
  for (size_t i = 0; i < std::size(kAxisColours); ++i) {
    colours_[i].AttachToDlgItem(window, kAxisColours[i].first);
    colours_[i].SetColor(s.Int(kAxisColours[i].second));
  }
  labelFont_.Attach(window, TEV_IDC_AXIS_LABEL_FONT);
  labelFont_.m_font = s.Font(AxisSetF::LabelFont);
  infoFont_.Attach(window, TEV_IDC_AXIS_INFO_FONT);
  infoFont_.m_font = s.Font(AxisSetF::InfoTextFont);
  for (size_t i = 0; i < std::size(kAxisNumbers); ++i) {
    edits_[i].SubclassWithCharSet(window, kAxisNumbers[i].id, TEV_CHARS_SIGNED);
    SetItemDouble(kAxisNumbers[i].id, s.Double(kAxisNumbers[i].field));
  }
  // The tenth edit lies outside the table because its value belongs to the naming record, not to
  // the axis settings.
  edits_[9].SubclassWithCharSet(window, TEV_IDC_AXIS_NUMBER, TEV_CHARS_WHOLE);
  window.SetCheck(naming_.axesLettered ? TEV_IDC_AXIS_LETTERED : TEV_IDC_AXIS_NUMERIC, TEV_BST_CHECKED);
  for (const AxisLineList& list : kAxisLineLists) {
    // A combo that is not found is skipped here and in OnOK, which leaves its stored line type
    // unchanged.
    if (TevComboBox* combo = window.ComboBox(list.id)) {
      TevFillLineTypeCombo(*combo);
      combo->SetCurSel(combo->FindStringExact(-1, s.Text(list.field, list.size)));
    }
  }
  if (single_) window.SetItemText(TEV_IDC_AXIS_NAME, *name_);
  else window.EnableItem(TEV_IDC_AXIS_NAME, false);
  window.SetItemText(TEV_IDC_AXIS_NUMBER, std::to_string(naming_.nextAxisNumber));
  window.SetItemText(TEV_IDC_AXIS_LETTERS, naming_.axisLetters);
  window.SetItemText(TEV_IDC_AXIS_SUFFIX, naming_.axisSuffix);
  window.SetCheck(TEV_IDC_AXIS_SUFFIX_ON, AxisChecked(naming_.appendSuffix));
  for (const auto& [id, field] : kAxisChecks) window.SetCheck(id, AxisChecked(s.Flag(field)));
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
  if (single_)
    for (int id : kAxisNamingControls) window.EnableItem(id, false);
}

void CTevAxisSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Axis();
  TevAxisSettings edited;
  // Starting from the whole stored record keeps the fields that have no control here when the copy
  // is written back.
  std::memcpy(edited.Data(), s.Data(), TevAxisSettings::kSize);
  TevByteView e = edited.View();
  for (const AxisNumberBox& box : kAxisNumbers) {
    double value = e.Double(box.field);
    // The value goes in as the stored number and comes back as the typed one; the row's range is
    // checked in the same call.
    GetItemDouble(box.id, &value, false, box.range);
    e.SetDouble(box.field, value);
  }
  int32_t number = naming_.nextAxisNumber;
  // The box is disabled for a single axis, so its content must not be able to refuse OK.
  if (!single_) GetItemInt(TEV_IDC_AXIS_NUMBER, &number);
  // All number boxes have been read by now, and nothing shared has been written yet; returning
  // here leaves the dialog open with the settings as they were.
  if (Refused()) return;

  for (const AxisLineList& list : kAxisLineLists) {
    TevComboBox* combo = window.ComboBox(list.id);
    if (!combo) continue;
    int selected = combo->GetCurSel();
    // With no list entry selected, the text standing in the combo is used instead.
    std::string typed = selected >= 0 ? combo->GetText(selected) : combo->GetWindowText();
    e.SetText(list.field, list.size, AxisKnownLineType(TevUtf8Truncate(typed, 127)));
  }
  for (size_t i = 0; i < std::size(kAxisColours); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kAxisColours[i].second, colour);
  }
  e.SetFont(AxisSetF::LabelFont, TevButtonFontKeepingSize(labelFont_, e.Font(AxisSetF::LabelFont)));
  e.SetFont(AxisSetF::InfoTextFont, TevButtonFontKeepingSize(infoFont_, e.Font(AxisSetF::InfoTextFont)));
  for (const auto& [id, field] : kAxisChecks) e.SetFlag(field, window.CheckState(id) == TEV_BST_CHECKED);
  // From here on the new settings are in force; the steps that follow do not refuse.
  std::memcpy(s.Data(), edited.Data(), TevAxisSettings::kSize);

  // The name is cut to four characters and put in capitals: "ab12x" is stored as "AB12".
  if (single_) {
    std::string name = TevUtf8Truncate(window.ItemText(TEV_IDC_AXIS_NAME), kAxisNameChars);
    TevUpperCase(name);
    *name_ = name;
  } else {
    // The lettered and numeric buttons exclude each other, so reading one of them is enough.
    naming_.axesLettered = window.CheckState(TEV_IDC_AXIS_LETTERED) == TEV_BST_CHECKED;
    naming_.nextAxisNumber = number;
    naming_.axisLetters = TevUtf8Truncate(window.ItemText(TEV_IDC_AXIS_LETTERS), kAxisLetterChars);
    naming_.axisSuffix = TevUtf8Truncate(window.ItemText(TEV_IDC_AXIS_SUFFIX), kAxisSuffixChars);
    naming_.appendSuffix = window.CheckState(TEV_IDC_AXIS_SUFFIX_ON) == TEV_BST_CHECKED;
  }
  window.EndDialog(TEV_IDOK);
}

// The local record stands in for the naming when the drawing has no window. It is declared before
// the dialog because the dialog keeps a reference to it, and changes to it are lost on return. Any
// result other than OK returns false.
bool TevRunAxisSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
  CTevGraphWindow* window = drawing ? TevHostingWindow(*drawing) : nullptr;
  TevDrawingAids own = TevDefaultDrawingAids();
  CTevAxisSettingsDialog dialog(parent, window ? window->Aids() : own, name, entity != nullptr);
  return dialog.RunModal() == TEV_IDOK;
}
