/*
 * Edits lists of layered materials held by value, and keeps a pointer to the one list the program
 * shares. Names are cut to their byte limits when a material or layer is created or renamed, not
 * when it is added. Indexes are checked before use, so a bad one gives null, changes nothing or,
 * for an insertion, means the end.
 */
#include "model/complex_materials.h"

#include <utility>

#include "core/utf8_text.h"

namespace {

// Not owned: whoever installs the list must keep it alive until another or null is installed.
TevComplexMaterialList* installedMaterials = nullptr;

// The prefix length is worked out in whole characters, so a multi-byte letter across the limit is
// dropped entirely.
std::string CutName(std::string_view name, size_t bytes) {
  return std::string(name.substr(0, TevUtf8PrefixBytes(name, bytes)));
}

// The sign is tested first, since -1 cast to size_t would become a huge number.
bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

void TevComplexMaterialListInit(TevComplexMaterialList& list) { list.items.clear(); }

void TevComplexMaterialListFree(TevComplexMaterialList& list) { list.items.clear(); }

// Compares the name as given; one longer than the limit must already be cut, as
// TevComplexMaterialCreate does, to match a stored name.
bool TevComplexMaterialListAdd(TevComplexMaterialList& list, TevComplexMaterial material) {
  if (TevComplexMaterialListFind(list, material.name)) return false;
  list.items.push_back(std::move(material));
  return true;
}

// The pointer leads into the vector, so adding or removing materials can invalidate it.
TevComplexMaterial* TevComplexMaterialListFind(TevComplexMaterialList& list, std::string_view name) {
  for (TevComplexMaterial& m : list.items)
    if (m.name == name) return &m;
  return nullptr;
}

void TevComplexMaterialListRemove(TevComplexMaterialList& list, std::string_view name) {
  for (size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].name == name) {
      list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void TevComplexMaterialListRemoveAt(TevComplexMaterialList& list, int index) {
  if (InRange(index, list.items.size())) list.items.erase(list.items.begin() + index);
}

void TevComplexMaterialListCopy(const TevComplexMaterialList& source, TevComplexMaterialList& destination) {
  // Copying a list onto itself would otherwise clear the source before it is read.
  if (&source == &destination) return;
  destination.items.clear();
  for (const TevComplexMaterial& m : source.items) destination.items.push_back(TevComplexMaterialCopy(m));
}

int TevComplexMaterialListCount(const TevComplexMaterialList& list) { return static_cast<int>(list.items.size()); }

TevComplexMaterial* TevComplexMaterialListAt(TevComplexMaterialList& list, int index) {
  return InRange(index, list.items.size()) ? &list.items[static_cast<size_t>(index)] : nullptr;
}

TevComplexMaterial TevComplexMaterialCreate(std::string_view name) {
  TevComplexMaterial m;
  TevComplexMaterialRename(m, name);
  return m;
}

TevComplexMaterial TevComplexMaterialCopy(const TevComplexMaterial& material) { return material; }

void TevComplexMaterialFree(TevComplexMaterial& material) { material.layers.clear(); }

// Does not look at the list the material belongs to, so a rename can produce a duplicate that
// TevComplexMaterialListAdd would have refused.
void TevComplexMaterialRename(TevComplexMaterial& material, std::string_view name) {
  material.name = CutName(name, TEV_MATERIAL_NAME_BYTES);
}

TevComplexMaterialLayer TevComplexMaterialLayerCreate(std::string_view name) {
  TevComplexMaterialLayer layer;
  layer.name = CutName(name, TEV_MATERIAL_LAYER_NAME_BYTES);
  return layer;
}

int TevComplexMaterialInsertLayer(TevComplexMaterial& material, TevComplexMaterialLayer layer, int index) {
  auto& layers = material.layers;
  // With three layers, -1 and 7 both become 3, the end; 1 stays, and the old layer 1 moves to 2.
  if (!InRange(index, layers.size())) index = static_cast<int>(layers.size());
  layers.insert(layers.begin() + index, std::move(layer));
  return index;
}

int TevComplexMaterialLayerCount(const TevComplexMaterial& material) {
  return static_cast<int>(material.layers.size());
}

TevComplexMaterialLayer* TevComplexMaterialLayerAt(TevComplexMaterial& material, int index) {
  return InRange(index, material.layers.size()) ? &material.layers[static_cast<size_t>(index)] : nullptr;
}

void TevComplexMaterialRemoveLayer(TevComplexMaterial& material, int index) {
  if (InRange(index, material.layers.size())) material.layers.erase(material.layers.begin() + index);
}

void TevInstallComplexMaterials(TevComplexMaterialList* list) { installedMaterials = list; }

TevComplexMaterialList* TevComplexMaterials() { return installedMaterials; }
