#include "view/dxf_sections.h"

#include <algorithm>

#include "core/dxf_entities.h"
#include "core/dxf_writer.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "view/graph_window.h"

namespace {

// The pairs of the HEADER: group codes "%3d", integers "%3d", reals "%6f",
// which for six decimals is "%.6f" (never narrower than six characters).
void PutVariable(std::FILE* out, const char* name) {
  DxfPutCode(out, 9);
  DxfPutLine(out, name);
}

void PutHeaderInt(std::FILE* out, const char* name, int value) {
  PutVariable(out, name);
  DxfPutCode(out, 70);
  DxfPutInt(out, 3, value);
}

void PutHeaderPoint(std::FILE* out, const char* name, double x, double y, const char* z) {
  PutVariable(out, name);
  DxfPutCode(out, 10);
  DxfPutReal(out, x);
  DxfPutCode(out, 20);
  DxfPutReal(out, y);
  if (!z) return;
  DxfPutCode(out, 30);
  DxfPutLine(out, z);
}

// Entities of the export: those the working mode does not hide.
template <class Visit>
void ForExportedEntities(CTevGraphWindow& window, Visit visit) {
  for (TEV_ENTITY* entity : TevEntities(window.Drawing().Entities()))
    if (!entity->HiddenInWorkingMode()) visit(*entity);
}

void WriteBlock(CTevGraphWindow& window, std::FILE* out, TEV_ENTITY& entity) {
  std::string name = std::to_string(entity.handle);
  DxfPutCode(out, 0);
  DxfPutLine(out, "BLOCK");
  DxfPutPair(out, "2", name);
  DxfPutPair(out, "3", name);
  DxfPutPair(out, "8", "0");
  DxfPutPair(out, "70", "2");
  DxfPutPair(out, "10", "0");
  DxfPutPair(out, "20", "0");
  DxfPutPair(out, "30", "0");
  const GeoBox& box = entity.box;
  window.AttachDxfOutput(out, {std::min(box.x1, box.x2), std::min(box.y1, box.y2)});
  entity.Draw();
  DxfWriteEndBlk(out);
}

}  // namespace

int TevDxfWriteHeader(CTevGraphWindow& window, std::FILE* out) {
  if (!out) return 1;
  const DxfHeader& h = *window.Drawing().Document()->header;
  DxfBeginHeader(out);
  // The format version comes first: some readers decode the code page below
  // only for a file that declares one, and the records written are those
  // of R12.
  PutVariable(out, "$ACADVER");
  DxfPutCode(out, 1);
  DxfPutLine(out, "AC1009");
  // Texts are written in the Turkish Windows code page; readers take the
  // bytes for it only when told.
  PutVariable(out, "$DWGCODEPAGE");
  DxfPutCode(out, 3);
  DxfPutLine(out, "ANSI_1254");
  PutHeaderInt(out, "$GRIDMODE", 0);
  PutHeaderInt(out, "$ORTHOMODE", h.orthoMode);
  PutHeaderInt(out, "$SNAPMODE", h.snapMode);
  PutHeaderPoint(out, "$EXTMAX", h.extentsMax.x, h.extentsMax.y, "1000");
  PutHeaderPoint(out, "$EXTMIN", h.extentsMin.x, h.extentsMin.y, "0");
  PutHeaderPoint(out, "$LIMMAX", h.limitsMax.x, h.limitsMax.y, nullptr);
  PutHeaderPoint(out, "$LIMMIN", h.limitsMin.x, h.limitsMin.y, nullptr);
  DxfWriteEndSec(out);
  return 0;
}

int TevDxfWriteTables(CTevGraphWindow& window, std::FILE* out) {
  if (!out) return 1;
  DxfTablesInput input;
  for (const TevLayer& layer : window.Drawing().Layers().Layers())
    input.layers.push_back({layer.dxfName.empty() ? TevDxfLayerName(layer.name) : layer.dxfName, layer.IsOn()});
  const TevDrawingAids& aids = window.Aids();
  input.gridX = aids.gridX;
  input.gridY = aids.gridY;
  input.gridOn = aids.gridOn != 0;
  return TevDxfWriteTables(out, window.Drawing().Document(), input);
}

int TevDxfWriteBlocks(CTevGraphWindow& window, std::FILE* out) {
  if (!out) return 1;
  DxfBeginBlocks(out);
  if (TevGS().DrawingAids().Flag(TevDrawingAidsSettings::DxfBlocks)) {
    std::FILE* attached = window.DxfOutput();
    GeoPoint2 origin = window.DxfOrigin();
    window.BeginDraw();
    ForExportedEntities(window, [&](TEV_ENTITY& entity) { WriteBlock(window, out, entity); });
    window.EndDraw();
    window.AttachDxfOutput(attached, origin);
  }
  DxfWriteEndSec(out);
  return 0;
}

int TevDxfWriteEntities(CTevGraphWindow& window, std::FILE* out) {
  if (!out) return 1;
  DxfBeginEntities(out);
  window.BeginDraw();
  ForExportedEntities(window, [](TEV_ENTITY& entity) { entity.Draw(); });
  window.EndDraw();
  DxfWriteEndSec(out);
  return 0;
}

int TevDxfWriteDrawing(CTevGraphWindow& window, std::FILE* out) {
  if (!out) return 1;
  window.AttachDxfOutput(out, {0, 0});
  TevDxfWriteHeader(window, out);
  TevDxfWriteTables(window, out);
  TevDxfWriteBlocks(window, out);
  window.AttachDxfOutput(out, {0, 0});
  TevDxfWriteEntities(window, out);
  DxfWriteEof(out);
  window.AttachDxfOutput(nullptr);
  return 0;
}
