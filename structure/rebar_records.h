#pragma once
// The bars the design chooses for a member, kept in the member and stored
// raw in its binary record: beams and tie beams (88 bytes), columns (32),
// continuous foundations (136) and single footings (64). Diameters are in
// mm, spacings in cm; every integer is an int32 and every real a double,
// little-endian.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/entity_fields.h"

// A group of bars: diameter, count and rows of bars (layers).
struct TevBarGroup {
  int32_t diameter = 0;
  int32_t count = 0;
  int32_t layers = 0;
};

struct TevBeamRebar {
  static constexpr size_t kBytes = 88;

  int32_t spanBottomDiameter = 0;  // straight bottom span bars
  int32_t spanBottomCount = 0;
  TevBarGroup bentBottom;          // bent-up bars; its layers are the bottom layers
  TevBarGroup spanTop;
  TevBarGroup extraTop0;           // over support 0
  TevBarGroup extraBottom0;
  TevBarGroup extraTop1;           // over support 1
  TevBarGroup extraBottom1;
  int32_t stirrupDiameter = 0;
  int32_t stirrupSpacing = 0;

  void Init() { Clear(); }
  void Clear() { *this = TevBeamRebar{}; }
  // The extra top bars over both supports.
  void ClearGroups3And5() { extraTop0 = extraTop1 = TevBarGroup{}; }
  // A read that fails leaves the record as it was (and the file failed).
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
  // The 22 fields in their stored order.
  std::array<int32_t, 22> Fields() const;
  void SetFields(const std::array<int32_t, 22>& fields);
};

struct TevColumnRebar {
  static constexpr size_t kBytes = 32;

  int32_t diameter1 = 0;
  int32_t count1 = 0;
  int32_t diameter2 = 0;
  int32_t count2 = 0;
  int32_t stirrupDiameter = 0;
  int32_t stirrupSpacing = 0;             // along the column
  int32_t confinementSpacing = 0;         // in the confinement zones
  int32_t jointSpacing = 0;               // in the joint zone

  void Init() { *this = TevColumnRebar{}; }
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

// The foundation beam's bars, then the footing slab's steel.
struct TevFoundationRebar {
  static constexpr size_t kBytes = 136;

  TevBeamRebar beam;
  double slabSteel = 0;         // required footing-slab steel
  double slabSteelLimited = 0;  // the same after the minimum
  double slabMoment = 0;
  double slabCombination = 0;
  double slabSide = 0;          // governing side
  int32_t slabDiameter = 0;
  int32_t slabSpacing = 0;

  // Clears the footing-slab doubles, then everything else (Clear).
  void Init();
  // The beam bars and the footing-slab bars; the five doubles stay.
  void Clear();
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

// A single footing's bars: 44 bytes its writers give meaning to, the kind
// (3 when made) and 16 bytes more.
struct TevFootingRebar {
  static constexpr size_t kBytes = 64;
  static constexpr int32_t kNewKind = 3;

  std::array<uint8_t, 44> fields{};
  int32_t kind = kNewKind;
  std::array<uint8_t, 16> tail{};

  void Init();
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

void TevFootingRebarClearTail(TevFootingRebar* record);

// The members' field lists name their bars like any other field.
template <>
struct TevFieldIO<TevBeamRebar> : TevSelfFieldIO<TevBeamRebar> {
  static void Fill(TevBeamRebar& bars, int seed);
};
template <>
struct TevFieldIO<TevColumnRebar> : TevSelfFieldIO<TevColumnRebar> {
  static void Fill(TevColumnRebar& bars, int seed);
};
template <>
struct TevFieldIO<TevFoundationRebar> : TevSelfFieldIO<TevFoundationRebar> {
  static constexpr size_t kMinBytes = TevFoundationRebar::kBytes;
  static void Fill(TevFoundationRebar& bars, int seed);
};
template <>
struct TevFieldIO<TevFootingRebar> : TevSelfFieldIO<TevFootingRebar> {
  static constexpr size_t kMinBytes = TevFootingRebar::kBytes;
  static void Fill(TevFootingRebar& bars, int seed);
};
