/*
 * Lets the user choose one library object and the sizes, angle, colour and texture it is placed
 * with, starting from the stored library settings and writing them back on OK. The choice lives in
 * three indices: group_ into the group table, and first_ and selected_ within the group for the
 * start of the page and the chosen object. A new group or a clicked preview updates the indices
 * and refreshes the previews, while scrolling moves the page and leaves the choice alone. A timer
 * turns the large preview, and OK takes the object from that preview's record.
 */
#include "annotation/library_settings_dialog.h"

#include "core/geo_tolerance.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/library_cache.h"

namespace {

using LibF = TevLibrarySettings;

struct LibraryArrow {
  int id;
  int direction;
};
// OnInitDialog attaches arrows_[i] to entry i, so the table needs at least as many entries as
// arrows_ has buttons.
constexpr LibraryArrow kLibraryArrows[] = {{TEV_IDC_LIBRARY_UP, TEV_LIBRARY_TURN_UP},
                                           {TEV_IDC_LIBRARY_DOWN, TEV_LIBRARY_TURN_DOWN},
                                           {TEV_IDC_LIBRARY_LEFT, TEV_LIBRARY_TURN_LEFT},
                                           {TEV_IDC_LIBRARY_RIGHT, TEV_LIBRARY_TURN_RIGHT}};

struct LibraryEditChars {
  int id;
  const char* chars;
};
constexpr LibraryEditChars kLibraryEdits[] = {{TEV_IDC_LIBRARY_SIZE_X, TEV_CHARS_UNSIGNED},
                                              {TEV_IDC_LIBRARY_SIZE_Y, TEV_CHARS_UNSIGNED},
                                              {TEV_IDC_LIBRARY_SIZE_Z, TEV_CHARS_UNSIGNED},
                                              {TEV_IDC_LIBRARY_ELEVATION, TEV_CHARS_SIGNED},
                                              {TEV_IDC_LIBRARY_ANGLE, TEV_CHARS_SIGNED}};

// The size box value over the object's own size: the scale factor.
double LibraryScaleOf(double typed, double own) { return own > 1e-7 ? typed / own : 0; }

}  // namespace

CTevLibrarySettingsDialog::CTevLibrarySettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_LIBRARY_SETTINGS), groups_(TevLoadLibraryGroups()) {}

CTevLibrarySettingsDialog::~CTevLibrarySettingsDialog() = default;

void CTevLibrarySettingsDialog::DoDataExchange(bool save) { DdxCheckByte(save, TEV_IDC_LIBRARY_CLOSED, &closed_); }

int CTevLibrarySettingsDialog::ItemCount() const {
  // With no groups loaded group_ stays 0, which is outside the empty table; answering 0 here keeps
  // the callers from indexing groups_.
  if (group_ < 0 || group_ >= static_cast<int>(groups_.size())) return 0;
  return static_cast<int>(groups_[group_].items.size());
}

int CTevLibrarySettingsDialog::FindGroupByFile(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].fileName == name) return static_cast<int>(i);
  // 0 is also a real index, so a stored file name that is gone falls back to the first group; with
  // an empty table the result must not be used as an index.
  return 0;
}

int CTevLibrarySettingsDialog::FindGroupByTitle(const std::string& title) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].title == title) return static_cast<int>(i);
  return 0;
}

// Scroll positions count pages, not objects: 14 objects give the range 0 to 2, and first_ at 12
// gives position 2.
void CTevLibrarySettingsDialog::SetScrollForGroup(TevDialogWindow& window) {
  window.SetScrollRange(TEV_IDC_LIBRARY_SCROLL, 0, ItemCount() / TEV_LIBRARY_PAGE);
  window.SetScrollPos(TEV_IDC_LIBRARY_SCROLL, first_ / TEV_LIBRARY_PAGE);
}

void CTevLibrarySettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().Library();
  // Loaded before the base class's OnInitDialog, so that a data exchange made there already finds
  // the stored flag.
  closed_ = s.Byte(LibF::Closed);
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < edits_.size(); ++i)
    edits_[i].SubclassWithCharSet(window, kLibraryEdits[i].id, kLibraryEdits[i].chars);
  colour_.AttachToDlgItem(window, TEV_IDC_LIBRARY_COLOR);
  texture_.Attach(window, TEV_IDC_LIBRARY_TEXTURE);
  large_.Attach(window, TEV_IDC_LIBRARY_SELECTED);
  large_.EnableFrame(false);
  for (size_t i = 0; i < arrows_.size(); ++i) arrows_[i].Attach(window, kLibraryArrows[i].id, *this);
  for (int k = 0; k < TEV_LIBRARY_PAGE; ++k) previews_[k].Attach(window, TEV_IDC_LIBRARY_PAGE_FIRST + k);
  texture_.SetTexture(s.Text(LibF::TextureName, LibF::TextureNameSize));
  group_ = FindGroupByFile(s.Text(LibF::GroupFile, LibF::GroupFileSize));
  if (!groups_.empty()) {
    TevListBox* list = window.ListBox(TEV_IDC_LIBRARY_GROUPS);
    for (const TevLibraryGroup& g : groups_)
      if (list) list->AddString(g.title);
    const std::string object = s.Text(LibF::ObjectFile, LibF::ObjectFileSize);
    const std::vector<std::string>& items = groups_[group_].items;
    // Stays 0, the first object, when the stored file is not in the group.
    selected_ = 0;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == object) {
        selected_ = static_cast<int>(i);
        break;
      }
    // Rounds down to the start of the page: object 8 gives first_ 6 and highlights preview 2.
    first_ = selected_ - selected_ % TEV_LIBRARY_PAGE;
    SetScrollForGroup(window);
    HighlightPreview(selected_ - first_);
    if (list) list->SetCurSel(list->FindStringExact(-1, groups_[group_].title));
    // Has to come before ShowSelection, which reads the colour back from this button for the large
    // preview.
    colour_.SetColor(s.Int(LibF::Color));
    ShowSelection(window, true);
    FillPreviews();
  }
  window.SetTimer(TEV_LIBRARY_TIMER, TEV_LIBRARY_TIMER_MS);
}

