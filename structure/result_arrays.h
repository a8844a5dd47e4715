#pragma once
// The station results of a continuous foundation's plate-bending analysis:
// a station count n and 5 x 14 arrays of n doubles, one per row (a line of
// plate nodes across the strip) and column (a load case). Stored as n
// (int32), then for each column 0 to 13 the five rows' arrays in order; a
// count of 0 stores the int32 alone.
#include <array>
#include <cstdint>
#include <vector>

#include "model/entity_fields.h"

constexpr int TEV_RESULT_ARRAY_ROWS = 5;
constexpr int TEV_RESULT_ARRAY_COLUMNS = 14;

class TEV_RESULT_ARRAYS {
 public:
  TEV_RESULT_ARRAYS() = default;

  int32_t Count() const { return count_; }
  // Every array gets n doubles (zero); a negative n counts as 0.
  void Resize(int32_t n);
  // The array of row r and column c: Count() values.
  double* Array(int row, int column) { return arrays_[Slot(row, column)].data(); }
  const double* Array(int row, int column) const { return arrays_[Slot(row, column)].data(); }

  // Reads n and the arrays; a count that the rest of the file cannot hold,
  // or a short read, fails the file and leaves the arrays as they were.
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
  // The destination gets the source's count and a copy of every array.
  static void Copy(const TEV_RESULT_ARRAYS& source, TEV_RESULT_ARRAYS* destination);

 private:
  static int Slot(int row, int column) { return column * TEV_RESULT_ARRAY_ROWS + row; }

  int32_t count_ = 0;
  // In stored order: column by column, the five rows of each.
  std::array<std::vector<double>, TEV_RESULT_ARRAY_ROWS * TEV_RESULT_ARRAY_COLUMNS> arrays_;
};

// A member's field list names its arrays like any other field.
template <>
struct TevFieldIO<TEV_RESULT_ARRAYS> : TevSelfFieldIO<TEV_RESULT_ARRAYS> {
  static constexpr size_t kMinBytes = sizeof(int32_t);
  static void Fill(TEV_RESULT_ARRAYS& arrays, int seed);
};
