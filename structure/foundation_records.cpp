// The continuous foundation's two file records, binary and keyword, and
// their readers.
#include "model/binary_file.h"
#include "model/entity_records.h"
#include "model/gpd_file.h"
#include "model/two_node_member.h"
#include "structure/foundation_entity.h"

TEV_FOUNDATION_ENTITY* TEV_FOUNDATION_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int typeCode) {
  auto* foundation = new TEV_FOUNDATION_ENTITY(owner, typeCode, Bare{});
  // Each count and text is checked against what is left of the file, so a
  // record cut short fails here rather than reading on into the next one.
  if (!foundation->ReadCommon(file) || !foundation->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete foundation;
    return nullptr;
  }
  TevKeepTwoEnds(*foundation);
  foundation->KeepDrawnValues();
  return foundation;
}

bool TEV_FOUNDATION_ENTITY::ReadRecord(TEV_FILE& file) { return TevReadFields(*this, file); }

bool TEV_FOUNDATION_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_FOUNDATION_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_FOUNDATION_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevKeepTwoEnds(*this);
  TevReadGpdFields(*this, gpd);
  KeepDrawnValues();
}

TEV_FOUNDATION_ENTITY* TEV_FOUNDATION_ENTITY::MakeFilled(TevDrawing* owner, int typeCode) {
  auto* foundation = new TEV_FOUNDATION_ENTITY(owner, typeCode);
  TevFillFields(*foundation);
  return foundation;
}

void TEV_FOUNDATION_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
