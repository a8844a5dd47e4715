// The door or window's two file records, binary and keyword, and their
// readers.
#include "elements/dio_entity.h"
#include "model/binary_file.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

namespace {

// Every door has its two ends, whatever a file said: the placement, the
// label and the picking read both.
void DioKeepTwoPoints(TEV_ENTITY& dio) {
  if (dio.PointCount() < 2) dio.AddPoints(2 - dio.PointCount());
  if (dio.PointCount() > 2) dio.RemovePoints(dio.PointCount() - 2);
}

}  // namespace

TEV_DIO_ENTITY* TEV_DIO_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* dio = new TEV_DIO_ENTITY(owner, Bare{});
  if (!dio->ReadCommon(file) || !TevReadFields(*dio, file) || file.Failed()) {
    file.Fail();
    delete dio;
    return nullptr;
  }
  // Whatever the record says, doors and windows stay out of the formwork
  // plan.
  dio->notAllowedWorkingMode = TEV_MODE_FORMWORK;
  DioKeepTwoPoints(*dio);
  return dio;
}

void TEV_DIO_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  DioKeepTwoPoints(*this);
  TevReadGpdFields(*this, gpd);
  notAllowedWorkingMode = TEV_MODE_FORMWORK;
}

bool TEV_DIO_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_DIO_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_DIO_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_DIO_ENTITY* TEV_DIO_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* dio = new TEV_DIO_ENTITY(owner);
  TevFillFields(*dio);
  return dio;
}