// Loads the chosen object into the large preview and shows its numbers. With settingsScale the
// size boxes start from the stored scale factors, as on opening; a fresh pick passes false and
// starts at the object's own size. Elevation and angle come from the settings in both cases.
void CTevLibrarySettingsDialog::ShowSelection(TevDialogWindow& window, bool settingsScale) {
  std::unique_ptr<TevLibraryData> object;
  if (selected_ >= 0 && selected_ < ItemCount())
    object = TevLoadLibraryObject(groups_[group_].items[selected_], groups_[group_].fileName);
  large_.Clear();
  window.SetItemText(TEV_IDC_LIBRARY_NAME, "");
  const int numbers[] = {TEV_IDC_LIBRARY_OWN_X, TEV_IDC_LIBRARY_OWN_Y, TEV_IDC_LIBRARY_OWN_Z,
                         TEV_IDC_LIBRARY_SIZE_X, TEV_IDC_LIBRARY_SIZE_Y, TEV_IDC_LIBRARY_SIZE_Z,
                         TEV_IDC_LIBRARY_ELEVATION, TEV_IDC_LIBRARY_ANGLE};
  if (!object) {
    for (int id : numbers) SetItemDouble(id, 0);
    return;
  }
  TevByteView s = TevGS().Library();
  const TevLibrarySize size = object->size;
  SetItemDouble(TEV_IDC_LIBRARY_OWN_X, size.maxX);
  SetItemDouble(TEV_IDC_LIBRARY_OWN_Y, size.maxY);
  SetItemDouble(TEV_IDC_LIBRARY_OWN_Z, size.maxZ);
  SetItemDouble(TEV_IDC_LIBRARY_ELEVATION, s.Double(LibF::Elevation));
  SetItemDouble(TEV_IDC_LIBRARY_ANGLE, s.Double(LibF::Angle));
  window.SetItemText(TEV_IDC_LIBRARY_NAME, object->objectName);
  // An own size of 2 with a stored factor of 1.5 shows 3; OnOK divides by the own size to get 1.5
  // back.
  const double kx = settingsScale ? s.Double(LibF::ScaleX) : 1;
  const double ky = settingsScale ? s.Double(LibF::ScaleY) : 1;
  const double kz = settingsScale ? s.Double(LibF::ScaleZ) : 1;
  SetItemDouble(TEV_IDC_LIBRARY_SIZE_X, size.maxX * kx);
  SetItemDouble(TEV_IDC_LIBRARY_SIZE_Y, size.maxY * ky);
  SetItemDouble(TEV_IDC_LIBRARY_SIZE_Z, size.maxZ * kz);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  // The preview takes over the object here, leaving the local pointer null, so nothing may be read
  // through it below.
  large_.SetLibrary(std::move(object));
  large_.SetColor(colour);
}

void CTevLibrarySettingsDialog::FillPreviews() {
  // Slots past the end of the group stay cleared: with 14 objects and first_ at 12 the loop fills
  // slots 0 and 1.
  for (CTevLibraryPreviewButton& preview : previews_) preview.Clear();
  for (int i = 0; i < TEV_LIBRARY_PAGE && first_ + i < ItemCount(); ++i)
    previews_[i].SetLibrary(TevLoadLibraryObject(groups_[group_].items[first_ + i], groups_[group_].fileName));
}

// A k outside the page, such as -1, leaves no preview selected.
void CTevLibrarySettingsDialog::HighlightPreview(int k) {
  for (CTevLibraryPreviewButton& preview : previews_) preview.Deselect();
  if (k >= 0 && k < TEV_LIBRARY_PAGE) previews_[k].Select();
}

void CTevLibrarySettingsDialog::OnGroupSelChange(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_LIBRARY_GROUPS);
  if (!list || list->GetCount() == 0) return;
  int at = list->GetCurSel();
  group_ = FindGroupByTitle(list->GetText(at < 0 ? 0 : at));
  first_ = selected_ = 0;
  SetScrollForGroup(window);
  HighlightPreview(ItemCount() > 0 ? 0 : -1);
  FillPreviews();
  ShowSelection(window, false);
}

