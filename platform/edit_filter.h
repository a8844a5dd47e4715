#pragma once
// Edit boxes whose keys the program checks: a filter attached to an edit
// box of a dialog hears each key press and each typed character, and
// decides whether and when the box's own handling of it runs. Plain C++;
// the desktop calls it from the line edit's key events, tests from the
// dialog window in memory.
#include <functional>
#include <string>

#include "platform/key_state.h"

// Besides the codes of key_state.h.
constexpr int TEV_VK_INSERT = 0x2D;

// The edit box as the filter sees it; positions count characters.
class TevEditBox {
 public:
  virtual ~TevEditBox() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void GetSelection(int* start, int* end) const = 0;
  // Also scrolls the caret into view.
  virtual void SetSelection(int start, int end) = 0;
};

class TevEditKeyFilter {
 public:
  virtual ~TevEditKeyFilter() = default;
  // A key went down (its virtual-key code: letters as capitals, digits as
  // themselves); process runs the box's own handling of the key.
  virtual void OnKeyDown(TevEditBox& box, int key, const std::function<void()>& process) {
    (void)box, (void)key;
    process();
  }
  // A character was typed (8 for backspace); process puts it into the box.
  virtual void OnChar(TevEditBox& box, int character, const std::function<void()>& process) {
    (void)box, (void)character;
    process();
  }
};
