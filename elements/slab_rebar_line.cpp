/*
 * Keeps a reinforcement line's fixed fields inside one byte record, with each getter and setter
 * reaching its field through a byte view at a fixed offset. The triples live beside the record in
 * a vector, and the two are tied together only in the file code: reading takes the count from the
 * record, writing puts the vector's size back into it.
 */
#include "elements/slab_rebar_line.h"

#include "model/binary_file.h"
#include "model/byte_block.h"

namespace {

constexpr size_t kLineAt = 8;
constexpr size_t kSegmentAt = 32;
constexpr size_t kCountAt = 64;
constexpr size_t kAddressAt = 68;
constexpr size_t kTripleBytes = 3 * sizeof(double);
constexpr size_t kKindAt = 0;
constexpr size_t kWorkingTypeAt = 4;
// Nine doubles from 72 end at 144, where the bar sets begin; three sets of 8 bytes end at 168, so
// the record's last 8 bytes have no accessor here.
constexpr size_t kValuesAt = 72;
constexpr size_t kBarsAt = 144;

}  // namespace

GeoLine2 TevSlabRebarLine::Line() const {
  // The cast drops const only to build the view; the getters just read through it.
  const TevByteView v(const_cast<uint8_t*>(bytes.data()), kBytes);
  return {v.Double(kLineAt), v.Double(kLineAt + 8), v.Double(kLineAt + 16)};
}

void TevSlabRebarLine::SetLine(const GeoLine2& line) {
  TevByteView v(bytes.data(), kBytes);
  v.SetDouble(kLineAt, line.a);
  v.SetDouble(kLineAt + 8, line.b);
  v.SetDouble(kLineAt + 16, line.c);
}

GeoSegment2 TevSlabRebarLine::Segment() const {
  const TevByteView v(const_cast<uint8_t*>(bytes.data()), kBytes);
  return {{v.Double(kSegmentAt), v.Double(kSegmentAt + 8)}, {v.Double(kSegmentAt + 16), v.Double(kSegmentAt + 24)}};
}

void TevSlabRebarLine::SetSegment(const GeoSegment2& segment) {
  TevByteView v(bytes.data(), kBytes);
  v.SetDouble(kSegmentAt, segment.p1.x);
  v.SetDouble(kSegmentAt + 8, segment.p1.y);
  v.SetDouble(kSegmentAt + 16, segment.p2.x);
  v.SetDouble(kSegmentAt + 24, segment.p2.y);
}

int32_t TevSlabRebarLine::Kind() const {
  return TevByteView(const_cast<uint8_t*>(bytes.data()), kBytes).Int(kKindAt);
}

void TevSlabRebarLine::SetKind(int32_t kind) { TevByteView(bytes.data(), kBytes).SetInt(kKindAt, kind); }

int32_t TevSlabRebarLine::WorkingType() const {
  return TevByteView(const_cast<uint8_t*>(bytes.data()), kBytes).Int(kWorkingTypeAt);
}

void TevSlabRebarLine::SetWorkingType(int32_t type) {
  TevByteView(bytes.data(), kBytes).SetInt(kWorkingTypeAt, type);
}

double TevSlabRebarLine::Value(TevStripValue which) const {
  // SpanSteel, index 8, lies at 72 + 64 = 136. The index is not range-checked here.
  return TevByteView(const_cast<uint8_t*>(bytes.data()), kBytes).Double(kValuesAt + 8 * static_cast<size_t>(which));
}

void TevSlabRebarLine::SetValue(TevStripValue which, double value) {
  TevByteView(bytes.data(), kBytes).SetDouble(kValuesAt + 8 * static_cast<size_t>(which), value);
}

TevStripBars TevSlabRebarLine::Bars(TevStripBarSet which) const {
  const TevByteView v(const_cast<uint8_t*>(bytes.data()), kBytes);
  // End, index 2, has its diameter at 144 + 16 = 160 and its spacing at 164.
  const size_t at = kBarsAt + 8 * static_cast<size_t>(which);
  return {v.Int(at), v.Int(at + 4)};
}

void TevSlabRebarLine::SetBars(TevStripBarSet which, TevStripBars bars) {
  TevByteView v(bytes.data(), kBytes);
  const size_t at = kBarsAt + 8 * static_cast<size_t>(which);
  v.SetInt(at, bars.diameter);
  v.SetInt(at + 4, bars.spacing);
}

bool TevSlabRebarLine::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> record;
  if (!file.ReadBytes(record.data(), kBytes)) return false;
  int32_t count = TevByteView(record.data(), kBytes).Int(kCountAt);
  // Dividing the remaining bytes avoids overflow in a product and bounds the allocation below:
  // with 50 bytes left, 50 / 24 = 2, so a count of 3 is refused.
  if (count < 0 || static_cast<uint64_t>(count) > file.Remaining() / kTripleBytes) {
    file.Fail();
    return false;
  }
  std::vector<TevTriple> read(static_cast<size_t>(count));
  for (TevTriple& t : read)
    if (!file.ReadDouble(t.x) || !file.ReadDouble(t.y) || !file.ReadDouble(t.z)) return false;
  // Assigned only after every triple has been read, so a failed read leaves the line's former
  // contents intact.
  bytes = record;
  triples = std::move(read);
  return true;
}

bool TevSlabRebarLine::Write(TEV_FILE& file) const {
  // A copy takes the new count and the zeroed address, so the member bytes may hold an outdated
  // count after triples change.
  std::array<uint8_t, kBytes> record = bytes;
  TevByteView v(record.data(), kBytes);
  v.SetInt(kCountAt, static_cast<int32_t>(triples.size()));
  v.SetInt(kAddressAt, 0);
  if (!file.WriteBytes(record.data(), kBytes)) return false;
  for (const TevTriple& t : triples)
    if (!file.WriteDouble(t.x) || !file.WriteDouble(t.y) || !file.WriteDouble(t.z)) return false;
  return true;
}

void TevFieldIO<TevSlabRebarLine>::Fill(TevSlabRebarLine& line, int seed) {
  // Must come first, as it overwrites the whole record; values wrap at 256.
  for (size_t i = 0; i < TevSlabRebarLine::kBytes; ++i) line.bytes[i] = static_cast<uint8_t>(seed + i);
  double d = seed;
  line.SetLine({0.6, 0.8, -d});
  line.SetSegment({{d, 0.5}, {d + 2, -1.5}});
  line.triples = {{d, 1, -2}, {0.25, d, 3.5}};
}
