// The frame written for the frame viewer: "frame.3d" of a two-column
// portal byte for byte as the viewer's layout gives it (members, nodes,
// column outlines), the viewer started on it without waiting, and a viewer
// that cannot start reported with 23300 while the file stays.
#include "analysis/frame_export.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "analysis/frame_analyzer.h"
#include "design/design_stages.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"
#include "platform/user_interface.h"

namespace frame_export_test {

class FrameExport : public StoryFixture {
 protected:
  FrameExport() {
    TevInstallDesignStages();
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    project_.UpdateElevations();
  }
  // Two 0.4 x 0.4 columns 6 m apart joined by a 0.3 x 0.6 beam, on the
  // story from 3 m to 6 m.
  void Portal() {
    Column(0, 0);
    Column(6, 0);
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 6, 0);
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
    beam->RebuildOutline();
    Regenerate();
    ASSERT_DOUBLE_EQ(Story(1).Elevation(), 3.0);
    Drawing(1).Columns()[0]->SetEntityId("S1");
    Drawing(1).Columns()[1]->SetEntityId("S2");
    beam->SetEntityId("K1");
  }
  // The three stories, only the middle one drawn, with the sums and
  // forces the load stages would have written.
  std::vector<TevStoryDrawing> AllStories() {
    namespace P = TevStoryParameter;
    for (int i = 0; i < 3; ++i) {
      Story(i).SetNumber(2 - i);
      for (double& value : Story(i).parameters) value = 0;
    }
    double* p = Story(1).parameters;
    p[P::kCentreX] = 3, p[P::kDeadWeight] = 100, p[P::kLiveLoad] = 20, p[P::kLiveLoadFactor] = 0.3;
    p[P::kQuakeForceX] = 12, p[P::kQuakeForceY] = 8;
    p[P::kLargestX] = 6.2, p[P::kSmallestX] = -0.2, p[P::kLargestY] = 0.2, p[P::kSmallestY] = -0.2;
    project_.SetFilePath("/p/EV.PRJ");
    project_.analysisMethod = 0;
    return {{&Story(0), nullptr}, {&Story(1), &Drawing(1)}, {&Story(2), nullptr}};
  }
  std::vector<TevStoryDrawing> Stories() { return {{&Story(1), &Drawing(1)}}; }
  // Four 0.4 x 0.4 columns and 0.25 x 0.5 beams round a 6 x 5 bay and a
  // wall panel "P1" from (2, 2) to (4, 2), 0.25 thick and 3 m high.
  void BayWithPanel() {
    const double corners[4][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
    for (auto& c : corners) Column(c[0], c[1]);
    for (int i = 0; i < 4; ++i) Beam(corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1]);
    TEV_BEAM_ENTITY* panel = Beam(2, 2, 4, 2, 1, TEV_BEAM_SUBTYPE_PANEL);
    panel->height = 3;
    panel->SetEntityId("P1");
    Regenerate();
  }

  TevTempFolder folder_;
};

// The file for the portal: 3 members and 4 nodes; the beam runs between
// the column faces (rigid zones 0.2 m) at the story's top, 6 m.
const char* const kPortal3d =
    "3\n4\n"
    // column 1: base restrained, centroid (0, 0), from z 3 to 6
    "column\n1\n1\n0.000000\n0.000000\n0.000000\n0.000000\n"
    "0.000000\n0.000000\n3.000000\n0.000000\n0.000000\n6.000000\n0\n"
    // the beam from the first column's top to the second's
    "beam\n2\n0\n0.200000\n0.000000\n-0.200000\n0.000000\n"
    "0.000000\n0.000000\n6.000000\n6.000000\n0.000000\n6.000000\n0\n"
    // column 2, centroid (6, 0)
    "column\n3\n1\n6.000000\n0.000000\n0.000000\n0.000000\n"
    "6.000000\n0.000000\n3.000000\n6.000000\n0.000000\n6.000000\n0\n"
    // nodes: top and base of each column
    "1\n0\n0.000000\n0.000000\n6.000000\n0.000000\n0.000000\n"
    "2\n0\n0.000000\n0.000000\n3.000000\n0.000000\n0.000000\n"
    "3\n0\n6.000000\n0.000000\n6.000000\n0.000000\n0.000000\n"
    "4\n0\n6.000000\n0.000000\n3.000000\n0.000000\n0.000000\n"
    // outlines clockwise from the top-left corner
    "COLUMNDATA\n4\n6.000000\n"
    "-0.200000\n0.200000\n0.200000\n0.200000\n0.200000\n-0.200000\n-0.200000\n-0.200000\n"
    "COLUMNDATA\n4\n6.000000\n"
    "5.800000\n0.200000\n6.200000\n0.200000\n6.200000\n-0.200000\n5.800000\n-0.200000\n";

