#include "model/entity_types.h"

#include "model/entity.h"
#include "platform/resource_script.h"

namespace {

// The 22 kinds with a keyword record, with how their class is built.
struct RecordName {
  const char* name;
  TevRecordKind kind;
};

const RecordName kRecordNames[] = {
    {"WALL", {TEV_TYPE_WALL, TEV_TYPE_WALL, 0}},
    {"TEXT", {TEV_TYPE_TEXT, TEV_TYPE_TEXT, 0}},
    {"COLUMN", {TEV_TYPE_COLUMN, TEV_TYPE_COLUMN, 0}},
    {"BEAM", {TEV_TYPE_BEAM, TEV_TYPE_BEAM, 5}},
    {"AXIS", {TEV_TYPE_AXIS, TEV_TYPE_AXIS, 0}},
    {"SLAB", {TEV_TYPE_SLAB, TEV_TYPE_SLAB, 7}},
    {"LINE", {TEV_TYPE_LINE, TEV_TYPE_LINE, 0}},
    {"ARC", {TEV_TYPE_ARC, TEV_TYPE_ARC, 0}},
    {"CIRCLE", {TEV_TYPE_CIRCLE, TEV_TYPE_CIRCLE, 0}},
    {"FOUNDATION", {TEV_TYPE_FOUNDATION, TEV_TYPE_FOUNDATION, 0}},
    {"SHOLE", {TEV_TYPE_SLAB_HOLE, TEV_TYPE_SLAB_HOLE, 0}},
    {"CONBEAM", {TEV_TYPE_TIE_BEAM, TEV_TYPE_TIE_BEAM, 5}},
    {"FOUNDSLAB", {TEV_TYPE_RAFT, TEV_TYPE_SLAB, 16}},
    {"PANEL", {TEV_TYPE_PANEL, TEV_TYPE_BEAM, 17}},
    {"DIO", {TEV_TYPE_DIO, TEV_TYPE_DIO, 0}},
    {"ROOF", {TEV_TYPE_ROOF, TEV_TYPE_ROOF, 0}},
    {"WALLSEDGE", {TEV_TYPE_WALL_SLAB_EDGE, TEV_TYPE_WALL_SLAB_EDGE, 0}},
    {"BEAMSEDGE", {TEV_TYPE_BEAM_SLAB_EDGE, TEV_TYPE_BEAM_SLAB_EDGE, 5}},
    {"SFOUND", {TEV_TYPE_SINGLE_FOOTING, TEV_TYPE_SINGLE_FOOTING, 0}},
    {"ROOFPLANE", {TEV_TYPE_ROOF_PLANE, TEV_TYPE_ROOF_PLANE, 0}},
    {"LOAD", {TEV_TYPE_LOAD, TEV_TYPE_LOAD, 1}},
    {"FOUNDSEDGE", {TEV_TYPE_RAFT_EDGE, TEV_TYPE_RAFT_EDGE, 0}},
};

}  // namespace

const char* TevEntityRecordName(int kind) {
  for (const RecordName& r : kRecordNames)
    if (r.kind.kind == kind) return r.name;
  return nullptr;
}

bool TevFindRecordKind(const std::string& name, TevRecordKind* out) {
  for (const RecordName& r : kRecordNames)
    if (name == r.name) {
      *out = r.kind;
      return true;
    }
  return false;
}

std::string TevEntityTypeName(int typeCode) {
  return TevRes().String(TEV_STR_TYPE_NAME_BASE + typeCode);
}

int TevEntityKind(const TEV_ENTITY& entity) {
  if (entity.typeCode == TEV_TYPE_BEAM && entity.Subtype() == TEV_TYPE_PANEL) return TEV_TYPE_PANEL;
  if (entity.typeCode == TEV_TYPE_SLAB && entity.Subtype() == TEV_TYPE_RAFT) return TEV_TYPE_RAFT;
  return entity.typeCode;
}
