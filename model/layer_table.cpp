/*
 * Builds, searches, switches and stores the table of layers, in which a layer is known by its
 * index and a parent by its name. The default table takes its names from numbered strings, while a
 * stored one is read back from the binary file. DXF names are derived whenever a name is set or
 * loaded, and are not stored. Loading fills temporaries, for a layer as for the whole table, so a
 * failed read leaves the caller's object as it was.
 */
#include "model/layer_table.h"

#include <algorithm>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"

namespace {

// DXF names use plain Latin letters only.
struct DxfReplacement {
  std::string_view from;
  char to;
};
// The accented letters take several bytes in UTF-8, so each is matched as a text and shrinks to
// one byte: "Ç.1" becomes "C_1".
constexpr DxfReplacement kDxfReplacements[] = {
    {" ", '_'}, {".", '_'}, {"/", '_'}, {"Ç", 'C'}, {"Ğ", 'G'}, {"İ", 'I'}, {"Ö", 'O'}, {"Ş", 'S'},
    {"Ü", 'U'}, {"ç", 'c'}, {"ğ", 'g'}, {"ı", 'i'}, {"ö", 'o'}, {"ş", 's'}, {"ü", 'u'}};

// Smallest layer record: the two absent-or-empty string flags and the on byte.
constexpr size_t kMinLayerRecordBytes = 3;
// Longest stored string of a name: four bytes a character and the NUL.
constexpr uint32_t kMaxNameBytes = 4 * TEV_LAYER_NAME_MAX_CHARS + 1;

bool ReadName(TEV_FILE& file, std::string& name) {
  if (!file.ReadString(name, kMaxNameBytes)) return false;
  // The cast matters where char is signed: the bytes of accented letters would be negative there
  // and count as control characters.
  bool control = std::any_of(name.begin(), name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  // The byte limit alone would let a name of one-byte letters run to about four times the allowed
  // characters.
  if (control || TevUtf8Length(name) > TEV_LAYER_NAME_MAX_CHARS) {
    file.Fail();
    return false;
  }
  return true;
}

// The default table: string number of each layer's name and of its parent's
// (0 for a main layer), in index order. Layer 0 is the literal "0".
struct DefaultLayer {
  int name;
  int parent;
};
// An entry's position is its layer's index, so reordering changes what an index means. The fourth
// entry, {44605, 43100}, is layer 3, whose parent is layer 2, the one named by string 43100.
constexpr DefaultLayer kDefaultLayers[TEV_DEFAULT_LAYER_COUNT] = {
    {0, 0},         {43000, 0},     {43100, 0},     {44605, 43100}, {43200, 0},     {44200, 0},
    {43300, 0},     {44700, 0},     {44604, 43300}, {44100, 0},     {43400, 0},     {44603, 43400},
    {43500, 0},     {43700, 0},     {44400, 0},     {44500, 0},     {43800, 0},     {43900, 0},
    {43001, 43000}, {43002, 43000}, {43003, 43000}, {43004, 43000}, {43101, 43100}, {43102, 43100},
    {43201, 43200}, {43205, 43200}, {44201, 44200}, {44205, 44200}, {43202, 43200}, {44204, 44200},
    {43203, 43200}, {44203, 44200}, {43204, 43200}, {43301, 43300}, {43302, 43300}, {44701, 44700},
    {44702, 44700}, {44102, 44100}, {44101, 44100}, {43401, 43400}, {43502, 43500}, {43503, 43500},
    {43701, 43700}, {43702, 43700}, {43801, 43800}, {44003, 43800}, {44004, 43800}, {44501, 0},
    {44503, 0},     {44502, 43200}, {44504, 0},     {44505, 44504}, {44506, 44504}, {44507, 44504},
    {44508, 44504}, {44509, 0},     {44601, 44509}, {44602, 44509}, {43103, 43100}};

}  // namespace

void TevLayerInit(TevLayer& layer) { layer = TevLayer(); }

void TevLayerFree(TevLayer& layer) {
  layer.name.clear();
  layer.dxfName.clear();
  layer.parent.clear();
}

void TevLayerSetName(TevLayer& layer, std::string_view name) {
  layer.name = name;
  TevLayerMakeDxfName(layer);
}

void TevLayerMakeDxfName(TevLayer& layer) { layer.dxfName = TevDxfLayerName(layer.name); }

std::string TevDxfLayerName(std::string_view name) {
  std::string dxf;
  // Each step turns one or more bytes into exactly one, so the result never outgrows the name.
  dxf.reserve(name.size());
  while (!name.empty()) {
    auto match = std::find_if(std::begin(kDxfReplacements), std::end(kDxfReplacements),
                              [&](const DxfReplacement& r) { return name.starts_with(r.from); });
    if (match != std::end(kDxfReplacements)) {
      dxf += match->to;
      name.remove_prefix(match->from.size());
    } else {
      dxf += name.front();
      name.remove_prefix(1);
    }
  }
  return dxf;
}

void TevLayerCopy(const TevLayer& source, TevLayer& target) { target = source; }

bool TevSaveLayers(const TevLayer& layer, TEV_FILE& file) {
  // The order is name, parent, on byte, as the loader expects; a main layer stores a null parent.
  return file.WriteString(layer.name.empty() ? nullptr : layer.name.c_str()) &&
         file.WriteString(layer.IsMain() ? nullptr : layer.parent.c_str()) &&
         file.WriteByte(layer.on);
}

bool TevLoadLayers(TevLayer& layer, TEV_FILE& file) {
  TevLayer read;
  if (!ReadName(file, read.name) || !ReadName(file, read.parent) || !file.ReadByte(read.on))
    return false;
  TevLayerMakeDxfName(read);
  layer = std::move(read);
  return true;
}

int TevDxfWriteLayer(const TevLayer& layer, std::FILE* dxf) {
  if (!dxf) return 1;
  // In DXF a negative colour number marks a layer that is off, hence 4 or -4 under code 62.
  std::fprintf(dxf, "0\nLAYER\n70\n%3d\n2\n%s\n62\n%3d\n6\nCONTINUOUS\n", 0, layer.dxfName.c_str(),
               layer.IsOn() ? 4 : -4);
  return 0;
}

const TevLayer* TevLayerTable::At(int index) const {
  return index >= 0 && index < Count() ? &layers_[index] : nullptr;
}

TevLayer* TevLayerTable::At(int index) {
  return index >= 0 && index < Count() ? &layers_[index] : nullptr;
}

bool TevLayerTable::Add(const TevLayer& layer) {
  if (Count() >= TEV_LAYER_CAPACITY) return false;
  layers_.push_back(layer);
  return true;
}

// An unknown name gives 0, the same answer as a match on layer 0; among equal names the lowest
// index wins.
int TevLayerTable::FindByName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (layers_[i].name == name) return i;
  return 0;
}

