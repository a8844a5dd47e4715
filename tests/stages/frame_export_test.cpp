// The frame written for the frame viewer: "frame.3d" of a two-column
// portal byte for byte as the viewer's layout gives it (members, nodes,
// column outlines), the viewer started on it without waiting, and a viewer
// that cannot start reported with 23300 while the file stays.
#include "stages/frame_export.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "analysis/beam_link_export.h"
#include "design/frame_sections.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/user_interface.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"

namespace frame_export_test {

class FrameExport : public StoryFixture {
 protected:
  FrameExport() {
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
  // Four 0.4 x 0.4 columns S1 to S4 and 0.25 x 0.5 beams K1 to K4 round a
  // 6 x 5 bay (K1 from (0, 0) to (6, 0), then round) and a wall panel "P1"
  // from (2, 2) to (4, 2), 0.25 thick and 3 m high.
  // Returns K1.
  TEV_BEAM_ENTITY* BayWithPanel() {
    const double corners[4][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
    for (int i = 0; i < 4; ++i) Column(corners[i][0], corners[i][1])->SetEntityId("S" + std::to_string(i + 1));
    TEV_BEAM_ENTITY* first = nullptr;
    for (int i = 0; i < 4; ++i) {
      TEV_BEAM_ENTITY* beam = Beam(corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1]);
      beam->SetEntityId("K" + std::to_string(i + 1));
      if (!first) first = beam;
    }
    TEV_BEAM_ENTITY* panel = Beam(2, 2, 4, 2, 1, TEV_BEAM_SUBTYPE_PANEL);
    panel->height = 3;
    panel->SetEntityId("P1");
    Regenerate();
    return first;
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

// The lateral load cases of the three stories, only the middle one loaded:
// EX 12 t, EY 8 t; DX 6.4 m, DY 0.4 m.
const char* const kMiddleStoryLoads =
    "\nLOADS\nC\n"
    "9001 L=1 F=0.000 0.000 0 0 0 0.00000\n9002 L=1 F=12.000 0.000 0 0 0 -0.24000\n"
    "9003 L=1 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=2 F=0.000 0.000 0 0 0 0.00000\n9002 L=2 F=12.000 0.000 0 0 0 0.24000\n"
    "9003 L=2 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=3 F=0.000 0.000 0 0 0 0.00000\n9002 L=3 F=0.000 8.000 0 0 0 2.56000\n"
    "9003 L=3 F=0.000 0.000 0 0 0 0.00000\n"
    "9001 L=4 F=0.000 0.000 0 0 0 0.00000\n9002 L=4 F=0.000 8.000 0 0 0 -2.56000\n"
    "9003 L=4 F=0.000 0.000 0 0 0 0.00000\n";

// The SAP90 file of the same portal on the middle of three stories (the
// masters 9003 to 9001 from the top), columns S1 and S2, beam K1.
const std::string kPortalSap90 =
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
    "3 4 3 M=3 MS=0 9002 LP=3 2003 : S2 1. KAT\n" +
    std::string(kMiddleStoryLoads) +
    "\nSELECT\nNT=5 ID= 1 1 SW=1\nNT=5 ID= 2 1 SW=1\nNT=5 ID= 3 1 SW=1\n";


// The files of the bay with its panel (BayWithPanel) on the middle story.
// Members in the model's order: 1 the panel's vertical member at the
// wall's middle (3, 2), 2 S1, 3 K1, 4 K4 (from S1's node to S4's), 5 S2,
// 6 K2, 7 S3, 8 K3, 9 S4, 10 the panel's piece as a beam between its two
// beam nodes, both analysed at the wall's middle. Nodes: the panel's top
// and foot, each column's top and foot, the panel's end nodes (2, 2) and
// (4, 2) at the floor.
const char* const kBay3d =
    "10\n12\n"
    // the panel's member: base restrained, its section's centroid in the
    // end-i vector, from 3 to 6 m
    "column\n1\n1\n3.000000\n2.000000\n0.000000\n0.000000\n3.000000\n2.000000\n3.000000\n3.000000\n2.000000\n6.000000\n0\n"
    "column\n2\n1\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n3.000000\n0.000000\n0.000000\n6.000000\n0\n"
    // beams between the column faces (0.2 m zones) at the story's top, 6 m
    "beam\n3\n0\n0.200000\n0.000000\n-0.200000\n0.000000\n0.000000\n0.000000\n6.000000\n6.000000\n0.000000\n6.000000\n0\n"
    "beam\n4\n0\n0.000000\n0.200000\n0.000000\n-0.200000\n0.000000\n0.000000\n6.000000\n0.000000\n5.000000\n6.000000\n0\n"
    "column\n5\n1\n6.000000\n0.000000\n0.000000\n0.000000\n6.000000\n0.000000\n3.000000\n6.000000\n0.000000\n6.000000\n0\n"
    "beam\n6\n0\n0.000000\n0.200000\n0.000000\n-0.200000\n6.000000\n0.000000\n6.000000\n6.000000\n5.000000\n6.000000\n0\n"
    "column\n7\n1\n6.000000\n5.000000\n0.000000\n0.000000\n6.000000\n5.000000\n3.000000\n6.000000\n5.000000\n6.000000\n0\n"
    "beam\n8\n0\n0.200000\n0.000000\n-0.200000\n0.000000\n0.000000\n5.000000\n6.000000\n6.000000\n5.000000\n6.000000\n0\n"
    "column\n9\n1\n0.000000\n5.000000\n0.000000\n0.000000\n0.000000\n5.000000\n3.000000\n0.000000\n5.000000\n6.000000\n0\n"
    // the panel as a beam: zones 1 m to its ends, the node's z, then the
    // flag, its bottom level 0 + 3 m and its height 3 m
    "beam\n10\n0\n-1.000000\n0.000000\n1.000000\n0.000000\n3.000000\n2.000000\n6.000000\n3.000000\n2.000000\n6.000000\n1\n"
    "3.000000\n3.000000\n"
    // nodes: id, own-lateral flag, plan point and level, offset
    "1\n0\n3.000000\n2.000000\n6.000000\n0.000000\n0.000000\n"
    "2\n0\n3.000000\n2.000000\n3.000000\n0.000000\n0.000000\n"
    "3\n0\n0.000000\n0.000000\n6.000000\n0.000000\n0.000000\n"
    "4\n0\n0.000000\n0.000000\n3.000000\n0.000000\n0.000000\n"
    "5\n0\n6.000000\n0.000000\n6.000000\n0.000000\n0.000000\n"
    "6\n0\n6.000000\n0.000000\n3.000000\n0.000000\n0.000000\n"
    "7\n0\n6.000000\n5.000000\n6.000000\n0.000000\n0.000000\n"
    "8\n0\n6.000000\n5.000000\n3.000000\n0.000000\n0.000000\n"
    "9\n0\n0.000000\n5.000000\n6.000000\n0.000000\n0.000000\n"
    "10\n0\n0.000000\n5.000000\n3.000000\n0.000000\n0.000000\n"
    "11\n0\n2.000000\n2.000000\n6.000000\n1.000000\n0.000000\n"
    "12\n0\n4.000000\n2.000000\n6.000000\n-1.000000\n0.000000\n"
    // the four columns' outlines, clockwise from the top-left corner; the
    // panel has none
    "COLUMNDATA\n4\n6.000000\n-0.200000\n0.200000\n0.200000\n0.200000\n0.200000\n-0.200000\n-0.200000\n-0.200000\n"
    "COLUMNDATA\n4\n6.000000\n5.800000\n0.200000\n6.200000\n0.200000\n6.200000\n-0.200000\n5.800000\n-0.200000\n"
    "COLUMNDATA\n4\n6.000000\n5.800000\n5.200000\n6.200000\n5.200000\n6.200000\n4.800000\n5.800000\n4.800000\n"
    "COLUMNDATA\n4\n6.000000\n-0.200000\n5.200000\n0.200000\n5.200000\n0.200000\n4.800000\n-0.200000\n4.800000\n";

const std::string kBaySap90 =
    "tevPRAVON OXL 98'DEN AKTARILMIS SAP90 DATASI  PROJE=/p/EV.PRJ\n"
    "C\n\nSYSTEM\nC\nL=4 T=0.01000000 V=3\nC\n\nC\nJOINTS\nC\n"
    "1    X=3.0000    Y=2.0000    Z= 6.00\n"
    "2    X=3.0000    Y=2.0000    Z= 3.00\n"
    "3    X=0.0000    Y=0.0000    Z= 6.00\n"
    "4    X=0.0000    Y=0.0000    Z= 3.00\n"
    "5    X=6.0000    Y=0.0000    Z= 6.00\n"
    "6    X=6.0000    Y=0.0000    Z= 3.00\n"
    "7    X=6.0000    Y=5.0000    Z= 6.00\n"
    "8    X=6.0000    Y=5.0000    Z= 3.00\n"
    "9    X=0.0000    Y=5.0000    Z= 6.00\n"
    "10    X=0.0000    Y=5.0000    Z= 3.00\n"
    "11    X=3.0000    Y=2.0000    Z= 6.00\n"
    "12    X=3.0000    Y=2.0000    Z= 6.00\n"
    "9001   X=0.00    Y=0.00    Z= 3.00\n"
    "9002   X=3.00    Y=0.00    Z= 6.00\n"
    "9003   X=0.00    Y=0.00    Z= 9.00\n"
    // 5 m along each section's axis from its top: the wall's across it
    "C  Kolonlarin LP leri icin  yardimci dugum noktalari\n"
    "2001    X=3.0000000000    Y=7.0000000000    Z= 6.00 : P1 1. KAT aci : 90.000000\n"
    "2002    X=5.0000000000    Y=0.0000000000    Z= 6.00 : S1 1. KAT aci : 0.000000\n"
    "2005    X=11.0000000000    Y=0.0000000000    Z= 6.00 : S2 1. KAT aci : 0.000000\n"
    "2007    X=11.0000000000    Y=5.0000000000    Z= 6.00 : S3 1. KAT aci : 0.000000\n"
    "2009    X=5.0000000000    Y=5.0000000000    Z= 6.00 : S4 1. KAT aci : 0.000000\n"
    // zone joints of the beams only: on x = 0 they are written unsigned
    "C  Kirislerin sol ve sag rijit bolgeleri icin yardimci noktalar\n"
    "4003    X=0.200000    Y=0.000000    Z= 6.00 : K1 SOL 1. KAT\n"
    "6003    X=5.800000    Y=0.000000    Z= 6.00 : K1 SAG 1. KAT\n"
    "4004    X=0.000000    Y=0.200000    Z= 6.00 : K4 SOL 1. KAT\n"
    "6004    X=0.000000    Y=4.800000    Z= 6.00 : K4 SAG 1. KAT\n"
    "4006    X=6.000000    Y=0.200000    Z= 6.00 : K2 SOL 1. KAT\n"
    "6006    X=6.000000    Y=4.800000    Z= 6.00 : K2 SAG 1. KAT\n"
    "4008    X=0.200000    Y=5.000000    Z= 6.00 : K3 SOL 1. KAT\n"
    "6008    X=5.800000    Y=5.000000    Z= 6.00 : K3 SAG 1. KAT\n"
    "4010    X=2.000000    Y=2.000000    Z= 6.00 : P1 SOL 1. KAT\n"
    "6010    X=4.000000    Y=2.000000    Z= 6.00 : P1 SAG 1. KAT\n"
    "\nRESTRAINTS\nC\n"
    "1 R=1 1 0  0 0 1\n2 R=1 1 1  1 1 1\n3 R=1 1 0  0 0 1\n4 R=1 1 1  1 1 1\n"
    "5 R=1 1 0  0 0 1\n6 R=1 1 1  1 1 1\n7 R=1 1 0  0 0 1\n8 R=1 1 1  1 1 1\n"
    "9 R=1 1 0  0 0 1\n10 R=1 1 1  1 1 1\n11 R=1 1 0  0 0 1\n12 R=1 1 0  0 0 1\n"
    "9001 R=0 0 1  1 1 0\n9002 R=0 0 1  1 1 0\n9003 R=0 0 1  1 1 0\n"
    "2001 R=1 1 1  1 1 1 :P1 1. KAT\n"
    "2002 R=1 1 1  1 1 1 :S1 1. KAT\n"
    "4003 R=1 1 0  0 0 1 : K1 sol rijit 1. KAT\n"
    "6003 R=1 1 0  0 0 1 : K1 sag rijit 1. KAT\n"
    "4004 R=1 1 0  0 0 1 : K4 sol rijit 1. KAT\n"
    "6004 R=1 1 0  0 0 1 : K4 sag rijit 1. KAT\n"
    "2005 R=1 1 1  1 1 1 :S2 1. KAT\n"
    "4006 R=1 1 0  0 0 1 : K2 sol rijit 1. KAT\n"
    "6006 R=1 1 0  0 0 1 : K2 sag rijit 1. KAT\n"
    "2007 R=1 1 1  1 1 1 :S3 1. KAT\n"
    "4008 R=1 1 0  0 0 1 : K3 sol rijit 1. KAT\n"
    "6008 R=1 1 0  0 0 1 : K3 sag rijit 1. KAT\n"
    "2009 R=1 1 1  1 1 1 :S4 1. KAT\n"
    "4010 R=1 1 0  0 0 1 : P1 sol rijit 1. KAT\n"
    "6010 R=1 1 0  0 0 1 : P1 sag rijit 1. KAT\n"
    "\nMASSES\n9001 M=0.000000\n9002 M=10.805301\n9003 M=0.000000\n"
    "\nFRAME\nC\nNM=11\n"
    // The wall 2 x 0.25: A 0.5, I1 = 0.25 x 2³ / 12 about its strong axis,
    // I2 1e-6 as it is no column; the beams 0.25 x 0.5: I1 = 0.25 x 0.5³ / 12,
    // J = 0.141 A², AS = 5 A / 6; the wall as a beam half its thickness by
    // its height, I1 = 0.125 x 3³ / 12 x 0.2 / (1 + 3 (3 / 2)²)
    "1 A=0.5000 J=0.000 I=0.1666667 0.0000010 AS=0.42 E=2852397 G=2852397/2.4 : P1 1. KAT\n"
    "2 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S1 1. KAT\n"
    "3 A=0.1250 J=0.002 I=0.0000000 0.0026042 AS=0.10 E=2852397 G=2852397/2.4 : K1 1. KAT\n"
    "4 A=0.1250 J=0.002 I=0.0000000 0.0026042 AS=0.10 E=2852397 G=2852397/2.4 : K4 1. KAT\n"
    "5 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S2 1. KAT\n"
    "6 A=0.1250 J=0.002 I=0.0000000 0.0026042 AS=0.10 E=2852397 G=2852397/2.4 : K2 1. KAT\n"
    "7 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S3 1. KAT\n"
    "8 A=0.1250 J=0.002 I=0.0000000 0.0026042 AS=0.10 E=2852397 G=2852397/2.4 : K3 1. KAT\n"
    "9 A=0.1600 J=0.004 I=0.0021333 0.0021333 AS=0.13 E=2852397 G=2852397/2.4 : S4 1. KAT\n"
    "10 A=0.3750 J=0.020 I=0.0000000 0.0072581 AS=0.31 E=2852397 G=2852397/2.4 : P1 1. KAT\n"
    "C  RIJIT ELEMAN\n11 SH=P T=2.00 1.00 E=3.0E6 G=3.0E6/2.4\nC\nC Elemanlar\n"
    "1 2 1 M=1 MS=0 9002 LP=1 2001 : P1 1. KAT\n"
    "2 4 3 M=2 MS=0 9002 LP=3 2002 : S1 1. KAT\n"
    "5003 3 4003 M=11 MS=9002 9002 LP=1 0 : K1 sol rijit 1. KAT\n"
    "7003 6003 5 M=11 MS=9002 9002 LP=1 0 : K1 sag 1. KAT\n"
    "3 4003 6003 M=3 MS=9002 9002 LP=1 0 : K1 1. KAT\n"
    "5004 3 4004 M=11 MS=9002 9002 LP=1 0 : K4 sol rijit 1. KAT\n"
    "7004 6004 9 M=11 MS=9002 9002 LP=1 0 : K4 sag 1. KAT\n"
    "4 4004 6004 M=4 MS=9002 9002 LP=1 0 : K4 1. KAT\n"
    "5 6 5 M=5 MS=0 9002 LP=5 2005 : S2 1. KAT\n"
    "5006 5 4006 M=11 MS=9002 9002 LP=1 0 : K2 sol rijit 1. KAT\n"
    "7006 6006 7 M=11 MS=9002 9002 LP=1 0 : K2 sag 1. KAT\n"
    "6 4006 6006 M=6 MS=9002 9002 LP=1 0 : K2 1. KAT\n"
    "7 8 7 M=7 MS=0 9002 LP=7 2007 : S3 1. KAT\n"
    "5008 9 4008 M=11 MS=9002 9002 LP=1 0 : K3 sol rijit 1. KAT\n"
    "7008 6008 7 M=11 MS=9002 9002 LP=1 0 : K3 sag 1. KAT\n"
    "8 4008 6008 M=8 MS=9002 9002 LP=1 0 : K3 1. KAT\n"
    "9 10 9 M=9 MS=0 9002 LP=9 2009 : S4 1. KAT\n"
    "5010 11 4010 M=11 MS=9002 9002 LP=1 0 : P1 sol rijit 1. KAT\n"
    "7010 6010 12 M=11 MS=9002 9002 LP=1 0 : P1 sag 1. KAT\n"
    "10 4010 6010 M=10 MS=9002 9002 LP=1 0 : P1 1. KAT\n" +
    std::string(kMiddleStoryLoads) +
    "\nSELECT\nNT=5 ID= 1 1 SW=1\nNT=5 ID= 2 1 SW=1\nNT=5 ID= 3 1 SW=1\nNT=5 ID= 4 1 SW=1\nNT=5 ID= 5 1 SW=1\n"
    "NT=5 ID= 6 1 SW=1\nNT=5 ID= 7 1 SW=1\nNT=5 ID= 8 1 SW=1\nNT=5 ID= 9 1 SW=1\nNT=5 ID= 10 1 SW=1\n";

// K1's loads: 0.25 x 0.5, its axis 5.6 m between the column faces, DELTA
// 0.125, no slabs; one point load and then own weight and wall records
// (2.5 t/m³ x 0.25 x 0.5 x 5.6 / 50 = 0.035 t, 400 kg/m x 5.6 / 50 =
// 0.0448 t) at k x 5.6 / 49 m. "@" stands for the beam's handle.
const char* const kBayBeamHeader =
    "K1 Yükleri\n (Sabit yukler)\n (Hareketli yukler)\n0.250000\n0.500000\n5.600000\n0.125000\n"
    "Kendi\n@\nDuvar\n0\n--\n-1\n--\n-1\n101\n"
    "11\n1.500000\n-2.000000\n0\n";
const char* const kBayBeamPositions[50] = {
    "0.000000", "0.114286", "0.228571", "0.342857", "0.457143", "0.571429", "0.685714", "0.800000", "0.914286",
    "1.028571", "1.142857", "1.257143", "1.371429", "1.485714", "1.600000", "1.714286", "1.828571", "1.942857",
    "2.057143", "2.171429", "2.285714", "2.400000", "2.514286", "2.628571", "2.742857", "2.857143", "2.971429",
    "3.085714", "3.200000", "3.314286", "3.428571", "3.542857", "3.657143", "3.771429", "3.885714", "4.000000",
    "4.114286", "4.228571", "4.342857", "4.457143", "4.571429", "4.685714", "4.800000", "4.914286", "5.028571",
    "5.142857", "5.257143", "5.371429", "5.485714", "5.600000"};

// Every joint the SAP90 file defines (JOINTS) and every joint its other
// lines name: restraints, masses, the ends, masters (MS) and the column
// orientation (LP, when it names a joint) of elements, and loads.
struct Sap90Joints {
  std::set<int> defined, named;
};
Sap90Joints JointsOf(const std::string& text) {
  Sap90Joints joints;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (line == "JOINTS" || line == "RESTRAINTS" || line == "MASSES" || line == "FRAME" || line == "LOADS" ||
        line == "SELECT") {
      section = line;
      continue;
    }
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream words(line);
    int first = 0;
    words >> first;
    if (section == "JOINTS") joints.defined.insert(first);
    if (section == "RESTRAINTS" || section == "MASSES" || section == "LOADS") joints.named.insert(first);
    if (section == "FRAME" && line.find(" M=") != std::string::npos) {
      int i = 0, j = 0, lower = 0, own = 0, axis = 0, joint = 0;
      words >> i >> j;
      joints.named.insert(i), joints.named.insert(j);
      EXPECT_EQ(std::sscanf(line.c_str() + line.find("MS="), "MS=%d %d LP=%d %d", &lower, &own, &axis, &joint), 4)
          << line;
      for (int master : {lower, own})
        if (master) joints.named.insert(master);
      // A column's LP names its top and its orientation joint; a beam's
      // "LP=1 0" names none.
      if (joint) joints.named.insert(axis), joints.named.insert(joint);
    }
  }
  return joints;
}

}  // namespace frame_export_test

using frame_export_test::FrameExport;

TEST_F(FrameExport, ViewerFileOfAPortalByteForByte) {
  Portal();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevExportFrame3d(Stories(), TevDesignFrameSections(TevSS()), TevSS(), folder_.Path().string()));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"frame.3d"}));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(FrameExport, ViewerThatCannotStartIsReportedAndTheFileStays) {
  Portal();
  TevRecordingProcessLauncher launcher(false);
  ui_.ExpectBox(TEV_IDOK);
  ASSERT_TRUE(TevExportFrame3d(Stories(), TevDesignFrameSections(TevSS()), TevSS(), folder_.Path().string()));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("programı çalıştırılamadı."), std::string::npos) << ui_.Boxes()[0].text;
}

