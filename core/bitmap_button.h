#pragma once
// The picture controls of the dialogs: a push button that shows one picture
// released and another pressed (every dialog's OK and Cancel), and the
// record of a "BorBtn" illustration control, which shows the picture of its
// control number plus 1000.
#include <cstdint>

#include "platform/canvas.h"
#include "platform/dialog_window.h"
#include "platform/image.h"

class CTevBitmapButton {
 public:
  CTevBitmapButton() = default;

  // Takes over the dialog's button and loads both pictures; when either is
  // missing the button draws nothing (it still works as a button).
  void AttachToDlgItem(TevDialogWindow& dialog, int id, int released, int pressed);
  // Loads the pictures without a dialog (the desktop button does this).
  void LoadPictures(int released, int pressed);

  // Paints the button over its client rectangle: the raised or pressed
  // face, the picture of that state centred unscaled, the focus frame.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) const;

  bool PicturesMissing() const { return missing_; }

 private:
  TevImage released_, pressed_;
  bool missing_ = false;
};

// The picture of a "BorBtn" control and the control it belongs to.
struct TevBorBtnPicture {
  TevImage picture;
  int32_t controlNumber = 0;
};

// The picture number of a "BorBtn" control.
inline int TevBorBtnPictureNumber(int controlId) { return controlId + 1000; }
