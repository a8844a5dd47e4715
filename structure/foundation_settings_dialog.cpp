/*
 * Shows the continuous foundation's general settings in a modal dialog and writes them back on OK.
 * Constant tables pair each control with its settings field, and both the filling and the reading
 * loop over them, so the two stay in step. Filling runs in OnInitDialog, and commands are handled
 * only once it has ended. OK gathers the values in a copy of the settings and replaces the stored
 * ones in a single step, after the number boxes and the name have been accepted.
 */
#include "structure/foundation_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using FoundF = TevContinuousFoundationSettings;

// A number box: its control, its field, its characters, whether a zero
// typed there leaves the field as it was, and what it takes; in the order
// OK reads them.
struct FoundNumberBox {
  int id;
  size_t field;
  const char* chars;
  bool keepOnZero;
  TevNumberRange range = {};
};
// The section's sizes go no further than the analyses take; a projection
// beside the stem may be none.
constexpr TevNumberRange kFoundSectionRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
// Zero is in range here: the outline code makes no pieces for a projection whose width is zero.
constexpr TevNumberRange kFoundProjectionRange = {0, TEV_MODEL_SIZE_LIMIT};
// A row's position is also its index in edits_. Rows that give no range use the default one of
// FoundNumberBox.
constexpr FoundNumberBox kFoundNumbers[] = {
    {TEV_IDC_FOUND_WIDTH, FoundF::Width, TEV_CHARS_SIGNED, false, kFoundSectionRange},
    {TEV_IDC_FOUND_OFFSET, FoundF::Offset, TEV_CHARS_SIGNED, false},
    {TEV_IDC_FOUND_HEIGHT, FoundF::Height, TEV_CHARS_SIGNED, false, kFoundSectionRange},
    {TEV_IDC_FOUND_UPPER_H1, FoundF::UpperHeight1, TEV_CHARS_SIGNED, true, kFoundSectionRange},
    {TEV_IDC_FOUND_UPPER_H2, FoundF::UpperHeight2, TEV_CHARS_SIGNED, true, kFoundSectionRange},
    {TEV_IDC_FOUND_UPPER_WIDTH, FoundF::UpperWidth, TEV_CHARS_SIGNED, false, kFoundProjectionRange},
    {TEV_IDC_FOUND_UNDER_H1, FoundF::UnderHeight1, TEV_CHARS_SIGNED, true, kFoundSectionRange},
    {TEV_IDC_FOUND_UNDER_H2, FoundF::UnderHeight2, TEV_CHARS_SIGNED, true, kFoundSectionRange},
    {TEV_IDC_FOUND_UNDER_WIDTH, FoundF::UnderWidth, TEV_CHARS_SIGNED, false, kFoundProjectionRange},
    {TEV_IDC_FOUND_ELEVATION, FoundF::Elevation, TEV_CHARS_SIGNED, false},
    {TEV_IDC_FOUND_BENT_ANGLE, FoundF::BentBarAngle, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_FOUND_BENT_MIN, FoundF::MinBentBarRatio, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_FOUND_BENT_MAX, FoundF::MaxBentBarRatio, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_FOUND_NAME_HEIGHT, FoundF::NameTextHeight, TEV_CHARS_SIGNED, false, TevSizeRange()},
    {TEV_IDC_FOUND_SIZE_HEIGHT, FoundF::SizeTextHeight, TEV_CHARS_SIGNED, false, TevSizeRange()},
    {TEV_IDC_FOUND_SIZE_X, FoundF::SizeTextX, TEV_CHARS_SIGNED, false},
    {TEV_IDC_FOUND_SIZE_Y, FoundF::SizeTextY, TEV_CHARS_SIGNED, false},
    {TEV_IDC_FOUND_NAME_X, FoundF::NameTextX, TEV_CHARS_SIGNED, false},
    {TEV_IDC_FOUND_NAME_Y, FoundF::NameTextY, TEV_CHARS_SIGNED, false},
};
// OnInitDialog indexes edits_ by row, so a change in the number of rows has to be matched by the
// size of that array.
static_assert(std::size(kFoundNumbers) == 19);

