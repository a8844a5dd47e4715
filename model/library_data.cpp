/*
 * Reads a library object from its bytes and moves, turns, scales or mirrors the result. Load
 * brings a whole file into memory and hands it to Parse, which takes each value through a
 * bounds-checked reader, collects the pieces in local lists and moves them into the record once
 * all of them agree. The placing operations then change the coordinates in place. The size
 * rectangle is scaled but neither shifted nor turned with the geometry, so the reference point is
 * worked out from the unturned rectangle and an angle the caller gives.
 */
#include "model/library_data.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/local_frame.h"

namespace {

// Record kinds of the object file and the bytes each takes after its kind
// byte.
enum : uint8_t { kLibFace = 0, kLibLine = 1, kLibCircle = 2, kLibArc = 3, kLibOutlineMarker = 4 };
constexpr size_t kLibFaceBytes = 98, kLibLineBytes = 48, kLibCircleBytes = 32, kLibArcBytes = 48;
constexpr size_t kLibPointBytes = 16;
// No object file comes near this: int16 counts of the largest records.
constexpr std::streamoff kLibMaxFileBytes = 8 << 20;

// Reads the object file's little-endian values from its bytes; every read
// says whether the bytes were there.
class LibReader {
 public:
  // The reader keeps only a pointer, so the bytes must outlive it.
  LibReader(const uint8_t* bytes, size_t size) : p_(bytes), left_(size) {}
  size_t Left() const { return left_; }
  // A read that asks for too much takes nothing and leaves the position where it was.
  bool Bytes(void* out, size_t n) {
    if (n > left_) return false;
    std::memcpy(out, p_, n);
    p_ += n, left_ -= n;
    return true;
  }
  bool Int16(int& value) {
    uint8_t b[2];
    if (!Bytes(b, 2)) return false;
    // Low byte first, and signed: the bytes FF FF give -1, which is why the counts are tested for
    // being negative.
    value = static_cast<int16_t>(b[0] | b[1] << 8);
    return true;
  }
  bool Byte(uint8_t& value) { return Bytes(&value, 1); }
  // A double that is a number: a file of infinities or NaNs would leave
  // the extents and previews without meaning.
  bool Double(double& value) {
    uint8_t b[8];
    if (!Bytes(b, 8)) return false;
    uint64_t bits = 0;
    // Put together from the highest byte down, so the result does not depend on the byte order of
    // the machine.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
    std::memcpy(&value, &bits, 8);
    return std::isfinite(value);
  }
  bool Point3(GeoPoint3& p) { return Double(p.x) && Double(p.y) && Double(p.z); }

 private:
  const uint8_t* p_;
  size_t left_;
};

void LibTurn(double angle, double& x, double& y) {
  GeoPoint2 p{x, y};
  TevRotateVector(angle, p, &p);
  x = p.x, y = p.y;
}

// The mirror image of (x, y) across the line through the origin along the
// unit direction (ux, uy).
void LibMirror(double ux, double uy, double& x, double& y) {
  // Twice the projection on the axis less the point itself. Across the x axis (1, 0), the point
  // (3, 2) has along = 3 and becomes (3, -2).
  double along = x * ux + y * uy;
  x = 2 * along * ux - x;
  y = 2 * along * uy - y;
}

}  // namespace

bool TevLibraryData::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes;
  if (in) {
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // A negative size means the position could not be told. The limit is tested before the buffer
    // is made, so a huge file costs no memory.
    if (size >= 0 && size <= kLibMaxFileBytes) {
      bytes.resize(static_cast<size_t>(size));
      if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear(), in.setstate(std::ios::failbit);
    } else {
      in.setstate(std::ios::failbit);
    }
  }
  // Geometry from an earlier load is dropped here too, so a failed record never shows the old
  // object.
  if (!in) {
    Free();
    noOutline = true;
    loadFailed = true;
    return false;
  }
  return Parse(bytes.data(), bytes.size());
}

