#pragma once
// Conveniences for the controls of dialogs: the line-type names every
// line-type choice offers, list-box reading and clearing, and the edit and
// static texts that are built or shifted in place.
#include <cstddef>
#include <string>

#include "platform/dialog_window.h"

// Longest text the helpers that lengthen a control's text leave in it, in
// characters: an edit text grows to at most 1023, a padded item text to
// 255. What goes beyond is cut off at a character boundary.
constexpr size_t TEV_EDIT_TEXT_LIMIT = 1023;
constexpr size_t TEV_ITEM_TEXT_LIMIT = 255;
// Blanks put before an item's text to push it out of sight.
constexpr size_t TEV_ITEM_PAD_BLANKS = 84;

// A click on one of a group's radio buttons (entries with an `id`) checks
// it and unchecks the others, for groups whose buttons the template does
// not tie together (they lie on different pages). False when the clicked
// id is none of the group's.
template <class Radio, size_t N>
bool TevCheckRadioAlone(TevDialogWindow& window, const Radio (&group)[N], int clicked) {
  bool ours = false;
  for (const Radio& r : group) ours = ours || r.id == clicked;
  if (!ours) return false;
  for (const Radio& r : group) window.SetCheck(r.id, r.id == clicked ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  return true;
}

// Adds the thirteen line-type names of the dialogs, in their order.
void TevFillLineTypeCombo(TevComboBox& combo);
void TevFillLineTypeList(TevListBox& list);

// Copies the text of the selected line into text and returns true; with no
// line selected, text is left as it was and the result is false.
bool TevListBoxGetSelText(const TevListBox& list, std::string& text);

// Deletes every line.
void TevListBoxClear(TevListBox& list);

// Appends a line: a line feed first when text is not empty, then line.
void TevEditAppendLine(std::string& text, const std::string& line);
// The same on an edit control's text, which is read and left with at most
// TEV_EDIT_TEXT_LIMIT characters.
void TevEditAppendLine(TevDialogWindow& dialog, int editId, const std::string& line);

// Removes the leading blanks of an item's text.
void TevDlgItemTrimLeft(TevDialogWindow& dialog, int itemId);
// Puts TEV_ITEM_PAD_BLANKS blanks before an item's text unless it already
// begins with a blank.
void TevDlgItemPadLeft(TevDialogWindow& dialog, int itemId);
