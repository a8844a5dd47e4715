/*
 * Lets the user edit the drawing aids through tables that pair a control id with an offset in the
 * settings record. OnInitDialog walks the tables to fill the controls, and OnOK walks them again
 * to store, once the numbers have all been read. A ticked box then passes the result on to the
 * open drawing windows through TevApplyPreferencesTo.
 */
#include "shell/preferences_dialog.h"

#include <array>
#include <iterator>

#include "core/control_helpers.h"
#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "shell/dialog_numbers.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "view/graph_window.h"

namespace {

using F = TevDrawingAidsSettings;

// Offset of one kind's follow flag: the flags lie NodeFollowStep apart, so kind 2 is at NodeFollow
// + 2 * NodeFollowStep.
constexpr size_t Follow(int kind) { return F::NodeFollow + F::NodeFollowStep * kind; }

// One tick box and the byte it is stored in. Loading and storing both loop over kChecks, so a row
// there needs no code of its own in either method.
struct CheckField {
  int id;
  size_t offset;
};
constexpr CheckField kChecks[] = {
    {TEV_IDC_PREF_COLUMN_AXES, F::ColumnAxes},
    {TEV_IDC_PREF_AUTO_SAVE, F::AutoSave},
    {TEV_IDC_PREF_BLOCK_COORDINATES, F::BlockCoordinates},
    {TEV_IDC_PREF_FAST_DRAWING, F::FastDrawing},
    {TEV_IDC_PREF_TURKISH_LETTERS, F::TurkishLetters},
    {TEV_IDC_PREF_FOLLOW_COLUMNS, Follow(F::Columns)},
    {TEV_IDC_PREF_FOLLOW_BEAMS, Follow(F::Beams)},
    {TEV_IDC_PREF_FOLLOW_WALLS, Follow(F::Walls)},
    {TEV_IDC_PREF_FOLLOW_STAIRS, Follow(F::Stairs)},
    {TEV_IDC_PREF_FOLLOW_FOUNDATIONS, Follow(F::Foundations)},
    {TEV_IDC_PREF_FOLLOW_OTHERS, Follow(F::OtherKinds)},
};

// The whole numbers and what each takes: an interval below a minute
// switches the automatic save off; the pick distance and the node mark
// are sizes in pixels.
struct WholeField {
  int id;
  size_t offset;
  TevNumberRange range;
};
constexpr WholeField kInts[] = {
    {TEV_IDC_PREF_AUTO_SAVE_MINUTES, F::AutoSaveMinutes, {}},
    {TEV_IDC_PREF_PICK_DISTANCE, F::PickDistance, TevSizeRange()},
    {TEV_IDC_PREF_NODE_RADIUS, F::NodeRadius, TevSizeRange()},
};

}  // namespace

// Entry i describes colours_[i]; the two arrays have to keep the same length and order.
const std::array<CTevPreferencesDialog::ColourField, 7> CTevPreferencesDialog::kColours{{
    {TEV_IDC_PREF_BACKGROUND, F::Background},
    {TEV_IDC_PREF_GRID, F::GridColor},
    {TEV_IDC_PREF_SELECTION, F::SelectionColor},
    {TEV_IDC_PREF_AXIS_BORDER, F::AxisBorderColor},
    {TEV_IDC_PREF_COLUMN_AXIS_COLOR, F::ColumnAxisColor},
    {TEV_IDC_PREF_PRIMITIVE_COLOR, F::PrimitiveColor},
    {TEV_IDC_PREF_NODE_COLOR, F::NodeColor},
}};

CTevPreferencesDialog::CTevPreferencesDialog(TevWindowHandle parent, int32_t* tabPage)
    : CTevDialog(parent, TEV_DLG_PREFERENCES), tabPage_(tabPage) {}

void CTevPreferencesDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView aids = TevGS().DrawingAids();
  for (size_t i = 0; i < kColours.size(); ++i) {
    colours_[i].AttachToDlgItem(window, kColours[i].id);
    colours_[i].SetColor(aids.Int(kColours[i].offset));
  }
  for (const CheckField& check : kChecks) window.SetCheck(check.id, aids.Byte(check.offset));
  for (const WholeField& field : kInts) TevSetItemInt(window, field.id, aids.Int(field.offset));
  SetItemDouble(TEV_IDC_PREF_NODE_SKIP, aids.Double(F::NodeSkipFactor));
  // Not a stored preference, so it starts clear at each opening.
  window.SetCheck(TEV_IDC_PREF_APPLY_TO_WINDOWS, TEV_BST_UNCHECKED);
  if (TevComboBox* types = window.ComboBox(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE)) {
    TevFillLineTypeCombo(*types);
    std::string stored = aids.Text(F::PrimitiveLineType, F::PrimitiveLineTypeSize);
    types->SetCurSel(types->FindStringExact(-1, stored));
  }
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, tabPage_);
}

void CTevPreferencesDialog::OnOK(TevDialogWindow& window) {
  TevByteView aids = TevGS().DrawingAids();
  // The numbers first: a refused box leaves the settings as they were.
  std::array<int32_t, std::size(kInts)> ints{};
  for (size_t i = 0; i < ints.size(); ++i) {
    // Seeded with the stored value, which is what gets written back if the box leaves it
    // unchanged.
    ints[i] = aids.Int(kInts[i].offset);
    // A return here comes before any write and before EndDialog, so the dialog stays open.
    if (!GetItemInt(kInts[i].id, &ints[i], kInts[i].range)) return;
  }
  double skip = aids.Double(F::NodeSkipFactor);
  if (!GetItemDouble(TEV_IDC_PREF_NODE_SKIP, &skip, false)) return;
  for (size_t i = 0; i < kColours.size(); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    aids.SetInt(kColours[i].offset, colour);
  }
  for (const CheckField& check : kChecks)
    aids.SetByte(check.offset, window.CheckState(check.id) == TEV_BST_CHECKED);
  for (size_t i = 0; i < ints.size(); ++i) aids.SetInt(kInts[i].offset, ints[i]);
  aids.SetDouble(F::NodeSkipFactor, skip);
  // With nothing selected in the list, the stored name is kept.
  if (TevComboBox* types = window.ComboBox(TEV_IDC_PREF_PRIMITIVE_LINE_TYPE); types && types->GetCurSel() >= 0)
    aids.SetText(F::PrimitiveLineType, TEV_LINE_TYPE_NAME_CHARS + 1, types->GetText(types->GetCurSel()));

  // No interval means no automatic save; a save switched on counts its
  // interval from now.
  if (aids.Int(F::AutoSaveMinutes) < 1) aids.SetFlag(F::AutoSave, false);
  CTevMainFrame* frame = TevApp() ? TevApp()->MainFrame() : nullptr;
  // Tested after the correction above: with the box ticked and 0 minutes typed, the flag is
  // already off and the clock is left alone.
  if (frame && aids.Flag(F::AutoSave)) frame->AutoSaveClock().Restart();

  // Read before EndDialog, while the control still belongs to a running dialog.
  bool applyToWindows = window.CheckState(TEV_IDC_PREF_APPLY_TO_WINDOWS) == TEV_BST_CHECKED;
  window.EndDialog(TEV_IDOK);
  if (!applyToWindows || !frame) return;
  // Children of other kinds, such as picture windows, fail the cast and are passed over.
  for (CTevMDIChild* child : frame->Children())
    if (auto* graph = dynamic_cast<CTevGraphChild*>(child)) TevApplyPreferencesTo(graph->GraphWindow());
}

// Refills the window's own aids first, because the pick aperture updated next depends on the pick
// distance among them. A window without a host has nothing to repaint.
void TevApplyPreferencesTo(CTevGraphWindow& window) {
  TevTakePreferences(window.Aids());
  window.Viewport().UpdatePickAperture();
  if (window.Host()) window.Host()->Invalidate();
}
