/*
 * Builds a small drawing, exports it into the test folder and hands back the bytes, which a test
 * checks whole against a golden file or section by section. Layers and probes go into drawing_ and
 * the options into the settings behind TevGS(), so a test sets them before it calls Export.
 */
#include "tests/view/dxf/dxf_export_support.h"

#include <cstdlib>
#include <fstream>

#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "view/dxf_file.h"

DxfExportTest::DxfExportTest() { SetOptions(true, false); }

void DxfExportTest::UseSmallLayerTable() {
  TevLayerTable& layers = drawing_.Layers();
  layers.Clear();
  for (const char* name : {"0", "KOLON İÇ/DIŞ", "KAPALI"}) {
    TevLayer layer;
    TevLayerInit(layer);
    TevLayerSetName(layer, name);
    layers.Add(layer);
  }
  // Layers count from 0 in the order above, so 2 is KAPALI; the tests' probes select layers by
  // these numbers too.
  layers.SetOn(2, false);
}

ProbeEntity* DxfExportTest::AddProbe(const GeoBox& box, ProbeEntity::DrawFunction draw) {
  auto* probe = new ProbeEntity(&drawing_, std::move(draw));
  probe->AssignHandle();
  probe->box = box;
  drawing_.AddEntity(probe);
  return probe;
}

void DxfExportTest::SetOptions(bool blocks, bool textOutlines) {
  TevByteView aids = TevGS().DrawingAids();
  aids.SetFlag(TevDrawingAidsSettings::DxfBlocks, blocks);
  aids.SetFlag(TevDrawingAidsSettings::DxfTextOutlines, textOutlines);
}

std::string DxfExportTest::Export(const std::string& name) {
  std::string path = folder_ / name;
  if (!TevExportDxfFile(Window(), path, false)) return std::string();
  return TevTempFolder::Read(path);
}

void DxfExportTest::ExpectGolden(const std::string& name, const std::string& text) {
  std::string path = std::string(TEV_DXF_GOLDEN_DIR) + "/" + name;
  const char* update = std::getenv("TEV_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::string golden = TevTempFolder::Read(path);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_FALSE(golden.empty()) << "no golden file " << path << " (TEV_UPDATE_GOLDEN=1 writes it)";
  if (golden == text) return;
  // The first line that differs, so the failure says where.
  size_t at = 0, line = 1;
  // Stops at the end of the shorter text at the latest, so substr below cannot throw. For "a\nb"
  // against "a\nc" at ends as 2 and line as 2.
  while (at < golden.size() && at < text.size() && golden[at] == text[at]) {
    if (golden[at] == '\n') ++line;
    ++at;
  }
  ADD_FAILURE() << name << " differs from line " << line << ": golden \"" << golden.substr(at, 40)
                << "\", written \"" << text.substr(at, 40) << "\"";
}

std::string DxfSection(const std::string& text, const std::string& name) {
  size_t start = text.find("  2\n" + name + "\n");
  if (start == std::string::npos) return std::string();
  size_t end = text.find("  0\nENDSEC\n", start);
  // 11 is the length of "  0\nENDSEC\n", which keeps the closing line; without one the rest of the
  // text is returned.
  return text.substr(start, end == std::string::npos ? std::string::npos : end + 11 - start);
}
