#pragma once
// The keep-alignment switch: while the object edit applies one edited
// setting to several walls, beams or continuous foundations that share one
// reference line, it turns the switch on, and a member taking the current
// settings then keeps its axis on its left face, in its middle or on its
// right face for the new thickness. Off outside such an edit.
bool TevKeepAlignment();
void TevSetKeepAlignment(bool on);

// Turns the switch on for the length of a scope and off again after it.
class TevKeepAlignmentScope {
 public:
  explicit TevKeepAlignmentScope(bool on) { TevSetKeepAlignment(on); }
  ~TevKeepAlignmentScope() { TevSetKeepAlignment(false); }
  TevKeepAlignmentScope(const TevKeepAlignmentScope&) = delete;
  TevKeepAlignmentScope& operator=(const TevKeepAlignmentScope&) = delete;
};
