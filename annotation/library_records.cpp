// The library object's binary record (it has no keyword record): its own
// copy of the geometry, the placement and the outline.
#include <cmath>

#include "annotation/library_entity.h"
#include "model/binary_file.h"
#include "model/entity_records.h"

namespace {

// Bytes each item takes in the file, which bound the counts read. A face repeats its flags after
// each of its four corners, so it takes 4 * 28 = 112.
constexpr size_t kLibFaceRecordBytes = 4 * (3 * 8 + 4);
constexpr size_t kLibLineRecordBytes = 6 * 8;
constexpr size_t kLibCircleRecordBytes = 4 * 8;
constexpr size_t kLibArcRecordBytes = 6 * 8;

bool LibReadPoint3(TEV_FILE& file, GeoPoint3& p) { return file.ReadPoint3(p); }
bool LibWritePoint3(TEV_FILE& file, const GeoPoint3& p) {
  return file.WriteDouble(p.x) && file.WriteDouble(p.y) && file.WriteDouble(p.z);
}

// A list read in place: its count bounded by what is left of the file.
template <class T, class ReadOne>
bool LibReadList(TEV_FILE& file, std::vector<T>& list, size_t recordBytes, ReadOne readOne) {
  int32_t count = 0;
  if (!file.ReadCount(count, recordBytes)) return false;
  list.assign(static_cast<size_t>(count), T{});
  for (T& item : list)
    if (!readOne(item)) {
      // No half-read list is left behind; lists read before this one keep their items.
      list.clear();
      return false;
    }
  return true;
}

}  // namespace

// Reads the count field, then faces, lines, circles and arcs, then the size block. This order has
// to match Write exactly, since nothing in the record marks where a list begins. After a failure
// the && chain skips all that follows.
bool TevFieldIO<TevLibraryShape>::Read(TEV_FILE& file, TevLibraryShape& shape) {
  if (!file.ReadInt(shape.recordCount)) return false;
  bool ok = LibReadList(file, shape.faces, kLibFaceRecordBytes, [&file](TevLibraryFace& face) {
    for (GeoPoint3& corner : face.corners)
      if (!LibReadPoint3(file, corner) || !file.ReadInt(face.flags)) return false;  // the last flags count
    return true;
  });
  ok = ok && LibReadList(file, shape.lines, kLibLineRecordBytes, [&file](TevLibraryLine& line) {
         return LibReadPoint3(file, line.start) && LibReadPoint3(file, line.end);
       });
  ok = ok && LibReadList(file, shape.circles, kLibCircleRecordBytes, [&file](TevLibraryCircle& circle) {
         return LibReadPoint3(file, circle.centre) && file.ReadDouble(circle.radius);
       });
  ok = ok && LibReadList(file, shape.arcs, kLibArcRecordBytes, [&file](TevLibraryArc& arc) {
         return LibReadPoint3(file, arc.centre) && file.ReadDouble(arc.radius) && file.ReadDouble(arc.start) &&
                file.ReadDouble(arc.end);
       });
  // The entity's order of the size block differs from the object file's.
  TevLibrarySize& s = shape.size;
  return ok && file.ReadDouble(s.maxX) && file.ReadDouble(s.maxY) && file.ReadDouble(s.maxZ) &&
         file.ReadDouble(s.carried1) && file.ReadDouble(s.carried2) && file.ReadDouble(s.minZ);
}

bool TevFieldIO<TevLibraryShape>::Write(TEV_FILE& file, const TevLibraryShape& shape) {
  // recordCount is written as stored, not worked out from the lists. Once a write fails, ok stays
  // false and the loops run on without writing.
  bool ok = file.WriteInt(shape.recordCount) && file.WriteInt(static_cast<int32_t>(shape.faces.size()));
  // The same flags go out after every corner, as Read expects; writing them once would shift
  // everything behind the first face.
  for (const TevLibraryFace& face : shape.faces)
    for (const GeoPoint3& corner : face.corners) ok = ok && LibWritePoint3(file, corner) && file.WriteInt(face.flags);
  ok = ok && file.WriteInt(static_cast<int32_t>(shape.lines.size()));
  for (const TevLibraryLine& line : shape.lines) ok = ok && LibWritePoint3(file, line.start) && LibWritePoint3(file, line.end);
  ok = ok && file.WriteInt(static_cast<int32_t>(shape.circles.size()));
  for (const TevLibraryCircle& circle : shape.circles)
    ok = ok && LibWritePoint3(file, circle.centre) && file.WriteDouble(circle.radius);
  ok = ok && file.WriteInt(static_cast<int32_t>(shape.arcs.size()));
  for (const TevLibraryArc& arc : shape.arcs)
    ok = ok && LibWritePoint3(file, arc.centre) && file.WriteDouble(arc.radius) && file.WriteDouble(arc.start) &&
         file.WriteDouble(arc.end);
  const TevLibrarySize& s = shape.size;
  return ok && file.WriteDouble(s.maxX) && file.WriteDouble(s.maxY) && file.WriteDouble(s.maxZ) &&
         file.WriteDouble(s.carried1) && file.WriteDouble(s.carried2) && file.WriteDouble(s.minZ);
}

