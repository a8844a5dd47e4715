// The footing displacement view without its window: the cases Space steps
// through, the node under the mouse, the colours of settling, lifting and
// all-zero cases, and the viewer's exchange file with the viewer started
// on it (or reported when it cannot be).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/footing_disp_view.h"
#include "analysis/singular_foundation_analyzer.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "structure/singular_foundation_entity.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"

namespace footing_disp_view_test {

class FootingDispView : public FoundationGridFixture {
 protected:
  // A 2 x 2 m footing 0.5 deep named T1 under a 0.5 m column: 100 t in Q,
  // a moment of 30 t·m about y in E1 that lifts the -x side, nothing in E2.
  std::unique_ptr<TevFootingDispView> View() {
    TEV_COLUMN_ENTITY* column = Column(0, 0, 0.5, 0.5);
    TEV_SINGULAR_FOUNDATION_ENTITY* footing = PlaceFooting(column, 2, 2, 0.5);
    footing->SetEntityId("T1");
    column->SetResult(1, 5, -100);
    column->SetResult(5, 0, 30);
    TEV_SINGULAR_FOUNDATION_ANALYZER analyzer(TevSS(), footing, TevFootingConcreteFck(TevSS()));
    std::unique_ptr<TevFootingDispView> view = TevFootingDisplacements(analyzer);
    EXPECT_NE(view, nullptr);
    return view;
  }
  static void GoToCase(TevFootingDispView& view, int c) {
    while (view.LoadCase() != c) view.NextCase();
  }
};

TEST_F(FootingDispView, SpaceStepsThroughSixCasesFromTheDeadLoad) {
  std::unique_ptr<TevFootingDispView> view = View();
  EXPECT_EQ(view->Title(), "T1 Deplasmanları");
  const struct {
    int loadCase;
    const char* name;
  } expected[] = {{5, "Sabit Yükler"},        {6, "Hareketli Yükler"},    {1, "1. Deprem Yüklemesi"},
                  {2, "2. Deprem Yüklemesi"}, {3, "3. Deprem Yüklemesi"}, {4, "4. Deprem Yüklemesi"},
                  {5, "Sabit Yükler"}};
  for (const auto& e : expected) {
    EXPECT_EQ(view->LoadCase(), e.loadCase);
    EXPECT_EQ(view->CaseName(), e.name);
    view->NextCase();
  }
}

TEST_F(FootingDispView, MouseReadsTheNodeUnderItOnceThePictureIsPainted) {
  std::unique_ptr<TevFootingDispView> view = View();
  view->SetClientSize(425, 320);
  GoToCase(*view, 6);
  int px = 0, py = 0;
  view->ToScreen(0, 0, &px, &py);  // the centre of node (0, 0)'s cell
  EXPECT_FALSE(view->MouseMove(px, py)) << "nothing before the first paint";
  view->Paint();
  ASSERT_TRUE(view->MouseMove(px, py));
  EXPECT_EQ(view->ReadoutSettlement(), view->NodeValue(0, 0));
  EXPECT_DOUBLE_EQ(view->ReadoutStress(), view->NodeValue(0, 0) * 2000);
  // Node (1, 2)'s cell.
  view->ToScreen(view->dx, 2 * view->dy, &px, &py);
  ASSERT_TRUE(view->MouseMove(px, py));
  EXPECT_EQ(view->ReadoutSettlement(), view->NodeValue(1, 2));
  // Left of, below and far beyond the plate nothing changes.
  int left = 0, bottom = 0, right = 0, top = 0;
  view->ToScreen(-view->dx, -view->dy, &left, &bottom);
  view->ToScreen(20 * view->dx, 14 * view->dy, &right, &top);
  EXPECT_FALSE(view->MouseMove(left, py));
  EXPECT_FALSE(view->MouseMove(px, bottom));
  EXPECT_FALSE(view->MouseMove(right, top));
  EXPECT_EQ(view->ReadoutSettlement(), view->NodeValue(1, 2));
}

TEST_F(FootingDispView, ColoursOfSettlingLiftingAndResting) {
  // A value v against the largest magnitude m: green 255 v / m above 0,
  // red 510 |v| / m (at most 255) otherwise; no magnitude paints black.
  struct Case {
    double v, m;
    uint32_t r, g;
  } cases[] = {{1, 1, 0, 255}, {0.5, 1, 0, 127}, {-0.5, 1, 255, 0}, {-0.25, 1, 127, 0},
               {-1, 1, 255, 0}, {0, 1, 0, 0},     {0, 0, 0, 0},      {1e-300, 0, 0, 0}};
  for (const Case& c : cases) {
    const uint32_t colour = TevFootingDispView::Colour(c.v, c.m);
    EXPECT_EQ((colour >> 16) & 0xFF, c.r) << c.v << " / " << c.m;
    EXPECT_EQ((colour >> 8) & 0xFF, c.g) << c.v << " / " << c.m;
    EXPECT_EQ(colour & 0xFF, 0u);
  }
  std::unique_ptr<TevFootingDispView> view = View();
  view->SetClientSize(425, 320);
  auto cell = [&](int i, int j) {
    int px = 0, py = 0;
    view->ToScreen(i * view->dx, j * view->dy, &px, &py);
    return view->Paint().Pixel(px, py);
  };
  // Q settles every node: only greens.
  GoToCase(*view, 6);
  for (int j = 0; j <= 10; j += 5)
    for (int i = 0; i <= 16; i += 4) {
      EXPECT_EQ((cell(i, j) >> 16) & 0xFF, 0u) << i << ", " << j;
      EXPECT_GT((cell(i, j) >> 8) & 0xFF, 0u) << i << ", " << j;
    }
  // E1's moment lifts the -x edge as much as it presses the +x edge: the
  // lifting side is pure red already at half the largest magnitude, the
  // other side nearly full green.
  GoToCase(*view, 1);
  EXPECT_LT(view->Smallest(), 0);
  EXPECT_EQ(cell(0, 5), 0xFFFF0000u);
  EXPECT_EQ((cell(16, 5) >> 16) & 0xFF, 0u);
  EXPECT_GT((cell(16, 5) >> 8) & 0xFF, 240u);
  // E2 moves nothing: every cell black, nothing divided by its range 0.
  GoToCase(*view, 2);
  EXPECT_EQ(view->Largest(), 0);
  EXPECT_EQ(cell(0, 0), 0xFF000000u);
  EXPECT_EQ(cell(8, 5), 0xFF000000u);
}

TEST_F(FootingDispView, ExchangeFileAndTheViewerStartedOnIt) {
  std::unique_ptr<TevFootingDispView> view = View();
  GoToCase(*view, 6);
  std::istringstream in(view->ExchangeText());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u + 160u);
  EXPECT_EQ(lines[0], "tevNORVA OXL 98 - T1 Deplasmanları - Hareketli Yükler");
  EXPECT_EQ(lines[1], "16");
  EXPECT_EQ(lines[2], "10");
  // 17 cells of 0.125 and 11 of 0.2; the column in the middle.
  EXPECT_EQ(lines[3], "2.125000");
  EXPECT_EQ(lines[4], "2.200000");
  EXPECT_EQ(lines[5], "0.500000");
  EXPECT_EQ(lines[6], "0.500000");
  // Row by row, the last row and column of nodes left out.
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(std::atof(lines[7 + j * 16 + i].c_str()), 100 * view->NodeValue(i, j), 1e-6) << i << ", " << j;

  // The viewer started from its own program with the launch word and the
  // file's name; one that does not start is told with 23300 and the file
  // is written all the same.
  TevTempFolder folder;
  for (bool starts : {true, false}) {
    TevRecordingProcessLauncher launcher(starts);
    if (!starts) ui_.ExpectBox(0);
    const size_t boxes = ui_.Boxes().size();
    ASSERT_TRUE(view->On3D(folder.Path().string()));
    EXPECT_EQ(TevTempFolder::Read((folder.Path() / "temel.3d").string()), view->ExchangeText());
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"TEMELDISP", "temel.3d"}));
    EXPECT_NE(launcher.Calls()[0].program.find("temel3d"), std::string::npos);
    if (starts) {
      EXPECT_EQ(ui_.Boxes().size(), boxes);
    } else {
      ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
      EXPECT_NE(ui_.Boxes().back().text.find("programı çalıştırılamadı."), std::string::npos);
    }
  }
}

}  // namespace footing_disp_view_test
