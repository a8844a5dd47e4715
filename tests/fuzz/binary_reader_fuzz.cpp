// Feeds arbitrary bytes to the binary readers: the file header, the
// settings blocks, nodes and an entity list of the registered kinds. Every
// input must either read or fail cleanly, never crash or read out of bounds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/entity_registry.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/pen_table.h"
#include "model/structural_settings.h"
#include "structure/structure_kinds.h"

namespace {

std::string ScratchPath() {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-fuzz-" + std::to_string(getpid()) + ".bin";
}

void ReadAll(const std::string& path) {
  // The settings file's shape first: header, folder, three blocks.
  {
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
  // Then a drawing's nodes and entities, without a header.
  TevDrawing drawing;
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  int32_t nodes = 0;
  if (file.ReadCount(nodes, 4 * 4 + 8 * 2 + 1)) {
    for (int32_t i = 0; i < nodes; ++i) {
      TEV_NODE* node = TEV_NODE::Read(file, &drawing);
      if (!node) break;
      ListInsert(drawing.Nodes(), TEV_LIST_TAIL, node);
    }
  }
  TevReadEntityList(drawing.Entities(), file, &drawing);
  // Whatever was read must be safe to walk.
  for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) {
    entity->UpdateFromNodes();
    entity->ComputeExtents();
    std::string info;
    entity->InfoLines(info);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (TevRegisterAnnotationKinds(), TevRegisterElementKinds(), TevRegisterStructureKinds(), true);
  (void)registered;
  static const std::string path = ScratchPath();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  ReadAll(path);
  return 0;
}
