#pragma once
// Door and window symbol files written out byte by byte for the tests: a
// header text, a 16-bit title length and the title with its NUL, then three
// drawings (plan, section, elevation), each a marker, a 16-bit record count,
// the extents record {max x, max y, min x, min y} and the 32-byte records.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/byte_builder.h"

struct TevDioDrawingBytes {
  std::array<double, 4> extent{1, 1, 0, 0};  // max x, max y, min x, min y
  std::vector<std::array<double, 4>> records;
  std::optional<int> storedCount;  // none: the number of records

  // A drawing of n records: record i from (i, 0) to (i, 1).
  static TevDioDrawingBytes Ladder(int n, std::array<double, 4> extent = {1, 1, 0, 0}) {
    TevDioDrawingBytes drawing;
    drawing.extent = extent;
    for (int i = 0; i < n; ++i) drawing.records.push_back({double(i), 0, double(i), 1});
    return drawing;
  }
};

struct TevDioFileBytes {
  std::string header = "TevNorvai DIO File V1.00";
  std::string title = "Pencere 1";
  std::optional<int> titleLength;  // none: the title's own length
  std::string markers[3] = {"SECTION", "SECTION", "SECTION"};
  TevDioDrawingBytes drawings[3] = {TevDioDrawingBytes::Ladder(2), TevDioDrawingBytes::Ladder(0),
                                    TevDioDrawingBytes::Ladder(3)};

  // The bytes of a good file with that title.
  static std::string Titled(const std::string& title) {
    TevDioFileBytes file;
    file.title = title;
    return file.Bytes();
  }

  std::string Bytes() const {
    TevByteBuilder out;
    out.Raw(header);
    Int16(out, titleLength.value_or(static_cast<int>(title.size())));
    out.Raw(title).Byte(0);
    for (int i = 0; i < 3; ++i) {
      const TevDioDrawingBytes& drawing = drawings[i];
      out.Raw(markers[i]);
      Int16(out, drawing.storedCount.value_or(static_cast<int>(drawing.records.size())));
      for (double v : drawing.extent) out.Double(v);
      for (const auto& record : drawing.records)
        for (double v : record) out.Double(v);
    }
    return out.str();
  }

 private:
  static void Int16(TevByteBuilder& out, int value) {
    out.Byte(value & 0xFF).Byte((value >> 8) & 0xFF);
  }
};
