/*
 * Keeps the governing case among those the design offers, and reads and writes the records that
 * hold it. Both kinds of record are compared through Larger, whose margin leaves the earlier of
 * two nearly equal cases in place. Records have to be cleared before a new round of updates, or
 * old cases compete with the new ones. Read and Write list the fields in the same order and must
 * change together.
 */
#include "structure/design_extremes.h"

#include <cmath>
#include <cstddef>

#include "model/binary_file.h"

// In memory the records keep the layout whose bytes the column extreme's
// comparison copies: the extreme 32 bytes (28 stored), the column extreme
// 56 with its member end at 36 and the shears from 40 on.
static_assert(sizeof(TEV_DESIGN_EXTREME) == 32);
// Four doubles end at 32, the two int32 fill 32 to 40 and two more doubles reach 56, so this
// record has no padding.
static_assert(sizeof(TEV_COLUMN_DESIGN_EXTREME) == TEV_COLUMN_DESIGN_EXTREME_BYTES);
static_assert(offsetof(TEV_COLUMN_DESIGN_EXTREME, combination) == 32);
static_assert(offsetof(TEV_COLUMN_DESIGN_EXTREME, end) == 36);
static_assert(offsetof(TEV_COLUMN_DESIGN_EXTREME, capacityShear) == 40);

namespace {

// The margin grows with the value: against 10 a candidate must exceed 10.0000011.
bool Larger(double candidate, double value) { return candidate > value + 1e-7 * (1 + std::fabs(value)); }

}  // namespace

bool TevFieldIO<TEV_DESIGN_EXTREME>::Read(TEV_FILE& file, TEV_DESIGN_EXTREME& record) {
  TEV_DESIGN_EXTREME r;
  if (!file.ReadDouble(r.value) || !file.ReadDouble(r.limited) || !file.ReadDouble(r.force) || !file.ReadInt(r.index))
    return false;
  record = r;
  return true;
}

bool TevFieldIO<TEV_DESIGN_EXTREME>::Write(TEV_FILE& file, const TEV_DESIGN_EXTREME& r) {
  return file.WriteDouble(r.value) && file.WriteDouble(r.limited) && file.WriteDouble(r.force) &&
         file.WriteInt(r.index);
}

void TevFieldIO<TEV_DESIGN_EXTREME>::Fill(TEV_DESIGN_EXTREME& r, int seed) {
  // Seed 2 gives 2.25, 2.5, -2.75 and 2. The four values differ for every seed, so exchanged
  // fields would show.
  r = {seed + 0.25, seed + 0.5, -seed - 0.75, seed};
}

void TEV_DESIGN_EXTREME::KeepLarger(const TEV_DESIGN_EXTREME& candidate) {
  if (Larger(candidate.value, value)) *this = candidate;
}

// An empty record has the value 0, so a candidate that needs no steel does not replace it and the
// index stays -1.
void TevDesignExtremeClear(TEV_DESIGN_EXTREME* record) { *record = TEV_DESIGN_EXTREME{}; }

void TevDesignExtremesInit(TevDesignExtremes& records) { TevDesignExtremesClearAll(records); }

void TevDesignExtremesClearAll(TevDesignExtremes& records) {
  for (TEV_DESIGN_EXTREME& record : records) TevDesignExtremeClear(&record);
}

void TevDesignExtremesUpdate(TevDesignExtremes& records, int kind, const TEV_DESIGN_EXTREME& a,
                             const TEV_DESIGN_EXTREME& b) {
  if (kind < 1 || kind > 3) return;
  // Top records lie at 0 to 2 and bottom ones at 3 to 5: kind 2 offers a to record 1 and b to
  // record 4.
  records[kind - 1].KeepLarger(a);
  records[kind + 2].KeepLarger(b);
}

bool TEV_COLUMN_DESIGN_EXTREME::Read(TEV_FILE& file) {
  TEV_COLUMN_DESIGN_EXTREME r;
  if (!file.ReadDouble(r.value) || !file.ReadDouble(r.moment1) || !file.ReadDouble(r.moment2) ||
      !file.ReadDouble(r.axialForce) || !file.ReadInt(r.combination) || !file.ReadInt(r.end) ||
      !file.ReadDouble(r.capacityShear) || !file.ReadDouble(r.secondShear))
    return false;
  *this = r;
  return true;
}

bool TEV_COLUMN_DESIGN_EXTREME::Write(TEV_FILE& file) const {
  return file.WriteDouble(value) && file.WriteDouble(moment1) && file.WriteDouble(moment2) &&
         file.WriteDouble(axialForce) && file.WriteInt(combination) && file.WriteInt(end) &&
         file.WriteDouble(capacityShear) && file.WriteDouble(secondShear);
}

// The cleared value is far below zero, so unlike the beam record this one accepts a first
// candidate of 0.
void TevColumnExtremeClear(TEV_COLUMN_DESIGN_EXTREME* record) { *record = TEV_COLUMN_DESIGN_EXTREME{}; }

void TevColumnExtremeKeepLarger(TEV_COLUMN_DESIGN_EXTREME* record, const TEV_COLUMN_DESIGN_EXTREME& candidate) {
  if (!Larger(candidate.value, record->value)) return;
  // The fields are copied singly because assigning the whole record would overwrite its two
  // shears.
  record->value = candidate.value;
  record->moment1 = candidate.moment1;
  record->moment2 = candidate.moment2;
  record->axialForce = candidate.axialForce;
  record->combination = candidate.combination;
  record->end = candidate.end;
}

void TevFieldIO<TEV_COLUMN_DESIGN_EXTREME>::Fill(TEV_COLUMN_DESIGN_EXTREME& r, int seed) {
  r = {seed + 0.25, seed + 0.5, seed + 0.75, -seed - 0.25, seed, seed + 1, seed + 1.5, -seed - 1.5};
}
