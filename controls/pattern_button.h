#pragma once
// The hatch pattern buttons of the settings dialogs. CTevPatternButton
// shows how an element's cut face is hatched (a pattern 25000 to 25061 in a
// foreground colour on a background colour) and opens the pattern picker
// when clicked; CDrawablePatternButton is one swatch of the picker, or its
// active-pattern preview.
#include <array>
#include <cstdint>

#include "platform/dialog_window.h"

constexpr int32_t TEV_PATTERN_DEFAULT = 25001;
constexpr int TEV_PATTERN_COUNT = 62;
constexpr int TEV_PATTERN_FIRST = 25000;

// Fills rect with the pattern whose number is the low 16 bits of pattern
// (0 bits in fore, 1 bits in back) and outlines it one pixel wide in black,
// as a rectangle drawn with a pattern brush and the default pen. A number
// that names no pattern fills with the background colour.
void TevDrawPatternRect(TevCanvas& canvas, const TevRect& rect, int32_t pattern, TevColor fore,
                        TevColor back);

class CTevPatternButton : public TevOwnerDraw {
 public:
  CTevPatternButton() = default;

  // Takes over the dialog's owner-drawn button; the pattern becomes 25001.
  // The caller then sets pattern and colours from its settings.
  void Attach(TevDialogWindow& dialog, int id);
  // The three values, each repainting the button.
  void Set(int32_t pattern, int32_t foreground, int32_t background);
  int32_t Pattern() const { return pattern_; }
  int32_t Foreground() const { return foreground_; }
  int32_t Background() const { return background_; }

  // The whole client area in the pattern, framed; no focus or pressed look.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

  // The settings dialogs' protocol on a click: the picker opens with its
  // colour controls and the button's three values; OK takes them back; the
  // button is repainted whatever the result. True when OK was pressed.
  bool ChooseWithPicker(TevDialogWindow& dialog);

 private:
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  int32_t pattern_ = TEV_PATTERN_DEFAULT;
  int32_t foreground_ = 0;
  int32_t background_ = 7;
};

class CTevPatternSelectionDlg;

// A swatch of the pattern picker (control id = pattern number) or its
// active-pattern button, which shows the pattern chosen so far.
class CDrawablePatternButton : public TevOwnerDraw {
 public:
  CDrawablePatternButton() = default;

  // Takes over the picker's control. A swatch shows its own id in colour
  // 500 on colour 7; the active button its active pattern in its colours.
  void Attach(CTevPatternSelectionDlg& owner, TevDialogWindow& dialog, int id, int32_t pattern,
              int32_t colour, int32_t background, bool active);
  void Detach();

  void SetActivePattern(int32_t pattern) { activePattern_ = pattern; }
  void SetColour(int32_t colour) { colour_ = colour; }
  void SetBackground(int32_t background) { background_ = background; }
  int32_t ActivePattern() const { return activePattern_; }
  int32_t PatternId() const { return patternId_; }
  int32_t Colour() const { return colour_; }
  int32_t Background() const { return background_; }

  // The pattern in the button's colour; swatches on colour 7, the active
  // button on its background colour; a held-down swatch framed inside in
  // colour 1.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  // A press on a swatch makes its pattern the picker's choice.
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;

 private:
  CTevPatternSelectionDlg* owner_ = nullptr;
  TevDialogWindow* dialog_ = nullptr;
  bool active_ = false;
  int32_t activePattern_ = TEV_PATTERN_DEFAULT;
  int32_t patternId_ = 0;
  int32_t colour_ = 500;
  int32_t background_ = 7;
};

// Detaches the picker's 62 swatches from its window, element by element;
// the array itself belongs to the picker.
void TevDestroyPatternButtons(std::array<CDrawablePatternButton, TEV_PATTERN_COUNT>& buttons);
