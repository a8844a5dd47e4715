/*
 * Moves the slab and room label settings into the controls of a tabbed dialog and, after OK, back
 * again. The number boxes are driven by one table, which both OnInitDialog and OnOK walk; the
 * other controls are set and read one by one. The settings are shared program state that
 * OnInitDialog only reads, so a cancelled dialog changes none of them. The room's name takes its
 * own path, through the caller's string.
 */
#include "elements/place_dialog.h"

#include <iterator>
#include <utility>

#include "core/utf8_text.h"
#include "elements/room_label_entity.h"
#include "model/byte_block.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using SlabF = TevSlabSettings;

// The number boxes: control, settings field, the characters it takes and
// the values. A size may be zero but not below; the slab's thickness goes
// no further than the analyses take.
struct PlaceNumber {
  int id;
  size_t field;
  const char* chars;
  TevNumberRange range = {};
};
constexpr TevNumberRange kPlaceTextRange = {0, TEV_DRAWING_RANGE};
// OnInitDialog pairs these rows with edits_ by index, so the table and that array must both have
// five entries.
constexpr PlaceNumber kPlaceNumbers[] = {
    {TEV_IDC_PLACE_THICKNESS, SlabF::Thickness, TEV_CHARS_SIGNED, {0, TEV_MODEL_SIZE_LIMIT}},
    {TEV_IDC_PLACE_ELEVATION, SlabF::PlainElevation, TEV_CHARS_SIGNED},
    {TEV_IDC_PLACE_LINE_GAP, SlabF::RoomTextGap, TEV_CHARS_UNSIGNED, kPlaceTextRange},
    {TEV_IDC_PLACE_NAME_HEIGHT, SlabF::RoomNameHeight, TEV_CHARS_UNSIGNED, kPlaceTextRange},
    {TEV_IDC_PLACE_AREA_HEIGHT, SlabF::RoomSizeHeight, TEV_CHARS_UNSIGNED, kPlaceTextRange},
};

// A room name as its field keeps it: 49 characters, and no more bytes than
// the field holds.
std::string PlaceRoomName(const std::string& typed) {
  // Characters are cut before bytes because a letter outside ASCII takes more than one byte in
  // UTF-8: 49 letters of two bytes each need 98.
  std::string name = TevUtf8Truncate(typed, TEV_ROOM_NAME_CHARS);
  return name.substr(0, TevUtf8PrefixBytes(name, TEV_ROOM_NAME_FIELD - 1));
}

int32_t PlaceColour(const CTevColorButton& button) {
  int32_t colour = 0;
  button.GetColor(&colour);
  return colour;
}

}  // namespace

// Returned by reference because OnInitDialog hands the variable's address to the tab control; it
// must therefore outlive each dialog, which a static does.
int32_t& CTevPlaceDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

// The pointer is kept, not the text, so the caller's string must live until the dialog has closed.
CTevPlaceDialog::CTevPlaceDialog(TevWindowHandle parent, std::string* name)
    : CTevDialog(parent, TEV_DLG_PLACE_SETTINGS), name_(name) {}

void CTevPlaceDialog::OnInitDialog(TevDialogWindow& window) {
  // The base class sets up first, then the controls are attached, and only then are values put
  // into them.
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Slab();
  slabColour_.AttachToDlgItem(window, TEV_IDC_PLACE_SLAB_COLOR);
  nameColour_.AttachToDlgItem(window, TEV_IDC_PLACE_NAME_COLOR);
  areaColour_.AttachToDlgItem(window, TEV_IDC_PLACE_AREA_COLOR);
  nameFont_.Attach(window, TEV_IDC_PLACE_NAME_FONT);
  areaFont_.Attach(window, TEV_IDC_PLACE_AREA_FONT);
  texture_.Attach(window, TEV_IDC_PLACE_TEXTURE);
  for (size_t i = 0; i < edits_.size(); ++i) {
    const PlaceNumber& n = kPlaceNumbers[i];
    edits_[i].SubclassWithCharSet(window, n.id, n.chars);
    SetItemDouble(n.id, s.Double(n.field));
  }
  slabColour_.SetColor(s.Int(SlabF::PlainColor));
  nameColour_.SetColor(s.Int(SlabF::RoomNameColor));
  areaColour_.SetColor(s.Int(SlabF::RoomSizeColor));
  nameFont_.m_font = s.Font(SlabF::RoomNameFont);
  areaFont_.m_font = s.Font(SlabF::RoomSizeFont);
  texture_.SetTexture(s.Text(SlabF::Texture, SlabF::TextureSize));
  window.SetItemText(TEV_IDC_PLACE_COVERING, s.Text(SlabF::Covering, SlabF::CoveringSize));
  window.SetCheck(TEV_IDC_PLACE_COVERING_SHOWN, s.Flag(SlabF::CoveringShown) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_PLACE_PLASTER, s.Flag(SlabF::PlasterDeduction) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  if (name_) window.SetItemText(TEV_IDC_PLACE_NAME, *name_);
  // Without a name to edit the box stays empty and disabled, and OnOK skips it by the same null
  // test.
  window.EnableItem(TEV_IDC_PLACE_NAME, name_ != nullptr);
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

void CTevPlaceDialog::OnOK(TevDialogWindow& window) {
  // Nothing is stored before every number has been read: a refused OK and
  // then Cancel leave the settings as they were.
  TevByteView s = TevGS().Slab();
  double values[std::size(kPlaceNumbers)];
  for (size_t i = 0; i < std::size(kPlaceNumbers); ++i) {
    values[i] = s.Double(kPlaceNumbers[i].field);
    // Returning here skips EndDialog, so the dialog stays open for the user to correct the box.
    if (!GetItemDouble(kPlaceNumbers[i].id, &values[i], false, kPlaceNumbers[i].range)) return;
  }
  // No return follows from here on, so the settings are stored together or not at all.
  for (size_t i = 0; i < std::size(kPlaceNumbers); ++i) s.SetDouble(kPlaceNumbers[i].field, values[i]);
  s.SetInt(SlabF::PlainColor, PlaceColour(slabColour_));
  s.SetInt(SlabF::RoomNameColor, PlaceColour(nameColour_));
  s.SetInt(SlabF::RoomSizeColor, PlaceColour(areaColour_));
  s.SetText(SlabF::Texture, SlabF::TextureSize, texture_.GetTexture());
  s.SetFont(SlabF::RoomNameFont, nameFont_.m_font);
  s.SetFont(SlabF::RoomSizeFont, areaFont_.m_font);
  s.SetText(SlabF::Covering, SlabF::CoveringSize,
            TevUtf8Truncate(window.ItemText(TEV_IDC_PLACE_COVERING), TEV_PLACE_COVERING_CHARS));
  s.SetFlag(SlabF::CoveringShown, window.CheckState(TEV_IDC_PLACE_COVERING_SHOWN) == TEV_BST_CHECKED);
  s.SetFlag(SlabF::PlasterDeduction, window.CheckState(TEV_IDC_PLACE_PLASTER) == TEV_BST_CHECKED);
  if (name_) *name_ = PlaceRoomName(window.ItemText(TEV_IDC_PLACE_NAME));
  window.EndDialog(TEV_IDOK);
}

bool TevRunPlaceDialog(TevWindowHandle parent, std::string* roomName) {
  CTevPlaceDialog dialog(parent, roomName);
  return dialog.RunModal() == TEV_IDOK;
}
