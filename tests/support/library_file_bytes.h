#pragma once
// Library object files written byte by byte for the tests, as the format
// lays them out: the 28-byte header, the name, the size block, the five
// int16 counts, the records and the optional outline. The counts are the
// records' unless a test gives its own. Header-only.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

struct TevLibraryFileBuilder {
  struct Record {
    uint8_t kind;
    std::vector<double> values;
    int16_t flags = 0;  // faces only
  };

  std::string header = "TevNorvai Library File V2.00";
  std::string name = "Test";
  std::optional<int> nameLength;  // the stored length; the name's size unless given
  double size[6] = {2, 1, 0, 0, 0.75, 0};  // max x, max y, two carried, max z, min z
  std::vector<Record> records;
  // The stored counts (record, arc, face, line, circle); the records' when
  // not given.
  std::optional<std::vector<int>> counts;
  int outlineMarker = -1;  // -1: the file ends after the records
  std::optional<int> outlineCount;
  std::vector<double> outline;  // x, y pairs
  std::string tail;

  TevLibraryFileBuilder& Face(const std::vector<double>& corners, int16_t flags = 0) {
    records.push_back({0, corners, flags});
    return *this;
  }
  TevLibraryFileBuilder& Line(const std::vector<double>& v) { return records.push_back({1, v}), *this; }
  TevLibraryFileBuilder& Circle(const std::vector<double>& v) { return records.push_back({2, v}), *this; }
  TevLibraryFileBuilder& Arc(const std::vector<double>& v) { return records.push_back({3, v}), *this; }
  TevLibraryFileBuilder& Other(uint8_t kind) { return records.push_back({kind, {}}), *this; }

  std::string Bytes() const {
    std::string out = header;
    Int16(out, nameLength ? *nameLength : static_cast<int>(name.size()));
    out += name;
    out += '\0';
    for (double v : size) Double(out, v);
    std::vector<int> n = counts ? *counts : DefaultCounts();
    for (int c : n) Int16(out, c);
    for (const Record& r : records) {
      out += static_cast<char>(r.kind);
      for (double v : r.values) Double(out, v);
      if (r.kind == 0) Int16(out, r.flags);
    }
    if (outlineMarker >= 0) {
      out += static_cast<char>(outlineMarker);
      if (outlineMarker == 4) {
        Int16(out, outlineCount ? *outlineCount : static_cast<int>(outline.size() / 2));
        for (double v : outline) Double(out, v);
      }
    }
    return out + tail;
  }

  std::vector<int> DefaultCounts() const {
    int arcs = 0, faces = 0, lines = 0, circles = 0;
    for (const Record& r : records) {
      arcs += r.kind == 3, faces += r.kind == 0, lines += r.kind == 1, circles += r.kind == 2;
    }
    return {static_cast<int>(records.size()), arcs, faces, lines, circles};
  }

  static void Int16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  }
  static void Double(std::string& out, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
};

// A box from (0, 0, 0) to (x, y, z): its six faces, with a footprint outline.
inline TevLibraryFileBuilder TevLibraryBox(double x, double y, double z, const std::string& name = "Kutu") {
  TevLibraryFileBuilder b;
  b.name = name;
  b.size[0] = x, b.size[1] = y, b.size[4] = z;
  auto quad = [&](std::vector<double> c) { b.Face(c); };
  quad({0, 0, 0, x, 0, 0, x, y, 0, 0, y, 0});
  quad({0, 0, z, x, 0, z, x, y, z, 0, y, z});
  quad({0, 0, 0, x, 0, 0, x, 0, z, 0, 0, z});
  quad({x, 0, 0, x, y, 0, x, y, z, x, 0, z});
  quad({x, y, 0, 0, y, 0, 0, y, z, x, y, z});
  quad({0, y, 0, 0, 0, 0, 0, 0, z, 0, y, z});
  b.outlineMarker = 4;
  b.outline = {0, 0, x, 0, x, y, 0, y};
  return b;
}
