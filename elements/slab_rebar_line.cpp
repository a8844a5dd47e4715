#include "elements/slab_rebar_line.h"

#include "model/binary_file.h"
#include "model/byte_block.h"

namespace {

constexpr size_t kLineAt = 8;
constexpr size_t kSegmentAt = 32;
constexpr size_t kCountAt = 64;
constexpr size_t kAddressAt = 68;
constexpr size_t kTripleBytes = 3 * sizeof(double);

}  // namespace

GeoLine2 TevSlabRebarLine::Line() const {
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

bool TevSlabRebarLine::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> record;
  if (!file.ReadBytes(record.data(), kBytes)) return false;
  int32_t count = TevByteView(record.data(), kBytes).Int(kCountAt);
  if (count < 0 || static_cast<uint64_t>(count) > file.Remaining() / kTripleBytes) {
    file.Fail();
    return false;
  }
  std::vector<TevTriple> read(static_cast<size_t>(count));
  for (TevTriple& t : read)
    if (!file.ReadDouble(t.x) || !file.ReadDouble(t.y) || !file.ReadDouble(t.z)) return false;
  bytes = record;
  triples = std::move(read);
  return true;
}

bool TevSlabRebarLine::Write(TEV_FILE& file) const {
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
  for (size_t i = 0; i < TevSlabRebarLine::kBytes; ++i) line.bytes[i] = static_cast<uint8_t>(seed + i);
  double d = seed;
  line.SetLine({0.6, 0.8, -d});
  line.SetSegment({{d, 0.5}, {d + 2, -1.5}});
  line.triples = {{d, 1, -2}, {0.25, d, 3.5}};
}
