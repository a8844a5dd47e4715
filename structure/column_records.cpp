// The column's two file records, binary and keyword, and their readers.
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/column_entity.h"

TEV_COLUMN_ENTITY* TEV_COLUMN_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* column = new TEV_COLUMN_ENTITY(owner, Bare{});
  if (!column->ReadCommon(file) || !column->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete column;
    return nullptr;
  }
  // The origin is where the node stood when the column was written: an
  // undo before the first regeneration brings the column back there.
  column->nodePoint = column->origin;
  column->RebuildOutline();
  return column;
}

bool TEV_COLUMN_ENTITY::ReadRecord(TEV_FILE& file) {
  return TevReadFields(*this, file);
}

bool TEV_COLUMN_ENTITY::WriteRecord(TEV_FILE& file) const {
  return TevWriteFields(*this, file);
}

void TEV_COLUMN_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevWriteGpdFields(*this, gpd);
  // Indexed keys, after the others: as many as the outline has points.
  if (columnType != TEV_COLUMN_POLYGON) return;
  for (int i = 0; i < PointCount(); ++i) {
    const GeoPoint2 p = i < static_cast<int>(polygon.size()) ? polygon[i] : GeoPoint2{0, 0};
    gpd.WriteIndexedDouble(i, "POLDATAX", p.x);
    gpd.WriteIndexedDouble(i, "POLDATAY", p.y);
  }
}

void TEV_COLUMN_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
  nodePoint = origin;
  polygon.clear();
  if (columnType == TEV_COLUMN_POLYGON)
    for (int i = 0; i < PointCount(); ++i)
      polygon.push_back({gpd.GetIndexedDouble(i, "POLDATAX"), gpd.GetIndexedDouble(i, "POLDATAY")});
  RebuildOutline();
}

TEV_COLUMN_ENTITY* TEV_COLUMN_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* column = new TEV_COLUMN_ENTITY(owner);
  TevFillFields(*column);
  // The shape is chosen, not filled: a polygon column, whose record holds
  // its definition too.
  column->columnType = TEV_COLUMN_POLYGON;
  column->polygon = {{0.25, 0.5}, {0.75, -0.25}, {-0.5, -0.75}, {-0.625, 0.375}};
  column->direction = 1;  // as a clone sets it
  column->BuildOutline();
  return column;
}

void TEV_COLUMN_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
