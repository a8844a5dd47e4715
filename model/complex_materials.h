#pragma once
// Complex materials: named, layered building materials. The program keeps
// one list for the whole run, owned by the application object, which
// installs it here so the drawing windows' commands reach it without the
// shell; nothing writes it to a file, so it starts empty at every start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Name limits in bytes, as the records hold them (a terminating NUL left
// out); longer names are cut at a character boundary.
constexpr size_t TEV_MATERIAL_NAME_BYTES = 255;
constexpr size_t TEV_MATERIAL_LAYER_NAME_BYTES = 75;

struct TevComplexMaterialLayer {
  // The record's leading part, which no operation sets or reads; copies
  // carry it along.
  std::array<uint8_t, 180> reserved{};
  std::string name;  // at most TEV_MATERIAL_LAYER_NAME_BYTES
};

struct TevComplexMaterial {
  std::string name;  // at most TEV_MATERIAL_NAME_BYTES
  std::vector<TevComplexMaterialLayer> layers;
};

struct TevComplexMaterialList {
  std::vector<TevComplexMaterial> items;
};

// -- the list
void TevComplexMaterialListInit(TevComplexMaterialList& list);
void TevComplexMaterialListFree(TevComplexMaterialList& list);
// Appends the material unless one of the same name (exact, case-sensitive)
// is there; true when appended.
bool TevComplexMaterialListAdd(TevComplexMaterialList& list, TevComplexMaterial material);
// The first material of that name, or null.
TevComplexMaterial* TevComplexMaterialListFind(TevComplexMaterialList& list, std::string_view name);
// Removes the first material of that name; nothing when there is none.
void TevComplexMaterialListRemove(TevComplexMaterialList& list, std::string_view name);
// Removes the material at the index; nothing when out of range. The
// dialog deletes by place: two materials may share a name after a rename.
void TevComplexMaterialListRemoveAt(TevComplexMaterialList& list, int index);
// Empties the destination, then appends a deep copy of every source
// material in order.
void TevComplexMaterialListCopy(const TevComplexMaterialList& source, TevComplexMaterialList& destination);
int TevComplexMaterialListCount(const TevComplexMaterialList& list);
// The material at a zero-based index; null at or past the end.
TevComplexMaterial* TevComplexMaterialListAt(TevComplexMaterialList& list, int index);

// -- a material
TevComplexMaterial TevComplexMaterialCreate(std::string_view name);
TevComplexMaterial TevComplexMaterialCopy(const TevComplexMaterial& material);
void TevComplexMaterialFree(TevComplexMaterial& material);
// Sets the name, cut to what the record holds.
void TevComplexMaterialRename(TevComplexMaterial& material, std::string_view name);
// A layer record of that name, cut to what the record holds.
TevComplexMaterialLayer TevComplexMaterialLayerCreate(std::string_view name);
// Inserts before the layer now at the index; at the end for -1 or an index
// at or past the end. The place it took.
int TevComplexMaterialInsertLayer(TevComplexMaterial& material, TevComplexMaterialLayer layer, int index);
int TevComplexMaterialLayerCount(const TevComplexMaterial& material);
// The layer at the index; null at or past the end.
TevComplexMaterialLayer* TevComplexMaterialLayerAt(TevComplexMaterial& material, int index);
// Removes the layer at the index; nothing at or past the end.
void TevComplexMaterialRemoveLayer(TevComplexMaterial& material, int index);

// -- the program's list
// The application installs its list at construction and takes it away
// (null) at destruction.
void TevInstallComplexMaterials(TevComplexMaterialList* list);
// The installed list, or null while none is.
TevComplexMaterialList* TevComplexMaterials();
