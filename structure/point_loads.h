#pragma once
// The concentrated loads the analysis collects on a beam or a continuous
// foundation, and their stored form.
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "model/entity_fields.h"

// A load stored as its 16 raw bytes: position in metres from the member's
// first point along the axis, the load with its sign turned (a downward 5
// is -5), the handle of the entity that delivered it (0 for none), and its
// kind (0 dead load G, else live load Q).
struct TevPointLoad {
  float position = 0;
  float value = 0;
  int32_t source = 0;
  uint8_t kind = 0;
  uint8_t padding[3] = {0, 0, 0};
};
static_assert(sizeof(TevPointLoad) == 16, "a point load is a 16-byte record");

// A member's loads; their memory comes from the default resource at the
// member's construction.
using TevPointLoadList = std::pmr::vector<TevPointLoad>;

// Adds a load at the place along the axis: a load of the same place (within
// the tolerance), source and kind absorbs the value. The record holding the
// load, or null when the list could not grow (the stored loads stay).
TevPointLoad* TevMergePointLoad(TevPointLoadList& loads, double position, double value, int32_t source,
                                uint8_t kind);

// Stored as an int32 count, then each load's 16 bytes.
template <>
struct TevFieldIO<TevPointLoadList> {
  // A count beyond what is left of the file, or one that cannot be
  // allocated, fails the file and leaves the loads as they were.
  static bool Read(TEV_FILE& file, TevPointLoadList& loads);
  static bool Write(TEV_FILE& file, const TevPointLoadList& loads);
  static void Fill(TevPointLoadList& loads, int seed);
};
