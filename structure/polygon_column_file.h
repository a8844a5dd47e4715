#pragma once
// A polygon column section definition: a named closed ring of points in
// metres around the column's origin, one binary file each (NAME.POL) in the
// KOLON folder of the program directory, with the editor state that goes
// with the shape (display name, grid, minor axis).
#include <string>
#include <vector>

#include "core/geometry2d.h"

class TevUserPolicy;

// The longest display name a file may hold, its NUL included.
constexpr unsigned TEV_POLYGON_NAME_ROOM = 100;
// The fewest points of a usable section.
constexpr int TEV_POLYGON_MIN_POINTS = 3;
// The largest coordinate and grid spacing a definition holds, in metres: a
// section is a column's, and the editor maps every value to pixels.
constexpr double TEV_POLYGON_MAX_METRES = 1000;

struct TevPolygonColumnDefinition {
  std::string displayName;
  bool minorAxisFrame = false;  // points stored in the frame of the minor axis
  bool gridLock = false;
  bool gridShown = false;
  double gridX = 0.2;
  double gridY = 0.2;
  double minorAxisAngle = 45;   // degrees, counter-clockwise from plan X
  // In ring order, the first point not repeated. A file whose count is
  // below 3 reads with no points.
  std::vector<GeoPoint2> points;

  // The points in the plan frame: turned back by the minor-axis angle when
  // they are stored in its frame.
  std::vector<GeoPoint2> PlanPoints() const;
};

// Reads path + ".POL". False, with the definition unchanged, when the file
// cannot be opened, its header does not match (told to report with 23290
// when there is one), the name does not fit its room, the points claimed
// are not all in the file, or a coordinate, grid spacing or angle is not a
// finite number (a coordinate or spacing beyond TEV_POLYGON_MAX_METRES
// either way).
bool TevReadPolygonColumnFile(const std::string& pathWithoutExtension, TevPolygonColumnDefinition& definition,
                              TevUserPolicy* report);
// Writes path + ".POL" whole or not at all; false when it cannot be made.
bool TevWritePolygonColumnFile(const std::string& pathWithoutExtension, const TevPolygonColumnDefinition& definition);

// Removes path + ".POL"; false when there was none to remove.
bool TevDeletePolygonColumnFile(const std::string& pathWithoutExtension);

// Program directory + "\KOLON\" + name + ".POL" without the extension, or
// empty when the name is not a bare file name (a separator, "..", a drive)
// and so could reach outside the folder. A name given with ".POL" in any
// case has it taken off first.
std::string TevPolygonColumnPath(const std::string& definitionName);

// The definition's points in the plan frame; false (points unchanged) when
// the name is refused, the file cannot be read (a wrong header told to the
// policy) or holds fewer than 3.
bool TevLoadPolygonColumnPoints(const std::string& definitionName, std::vector<GeoPoint2>& planPoints,
                                TevUserPolicy& policy);
