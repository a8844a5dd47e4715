/*
 * Measures text and extracts glyph outlines from unhinted QRawFonts. The public methods first go
 * through Font, which loads a face once per key and keeps it, and return an empty result when that
 * font is invalid. Widths and single advances both come from Advances, so they agree with each
 * other.
 */
#include "platform/qt/qt_font_service.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>

namespace {

QString FirstCharacters(const std::string& text, int count) {
  QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // A negative count means the whole text; otherwise a surrogate pair uses up one of the count but
  // adds two UTF-16 units.
  if (count < 0) return all;
  QString out;
  int taken = 0;
  for (qsizetype i = 0; i < all.size() && taken < count; ++i) {
    out += all[i];
    // A surrogate pair is one character.
    if (all[i].isHighSurrogate() && i + 1 < all.size()) out += all[++i];
    ++taken;
  }
  return out;
}

bool Close(const QPointF& a, const QPointF& b) { return std::fabs(a.x() - b.x()) < 1e-3 && std::fabs(a.y() - b.y()) < 1e-3; }

TevOutlinePoint Up(const QPointF& p) { return {p.x(), -p.y()}; }

TevOutlinePoint Control(const QPointF& p) { return {p.x(), -p.y(), true}; }

// The path's contours with y turned up. A cubic piece that is a quadratic
// spline in disguise (as TrueType glyphs come) gives back its one control
// point; any other gives both.
std::vector<TevOutlineContour> Contours(const QPainterPath& path) {
  std::vector<TevOutlineContour> contours;
  QPointF start, last;
  for (int i = 0; i < path.elementCount(); ++i) {
    QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      // A contour that ends where it began loses the repeated point, so its closing is implied.
      // The size check keeps a contour of one point from becoming empty.
      if (!contours.empty() && contours.back().size() > 1 && Close(last, start)) contours.back().pop_back();
      contours.emplace_back();
      start = last = e;
      contours.back().push_back(Up(e));
    } else if (e.isLineTo()) {
      last = e;
      contours.back().push_back(Up(e));
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      // A quadratic with control q has cubic controls two thirds of the way from each end to q, so
      // going 1.5 times as far finds q again. On one axis, 0 to 60 with q at 30 gives c1 = 20 and
      // c2 = 40; both sides here return 30.
      QPointF q1 = last + 1.5 * (c1 - last), q2 = end + 1.5 * (c2 - end);
      if (Close(q1, q2)) {
        contours.back().push_back(Control(q1));
      } else {
        contours.back().push_back(Control(c1));
        contours.back().push_back(Control(c2));
      }
      contours.back().push_back(Up(end));
      last = end;
      // A cubic takes three path elements; the loop's own step passes the first.
      i += 2;
    }
  }
  if (!contours.empty() && contours.back().size() > 1 && Close(last, start)) contours.back().pop_back();
  return contours;
}

// Each part is rounded up by itself: ascent 11.2 and descent 3.1 give 12 + 4 = 16, not 15.
double LineHeight(const QRawFont& font) { return std::ceil(font.ascent()) + std::ceil(font.descent()); }

// One advance for each character (a surrogate pair is one glyph), in whole
// pixels as the glyph widths of a screen font are kept.
std::vector<double> Advances(const QRawFont& font, const QString& text) {
  // Rounding comes before any summing: two advances of 5.4 make 10, not 11.
  std::vector<double> advances;
  for (const QPointF& advance : font.advancesForGlyphIndexes(font.glyphIndexesForString(text)))
    advances.push_back(std::round(advance.x()));
  return advances;
}

}  // namespace

TevQtFontService::TevQtFontService(std::string fontFile) : fontFile_(std::move(fontFile)) {
  TevEnsureQtApplication();  // raw fonts need the font database of an application
}

TevQtFontService::~TevQtFontService() = default;

const QRawFont& TevQtFontService::Font(const TevFontFace& face, int pixelHeight) {
  // With a font file the name is left out of the key, so all names share one entry per weight,
  // slant and height. An invalid font is kept too, and its loading is not tried again.
  auto key = std::make_tuple(fontFile_.empty() ? face.name : std::string(), face.weight, face.italic, pixelHeight);
  std::unique_ptr<QRawFont>& slot = fonts_[key];
  if (!slot) {
    if (!fontFile_.empty()) {
      slot = std::make_unique<QRawFont>(QString::fromStdString(fontFile_), pixelHeight,
                                        QFont::PreferNoHinting);
    } else {
      QFont font;
      TevQtSetFamily(font, face.name);
      font.setPixelSize(pixelHeight);
      // A weight of zero or less counts as 400; others are held within 100 to 900.
      font.setWeight(static_cast<QFont::Weight>(std::clamp(face.weight <= 0 ? 400 : face.weight, 100, 900)));
      font.setItalic(face.italic);
      font.setHintingPreference(QFont::PreferNoHinting);
      slot = std::make_unique<QRawFont>(QRawFont::fromFont(font));
    }
  }
  return *slot;
}

TevTextExtent TevQtFontService::TextExtent(const TevFontFace& face, int pixelHeight, const std::string& text,
                                           int count) {
  const QRawFont& font = Font(face, pixelHeight);
  if (!font.isValid()) return {};
  TevTextExtent extent;
  extent.height = LineHeight(font);
  for (double advance : Advances(font, FirstCharacters(text, count))) extent.width += advance;
  return extent;
}

std::vector<double> TevQtFontService::CharacterAdvances(const TevFontFace& face, int pixelHeight,
                                                        const std::string& text) {
  const QRawFont& font = Font(face, pixelHeight);
  if (!font.isValid() || LineHeight(font) == 0) return {};
  return Advances(font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::vector<TevOutlineContour> TevQtFontService::GlyphOutline(const TevFontFace& face, int pixelHeight,
                                                              char32_t character) {
  const QRawFont& font = Font(face, pixelHeight);
  if (!font.isValid()) return {};
  QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
  // Glyph index 0 is the font's missing-glyph box, so an unsupported character gives no outline.
  if (glyphs.size() != 1 || glyphs[0] == 0) return {};
  return Contours(font.pathForGlyph(glyphs[0]));
}

std::string TevQtFontService::ResolvedFamily(const TevFontFace& face, int pixelHeight) {
  const QRawFont& font = Font(face, pixelHeight);
  return font.isValid() ? font.familyName().toStdString() : std::string();
}