TEST_F(FrameExport, NoModelWritesNothing) {
  TevRecordingProcessLauncher launcher;
  EXPECT_FALSE(TevExportFrame3d(Stories(), TevDesignFrameSections(TevSS()), TevSS(), folder_.Path().string()));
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
  EXPECT_EQ(TevExportSap90(project_, AllStories(), TevDesignFrameSections(TevSS()), TevSS(), path), TevExportResult::Written);
  EXPECT_EQ(TevTempFolder::Read(path), frame_export_test::kPortalSap90);
  const frame_export_test::Sap90Joints joints = frame_export_test::JointsOf(TevTempFolder::Read(path));
  EXPECT_EQ(joints.defined, joints.named);
  // Modes: 4 asked, but only two stories above the basement limit of 0.
  materials.SetInt(TevMaterials::kEquivalentLoadStoryLimit, 0);
  EXPECT_EQ(TevExportSap90(project_, AllStories(), TevDesignFrameSections(TevSS()), TevSS(), path), TevExportResult::Written);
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
  ASSERT_TRUE(TevExportFrame3d(Stories(), TevDesignFrameSections(TevSS()), TevSS(), folder_.Path().string()));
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
// top of its member at the wall's middle. Its member keeps its section's
// centroid where a beam keeps a rigid zone: no zone joint (+4000, +6000) of
// it may be written that no line names. Every joint named is defined and
// every joint defined is named, here and in the portal.
TEST_F(FrameExport, Sap90DefinesEveryJointItNamesAndNamesEveryJointItDefines) {
  BayWithPanel();
  const std::string path = folder_ / "panel.txt";
  ASSERT_EQ(TevExportSap90(project_, AllStories(), TevDesignFrameSections(TevSS()), TevSS(), path), TevExportResult::Written);
  const std::string text = TevTempFolder::Read(path);
  const frame_export_test::Sap90Joints joints = frame_export_test::JointsOf(text);
  for (int joint : joints.named) EXPECT_TRUE(joints.defined.count(joint)) << "joint " << joint << " is named but not defined";
  for (int joint : joints.defined) EXPECT_TRUE(joints.named.count(joint)) << "joint " << joint << " is defined but named nowhere";
  EXPECT_EQ(joints.defined.count(4001), 0u) << "the panel's vertical member has no rigid zone";
  EXPECT_NE(text.find("    X=3.0000000000    Y=7.0000000000    Z= 6.00 : P1 1. KAT aci : 90.000000\n"),
            std::string::npos)
      << text;
}

// The fixture frame of one story: four columns, four beams and a wall
// panel, its three files byte for byte.
TEST_F(FrameExport, FilesOfABayWithAPanelByteForByte) {
  TEV_BEAM_ENTITY* k1 = BayWithPanel();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevExportFrame3d(Stories(), TevDesignFrameSections(TevSS()), TevSS(), folder_.Path().string()));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "frame.3d"), frame_export_test::kBay3d);

  const std::string path = folder_ / "bay.txt";
  ASSERT_EQ(TevExportSap90(project_, AllStories(), TevDesignFrameSections(TevSS()), TevSS(), path), TevExportResult::Written);
  EXPECT_EQ(TevTempFolder::Read(path), frame_export_test::kBaySap90);

  const TevStructSettings saved = TevSS();
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetDouble(TevMaterials::kConcreteUnitWeight, 2.5);
  materials.SetByte(TevMaterials::kAnalysisFlag264, 1);
  k1->wallLoad = 400;
  k1->pointLoads.push_back({1.5f, -2.0f, 11, 0, {0, 0, 0}});
  ASSERT_TRUE(TevExportBeamLoads(TevSS(), *k1, folder_.Path().string()));
  const std::string handle = std::to_string(k1->handle);
  std::string expected = frame_export_test::kBayBeamHeader;
  expected.replace(expected.find('@'), 1, handle);
  for (const char* position : frame_export_test::kBayBeamPositions)
    expected += handle + "\n" + position + "\n0.035000\n0\n";
  for (const char* position : frame_export_test::kBayBeamPositions)
    expected += std::string("0\n") + position + "\n0.044800\n0\n";
  EXPECT_EQ(TevTempFolder::Read(folder_ / "beam.lnk"), expected);
  TevSS() = saved;
}

TEST_F(FrameExport, Sap90OfNoModelIsAnEmptyFile) {
  const std::string path = folder_ / "empty.txt";
  EXPECT_EQ(TevExportSap90(project_, {{&Story(1), &Drawing(1)}}, TevDesignFrameSections(TevSS()), TevSS(), path), TevExportResult::NoModel);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(TevTempFolder::Read(path), "");
}

TEST_F(FrameExport, Sap90ToAFolderThatIsNotThereFails) {
  Portal();
  EXPECT_EQ(TevExportSap90(project_, AllStories(), TevDesignFrameSections(TevSS()), TevSS(), folder_ / "missing/portal.txt"), TevExportResult::Failed);
}