// One item in each list, with recordCount 4 to match. Seed 3 gives the face corners (3, 3, 0), (4,
// 2, 0.5), (5, 1, 1) and (6, 0, 1.5).
void TevFieldIO<TevLibraryShape>::Fill(TevLibraryShape& shape, int seed) {
  const double d = seed;
  TevLibraryFace face;
  for (int k = 0; k < 4; ++k) face.corners[k] = {d + k, d - k, 0.5 * k};
  face.flags = TEV_LIBRARY_EDGE_12;
  shape.faces = {face};
  shape.lines = {{{d, 0, 0}, {d + 1, 1, 0.25}}};
  shape.circles = {{{d, 2, 0}, 0.5}};
  shape.arcs = {{{d, 3, 0}, 0.75, 10, 80}};
  shape.recordCount = 4;
  shape.size = {d + 1, d + 2, d + 3, d + 4, d + 5, -d};
}

bool TevFieldIO<TevLibraryOutline>::Read(TEV_FILE& file, TevLibraryOutline& outline) {
  int32_t count = 0;
  uint8_t none = 1;
  // Count and flag are both present even without an outline, which makes the five bytes of
  // kMinBytes. With the flag set the count is ignored and no points follow.
  if (!file.ReadInt(count) || !file.ReadByte(none)) return false;
  outline.noOutline = none != 0;
  outline.outline.clear();
  if (outline.noOutline) return true;
  // A point takes two doubles, 16 bytes, so 100 bytes left allow 6 points at most. The test comes
  // before the resize, so a damaged count cannot ask for more memory than the file could fill.
  if (count < 0 || static_cast<uint64_t>(count) > file.Remaining() / 16) {
    file.Fail();
    return false;
  }
  outline.outline.resize(static_cast<size_t>(count));
  for (GeoPoint2& p : outline.outline)
    if (!file.ReadPoint2(p)) {
      outline.outline.clear();
      return false;
    }
  return true;
}

bool TevFieldIO<TevLibraryOutline>::Write(TEV_FILE& file, const TevLibraryOutline& outline) {
  // The count is written even when the flag says there is no outline; Read then passes over it.
  bool ok = file.WriteInt(static_cast<int32_t>(outline.outline.size())) && file.WriteByte(outline.noOutline ? 1 : 0);
  if (!outline.noOutline)
    for (const GeoPoint2& p : outline.outline) ok = ok && file.WriteDouble(p.x) && file.WriteDouble(p.y);
  return ok;
}

void TevFieldIO<TevLibraryOutline>::Fill(TevLibraryOutline& outline, int seed) {
  outline.noOutline = false;
  outline.outline = {{0.0 + seed, 0}, {1.0 + seed, 0}, {1.0 + seed, 2}};
}

TEV_LIBRARY_ENTITY* TEV_LIBRARY_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  // Starts bare because the record brings its own geometry and placement; the current library
  // settings play no part.
  auto* entity = new TEV_LIBRARY_ENTITY(owner, Bare{});
  // The common part comes first in the record, then the fields in the order Fields lists them.
  // Failed() also catches an error that neither call returned. The file is marked failed in each
  // case, so the caller can tell a bad record from its end.
  if (!entity->ReadCommon(file) || !TevReadFields(*entity, file) || file.Failed()) {
    file.Fail();
    delete entity;
    return nullptr;
  }
  entity->drawPass = 2;
  // EffectivePoint starts from point 0 and the host link uses a node slot, so a record that
  // brought none still gets one of each.
  if (entity->nodeIds.empty()) entity->nodeIds.resize(1, 0);
  if (entity->PointCount() < 1) entity->AddPoints(1);
  return entity;
}

// Goes through the same Fields list as Load, so changing the order there changes the stored format
// for reading and writing alike.
bool TEV_LIBRARY_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

// No keyword record: a keyword file leaves library objects out.
void TEV_LIBRARY_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

TEV_LIBRARY_ENTITY* TEV_LIBRARY_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* entity = new TEV_LIBRARY_ENTITY(owner, Bare{});
  TevFillFields(*entity);
  return entity;
}
