/*
 * Shows the wall settings in a dialog and writes them back only when OK passes its checks.
 * Thickness, offset and reference choice depend on one another, so they live in members while the
 * dialog is open: a typed thickness or a clicked radio leads to RefreshReference, which works out
 * the offset and shows it. Filling a box from code can raise the same change notice as typing, so
 * filling_ makes OnCommand ignore it. The other plain numbers travel both ways through one table.
 */
#include "elements/wall_settings_dialog.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "elements/wall_entity.h"
#include "model/byte_block.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "view/kind_settings_dialogs.h"

namespace {

using WallF = TevWallSettings;

// The edit boxes and the characters each accepts.
constexpr std::pair<int, const char*> kEdits[] = {
    {TEV_IDC_WALL_THICKNESS, TEV_CHARS_UNSIGNED},     {TEV_IDC_WALL_HEIGHT, TEV_CHARS_UNSIGNED},
    {TEV_IDC_WALL_WEIGHT, TEV_CHARS_UNSIGNED},        {TEV_IDC_WALL_ELEVATION, TEV_CHARS_SIGNED},
    {TEV_IDC_WALL_OFFSET, TEV_CHARS_UNSIGNED},        {TEV_IDC_WALL_PLASTER_THICKNESS, TEV_CHARS_SIGNED},
    {TEV_IDC_WALL_LEFT_BOTTOM, TEV_CHARS_SIGNED},     {TEV_IDC_WALL_LEFT_TOP, TEV_CHARS_SIGNED},
    {TEV_IDC_WALL_RIGHT_BOTTOM, TEV_CHARS_SIGNED},    {TEV_IDC_WALL_RIGHT_TOP, TEV_CHARS_SIGNED},
};

// A wall's thickness and height: more than zero, and no further than the
// analyses take.
constexpr TevNumberRange kWallSizeRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);

// The plain values: control, settings field, whether the box must be
// filled in (the sizes; an empty elevation is 0), and what it takes.
struct PlainValue {
  int id;
  size_t field;
  bool given;
  // A row that names no range gets the default one.
  TevNumberRange range = {};
};
// Thickness and offset have no row here: they are held in members, and OnOK reads them before
// these.
constexpr PlainValue kValues[] = {
    {TEV_IDC_WALL_PLASTER_THICKNESS, WallF::PlasterThickness, false},
    {TEV_IDC_WALL_HEIGHT, WallF::Height, true, kWallSizeRange},
    {TEV_IDC_WALL_WEIGHT, WallF::UnitWeight, true},                   {TEV_IDC_WALL_ELEVATION, WallF::Elevation, false},
    {TEV_IDC_WALL_LEFT_BOTTOM, WallF::LeftElevation1, false},         {TEV_IDC_WALL_LEFT_TOP, WallF::LeftElevation2, false},
    {TEV_IDC_WALL_RIGHT_BOTTOM, WallF::RightElevation1, false},       {TEV_IDC_WALL_RIGHT_TOP, WallF::RightElevation2, false},
};

// Read both ways: ShowReference goes from choice to radio, OnCommand from the clicked radio to the
// choice.
constexpr std::pair<int, TevWallReference> kRadios[] = {
    {TEV_IDC_WALL_REF_UPPER, TEV_WALL_REF_UPPER},
    {TEV_IDC_WALL_REF_LOWER, TEV_WALL_REF_LOWER},
    {TEV_IDC_WALL_REF_MIDDLE, TEV_WALL_REF_MIDDLE},
    {TEV_IDC_WALL_REF_GIVEN, TEV_WALL_REF_GIVEN},
};

}  // namespace

// The tests run in order, so a zero offset is the upper face even when the thickness is zero too.
// With a thickness of 30, an offset of 0 gives upper, 30 lower, 15 middle and 10 given.
TevWallReference TevWallReferenceOf(double offset, double thickness) {
  if (std::fabs(offset) <= GEO_EPS) return TEV_WALL_REF_UPPER;
  if (GeoTolEqual(offset, thickness)) return TEV_WALL_REF_LOWER;
  if (GeoTolEqual(offset, thickness * 0.5)) return TEV_WALL_REF_MIDDLE;
  return TEV_WALL_REF_GIVEN;
}

// Returned by reference because OnInitDialog hands its address to the tab control; being static,
// it outlives each dialog.
int32_t& CTevWallSettingsDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

CTevWallSettingsDialog::CTevWallSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_WALL_SETTINGS) {}

// Every number the dialog itself puts in a box goes through here, so that OnCommand does not take
// it for typing and start another refresh.
void CTevWallSettingsDialog::SetDouble(int id, double value) {
  filling_ = true;
  SetItemDouble(id, value);
  filling_ = false;
}

void CTevWallSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevWallSettingsView();
  colour_.AttachToDlgItem(window, TEV_IDC_WALL_COLOR);
  plasterColour_.AttachToDlgItem(window, TEV_IDC_WALL_PLASTER_COLOR);
  pattern_.Attach(window, TEV_IDC_WALL_HATCH);
  texture_.Attach(window, TEV_IDC_WALL_TEXTURE);
  // The loop counts by edits_, so kEdits needs at least as many rows as edits_ has places; a
  // further row would get no character filter.
  for (size_t i = 0; i < edits_.size(); ++i)
    edits_[i].SubclassWithCharSet(window, kEdits[i].first, kEdits[i].second);

  thickness_ = s.Double(WallF::Thickness);
  offset_ = s.Double(WallF::Offset);
  window.SetCheck(TEV_IDC_WALL_PLASTER, s.Flag(WallF::Plaster) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  // The choice itself is not stored, only worked out from the two numbers: an offset typed as
  // exactly half the thickness reopens as middle.
  reference_ = TevWallReferenceOf(offset_, thickness_);

  SetDouble(TEV_IDC_WALL_OFFSET, offset_);
  SetDouble(TEV_IDC_WALL_THICKNESS, thickness_);
  for (const PlainValue& v : kValues) SetDouble(v.id, s.Double(v.field));
  colour_.SetColor(s.Int(WallF::Color));
  plasterColour_.SetColor(s.Int(WallF::PlasterColor));
  texture_.SetTexture(s.Text(WallF::Texture, WallF::TextureSize));

  // Must follow the filling of the thickness box, since it reads the thickness back from there.
  RefreshReference();
  pattern_.Set(s.Int(WallF::Hatch), s.Int(WallF::HatchColor), s.Int(WallF::HatchBackground));
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

void CTevWallSettingsDialog::ShowReference() {
  for (auto [id, choice] : kRadios)
    Window()->SetCheck(id, choice == reference_ ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

// Takes the thickness from its box and derives the offset: at 30, middle gives 15 and lower gives
// 30. Only the given choice reads the offset box.
void CTevWallSettingsDialog::RefreshReference() {
  // Runs as the user types: a text that is no number yet ("0," or "")
  // leaves the value as it was, without a word.
  auto peek = [this](int id, double* value) {
    TevTypedNumber read = TevReadTypedNumber(Window()->ItemText(id));
    if (read.IsNumber()) *value = read.value;
  };
  peek(TEV_IDC_WALL_THICKNESS, &thickness_);
  switch (reference_) {
    case TEV_WALL_REF_UPPER: offset_ = 0; break;
    case TEV_WALL_REF_LOWER: offset_ = thickness_; break;
    case TEV_WALL_REF_MIDDLE: offset_ = thickness_ * 0.5; break;
    case TEV_WALL_REF_GIVEN: peek(TEV_IDC_WALL_OFFSET, &offset_); break;
  }
  // With a given offset the box belongs to the user, and writing to it would disturb the typing.
  if (reference_ != TEV_WALL_REF_GIVEN) SetDouble(TEV_IDC_WALL_OFFSET, offset_);
  ShowReference();
}

void CTevWallSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (filling_) return;
  // Only the thickness box triggers a refresh; a typed offset reaches offset_ at the next refresh
  // under the given choice, or at OK.
  if (id == TEV_IDC_WALL_THICKNESS && notification == TEV_EN_CHANGE) return RefreshReference();
  if (notification == TEV_BN_CLICKED) {
    for (auto [radio, choice] : kRadios)
      if (id == radio) {
        // Set before the refresh, which works from reference_.
        reference_ = choice;
        return RefreshReference();
      }
    if (id == TEV_IDC_WALL_HATCH) {
      pattern_.ChooseWithPicker(window);
      return;
    }
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevWallSettingsDialog::OnOK(TevDialogWindow& window) {
  // Nothing is stored before the checks: a refused OK and then Cancel
  // leave the settings as they were.
  if (!GetItemDoubleGiven(TEV_IDC_WALL_THICKNESS, &thickness_, kWallSizeRange)) return;
  // Under the other three choices the box is not read, as its number follows from the thickness.
  if (reference_ == TEV_WALL_REF_GIVEN && !GetItemDoubleGiven(TEV_IDC_WALL_OFFSET, &offset_)) return;
  TevByteView s = TevWallSettingsView();
  // The numbers wait here until every check has passed, so a bad box late in the table leaves the
  // earlier fields unstored.
  double values[std::size(kValues)];
  for (size_t i = 0; i < std::size(kValues); ++i) {
    const PlainValue& v = kValues[i];
    values[i] = s.Double(v.field);
    if (!(v.given ? GetItemDoubleGiven(v.id, &values[i], v.range) : GetItemDouble(v.id, &values[i], false, v.range)))
      return;
  }
  // Works the offset out again from the checked thickness, so under a derived choice anything
  // typed in the offset box is overwritten.
  RefreshReference();
  // An offset equal to the thickness is the lower face and passes: with 30, an offset of 30 is
  // accepted and 31 refused.
  if (offset_ > thickness_) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_WALL_OFFSET_TOO_LARGE, TEV_MB_OK | TEV_MB_ICONERROR);
    return;
  }
  // The first write to the settings; a new check that can refuse belongs above this line.
  for (size_t i = 0; i < std::size(kValues); ++i) s.SetDouble(kValues[i].field, values[i]);
  s.SetFlag(WallF::Plaster, window.CheckState(TEV_IDC_WALL_PLASTER) == TEV_BST_CHECKED);
  s.SetDouble(WallF::Thickness, thickness_);
  s.SetDouble(WallF::Offset, offset_);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(WallF::Color, colour);
  plasterColour_.GetColor(&colour);
  s.SetInt(WallF::PlasterColor, colour);
  s.SetInt(WallF::Hatch, pattern_.Pattern());
  s.SetInt(WallF::HatchColor, pattern_.Foreground());
  s.SetInt(WallF::HatchBackground, pattern_.Background());
  s.SetText(WallF::Texture, WallF::TextureSize, texture_.GetTexture());
  window.EndDialog(TEV_IDOK);
}

// By the time this returns true, OnOK has already stored the values, so the caller can read them
// from the settings.
bool TevRunWallSettingsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevWallSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
