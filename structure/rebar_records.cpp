/*
 * Converts four kinds of reinforcement record between named members and fixed-size byte blocks. A
 * Read fetches its whole block first and only then decodes it, while a Write builds the block in
 * memory and hands it over in one call. Nothing in a block names its fields, so the offsets and
 * order in a Read and its Write have to change together. The beam's ordered list of 22 integers is
 * the shared form: the beam record is exactly that list, and the foundation record starts with it.
 * The Fill functions derive their values from a seed.
 */
#include "structure/rebar_records.h"

#include <algorithm>

#include "model/binary_file.h"
#include "model/byte_block.h"

namespace {

// Records are read whole into bytes and decoded at their offsets, so a
// short read changes nothing.
template <size_t N>
bool ReadRaw(TEV_FILE& file, std::array<uint8_t, N>& bytes) {
  return file.ReadBytes(bytes.data(), N);
}

// Values sit 4 bytes apart, so the view must reach offset + 4 * count. For 22 values at offset 0
// the last one starts at 84 and ends at 88, the full beam record.
void PutInts(TevByteView v, size_t offset, const int32_t* values, size_t count) {
  for (size_t i = 0; i < count; ++i) v.SetInt(offset + 4 * i, values[i]);
}

template <size_t K>
std::array<int32_t, K> GetInts(const TevByteView& v, size_t offset) {
  std::array<int32_t, K> out;
  for (size_t i = 0; i < K; ++i) out[i] = v.Int(offset + 4 * i);
  return out;
}

}  // namespace

// -- beams

std::array<int32_t, 22> TevBeamRebar::Fields() const {
  // The position in this list is the place in the file: entry i is stored at byte 4 * i, so
  // spanTop.diameter, entry 5, sits at byte 20. Moving an entry without the same move in SetFields
  // would mix up the bars of existing records.
  return {spanBottomDiameter, spanBottomCount,   bentBottom.diameter,  bentBottom.count,
          bentBottom.layers,  spanTop.diameter,  spanTop.count,        spanTop.layers,
          extraTop0.diameter, extraTop0.count,   extraTop0.layers,     extraBottom0.diameter,
          extraBottom0.count, extraBottom0.layers, extraTop1.diameter, extraTop1.count,
          extraTop1.layers,   extraBottom1.diameter, extraBottom1.count, extraBottom1.layers,
          stirrupDiameter,    stirrupSpacing};
}

void TevBeamRebar::SetFields(const std::array<int32_t, 22>& f) {
  spanBottomDiameter = f[0];
  spanBottomCount = f[1];
  // Each group takes three consecutive entries in the member order of TevBarGroup: diameter,
  // count, layers.
  bentBottom = {f[2], f[3], f[4]};
  spanTop = {f[5], f[6], f[7]};
  extraTop0 = {f[8], f[9], f[10]};
  extraBottom0 = {f[11], f[12], f[13]};
  extraTop1 = {f[14], f[15], f[16]};
  extraBottom1 = {f[17], f[18], f[19]};
  stirrupDiameter = f[20];
  stirrupSpacing = f[21];
}

bool TevBeamRebar::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> bytes;
  if (!ReadRaw(file, bytes)) return false;
  SetFields(GetInts<22>(TevByteView(bytes.data(), kBytes), 0));
  return true;
}

bool TevBeamRebar::Write(TEV_FILE& file) const {
  std::array<uint8_t, kBytes> bytes{};
  std::array<int32_t, 22> fields = Fields();
  PutInts(TevByteView(bytes.data(), kBytes), 0, fields.data(), fields.size());
  return file.WriteBytes(bytes.data(), kBytes);
}

void TevFieldIO<TevBeamRebar>::Fill(TevBeamRebar& bars, int seed) {
  std::array<int32_t, 22> fields;
  // Consecutive values make every field different: seed 10 gives spanBottomDiameter 10 and
  // stirrupSpacing 31, so a value that lands in the wrong field can be told apart.
  for (size_t i = 0; i < fields.size(); ++i) fields[i] = seed + static_cast<int32_t>(i);
  bars.SetFields(fields);
}

// -- columns

bool TevColumnRebar::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> bytes;
  if (!ReadRaw(file, bytes)) return false;
  // The assignment below goes by the declaration order of the struct, which is therefore the
  // stored order too. Reordering the members would change what each stored integer means.
  auto f = GetInts<8>(TevByteView(bytes.data(), kBytes), 0);
  *this = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
  return true;
}

bool TevColumnRebar::Write(TEV_FILE& file) const {
  std::array<uint8_t, kBytes> bytes{};
  // Same order as the declaration, as Read expects; jointSpacing, entry 7, ends up at byte 28.
  const int32_t f[] = {diameter1,       count1,         diameter2,          count2,
                       stirrupDiameter, stirrupSpacing, confinementSpacing, jointSpacing};
  PutInts(TevByteView(bytes.data(), kBytes), 0, f, 8);
  return file.WriteBytes(bytes.data(), kBytes);
}

