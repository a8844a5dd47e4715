#pragma once
// What the DXF export tests share: a story window (ViewTest) with a small
// layer table, an entity whose drawing the test gives, the export through
// the real file path, and golden files compared byte for byte (written
// anew when TEV_UPDATE_GOLDEN=1).
#include <functional>
#include <string>

#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "tests/view/view_test_support.h"

// An entity that draws what the test asks into the output it draws into,
// with the box it is given.
class ProbeEntity final : public TEV_ENTITY {
 public:
  using DrawFunction = std::function<void(TevDrawingView& output)>;
  ProbeEntity(TevDrawing* drawing, DrawFunction draw) : TEV_ENTITY(drawing, 0), draw_(std::move(draw)) {
    InitType(TEV_TYPE_NO_CLASS);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  void Draw(TevDrawingView& out) override { draw_(out); }

 private:
  DrawFunction draw_;
};

class DxfExportTest : public ViewTest {
 protected:
  DxfExportTest();

  // Layers "0", "KOLON İÇ/DIŞ" and "KAPALI" (off), in that order.
  void UseSmallLayerTable();
  // A probe in the drawing with a handle and the box given.
  ProbeEntity* AddProbe(const GeoBox& box, ProbeEntity::DrawFunction draw);
  // The options of the general settings.
  static void SetOptions(bool blocks, bool textOutlines);
  // The window exported to name in the test folder through the file save;
  // the bytes written ("" when it failed).
  std::string Export(const std::string& name = "out.dxf");
  // The text against the golden file of that name.
  static void ExpectGolden(const std::string& name, const std::string& text);
};

// The section of a DXF text from "  2\n<name>\n" to its ENDSEC line.
std::string DxfSection(const std::string& text, const std::string& name);
