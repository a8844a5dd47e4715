/*
 * Splits a script at semicolons and turns each step into one handler call, in script order, so a
 * key step changes the modifier bits of later mouse steps.
 */
#include "tests/support/input_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/window_host.h"
#include "tests/support/scripted_key_state.h"

void TevPlayInput(TevSurfaceHandler& window, const std::string& script, TevCanvas& canvas,
                  TevScriptedKeyState* keys) {
  std::istringstream steps(script);
  std::string step;
  while (std::getline(steps, step, ';')) {
    std::istringstream in(step);
    std::string what;
    // A blank step, as after a trailing ";", is skipped, so what[0] below has a letter to read.
    if (!(in >> what)) continue;
    int a = 0, b = 0;
    in >> a >> b;
    // With keys given, "d 16; l 10 20" clicks with TEV_MK_SHIFT | TEV_MK_LBUTTON.
    int held = 0;
    if (keys) {
      if (keys->IsDown(16)) held |= TEV_MK_SHIFT;
      if (keys->IsDown(17)) held |= TEV_MK_CONTROL;
    }
    switch (what[0]) {
      case 'm': window.OnMouseMove(held, a, b); break;
      case 'l': window.OnLButtonDown(held | TEV_MK_LBUTTON, a, b); break;
      case 'r': window.OnRButtonDown(held | TEV_MK_RBUTTON, a, b); break;
      case 'd':
        // Pressed before the handler runs, which may ask the key state.
        if (keys) keys->Press(a);
        window.OnKeyDown(a);
        break;
      case 'u':
        if (keys) keys->Release(a);
        window.OnKeyUp(a);
        break;
      case 'c': window.OnChar(a); break;
      case 't': window.OnTimer(1000); break;
      case 'p': window.OnPaint(canvas); break;
      default: ADD_FAILURE() << "unknown input step \"" << step << "\"";
    }
  }
}