void TevFieldIO<TevColumnRebar>::Fill(TevColumnRebar& bars, int seed) {
  bars = {seed, seed + 1, seed + 2, seed + 3, seed + 4, seed + 5, seed + 6, seed + 7};
}

// -- continuous foundations

void TevFoundationRebar::Init() {
  slabSteel = slabSteelLimited = slabMoment = slabCombination = slabSide = 0;
  Clear();
}

void TevFoundationRebar::Clear() {
  beam.Clear();
  slabDiameter = slabSpacing = 0;
}

bool TevFoundationRebar::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> bytes;
  if (!ReadRaw(file, bytes)) return false;
  TevByteView v(bytes.data(), kBytes);
  // The beam's integers take bytes 0 to 87, the five doubles 88 to 127, and the two last integers
  // 128 to 135, which makes up the 136 bytes.
  beam.SetFields(GetInts<22>(v, 0));
  slabSteel = v.Double(88);
  slabSteelLimited = v.Double(96);
  slabMoment = v.Double(104);
  slabCombination = v.Double(112);
  slabSide = v.Double(120);
  slabDiameter = v.Int(128);
  slabSpacing = v.Int(132);
  return true;
}

bool TevFoundationRebar::Write(TEV_FILE& file) const {
  std::array<uint8_t, kBytes> bytes{};
  TevByteView v(bytes.data(), kBytes);
  std::array<int32_t, 22> fields = beam.Fields();
  PutInts(v, 0, fields.data(), fields.size());
  v.SetDouble(88, slabSteel);
  v.SetDouble(96, slabSteelLimited);
  v.SetDouble(104, slabMoment);
  v.SetDouble(112, slabCombination);
  v.SetDouble(120, slabSide);
  v.SetInt(128, slabDiameter);
  v.SetInt(132, slabSpacing);
  return file.WriteBytes(bytes.data(), kBytes);
}

void TevFieldIO<TevFoundationRebar>::Fill(TevFoundationRebar& bars, int seed) {
  TevFieldIO<TevBeamRebar>::Fill(bars.beam, seed);
  // Halves and quarters are exact in binary, so these values can be compared for equality after
  // being stored and read back. Seed 10 gives 10.5, 10.75 and -10.25; slabSide is 2 whatever the
  // seed.
  bars.slabSteel = seed + 0.5;
  bars.slabSteelLimited = seed + 0.75;
  bars.slabMoment = -seed - 0.25;
  bars.slabCombination = seed + 3;
  bars.slabSide = 2;
  bars.slabDiameter = seed + 12;
  bars.slabSpacing = seed + 15;
}

// -- single footings

void TevFootingRebarClearTail(TevFootingRebar* record) { record->tail.fill(0); }

void TevFootingRebar::Init() {
  TevFootingRebarClearTail(this);
  fields.fill(0);
  // A reset footing record gets kind 3, not 0, so it differs from an all-zero block.
  kind = kNewKind;
}

bool TevFootingRebar::Read(TEV_FILE& file) {
  std::array<uint8_t, kBytes> bytes;
  if (!ReadRaw(file, bytes)) return false;
  // The 44 leading bytes and the 16 at the end are carried over without being interpreted; only
  // the kind between them, at bytes 44 to 47, is decoded as an integer.
  std::copy_n(bytes.begin(), fields.size(), fields.begin());
  kind = TevByteView(bytes.data(), kBytes).Int(44);
  std::copy_n(bytes.begin() + 48, tail.size(), tail.begin());
  return true;
}

bool TevFootingRebar::Write(TEV_FILE& file) const {
  std::array<uint8_t, kBytes> bytes{};
  std::copy(fields.begin(), fields.end(), bytes.begin());
  TevByteView(bytes.data(), kBytes).SetInt(44, kind);
  std::copy(tail.begin(), tail.end(), bytes.begin() + 48);
  return file.WriteBytes(bytes.data(), kBytes);
}

void TevFieldIO<TevFootingRebar>::Fill(TevFootingRebar& bars, int seed) {
  // The cast keeps the value modulo 256: with seed 10 the first byte is 11 and the last is 312 -
  // 256 = 56. Since 7 is odd, no two of the 44 bytes are equal.
  for (size_t i = 0; i < bars.fields.size(); ++i) bars.fields[i] = static_cast<uint8_t>(seed + 7 * i + 1);
  bars.kind = seed + 4;
  for (size_t i = 0; i < bars.tail.size(); ++i) bars.tail[i] = static_cast<uint8_t>(seed + 3 * i + 2);
}
