/*
 * Keeps one shared table of entity kinds and drives the reading and writing of entity lists
 * through it. Registration stores a record under its class name, then rebuilds indexes by type
 * code, reported kind and keyword record name, which the code lookups use. The binary reader picks
 * a loader by the stored code and fills the list only once the whole record has been read; the
 * writer puts the same code before each entity. The keyword reader goes from record name to code,
 * and from there to the record serving that code's kind.
 */
#include "model/entity_registry.h"

#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

namespace {

// Codes are small numbers; the lookups index arrays by them.
constexpr int kCodeSlots = 64;

// The indexes hold raw pointers to the records in kinds and to the codes inside them, and the
// byRecord keys view the recordName text without copying it. After any change to kinds, Reindex
// must run before the next lookup, or the indexes may point at codes that are gone.
struct Registry {
  std::deque<TevKindRecord> kinds;  // stable addresses; an unregistered kind leaves an empty record
  std::array<std::vector<std::pair<const TevKindCode*, const TevKindRecord*>>, kCodeSlots> byType;
  std::array<std::pair<const TevKindCode*, const TevKindRecord*>, kCodeSlots> byKind{};
  std::unordered_map<std::string_view, const TevKindCode*> byRecord;

  void Reindex() {
    for (auto& slot : byType) slot.clear();
    byKind.fill({nullptr, nullptr});
    byRecord.clear();
    for (const TevKindRecord& kind : kinds)
      for (const TevKindCode& code : kind.codes) {
        // A type code may be shared, so its slot collects each claim in registration order. Codes
        // outside 0 to 63 get no slot and are not found by lookup.
        if (code.typeCode >= 0 && code.typeCode < kCodeSlots) byType[code.typeCode].push_back({&code, &kind});
        // A reported kind has a single slot, so the code indexed last wins; record names below
        // behave the same way.
        if (code.kind >= 0 && code.kind < kCodeSlots) byKind[code.kind] = {&code, &kind};
        if (code.recordName) byRecord[code.recordName] = &code;
      }
  }
};

Registry& Kinds() {
  // Built on the first call, so a kind registered from another file's static initialiser finds the
  // registry ready whatever the initialisation order.
  static Registry registry;
  return registry;
}

// Skips records with an empty class name, the ones unregistering leaves behind, so an empty name
// finds nothing.
TevKindRecord* Named(const std::string& className) {
  for (TevKindRecord& kind : Kinds().kinds)
    if (!kind.className.empty() && kind.className == className) return &kind;
  return nullptr;
}

// A type code with a single claim ignores the subtype. With several, the matching subtype wins,
// else the first registered: if subtypes 1 and 2 share a code, asking for 2 gives the second and
// asking for 0 gives the first.
std::pair<const TevKindCode*, const TevKindRecord*> Stored(int typeCode, int subtype) {
  if (typeCode < 0 || typeCode >= kCodeSlots) return {nullptr, nullptr};
  const auto& slot = Kinds().byType[typeCode];
  if (slot.size() == 1) return slot.front();
  for (const auto& entry : slot)
    if (entry.first->subtype == subtype) return entry;
  return slot.empty() ? std::pair<const TevKindCode*, const TevKindRecord*>{nullptr, nullptr} : slot.front();
}

// A kind this program cannot read: its record has no length to step over,
// so the file is refused, naming the entry and its code.
void FailUnknownKind(TEV_FILE& file, int32_t index, int32_t code, uint64_t offset) {
  std::string text;
  // The index counts from 0 but the message from 1, so index 0 is reported as entry 1.
  TevFormatStringId(text, TEV_STR_FILE_UNKNOWN_KIND, file.Name().c_str(), index + 1,
                    static_cast<unsigned long long>(offset), code);
  file.Fail(TEV_STR_FILE_UNKNOWN_KIND, std::move(text));
}

// A record its kind's reader would refuse is not written: the file fails,
// naming the entity, and the save leaves the old file in place.
bool RefuseUnstorable(const TEV_ENTITY& entity, TEV_FILE& file) {
  // True means refused, the reverse of TevEntityStorable, and the file has then already been
  // failed.
  if (TevEntityStorable(entity)) return false;
  file.Fail(TEV_STR_FILE_ENTITY_UNSTORABLE, TevEntityRefusalText(TEV_STR_FILE_ENTITY_UNSTORABLE, file.Name(), entity));
  return true;
}

// Smallest record of an entry: its code and a common record with no
// points, nodes, children or parents and an absent identifier.
constexpr size_t kMinEntryBytes = 4 + 4 + 4 + 8 + 8 + 4 + 4 + 8 + 4 + 4 + 8 + 4 + 4 + 32 + 1 + 4 + 4 + 4;

}  // namespace

bool TevEntityStorable(const TEV_ENTITY& entity) {
  const TevKindRecord* kind = TevKindOf(entity);
  return !kind || !kind->storable || kind->storable(entity);
}

std::string TevEntityRefusalText(int textId, const std::string& fileName, const TEV_ENTITY& entity,
                                 int32_t handle) {
  std::string name = entity.entityId.empty() ? "#" + std::to_string(entity.handle) : entity.entityId;
  std::string text;
  TevFormatStringId(text, textId, fileName.c_str(), TevEntityTypeName(TevEntityKind(entity)).c_str(),
                    name.c_str(), static_cast<int>(handle));
  return text;
}

