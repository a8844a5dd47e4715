#pragma once
// The kinds of entity: the type code stored in every file, the keyword
// record name and the name shown on screen (string 10000 plus the code).
#include <string>

#include "model/structural_settings.h"

enum : int {
  TEV_TYPE_NONE = 0,
  TEV_TYPE_NO_CLASS = 1,
  TEV_TYPE_WALL = 2,
  TEV_TYPE_TEXT = 3,
  TEV_TYPE_COLUMN = 4,
  TEV_TYPE_BEAM = 5,
  TEV_TYPE_AXIS = 6,
  TEV_TYPE_SLAB = 7,
  TEV_TYPE_LINE = 8,
  TEV_TYPE_ARC = 9,
  TEV_TYPE_CIRCLE = 10,
  TEV_TYPE_HATCH = 11,
  TEV_TYPE_FOUNDATION = 12,
  TEV_TYPE_SLAB_HOLE = 13,
  TEV_TYPE_LIBRARY = 14,
  TEV_TYPE_TIE_BEAM = 15,
  TEV_TYPE_RAFT = 16,   // reported kind of a slab with subtype 16
  TEV_TYPE_PANEL = 17,  // reported kind of a beam with subtype 17
  TEV_TYPE_DIO = 18,
  TEV_TYPE_ROOF = 19,
  TEV_TYPE_INNER_DIMENSION = 20,
  TEV_TYPE_OUTER_DIMENSION = 21,
  TEV_TYPE_FREE_DIMENSION = 22,
  TEV_TYPE_ELEVATION_MARK = 23,
  TEV_TYPE_LEVEL_MARK = 24,
  TEV_TYPE_WALL_SLAB_EDGE = 25,
  TEV_TYPE_BEAM_SLAB_EDGE = 26,
  TEV_TYPE_STAIR_EDGE = 27,
  TEV_TYPE_STAIR = 28,
  TEV_TYPE_ROOM_LABEL = 29,
  TEV_TYPE_SINGLE_FOOTING = 30,
  TEV_TYPE_LIGHT = 31,
  TEV_TYPE_CAMERA_PATH = 32,
  TEV_TYPE_LABEL = 33,
  TEV_TYPE_ROOF_PLANE = 34,
  TEV_TYPE_BITMAP = 35,
  TEV_TYPE_STEEL = 36,
  TEV_TYPE_BLOCK = 37,
  TEV_TYPE_LOAD = 38,
  TEV_TYPE_RAFT_EDGE = 39,
  TEV_TYPE_COUNT = 40,
};

// Working modes of a project.
enum : int {
  TEV_MODE_ARCHITECTURAL = 0,
  TEV_MODE_FORMWORK = 1,
  TEV_MODE_BOTH = 2,  // NOT_ALLOWED_WORKING_MODE of an entity shown in both
};

constexpr int TEV_STR_TYPE_NAME_BASE = 10000;

// The keyword record name of a reported kind (a panel 17, a raft 16), or
// null for kinds that have no keyword record or are not registered.
const char* TevEntityRecordName(int kind);

// The name of a kind on screen: the string-table text 10000 + code.
std::string TevEntityTypeName(int typeCode);

class TEV_ENTITY;
// The kind an entity is reported as, by its kind's record: its type code,
// but 17 for a panel (a beam of subtype 17) and 16 for a raft (a slab of
// subtype 16); the type code for a kind not registered.
int TevEntityKind(const TEV_ENTITY& entity);

// Questions the structural counts ask by name, since model/ and view/
// name no type codes outside the registry. Reported as a beam, or as a
// panel (TevEntityKind).
bool TevIsBeam(const TEV_ENTITY& entity);
bool TevIsPanel(const TEV_ENTITY& entity);
// Seen by the structural model as a panel (TevStructuralKind with the
// settings given): a panel that is not column-like, or a wall-like column.
bool TevActsAsPanel(const TevStructSettings& settings, const TEV_ENTITY& entity);
