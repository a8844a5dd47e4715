#pragma once
// A library object file of many faces for the benchmarks, in the object
// file's byte layout: a 1 m square tray of rows x columns four-cornered
// faces rising towards its middle, every edge drawn, no plan outline.
// Header-only.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/library_data.h"

// Writes the object as KTP/name under folder; returns its path.
inline std::filesystem::path TevBenchWriteLibraryObject(const std::filesystem::path& folder, const std::string& name,
                                                        int rows, int columns) {
  std::string out(TEV_LIBRARY_HEADER, TEV_LIBRARY_HEADER_BYTES);
  auto int16 = [&](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  auto real = [&](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  };
  const std::string title = "Tepsi";
  int16(static_cast<int>(title.size()));
  out += title;
  out += '\0';
  for (double v : {1.0, 1.0, 0.0, 0.0, 0.5, 0.0}) real(v);  // max x, max y, two carried, max z, min z
  const int faces = rows * columns;
  for (int count : {faces, 0, faces, 0, 0}) int16(count);  // records, arcs, faces, lines, circles
  auto height = [&](int i, int j) {
    double u = 2.0 * i / columns - 1, v = 2.0 * j / rows - 1;
    return 0.5 * (1 - 0.5 * (u * u + v * v));
  };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      out += '\0';  // a face
      const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
      for (const auto& c : corners) {
        real(static_cast<double>(c[0]) / columns);
        real(static_cast<double>(c[1]) / rows);
        real(height(c[0], c[1]));
      }
      int16(0);
    }
  std::filesystem::create_directories(folder / "KTP");
  std::filesystem::path path = folder / "KTP" / name;
  std::ofstream(path, std::ios::binary) << out;
  return path;
}
