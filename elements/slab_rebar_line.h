#pragma once
// A reinforcement line of a slab: a 176-byte record kept as its bytes (a
// line a·x + b·y + c = 0 from byte 8, its clipped segment's two points at
// bytes 32 and 48, the triple count at byte 64 and a 4-byte slot at 68
// that once held the triples' address), with its triples of doubles
// beside it. Bytes this program gives no meaning keep what the file had.
//
// Stored as the record, then its triples (x, y, z); the count in the
// record says how many. The address slot is written as 0 and never read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"

class TEV_FILE;

struct TevTriple {
  double x = 0, y = 0, z = 0;
  bool operator==(const TevTriple&) const = default;
};

// The design values a reinforcement strip keeps in its record, each a
// double from byte 72 on: moments (t·m/m), required steel and the steel the
// bar choice covers (cm²/m).
enum class TevStripValue : int {
  MomentStart, MomentEnd, MomentSpan,
  RequiredStart, RequiredEnd, RequiredSpan,
  SupportSteelStart, SupportSteelEnd, SpanSteel,
};
// The strip's bar sets, each a diameter (mm) and a spacing (cm) from byte 144.
enum class TevStripBarSet : int { Start, Span, End };
struct TevStripBars {
  int32_t diameter = 0;
  int32_t spacing = 0;
  bool operator==(const TevStripBars&) const = default;
};

class TevSlabRebarLine {
 public:
  static constexpr size_t kBytes = 176;

  // The strip's kind (0 to 3) and working type (1 to 4), bytes 0 and 4.
  int32_t Kind() const;
  void SetKind(int32_t kind);
  int32_t WorkingType() const;
  void SetWorkingType(int32_t type);
  double Value(TevStripValue which) const;
  void SetValue(TevStripValue which, double value);
  TevStripBars Bars(TevStripBarSet which) const;
  void SetBars(TevStripBarSet which, TevStripBars bars);

  GeoLine2 Line() const;
  void SetLine(const GeoLine2& line);
  GeoSegment2 Segment() const;
  void SetSegment(const GeoSegment2& segment);

  // Reads a record and its triples; a count that is negative or that the
  // rest of the file cannot hold fails the file, and nothing is kept.
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;

  // The reinforcement line's triples; a strip's moment samples (M, s, h).
  std::vector<TevTriple> triples;
  // The record's bytes as read (the count and the address slot are set
  // from the triples on writing).
  std::array<uint8_t, kBytes> bytes{};
};

template <class T>
struct TevFieldIO;

// Reinforcement lines as a slab's stored field (model/entity_fields.h).
template <>
struct TevFieldIO<TevSlabRebarLine> {
  static constexpr size_t kMinBytes = TevSlabRebarLine::kBytes;
  static bool Read(TEV_FILE& file, TevSlabRebarLine& line) { return line.Read(file); }
  static bool Write(TEV_FILE& file, const TevSlabRebarLine& line) { return line.Write(file); }
  // Bytes, line, segment and two triples of the seed's own.
  static void Fill(TevSlabRebarLine& line, int seed);
};