// The SAP90 file of the same portal on the middle of three stories (the
// masters 9003 to 9001 from the top), columns S1 and S2, beam K1.
const char* const kPortalSap90 =
    "tevPRAVON OXL 98'DEN AKTARILMIS SAP90 DATASI  PROJE=/p/EV.PRJ\n"
    "C\n\nSYSTEM\nC\nL=4 T=0.01000000 V=3\nC\n\nC\nJOINTS\nC\n"
    "1    X=0.0000    Y=0.0000    Z= 6.00\n"
    "2    X=0.0000    Y=0.0000    Z= 3.00\n"
    "3    X=6.0000    Y=0.0000    Z= 6.00\n"
    "4    X=6.0000    Y=0.0000    Z= 3.00\n"
    "9001   X=0.00    Y=0.00    Z= 3.00\n"
    "9002   X=3.00    Y=0.00    Z= 6.00\n"
    "9003   X=0.00    Y=0.00    Z= 9.00\n"
    "C  Kolonlarin LP leri icin  yardimci dugum noktalari\n"
    "2001    X=5.0000000000    Y=0.0000000000    Z= 6.00 : S1 1. KAT aci : 0.000000\n"
    "2003    X=11.0000000000    Y=0.0000000000    Z= 6.00 : S2 1. KAT aci : 0.000000\n"
    "C  Kirislerin sol ve sag rijit bolgeleri icin yardimci noktalar\n"
    "4002    X=0.200000    Y=0.000000    Z= 6.00 : K1 SOL 1. KAT\n"
    "6002    X=5.800000    Y=0.000000    Z= 6.00 : K1 SAG 1. KAT\n"
    "\nRESTRAINTS\nC\n"
    "1 R=1 1 0  0 0 1\n2 R=1 1 1  1 1 1\n3 R=1 1 0  0 0 1\n4 R=1 1 1  1 1 1\n"
    "9001 R=0 0 1  1 1 0\n9002 R=0 0 1  1 1 0\n9003 R=0 0 1  1 1 0\n"
    "2001 R=1 1 1  1 1 1 :S1 1. KAT\n"
    "4002 R=1 1 0  0 0 1 : K1 sol rijit 1. KAT\n"
    "6002 R=1 1 0  0 0 1 : K1 sag rijit 1. KAT\n"
    "2003 R=1 1 1  1 1 1 :S2 1. KAT\n"
    // (100 t + 0.3 x 20 t) / 9.81
    "\nMASSES\n9001 M=0.000000\n9002 M=10.805301\n9003 M=0.000000\n"
    "\nFRAME\nC\nNM=4\n"
    // A = 0.16, J = 0.141 A², I = 0.4⁴ / 12, AS = 5 A / 6, E of C20
    "1 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S1 1. KAT\n"
    "2 A=0.1800 J=0.005 I=0.0000000 0.0054000 AS=0.15 E=2852397 G=2852397/2.4 : K1 1. KAT\n"
    "3 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S2 1. KAT\n"
    "C  RIJIT ELEMAN\n4 SH=P T=2.00 1.00 E=3.0E6 G=3.0E6/2.4\nC\nC Elemanlar\n"
    "1 2 1 M=1 MS=0 9002 LP=1 2001 : S1 1. KAT\n"
    "5002 1 4002 M=4 MS=9002 9002 LP=1 0 : K1 sol rijit 1. KAT\n"
    "7002 6002 3 M=4 MS=9002 9002 LP=1 0 : K1 sag 1. KAT\n"
    "2 4002 6002 M=2 MS=9002 9002 LP=1 0 : K1 1. KAT\n"
    "3 4 3 M=3 MS=0 9002 LP=3 2003 : S2 1. KAT\n"
    "\nLOADS\nC\n"
    // EX 12 t, EY 8 t; DX 6.4 m, DY 0.4 m
    "9001 L=1 F=0.000 0.000 0 0 0 0.00000\n9002 L=1 F=12.000 0.000 0 0 0 -0.24000\n"
    "9003 L=1 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=2 F=0.000 0.000 0 0 0 0.00000\n9002 L=2 F=12.000 0.000 0 0 0 0.24000\n"
    "9003 L=2 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=3 F=0.000 0.000 0 0 0 0.00000\n9002 L=3 F=0.000 8.000 0 0 0 2.56000\n"
    "9003 L=3 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=4 F=0.000 0.000 0 0 0 0.00000\n9002 L=4 F=0.000 8.000 0 0 0 -2.56000\n"
    "9003 L=4 F=0.000 0.000 0 0 0 0.00000\n"
    "\nSELECT\nNT=5 ID= 1 1 SW=1\nNT=5 ID= 2 1 SW=1\nNT=5 ID= 3 1 SW=1\n";

}  // namespace frame_export_test

