#pragma once
// A dialog built from a resource template with Qt widgets, laid out in
// dialog units from the fixed base unit, reporting to its handler. A
// template without a caption is a borderless pop-up (the colour palette).
#include <QDialog>
#include <map>
#include <memory>

#include "platform/dialog_window.h"
#include "platform/resource_script.h"

class QAbstractSlider;
class QButtonGroup;
class QTimer;
class QWidget;

class TevQtEditKeyFilter;

class TevQtDialogWindow final : public QDialog, public TevDialogWindow {
 public:
  TevQtDialogWindow(const TevDialogTemplate& dialog, TevDialogHandler& handler, QWidget* parent);
  ~TevQtDialogWindow() override;

  // Runs the handler's initialisation; the signals of the controls reach
  // the handler only from then on.
  void Initialise();
  // The widget of a control; null when the dialog has none of that id.
  QWidget* ItemWidget(int id) const { return Widget(id); }

  int TemplateId() const override { return templateId_; }
  bool HasItem(int id) const override { return items_.count(id) != 0; }
  std::string ItemText(int id) const override;
  void SetItemText(int id, const std::string& text) override;
  void LimitText(int id, int maxChars) override;
  int CheckState(int id) const override;
  void SetCheck(int id, int state) override;
  bool IsItemEnabled(int id) const override;
  void EnableItem(int id, bool enable) override;
  bool IsItemVisible(int id) const override;
  void ShowItem(int id, bool show) override;
  void FocusItem(int id) override;
  TevListBox* ListBox(int id) override;
  TevComboBox* ComboBox(int id) override;
  TevTableControl* Table(int id) override;
  int ScrollPos(int id) const override;
  void SetScrollPos(int id, int pos) override;
  void ScrollRange(int id, int* minimum, int* maximum) const override;
  void SetScrollRange(int id, int minimum, int maximum) override;
  TevRect WindowRect() const override;
  TevRect ItemRect(int id) const override;
  void MoveWindow(const TevRect& rect) override;
  TevRect ScreenRect() const override;
  void SetTitle(const std::string& title) override;
  void EndDialog(int result) override;
  bool Ended() const override { return ended_; }
  int Result() const override { return result_; }
  void ClickItem(int id) override;
  void SetButtonPictures(int id, int released, int pressed) override;
  TevWindowHandle Handle() const override;
  void SetItemDrawer(int id, TevOwnerDraw* drawer) override;
  void RedrawItem(int id) override;
  void SetItemKeyFilter(int id, TevEditKeyFilter* filter) override;
  void SetItemBackground(int id, bool own, TevColor color) override;
  void MoveItem(int id, const TevRect& rect) override;
  void EnableWindow(bool enable) override { setEnabled(enable); }
  bool IsWindowEnabled() const override { return isEnabled(); }
  void MinimizeWindow(bool minimize) override;
  bool IsWindowMinimized() const override { return isMinimized(); }
  void FocusWindow() override;
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;
  // The handler hears nothing more (it is going away before the window).
  void Detach();

 protected:
  // Enter and Escape come to the handler as OK and Cancel clicks.
  void accept() override;
  void reject() override;
  // Enter with no default push button is OK, as in a dialog whose default
  // is its OK button (the picture buttons are never Qt's default).
  void keyPressEvent(QKeyEvent* event) override;
  // A press on the face (labels and frames pass it on) goes to the handler.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Item {
    QWidget* widget = nullptr;
    unsigned style = 0;
    bool manualCheck = false;  // a check box or radio button the program sets itself
    TevQtEditKeyFilter* keyFilter = nullptr;  // owned by its line edit
    std::unique_ptr<TevListBox> list;
    std::unique_ptr<TevComboBox> combo;
    std::unique_ptr<TevTableControl> table;
  };
  QWidget* Widget(int id) const;
  void AddControl(const TevDialogControl& control, QButtonGroup*& radioGroup);
  void Connect(int id, Item& item);
  void Command(int id, int notification);
  void Scrolled(int id, QAbstractSlider* bar, int action);

  TevDialogHandler& handler_;
  int templateId_;
  std::map<int, Item> items_;
  std::map<int, QTimer*> timers_;  // children of the dialog
  bool live_ = false;
  bool ended_ = false;
  int result_ = 0;
};
