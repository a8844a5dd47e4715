// The beam's two file records, binary and keyword, and their readers.
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"
#include "structure/beam_entity.h"

TEV_BEAM_ENTITY* TEV_BEAM_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int typeCode) {
  auto* beam = new TEV_BEAM_ENTITY(owner, typeCode, Bare{});
  if (!beam->ReadCommon(file) || !beam->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete beam;
    return nullptr;
  }
  TevKeepTwoEnds(*beam);
  if (beam->IsPanel()) beam->drawPass = 1;
  // The bare band: cuts look columns up by the nodes, which the rest of
  // the list (and the file's nodes) may not have given the drawing yet.
  // The reader's caller regenerates once the list is whole.
  beam->BuildEdges(false);
  return beam;
}

bool TEV_BEAM_ENTITY::ReadRecord(TEV_FILE& file) {
  return TevReadFields(*this, file);
}

bool TEV_BEAM_ENTITY::WriteRecord(TEV_FILE& file) const {
  return TevWriteFields(*this, file);
}

void TEV_BEAM_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevWriteGpdFields(*this, gpd);
}

void TEV_BEAM_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevKeepTwoEnds(*this);
  const int32_t kindSubtype = subtype;
  TevReadGpdFields(*this, gpd);
  // The record's name chose the kind; a stored subtype the class does not
  // know leaves it.
  if (subtype != TEV_BEAM_SUBTYPE_BEAM && subtype != TEV_BEAM_SUBTYPE_PANEL) subtype = kindSubtype;
  drawPass = IsPanel() ? 1 : 0;
}

TEV_BEAM_ENTITY* TEV_BEAM_ENTITY::MakeFilled(TevDrawing* owner, int typeCode, int kindSubtype) {
  auto* beam = new TEV_BEAM_ENTITY(owner, typeCode, kindSubtype);
  TevFillFields(*beam);
  beam->subtype = kindSubtype;  // the kind's, not a filled number
  return beam;
}

void TEV_BEAM_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
