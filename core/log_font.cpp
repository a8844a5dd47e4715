/*
 * Fills font records with defaults and a face name, and derives the canvas font from a record.
 */
#include "core/log_font.h"

#include <cstring>

#include "core/utf8_text.h"

void TevInitLogFont(TevLogFont* font) {
  *font = TevLogFont{};
  font->height = 26;
  font->weight = 400;
  font->charSet = 162;        // Turkish
  font->outPrecision = 4;     // TrueType
  font->quality = 6;
  font->pitchAndFamily = 18;  // variable pitch, roman family
  TevSetFaceName(font, "Times New Roman");
}

void TevSetFaceName(TevLogFont* font, const std::string& name) {
  TevCopyUtf8Bounded(font->faceName, sizeof font->faceName, name);
}

TevCanvasFont TevCanvasFontOf(const TevLogFont& font) {
  TevCanvasFont out;
  // strnlen stops at the array's end, so 32 name bytes without a NUL are not overrun.
  out.face.assign(font.faceName, strnlen(font.faceName, sizeof font.faceName));
  out.height = font.height;
  out.weight = font.weight;
  out.italic = font.italic != 0;
  out.underline = font.underline != 0;
  out.strikeOut = font.strikeOut != 0;
  return out;
}
