#include "model/line_type_record.h"

#include <string>

#include "model/binary_file.h"

namespace {

// No line-type name comes near this; a longer stored length means a
// damaged record.
constexpr uint32_t kMaxStoredNameBytes = 4096;

}  // namespace

DxfLineType* TevReadLineType(TEV_FILE& file) {
  std::string name;
  if (!file.ReadString(name, kMaxStoredNameBytes)) name.clear();
  return TevFindLineType(name);
}
