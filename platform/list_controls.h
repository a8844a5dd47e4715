#pragma once
// List box and combo box as the program's code sees them: the few calls it
// makes on the desktop's controls. Plain C++; the desktop implementation
// lives in platform/qt, test implementations with the tests.
#include <string>

class TevListBox {
 public:
  virtual ~TevListBox() = default;

  // Adds an entry (in sorted place when the control sorts); returns its
  // index, or a negative number when it could not be added.
  virtual int AddString(const std::string& text) = 0;
  virtual int GetCount() const = 0;
  // The text of entry index; empty for an index out of range.
  virtual std::string GetText(int index) const = 0;
};

class TevComboBox {
 public:
  virtual ~TevComboBox() = default;

  // As the list box's: index of the new entry, or a negative number.
  virtual int AddString(const std::string& text) = 0;
  virtual int GetCount() const = 0;
  virtual std::string GetText(int index) const = 0;
};