void CTevLibrarySettingsDialog::OnPreviewClicked(TevDialogWindow& window, int k) {
  // A click on an empty slot of the last page changes nothing.
  if (first_ + k >= ItemCount()) return;
  HighlightPreview(k);
  selected_ = first_ + k;
  ShowSelection(window, false);
}

void CTevLibrarySettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_LIBRARY_GROUPS && notification == TEV_LBN_SELCHANGE) {
    OnGroupSelChange(window);
    return;
  }
  if (id >= TEV_IDC_LIBRARY_PAGE_FIRST && id < TEV_IDC_LIBRARY_PAGE_FIRST + TEV_LIBRARY_PAGE &&
      notification == TEV_BN_CLICKED) {
    OnPreviewClicked(window, id - TEV_IDC_LIBRARY_PAGE_FIRST);
    return;
  }
  for (const LibraryArrow& arrow : kLibraryArrows)
    if (id == arrow.id) {
      // The press and release are merely recorded; OnTimer does the turning while pressed_ holds.
      if (notification == TEV_BN_PRESSED) direction_ = arrow.direction, pressed_ = true;
      else if (notification == TEV_BN_RELEASED) direction_ = 0, pressed_ = false;
      return;
    }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevLibrarySettingsDialog::OnVScroll(TevDialogWindow& window, int code, int pos, int id) {
  CTevDialog::OnVScroll(window, code, pos, id);
  if (id != TEV_IDC_LIBRARY_SCROLL) return;
  int first = window.ScrollPos(id) * TEV_LIBRARY_PAGE;
  if (first == first_) return;
  first_ = first;
  // The choice survives scrolling: with selected_ at 8, page start 0 highlights nothing and page
  // start 6 highlights preview 2.
  HighlightPreview(selected_ >= first_ && selected_ < first_ + TEV_LIBRARY_PAGE ? selected_ - first_ : -1);
  FillPreviews();
}

void CTevLibrarySettingsDialog::OnTimer(TevDialogWindow&, int id) {
  if (id != TEV_LIBRARY_TIMER) return;
  int32_t colour = 0;
  colour_.GetColor(&colour);
  // The colour button is polled; comparing with the last value passes a colour on when it changes
  // rather than at every tick.
  if (colour != lastColor_) {
    lastColor_ = colour;
    large_.SetColor(colour);
  }
  if (pressed_) large_.RotateView(direction_);
}

void CTevLibrarySettingsDialog::OnOK(TevDialogWindow& window) {
  const TevLibraryData* object = large_.Record();
  if (!object) {
    OnCancel(window);
    return;
  }
  // The number boxes are read before the settings are touched, so a refused value returns with the
  // dialog open and the record unchanged.
  BeginReading();
  double typed[3] = {0, 0, 0}, elevation = 0, angle = 0;
  const int sizes[3] = {TEV_IDC_LIBRARY_SIZE_X, TEV_IDC_LIBRARY_SIZE_Y, TEV_IDC_LIBRARY_SIZE_Z};
  // A flat object shows a size of zero and keeps it; no size is below zero.
  for (int i = 0; i < 3; ++i) GetItemDouble(sizes[i], &typed[i], false, TevSizeOrZeroRange());
  GetItemDouble(TEV_IDC_LIBRARY_ELEVATION, &elevation, false);
  GetItemDouble(TEV_IDC_LIBRARY_ANGLE, &angle, false);
  if (Refused()) return;
  TevByteView s = TevGS().Library();
  s.SetText(LibF::TextureName, LibF::TextureNameSize, texture_.GetTexture());
  s.SetDouble(LibF::ScaleX, LibraryScaleOf(typed[0], object->size.maxX));
  s.SetDouble(LibF::ScaleY, LibraryScaleOf(typed[1], object->size.maxY));
  s.SetDouble(LibF::ScaleZ, LibraryScaleOf(typed[2], object->size.maxZ));
  s.SetDouble(LibF::Elevation, elevation);
  s.SetDouble(LibF::Angle, angle);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(LibF::Color, colour);
  // These two names are what OnInitDialog looks up to find the object again.
  s.SetText(LibF::ObjectFile, LibF::ObjectFileSize, object->fileName);
  s.SetText(LibF::GroupFile, LibF::GroupFileSize, object->groupName);
  window.KillTimer(TEV_LIBRARY_TIMER);
  // Brings the check box into closed_ before it is stored.
  DoDataExchange(true);
  s.SetByte(LibF::Closed, closed_);
  window.EndDialog(TEV_IDOK);
}

void CTevLibrarySettingsDialog::OnCancel(TevDialogWindow& window) {
  window.KillTimer(TEV_LIBRARY_TIMER);
  window.EndDialog(TEV_IDCANCEL);
}

bool TevRunLibrarySettingsDialog(TevWindowHandle parent) {
  CTevLibrarySettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
