// Whole export files compared byte for byte with golden files, each with
// the lines that carry its point checked by name as well: the empty story,
// the block origin at the entity box's corner with the blocks option off
// and on, entities hidden in the working mode, and what the records make of
// colours, texts, layers and zero-length lines; the header's version and
// the viewport of the window's zoom.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "structure/beam_entity.h"
#include "structure/structure_kinds.h"
#include "tests/core/dxf_capture.h"
#include "tests/view/dxf/dxf_export_support.h"
#include "view/drawing_extents.h"
#include "view/dxf_output.h"
#include "view/dxf_sections.h"
#include "view/text_record.h"

namespace {

using DxfGolden = DxfExportTest;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DxfGolden, AnEmptyStoryGivesTheFourSectionsAndTheEnd) {
  UseSmallLayerTable();
  TevComputeExtents(Window().Drawing());  // as after the first mode: nothing measured
  std::string dxf = Export();
  ExpectGolden("empty_story.dxf", dxf);
  EXPECT_TRUE(dxf.ends_with("  0\nENDSEC\n  0\nEOF\n"));
  EXPECT_EQ(DxfSection(dxf, "BLOCKS"), "  2\nBLOCKS\n  0\nENDSEC\n");
  EXPECT_EQ(DxfSection(dxf, "ENTITIES"), "  2\nENTITIES\n  0\nENDSEC\n");
  std::string header = DxfSection(dxf, "HEADER");
  // The version first, right before the code page: readers that decode
  // the code page only for a declared version show the letters right.
  EXPECT_TRUE(header.starts_with("  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1254\n"))
      << header.substr(0, 80);
  // The far extents of nothing measured, widened like any others: plain
  // digits, which strict readers take.
  EXPECT_TRUE(Has(header, "  9\n$EXTMIN\n 10\n17050999999999997063969789"));
  EXPECT_TRUE(Has(header, "  9\n$EXTMAX\n 10\n-17050999999999997063969789"));
  EXPECT_FALSE(Has(header, "e+")) << "no exponent";
  // The line types of a new drawing: CONTINUOUS and BORDER as the table
  // gives them, fifteen in all.
  std::string tables = DxfSection(dxf, "TABLES");
  EXPECT_TRUE(Has(tables, "  0\nTABLE\n  2\nLTYPE\n 70\n15\n"));
  EXPECT_TRUE(Has(tables, "0\nLTYPE\n70\n 64\n2\nCONTINUOUS\n3\nSolid Line\n72\n 65\n73\n  0\n40\n0.000000\n0\n"));
  EXPECT_TRUE(Has(tables, "2\nBORDER\n") &&
              Has(tables, "73\n  6\n40\n0.875000\n49\n0.250000\n49\n-0.125000\n49\n0.250000\n49\n-0.125000\n"
                          "49\n0.000000\n49\n-0.125000\n0\n"));
  // The layers: DXF names, off as -4.
  EXPECT_TRUE(Has(tables, "  2\nLAYER\n 70\n3\n"));
  EXPECT_TRUE(Has(tables, "2\nKOLON_IC_DIS\n62\n  4\n"));
  EXPECT_TRUE(Has(tables, "2\nKAPALI\n62\n -4\n"));
}

TEST_F(DxfGolden, AWindowWithoutACompletedModeWritesTheInitialExtents) {
  UseSmallLayerTable();
  std::string header = DxfSection(Export(), "HEADER");
  EXPECT_TRUE(Has(header, "$EXTMAX\n 10\n-100000000000000000000.000000\n 20\n-100000000000000000000.000000\n 30\n1000\n"))
      << header;
  EXPECT_TRUE(Has(header, "$EXTMIN\n 10\n100000000000000000000.000000\n 20\n100000000000000000000.000000\n 30\n0\n"));
}

// The values of the "*ACTIVE" VPORT record by group code.
std::map<std::string, std::string> ActiveViewport(const std::string& dxf) {
  std::map<std::string, std::string> groups;
  std::string tables = DxfSection(dxf, "TABLES");
  size_t start = tables.find("0\nVPORT\n70\n");
  if (start == std::string::npos) return groups;
  std::istringstream lines(tables.substr(start, tables.find("  0\nENDTAB\n", start) - start));
  std::string code, value;
  while (std::getline(lines, code) && std::getline(lines, value)) groups[code] = value;
  return groups;
}

