#pragma once
// The result table a structural member keeps of its analysis: 32-bit floats,
// one row per result place and one column per load case (cases 1 to 14),
// row-major. Beams, panels, columns and single footings have 12 rows,
// continuous foundations 7; the row stride is 14 for all of them.
//
// The frame writes every load case of a beam, column or panel in one sign
// convention: the end forces in the member's local axes with end i's axial
// force and both ends' moments about the first axis turned over. So row 1
// and row 7 are the axial force, tension positive (a pressed column reads
// negative at both ends); a beam's row 3 is its bending moment at end i,
// sagging positive, and row 9 that at end j with the sign turned; rows 2 and
// 8 are the upward forces the supports put on a beam. Readers that want a
// compression or a downward load turn the value over themselves.
//
// The table is stored in the member's binary record as its raw bytes, with
// no count, so a round trip keeps every float bit for bit (negative zero and
// denormals included). Keyword records hold no table.
#include <array>
#include <bit>
#include <cstdint>

#include "model/binary_file.h"
#include "model/entity_fields.h"

constexpr int TEV_RESULT_COLUMNS = 14;
constexpr int TEV_MEMBER_RESULT_ROWS = 12;
constexpr int TEV_FOUNDATION_RESULT_ROWS = 7;

template <int Rows>
class TevMemberResults {
 public:
  static constexpr int kRows = Rows;
  static constexpr int kCells = Rows * TEV_RESULT_COLUMNS;
  static constexpr size_t kBytes = kCells * sizeof(float);

  // Cell (row, column) widened to double. Callers keep the row below Rows
  // and the column below 14; the indexes are not checked.
  double GetResult(int row, int column) const { return cells_[row * TEV_RESULT_COLUMNS + column]; }
  // Stores the value rounded to float.
  void SetResult(int row, int column, double value) {
    cells_[row * TEV_RESULT_COLUMNS + column] = static_cast<float>(value);
  }
  void ClearResults() { cells_.fill(0.0f); }

  // The raw block; false (table unchanged, file failed) when it is not all
  // there.
  bool ReadResults(TEV_FILE& file) {
    std::array<uint8_t, kBytes> bytes;
    if (!file.ReadBytes(bytes.data(), kBytes)) return false;
    for (int i = 0; i < kCells; ++i) {
      const uint8_t* b = bytes.data() + 4 * i;
      uint32_t bits = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
      cells_[i] = std::bit_cast<float>(bits);
    }
    return true;
  }
  bool WriteResults(TEV_FILE& file) const {
    std::array<uint8_t, kBytes> bytes;
    for (int i = 0; i < kCells; ++i) {
      uint32_t bits = std::bit_cast<uint32_t>(cells_[i]);
      for (int k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<uint8_t>(bits >> (8 * k));
    }
    return file.WriteBytes(bytes.data(), kBytes);
  }

 private:
  std::array<float, kCells> cells_{};
};

// Beams, panels, tie beams, structural slab edges, columns, single footings.
using TevMemberResultTable = TevMemberResults<TEV_MEMBER_RESULT_ROWS>;
// Continuous foundations and raft slab edges.
using TevFoundationResultTable = TevMemberResults<TEV_FOUNDATION_RESULT_ROWS>;

// A member's field list names its table like any other field.
template <int Rows>
struct TevFieldIO<TevMemberResults<Rows>> {
  static bool Read(TEV_FILE& file, TevMemberResults<Rows>& table) { return table.ReadResults(file); }
  static bool Write(TEV_FILE& file, const TevMemberResults<Rows>& table) { return table.WriteResults(file); }
  static void Fill(TevMemberResults<Rows>& table, int seed) {
    for (int row = 0; row < Rows; ++row)
      for (int column = 0; column < TEV_RESULT_COLUMNS; ++column)
        table.SetResult(row, column, seed + 0.25 * (row * TEV_RESULT_COLUMNS + column + 1));
  }
};
