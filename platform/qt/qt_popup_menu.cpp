/*
 * Builds a QMenu tree from the program's menu items, shows it and returns the chosen command.
 */
#include "platform/qt/qt_popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QString>

namespace {

void FillMenu(QMenu& menu, const std::vector<TevMenuItem>& items) {
  for (const TevMenuItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
    } else if (item.popup) {
      // Qt gives the submenu to its parent menu, so the whole tree goes with the outermost one.
      FillMenu(*menu.addMenu(QString::fromStdString(item.text)), item.items);
    } else {
      QAction* action = menu.addAction(QString::fromStdString(item.text));
      action->setData(item.command);
    }
  }
}

}  // namespace

int TevQtTrackPopupMenu(const std::vector<TevMenuItem>& items, int x, int y) {
  QMenu menu;
  FillMenu(menu, items);
  QAction* chosen = menu.exec(QPoint(x, y));
  // 0 means dismissed, so an item whose command is 0 cannot be told from no choice.
  return chosen ? chosen->data().toInt() : 0;
}
