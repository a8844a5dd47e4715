// Feeds arbitrary bytes to the binary readers: the file header, the
// settings blocks, nodes and an entity list of every kind the program
// registers. Every input must either read or fail cleanly, never crash or
// read out of bounds. Nodes and entities that read are taken into a story
// as a story file's are, its links repaired, and regenerated and painted
// in both working modes, as a user's open and a switch of the plan do.
#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/pen_table.h"
#include "model/structural_settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/drawing_file.h"
#include "view/graph_window.h"

namespace {

void ReadSettingsShape(const std::string& path) {
  // The settings file's shape: header, folder, three blocks.
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(TEV_KIND_SETTINGS), nullptr);
  std::string folder;
  TevGeneralSettings general;
  TevStructSettings structural;
  TevPenTable pens;
  if (!file.Failed() && file.ReadString(folder, 260 * 4)) {
    general.Read(file);
    TevLoadStructSettings(structural, file);
    pens.Load(file);
  }
}

void ReadStory(const std::string& path) {
  TevDrawing drawing;
  std::vector<TEV_NODE*> nodes;
  TevList* entities = ListCreate();
  bool read = TevFuzzReadNodesAndEntities(path, drawing, nodes, entities);
  // Through the drawing, so that its indexes take them as a story file's.
  for (TEV_NODE* node : nodes)
    if (!read || !drawing.AddNode(node)) delete node;
  while (ListCount(entities) > 0) {
    auto* entity = static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
    if (read) drawing.AddEntity(entity);
    else delete entity;
  }
  ListDestroy(entities);
  if (!read) return;
  CTevGraphWindow window(drawing, nullptr);
  TevRepairLinksAfterLoad(window.Drawing());
  window.Document().Regenerate(drawing);
  for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) {
    std::string info;
    entity->InfoLines(info);
  }
  TevFuzzCanvas canvas;
  window.Viewport().Resize(64, 48);
  window.Paint(canvas);
  window.Document().ToggleWorkingMode(drawing);
  window.Paint(canvas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string path = TevFuzzPath(".bin");
  if (!TevFuzzWrite(path, data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  ReadSettingsShape(path);
  ReadStory(path);
  return 0;
}
