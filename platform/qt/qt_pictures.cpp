/*
 * Turns the program's numbered pictures into Qt pixmaps and icons. Shell pictures and working mode
 * images are converted from the program's own image type, while command pictures come as pixmaps
 * at a requested size. A missing picture gives a null pixmap or an empty icon, which callers can
 * test for.
 */
#include "platform/qt/qt_pictures.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>

#include "platform/pictures.h"
#include "platform/qt/command_icons.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/shell_pictures.h"

namespace {

QPixmap FromImage(const TevImage& image) {
  return image.Valid() ? QPixmap::fromImage(TevImageToQImage(image)) : QPixmap();
}

}  // namespace

QPixmap TevQtPicture(int resource) { return FromImage(TevShellPicture(resource)); }

QPixmap TevQtBarImage(int bitmap, int index, int width, int height) {
  if (bitmap == TEV_BITMAP_COMMANDS) {
    // Image 3 is the picture of command 1003.
    int command = 1000 + index;
    if (!TevHasCommandIcon(command)) return QPixmap();
    // Command pictures are square, so the shorter side decides: a 24 by 20 place gets 20.
    QPixmap picture = TevCommandPixmap(command, std::min(width, height));
    return picture;
  }
  if (bitmap == TEV_BITMAP_WORKING_MODE) {
    QPixmap picture = FromImage(TevModeBarImage(index));
    // An image that already fits is returned as it is, without smoothing.
    if (picture.isNull() || picture.size() == QSize(width, height)) return picture;
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return QPixmap();
}

QIcon TevQtCommandIcon(int command) {
  QIcon icon;
  if (!TevHasCommandIcon(command)) return icon;
  for (int size : {16, 20, 24, 32}) icon.addPixmap(TevCommandPixmap(command, size));
  return icon;
}

// Hands over the function itself; pictures are fetched when asked for.
void TevInstallQtPictures() { TevSetPictureSource(TevShellPicture); }
