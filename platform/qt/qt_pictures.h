#pragma once
// The program's pictures by resource number as Qt pixmaps, for the
// windows of the desktop: the shell's pictures, the images of the toolbar
// bitmaps and the command icons.
class QIcon;
class QPixmap;

// Bitmaps of the toolbars.
constexpr int TEV_BITMAP_COMMANDS = 105;    // image i: the picture of command 1000 + i
constexpr int TEV_BITMAP_WORKING_MODE = 103;  // image i: working mode i

// The picture of that resource number; a null pixmap when there is none.
QPixmap TevQtPicture(int resource);
// Image `index` of a toolbar bitmap at the bar's image size; null when the
// bitmap has no such image.
QPixmap TevQtBarImage(int bitmap, int index, int width, int height);
// The command's picture at the sizes menus and toolbars ask for; an empty
// icon for a command without one.
QIcon TevQtCommandIcon(int command);

// Makes the shell's pictures the program's picture source (platform/pictures.h).
void TevInstallQtPictures();