// One flag shown by two controls: above is checked when the flag is set, below when it is clear.
// OK reads only the above control.
struct FoundSidePair {
  int above, below;
  size_t field;
};
constexpr FoundSidePair kFoundSides[] = {
    {TEV_IDC_FOUND_NAME_ABOVE, TEV_IDC_FOUND_NAME_BELOW, FoundF::NameTextForm},
    {TEV_IDC_FOUND_SIZE_ABOVE, TEV_IDC_FOUND_SIZE_BELOW, FoundF::SizeTextForm},
};
// The position in this array is the value stored in TextArrangement, so reordering it would change
// what existing settings mean. A stored 2 checks the third control.
constexpr int kFoundCorners[] = {TEV_IDC_FOUND_CORNER_0, TEV_IDC_FOUND_CORNER_1, TEV_IDC_FOUND_CORNER_2,
                                 TEV_IDC_FOUND_CORNER_3};
constexpr std::pair<int, size_t> kFoundColours[] = {
    {TEV_IDC_FOUND_NAME_COLOR, FoundF::NameTextColor},
    {TEV_IDC_FOUND_SIZE_COLOR, FoundF::SizeTextColor},
    {TEV_IDC_FOUND_INNER_COLOR, FoundF::InnerColor},
    {TEV_IDC_FOUND_OUTER_COLOR, FoundF::OuterColor},
};

int FoundChecked(bool on) { return on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED; }

}  // namespace

// The reference is to a static, which outlives each dialog; the tab strip is given its address and
// all dialogs of one run share it.
int32_t& CTevFoundationSettingsDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

// The width and offset boxes are handed to alignment_ and are also rows of kFoundNumbers, so both
// work on the same two controls.
CTevFoundationSettingsDialog::CTevFoundationSettingsDialog(TevWindowHandle parent, TevDrawing* drawing,
                                                           std::string* name)
    : CTevDialog(parent, TEV_DLG_FOUNDATION_SETTINGS),
      nameBox_(name, drawing, TEV_NAME_FOUNDATION),
      alignment_(*this, {TEV_IDC_FOUND_ALIGN_TOP, TEV_IDC_FOUND_ALIGN_BOTTOM, TEV_IDC_FOUND_ALIGN_MIDDLE,
                         TEV_IDC_FOUND_ALIGN_DEFINED, TEV_IDC_FOUND_WIDTH, TEV_IDC_FOUND_OFFSET}) {}

// Only this check box goes through together_; the other controls are read and filled directly.
void CTevFoundationSettingsDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_FOUND_TOGETHER, &together_);
}

void CTevFoundationSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().ContinuousFoundation();
  // Set before the base class starts up, so that an exchange made there finds the stored value.
  together_ = s.Byte(FoundF::NameAndSizeTogether);
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < std::size(kFoundNumbers); ++i) {
    edits_[i].SubclassWithCharSet(window, kFoundNumbers[i].id, kFoundNumbers[i].chars);
    SetItemDouble(kFoundNumbers[i].id, s.Double(kFoundNumbers[i].field));
  }
  nameBox_.Show(window, TEV_IDC_FOUND_NAME_PREFIX, TEV_IDC_FOUND_NAME, TEV_CHARS_WHOLE);
  for (size_t i = 0; i < std::size(kFoundColours); ++i) {
    colours_[i].AttachToDlgItem(window, kFoundColours[i].first);
    colours_[i].SetColor(s.Int(kFoundColours[i].second));
  }
  nameFont_.Attach(window, TEV_IDC_FOUND_NAME_FONT);
  nameFont_.m_font = s.Font(FoundF::NameTextFont);
  sizeFont_.Attach(window, TEV_IDC_FOUND_SIZE_FONT);
  sizeFont_.m_font = s.Font(FoundF::SizeTextFont);
  window.SetCheck(TEV_IDC_FOUND_DOUBLE_BENT, FoundChecked(s.Flag(FoundF::DoubleBentBars)));
  // Both controls are set from the one flag, so exactly one of each pair starts checked.
  for (const FoundSidePair& pair : kFoundSides) {
    window.SetCheck(pair.above, FoundChecked(s.Flag(pair.field)));
    window.SetCheck(pair.below, FoundChecked(!s.Flag(pair.field)));
  }
  // A stored value outside 0 to 3 leaves all four unchecked.
  for (int corner = 0; corner < 4; ++corner)
    window.SetCheck(kFoundCorners[corner], FoundChecked(s.Int(FoundF::TextArrangement) == corner));
  // Started after the number loop, when the width and offset boxes already show these same two
  // values.
  alignment_.Start(s.Double(FoundF::Width), s.Double(FoundF::Offset));
  alignment_.Refresh();
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
  // Set last: commands set off by filling the controls are dropped by OnCommand until this point.
  ready_ = true;
}

