#pragma once
// A group of radio buttons standing for values of one settings field: shown
// with the button of the value checked (none for a value outside the
// group), read back as the checked button's value, and a click leaving the
// clicked button alone checked in its group.
#include <cstdint>
#include <span>

#include "platform/dialog_window.h"

struct TevRadio {
  int id;
  int32_t value;
};

inline void TevShowRadio(TevDialogWindow& window, std::span<const TevRadio> group, int32_t value) {
  for (const TevRadio& r : group) window.SetCheck(r.id, r.value == value ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

// The value of the checked button; was when none is.
inline int32_t TevReadRadio(TevDialogWindow& window, std::span<const TevRadio> group, int32_t was) {
  for (const TevRadio& r : group)
    if (window.CheckState(r.id) == TEV_BST_CHECKED) return r.value;
  return was;
}

// True when clicked is one of the group's buttons, then checked alone.
inline bool TevCheckRadioAlone(TevDialogWindow& window, std::span<const TevRadio> group, int clicked) {
  bool ours = false;
  for (const TevRadio& r : group) ours = ours || r.id == clicked;
  if (!ours) return false;
  for (const TevRadio& r : group) window.SetCheck(r.id, r.id == clicked ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  return true;
}
