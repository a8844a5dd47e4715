/*
 * Reads and writes the fields of a rib's result straight in a fixed block of bytes, which is also
 * what goes to and comes from the file. Each getter and setter makes a short-lived view of the
 * block and uses the offsets below, so no second copy of a value can fall out of step.
 */
#include "elements/rib_result.h"

#include "model/binary_file.h"
#include "model/byte_block.h"

namespace rib_result {

// The offsets are part of the file record. The forces fill the 80 bytes before the first one, a
// line or a pair of joints takes four doubles, 32 bytes, and the family is a single byte at 160.
constexpr size_t kStartOffsetAt = 80;
constexpr size_t kSpanAt = 88;
constexpr size_t kInnerLineAt = 96;
constexpr size_t kJointsAt = 128;
constexpr size_t kFamilyAt = 160;

// The view takes a writable pointer, hence the const_cast; const methods must only read through
// it.
TevByteView View(const std::array<uint8_t, TEV_RIB_RESULT::kBytes>& bytes) {
  return TevByteView(const_cast<uint8_t*>(bytes.data()), bytes.size());
}

// Load case 0 takes the first double of a pair and any other value the second: force 2 in load
// case 1 is at 2 * 16 + 8 = 40. Only five pairs fit before the start offset.
size_t ForceAt(TevRibForce which, int loadCase) { return 16 * static_cast<size_t>(which) + 8 * (loadCase == 0 ? 0 : 1); }

GeoPoint2 PointAt(const TevByteView& v, size_t at) { return {v.Double(at), v.Double(at + 8)}; }

void SetPointAt(TevByteView v, size_t at, const GeoPoint2& p) {
  v.SetDouble(at, p.x);
  v.SetDouble(at + 8, p.y);
}

}  // namespace rib_result

using namespace rib_result;

double TEV_RIB_RESULT::Force(TevRibForce which, int loadCase) const { return View(bytes).Double(ForceAt(which, loadCase)); }

void TEV_RIB_RESULT::SetForce(TevRibForce which, int loadCase, double value) {
  View(bytes).SetDouble(ForceAt(which, loadCase), value);
}

double TEV_RIB_RESULT::StartOffset() const { return View(bytes).Double(kStartOffsetAt); }
void TEV_RIB_RESULT::SetStartOffset(double value) { View(bytes).SetDouble(kStartOffsetAt, value); }
double TEV_RIB_RESULT::Span() const { return View(bytes).Double(kSpanAt); }
void TEV_RIB_RESULT::SetSpan(double value) { View(bytes).SetDouble(kSpanAt, value); }

GeoSegment2 TEV_RIB_RESULT::InnerLine() const {
  const TevByteView v = View(bytes);
  return {PointAt(v, kInnerLineAt), PointAt(v, kInnerLineAt + 16)};
}

void TEV_RIB_RESULT::SetInnerLine(const GeoSegment2& line) {
  SetPointAt(View(bytes), kInnerLineAt, line.p1);
  SetPointAt(View(bytes), kInnerLineAt + 16, line.p2);
}

GeoPoint2 TEV_RIB_RESULT::StartJoint() const { return PointAt(View(bytes), kJointsAt); }
GeoPoint2 TEV_RIB_RESULT::EndJoint() const { return PointAt(View(bytes), kJointsAt + 16); }

void TEV_RIB_RESULT::SetJoints(const GeoPoint2& start, const GeoPoint2& end) {
  SetPointAt(View(bytes), kJointsAt, start);
  SetPointAt(View(bytes), kJointsAt + 16, end);
}

int TEV_RIB_RESULT::Family() const { return View(bytes).Byte(kFamilyAt); }
void TEV_RIB_RESULT::SetFamily(int family) { View(bytes).SetByte(kFamilyAt, family); }

bool TEV_RIB_RESULT::Read(TEV_FILE& file) {
  // Read into a local block first, so a failed read leaves the old record whole.
  std::array<uint8_t, kBytes> record;
  if (!file.ReadBytes(record.data(), kBytes)) return false;
  bytes = record;
  return true;
}

bool TEV_RIB_RESULT::Write(TEV_FILE& file) const { return file.WriteBytes(bytes.data(), kBytes); }

void TevFieldIO<TEV_RIB_RESULT>::Fill(TEV_RIB_RESULT& record, int seed) {
  for (size_t i = 0; i < TEV_RIB_RESULT::kBytes; ++i) record.bytes[i] = static_cast<uint8_t>(seed + 3 * i);
  // Set after the loop, which would overwrite them. Seed 3 gives a span of 3.5 and a line from (3,
  // 1) to (7, 1).
  record.SetSpan(seed + 0.5);
  record.SetInnerLine({{seed * 1.0, 1}, {seed + 4.0, 1}});
}