using frame_export_test::FrameExport;

TEST_F(FrameExport, ViewerFileOfAPortalByteForByte) {
  Portal();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TEV_FRAME_ANALYZER(0).ExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"frame.3d"}));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(FrameExport, ViewerThatCannotStartIsReportedAndTheFileStays) {
  Portal();
  TevRecordingProcessLauncher launcher(false);
  ui_.ExpectBox(TEV_IDOK);
  ASSERT_TRUE(TEV_FRAME_ANALYZER(0).ExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("programı çalıştırılamadı."), std::string::npos) << ui_.Boxes()[0].text;
}

TEST_F(FrameExport, NoModelWritesNothing) {
  TevRecordingProcessLauncher launcher;
  EXPECT_FALSE(TEV_FRAME_ANALYZER(0).ExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "frame.3d"));
  EXPECT_TRUE(launcher.Calls().empty());
}

TEST_F(FrameExport, Sap90FileOfAPortalByteForByte) {
  Portal();
  const TevStructSettings saved = TevSS();
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kModeCount, 4);
  materials.SetDouble(TevMaterials::kAnalysis232, 0.01);
  materials.SetInt(TevMaterials::kEquivalentLoadStoryLimit, -1);
  materials.SetByte(TevMaterials::kAnalysisFlag265, 1);
  TevStructSubView(TevSS(), TevStructSub::kBeam).SetByte(TevBeamDesign::kFlag76, 1);
  TevStructSubView(TevSS(), TevStructSub::kColumn).SetByte(TevColumnDesign::kFlag48, 1);
  const std::string path = folder_ / "portal.txt";
  EXPECT_EQ(TEV_FRAME_ANALYZER(0).ExportSap90(project_, AllStories(), path), TevExportResult::Written);
  EXPECT_EQ(TevTempFolder::Read(path), frame_export_test::kPortalSap90);
  // Modes: 4 asked, but only two stories above the basement limit of 0.
  materials.SetInt(TevMaterials::kEquivalentLoadStoryLimit, 0);
  EXPECT_EQ(TEV_FRAME_ANALYZER(0).ExportSap90(project_, AllStories(), path), TevExportResult::Written);
  EXPECT_NE(TevTempFolder::Read(path).find("L=4 T=0.01000000 V=2\n"), std::string::npos);
  TevSS() = saved;
}

