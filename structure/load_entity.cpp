/*
 * Builds, reads, copies and writes slab loads and exchanges their values with the current load
 * settings. The public constructor, both readers and Clone start from the bare state or restore
 * its layer, draw pass and working mode. The binary reader refuses a bad record, while the keyword
 * reader repairs it. The stored fields are described once, in the class's Fields template, which
 * the read, write and copy helpers walk.
 */
#include "structure/load_entity.h"

#include <algorithm>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/program_settings.h"

namespace {

// Falls back to index 0 when there is no drawing or the lookup gives a negative result.
int LoadLayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

// The settings offsets of G and Q for the load's type.
size_t SettingG(int32_t loadType) {
  return loadType == TEV_LOAD_LINE ? TevLoadSettings::LineG : TevLoadSettings::PointG;
}
size_t SettingQ(int32_t loadType) {
  return loadType == TEV_LOAD_LINE ? TevLoadSettings::LineQ : TevLoadSettings::PointQ;
}

}  // namespace

TevByteView TevLoadSettingsView() { return TevGS().Loads(); }

TEV_LOAD_ENTITY::TEV_LOAD_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_LOAD);
  layer = LoadLayerZero(owner);
  drawPass = 2;
  notAllowedWorkingMode = 0;
}

// The type must be set first: it decides both how many points are needed and which settings pair
// is read.
TEV_LOAD_ENTITY::TEV_LOAD_ENTITY(TevDrawing* owner, int32_t type) : TEV_LOAD_ENTITY(owner, Bare{}) {
  loadType = type;
  EnsurePoints();
  ApplyCurrentSettings();
}

TEV_LOAD_ENTITY::~TEV_LOAD_ENTITY() = default;

// Only adds points; surplus ones stay.
void TEV_LOAD_ENTITY::EnsurePoints() {
  int needed = IsLine() ? 2 : 1;
  if (PointCount() < needed) AddPoints(needed - PointCount());
}

TEV_LOAD_ENTITY* TEV_LOAD_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* load = new TEV_LOAD_ENTITY(owner, Bare{});
  // The load's own fields follow the common record, so they are read only if that succeeded.
  if (load->ReadCommon(file)) TevReadFields(*load, file);
  // Drawing a line load reads its second point: a record holding fewer
  // points than its type needs is refused, never read past.
  bool known = load->loadType == TEV_LOAD_POINT || load->loadType == TEV_LOAD_LINE;
  // Failing the file, and not just returning null, lets the caller tell that the record was bad.
  if (!file.Failed() && (!known || load->PointCount() < (load->IsLine() ? 2 : 1))) file.Fail();
  if (file.Failed()) {
    delete load;
    return nullptr;
  }
  // Set again because reading the common record may have replaced the constructor's values.
  load->layer = LoadLayerZero(owner);
  load->drawPass = 2;
  load->notAllowedWorkingMode = 0;  // whatever the record held
  return load;
}

void TEV_LOAD_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
  // Any type other than a point becomes a line load, and EnsurePoints then supplies a missing
  // second point instead of refusing the record.
  if (loadType != TEV_LOAD_POINT) loadType = TEV_LOAD_LINE;
  EnsurePoints();
  layer = LoadLayerZero(drawing);
  drawPass = 2;
  notAllowedWorkingMode = 0;
}

// The copy belongs to the same drawing. A field added to Fields is copied without a change here.
TEV_ENTITY* TEV_LOAD_ENTITY::Clone() const {
  auto* copy = new TEV_LOAD_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

// Writes only the pair of its own type: storing a line load leaves the point load's G and Q as
// they were. The colour is shared by both types.
void TEV_LOAD_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevLoadSettingsView();
  s.SetInt(TevLoadSettings::Color, color);
  s.SetDouble(SettingG(loadType), g);
  s.SetDouble(SettingQ(loadType), q);
}

void TEV_LOAD_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevLoadSettingsView();
  color = s.Int(TevLoadSettings::Color);
  g = s.Double(SettingG(loadType));
  q = s.Double(SettingQ(loadType));
}

bool TEV_LOAD_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_LOAD_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_LOAD_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_LOAD_ENTITY* TEV_LOAD_ENTITY::MakeFilled(TevDrawing* owner) {
  // A line load, since the default type is a point; G and Q likewise differ from their default 0.
  auto* load = new TEV_LOAD_ENTITY(owner, TEV_LOAD_LINE);
  load->g = 1234.5;
  load->q = 678.25;
  return load;
}

// The pointers are borrowed from the drawing and hold only while its entities live. Loads without
// a point are left out, so callers can read X[0] and Y[0].
std::vector<const TEV_LOAD_ENTITY*> TevPlacedLoads(const TevDrawing& drawing) {
  std::vector<const TEV_LOAD_ENTITY*> loads;
  for (TEV_LOAD_ENTITY* load : TevEntitiesOf<TEV_LOAD_ENTITY>(drawing.Entities()))
    if (load->typeCode == TEV_TYPE_LOAD && load->PointCount() >= 1) loads.push_back(load);
  return loads;
}
