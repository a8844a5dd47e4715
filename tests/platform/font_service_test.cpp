// The font service's advances of a text by character, for a service that
// only measures whole texts: each character (a lead byte and the
// continuation bytes after it) measured alone.
#include "platform/font_service.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels for each byte of a text; no face behind an empty name.
class ByteWideFonts final : public TevFontService {
 public:
  TevTextExtent TextExtent(const TevFontFace& face, int pixelHeight, const std::string& text, int) override {
    if (face.name.empty()) return {};
    return {10.0 * static_cast<double>(text.size()), static_cast<double>(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

TEST(FontService, AdvancesGoCharacterByCharacter) {
  ByteWideFonts fonts;
  TevFontFace face{"Serif"};
  struct Case {
    const char* text;
    std::vector<double> advances;
  };
  const Case cases[] = {
      {"", {}},
      {"Ab", {10, 10}},
      {"I\xC5\x9F\r", {10, 20, 10}},                           // "Iş" and a line break
      {"\xE2\x82\xAC\xF0\x9D\x94\xB8.", {30, 40, 10}},         // a euro sign, a letter beyond the first plane
      {"a\x80\x80" "b", {30, 10}},                             // stray continuation bytes stay with the character before
      {"\x80" "b.", {20, 10}},                                 // ... at the start with the first one
  };
  for (const Case& c : cases) EXPECT_EQ(fonts.CharacterAdvances(face, 133, c.text), c.advances) << c.text;
  EXPECT_TRUE(fonts.CharacterAdvances(TevFontFace{}, 133, "Ab").empty()) << "no face, nothing measured";
}

}  // namespace
