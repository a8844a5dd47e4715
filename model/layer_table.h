#pragma once
// Layers of a drawing window. Entities name their layer by index; a layer
// that is switched off hides its entities from drawing, picking and
// selection. Main layers are named after element kinds; sub layers (names,
// dimensions, hatches of a kind) name their main layer as parent.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class TEV_FILE;

struct TevLayer {
  uint8_t on = 1;       // 1 visible, 0 switched off; stored as read
  std::string name;     // as shown to the user
  std::string dxfName;  // made from the name, never stored
  std::string parent;   // the main layer's name; empty for a main layer

  bool IsOn() const { return on != 0; }
  bool IsMain() const { return parent.empty(); }
  bool operator==(const TevLayer&) const = default;
};

constexpr int TEV_LAYER_CAPACITY = 65;  // records a table holds at most
constexpr int TEV_DEFAULT_LAYER_COUNT = 59;
constexpr size_t TEV_LAYER_NAME_MAX_CHARS = 255;  // longest name a file may hold

// On, no name, no DXF name, no parent.
void TevLayerInit(TevLayer& layer);
void TevLayerFree(TevLayer& layer);
// Replaces the name and rebuilds the DXF name.
void TevLayerSetName(TevLayer& layer, std::string_view name);
void TevLayerMakeDxfName(TevLayer& layer);
// The DXF form of a name: blanks, '.' and '/' become '_', Turkish letters
// their plain Latin ones; everything else is kept.
std::string TevDxfLayerName(std::string_view name);
void TevLayerCopy(const TevLayer& source, TevLayer& target);

// One layer record: name, parent (absent for a main layer), on byte.
bool TevSaveLayers(const TevLayer& layer, TEV_FILE& file);
// Reads one record; a name or parent longer than TEV_LAYER_NAME_MAX_CHARS
// characters, or holding control characters, fails the file. On failure the
// layer is left as it was.
bool TevLoadLayers(TevLayer& layer, TEV_FILE& file);

// The DXF LAYER table entry; 1 for a null stream, else 0.
int TevDxfWriteLayer(const TevLayer& layer, std::FILE* dxf);

class TevLayerTable {
 public:
  int Count() const { return static_cast<int>(layers_.size()); }
  // The layer at an index, or null outside the table.
  const TevLayer* At(int index) const;
  TevLayer* At(int index);
  // Appends a layer; false when the table is full.
  bool Add(const TevLayer& layer);
  void Clear() { layers_.clear(); }

  // Index of the first layer with that name, or 0 (the layer "0") when none.
  int FindByName(std::string_view name) const;
  // The same for the name that string-table text number id holds.
  int FindByStringId(int id) const;

  // An index outside the table counts as a visible layer, so an entity with
  // a stray layer index is not silently hidden.
  bool IsOn(int index) const;
  void SetOn(int index, bool on);
  void SetAllOn(bool on);

  const std::vector<TevLayer>& Layers() const { return layers_; }
  bool operator==(const TevLayerTable&) const = default;

 private:
  std::vector<TevLayer> layers_;
};

// The 59 default layers, all on, named from the string table.
void TevCreateDefaultLayers(TevLayerTable& table);

// The table as drawing files hold it: an int32 count, then the records. A
// count below 1 or above TEV_LAYER_CAPACITY, or records that do not fit in
// what is left of the file, fail the file and leave the table as it was.
bool TevSaveLayerTable(const TevLayerTable& table, TEV_FILE& file);
bool TevLoadLayerTable(TevLayerTable& table, TEV_FILE& file);
