#pragma once
// List box and combo box as the program's code sees them: the calls it makes
// on the desktop's controls. Plain C++; the desktop implementation lives in
// platform/qt, and TevStringListBox / TevStringComboBox below hold their
// entries in memory (tests and headless dialogs).
#include <string>
#include <vector>

constexpr int TEV_LB_ERR = -1;  // no such entry / nothing selected

class TevListBox {
 public:
  virtual ~TevListBox() = default;

  // Adds an entry (in sorted place when the control sorts); returns its
  // index, or a negative number when it could not be added.
  virtual int AddString(const std::string& text) = 0;
  // Inserts before index (-1: at the end, never sorted); returns the index.
  virtual int InsertString(int index, const std::string& text) = 0;
  // Removes an entry; returns the number left, or TEV_LB_ERR.
  virtual int DeleteString(int index) = 0;
  virtual void ResetContent() = 0;
  virtual int GetCount() const = 0;
  // The text of entry index; empty for an index out of range.
  virtual std::string GetText(int index) const = 0;
  // The selected entry, or TEV_LB_ERR.
  virtual int GetCurSel() const = 0;
  // Selects an entry (-1 clears the selection); TEV_LB_ERR when out of range.
  virtual int SetCurSel(int index) = 0;
  // First entry after start (-1: from the first) that begins with prefix,
  // ignoring ASCII case, searching round to the start; TEV_LB_ERR if none.
  virtual int FindString(int start, const std::string& prefix) const;
  // The same for an entry equal to text, ignoring ASCII case.
  virtual int FindStringExact(int start, const std::string& text) const;
};

class TevComboBox : public TevListBox {
 public:
  // The text of the edit part (of the selected entry for a drop-down list).
  virtual std::string GetWindowText() const = 0;
  virtual void SetWindowText(const std::string& text) = 0;
  // Selects the first entry that begins with prefix; its index or TEV_LB_ERR.
  int SelectString(int start, const std::string& prefix);
};

// Entries kept in memory, with the sorting and selection rules of the
// desktop's controls.
class TevStringListBox : public TevListBox {
 public:
  explicit TevStringListBox(bool sorted = false) : sorted_(sorted) {}
  int AddString(const std::string& text) override;
  int InsertString(int index, const std::string& text) override;
  int DeleteString(int index) override;
  void ResetContent() override;
  int GetCount() const override { return static_cast<int>(items_.size()); }
  std::string GetText(int index) const override;
  int GetCurSel() const override { return selection_; }
  int SetCurSel(int index) override;

 protected:
  std::vector<std::string> items_;
  bool sorted_;
  int selection_ = TEV_LB_ERR;
};

class TevStringComboBox : public TevComboBox {
 public:
  // editable: a drop-down with an edit part; otherwise a drop-down list.
  explicit TevStringComboBox(bool sorted = false, bool editable = false)
      : list_(sorted), editable_(editable) {}
  int AddString(const std::string& text) override { return list_.AddString(text); }
  int InsertString(int index, const std::string& text) override {
    return list_.InsertString(index, text);
  }
  int DeleteString(int index) override { return list_.DeleteString(index); }
  void ResetContent() override;
  int GetCount() const override { return list_.GetCount(); }
  std::string GetText(int index) const override { return list_.GetText(index); }
  int GetCurSel() const override { return list_.GetCurSel(); }
  int SetCurSel(int index) override;
  std::string GetWindowText() const override;
  void SetWindowText(const std::string& text) override;

 private:
  TevStringListBox list_;
  bool editable_;
  std::string edit_;
};
