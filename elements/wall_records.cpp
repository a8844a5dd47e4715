// The wall's two file records, binary and keyword, and their readers.
#include <string>

#include "core/utf8_text.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"

// Returns a wall that the caller takes over, or null with the file marked as failed; a half-read
// wall is deleted here and never handed out.
TEV_WALL_ENTITY* TEV_WALL_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int kind) {
  auto* wall = new TEV_WALL_ENTITY(owner, kind, Bare{});
  // The common part must be read before the wall's own, and the first failure skips the rest.
  if (!wall->ReadCommon(file) || !wall->ReadRecord(file) || file.Failed()) {
    // A reader may return false without the file having failed, so the failure is set here in
    // either case.
    file.Fail();
    delete wall;
    return nullptr;
  }
  TevKeepTwoEnds(*wall);
  return wall;
}

bool TEV_WALL_ENTITY::ReadRecord(TEV_FILE& file) {
  return TevReadFields(*this, file);
}

bool TEV_WALL_ENTITY::WriteRecord(TEV_FILE& file) const {
  return TevWriteFields(*this, file);
}

void TEV_WALL_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevWriteGpdFields(*this, gpd);
}

// Fills a wall that already exists; unlike Load it reports no failure, and the two ends are
// settled before the wall's own fields are read.
void TEV_WALL_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevKeepTwoEnds(*this);
  TevReadGpdFields(*this, gpd);
}

TEV_WALL_ENTITY* TEV_WALL_ENTITY::MakeFilled(TevDrawing* owner, int kind) {
  auto* wall = new TEV_WALL_ENTITY(owner, kind);
  TevFillFields(*wall);
  return wall;
}

void TEV_WALL_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
