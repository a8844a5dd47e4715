// The point loads of beams and continuous foundations, and their stored form.
#include <bit>
#include <cmath>
#include <new>
#include <stdexcept>

#include "structure/point_loads.h"

#include "core/geo_tolerance.h"
#include "model/binary_file.h"

namespace {

// Each byte is widened to uint32_t before its shift, so a top byte of 0x80 or more never lands in
// an int's sign bit. Building the word from shifts gives the same value whatever the host's byte
// order.
uint32_t PointLoadWord(const uint8_t* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void StorePointLoadWord(uint8_t* b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(v >> (8 * k));
}

// A point load as its 16 little-endian bytes.
TevPointLoad DecodeLoad(const uint8_t* b) {
  TevPointLoad load;
  load.position = std::bit_cast<float>(PointLoadWord(b));
  load.value = std::bit_cast<float>(PointLoadWord(b + 4));
  load.source = static_cast<int32_t>(PointLoadWord(b + 8));
  load.kind = b[12];
  for (int k = 0; k < 3; ++k) load.padding[k] = b[13 + k];
  return load;
}

// Uses the same offsets as DecodeLoad; the two must change together. The padding is carried as
// well, so a record read and written again keeps its 16 bytes.
void EncodeLoad(const TevPointLoad& load, uint8_t* b) {
  StorePointLoadWord(b, std::bit_cast<uint32_t>(load.position));
  StorePointLoadWord(b + 4, std::bit_cast<uint32_t>(load.value));
  StorePointLoadWord(b + 8, static_cast<uint32_t>(load.source));
  b[12] = load.kind;
  for (int k = 0; k < 3; ++k) b[13 + k] = load.padding[k];
}

}  // namespace

bool TevFieldIO<TevPointLoadList>::Read(TEV_FILE& file, TevPointLoadList& loads) {
  // The count must fit in what is left of the file before anything is
  // allocated for it.
  int32_t count = 0;
  if (!file.ReadCount(count, sizeof(TevPointLoad))) return false;
  // The list shares the allocator of loads, so the move assignment at the end can take over its
  // buffer instead of moving the loads one by one into new memory.
  TevPointLoadList read(loads.get_allocator());
  try {
    // With the room reserved here, push_back in the loop below does not allocate.
    read.reserve(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    file.Fail();  // the member is not read rather than read short
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    uint8_t bytes[sizeof(TevPointLoad)];
    if (!file.ReadBytes(bytes, sizeof bytes)) return false;
    read.push_back(DecodeLoad(bytes));
  }
  loads = std::move(read);
  return true;
}

bool TevFieldIO<TevPointLoadList>::Write(TEV_FILE& file, const TevPointLoadList& loads) {
  bool ok = file.WriteInt(static_cast<int32_t>(loads.size()));
  for (const TevPointLoad& load : loads) {
    uint8_t bytes[sizeof(TevPointLoad)];
    EncodeLoad(load, bytes);
    // Once a write fails, ok stays false and && keeps later records from being written.
    ok = ok && file.WriteBytes(bytes, sizeof bytes);
  }
  return ok;
}

void TevFieldIO<TevPointLoadList>::Fill(TevPointLoadList& loads, int seed) {
  loads.clear();
  for (int i = 0; i < 2; ++i) {
    TevPointLoad load;
    // Seed 3 gives positions 3.5 and 4.5, values -4.25 and -5.25, sources 3 and 4, kinds 0 and 1.
    load.position = 0.5f + static_cast<float>(seed + i);
    load.value = -1.25f - static_cast<float>(seed + i);
    load.source = seed + i;
    load.kind = static_cast<uint8_t>(i);
    load.padding[1] = static_cast<uint8_t>(seed);
    loads.push_back(load);
  }
}

TevPointLoad* TevMergePointLoad(TevPointLoadList& loads, double position, double value, int32_t source,
                                uint8_t kind) {
  for (TevPointLoad& load : loads) {
    if (GeoTolEqual(load.position, position) && load.source == source && load.kind == kind) {
      // Subtracted because stored loads have their sign turned: 5 and then 3 at one place give -5,
      // then -8.
      load.value = static_cast<float>(load.value - value);
      return &load;
    }
  }
  TevPointLoad load;
  load.position = static_cast<float>(position);
  load.value = static_cast<float>(-value);
  load.source = source;
  load.kind = kind;
  try {
    loads.push_back(load);
  } catch (const std::bad_alloc&) {
    return nullptr;  // the loads already stored stay as they were
  } catch (const std::length_error&) {
    return nullptr;
  }
  // Points into the vector, so it is good until the list next reallocates.
  return &loads.back();
}
