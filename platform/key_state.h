#pragma once
// Whether a key is held down now, and whether it was pressed since anyone
// last asked: the second is what long computations poll for Escape between
// their steps. Keys are the program's virtual-key codes (the VK_ numbers of
// the resource scripts: letters and digits as their capital ASCII codes).
// Plain C++: the desktop's implementation lives in platform/qt, a scripted
// one with the tests.

// The codes the program's own code names.
enum : int {
  TEV_VK_LBUTTON = 0x01,
  TEV_VK_RBUTTON = 0x02,
  TEV_VK_MBUTTON = 0x04,
  TEV_VK_BACK = 0x08,
  TEV_VK_TAB = 0x09,
  TEV_VK_RETURN = 0x0D,
  TEV_VK_SHIFT = 0x10,
  TEV_VK_CONTROL = 0x11,
  TEV_VK_MENU = 0x12,  // Alt
  TEV_VK_ESCAPE = 0x1B,
  TEV_VK_SPACE = 0x20,
  TEV_VK_PRIOR = 0x21,  // Page Up
  TEV_VK_NEXT = 0x22,   // Page Down
  TEV_VK_END = 0x23,
  TEV_VK_HOME = 0x24,
  TEV_VK_LEFT = 0x25,
  TEV_VK_UP = 0x26,
  TEV_VK_RIGHT = 0x27,
  TEV_VK_DOWN = 0x28,
  TEV_VK_DELETE = 0x2E,
  TEV_VK_F1 = 0x70,
};

class TevKeyState {
 public:
  virtual ~TevKeyState() = default;
  // True while the key (or mouse button) is held down.
  virtual bool IsDown(int virtualKey) const = 0;
  // True when the key went down since the previous call for that key; the
  // call clears the mark.
  virtual bool PressedSinceLastQuery(int virtualKey) = 0;
};

// The service in use. Until one is installed, a keyboard that is never
// pressed answers.
TevKeyState& TevKeys();

// Installs a service (null restores the idle one); returns the one installed
// before, so a test can put it back.
TevKeyState* TevSetKeyState(TevKeyState* keys);

// Nonzero while the key is held down.
inline bool TevKeyDown(int virtualKey) { return TevKeys().IsDown(virtualKey); }
