#pragma once
// The class lists of a settings dialog: fill a drop-down list with the
// concrete or steel class names, read the chosen class back and select a
// class. The list is reached through TevClassList, which the dialog that
// uses these implements on its control; no dialog of the program does yet.
#include <string>

class TevClassList {
 public:
  virtual ~TevClassList() = default;
  virtual void AddString(const std::string& text) = 0;
  // The control's text, at most 255 characters.
  virtual std::string Text() const = 0;
  // Selects the first entry, from the start of the list, that begins with
  // the text (a select-string search); false, nothing selected, when none.
  virtual bool SelectString(const std::string& text) = 0;
};

// "C14" ... "C50" in order.
void TevFillConcreteCombo(TevClassList& list);
// 14 ... 50 for an exact class name; 14 for any other text.
int TevReadConcreteCombo(const TevClassList& list);
// Selects the class's name; a number outside the table selects nothing.
void TevSelectConcreteCombo(TevClassList& list, int classNumber);
// The same for "S220", "S420" and "S500"; an unknown text reads as 220.
void TevFillSteelCombo(TevClassList& list);
int TevReadSteelCombo(const TevClassList& list);
void TevSelectSteelCombo(TevClassList& list, int classNumber);
