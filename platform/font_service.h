#pragma once
// Text measuring and glyph outlines of the installed faces, as the drawing
// code needs them: widths of texts and the outlines of single characters in
// a font of a given pixel size. Plain C++; the desktop answers through Qt's
// raw fonts (platform/qt/qt_font_service.h). Without a service installed
// every text measures nothing and has no outline.
#include <string>
#include <vector>

// The face asked for: a name as the program's font records hold it, the
// weight (400 normal, 700 bold) and italic.
struct TevFontFace {
  std::string name;
  int weight = 400;
  bool italic = false;
};

// A text's extent in pixels; height 0 when no face could be had.
struct TevTextExtent {
  double width = 0;
  double height = 0;
};

// A point of an outline in pixels, x to the right and y up from the
// baseline start of the glyph; control marks a curve's control point.
struct TevOutlinePoint {
  double x, y;
  bool control = false;
};

// One closed contour: its start point (on the outline), then every point of
// its lines and the control points of its curves in order. One control
// point between two points on the outline makes a quadratic piece, two a
// cubic one. The closing piece back to the start is the caller's.
using TevOutlineContour = std::vector<TevOutlinePoint>;

class TevFontService {
 public:
  virtual ~TevFontService() = default;
  // The extent of the first count characters (code points of the UTF-8
  // text; -1: all of them) in a font whose em is pixelHeight high: the
  // characters' advances, each a whole pixel, added up.
  virtual TevTextExtent TextExtent(const TevFontFace& face, int pixelHeight, const std::string& text,
                                   int count) = 0;
  // The whole-pixel advance of each character of the text in order, as
  // TextExtent adds them up: the first k of them make the extent of the
  // first k characters. Empty when no face could be had. One call for a
  // long text, where measuring each of its prefixes would take time
  // growing with the square of its length; the default measures each
  // character alone.
  virtual std::vector<double> CharacterAdvances(const TevFontFace& face, int pixelHeight,
                                                const std::string& text);
  // The contours of one character's glyph; none for a blank or a character
  // the face lacks.
  virtual std::vector<TevOutlineContour> GlyphOutline(const TevFontFace& face, int pixelHeight,
                                                      char32_t character) = 0;
};

// The installed service; one measuring nothing when none is.
TevFontService& TevFonts();
// Installs a service (null: back to none); the caller keeps it alive.
void TevSetFontService(TevFontService* service);
// Counts the installations: a width kept from before a change of service
// no longer holds.
unsigned TevFontsGeneration();
