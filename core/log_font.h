#pragma once
// A font description in the 60-byte layout the program's files store: five
// 32-bit numbers, eight single bytes and a 32-byte face name (UTF-8, cut at
// a character boundary, NUL-terminated).
#include <cstdint>
#include <string>

#include "platform/canvas.h"

struct TevLogFont {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  char faceName[32] = {};

  bool operator==(const TevLogFont&) const = default;
};

constexpr int TEV_LOGFONT_BYTES = 60;

// The program's default text font: 26 high, weight 400, Turkish character
// set, TrueType, "Times New Roman".
void TevInitLogFont(TevLogFont* font);

// Stores a face name, cut at a character boundary to fit with its NUL.
void TevSetFaceName(TevLogFont* font, const std::string& name);

// The font a canvas writes with for the record: face, height, weight and
// the style flags (width, angles and character set are the record's own).
TevCanvasFont TevCanvasFontOf(const TevLogFont& font);
