#include "platform/font_service.h"

namespace {

class TevNoFonts final : public TevFontService {
 public:
  TevTextExtent TextExtent(const TevFontFace&, int, const std::string&, int) override { return {}; }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

// One past the character starting at: a lead byte and the continuation
// bytes after it, stray ones at the start going with the first character,
// as the program counts a text's characters.
size_t CharacterEnd(const std::string& text, size_t at) {
  bool lead = false;
  for (; at < text.size(); ++at) {
    bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    if (!continuation && lead) break;
    lead = lead || !continuation;
  }
  return at;
}

TevNoFonts noFonts;
TevFontService* installed = nullptr;
unsigned generation = 0;

}  // namespace

std::vector<double> TevFontService::CharacterAdvances(const TevFontFace& face, int pixelHeight,
                                                      const std::string& text) {
  std::vector<double> advances;
  for (size_t at = 0; at < text.size();) {
    size_t end = CharacterEnd(text, at);
    TevTextExtent extent = TextExtent(face, pixelHeight, text.substr(at, end - at), -1);
    if (extent.height == 0) return {};
    advances.push_back(extent.width);
    at = end;
  }
  return advances;
}

TevFontService& TevFonts() { return installed ? *installed : noFonts; }

void TevSetFontService(TevFontService* service) {
  installed = service;
  ++generation;
}

unsigned TevFontsGeneration() { return generation; }
