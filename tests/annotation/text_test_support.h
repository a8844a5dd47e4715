#pragma once
// A font service for the text tests: every character is half an em wide,
// so a text of n characters at height h is n·h/2 metres long.
#include "core/utf8_text.h"
#include "platform/font_service.h"

class HalfEmFonts : public TevFontService {
 public:
  HalfEmFonts() { TevSetFontService(this); }
  ~HalfEmFonts() override { TevSetFontService(nullptr); }
  TevTextExtent TextExtent(const TevFontFace&, int pixelHeight, const std::string& text, int count) override {
    double chars = count < 0 ? double(TevUtf8Length(text)) : double(count);
    return {chars * pixelHeight / 2.0, double(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};
