#include "platform/font_service.h"

namespace {

class TevNoFonts final : public TevFontService {
 public:
  TevTextExtent TextExtent(const TevFontFace&, int, const std::string&, int) override { return {}; }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

TevNoFonts noFonts;
TevFontService* installed = nullptr;
unsigned generation = 0;

}  // namespace

TevFontService& TevFonts() { return installed ? *installed : noFonts; }

void TevSetFontService(TevFontService* service) {
  installed = service;
  ++generation;
}

unsigned TevFontsGeneration() { return generation; }
