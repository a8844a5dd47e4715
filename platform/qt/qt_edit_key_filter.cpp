/*
 * Offers a line edit's key presses to a TevEditKeyFilter before the edit acts on them. The event
 * filter wraps the edit in a QtEditBox, reports the virtual key and then the character if there is
 * one, and hands over a callback that sends the event on to the edit. A press whose callback is
 * not run is swallowed.
 */
#include "platform/qt/qt_edit_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/qt_virtual_keys.h"

namespace {

class QtEditBox final : public TevEditBox {
 public:
  explicit QtEditBox(QLineEdit* edit) : edit_(edit) {}
  std::string Text() const override { return edit_->text().toStdString(); }
  void SetText(const std::string& text) override { edit_->setText(QString::fromStdString(text)); }
  void GetSelection(int* start, int* end) const override {
    if (edit_->hasSelectedText()) {
      *start = edit_->selectionStart();
      *end = edit_->selectionEnd();
    } else {
      *start = *end = edit_->cursorPosition();
    }
  }
  void SetSelection(int start, int end) override {
    // Qt wants a start and a length, so 2 to 5 becomes setSelection(2, 3).
    if (start == end) edit_->setCursorPosition(start);
    else edit_->setSelection(start, end - start);
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

TevQtEditKeyFilter::TevQtEditKeyFilter(QLineEdit* edit, TevEditKeyFilter* filter)
    : QObject(edit), edit_(edit), filter_(filter) {
  edit->installEventFilter(this);
}

bool TevQtEditKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || passing_ || !filter_ || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Shortcuts of the line edit (copy, paste, undo) stay its own.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  QtEditBox box(edit_);
  bool handled = false;
  auto process = [&] {
    if (handled) return;
    handled = true;
    // sendEvent comes back through this same filter; passing_ lets that second visit through
    // instead of offering the key again.
    passing_ = true;
    QCoreApplication::sendEvent(edit_, event);
    passing_ = false;
  };
  int virtualKey = TevVirtualKeyFromQt(key->key(), key->modifiers() & Qt::KeypadModifier);
  QString text = key->text();
  int character = 0;
  if (key->key() == Qt::Key_Backspace) character = TEV_VK_BACK;
  else if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 0x7F) character = text[0].unicode();
  if (!character) {
    filter_->OnKeyDown(box, virtualKey, process);
    return true;
  }
  // A typed key gets an empty callback here, so only OnChar can run the edit's own handling and
  // the character goes in once.
  filter_->OnKeyDown(box, virtualKey, [] {});
  filter_->OnChar(box, character, process);
  return true;
}
