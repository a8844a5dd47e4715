// The room label's binary record: the only record it has.
#include "elements/room_label_entity.h"
#include "model/binary_file.h"
#include "model/entity_records.h"

namespace {

// The room label shows in the architectural plan only, whatever a file says.
constexpr int32_t kRoomLabelStoredHiddenIn = 1;

}  // namespace

TEV_SARCHI_TEXT_ENTITY* TEV_SARCHI_TEXT_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* label = new TEV_SARCHI_TEXT_ENTITY(owner);
  if (!label->ReadCommon(file) || !TevReadFields(*label, file) || file.Failed()) {
    file.Fail();
    delete label;
    return nullptr;
  }
  label->notAllowedWorkingMode = kRoomLabelStoredHiddenIn;
  return label;
}

bool TEV_SARCHI_TEXT_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_SARCHI_TEXT_ENTITY::Write(TEV_FILE* file, GPD_FILE*) {
  if (file && WriteCommon(*file)) WriteRecord(*file);
}

TEV_SARCHI_TEXT_ENTITY* TEV_SARCHI_TEXT_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* label = new TEV_SARCHI_TEXT_ENTITY(owner);
  TevFillFields(*label);
  return label;
}
