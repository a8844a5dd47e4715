#include "view/dxf_sections.h"

#include <algorithm>

#include "core/dxf_entities.h"
#include "core/dxf_writer.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "view/dxf_output.h"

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

// Entities of the export: those the working mode does not hide. They draw
// into the output, which each section starts with no pen chosen.
template <class Visit>
void ForExportedEntities(TevDxfOutput& output, Visit visit) {
  output.SelectPen(-1);
  for (TEV_ENTITY* entity : TevEntities(output.Drawing().Entities()))
    if (!entity->HiddenInWorkingMode()) visit(*entity);
}

void WriteBlock(TevDxfOutput& output, TEV_ENTITY& entity) {
  std::FILE* out = output.File();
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
  output.SetOrigin({std::min(box.x1, box.x2), std::min(box.y1, box.y2)});
  entity.Draw(output);
  DxfWriteEndBlk(out);
}

}  // namespace

int TevDxfWriteHeader(const TevDrawing& drawing, std::FILE* out) {
  if (!out) return 1;
  const DxfHeader& h = *drawing.Document()->header;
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

int TevDxfWriteTables(const TevDrawing& drawing, const TevDrawingAids& aids, std::FILE* out) {
  if (!out) return 1;
  DxfTablesInput input;
  for (const TevLayer& layer : drawing.Layers().Layers())
    input.layers.push_back({layer.dxfName.empty() ? TevDxfLayerName(layer.name) : layer.dxfName, layer.IsOn()});
  input.gridX = aids.gridX;
  input.gridY = aids.gridY;
  input.gridOn = aids.gridOn != 0;
  return TevDxfWriteTables(out, drawing.Document(), input);
}

int TevDxfWriteBlocks(TevDxfOutput& output) {
  std::FILE* out = output.File();
  if (!out) return 1;
  DxfBeginBlocks(out);
  if (TevGS().DrawingAids().Flag(TevDrawingAidsSettings::DxfBlocks)) {
    GeoPoint2 origin = output.Origin();
    ForExportedEntities(output, [&](TEV_ENTITY& entity) { WriteBlock(output, entity); });
    output.SetOrigin(origin);
  }
  DxfWriteEndSec(out);
  return 0;
}

int TevDxfWriteEntities(TevDxfOutput& output) {
  std::FILE* out = output.File();
  if (!out) return 1;
  DxfBeginEntities(out);
  ForExportedEntities(output, [&output](TEV_ENTITY& entity) { entity.Draw(output); });
  DxfWriteEndSec(out);
  return 0;
}

int TevDxfWriteDrawing(TevDxfOutput& output, const TevDrawingAids& aids) {
  std::FILE* out = output.File();
  if (!out) return 1;
  output.SetOrigin({0, 0});
  TevDxfWriteHeader(output.Drawing(), out);
  TevDxfWriteTables(output.Drawing(), aids, out);
  TevDxfWriteBlocks(output);
  TevDxfWriteEntities(output);
  DxfWriteEof(out);
  return 0;
}
