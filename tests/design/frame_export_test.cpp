// The frame written for the frame viewer: "frame.3d" of a two-column
// portal byte for byte as the viewer's layout gives it (members, nodes,
// column outlines), the viewer started on it without waiting, and a viewer
// that cannot start reported with 23300 while the file stays.
#include "analysis/frame_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "analysis/frame_analyzer.h"
#include "design/design_stages.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"
#include "platform/user_interface.h"

namespace frame_export_test {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  }
  std::vector<TevStoryDrawing> Stories() { return {{&Story(1), &Drawing(1)}}; }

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

}  // namespace frame_export_test

using frame_export_test::FrameExport;

TEST_F(FrameExport, ViewerFileOfAPortalByteForByte) {
  Portal();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_EQ(frame_export_test::ReadAll(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"frame.3d"}));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(FrameExport, ViewerThatCannotStartIsReportedAndTheFileStays) {
  Portal();
  TevRecordingProcessLauncher launcher(false);
  ui_.ExpectBox(TEV_IDOK);
  ASSERT_TRUE(TevExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_EQ(frame_export_test::ReadAll(folder_ / "frame.3d"), frame_export_test::kPortal3d);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("programı çalıştırılamadı."), std::string::npos) << ui_.Boxes()[0].text;
}

TEST_F(FrameExport, NoModelWritesNothing) {
  TevRecordingProcessLauncher launcher;
  EXPECT_FALSE(TevExportFrame3d(Stories(), folder_.Path().string()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "frame.3d"));
  EXPECT_TRUE(launcher.Calls().empty());
}
