/*
 * Edits the shared bitmap settings in a modal dialog. Opening copies the stored sizes and path
 * into the controls, and the values are written back in OnOK alone, so leaving any other way keeps
 * the settings as they were. Until then the preview button holds the chosen path together with its
 * picture. The height is worked out from that picture's proportions, so it can follow the width
 * only while the preview has one.
 */
#include "annotation/bitmap_settings_dialog.h"

#include <cmath>
#include <string>

#include "annotation/bitmap_entity.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/file_dialog_folders.h"
#include "platform/user_interface.h"

namespace {

using F = TevBitmapSettings;
constexpr const char* kBitmapSizeChars = TEV_CHARS_UNSIGNED;

}  // namespace

CTevBitmapSettingsDialog::CTevBitmapSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_BITMAP_SETTINGS) {}

void CTevBitmapSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Bitmap();
  width_.SubclassWithCharSet(window, TEV_IDC_BITMAP_WIDTH, kBitmapSizeChars);
  height_.SubclassWithCharSet(window, TEV_IDC_BITMAP_HEIGHT, kBitmapSizeChars);
  SetItemDouble(TEV_IDC_BITMAP_WIDTH, s.Double(F::Width));
  SetItemDouble(TEV_IDC_BITMAP_HEIGHT, s.Double(F::Height));
  // The picture after the sizes, so that showing the width does not
  // change the stored height.
  preview_.Attach(window, TEV_IDC_BITMAP_PREVIEW);
  preview_.SetFile(s.Text(F::FileName, F::FileNameSize));
  window.SetCheck(TEV_IDC_BITMAP_PROPORTIONAL, TEV_BST_UNCHECKED);
}

void CTevBitmapSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_BITMAP_PREVIEW && notification == TEV_BN_CLICKED) {
    ChooseFile(window);
    return;
  }
  if (id == TEV_IDC_BITMAP_WIDTH && notification == TEV_EN_CHANGE) {
    FollowWidth(window);
    return;
  }
  if (id == TEV_IDC_BITMAP_PROPORTIONAL && notification == TEV_BN_CLICKED) {
    // Ticking the box closes the height to typing and brings it into line with the width at once;
    // clearing it only opens the height again and keeps its value.
    const bool locked = window.CheckState(TEV_IDC_BITMAP_PROPORTIONAL) == TEV_BST_CHECKED;
    window.EnableItem(TEV_IDC_BITMAP_HEIGHT, !locked);
    if (locked) FollowWidth(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevBitmapSettingsDialog::FollowWidth(TevDialogWindow& window) {
  // Without a picture there are no proportions to follow, and a picture width of zero would be a
  // division by zero below.
  const TEV_DIB* picture = preview_.Picture();
  if (!picture || picture->Width() <= 0) return;
  // Read quietly: a box being typed into may hold no number yet, and a
  // width of zero gives no height.
  TevTypedNumber width = TevReadTypedNumber(window.ItemText(TEV_IDC_BITMAP_WIDTH));
  if (!width.IsNumber() || std::fabs(width.value) <= 1e-7) return;
  // A picture of 400 by 200 pixels and a typed width of 3 give 3 x (200 / 400) = 1.5.
  SetItemDouble(TEV_IDC_BITMAP_HEIGHT,
                width.value * (static_cast<double>(picture->Height()) / static_cast<double>(picture->Width())));
}

void CTevBitmapSettingsDialog::ChooseFile(TevDialogWindow& window) {
  TevFileDialogSpec spec;
  TevLoadStringId(spec.title, TEV_STR_BMP_LOAD_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_BMP_FILTER);
  spec.defaultExtension = "BMP";
  std::string path;
  if (!TevChooseFile(spec, &path) || path.empty()) return;
  // Tested before the preview takes the path, so a refused file leaves the earlier one in place.
  if (path.size() > TEV_BITMAP_SETTINGS_PATH_MAX) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_BITMAP_PATH_TOO_LONG, TEV_MB_OK | TEV_MB_ICONWARNING);
    return;
  }
  preview_.SetFile(path);
  if (preview_.Failure()) {
    std::string reason;
    TevLoadStringId(reason, preview_.Failure());
    TevMessageBoxTextEx(window.Handle(), reason, TEV_MB_OK | TEV_MB_ICONWARNING);
  }
}

void CTevBitmapSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Bitmap();
  // Start from the stored sizes, so that a box which yields no new value writes back the size
  // already held.
  double width = s.Double(F::Width), height = s.Double(F::Height);
  GetItemDouble(TEV_IDC_BITMAP_WIDTH, &width, true, TevSizeRange());
  GetItemDouble(TEV_IDC_BITMAP_HEIGHT, &height, true, TevSizeRange());
  // Both boxes are read before anything is stored: a refused entry leaves the dialog open and none
  // of the settings changed.
  if (Refused()) return;
  s.SetDouble(F::Width, width);
  s.SetDouble(F::Height, height);
  s.SetText(F::FileName, F::FileNameSize, preview_.File());
  window.EndDialog(TEV_IDOK);
}

bool TevRunBitmapSettingsDialog(TevWindowHandle parent) {
  CTevBitmapSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
