#pragma once
// Hatch style files: a repeating pattern given as segments inside a unit
// cell, read from a text file of the HATCH folder. The file is a run of
// words separated by white space: the magic word, a one-word description,
// "DEFAULT_SCALE" and a number, then "LINE" and four numbers per segment.
// A missing or malformed file gives a style without segments; nothing here
// shows a message.
#include <cstddef>
#include <string>
#include <vector>

// The description and every word read keep at most this many bytes.
constexpr size_t TEV_HATCH_WORD_MAX = 127;
// The style file name a style keeps, in bytes.
constexpr size_t TEV_HATCH_STYLE_NAME_MAX = 15;
// Style files are a few kilobytes; a larger one is not read.
constexpr size_t TEV_HATCH_STYLE_MAX_BYTES = 4u << 20;

// One segment: in a loaded style in unit-cell coordinates, in a built style
// (the hatch's) in metres, turned and scaled.
struct TevHatchPatternLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TevHatchPatternLine&) const = default;
};

// How far a style file was read.
enum class TevHatchStyleRead {
  Missing,    // no such file (or a name that is no plain file name, or too large)
  NoMagic,    // the first word is not the magic word
  NoScale,    // no "DEFAULT_SCALE" after the description
  NoLines,    // no "LINE" after the scale
  Lines,      // the lines up to the first word that is not "LINE"
  CutShort,   // the file ended inside a LINE record, which is dropped
};

struct TevHatchStyle {
  std::string description;
  std::string fileName;  // a plain name inside HATCH, at most TEV_HATCH_STYLE_NAME_MAX bytes
  std::vector<TevHatchPatternLine> lines;
  double defaultScale = 1.0;

  // Empties the style (description, lines, scale 1.0), keeping the name.
  void Clear();
  // Reads the words of a style file's text into the style (Clear first).
  TevHatchStyleRead Parse(const char* text, size_t size);
};

// The name cut to TEV_HATCH_STYLE_NAME_MAX bytes at a character boundary.
std::string TevHatchStyleName(const std::string& name);
// The path of a style file of the HATCH folder, found without regard to
// case; empty for a name that is not a plain file name.
std::string TevHatchStylePath(const std::string& name);
// Reads the file the style's name names (the name cut first) into it.
TevHatchStyleRead TevLoadHatchStyle(TevHatchStyle& style);
