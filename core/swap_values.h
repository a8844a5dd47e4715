#pragma once
// Exchanging two values in place, for the record-based routines that pass
// numbers by address.
#include <cstdint>
#include <utility>

inline void TevSwapDoubles(double* a, double* b) { std::swap(*a, *b); }
inline void TevSwapInts(std::int32_t* a, std::int32_t* b) { std::swap(*a, *b); }
