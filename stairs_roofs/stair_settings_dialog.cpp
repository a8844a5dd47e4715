/*
 * Edits the program's stair settings through tables that pair each control with a field of the
 * settings record. Opening fills the controls from the record; OK gathers them into a copy, and
 * the record is overwritten in one step after the number boxes have been accepted. The check boxes
 * take a detour through four byte members, which are loaded before the base class initialises the
 * dialog and written to the copy after the data exchange.
 */
#include "stairs_roofs/stair_settings_dialog.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "core/control_helpers.h"
#include "model/general_settings.h"
#include "stairs_roofs/stair_geometry.h"
#include "model/program_settings.h"

namespace {

using S = TevStairSettings;

// A number box: its record field, the factor it is shown with (100 for
// the rule lengths in centimetres), whether a zero keeps the field, and
// what it takes.
struct StairBox {
  int id;
  size_t field;
  // Multiplies the stored value for display: 0.17 with a factor of 100 shows as 17.
  double shown;
  bool zeroKept;
  TevNumberRange range = {};
};

// Byte offset of the i-th type dimension; they lie one after another as 8-byte doubles, so Dim(3)
// is 24 bytes past TypeDimensions.
constexpr size_t Dim(int i) { return S::TypeDimensions + 8 * static_cast<size_t>(i); }

// The stair's own sizes go no further than any member of the building; the
// slab under the last step may be none, the step numbers too small to see.
constexpr TevNumberRange kSize = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
constexpr TevNumberRange kSlab = {0, TEV_MODEL_SIZE_LIMIT};
constexpr TevNumberRange kText = {0, TEV_DRAWING_RANGE};

// In the order the values are stored back.
constexpr StairBox kStairBoxes[] = {
    {10230, S::Spiral1, 1, true},
    {10220, S::Spiral3, 1, true, kSize},
    {10210, S::Spiral2, 1, true, kSize},
    {10160, Dim(0), 1, true, kSize},
    {10000, Dim(1), 1, true, kSize},
    {10010, Dim(2), 1, true, kSize},
    {10020, Dim(3), 1, true, kSize},
    {10150, Dim(4), 1, true, kSize},
    {10140, Dim(5), 1, true, kSize},
    {10120, Dim(6), 1, true, kSize},
    {10110, Dim(7), 1, true, kSize},
    {10030, Dim(8), 1, true, kSize},
    {10040, Dim(9), 1, true, kSize},
    {10100, Dim(10), 1, true, kSize},
    {10070, Dim(11), 1, true, kSize},
    {10080, Dim(12), 1, true, kSize},
    {10280, S::LastStepSlabThickness, 1, false, kSlab},
    {10450, S::RailingHeight, 1, true, kSize},
    {10460, S::RailingWidth, 1, true, kSize},
    {10530, S::StepNumberHeight, 1, false, kText},
    {10510, S::StepNumberX, 1, true},
    {10520, S::StepNumberY, 1, true},
    {10660, S::StepWidth, 100, false},
    {10650, S::MinSlope, 1, false},
    {10640, S::MaxSlope, 1, false},
    {10630, S::MaxRiser, 100, false},
    {10620, S::StepLengthRule, 100, false},
    {10610, S::ComfortRule, 100, false},
    {10600, S::SafetyRule, 100, false},
    {10590, S::IdealSlope, 1, false},
    {10580, S::IdealRiser, 100, false},
    {10570, S::IdealTread, 100, false},
    {10550, S::MinExitDistance, 100, false},
    {10560, S::MaxExitDistance, 100, false},
};

struct StairRadio {
  int id;
  int32_t value;
};
// The values are what the settings store as the stair type, not positions in the table.
constexpr StairRadio kTypes[] = {{TEV_IDC_STAIR_TYPE1, 1}, {TEV_IDC_STAIR_TYPE2, 2}, {TEV_IDC_STAIR_TYPE3, 3},
                                 {TEV_IDC_STAIR_SPIRAL, 103}};
constexpr StairRadio kDependency[] = {{TEV_IDC_STAIR_SIMPLE, 0}, {TEV_IDC_STAIR_ADVANCED, 1}};

constexpr int kColourIds[] = {TEV_IDC_STAIR_STEP_COLOR1, TEV_IDC_STAIR_STEP_COLOR2, TEV_IDC_STAIR_OUTLINE_COLOR,
                              TEV_IDC_STAIR_NUMBER_COLOR};
// Runs parallel to kColourIds: entry i here is the field behind button i there, so both must
// change together.
constexpr size_t kColourFields[] = {S::FirstStepColor, S::SecondStepColor, S::FrameColor, S::StepNumberColor};


}  // namespace

// The static outlives the dialog, so the next one opens on the tab last chosen; the tab strip gets
// its address and works on it directly.
int32_t& CTevStairSettingsDialog::SelectedTab() {
  static int32_t selected = 0;
  return selected;
}

CTevStairSettingsDialog::CTevStairSettingsDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_STAIR_SETTINGS) {}

// Moves the four check boxes between the window and the byte members; the settings record is not
// touched here.
void CTevStairSettingsDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_STAIR_STORY_LANDING, &storyLanding_);
  DdxCheckByte(save, TEV_IDC_STAIR_QUADRILATERAL, &quadrilateral_);
  DdxCheckByte(save, TEV_IDC_STAIR_INNER_RAILING, &inner_);
  DdxCheckByte(save, TEV_IDC_STAIR_OUTER_RAILING, &outer_);
}

void CTevStairSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().Stair();
  storyLanding_ = s.Byte(S::StoryLanding);
  quadrilateral_ = s.Byte(S::Type2Rectangular);
  inner_ = s.Byte(S::InnerRailing);
  outer_ = s.Byte(S::OuterRailing);
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < std::size(kStairBoxes); ++i) {
    const StairBox& box = kStairBoxes[i];
    // Edit i belongs to table row i, so edits_ needs at least as many elements as the table has
    // rows.
    edits_[i].SubclassWithCharSet(window, box.id, TEV_CHARS_SIGNED);
    SetItemDouble(box.id, s.Double(box.field) * box.shown);
  }
  // The ideal slope opens as the angle of the ideal riser over the ideal
  // tread, and is stored as shown: an OK leaves it that angle.
  // Without a riser or a tread there is no angle: the stored slope shows.
  double slope = std::atan(s.Double(S::IdealRiser) / s.Double(S::IdealTread)) * TEV_STAIR_DEGREES_PER_RADIAN;
  // Has to follow the loop, which has already put the stored slope in this box. A riser of 0.15
  // over a tread of 0.30 shows about 26.57 degrees.
  if (std::isfinite(slope)) SetItemDouble(TEV_IDC_STAIR_IDEAL_SLOPE, slope);
  for (size_t i = 0; i < std::size(kColourIds); ++i) {
    colours_[i].AttachToDlgItem(window, kColourIds[i]);
    colours_[i].SetColor(s.Int(kColourFields[i]));
  }
  font_.Attach(window, TEV_IDC_STAIR_NUMBER_FONT);
  font_.m_font = s.Font(S::StepNumberFont);
  surface_.Attach(window, TEV_IDC_STAIR_SURFACE_TEXTURE);
  surface_.SetTexture(s.Text(S::SurfaceTexture, S::SurfaceTextureSize));
  railing_.Attach(window, TEV_IDC_STAIR_RAILING_TEXTURE);
  railing_.SetTexture(s.Text(S::RailingTexture, S::RailingTextureSize));
  for (const StairRadio& r : kTypes)
    window.SetCheck(r.id, r.value == s.Int(S::Type) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_STAIR_ADVANCED, s.Int(S::NodeDependence) == 1 ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_STAIR_SIMPLE, s.Int(S::NodeDependence) == 0 ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  // Bound to no setting: it opens unchecked and its state is dropped.
  window.SetCheck(TEV_IDC_STAIR_JOIN_LAST_STEP, TEV_BST_UNCHECKED);
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

// A click that either radio group takes ends here; everything else goes on to the base class.
void CTevStairSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED &&
      (TevCheckRadioAlone(window, kTypes, id) || TevCheckRadioAlone(window, kDependency, id)))
    return;
  CTevDialog::OnCommand(window, id, notification);
}

// Validates and stores the whole dialog, or leaves it open with the settings unchanged when a
// number box is refused.
void CTevStairSettingsDialog::OnOK(TevDialogWindow& window) {
  // Read into a copy first: a refused box leaves the settings as they were.
  TevStairSettings edited;
  TevByteView s = TevGS().Stair();
  std::memcpy(edited.Data(), s.Data(), TevStairSettings::kSize);
  // The view writes through to the copy, so the setters below change edited and not the program's
  // settings.
  TevByteView e = edited.View();
  // Starts from the stored type, which therefore stays when no type button is checked.
  int32_t type = e.Int(S::Type);
  for (const StairRadio& r : kTypes)
    if (window.CheckState(r.id) == TEV_BST_CHECKED) type = r.value;
  e.SetInt(S::Type, type);
  for (const StairBox& box : kStairBoxes) {
    // The box's current value, in shown units, is the starting point for the read.
    double value = e.Double(box.field) * box.shown;
    GetItemDouble(box.id, &value, box.zeroKept, box.range);
    // Undoes the display factor: 18 typed in a centimetre box is stored as 0.18. The 0.01 fits
    // only a factor of 100, so a row with another factor would need its own conversion.
    e.SetDouble(box.field, box.shown == 1 ? value : value * 0.01);
  }
  // Asked once after the loop, so all boxes have been read by then; returning skips EndDialog and
  // the copy is dropped.
  if (Refused()) return;
  e.SetInt(S::NodeDependence, window.CheckState(TEV_IDC_STAIR_ADVANCED) == TEV_BST_CHECKED ? 1 : 0);
  e.SetText(S::SurfaceTexture, S::SurfaceTextureSize, surface_.GetTexture());
  e.SetText(S::RailingTexture, S::RailingTextureSize, railing_.GetTexture());
  for (size_t i = 0; i < std::size(kColourIds); ++i) {
    int32_t colour = e.Int(kColourFields[i]);
    colours_[i].GetColor(&colour);
    e.SetInt(kColourFields[i], colour);
  }
  e.SetFont(S::StepNumberFont, font_.m_font);
  // Must come before the four SetByte calls, or they would store the states the dialog opened
  // with.
  DoDataExchange(true);
  e.SetByte(S::StoryLanding, storyLanding_);
  e.SetByte(S::Type2Rectangular, quadrilateral_);
  e.SetByte(S::InnerRailing, inner_);
  e.SetByte(S::OuterRailing, outer_);
  // The only write to the program's settings; it replaces the record byte for byte, including the
  // fields that have no control.
  std::memcpy(s.Data(), edited.Data(), TevStairSettings::kSize);
  window.EndDialog(TEV_IDOK);
}

// The text, entity and drawing arguments go unused because the dialog works on the program-wide
// settings alone. The stair's kind record holds this function as its settings dialog, so the
// signature has to match. True means the dialog closed with OK.
bool TevRunStairSettingsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevStairSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