TEST_F(DxfGolden, TheViewportIsTheWindowsCurrentZoomWindow) {
  // The window shows the limits (0, 0)-(100, 50) until it zooms.
  struct Step {
    const char* action;
    std::function<bool(CTevGraphWindow&)> run;
    const char *centreX, *centreY, *height, *aspect;
  } steps[] = {
      {"the limits", [](CTevGraphWindow&) { return true; }, "50.000000", "25.000000", "50.000000", "2.000000"},
      {"zoomed to (0, 0)-(20, 10)", [](CTevGraphWindow& w) { return w.Viewport().ZoomWindow(0, 0, 20, 10); }, "10.000000",
       "5.000000", "10.000000", "2.000000"},
      {"zoomed on to (5, 4)-(2, 1)", [](CTevGraphWindow& w) { return w.Viewport().ZoomWindow(5, 4, 2, 1); }, "3.500000",
       "2.500000", "3.000000", "1.000000"},
      {"back to the zoom before", [](CTevGraphWindow& w) { return w.Viewport().ZoomPrevious(); }, "10.000000", "5.000000",
       "10.000000", "2.000000"},
  };
  UseSmallLayerTable();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    ASSERT_TRUE(step.run(Window()));
    std::map<std::string, std::string> vport = ActiveViewport(Export());
    EXPECT_EQ(vport["2"], "*ACTIVE");
    EXPECT_EQ(vport["12"], step.centreX);
    EXPECT_EQ(vport["22"], step.centreY);
    EXPECT_EQ(vport["40"], step.height);
    EXPECT_EQ(vport["41"], step.aspect);
  }
}

// An entity whose box starts at (3, 4), drawing the line (3, 4)-(5, 4).
class DxfBlockOrigin : public DxfExportTest {
 protected:
  void SetUp() override {
    UseSmallLayerTable();
    probe_ = AddProbe({3, 4, 5, 4.5}, [](TevDrawingView& output) {
      output.SelectLayer(1);
      output.SelectPen(3);
      output.DrawWorldLine(3, 4, 5, 4);
    });
    TevComputeExtents(Window().Drawing());
  }
  ProbeEntity* probe_ = nullptr;
};

constexpr const char* kEntitiesLine =
    "0\nLINE\n  8\nKOLON_IC_DIS\n  6\nCONTINUOUS\n 62\n3\n 10\n3.000000\n 20\n4.000000\n 30\n0.0\n"
    " 11\n5.000000\n 21\n4.000000\n 31\n0.0\n";

TEST_F(DxfBlockOrigin, WithBlocksOffTheBlocksSectionStaysEmpty) {
  SetOptions(false, false);
  std::string dxf = Export();
  ExpectGolden("blocks_off.dxf", dxf);
  EXPECT_EQ(DxfSection(dxf, "BLOCKS"), "  2\nBLOCKS\n  0\nENDSEC\n");
  EXPECT_TRUE(Has(DxfSection(dxf, "ENTITIES"), kEntitiesLine));
}

TEST_F(DxfBlockOrigin, WithBlocksOnTheBlockLiesAtTheBoxCornerAndTheEntityStaysWhereItIs) {
  SetOptions(true, false);
  std::string dxf = Export();
  ExpectGolden("blocks_on.dxf", dxf);
  std::string name = std::to_string(probe_->handle);
  EXPECT_EQ(DxfSection(dxf, "BLOCKS"),
            "  2\nBLOCKS\n  0\nBLOCK\n2\n" + name + "\n3\n" + name +
                "\n8\n0\n70\n2\n10\n0\n20\n0\n30\n0\n"
                "0\nLINE\n  8\nKOLON_IC_DIS\n  6\nCONTINUOUS\n 62\n3\n 10\n0.000000\n 20\n0.000000\n 30\n0.0\n"
                " 11\n2.000000\n 21\n0.000000\n 31\n0.0\n  0\nENDBLK\n  0\nENDSEC\n");
  EXPECT_TRUE(Has(DxfSection(dxf, "ENTITIES"), kEntitiesLine)) << "the origin is back at (0, 0)";
}

// A drawing read for a batch job has no window: a DXF output of its own
// writes it all the same, its entities as blocks and records as the
// window's export writes them.
TEST_F(DxfBlockOrigin, ADrawingWithoutAWindowIsWrittenThroughAnOutputOfItsOwn) {
  SetOptions(true, false);
  std::string viaWindow = Export();
  TevDrawing bare;
  bare.Layers() = drawing_.Layers();
  auto* probe = new ProbeEntity(&bare, [](TevDrawingView& output) {
    output.SelectLayer(1);
    output.SelectPen(3);
    output.DrawWorldLine(3, 4, 5, 4);
  });
  probe->handle = probe_->handle;
  probe->box = probe_->box;
  bare.AddEntity(probe);
  TevDrawingAids aids;
  std::string dxf = CaptureDxf([&](std::FILE* out) {
    TevDxfOutput output(bare, out);
    EXPECT_EQ(TevDxfWriteDrawing(output, aids), 0);
  });
  EXPECT_TRUE(dxf.ends_with("  0\nENDSEC\n  0\nEOF\n"));
  EXPECT_EQ(DxfSection(dxf, "BLOCKS"), DxfSection(viaWindow, "BLOCKS"));
  EXPECT_EQ(DxfSection(dxf, "ENTITIES"), DxfSection(viaWindow, "ENTITIES"));
}

