#pragma once
// An owner-drawn button of a dialog template: a push button that, once a
// drawer is set, is painted by it through the Qt canvas and passes it the
// mouse after its own handling (held-down look, click).
#include <QPushButton>

#include "platform/owner_draw.h"

class TevQtOwnerDrawButton : public QPushButton {
 public:
  TevQtOwnerDrawButton(const QString& text, QWidget* parent);

  // The drawer and the dialog its handlers are given; null detaches.
  void SetDrawer(TevOwnerDraw* drawer, TevDialogWindow* dialog);
  TevOwnerDraw* Drawer() const { return drawer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The drawer's cursor over the control, as it asks after each event.
  void ShowDrawerCursor();

  TevOwnerDraw* drawer_ = nullptr;
  TevDialogWindow* dialog_ = nullptr;
};
