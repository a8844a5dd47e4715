/*
 * Gives typed access to the extremes and bars inside a rib record that is held as raw bytes. The
 * getters return decoded copies, so a change reaches the record only through the matching setter.
 */
#include "structure/rib_result_design.h"

#include "model/byte_block.h"

namespace rib_result_design {

// The view needs a mutable pointer, hence the cast. It points into the record itself, so the
// getters must only read through it.
TevByteView RecordView(const TEV_RIB_RESULT& record) {
  return TevByteView(const_cast<uint8_t*>(record.bytes.data()), record.bytes.size());
}

}  // namespace rib_result_design

using namespace rib_result_design;

TevDesignExtremes TevRibExtremes(const TEV_RIB_RESULT& record) {
  const TevByteView v = RecordView(record);
  TevDesignExtremes extremes;
  for (size_t i = 0; i < extremes.size(); ++i) {
    const size_t at = TEV_RIB_RESULT::kExtremesAt + i * TEV_RIB_RESULT::kExtremeBytes;
    extremes[i] = {v.Double(at), v.Double(at + 8), v.Double(at + 16), v.Int(at + 24)};
  }
  return extremes;
}

void TevSetRibExtremes(TEV_RIB_RESULT& record, const TevDesignExtremes& extremes) {
  TevByteView v = RecordView(record);
  for (size_t i = 0; i < extremes.size(); ++i) {
    // Extreme 2 starts 64 bytes after kExtremesAt and its index lies at 88. The setter leaves the
    // last four bytes of each 32 unchanged.
    const size_t at = TEV_RIB_RESULT::kExtremesAt + i * TEV_RIB_RESULT::kExtremeBytes;
    v.SetDouble(at, extremes[i].value);
    v.SetDouble(at + 8, extremes[i].limited);
    v.SetDouble(at + 16, extremes[i].force);
    v.SetInt(at + 24, extremes[i].index);
  }
}

TevBeamRebar TevRibRebar(const TEV_RIB_RESULT& record) {
  const TevByteView v = RecordView(record);
  std::array<int32_t, 22> fields{};
  for (size_t i = 0; i < fields.size(); ++i) fields[i] = v.Int(TEV_RIB_RESULT::kRebarAt + 4 * i);
  TevBeamRebar bars;
  bars.SetFields(fields);
  return bars;
}

void TevSetRibRebar(TEV_RIB_RESULT& record, const TevBeamRebar& bars) {
  TevByteView v = RecordView(record);
  const std::array<int32_t, 22> fields = bars.Fields();
  for (size_t i = 0; i < fields.size(); ++i) v.SetInt(TEV_RIB_RESULT::kRebarAt + 4 * i, fields[i]);
}
