#pragma once
// The result record of one analysed rib of a ribbed or waffle slab, kept
// by its slab and stored raw with it: 448 bytes, little-endian, which the
// joist and waffle analyses fill and the rib design completes.
//
//   0   V start (dead, live)         2 doubles
//   16  M start (dead, live)         2 doubles
//   32  V end (dead, live)           2 doubles
//   48  M end (dead, live)           2 doubles
//   64  largest span moments         2 doubles (waffle ribs)
//   80  start offset, span           2 doubles (the record's key)
//   96  inner line                   4 doubles
//   128 start and end joint points   4 doubles
//   160 family                       1 byte (waffle ribs), 7 bytes padding
//   168 design extremes              6 x 32 bytes (structure/rib_result_design.h)
//   360 reinforcement                88 bytes, the beam bar layout
//
// End forces are those the supports exert on the rib, measured along the
// load (a support pushing up gives a negative V); M start is the bending
// moment at the start (sagging positive) and M end the same with its sign
// reversed. Bytes this program gives no meaning keep what the file had.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/geometry2d.h"

class TEV_FILE;

// The doubles of the record's force part, each a (dead, live) pair.
enum class TevRibForce : int { VStart, MStart, VEnd, MEnd, SpanMoment };

class TEV_RIB_RESULT {
 public:
  static constexpr size_t kBytes = 448;
  static constexpr size_t kExtremesAt = 168;
  static constexpr size_t kExtremeBytes = 32;
  static constexpr size_t kRebarAt = 360;

  // Load case 0 dead, 1 live.
  double Force(TevRibForce which, int loadCase) const;
  void SetForce(TevRibForce which, int loadCase, double value);
  double StartOffset() const;
  void SetStartOffset(double value);
  double Span() const;
  void SetSpan(double value);
  GeoSegment2 InnerLine() const;
  void SetInnerLine(const GeoSegment2& line);
  GeoPoint2 StartJoint() const;
  GeoPoint2 EndJoint() const;
  void SetJoints(const GeoPoint2& start, const GeoPoint2& end);
  int Family() const;
  void SetFamily(int family);

  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;

  std::array<uint8_t, kBytes> bytes{};
};

template <class T>
struct TevFieldIO;

// The slab's rib results as a stored field (model/entity_fields.h).
template <>
struct TevFieldIO<TEV_RIB_RESULT> {
  static constexpr size_t kMinBytes = TEV_RIB_RESULT::kBytes;
  static bool Read(TEV_FILE& file, TEV_RIB_RESULT& record) { return record.Read(file); }
  static bool Write(TEV_FILE& file, const TEV_RIB_RESULT& record) { return record.Write(file); }
  static void Fill(TEV_RIB_RESULT& record, int seed);
};
