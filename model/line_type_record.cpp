/*
 * Converts between line types and the names that stand for them in records, leaving each lookup to
 * TevFindLineType.
 */
#include "model/line_type_record.h"

#include <iterator>
#include <string>

#include "model/binary_file.h"

namespace {

// No line-type name comes near this; a longer stored length means a
// damaged record.
constexpr uint32_t kMaxStoredNameBytes = 4096;

}  // namespace

DxfLineType* TevReadLineType(TEV_FILE& file) {
  std::string name;
  // After a failed read an empty name is looked up, not whatever the read left behind.
  if (!file.ReadString(name, kMaxStoredNameBytes)) name.clear();
  return TevFindLineType(name);
}

std::string TevFieldIO<const DxfLineType*>::Name(const DxfLineType* type) {
  return type ? type->name : "CONTINUOUS";
}

const DxfLineType* TevFieldIO<const DxfLineType*>::FromName(const std::string& name) {
  return TevFindLineType(name);
}

void TevFieldIO<const DxfLineType*>::Fill(const DxfLineType*& type, int seed) {
  const int count = static_cast<int>(std::size(TEV_DIALOG_LINE_TYPES));
  // Starts at the seed's place and wraps round the list, so the seed must not be negative.
  for (int i = 0; i < count; ++i) {
    const DxfLineType* other = TevFindLineType(TEV_DIALOG_LINE_TYPES[(seed + i) % count]);
    if (other != type) {
      type = other;
      return;
    }
  }
}
