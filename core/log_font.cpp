#include "core/log_font.h"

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
