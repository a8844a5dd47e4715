/*
 * Loads a button's two pictures up front, so that painting just picks one by state and centres it
 * within a 3D frame.
 */
#include "core/bitmap_button.h"

#include "core/control_drawing.h"
#include "platform/pictures.h"

void CTevBitmapButton::LoadPictures(int released, int pressed) {
  released_ = TevLoadPicture(released);
  pressed_ = TevLoadPicture(pressed);
  missing_ = !released_.Valid() || !pressed_.Valid();
}

void CTevBitmapButton::AttachToDlgItem(TevDialogWindow& dialog, int id, int released, int pressed) {
  LoadPictures(released, pressed);
  dialog.SetButtonPictures(id, released, pressed);
}

void CTevBitmapButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected,
                                bool focus) const {
  if (missing_) return;
  TevClipToClient(canvas, client);
  TevDrawFrame3D(canvas, client, selected, true);
  const TevImage& picture = selected ? pressed_ : released_;
  // The halves are whole numbers: a client 63 wide and a picture 40 wide leave 23, so it starts 11
  // in. A picture wider than the client starts left of it.
  int x = client.left + (client.Width() - picture.width) / 2;
  int y = client.top + (client.Height() - picture.height) / 2;
  canvas.DrawImage(x, y, picture);
  if (focus) canvas.DrawFocusRect({client.left + 4, client.top + 4, client.right - 3, client.bottom - 3});
  canvas.ResetClip();
}
