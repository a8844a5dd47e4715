// The column's two file records, binary and keyword, and their readers.
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/column_entity.h"

namespace {

// Stored texture names longer than this mean a damaged file; shorter ones
// beyond the column's field are cut at a character boundary.
constexpr uint32_t kMaxStoredTextureBytes = 4096;

}  // namespace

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
  std::string textureName;
  bool ok = file.ReadInt(columnType) && file.ReadDouble(deltaX) && file.ReadDouble(deltaY) &&
            file.ReadDouble(xLength) && file.ReadDouble(yLength) && file.ReadPoint2(origin) &&
            file.ReadPoint2(namePosition) && file.ReadPoint2(sizePosition) && file.ReadByte(axis) &&
            file.ReadByte(rotated) && file.ReadByte(direction) && file.ReadLogFont(nameFont) &&
            file.ReadDouble(nameHeight) && file.ReadInt(nameColor) && file.ReadLogFont(sizeFont) &&
            file.ReadDouble(sizeHeight) && file.ReadInt(sizeColor) && file.ReadPoint2(nameOffset) &&
            file.ReadPoint2(sizeOffset) && file.ReadInt(columnColor) && file.ReadInt(hatchColor) &&
            file.ReadInt(hatchBackground) && file.ReadInt(hatchPattern) &&
            file.ReadString(textureName, kMaxStoredTextureBytes) && file.ReadDouble(upperElevation) &&
            file.ReadDouble(plasterThickness) && file.ReadInt(plasterColor);
  if (!ok) return false;
  if (columnType == TEV_COLUMN_POLYGON) {
    // The definition has as many points as the outline; they must all be
    // in what is left of the file.
    const auto count = static_cast<uint64_t>(PointCount());
    if (count > file.Remaining() / (2 * sizeof(double))) {
      file.Fail();
      return false;
    }
    std::vector<GeoPoint2> read(count);
    for (GeoPoint2& p : read)
      if (!file.ReadPoint2(p)) return false;
    polygon = std::move(read);
  }
  if (!results.ReadResults(file) || !designExtreme.Read(file) || !rebar.Read(file)) return false;
  SetTexture(textureName);
  return true;
}

bool TEV_COLUMN_ENTITY::WriteRecord(TEV_FILE& file) const {
  bool ok = file.WriteInt(columnType) && file.WriteDouble(deltaX) && file.WriteDouble(deltaY) &&
            file.WriteDouble(xLength) && file.WriteDouble(yLength) && file.WritePoint2(origin) &&
            file.WritePoint2(namePosition) && file.WritePoint2(sizePosition) && file.WriteByte(axis) &&
            file.WriteByte(rotated) && file.WriteByte(direction) && file.WriteLogFont(nameFont) &&
            file.WriteDouble(nameHeight) && file.WriteInt(nameColor) && file.WriteLogFont(sizeFont) &&
            file.WriteDouble(sizeHeight) && file.WriteInt(sizeColor) && file.WritePoint2(nameOffset) &&
            file.WritePoint2(sizeOffset) && file.WriteInt(columnColor) && file.WriteInt(hatchColor) &&
            file.WriteInt(hatchBackground) && file.WriteInt(hatchPattern) && file.WriteString(texture) &&
            file.WriteDouble(upperElevation) && file.WriteDouble(plasterThickness) && file.WriteInt(plasterColor);
  if (columnType == TEV_COLUMN_POLYGON) {
    // The reader takes the count from the outline: one definition point
    // per outline point, zeros where the definition falls short.
    for (int i = 0; i < PointCount(); ++i)
      ok = ok && file.WritePoint2(i < static_cast<int>(polygon.size()) ? polygon[i] : GeoPoint2{0, 0});
  }
  return ok && results.WriteResults(file) && designExtreme.Write(file) && rebar.Write(file);
}

void TEV_COLUMN_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  gpd.WriteInt("COLUMNTYPE", columnType);
  gpd.WriteDouble("DELTAX", deltaX);
  gpd.WriteDouble("DELTAY", deltaY);
  gpd.WriteDouble("XLENGTH", xLength);
  gpd.WriteDouble("YLENGTH", yLength);
  gpd.WritePoint2("ORIGIN", origin);
  gpd.WriteBool("AXIS", axis);
  gpd.WriteBool("ROTATED", rotated);
  gpd.WriteBool("DIRECTION", direction);
  gpd.WriteDouble("UPPERELEV", upperElevation);
  gpd.WriteDouble("PLASTERTHICK", plasterThickness);
  if (columnType != TEV_COLUMN_POLYGON) return;
  for (int i = 0; i < PointCount(); ++i) {
    const GeoPoint2 p = i < static_cast<int>(polygon.size()) ? polygon[i] : GeoPoint2{0, 0};
    gpd.WriteIndexedDouble(i, "POLDATAX", p.x);
    gpd.WriteIndexedDouble(i, "POLDATAY", p.y);
  }
}

void TEV_COLUMN_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  columnType = gpd.GetInt("COLUMNTYPE");
  deltaX = gpd.GetDouble("DELTAX");
  deltaY = gpd.GetDouble("DELTAY");
  xLength = gpd.GetDouble("XLENGTH");
  yLength = gpd.GetDouble("YLENGTH");
  gpd.GetPoint("ORIGIN", &origin);
  axis = gpd.GetByte("AXIS");
  rotated = gpd.GetByte("ROTATED");
  direction = gpd.GetByte("DIRECTION");
  upperElevation = gpd.GetDouble("UPPERELEV");
  plasterThickness = gpd.GetDouble("PLASTERTHICK");
  nodePoint = origin;
  polygon.clear();
  if (columnType == TEV_COLUMN_POLYGON)
    for (int i = 0; i < PointCount(); ++i)
      polygon.push_back({gpd.GetIndexedDouble(i, "POLDATAX"), gpd.GetIndexedDouble(i, "POLDATAY")});
  RebuildOutline();
}

void TEV_COLUMN_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
