#pragma once
// What the beam and continuous foundation settings dialogs do alike: the
// alignment radios that set the offset from the width, the name box that
// holds a member's name or the drawing's naming counter of the kind, and
// the label fonts taken from font buttons.
#include <cstdint>
#include <string>

#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/log_font.h"
#include "model/member_alignment.h"

class CTevDialog;
class TevDialogWindow;
class TevDrawing;

// What a typed name is read to before it is cut to an entity's name.
constexpr size_t TEV_MEMBER_NAME_TYPED_CHARS = 28;

// The four alignment radios with the width box they follow and the offset
// box they fill.
class TevMemberAlignmentChoice {
 public:
  struct Ids {
    int top, bottom, middle, defined, width, offset;
  };
  TevMemberAlignmentChoice(CTevDialog& dialog, Ids ids) : dialog_(dialog), ids_(ids) {}

  // Takes the stored band: the choice it means is checked and the offset
  // shown.
  void Start(double width, double offset);
  // A radio click or a change of the width; false for other commands.
  bool OnCommand(int id, int notification);
  // Reads the width (zero included) and, by the choice, sets and shows the
  // offset, or reads the typed one. A text that is no number yet leaves
  // the value as it was.
  void Refresh();

  TevMemberAlignment Choice() const { return choice_; }
  double Width() const { return width_; }
  double Offset() const { return offset_; }

 private:
  void Check();

  CTevDialog& dialog_;
  Ids ids_;
  TevMemberAlignment choice_ = TEV_MEMBER_ALIGN_TOP;
  double width_ = 0;
  double offset_ = 0;
};

// The name box: an edited member's whole name (the prefix label emptied),
// or the number of the next member of the kind behind its prefix.
class TevMemberNameBox {
 public:
  // name null: the box shows the drawing's counter and takes counterChars.
  TevMemberNameBox(std::string* name, TevDrawing* drawing, int counter) : name_(name), drawing_(drawing), counter_(counter) {}

  void Show(TevDialogWindow& window, int prefixId, int nameId, const char* counterChars);
  // Reads the counter before anything is stored; false when it was
  // refused.
  bool Read(CTevDialog& dialog, int nameId);
  // The name, upper-cased and cut to an entity's name, or the counter.
  void Store(TevDialogWindow& window, int nameId);

 private:
  std::string* name_;
  TevDrawing* drawing_;
  int counter_;
  int32_t next_ = 0;
  CTevEdit edit_;
};

// The button's face and style over the stored font: the label's height is
// a setting of its own, so the size stays.
TevLogFont TevButtonFontKeepingSize(const CTevFontButton& button, const TevLogFont& before);
