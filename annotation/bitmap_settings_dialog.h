#pragma once
// The settings of new bitmaps: width and height in metres and the BMP
// file, chosen by a click on its preview. The height may follow the width
// in the picture's proportions. The drawing mode's settings command opens
// it for the defaults; the object edit opens it for a picked bitmap.
#include "annotation/bmp_preview_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_BITMAP_SETTINGS = 13310;
enum : int {
  TEV_IDC_BITMAP_WIDTH = 10010,
  TEV_IDC_BITMAP_PROPORTIONAL = 10011,
  TEV_IDC_BITMAP_HEIGHT = 10020,
  TEV_IDC_BITMAP_PREVIEW = 10030,
  TEV_STR_BMP_FILTER = 21520,       // "BMP Dosyaları (*.bmp)|*.bmp|"
  TEV_STR_BMP_LOAD_TITLE = 21680,   // "BMP Yükle"
  TEV_STR_BITMAP_PATH_TOO_LONG = 26920,
};

class CTevBitmapSettingsDialog : public CTevDialog {
 public:
  explicit CTevBitmapSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Width and height (a value of zero keeps the stored one) and the
  // preview's path into the settings.
  void OnOK(TevDialogWindow& window) override;

  const CTevBmpPreviewButton& Preview() const { return preview_; }

 private:
  // The file dialog; a file chosen replaces the preview's. A path too long
  // for the settings, or a file that gives no picture, is told; the
  // latter still becomes the path (it may be readable later).
  void ChooseFile(TevDialogWindow& window);
  // Height := width x the picture's height / width, when there is a
  // picture and the width box holds a number other than zero.
  void FollowWidth(TevDialogWindow& window);

  CTevEdit width_, height_;
  CTevBmpPreviewButton preview_;
};

// Runs the dialog on the bitmap settings; true after OK.
bool TevRunBitmapSettingsDialog(TevWindowHandle parent);