bool TevLibraryData::Parse(const uint8_t* bytes, size_t byteCount) {
  // The record is set to the failed state first, so each early return below leaves it empty and
  // marked. The size block, record count and object name keep their earlier values until the end.
  Free();
  noOutline = true;
  loadFailed = true;
  LibReader in(bytes, byteCount);
  char header[TEV_LIBRARY_HEADER_BYTES];
  if (!in.Bytes(header, sizeof header) || std::memcmp(header, TEV_LIBRARY_HEADER, sizeof header) != 0) return false;
  int nameLength = 0;
  if (!in.Int16(nameLength) || nameLength < 0 || static_cast<size_t>(nameLength) > TEV_LIBRARY_OBJECT_NAME_MAX)
    return false;
  char name[TEV_LIBRARY_OBJECT_NAME_MAX + 1];
  // One byte follows the name in the file; it is read with the name and overwritten by the NUL.
  // The longest name, 131 bytes, fills the buffer exactly.
  if (!in.Bytes(name, static_cast<size_t>(nameLength) + 1)) return false;
  name[nameLength] = '\0';
  TevLibrarySize block;
  for (double* v : {&block.maxX, &block.maxY, &block.carried1, &block.carried2, &block.maxZ, &block.minZ})
    if (!in.Double(*v)) return false;
  int records = 0, arcCount = 0, faceCount = 0, lineCount = 0, circleCount = 0;
  for (int* count : {&records, &arcCount, &faceCount, &lineCount, &circleCount})
    if (!in.Int16(*count) || *count < 0) return false;
  // The declared records must fit the record count and what is left of the
  // file before anything is allocated.
  size_t needed = static_cast<size_t>(records) + faceCount * kLibFaceBytes + lineCount * kLibLineBytes +
                  circleCount * kLibCircleBytes + arcCount * kLibArcBytes;
  // The pieces may be fewer than the records, since a record of another kind takes its kind byte
  // alone. Three records with one face and one line need 3 + 98 + 48 = 149 bytes.
  if (faceCount + lineCount + circleCount + arcCount > records || needed > in.Left()) return false;
  std::vector<TevLibraryFace> readFaces;
  std::vector<TevLibraryLine> readLines;
  std::vector<TevLibraryCircle> readCircles;
  std::vector<TevLibraryArc> readArcs;
  readFaces.reserve(faceCount), readLines.reserve(lineCount);
  readCircles.reserve(circleCount), readArcs.reserve(arcCount);
  for (int i = 0; i < records; ++i) {
    uint8_t kind = 0;
    if (!in.Byte(kind)) return false;
    if (kind == kLibFace) {
      // A piece beyond its declared count refuses the file, here and for the other kinds, so no
      // list outgrows what was reserved for it.
      if (static_cast<int>(readFaces.size()) == faceCount) return false;
      TevLibraryFace& face = readFaces.emplace_back();
      for (GeoPoint3& corner : face.corners)
        if (!in.Point3(corner)) return false;
      int flags = 0;
      if (!in.Int16(flags)) return false;
      face.flags = flags;
    } else if (kind == kLibLine) {
      if (static_cast<int>(readLines.size()) == lineCount) return false;
      TevLibraryLine& line = readLines.emplace_back();
      if (!in.Point3(line.start) || !in.Point3(line.end)) return false;
    } else if (kind == kLibCircle) {
      if (static_cast<int>(readCircles.size()) == circleCount) return false;
      TevLibraryCircle& circle = readCircles.emplace_back();
      if (!in.Point3(circle.centre) || !in.Double(circle.radius)) return false;
    } else if (kind == kLibArc) {
      if (static_cast<int>(readArcs.size()) == arcCount) return false;
      TevLibraryArc& arc = readArcs.emplace_back();
      if (!in.Point3(arc.centre) || !in.Double(arc.radius) || !in.Double(arc.start) || !in.Double(arc.end))
        return false;
    }
    // Any other kind takes a record's place and no bytes.
  }
  // Too few pieces of a kind refuse the file as well: the loop above only catches too many.
  if (static_cast<int>(readFaces.size()) != faceCount || static_cast<int>(readLines.size()) != lineCount ||
      static_cast<int>(readCircles.size()) != circleCount || static_cast<int>(readArcs.size()) != arcCount)
    return false;
  std::vector<GeoPoint2> readOutline;
  uint8_t marker = 0;
  // The outline is optional: a file that ends here, or goes on with another byte, still loads
  // without one. After the marker, though, the count and its points must be complete.
  if (in.Byte(marker) && marker == kLibOutlineMarker) {
    int count = 0;
    // Dividing the bytes left by the size of a point bounds the count before the list is sized.
    if (!in.Int16(count) || count < 0 || static_cast<size_t>(count) > in.Left() / kLibPointBytes) return false;
    readOutline.resize(static_cast<size_t>(count));
    for (GeoPoint2& p : readOutline)
      if (!in.Double(p.x) || !in.Double(p.y)) return false;
  }
  // Nothing can be refused from here on, so the record takes over all the parts together.
  faces = std::move(readFaces);
  lines = std::move(readLines);
  circles = std::move(readCircles);
  arcs = std::move(readArcs);
  outline = std::move(readOutline);
  noOutline = outline.empty();
  recordCount = records;
  size = block;
  objectName = name;
  loadFailed = false;
  return true;
}

