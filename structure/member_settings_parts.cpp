/*
 * Keeps width, offset and alignment choice in step while the user edits a settings dialog, and
 * moves a member's name or the next naming number between its box and its owner. Start sets the
 * alignment state, and the commands handled later lead to Refresh, which computes the offset or
 * reads the typed one. For a new member Read must run before Store, because Store writes the
 * number that Read left in next_.
 */
#include "structure/member_settings_parts.h"

#include "core/messages.h"
#include "core/tev_dialog.h"
#include "core/typed_number.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity.h"

namespace {

// Runs as the user types: "0," or "" leave the value as it was.
void MemberPartsPeek(const TevDialogWindow& window, int id, double* value) {
  TevTypedNumber read = TevReadTypedNumber(window.ItemText(id));
  if (read.IsNumber()) *value = read.value;
}

}  // namespace

void TevMemberAlignmentChoice::Start(double width, double offset) {
  width_ = width;
  offset_ = offset;
  choice_ = TevMemberAlignmentOf(offset, width);
  dialog_.SetItemDouble(ids_.offset, offset);
  Check();
}

void TevMemberAlignmentChoice::Check() {
  // The ids must stand in the order of the enum values, since the choice itself is the index.
  const int radios[] = {ids_.top, ids_.bottom, ids_.middle, ids_.defined};
  for (int choice = TEV_MEMBER_ALIGN_TOP; choice <= TEV_MEMBER_ALIGN_DEFINED; ++choice)
    dialog_.Window()->SetCheck(radios[choice], choice == choice_ ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

bool TevMemberAlignmentChoice::OnCommand(int id, int notification) {
  // Changes in the offset box are not handled here, so a typed offset is taken over only at the
  // next Refresh; call it before reading Offset.
  if (id == ids_.width && notification == TEV_EN_CHANGE) {
    Refresh();
    return true;
  }
  if (notification != TEV_BN_CLICKED) return false;
  const int radios[] = {ids_.top, ids_.bottom, ids_.middle, ids_.defined};
  for (int choice = TEV_MEMBER_ALIGN_TOP; choice <= TEV_MEMBER_ALIGN_DEFINED; ++choice)
    if (id == radios[choice]) {
      choice_ = static_cast<TevMemberAlignment>(choice);
      Refresh();
      return true;
    }
  return false;
}

void TevMemberAlignmentChoice::Refresh() {
  TevDialogWindow& window = *dialog_.Window();
  MemberPartsPeek(window, ids_.width, &width_);
  if (choice_ == TEV_MEMBER_ALIGN_DEFINED) {
    MemberPartsPeek(window, ids_.offset, &offset_);
  } else {
    offset_ = TevAlignedMemberOffset(choice_, width_, offset_);
    dialog_.SetItemDouble(ids_.offset, offset_);
  }
  Check();
}

void TevMemberNameBox::Show(TevDialogWindow& window, int prefixId, int nameId, const char* counterChars) {
  edit_.SubclassWithCharSet(window, nameId, name_ ? "" : counterChars);
  if (name_) {
    // An existing member's whole name, without the prefix of new ones.
    window.SetItemText(prefixId, "");
    window.SetItemText(nameId, *name_);
  } else if (drawing_) {
    window.SetItemText(nameId, std::to_string(drawing_->NamingCounter(counter_)));
  }
}

bool TevMemberNameBox::Read(CTevDialog& dialog, int nameId) {
  // With an existing name or no drawing there is no counter to read, so nothing can be refused.
  if (name_ || !drawing_) return true;
  next_ = drawing_->NamingCounter(counter_);
  return dialog.GetItemInt(nameId, &next_);
}

void TevMemberNameBox::Store(TevDialogWindow& window, int nameId) {
  if (name_) {
    std::string typed = TevUtf8Truncate(window.ItemText(nameId), TEV_MEMBER_NAME_TYPED_CHARS);
    // Upper-casing comes before the final cut, so the limit holds for the text that is stored.
    TevUpperCase(typed);
    *name_ = TevUtf8Truncate(typed, TEV_ENTITY_ID_CHARS);
  } else if (drawing_) {
    drawing_->SetNamingCounter(counter_, next_);
  }
}

TevLogFont TevButtonFontKeepingSize(const CTevFontButton& button, const TevLogFont& before) {
  TevLogFont font = button.m_font;
  // Width and escapement are kept along with the height; the remaining fields come from the
  // button.
  font.height = before.height, font.width = before.width, font.escapement = before.escapement;
  return font;
}
