#pragma once
// The pen table: the pen width in millimetres of each colour index. It is
// stored raw (501 little-endian doubles) after the structural settings
// block in project and settings files, and as the body of a pen file.
#include <array>
#include <cstddef>

class TEV_FILE;

class TevPenTable {
 public:
  static constexpr int kCount = 501;  // colour indexes 0 to 500
  static constexpr size_t kBytes = kCount * 8;
  static constexpr double kDefaultWidth = 0.5;

  TevPenTable() { Reset(); }
  // Every width back to the default.
  void Reset() { widths_.fill(kDefaultWidth); }

  // A colour outside the table has the default width; setting it does nothing.
  double Width(int colour) const { return InRange(colour) ? widths_[colour] : kDefaultWidth; }
  void SetWidth(int colour, double width) {
    if (InRange(colour)) widths_[colour] = width;
  }

  // Reads the whole table or, when the file is cut short, nothing.
  bool Load(TEV_FILE& file);
  bool Save(TEV_FILE& file) const;

  bool operator==(const TevPenTable&) const = default;

 private:
  static bool InRange(int colour) { return colour >= 0 && colour < kCount; }
  std::array<double, kCount> widths_;
};
