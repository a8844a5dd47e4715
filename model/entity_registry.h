#pragma once
// The registered entity kinds (model/entity_kind.h) and what is looked up
// through them: the readers of both files, the node list, pick group, name
// and duplicate rule of a code, the makers, classifiers and dialogs of a
// kind. A code that no kind has claimed stops a binary read, since records
// carry no length and a guess would misread everything after it; keyword
// records of unclaimed names are skipped.
#include <string>
#include <vector>

#include "core/list.h"
#include "model/entity_kind.h"

// Registers a kind, replacing one of the same class name; the first
// registration of a class name puts its modes in place.
void TevRegisterEntityKind(TevKindRecord kind);
// Forgets a kind (tests put the registry back as they found it).
void TevUnregisterEntityKind(const std::string& className);
const TevKindRecord* TevFindEntityKind(const std::string& className);
// Every registered kind, in registration order.
std::vector<const TevKindRecord*> TevEntityKinds();

// The code of a reported kind, of a stored type code and subtype, or of a
// keyword record name; null when no registered kind serves it.
const TevKindCode* TevFindKindCode(int kind);
const TevKindCode* TevFindStoredCode(int typeCode, int subtype);
const TevKindCode* TevFindRecordCode(const std::string& recordName);
// The code and record of an entity (by its type code and subtype).
const TevKindCode* TevKindCodeOf(const TEV_ENTITY& entity);
const TevKindRecord* TevKindOf(const TEV_ENTITY& entity);
// The record that serves a reported kind.
const TevKindRecord* TevKindServing(int kind);
// A fact of the entity's code (a field of TevKindCodeOf), or fallback for
// a code no kind serves.
template <typename T>
T TevKindFact(const TEV_ENTITY& entity, T TevKindCode::*field, T fallback) {
  const TevKindCode* code = TevKindCodeOf(entity);
  return code ? code->*field : fallback;
}
bool TevHasEntityLoader(int typeCode);

// Reads an entity-list record and appends the entities at the tail of the
// list. A bad count, an unclaimed code or a bad record fails the file and
// leaves the list as it was (nothing half-read is added); the file's
// message for an unclaimed code names the entry's place and the code.
bool TevReadEntityList(TevList* list, TEV_FILE& file, TevDrawing* drawing);

// Writes the count, then per entity in list order its code and record.
bool TevWriteEntityList(TevList* list, TEV_FILE& file);

// Whether the entity's kind takes its record back as it is (a kind
// without a check takes every record).
bool TevEntityStorable(const TEV_ENTITY& entity);
// The message of a save refused for the entity: text textId formatted with
// the file's name, the entity's kind and its name (its identifier, else
// "#" and its handle), then handle, for the texts that name another
// entity.
std::string TevEntityRefusalText(int textId, const std::string& fileName, const TEV_ENTITY& entity,
                                 int32_t handle = 0);

// Reads the entity records of a story up to its "DUMMY" record (or the end
// of the file), appending each entity of a known record name at the tail
// of the drawing's entity list; records of other names are skipped.
// Returns the number of entities read.
int TevReadGpdEntities(GPD_FILE& gpd, TevDrawing* drawing);
