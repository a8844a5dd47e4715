#pragma once
// A multi-line text of a drawing: a string whose lines are parted by
// carriage returns, drawn in a font record at a height in metres, turned by
// the plan angle, the lines a fixed spacing apart. Texts are not tied to
// nodes. While a text is typed in place it keeps a small display state
// (caret, erasing of the last character or of the whole text) so that the
// screen follows each key without a full redraw.
#include <array>
#include <string>
#include <vector>

#include "core/log_font.h"
#include "model/binary_file.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/general_settings.h"

class TevDrawing;

class TEV_TEXT_ENTITY : public TEV_ENTITY {
 public:
  // An empty text at (0, 0) in the default font with the current text
  // height, line spacing and primitive colour, on layer "0".
  explicit TEV_TEXT_ENTITY(TevDrawing* drawing);
  // Reads a text's binary record; null (file marked failed) when it is bad.
  static TEV_TEXT_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  void ReadGpd(const GPD_FILE& gpd);

  // -- the text
  const std::string& Text() const { return text_; }
  // Replaces the string; the line-break count follows it.
  void SetText(const std::string& text);
  // The lines of the string (one, empty, for an empty string).
  std::vector<std::string> Lines() const;
  int LineBreaks() const { return lineBreaks_; }
  const TevLogFont& Font() const { return font_; }
  void SetFont(const TevLogFont& font) { font_ = font; }
  double Height() const { return height_; }
  void SetHeight(double height) { height_ = height; }
  double LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(double spacing) { lineSpacing_ = spacing; }

  // -- typing in place (the text drawing mode)
  // Appends one character (a code point; 13 starts a new line).
  void Type(int code);
  // Takes off the last character, and with a line break also the character
  // before it; false for an empty text.
  bool RemoveLast();
  // Takes off a trailing line break; false when there is none.
  bool RemoveTrailingBreak();
  void SetCaret(bool shown) { caret_ = shown; }
  bool CaretShown() const { return caret_; }
  void SetEraseLast(bool erase) { eraseLast_ = erase; }
  // Draws the whole text, caret included, in the background colour.
  void EraseAll(TevDrawingView& out);

  // The box corners: top and bottom of the start, bottom and top of the end.
  void ComputeCorners();
  const std::array<GeoPoint2, 4>& Corners() const { return corners_; }

  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // Texts may lie on one another.
  // The text's direction turns with its points.
  void Transform(const GeoAffine2& map) override;
  void Rebuild(TevRebuild step) override {
    if (step != TevRebuild::Own) ComputeExtents();
  }
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Reference, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;
  // A text with every stored field unlike its default.
  static TEV_TEXT_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, after the common record (model/entity_fields.h).
  // The keyword record keeps the font as its face and style keys and the
  // string with its line breaks as byte 5, in front of these keys; the
  // string decides the line count whatever a record says.
  template <class Self, class V>
  static void Fields(Self& t, V& v) {
    using Aids = TevDrawingAidsSettings;
    v(t.font_, {.setting = Aids::TextFont});
    v(t.text_, {.maxStoredBytes = TEV_FILE_MAX_STRING});  // a free text, not a label
    v(t.eraseLast_, {});
    v(t.lineBreaks_, {.key = "LINECOUNT"});
    v(t.height_, {.key = "HEIGHT", .setting = Aids::TextHeight});
    v(t.caret_, {});
    v(t.eraseAll_, {});
    v(t.caretAt_, {});
    v(t.lineSpacing_, {.key = "LINESPACE", .setting = Aids::LineSpacing});
  }

 private:
  struct FromRecord {};
  TEV_TEXT_ENTITY(TevDrawing* drawing, FromRecord);
  // Draw, or with erasingAll the whole text in the background colour;
  // either way the typing display moves on (last character, caret).
  void DrawTyping(TevDrawingView& out, bool erasingAll);
  void DrawLine(TevDrawingView& out, const std::string& line, int index, int colorIndex) const;
  void DrawCaret(TevDrawingView& out, const GeoPoint2& at, int colorIndex) const;
  GeoPoint2 LineOrigin(int index) const;
  void UpdateCaret(const std::string& lastLine, int index);
  void RememberLastCharacter();

  TevLogFont font_;
  std::string text_;
  bool eraseLast_ = false;
  int32_t lineBreaks_ = 0;
  double height_ = 0.5;
  bool caret_ = false;
  std::array<GeoPoint2, 4> corners_{};
  bool eraseAll_ = false;    // as stored
  std::string lastCharacter_;  // one UTF-8 character, or empty
  GeoPoint2 caretAt_{0, 0};
  double lineSpacing_ = 0.2;
};

// The carriage returns of a text: its lines less one.
int TevCountLineBreaks(const std::string& text);

// Registers the text's binary and keyword readers and its settings dialog
// hook.
void TevRegisterTextEntity();
