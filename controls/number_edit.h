#pragma once
// The edit box of the dialogs for numbers: it filters typing. Each key is
// first applied as the box would apply it and the result checked; a refused
// key is undone (text and selection as before) and the computer beeps.
// With a set of allowed characters only those (and backspace) can be typed;
// with a numeric mask such as "999.99" the box keeps a number between a
// minimum and a maximum with at most the mask's digits before and after the
// point, putting the point in by itself when a digit too many is typed.
// The decimal comma is the point's equal wherever the point is taken.
#include <string>

#include "platform/dialog_window.h"

// The character sets the dialogs use.
constexpr const char* TEV_CHARS_SIGNED = "0123456789.,-";
constexpr const char* TEV_CHARS_UNSIGNED = "0123456789.,";
constexpr const char* TEV_CHARS_WHOLE = "0123456789";
constexpr const char* TEV_CHARS_EITHER_SIGN = "0123456789+-.,";

class CTevEdit final : public TevEditKeyFilter {
 public:
  // Sets and masks are at most this long; longer ones are cut.
  static constexpr size_t kMaxPattern = 49;

  CTevEdit() = default;
  // Leaves the box alone: the dialog's window is gone by then, and a
  // window that lives on must be given its box back with Detach first.
  ~CTevEdit() override;
  CTevEdit(const CTevEdit&) = delete;
  CTevEdit& operator=(const CTevEdit&) = delete;

  // Attaches the filter to the parent's edit box of that id; false when
  // there is none. An empty set leaves the box unfiltered.
  bool SubclassWithCharSet(TevDialogWindow& parent, int id, const std::string& chars);
  bool SubclassWithMask(TevDialogWindow& parent, int id, const std::string& mask, double minimum,
                        double maximum);

  // Gives the box back its plain typing.
  void Detach();

  // Shows the value with the mask's digits, trailing zeros and a bare point
  // dropped.
  void SetValue(double value);
  // The text read as a number; 0 for a text that is none.
  double GetValue() const;

  void OnKeyDown(TevEditBox& box, int key, const std::function<void()>& process) override;
  void OnChar(TevEditBox& box, int character, const std::function<void()>& process) override;

  int DigitsBefore() const { return digitsBefore_; }
  int DigitsAfter() const { return digitsAfter_; }

 private:
  bool Attach(TevDialogWindow& parent, int id);
  // Runs process and keeps its result only when check accepts it.
  template <class Check>
  void Filtered(TevEditBox& box, const std::function<void()>& process, Check check);
  bool PointCheck(const std::string& text, int key) const;
  bool MaskCheck(TevEditBox& box, const std::string& text, int character);

  std::string allowed_;
  std::string mask_;
  double minimum_ = 0, maximum_ = 0;
  int digitsBefore_ = 0, digitsAfter_ = 0;
  int selStart_ = 0, selEnd_ = 0;
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
};
