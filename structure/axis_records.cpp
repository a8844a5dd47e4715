// The axis's two file records, binary and keyword, and their readers.
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/gpd_file.h"
#include "structure/axis_entity.h"

// Reads the common part first, then the axis's own fields. On a failure the file is marked as
// failed, the half-read axis is deleted and null is returned; otherwise the caller gets the new
// axis.
TEV_AXIS_ENTITY* TEV_AXIS_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* axis = new TEV_AXIS_ENTITY(owner, Bare{});
  // The rebuild indexes points 0 and 1 without a check, so another count is refused.
  if (!axis->ReadCommon(file) || !axis->ReadRecord(file) || file.Failed() || axis->PointCount() != 2) {
    file.Fail();
    delete axis;
    return nullptr;
  }
  // The stored points already hold the lengthening.
  axis->appliedLeftDelta = axis->leftDelta;
  axis->appliedRightDelta = axis->rightDelta;
  return axis;
}

bool TEV_AXIS_ENTITY::ReadRecord(TEV_FILE& file) { return TevReadFields(*this, file); }

bool TEV_AXIS_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_AXIS_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_AXIS_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
  // Unlike the binary reader, a wrong point count is mended here: the points are replaced by two
  // new ones.
  if (PointCount() != 2) {
    RemovePoints(PointCount());
    AddPoints(2);
  }
  // As in Load, the points read count as already lengthened; otherwise the next rebuild would
  // lengthen them again.
  appliedLeftDelta = leftDelta;
  appliedRightDelta = rightDelta;
}

// Makes an axis with filled fields and a level line from (1,2) to (7,2). The deltas are marked as
// applied, so Lengthen leaves these points alone.
TEV_AXIS_ENTITY* TEV_AXIS_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* axis = new TEV_AXIS_ENTITY(owner);
  TevFillFields(*axis);
  axis->SetPointXY(0, 1, 2);
  axis->SetPointXY(1, 7, 2);
  axis->appliedLeftDelta = axis->leftDelta;
  axis->appliedRightDelta = axis->rightDelta;
  return axis;
}

void TEV_AXIS_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