void TevRegisterEntityKind(TevKindRecord kind) {
  Registry& registry = Kinds();
  // Copied first because kind is moved from below, and the name is still needed to find the stored
  // record.
  std::string name = kind.className;
  // Replacing in place keeps the record's address and its place in the registration order, but its
  // codes are new, hence the Reindex.
  if (TevKindRecord* old = Named(name)) *old = std::move(kind);
  else registry.kinds.push_back(std::move(kind));
  registry.Reindex();
  const TevKindRecord* stored = Named(name);
  // Runs after the Reindex, so the kind can already be looked up while it registers its modes.
  if (stored && stored->registerModes) stored->registerModes();
}

void TevUnregisterEntityKind(const std::string& className) {
  if (TevKindRecord* old = Named(className)) {
    *old = TevKindRecord{};
    // The cleared record's codes no longer exist, so the indexes must drop their pointers to them.
    Kinds().Reindex();
  }
}

const TevKindRecord* TevFindEntityKind(const std::string& className) { return Named(className); }

std::vector<const TevKindRecord*> TevEntityKinds() {
  std::vector<const TevKindRecord*> out;
  for (const TevKindRecord& kind : Kinds().kinds)
    if (!kind.className.empty()) out.push_back(&kind);
  return out;
}

const TevKindCode* TevFindKindCode(int kind) {
  return kind >= 0 && kind < kCodeSlots ? Kinds().byKind[kind].first : nullptr;
}

const TevKindRecord* TevKindServing(int kind) {
  return kind >= 0 && kind < kCodeSlots ? Kinds().byKind[kind].second : nullptr;
}

const TevKindCode* TevFindStoredCode(int typeCode, int subtype) { return Stored(typeCode, subtype).first; }

const TevKindCode* TevFindRecordCode(const std::string& recordName) {
  auto found = Kinds().byRecord.find(recordName);
  return found == Kinds().byRecord.end() ? nullptr : found->second;
}

const TevKindCode* TevKindCodeOf(const TEV_ENTITY& entity) {
  return Stored(entity.typeCode, entity.Subtype()).first;
}

const TevKindRecord* TevKindOf(const TEV_ENTITY& entity) { return Stored(entity.typeCode, entity.Subtype()).second; }

bool TevHasEntityLoader(int typeCode) {
  const TevKindRecord* kind = Stored(typeCode, 0).second;
  return kind && kind->load;
}

bool TevReadEntityList(TevList* list, TEV_FILE& file, TevDrawing* drawing) {
  int32_t count = 0;
  if (!file.ReadCount(count, kMinEntryBytes)) return false;
  std::vector<TEV_ENTITY*> read;
  read.reserve(static_cast<size_t>(count));  // bounded by the file's size
  bool ok = true;
  for (int32_t i = 0; ok && i < count; ++i) {
    // Taken before the code is read, so the message gives the position of the code itself.
    const uint64_t at = file.Offset();
    int32_t code = 0;
    ok = file.ReadInt(code);
    // The subtype is not known before the record is loaded, so 0 is passed; where kinds share a
    // code, this settles which loader runs.
    const TevKindRecord* kind = ok ? Stored(code, 0).second : nullptr;
    if (ok && !(kind && kind->load)) {
      FailUnknownKind(file, i, code, at);
      ok = false;
    }
    TEV_ENTITY* entity = ok ? kind->load(file, drawing, code) : nullptr;
    // Kept even if the load failed the file, so that the cleanup below deletes it too.
    if (entity) read.push_back(entity);
    ok = ok && entity && !file.Failed();
  }
  if (!ok) {
    for (TEV_ENTITY* entity : read) delete entity;
    // Also covers a loader that returned null without failing the file itself.
    file.Fail();
    return false;
  }
  // Until here the entities belong to this function; inserting them last is what leaves the list
  // untouched on failure.
  for (TEV_ENTITY* entity : read) ListInsert(list, TEV_LIST_TAIL, entity);
  return true;
}

bool TevWriteEntityList(TevList* list, TEV_FILE& file) {
  bool ok = file.WriteInt(ListCount(list));
  for (TevListNode* n = list ? list->head : nullptr; ok && n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    // The check comes before the code is written, so a refused entity adds nothing to the file.
    ok = !RefuseUnstorable(*entity, file) && file.WriteInt(entity->typeCode);
    if (ok) entity->Write(&file, nullptr);
    // The result of Write is taken from the file's state.
    ok = ok && !file.Failed();
  }
  return ok;
}

int TevReadGpdEntities(GPD_FILE& gpd, TevDrawing* drawing) {
  int read = 0;
  while (gpd.ReadRecord() && gpd.RecordType() != "DUMMY") {
    const TevKindCode* code = TevFindRecordCode(gpd.RecordType());
    const TevKindRecord* kind = code ? TevKindServing(code->kind) : nullptr;
    // The next ReadRecord moves past a record that has no loader.
    if (!kind || !kind->loadGpd) continue;
    if (kind->loadGpd(gpd, drawing, *code)) ++read;
  }
  return read;
}