// clear alone keeps the capacity; shrink_to_fit asks for the memory back. noOutline is not
// touched, so Load and Parse set it themselves.
void TevLibraryData::Free() {
  faces.clear(), faces.shrink_to_fit();
  lines.clear(), lines.shrink_to_fit();
  circles.clear(), circles.shrink_to_fit();
  arcs.clear(), arcs.shrink_to_fit();
  outline.clear(), outline.shrink_to_fit();
}

bool TevLibraryData::HasHeight() const { return size.maxZ - size.minZ > 1e-7; }

GeoPoint2 TevLibraryData::ReferencePoint(int kind, double angle) const {
  const double x = size.maxX, y = size.maxY;
  // Fractions of the size rectangle by kind. In a rectangle of 2 by 1, kind 2 gives (2, 1) and
  // kind 5 gives (0, 0.5).
  static constexpr double kAt[9][2] = {{0.5, 0.5}, {0, 1}, {1, 1}, {0, 0}, {1, 0},
                                       {0, 0.5},   {1, 0.5}, {0.5, 0}, {0.5, 1}};
  // A kind outside 0 to 8 counts as the centre.
  const double* at = kind >= 0 && kind < 9 ? kAt[kind] : kAt[0];
  GeoPoint2 p{at[0] * x, at[1] * y};
  TevRotateVector(angle, p, &p);
  return p;
}

// The angle must be the one the geometry has already been turned by. A second call shifts again,
// because the size rectangle does not follow the first shift.
void TevLibraryData::MoveReferenceToOrigin(int kind, double angle) {
  GeoPoint2 p = ReferencePoint(kind, angle);
  Translate(-p.x, -p.y);
}

void TevLibraryData::Translate(double dx, double dy) {
  for (TevLibraryFace& f : faces)
    for (GeoPoint3& c : f.corners) c.x += dx, c.y += dy;
  for (TevLibraryLine& l : lines) l.start.x += dx, l.start.y += dy, l.end.x += dx, l.end.y += dy;
  for (TevLibraryCircle& c : circles) c.centre.x += dx, c.centre.y += dy;
  for (TevLibraryArc& a : arcs) a.centre.x += dx, a.centre.y += dy;
  for (GeoPoint2& p : outline) p.x += dx, p.y += dy;
}

