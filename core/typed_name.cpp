/*
 * Applies one keystroke to a name and reports whether it changed, counting characters rather than
 * bytes so that a multi-byte letter counts once.
 */
#include "core/typed_name.h"

#include "core/utf8_text.h"

bool TevTypeIntoMemberName(std::string& name, int ch, size_t maxChars) {
  if (ch == TEV_KEY_BACKSPACE) {
    if (TevUtf8Length(name) <= 1) return false;
    name = TevUtf8DropLast(name);
    return true;
  }
  std::string typed = ch >= ' ' ? TevUtf8Of(ch) : std::string();
  if (typed.empty() || TevUtf8Length(name) >= maxChars) return false;
  name += typed;
  return true;
}
