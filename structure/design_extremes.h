#pragma once
// The governing results the design keeps in a member: six extreme records
// of required steel for beams and continuous foundations, and one column
// extreme record for columns. Both are stored in the members' binary
// records in the layouts below.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/entity_fields.h"

// One governing case: the required steel (cm²; 0 when empty), the same
// after the minimum and maximum rules, the design moment or axial force of
// the case and its load combination (-1 when empty). Stored as three
// doubles and an int32, 28 bytes.
struct TEV_DESIGN_EXTREME {
  double value = 0;
  double limited = 0;
  double force = 0;
  int32_t index = -1;

  // The candidate replaces this record, all four fields, when its value is
  // larger by more than 1e-7 * (1 + |value|).
  void KeepLarger(const TEV_DESIGN_EXTREME& candidate);
};

void TevDesignExtremeClear(TEV_DESIGN_EXTREME* record);

// The places of the six records of a member, in their stored order.
enum : int {
  TEV_EXTREME_TOP_END0, TEV_EXTREME_TOP_END1, TEV_EXTREME_TOP_SPAN,
  TEV_EXTREME_BOTTOM_END0, TEV_EXTREME_BOTTOM_END1, TEV_EXTREME_BOTTOM_SPAN,
  TEV_EXTREME_COUNT,
};
using TevDesignExtremes = std::array<TEV_DESIGN_EXTREME, TEV_EXTREME_COUNT>;

constexpr size_t TEV_DESIGN_EXTREME_BYTES = 28;

void TevDesignExtremesInit(TevDesignExtremes& records);
void TevDesignExtremesClearAll(TevDesignExtremes& records);
// Kind 1, 2 or 3 (end 0, end 1, span) offers a to the top record of that
// place and b to the bottom one; any other kind does nothing.
void TevDesignExtremesUpdate(TevDesignExtremes& records, int kind, const TEV_DESIGN_EXTREME& a,
                             const TEV_DESIGN_EXTREME& b);

// The governing case of a column's longitudinal steel, 56 bytes stored as
// four doubles, two int32 and two doubles.
struct TEV_COLUMN_DESIGN_EXTREME {
  double value = -999999.0;  // governing required longitudinal steel (cm²)
  double moment1 = 0;        // from result rows 3 and 9
  double moment2 = 0;        // from result rows 5 and 11
  double axialForce = 0;     // from result rows 1 and 7
  int32_t combination = 0;
  int32_t end = 2;           // 1 end 0, 2 end 1
  double capacityShear = 0;
  double secondShear = 0;

  // A read that fails leaves the record as it was (and the file failed).
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

constexpr size_t TEV_COLUMN_DESIGN_EXTREME_BYTES = 56;

void TevColumnExtremeClear(TEV_COLUMN_DESIGN_EXTREME* record);
// The candidate's first six fields (value to end) replace the record's
// when its value is larger by more than 1e-7 * (1 + |value|); the two
// shear values are never taken.
void TevColumnExtremeKeepLarger(TEV_COLUMN_DESIGN_EXTREME* record, const TEV_COLUMN_DESIGN_EXTREME& candidate);

// The members' field lists name their records like any other field; the
// six of a member are stored in order, 168 bytes.
template <>
struct TevFieldIO<TEV_DESIGN_EXTREME> {
  // A read that fails leaves the record as it was (and the file failed).
  static bool Read(TEV_FILE& file, TEV_DESIGN_EXTREME& record);
  static bool Write(TEV_FILE& file, const TEV_DESIGN_EXTREME& record);
  static void Fill(TEV_DESIGN_EXTREME& record, int seed);
};
template <>
struct TevFieldIO<TEV_COLUMN_DESIGN_EXTREME> : TevSelfFieldIO<TEV_COLUMN_DESIGN_EXTREME> {
  static void Fill(TEV_COLUMN_DESIGN_EXTREME& record, int seed);
};
