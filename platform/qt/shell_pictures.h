#pragma once
// The shell's own pictures besides the command pictures: the working-mode
// button of the mode bar, the OK and Cancel button faces, the splash
// picture, the about-box picture and the program's window icon.
#include "platform/image.h"

class QIcon;

constexpr int TEV_MODE_BAR_IMAGE_WIDTH = 30;
constexpr int TEV_MODE_BAR_IMAGE_HEIGHT = 16;
constexpr int TEV_BUTTON_PICTURE_WIDTH = 75;  // 50 x 18 dialog units
constexpr int TEV_BUTTON_PICTURE_HEIGHT = 29;

// Picture resource numbers.
constexpr int TEV_PICTURE_MODE_BAR = 103;  // both mode images side by side
constexpr int TEV_PICTURE_OK = 12000;      // 12001 pressed
constexpr int TEV_PICTURE_CANCEL = 12002;  // 12003 pressed
constexpr int TEV_PICTURE_ABOUT = 13003;
constexpr int TEV_PICTURE_SPLASH = 22742;

// The working-mode button: 0 architectural plan, 1 formwork plan; 30 x 16.
// An empty picture for any other index.
TevImage TevModeBarImage(int index);

// The faces of the OK (12000 released, 12001 pressed) and Cancel (12002,
// 12003) buttons, 75 x 29 on a transparent background so that the
// button's own frame shows around them. Empty for other numbers.
TevImage TevButtonPicture(int id);

// The splash picture, 480 x 300.
TevImage TevSplashImage();
// The program's logo at the given size; the about box shows it at 64.
TevImage TevLogoImage(int size);
TevImage TevAboutImage();
// The window icon: the logo at the usual icon sizes.
QIcon TevApplicationIcon();

// Any of the pictures above by its resource number; empty when unknown.
TevImage TevShellPicture(int resource);
