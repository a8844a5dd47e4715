#pragma once
// The program's pictures by resource number (toolbar images, dialog
// illustrations, the OK and Cancel faces). They are drawn by the desktop
// half, which installs itself as the source; without one there are none.
#include <functional>

#include "platform/image.h"

using TevPictureSource = std::function<TevImage(int resource)>;

// Installs the source and returns the one it replaces.
TevPictureSource TevSetPictureSource(TevPictureSource source);

// The picture of that number; an empty image when there is none.
TevImage TevLoadPicture(int resource);
