/*
 * Reads and writes a font record inside a settings block, and checks the bounds of field access.
 * The header's typed accessors get their bytes through At, so a bad offset stops the program
 * before memory is touched.
 */
#include "model/byte_block.h"

#include <cstdlib>
#include <cstdio>

// Compares the width with the room left after offset instead of adding the two, so a huge offset
// cannot wrap round: in 60 bytes, offset 58 with width 4 fails as 4 > 2.
uint8_t* TevByteView::At(size_t offset, size_t width) const {
  // A field outside its block is a programming error in a layout table;
  // stop at once rather than touch another record's bytes.
  if (offset > size_ || width > size_ - offset) {
    std::fprintf(stderr, "settings field %zu+%zu outside a block of %zu bytes\n", offset, width, size_);
    std::abort();
  }
  return data_ + offset;
}

TevLogFont TevByteView::Font(size_t offset) const {
  const uint8_t* b = At(offset, TEV_LOGFONT_BYTES);
  TevLogFont font;
  TevByteView view(const_cast<uint8_t*>(b), TEV_LOGFONT_BYTES);
  font.height = view.Int(0);
  font.width = view.Int(4);
  font.escapement = view.Int(8);
  font.orientation = view.Int(12);
  font.weight = view.Int(16);
  uint8_t* bytes[] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                      &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
  for (int i = 0; i < 8; ++i) *bytes[i] = b[20 + i];
  std::memcpy(font.faceName, b + 28, 32);
  // A name filling all 32 bytes has no NUL of its own; its last byte gives way to one.
  font.faceName[31] = '\0';
  return font;
}

void TevByteView::SetFont(size_t offset, const TevLogFont& font) {
  TevByteView view(At(offset, TEV_LOGFONT_BYTES), TEV_LOGFONT_BYTES);
  view.SetInt(0, font.height);
  view.SetInt(4, font.width);
  view.SetInt(8, font.escapement);
  view.SetInt(12, font.orientation);
  view.SetInt(16, font.weight);
  const uint8_t bytes[] = {font.italic,       font.underline,     font.strikeOut, font.charSet,
                           font.outPrecision, font.clipPrecision, font.quality,   font.pitchAndFamily};
  std::memcpy(view.Data() + 20, bytes, 8);
  std::memcpy(view.Data() + 28, font.faceName, 32);
}
