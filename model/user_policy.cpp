/*
 * Formats the whole message before telling the policy, because a notice's own text takes
 * precedence over its textId.
 */
#include "model/user_policy.h"

#include "core/messages.h"

void TevTellFileFailure(TevUserPolicy& policy, int textId, const std::string& path, TevNoticeKind kind,
                        const std::string& detail) {
  std::string text;
  TevFormatStringId(text, textId, path.c_str());
  if (!detail.empty()) text += "\n" + detail;
  policy.Tell({textId, text, kind});
}