// alignment_ sees each command first, and one it reports as handled does not reach the base class.
void CTevFoundationSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (!ready_) return;
  if (alignment_.OnCommand(id, notification)) return;
  CTevDialog::OnCommand(window, id, notification);
}

void CTevFoundationSettingsDialog::OnOK(TevDialogWindow& window) {
  // Everything is read into a copy first: a refused box leaves the
  // settings as they were. The offset is taken as the box shows it.
  TevByteView s = TevGS().ContinuousFoundation();
  TevContinuousFoundationSettings edited;
  // The whole block is copied, so fields that no control here shows survive the copy back.
  std::memcpy(edited.Data(), s.Data(), TevContinuousFoundationSettings::kSize);
  // A view onto the storage of edited: what is set through e lands there, not in the stored
  // settings.
  TevByteView e = edited.View();
  for (const FoundNumberBox& box : kFoundNumbers) {
    // The value starts as the stored one, so a box that leaves it alone writes back what was
    // there. With keepOnZero, a stored 300 stays 300 when 0 is typed.
    double value = e.Double(box.field);
    GetItemDouble(box.id, &value, box.keepOnZero, box.range);
    e.SetDouble(box.field, value);
  }
  nameBox_.Read(*this, TEV_IDC_FOUND_NAME);
  // Asked once, after all the number boxes and the name have been read. Returning here keeps the
  // dialog open, with neither the settings nor the name stored.
  if (Refused()) return;

  e.SetFlag(FoundF::DoubleBentBars, window.CheckState(TEV_IDC_FOUND_DOUBLE_BENT) == TEV_BST_CHECKED);
  for (const FoundSidePair& pair : kFoundSides) e.SetFlag(pair.field, window.CheckState(pair.above) == TEV_BST_CHECKED);
  // With no corner checked the copied value stays, which also preserves one outside 0 to 3.
  for (int corner = 0; corner < 4; ++corner)
    if (window.CheckState(kFoundCorners[corner]) == TEV_BST_CHECKED) e.SetInt(FoundF::TextArrangement, corner);
  e.SetFont(FoundF::NameTextFont, TevButtonFontKeepingSize(nameFont_, e.Font(FoundF::NameTextFont)));
  e.SetFont(FoundF::SizeTextFont, TevButtonFontKeepingSize(sizeFont_, e.Font(FoundF::SizeTextFont)));
  for (size_t i = 0; i < std::size(kFoundColours); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kFoundColours[i].second, colour);
  }
  // Brings the check box into together_, which would otherwise still hold the value from opening
  // when the next line stores it.
  DoDataExchange(true);
  e.SetByte(FoundF::NameAndSizeTogether, together_);
  // The first write to the stored settings; nothing after it can refuse, so the name is stored and
  // the dialog closed.
  std::memcpy(s.Data(), edited.Data(), TevContinuousFoundationSettings::kSize);
  nameBox_.Store(window, TEV_IDC_FOUND_NAME);
  window.EndDialog(TEV_IDOK);
}

// Blocks until the dialog closes. True means OK went through; after any other ending the settings
// are as they were.
bool TevRunFoundationSettingsDialog(TevWindowHandle parent, std::string* name, TevDrawing* drawing) {
  CTevFoundationSettingsDialog dialog(parent, drawing, name);
  return dialog.RunModal() == TEV_IDOK;
}
