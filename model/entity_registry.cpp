#include "model/entity_registry.h"

#include <map>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/gpd_file.h"
#include "model/entity.h"
#include "model/entity_types.h"

namespace {

std::map<int, TevEntityLoader>& Loaders() {
  static std::map<int, TevEntityLoader> loaders;
  return loaders;
}

// Smallest record of an entry: its code and a common record with no
// points, nodes, children or parents and an absent identifier.
constexpr size_t kMinEntryBytes = 4 + 4 + 4 + 8 + 8 + 4 + 4 + 8 + 4 + 4 + 8 + 4 + 4 + 32 + 1 + 4 + 4 + 4;

std::map<int, TevGpdLoader>& GpdLoaders() {
  static std::map<int, TevGpdLoader> loaders;
  return loaders;
}

}  // namespace

void TevRegisterEntityLoader(int code, TevEntityLoader loader) { Loaders()[code] = std::move(loader); }

bool TevHasEntityLoader(int code) { return Loaders().count(code) != 0; }

bool TevReadEntityList(TevList* list, TEV_FILE& file, TevDrawing* drawing) {
  int32_t count = 0;
  if (!file.ReadCount(count, kMinEntryBytes)) return false;
  std::vector<TEV_ENTITY*> read;
  bool ok = true;
  for (int32_t i = 0; ok && i < count; ++i) {
    int32_t code = 0;
    ok = file.ReadInt(code);
    auto loader = Loaders().find(code);
    if (ok && loader == Loaders().end()) {
      file.Fail(TEV_STR_FILE_UNREADABLE);  // a kind this program cannot read
      ok = false;
    }
    TEV_ENTITY* entity = ok ? loader->second(file, drawing, code) : nullptr;
    if (entity) read.push_back(entity);
    ok = ok && entity && !file.Failed();
  }
  if (!ok) {
    for (TEV_ENTITY* entity : read) delete entity;
    file.Fail();
    return false;
  }
  for (TEV_ENTITY* entity : read) ListInsert(list, TEV_LIST_TAIL, entity);
  return true;
}

bool TevWriteEntityList(TevList* list, TEV_FILE& file) {
  bool ok = file.WriteInt(ListCount(list));
  for (TevListNode* n = list ? list->head : nullptr; ok && n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    ok = file.WriteInt(entity->typeCode);
    if (ok) entity->Write(&file, nullptr);
    ok = ok && !file.Failed();
  }
  return ok;
}

void TevRegisterGpdLoader(int kind, TevGpdLoader loader) { GpdLoaders()[kind] = std::move(loader); }

int TevReadGpdEntities(GPD_FILE& gpd, TevDrawing* drawing) {
  int read = 0;
  while (gpd.ReadRecord() && gpd.RecordType() != "DUMMY") {
    TevRecordKind kind;
    if (!TevFindRecordKind(gpd.RecordType(), &kind)) continue;
    auto loader = GpdLoaders().find(kind.kind);
    if (loader == GpdLoaders().end()) continue;
    if (loader->second(gpd, drawing, kind)) ++read;
  }
  return read;
}