void TevLibraryData::Rotate(double angle) {
  for (TevLibraryFace& f : faces)
    for (GeoPoint3& c : f.corners) LibTurn(angle, c.x, c.y);
  for (TevLibraryLine& l : lines) LibTurn(angle, l.start.x, l.start.y), LibTurn(angle, l.end.x, l.end.y);
  for (TevLibraryCircle& c : circles) LibTurn(angle, c.centre.x, c.centre.y);
  for (TevLibraryArc& a : arcs) {
    LibTurn(angle, a.centre.x, a.centre.y);
    // Both angles grow alike, which keeps the arc's sweep.
    a.start += angle, a.end += angle;
  }
  for (GeoPoint2& p : outline) LibTurn(angle, p.x, p.y);
}

void TevLibraryData::Scale(double sx, double sy, double sz) {
  auto scale3 = [&](GeoPoint3& p) { p.x *= sx, p.y *= sy, p.z *= sz; };
  // Circles stay circles under uneven factors: 2 and 8 give a radius factor of 4. The absolute
  // value keeps the root real when one factor is negative.
  const double radius = std::sqrt(std::fabs(sx * sy));
  for (TevLibraryFace& f : faces)
    for (GeoPoint3& c : f.corners) scale3(c);
  for (TevLibraryLine& l : lines) scale3(l.start), scale3(l.end);
  for (TevLibraryCircle& c : circles) scale3(c.centre), c.radius *= radius;
  for (TevLibraryArc& a : arcs) scale3(a.centre), a.radius *= radius;
  for (GeoPoint2& p : outline) p.x *= sx, p.y *= sy;
  // Scaled along with the geometry, so that a later ReferencePoint fits the new size.
  size.maxX *= sx, size.maxY *= sy, size.maxZ *= sz;
}

// The destination must be a different record: an arc's new start is written before its old start
// is read for the new end.
void TevLibraryData::MirrorInto(TevLibraryData& to, double angle) const {
  // The axis by its direction: the line through (0, 0) and (1, tan angle)
  // without the tangent's blow-up at a quarter turn.
  const double radians = angle * 3.14159265358979323846 / 180.0;
  const double ux = std::cos(radians), uy = std::sin(radians);
  // With differing counts the destination is left untouched, and the caller is not told.
  if (to.faces.size() != faces.size() || to.lines.size() != lines.size() || to.circles.size() != circles.size() ||
      to.arcs.size() != arcs.size() || to.outline.size() != outline.size())
    return;
  for (size_t i = 0; i < faces.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      GeoPoint3& c = to.faces[i].corners[k];
      c.x = faces[i].corners[k].x, c.y = faces[i].corners[k].y;
      LibMirror(ux, uy, c.x, c.y);
    }
  for (size_t i = 0; i < lines.size(); ++i) {
    TevLibraryLine& l = to.lines[i];
    l.start.x = lines[i].start.x, l.start.y = lines[i].start.y, l.end.x = lines[i].end.x, l.end.y = lines[i].end.y;
    LibMirror(ux, uy, l.start.x, l.start.y), LibMirror(ux, uy, l.end.x, l.end.y);
  }
  for (size_t i = 0; i < circles.size(); ++i) {
    TevLibraryCircle& c = to.circles[i];
    c.centre.x = circles[i].centre.x, c.centre.y = circles[i].centre.y;
    LibMirror(ux, uy, c.centre.x, c.centre.y);
  }
  for (size_t i = 0; i < arcs.size(); ++i) {
    TevLibraryArc& a = to.arcs[i];
    a.centre.x = arcs[i].centre.x, a.centre.y = arcs[i].centre.y;
    LibMirror(ux, uy, a.centre.x, a.centre.y);
    // Mirroring reverses the sense of turning, so start and end change places to keep the arc
    // counter-clockwise. About 90 degrees, an arc from 0 to 30 becomes 150 to 180.
    a.start = 2 * angle - arcs[i].end;
    a.end = 2 * angle - arcs[i].start;
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    to.outline[i] = outline[i];
    LibMirror(ux, uy, to.outline[i].x, to.outline[i].y);
  }
}
