#pragma once
// Door and window symbols: the three drawings and the title of a symbol
// file (".dio", in the WINDOW folder of the program directory).
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"

struct TevDioDrawing {
  // The extents record as the file holds it: x1 the largest x, y1 the
  // largest y, x2 the smallest x, y2 the smallest y (the reverse of what
  // the box routines fill).
  GeoBox extent{};
  std::vector<GeoSegment2> records;  // 32-byte records as the file holds them
};

// The drawings of a definition.
enum { TEV_DIO_PLAN = 0, TEV_DIO_SECTION = 1, TEV_DIO_ELEVATION = 2 };

struct TevDioDefinition {
  TevDioDrawing drawings[3];
  std::string name;   // the file name it was asked for by; the cache key
  std::string title;  // read from the file
};

// Longest name and title a definition holds.
constexpr size_t TEV_DIO_NAME_MAX = 254;
constexpr int TEV_DIO_TITLE_MAX = 256;
// A door or window scales its symbol by the drawings' extents: a span at
// most this long counts as zero, and no number may exceed the largest
// magnitude, so that every scaled point stays finite.
constexpr double TEV_DIO_MIN_SPAN = 1e-7;
constexpr double TEV_DIO_COORD_MAX = 1e6;

// Reads a symbol file. Null when the file cannot be opened, its header or a
// marker does not match, its title length lies outside 0 to 256, a length
// or record count is negative or more than what is left of the file holds,
// or the symbol cannot be scaled: a plan whose extents have no width or no
// depth, a section or elevation whose largest x or y is zero, or a number
// that is not finite or beyond TEV_DIO_COORD_MAX.
std::unique_ptr<TevDioDefinition> TevReadDioFile(const std::string& path, const std::string& name);
