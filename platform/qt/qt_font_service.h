#pragma once
// Text measuring and glyph outlines through Qt's raw fonts. A face name is
// resolved as the desktop's font configuration resolves it ("Times New
// Roman" to a metric-compatible face where it is not installed); a service
// made with a font file uses that file for every face, so that what it
// measures does not depend on the fonts installed.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/font_service.h"

class QRawFont;

class TevQtFontService final : public TevFontService {
 public:
  explicit TevQtFontService(std::string fontFile = std::string());
  ~TevQtFontService() override;
  TevQtFontService(const TevQtFontService&) = delete;
  TevQtFontService& operator=(const TevQtFontService&) = delete;

  TevTextExtent TextExtent(const TevFontFace& face, int pixelHeight, const std::string& text, int count) override;
  std::vector<double> CharacterAdvances(const TevFontFace& face, int pixelHeight, const std::string& text) override;
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace& face, int pixelHeight, char32_t character) override;

  // The family name of the face a font record's name comes to; empty when
  // none could be loaded.
  std::string ResolvedFamily(const TevFontFace& face, int pixelHeight);

 private:
  const QRawFont& Font(const TevFontFace& face, int pixelHeight);

  std::string fontFile_;
  std::map<std::tuple<std::string, int, bool, int>, std::unique_ptr<QRawFont>> fonts_;
};
