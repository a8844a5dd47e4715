#pragma once
// A 32-bit FNV-1a hash of bytes: the same on every machine and in every
// version, for what is written to disk or names a file.
#include <cstdint>
#include <string_view>

inline uint32_t TevFnv1a(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}
