#pragma once
// Hands the key presses of a line edit to the program's key filter
// (platform/edit_filter.h): each press is offered as a key and, when it
// types something, as a character, and reaches the line edit only when the
// filter runs the box's own handling.
#include <QObject>

#include "platform/edit_filter.h"

class QLineEdit;

class TevQtEditKeyFilter final : public QObject {
 public:
  TevQtEditKeyFilter(QLineEdit* edit, TevEditKeyFilter* filter);
  void SetFilter(TevEditKeyFilter* filter) { filter_ = filter; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
  TevEditKeyFilter* filter_;
  bool passing_ = false;  // the event goes on to the line edit itself
};