// A bay of four columns and beams with a wall panel from (2, 2) to (4, 2)
// inside it, 3 m high on the story from 3 m to 6 m. The panel stands as a
// column at its middle (3, 2), its section's centroid there, from its
// restrained foot to the floor; its piece is also a beam between its two end
// nodes, both analysed at that middle (rigid vectors -1 and +1 along x),
// with its bottom level and height after the flag. Ten members, twelve
// nodes, and only the four columns give their outlines.
TEST_F(FrameExport, ViewerFileOfABayWithAPanel) {
  BayWithPanel();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TEV_FRAME_ANALYZER(0).ExportFrame3d(Stories(), folder_.Path().string()));
  const std::string text = TevTempFolder::Read(folder_ / "frame.3d");
  EXPECT_EQ(text.rfind("10\n12\n", 0), 0u) << text.substr(0, 40);
  const std::regex block(
      R"(column\n[0-9]+\n1\n3\.000000\n2\.000000\n0\.000000\n0\.000000\n)"
      R"(3\.000000\n2\.000000\n3\.000000\n3\.000000\n2\.000000\n6\.000000\n0\n)");
  EXPECT_TRUE(std::regex_search(text, block)) << text;
  const std::regex panelBeam(
      R"(beam\n[0-9]+\n0\n-1\.000000\n0\.000000\n1\.000000\n0\.000000\n)"
      R"(3\.000000\n2\.000000\n6\.000000\n3\.000000\n2\.000000\n6\.000000\n1\n3\.000000\n3\.000000\n)");
  EXPECT_TRUE(std::regex_search(text, panelBeam)) << text;
  size_t outlines = 0;
  for (size_t at = text.find("COLUMNDATA"); at != std::string::npos; at = text.find("COLUMNDATA", at + 1)) ++outlines;
  EXPECT_EQ(outlines, 4u);
}

// Four columns and beams round a 6 x 5 bay and a wall panel 2 m long across
// it: the panel's member is restrained and oriented through its joint
// (number + 2000) as a column's, so the file must define that joint too,
// 5 m along the panel's section axis (across the wall, 90 degrees) from the
// top of its member at the wall's middle.
TEST_F(FrameExport, Sap90DefinesEveryJointItsPanelsName) {
  BayWithPanel();
  const std::string path = folder_ / "panel.txt";
  ASSERT_EQ(TEV_FRAME_ANALYZER(0).ExportSap90(project_, AllStories(), path), TevExportResult::Written);
  const std::string text = TevTempFolder::Read(path);

  std::set<int> defined, named;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (line == "JOINTS" || line == "RESTRAINTS" || line == "MASSES" || line == "FRAME" || line == "LOADS") {
      section = line;
      continue;
    }
    if (line.empty() || line[0] == 'C' || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream words(line);
    int first = 0;
    words >> first;
    if (section == "JOINTS") defined.insert(first);
    if (section == "RESTRAINTS") named.insert(first);
    if (section == "FRAME" && line.find(" M=") != std::string::npos) {
      int i = 0, j = 0;
      words >> i >> j;
      named.insert(i), named.insert(j);
      const size_t lp = line.find("LP=");
      int axis = 0, joint = 0;
      ASSERT_EQ(std::sscanf(line.c_str() + lp, "LP=%d %d", &axis, &joint), 2) << line;
      if (joint) named.insert(joint);
    }
  }
  for (int joint : named) EXPECT_TRUE(defined.count(joint)) << "joint " << joint << " is named but not defined";
  EXPECT_NE(text.find("    X=3.0000000000    Y=7.0000000000    Z= 6.00 : P1 1. KAT aci : 90.000000\n"),
            std::string::npos)
      << text;
}

TEST_F(FrameExport, Sap90OfNoModelIsAnEmptyFile) {
  const std::string path = folder_ / "empty.txt";
  EXPECT_EQ(TEV_FRAME_ANALYZER(0).ExportSap90(project_, {{&Story(1), &Drawing(1)}}, path), TevExportResult::NoModel);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(TevTempFolder::Read(path), "");
}

TEST_F(FrameExport, Sap90ToAFolderThatIsNotThereFails) {
  Portal();
  EXPECT_EQ(TEV_FRAME_ANALYZER(0).ExportSap90(project_, AllStories(), folder_ / "missing/portal.txt"), TevExportResult::Failed);
}
