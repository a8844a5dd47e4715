/*
 * Adapters that let the program's list and combo box interfaces drive widgets made elsewhere. They
 * keep no copy of the entries: counts, texts and selection are read from the widget at each call.
 */
#pragma once
// The list and combo box interfaces on Qt's widgets.
#include "platform/list_controls.h"

class QComboBox;
class QListWidget;

// The widget is borrowed: it is not deleted here and must outlive the adapter.
class TevQtListBox final : public TevListBox {
 public:
  TevQtListBox(QListWidget* widget, bool sorted) : widget_(widget), sorted_(sorted) {}
  int AddString(const std::string& text) override;
  int InsertString(int index, const std::string& text) override;
  int DeleteString(int index) override;
  void ResetContent() override;
  int GetCount() const override;
  std::string GetText(int index) const override;
  int GetCurSel() const override;
  int SetCurSel(int index) override;

 private:
  QListWidget* widget_;
  // Heeded by AddString alone; InsertString puts a text where it is told, even out of order.
  bool sorted_;
};

class TevQtComboBox final : public TevComboBox {
 public:
  TevQtComboBox(QComboBox* widget, bool sorted) : widget_(widget), sorted_(sorted) {}
  int AddString(const std::string& text) override;
  int InsertString(int index, const std::string& text) override;
  int DeleteString(int index) override;
  void ResetContent() override;
  int GetCount() const override;
  std::string GetText(int index) const override;
  int GetCurSel() const override;
  int SetCurSel(int index) override;
  std::string GetWindowText() const override;
  void SetWindowText(const std::string& text) override;

 private:
  // Borrowed, as in the list box.
  QComboBox* widget_;
  bool sorted_;
};
