#pragma once
// From a stored type code to the class that reads it. Each kind registers
// its load constructor when it is built into the program; a code that no
// kind has claimed stops the read, since records carry no length and a
// guess would misread everything after it.
#include <functional>

#include "core/list.h"

class GPD_FILE;
class TEV_ENTITY;
class TEV_FILE;
class TevDrawing;
struct TevRecordKind;

// Builds an entity of the code from the file (the code is passed on to the
// classes that serve several codes); null, with the file marked failed,
// when its record is bad.
using TevEntityLoader = std::function<TEV_ENTITY*(TEV_FILE& file, TevDrawing* drawing, int code)>;

void TevRegisterEntityLoader(int code, TevEntityLoader loader);
bool TevHasEntityLoader(int code);

// Reads an entity-list record and appends the entities at the tail of the
// list. A bad count, an unclaimed code or a bad record fails the file and
// leaves the list as it was (nothing half-read is added).
bool TevReadEntityList(TevList* list, TEV_FILE& file, TevDrawing* drawing);

// Writes the count, then per entity in list order its code and record.
bool TevWriteEntityList(TevList* list, TEV_FILE& file);

// Builds an entity of a keyword record (the current record of gpd) with the
// type code and subtype of its record name, reads its keys, appends it at
// the tail of the drawing's entity list and runs what the kind runs after
// reading (OnAdded, OnRestored...); returns it.
using TevGpdLoader =
    std::function<TEV_ENTITY*(GPD_FILE& gpd, TevDrawing* drawing, const TevRecordKind& kind)>;

void TevRegisterGpdLoader(int kind, TevGpdLoader loader);

// Reads the entity records of a story up to its "DUMMY" record (or the end
// of the file), appending each entity of a known record name at the tail
// of the drawing's entity list; records of other names are skipped.
// Returns the number of entities read.
int TevReadGpdEntities(GPD_FILE& gpd, TevDrawing* drawing);
