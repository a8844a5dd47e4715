/*
 * Shows the model's questions and notices as message boxes, all through one shared policy object.
 */
#include "view/message_box_policy.h"

#include "core/messages.h"
#include "platform/user_interface.h"

namespace {

// The text id counts only when the text is empty.
int ShowPolicyBox(int textId, const std::string& text, unsigned style) {
  return text.empty() ? TevMessageBoxId(textId, style) : TevMessageBoxText(text, style);
}

unsigned NoticeIcon(TevNoticeKind kind) {
  switch (kind) {
    case TevNoticeKind::kWarning: return TEV_MB_ICONWARNING;
    case TevNoticeKind::kError: return TEV_MB_ICONERROR;
    case TevNoticeKind::kInformation: break;
  }
  return TEV_MB_ICONINFORMATION;
}

}  // namespace

// Only the Yes button gives true; whatever else the box returns counts as a refusal.
bool TevMessageBoxPolicy::Ask(const TevQuestion& question) {
  // A box always offers yes first; byDefault is for those who cannot ask.
  return ShowPolicyBox(question.textId, question.text, TEV_MB_YESNO | TEV_MB_ICONQUESTION) == TEV_IDYES;
}

void TevMessageBoxPolicy::Tell(const TevNotice& notice) {
  ShowPolicyBox(notice.textId, notice.text, TEV_MB_OK | NoticeIcon(notice.kind));
}

// Built on the first call; every caller gets the same object.
TevUserPolicy& TevMessageBoxes() {
  static TevMessageBoxPolicy policy;
  return policy;
}