TEST_F(DxfGolden, AnEntityHiddenInTheWorkingModeIsNeitherABlockNorAnEntity) {
  UseSmallLayerTable();
  TevRegisterStructureKinds();
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  auto* beam = new TEV_BEAM_ENTITY(&drawing_, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  beam->SetPointXY(0, 0, 0);
  beam->SetPointXY(1, 4, 0);
  beam->thickness = 0.25;
  beam->NormalizeDirection();
  beam->AssignHandle();
  ASSERT_EQ(beam->AddToDrawing(&drawing_), beam);
  beam->ComputeExtents();
  beam->RebuildOutline();
  ASSERT_TRUE(beam->HiddenInWorkingMode());
  CTevGraphWindow& w = Window();
  AddProbe({0, 1, 1, 1}, [](TevDrawingView& output) {
    output.SelectLayer(0);
    output.SelectPen(2);
    output.DrawWorldLine(0, 1, 1, 1);
  });
  TevComputeExtents(w.Drawing());
  std::string dxf = Export();
  ExpectGolden("hidden_in_working_mode.dxf", dxf);
  EXPECT_FALSE(Has(DxfSection(dxf, "BLOCKS"), "2\n" + std::to_string(beam->handle) + "\n"));
  std::string entities = DxfSection(dxf, "ENTITIES");
  EXPECT_EQ(entities.find("0\nLINE\n"), entities.rfind("0\nLINE\n")) << "only the probe's line:\n" << entities;

  // In the formwork plan the beam is there.
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  std::string formwork = Export("formwork.dxf");
  EXPECT_TRUE(Has(DxfSection(formwork, "BLOCKS"), "2\n" + std::to_string(beam->handle) + "\n"));
  EXPECT_GT(DxfSection(formwork, "ENTITIES").size(), entities.size());
}

// What the primitives make of colours, texts, layers and lines of no length.
TEST_F(DxfGolden, RecordsFollowColoursTextsLayersAndLengths) {
  UseSmallLayerTable();
  SetOptions(false, false);
  CTevGraphWindow& w = Window();
  AddProbe({0, 0, 10, 10}, [](TevDrawingView& output) {
    auto& dxf = dynamic_cast<TevDxfOutput&>(output);
    dxf.SelectLayer(0);
    dxf.SelectPen(500);  // black: 7 in every record
    dxf.DrawWorldLine(0, 0, 10, 0);
    dxf.DrawWorldCircle(5, 5, 1);
    dxf.DrawWorldArc(GeoArc{5, 5, 2, GEO_ARC_DEGREES, 0, 90});
    TevFace3D face{{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}, 4};
    dxf.Draw3DFace(face, 0, 0);
    TevTextRecord symbol;
    TevInitTextRecord(&symbol);
    std::snprintf(symbol.font.faceName, sizeof symbol.font.faceName, "Symbol");
    symbol.text = "F12";
    symbol.x = 1;
    symbol.y = 2;
    symbol.color = 500;
    symbol.height = 0.5;
    dxf.DrawTextRecord(symbol);
    // A plain line of no length is left out, a line entity's is written.
    dxf.DrawWorldLine(7, 7, 7, 7);
    dxf.DrawEntityLine(8, 8, 8, 8);
    // On a layer that is off: the text is left out, the line is written.
    dxf.SelectLayer(2);
    dxf.SelectPen(1);
    TevTextRecord hidden;
    TevInitTextRecord(&hidden);
    hidden.text = "GİZLİ";
    dxf.DrawTextRecord(hidden);
    dxf.DrawWorldLine(0, 9, 10, 9);
  });
  TevComputeExtents(w.Drawing());
  std::string dxf = Export();
  ExpectGolden("records.dxf", dxf);
  std::string entities = DxfSection(dxf, "ENTITIES");
  EXPECT_TRUE(Has(entities, "0\nLINE\n  8\n0\n  6\nCONTINUOUS\n 62\n7\n"));
  EXPECT_TRUE(Has(entities, "0\nCIRCLE\n  8\n0\n  6\nCONTINUOUS\n 62\n7\n"));
  EXPECT_TRUE(Has(entities, "0\nARC\n  8\n0\n  6\nCONTINUOUS\n 62\n7\n"));
  EXPECT_TRUE(Has(entities, "0\n3DFACE\n  8\n0\n 62\n7\n"));
  EXPECT_TRUE(Has(entities, " 62\n   7\n") && Has(entities, "  1\n%%13012\n")) << entities;
  EXPECT_FALSE(Has(entities, " 10\n7.000000\n 20\n7.000000\n")) << "a plain line of no length";
  EXPECT_TRUE(Has(entities, " 10\n8.000000\n 20\n8.000000\n 30\n0.0\n 11\n8.000000\n 21\n8.000000\n"));
  EXPECT_FALSE(Has(entities, "G\xDDZL\xDD")) << "a text on a layer that is off";
  EXPECT_TRUE(Has(entities, "0\nLINE\n  8\nKAPALI\n  6\nCONTINUOUS\n 62\n1\n 10\n0.000000\n 20\n9.000000\n"));
}

}  // namespace
