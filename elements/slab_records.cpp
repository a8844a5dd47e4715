// The slab's two file records, binary and keyword, and their readers.
#include "elements/slab_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

TEV_SLAB_ENTITY* TEV_SLAB_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* slab = new TEV_SLAB_ENTITY(owner, TEV_SLAB_FLOOR, Bare{});
  if (!slab->ReadCommon(file) || !slab->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete slab;
    return nullptr;
  }
  slab->SetSubtypeLayers();
  return slab;
}

bool TEV_SLAB_ENTITY::ReadRecord(TEV_FILE& file) {
  return TevReadFields(*this, file);
}

bool TEV_SLAB_ENTITY::WriteRecord(TEV_FILE& file) const {
  return TevWriteFields(*this, file);
}

void TEV_SLAB_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevGpdFieldWriter write(gpd);
  Fields(*this, write);
  // The anchors go as the positions of their nodes, each after its group.
  write.FlushThrough(kKeysBeforeBaseNode);
  if (drawing) gpd.WriteNodePoint("BASECOUNTNODE", *drawing, baseCountNode);
  write.FlushThrough(kKeysBeforeRefNode);
  if (drawing) gpd.WriteNodePoint("REFNODE", *drawing, refNode);
  write.Flush();
}

void TEV_SLAB_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  // The record name has given the subtype already, and with it the layers.
  int32_t named = subtype;
  TevReadGpdFields(*this, gpd);
  subtype = named;
  if (drawing) {
    gpd.GetNodeId(*drawing, "BASECOUNTNODE", &baseCountNode);
    gpd.GetNodeId(*drawing, "REFNODE", &refNode);
    SaveNodePoints();
  }
  // The record has no G: a raft's is the extra dead load it was given with
  // (ApplyCurrentSettings sets both), so it survives the keyword file.
  if (IsRaft()) deadLoad = extraDeadLoad;
  FormatParameters(SettingsInForce());
}

TEV_SLAB_ENTITY* TEV_SLAB_ENTITY::MakeFilled(TevDrawing* owner, int32_t kind) {
  auto* slab = new TEV_SLAB_ENTITY(owner, kind);
  TevFillFields(*slab);
  slab->subtype = kind;  // the kind's own code, not a value
  slab->savedRefPoint = {-2.5, 4.25};
  slab->savedBasePoint = {3.75, -1.5};
  return slab;
}

void TEV_SLAB_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
