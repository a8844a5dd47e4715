#pragma once
// A one-line text label the program draws itself: the "X = " and "Y = "
// labels that drawing modes put on the mode settings bar. It paints its
// text on the button face inside a sunken frame, and repaints only when
// its text changes.
#include <functional>
#include <string>

#include "platform/owner_draw.h"

// The most bytes of text a gadget keeps (cut at a whole UTF-8 character).
constexpr size_t TEV_TEXT_GADGET_BYTES = 255;

class CTevTextGadget final : public TevOwnerDraw {
 public:
  CTevTextGadget() = default;

  // Keeps a copy of the text and repaints when it differs from the shown one.
  void SetText(const std::string& text);
  // The string-table text of the id.
  void SetTextId(int stringId);
  const std::string& Text() const { return text_; }
  // Whoever shows the gadget tells it how to ask for a repaint.
  void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

  // The text at (3, 4) in a font as tall as the client less 6 pixels,
  // clipped to the client less its right and bottom pixel, on the face
  // colour; then the sunken frame: white right and bottom, black left and
  // top.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 private:
  std::string text_;
  std::function<void()> repaint_;
};
