/*
 * Attaching stores a character set or a mask and registers the object as the key filter of one
 * edit box. From then on both key events go through Filtered, which saves the text and selection,
 * lets the box apply the key and restores both when the check fails. Typed characters are tested
 * against the set or, without one, the mask; key presses get only the test of the digits before
 * the point. SetValue and GetValue carry the number to and from the attached box.
 */
#include "controls/number_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"
#include "core/typed_number.h"
#include "platform/user_interface.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kPointOrDelete = 46;  // the character "." and the Delete key alike
constexpr unsigned kSimpleBeep = 0xFFFFFFFF;
constexpr const char* kSeparators = ".,";

double ReadNumber(const std::string& text) { return TevReadTypedNumber(text).value; }

std::string WithoutLeadingMinus(const std::string& text) {
  return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

}  // namespace

// The window is not touched here: a dialog's edits live in the dialog
// object, which outlives the window of its modal run.
CTevEdit::~CTevEdit() = default;

void CTevEdit::Detach() {
  if (dialog_) dialog_->SetItemKeyFilter(id_, nullptr);
  dialog_ = nullptr;
}

bool CTevEdit::Attach(TevDialogWindow& parent, int id) {
  // Tested first, so a missing box leaves an earlier attachment in place.
  if (!parent.HasItem(id)) return false;
  // One object filters one box, so the earlier box is released before the new one is taken.
  if (dialog_) dialog_->SetItemKeyFilter(id_, nullptr);
  dialog_ = &parent;
  id_ = id;
  parent.SetItemKeyFilter(id, this);
  return true;
}

bool CTevEdit::SubclassWithCharSet(TevDialogWindow& parent, int id, const std::string& chars) {
  allowed_ = chars.substr(0, kMaxPattern);
  return Attach(parent, id);
}

bool CTevEdit::SubclassWithMask(TevDialogWindow& parent, int id, const std::string& mask, double minimum,
                                double maximum) {
  mask_ = mask.substr(0, kMaxPattern);
  minimum_ = minimum;
  maximum_ = maximum;
  size_t point = mask_.find('.');
  // The mask "999.99" has its point at index 3 and 6 characters, which gives 3 digits before and 6
  // - 3 - 1 = 2 after. A mask without a point allows whole numbers only.
  digitsBefore_ = static_cast<int>(point == std::string::npos ? mask_.size() : point);
  digitsAfter_ = point == std::string::npos ? 0 : static_cast<int>(mask_.size()) - digitsBefore_ - 1;
  return Attach(parent, id);
}

void CTevEdit::SetValue(double value) {
  if (!dialog_) return;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", digitsBefore_, digitsAfter_, value);
  std::string shown(text);
  // The width in the format pads short numbers with blanks on the left: 5 with the mask "999.99"
  // prints as "5.00", but 5 with "99999" gets four blanks.
  shown.erase(0, shown.find_first_not_of(' '));
  TevTrimNumberText(shown);
  dialog_->SetItemText(id_, shown);
}

double CTevEdit::GetValue() const {
  return dialog_ ? ReadNumber(dialog_->ItemText(id_).substr(0, 127)) : 0;
}

template <class Check>
void CTevEdit::Filtered(TevEditBox& box, const std::function<void()>& process, Check check) {
  std::string saved = box.Text().substr(0, 255);
  // Kept in members, not locals, because MaskCheck places the caret from them.
  box.GetSelection(&selStart_, &selEnd_);
  process();
  // An accepting check may have changed the text itself, as MaskCheck does; that text stays.
  if (check(box.Text())) return;
  box.SetText(saved);
  box.SetSelection(selStart_, selEnd_);
  TevUI().Beep(kSimpleBeep);
}

bool CTevEdit::PointCheck(const std::string& text, int key) const {
  // Only these keys are tested here, as removing a point can join the digits on both sides. With
  // the mask "999.99", deleting the point of "123.45" leaves "12345", five digits where three are
  // allowed, and is undone.
  if ((key != kPointOrDelete && key != ',' && key != kBackspace) || mask_.empty()) return true;
  std::string digits = WithoutLeadingMinus(text);
  size_t point = digits.find_first_of(kSeparators);
  return static_cast<int>(point == std::string::npos ? digits.size() : point) <= digitsBefore_;
}

bool CTevEdit::MaskCheck(TevEditBox& box, const std::string& text, int character) {
  if (!PointCheck(text, character)) return false;
  double v = ReadNumber(text);
  // The limits give way a little so that rounding does not refuse a limit itself: a maximum of 100
  // accepts up to about 100.00001. The test runs on every keystroke, so unfinished numbers must
  // lie in the range too.
  if (v < minimum_ - (1e-7 + 1e-7 * std::fabs(minimum_)) || v > maximum_ + (1e-7 + 1e-7 * std::fabs(maximum_)))
    return false;
  bool digit = character >= '0' && character <= '9';
  if (!digit && character != kBackspace && character != '-' && character != '.' && character != ',') return false;
  auto points = std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; });
  if ((digitsAfter_ == 0 && points > 0) || points > 1) return false;
  std::string u = WithoutLeadingMinus(text);
  size_t k = u.find_first_of(kSeparators);
  if (k != std::string::npos)
    return static_cast<int>(k) <= digitsBefore_ && static_cast<int>(u.size() - k - 1) <= digitsAfter_;
  // The minus sign was taken off above, so it uses up none of the mask's digits.
  if (static_cast<int>(u.size()) <= digitsBefore_) return true;
  if (digitsAfter_ == 0) return false;
  // One digit too many before the point: the point goes in before it.
  std::string withPoint = text.substr(0, text.size() - 1) + "." + static_cast<char>(character);
  box.SetText(withPoint);
  // The saved caret dates from before the key and has to pass both the point and the digit. With
  // the mask "999.99" and a maximum of 5000, typing 4 after "123" gives "123.4", and the caret
  // goes from 3 to 5.
  box.SetSelection(selStart_ + 2, selEnd_ + 2);
  return true;
}

void CTevEdit::OnChar(TevEditBox& box, int character, const std::function<void()>& process) {
  Filtered(box, process, [&](const std::string& text) {
    // A character set takes precedence: when both are stored, the mask is not consulted for typed
    // characters.
    if (!allowed_.empty()) return character == kBackspace || allowed_.find(static_cast<char>(character)) != std::string::npos;
    if (!mask_.empty()) return MaskCheck(box, text, character);
    return true;
  });
}

void CTevEdit::OnKeyDown(TevEditBox& box, int key, const std::function<void()>& process) {
  Filtered(box, process, [&](const std::string& text) { return PointCheck(text, key); });
}
