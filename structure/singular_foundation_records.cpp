// The single footing's two file records, binary and keyword.
#include "model/binary_file.h"
#include "model/entity_records.h"
#include "model/gpd_file.h"
#include "structure/singular_foundation_entity.h"

TEV_SINGULAR_FOUNDATION_ENTITY* TEV_SINGULAR_FOUNDATION_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(owner, Bare{});
  footing->EnsureFourCorners();
  // The fonts, the result table and the bars are read only when they are
  // all there, so a record cut short fails here and loses nothing after it.
  if (!footing->ReadCommon(file) || !footing->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete footing;
    return nullptr;
  }
  return footing;
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::ReadRecord(TEV_FILE& file) { return TevReadFields(*this, file); }

bool TEV_SINGULAR_FOUNDATION_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_SINGULAR_FOUNDATION_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_SINGULAR_FOUNDATION_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
}

TEV_SINGULAR_FOUNDATION_ENTITY* TEV_SINGULAR_FOUNDATION_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(owner);
  footing->EnsureFourCorners();
  TevFillFields(*footing);
  return footing;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
