/*
 * Forwards menu requests to one replaceable, process-wide handler.
 */
#include "platform/popup_menu.h"

namespace {

TevPopupMenuHandler& Handler() {
  static TevPopupMenuHandler handler;
  return handler;
}

}  // namespace

int TevTrackPopupMenu(const std::vector<TevMenuItem>& items, int x, int y) {
  return Handler() ? Handler()(items, x, y) : 0;
}

TevPopupMenuHandler TevSetPopupMenuHandler(TevPopupMenuHandler handler) {
  // Moving leaves the stored handler unspecified until the next line assigns it.
  TevPopupMenuHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}
