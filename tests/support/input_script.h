#pragma once
// Plays a line of user input on a window's event handlers, as its widget
// would hand them over, so that a test reads as the user's actions:
//
//   "m 10 20"  mouse moved to pixel (10, 20)
//   "l 10 20"  left button pressed there    "r 10 20"  right button
//   "d 16"     key down (virtual key)       "u 16"     key up
//   "c 13"     character typed              "t"        a timer tick (id 1000)
//   "p"        a whole paint (on the canvas given)
//
// Steps are parted by ";". Shift (16) and Ctrl (17) also go down and up
// on the key state given, as the desktop's key state would see them.
#include <string>

class TevCanvas;
class TevScriptedKeyState;
class TevSurfaceHandler;

void TevPlayInput(TevSurfaceHandler& window, const std::string& script, TevCanvas& canvas,
                  TevScriptedKeyState* keys = nullptr);
