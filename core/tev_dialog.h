#pragma once
// The base of the program's dialogs. Every dialog opens centred, can be
// drawn taller in its template than it is shown (control 19 marks where it
// ends), shows and reads doubles the one way the program writes numbers,
// and gives the keyboard focus back to the active drawing window when a
// modal run ends.
//
// It lives in core/, with the one-line input (core/input_dialog.h), rather
// than in the shell: the foundation's own helpers ask for numbers through
// them, and core/ may not depend on the shell.
#include <cstdint>
#include <memory>
#include <string>

#include "core/bitmap_button.h"
#include "core/typed_number.h"
#include "platform/dialog_window.h"

constexpr int TEV_DIALOG_CUT_MARKER = 19;

// Pictures of the OK and Cancel buttons, released and pressed.
constexpr int TEV_PICTURE_OK_UP = 12000;
constexpr int TEV_PICTURE_OK_DOWN = 12001;
constexpr int TEV_PICTURE_CANCEL_UP = 12002;
constexpr int TEV_PICTURE_CANCEL_DOWN = 12003;

class CTevDialog : public TevDialogHandler {
 public:
  CTevDialog(TevWindowHandle parent, unsigned templateId);
  ~CTevDialog() override;

  // Runs the dialog modally; returns the result it ended with (-1 when the
  // template does not exist).
  int RunModal();
  // Creates and shows the dialog modeless; false when it cannot be made.
  bool CreateModeless();

  // Fills the controls (DoDataExchange), cuts the dialog at its marker,
  // centres it on the screen and turns OK and Cancel into picture buttons.
  void OnInitDialog(TevDialogWindow& window) override;
  // Takes the controls' values (DoDataExchange) and ends with OK, unless a
  // number was refused.
  void OnOK(TevDialogWindow& window) override;
  // A click of OK starts the reads afresh.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Moves the thumb of a scroll-bar control by the scroll code.
  void OnVScroll(TevDialogWindow& window, int code, int pos, int id) override;
  void OnHScroll(TevDialogWindow& window, int code, int pos, int id) override;

  // Shows a double with up to ten decimals, trailing zeros removed, or
  // "inf" beyond +-9.999999999999999e49 (and for a NaN).
  void SetItemDouble(int id, double value);
  void SetItemDoubleFormat(int id, double value, const char* pattern);
  // Reads a double back from at most 127 characters, a decimal comma read
  // as the point. A text that is no number is refused, and so is an empty
  // box with refuseZero (else it reads as 0), and a number beyond the
  // drawing's range (no length, level or count a dialog takes reaches it):
  // the message, the focus into the box, *value as it was and false; after
  // one refusal the other reads of the same OK refuse quietly, so one
  // message is shown. With refuseZero a value within 1e-7 of zero leaves
  // *value as it was without a word.
  bool GetItemDouble(int id, double* value, bool refuseZero);
  // For a box where zero is a value but an empty box means nothing was
  // given (a wall's height): as above, the empty box refused.
  bool GetItemDoubleGiven(int id, double* value);
  // A whole number read the same way: an empty box reads as 0, a fraction
  // and a number beyond the drawing's range are refused.
  bool GetItemInt(int id, int32_t* value);
  // The same reads for a box whose own values are narrower than the
  // drawing's range (a size above zero, a count from one): a number outside
  // range is refused with the message that says what the box takes. A zero
  // kept quietly by refuseZero stays quiet.
  bool GetItemDouble(int id, double* value, bool refuseZero, const TevNumberRange& range);
  bool GetItemDoubleGiven(int id, double* value, const TevNumberRange& range);
  bool GetItemInt(int id, int32_t* value, const TevNumberRange& range);
  // Whether a read of the current OK was refused.
  bool Refused() const { return refused_; }
  // A button other than OK that reads the boxes begins its own reading.
  void BeginReading() { refused_ = false; }
  // Refuses the box: the message that it holds no number, the focus into
  // it; false.
  bool RefuseItem(int id);
  // Refuses the box's number for lying outside the range: the message that
  // says what the box takes, the focus into it; false.
  bool RefuseItemRange(int id, const TevNumberRange& range);
  // Exchanges a check box with a one-byte flag (0, 1, 2 indeterminate).
  void DdxCheckByte(bool save, int id, uint8_t* flag);
  void FocusItem(int id);

  unsigned TemplateId() const { return templateId_; }
  TevWindowHandle Parent() const { return parent_; }
  // The window while the dialog runs (or the modeless window); else null.
  TevDialogWindow* Window() const { return window_; }

 protected:
  // Moves values between the controls and the dialog's fields: save false
  // fills the controls, true reads them back.
  virtual void DoDataExchange(bool save) { (void)save; }

 private:
  void Scroll(TevDialogWindow& window, int code, int pos, int id);
  bool ReadDouble(int id, double* value, bool refuseZero, bool refuseEmpty, const TevNumberRange& range);
  // RefuseItem (RefuseItemRange) for a read of an OK: the later reads of
  // it refuse quietly.
  bool Refuse(int id);
  bool RefuseRange(int id, const TevNumberRange& range);

  unsigned templateId_;
  TevWindowHandle parent_;
  TevDialogWindow* window_ = nullptr;
  std::unique_ptr<TevDialogWindow> modeless_;
  CTevBitmapButton okButton_;
  CTevBitmapButton cancelButton_;
  bool refused_ = false;
};

// Why a number was refused: it is outside what its box takes.
std::string TevRangeMessage(const TevNumberRange& range);

// The text a double is shown with in a dialog ("%10.10f" trimmed, or "inf").
std::string TevDialogDoubleText(double value, const char* pattern = "%10.10f");
