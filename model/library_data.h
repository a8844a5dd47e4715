#pragma once
// A library object: a ready-made piece (a table, a bed, a basin) read from
// its object file in the KTP folder: four-cornered 3D faces with
// invisible-edge bits, plan lines, circles and arcs, a size block and an
// optional plan outline, in the object's own frame (metres, z up). The
// operations that place it (a reference point to the origin, scaling,
// turning, shifting, mirroring) act on the record in place; a placed
// object keeps a copy of its own, never the cached record.
//
// The object file is outside input: its counts are 16-bit and are checked
// against one another and against what is left of the file before anything
// is kept, so a bad file is refused as a whole (load failed) and nothing is
// written beyond what was allocated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"

// Bits of a face's flags: the edge from corner k to corner k + 1 (and 3 to
// 0) is not drawn.
enum : int32_t {
  TEV_LIBRARY_EDGE_01 = 1,
  TEV_LIBRARY_EDGE_12 = 2,
  TEV_LIBRARY_EDGE_23 = 4,
  TEV_LIBRARY_EDGE_30 = 8,
};

struct TevLibraryFace {
  GeoPoint3 corners[4];
  int32_t flags = 0;
};
struct TevLibraryLine {
  GeoPoint3 start, end;
};
struct TevLibraryCircle {
  GeoPoint3 centre;
  double radius = 0;
};
struct TevLibraryArc {
  GeoPoint3 centre;
  double radius = 0, start = 0, end = 0;  // degrees, counter-clockwise
};
// The size block: the object's rectangle runs from 0 to maxX and 0 to
// maxY; the two carried values are read, copied and written, never used.
struct TevLibrarySize {
  double maxX = 0, maxY = 0, carried1 = 0, carried2 = 0, maxZ = 0, minZ = 0;
};

// The object file's header: these 28 bytes, no NUL.
inline constexpr char TEV_LIBRARY_HEADER[] = "TevNorvai Library File V2.00";
inline constexpr size_t TEV_LIBRARY_HEADER_BYTES = 28;
// The longest object name a file may hold, and the longest file and group
// names a record keeps.
inline constexpr size_t TEV_LIBRARY_OBJECT_NAME_MAX = 131;
inline constexpr size_t TEV_LIBRARY_FILE_NAME_MAX = 127;

// The geometry proper: records and the size block.
struct TevLibraryShape {
  std::vector<TevLibraryFace> faces;
  std::vector<TevLibraryLine> lines;
  std::vector<TevLibraryCircle> circles;
  std::vector<TevLibraryArc> arcs;
  int32_t recordCount = 0;  // carried and written, not otherwise used
  TevLibrarySize size;
};

// The plan outline: the object's footprint as a polygon of points in order.
struct TevLibraryOutline {
  bool noOutline = true;
  std::vector<GeoPoint2> outline;
};

// A placed object's record keeps the shape and the outline apart, so both
// are parts of their own of the record.
class TevLibraryData : public TevLibraryShape, public TevLibraryOutline {
 public:
  // Reads the object file at path; false (load failed, nothing kept) for a
  // file that cannot be read or is not a whole, consistent object file.
  bool Load(const std::string& path);
  // The same from the file's bytes.
  bool Parse(const uint8_t* bytes, size_t size);
  // Drops the geometry; the names and the size block stay.
  void Free();

  // The insertion point of the reference kind (0 the centre, 1 to 8 the
  // corners and the middles of the sides) in the size rectangle, turned
  // about the origin by angle degrees.
  GeoPoint2 ReferencePoint(int kind, double angle) const;
  void MoveReferenceToOrigin(int kind, double angle);
  void Translate(double dx, double dy);
  // Turns about the origin; arcs' angles grow by angle, not wrapped.
  void Rotate(double angle);
  // Radii by the root of sx * sy; the size block's maxima by the factors.
  void Scale(double sx, double sy, double sz);
  // The mirror image of this record's plan about the line through the
  // origin at angle degrees, written into a record of the same counts
  // (a copy of this one); z values, radii, the size block and the names
  // of the destination stay.
  void MirrorInto(TevLibraryData& destination, double angle) const;

  bool HasFaces() const { return !faces.empty(); }
  // The height the object stands to: its 3D view and sections need one.
  bool HasHeight() const;

  bool loadFailed = false;
  std::string fileName;    // the name it was read under (the cache key)
  std::string groupName;   // the group file it was chosen from
  std::string objectName;  // the display name the file holds
};