int TevLayerTable::FindByStringId(int id) const {
  std::string name;
  return FindByName(TevLoadStringId(name, id));
}

bool TevLayerTable::IsOn(int index) const {
  const TevLayer* layer = At(index);
  // An index outside the table counts as on.
  return !layer || layer->IsOn();
}

void TevLayerTable::SetOn(int index, bool on) {
  if (TevLayer* layer = At(index)) layer->on = on ? 1 : 0;
}

void TevLayerTable::SetAllOn(bool on) {
  for (TevLayer& layer : layers_) layer.on = on ? 1 : 0;
}

void TevCreateDefaultLayers(TevLayerTable& table) {
  table.Clear();
  for (const DefaultLayer& d : kDefaultLayers) {
    TevLayer layer;
    std::string text = "0";
    if (d.name != 0) TevLoadStringId(text, d.name);
    TevLayerSetName(layer, text);
    // The parent is named through the same string number as the parent's own entry, so the two
    // texts match.
    if (d.parent != 0) TevLoadStringId(layer.parent, d.parent);
    table.Add(layer);
  }
}

bool TevSaveLayerTable(const TevLayerTable& table, TEV_FILE& file) {
  if (!file.WriteInt(table.Count())) return false;
  for (const TevLayer& layer : table.Layers())
    if (!TevSaveLayers(layer, file)) return false;
  return true;
}

bool TevLoadLayerTable(TevLayerTable& table, TEV_FILE& file) {
  int32_t count = 0;
  if (!file.ReadCount(count, kMinLayerRecordBytes)) return false;
  // Every table has the layer "0" that lookups fall back to.
  if (count < 1 || count > TEV_LAYER_CAPACITY) {
    // Marks the file as failed too, since the count itself was read without error.
    file.Fail();
    return false;
  }
  TevLayerTable read;
  for (int i = 0; i < count; ++i) {
    TevLayer layer;
    if (!TevLoadLayers(layer, file)) return false;
    // Add cannot refuse here, because the count was checked against the capacity.
    read.Add(layer);
  }
  table = std::move(read);
  return true;
}
