// The polygon column editor driven by control id and by the mouse on its
// drawing area: the stored frame of the minor axis, grid lock, dragging,
// merging and inserting points, the zoom levels and the fit, the
// definitions of a temporary KOLON folder, and column mode.
#include "structure/poly_edit_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "core/input_dialog.h"
#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/column_entity.h"
#include "structure/polygon_column_file.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

using PolyScript = std::function<void(TevMemoryDialogWindow&, CTevPolyEditDialog&)>;

const std::vector<GeoPoint2> kSquare = {{-0.4, 0.4}, {0.4, 0.4}, {0.4, -0.4}, {-0.4, -0.4}};

class PolyEditDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    savedSettings_ = TevGS();
    savedFolder_ = TevProgramDirectory();
    TevSetProgramDirectory(folder_.Path().string());
    std::filesystem::create_directories(folder_.Path() / "KOLON");
    SetCurrentName("");
  }
  void TearDown() override {
    TevSetProgramDirectory(savedFolder_);
    TevGS() = savedSettings_;
  }

  static void SetCurrentName(const std::string& name) {
    TevColumnSettingsView().SetText(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize, name);
  }
  static std::string CurrentName() {
    return TevColumnSettingsView().Text(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize);
  }
  static void Define(const std::string& name, const std::vector<GeoPoint2>& points, bool minor = false,
                     double angle = 45) {
    TevPolygonColumnDefinition d;
    d.displayName = name + " kolon";
    d.minorAxisFrame = minor;
    d.minorAxisAngle = angle;
    d.gridShown = true;
    d.points = points;
    ASSERT_TRUE(TevWritePolygonColumnFile(TevPolygonColumnPath(name), d));
  }
  static TevPolygonColumnDefinition Stored(const std::string& name) {
    TevPolygonColumnDefinition d;
    EXPECT_TRUE(TevReadPolygonColumnFile(TevPolygonColumnPath(name), d, nullptr)) << name;
    return d;
  }
  bool Exists(const std::string& file) { return std::filesystem::exists(folder_.Path() / "KOLON" / file); }

  int Run(PolyScript script, TEV_COLUMN_ENTITY* column = nullptr) {
    CTevPolyEditDialog dialog(nullptr, column);
    ui_.ExpectDialog(TEV_DLG_POLY_EDIT, [&](TevMemoryDialogWindow& w) { script(w, dialog); });
    return dialog.RunModal();
  }
  // The answer to the name dialog of New and Save.
  void TypeName(const std::string& name) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [name](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_INPUT_EDIT, name);
      w.ClickItem(TEV_IDOK);
    });
  }

  // The mouse on the area at a stored point, and at a plan point.
  static void MoveTo(TevMemoryDialogWindow& w, CPolyEditButton& area, const GeoPoint2& stored) {
    const TevPolyEditPixel p = area.ToScreen(stored);
    w.MouseMove(TEV_IDC_POLY_AREA, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static void ClickOn(TevMemoryDialogWindow& w, CPolyEditButton& area, const GeoPoint2& stored) {
    MoveTo(w, area, stored);
    const TevPolyEditPixel p = area.ToScreen(stored);
    w.ClickAt(TEV_IDC_POLY_AREA, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static double Box(TevMemoryDialogWindow& w, int id) { return std::stod(w.ItemText(id)); }
  static std::string Status(TevMemoryDialogWindow& w) { return w.ItemText(TEV_IDC_POLY_STATUS); }

  TevScriptedUserInterface ui_;
  TevTempFolder folder_;
  std::string savedFolder_;
  TevGeneralSettings savedSettings_;
};

void ExpectNear(const GeoPoint2& a, const GeoPoint2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

}  // namespace

TEST_F(PolyEditDialogTest, TheMinorAxisFrameShowsStoredPointsTurnedAndHandsTheColumnPlanPoints) {
  // A 30 degree frame: stored (1, 0) lies at plan (0.866, 0.5).
  Define("R30", {{1, 0}, {0, 1}, {-1, 0}}, true, 30);
  SetCurrentName("R30");
  TevDrawing drawing;
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  const GeoPoint2 plan{std::cos(M_PI / 6), 0.5};
  column->polygon = {plan, {-0.5, std::cos(M_PI / 6)}, {-std::cos(M_PI / 6), -0.5}};
  column->columnType = TEV_COLUMN_POLYGON;
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
              CPolyEditButton& area = d.Area();
              EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_POLY_LIST));
              EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_POLY_NEW));
              w.TypeText(TEV_IDC_POLY_ANGLE, "30");
              ASSERT_TRUE(area.MinorAxis());
              ExpectNear(area.Points()[0], {1, 0});
              const TevPolyEditPixel at = area.ToScreen({1, 0});
              EXPECT_EQ(at.x, area.Origin().x + std::llround(100 * plan.x));
              EXPECT_EQ(at.y, area.Origin().y - std::llround(100 * plan.y));
              MoveTo(w, area, {1, 0});
              EXPECT_NEAR(Box(w, TEV_IDC_POLY_X), 1, 1e-9);
              EXPECT_NEAR(Box(w, TEV_IDC_POLY_Y), 0, 1e-9);
              w.ClickItem(TEV_IDOK);
            }, column),
            TEV_IDOK);
  ASSERT_EQ(column->polygon.size(), 3u);
  ExpectNear(column->polygon[0], plan);
  delete column;
}

TEST_F(PolyEditDialogTest, ColumnModeWithoutAnEditGivesTheColumnItsOwnPointsBack) {
  Define("TURNED", kSquare, true, 30);
  SetCurrentName("TURNED");
  TevDrawing drawing;
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  const std::vector<GeoPoint2> own = {{0, 0}, {0.6, 0}, {0.6, 0.3}, {0.2, 0.5}};
  column->polygon = own;
  column->columnType = TEV_COLUMN_POLYGON;
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
              // The shape shows as it stands in plan, in the 45 degree frame.
              EXPECT_EQ(d.Area().ToScreen(d.Area().Points()[1]).x, d.Area().Origin().x + 60);
              w.ClickItem(TEV_IDOK);
            }, column),
            TEV_IDOK);
  ASSERT_EQ(column->polygon.size(), own.size());
  for (size_t i = 0; i < own.size(); ++i) ExpectNear(column->polygon[i], own[i]);
  delete column;
}

TEST_F(PolyEditDialogTest, OpeningA30DegreeDefinitionShows45AndKeepsTheShapeOnScreen) {
  const std::vector<GeoPoint2> stored = {{0.5, 0}, {0, 0.3}, {-0.5, 0}, {0, -0.3}};
  Define("T30", stored, true, 30);
  SetCurrentName("T");
  Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    EXPECT_EQ(w.ItemText(TEV_IDC_POLY_ANGLE), "45");
    EXPECT_EQ(area.Angle(), 45);
    EXPECT_EQ(w.CheckState(TEV_IDC_POLY_MINOR_AXIS), TEV_BST_CHECKED);
    EXPECT_EQ(w.ItemText(TEV_IDC_POLY_NAME), "T30 kolon");
    for (size_t i = 0; i < stored.size(); ++i) {
      const GeoPoint2 plan = TevPolyEditTurn(stored[i], 30);
      const TevPolyEditPixel p = area.ToScreen(area.Points()[i]);
      EXPECT_EQ(p.x, area.Origin().x + std::llround(100 * plan.x)) << i;
      EXPECT_EQ(p.y, area.Origin().y - std::llround(100 * plan.y)) << i;
    }
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, TogglingTheMinorAxisTwiceLeavesEveryPoint) {
  Define("L", {{0.3, 0.1}, {-0.2, 0.4}, {-0.1, -0.6}});
  SetCurrentName("L");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    const std::vector<GeoPoint2> before = d.Area().Points();
    const TevPolyEditPixel shown = d.Area().ToScreen(before[0]);
    w.ClickItem(TEV_IDC_POLY_MINOR_AXIS);
    EXPECT_TRUE(d.Area().MinorAxis());
    // Another frame, the same place on screen.
    EXPECT_GT(std::fabs(d.Area().Points()[0].x - before[0].x), 0.01);
    EXPECT_EQ(d.Area().ToScreen(d.Area().Points()[0]).x, shown.x);
    w.ClickItem(TEV_IDC_POLY_MINOR_AXIS);
    EXPECT_FALSE(d.Area().MinorAxis());
    for (size_t i = 0; i < before.size(); ++i) ExpectNear(d.Area().Points()[i], before[i]);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, GridLockTakesTheNearerLineAndTheUpperOneOnATie) {
  struct Case {
    int pixels;  // right of the origin, at 100 pixels a metre
    double expected;
  } cases[] = {{29, 0.2}, {31, 0.4}, {30, 0.4}, {20, 0.2}, {-29, -0.2}};
  Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    ASSERT_TRUE(area.Points().empty());
    w.ClickItem(TEV_IDC_POLY_GRID_LOCK);
    for (const Case& c : cases) {
      w.MouseMove(TEV_IDC_POLY_AREA, static_cast<int>(area.Origin().x) + c.pixels, static_cast<int>(area.Origin().y) - 61);
      EXPECT_NEAR(area.CursorPoint().x, c.expected, 1e-12) << c.pixels;
      EXPECT_NEAR(area.CursorPoint().y, 0.6, 1e-12) << c.pixels;
      EXPECT_NEAR(Box(w, TEV_IDC_POLY_X), c.expected, 1e-9) << c.pixels;
    }
    w.ClickItem(TEV_IDC_POLY_GRID_LOCK);
    w.MouseMove(TEV_IDC_POLY_AREA, static_cast<int>(area.Origin().x) + 29, static_cast<int>(area.Origin().y));
    EXPECT_NEAR(area.CursorPoint().x, 0.29, 1e-12);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, DroppingAPointOnItsNeighbourMergesThemOnlyWithFourPointsOrMore) {
  struct Case {
    std::vector<GeoPoint2> points;
    size_t left;
  } cases[] = {{kSquare, 3}, {{{-0.4, 0.4}, {0.4, 0.4}, {0, -0.4}}, 3}};
  for (const Case& c : cases) {
    Define("M", c.points);
    SetCurrentName("M");
    Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
      CPolyEditButton& area = d.Area();
      ClickOn(w, area, c.points[0]);
      ASSERT_EQ(area.Dragged(), 0);
      MoveTo(w, area, {c.points[1].x - 0.03, c.points[1].y + 0.02});  // within 10 pixels: on the point
      EXPECT_EQ(w.ItemCursor(TEV_IDC_POLY_AREA), TEV_CURSOR_POLY_ON_POINT);
      const TevPolyEditPixel p = area.ToScreen(c.points[1]);
      w.ClickAt(TEV_IDC_POLY_AREA, static_cast<int>(p.x), static_cast<int>(p.y));
      EXPECT_EQ(area.Dragged(), -1);
      EXPECT_TRUE(area.Modified());
      const std::vector<GeoPoint2> after = area.Points();
      ASSERT_EQ(after.size(), c.left);
      ExpectNear(after[0], c.points[1]);
      if (c.points.size() == 3) ExpectNear(after[1], c.points[1]);
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}

TEST_F(PolyEditDialogTest, ADoubleClickOnAnEdgeInsertsADraggedPointAndARightClickPutsADragBack) {
  Define("D", kSquare);
  SetCurrentName("D");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    MoveTo(w, area, {0.1, 0.42});
    EXPECT_EQ(w.ItemCursor(TEV_IDC_POLY_AREA), TEV_CURSOR_POLY_POINT);
    w.DoubleClick(TEV_IDC_POLY_AREA, 0, 0);
    ASSERT_EQ(area.Points().size(), 5u);
    EXPECT_EQ(area.Dragged(), 1);
    ExpectNear(area.Points()[1], {0.1, 0.42});
    MoveTo(w, area, {0.1, 0.7});
    ClickOn(w, area, {0.1, 0.7});
    ExpectNear(area.Points()[1], {0.1, 0.7});
    // A drag cancelled: the point goes back.
    ClickOn(w, area, {0.4, -0.4});
    MoveTo(w, area, {1, -1});
    w.RightDown(TEV_IDC_POLY_AREA, 0, 0);
    EXPECT_EQ(area.Dragged(), -1);
    ExpectNear(area.Points()[3], {0.4, -0.4});
    // Far from every edge nothing is inserted.
    MoveTo(w, area, {0, 0});
    w.DoubleClick(TEV_IDC_POLY_AREA, 0, 0);
    EXPECT_EQ(area.Points().size(), 5u);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, TheCrossHairAndTheRubberBandComeOffAsTheyWentOn) {
  Define("X", kSquare);
  SetCurrentName("X");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    MoveTo(w, area, {0.1, 0.1});
    const TevImage still = area.Picture();
    MoveTo(w, area, {-0.7, 0.3});
    EXPECT_NE(area.Picture().pixels, still.pixels);
    MoveTo(w, area, {0.1, 0.1});
    EXPECT_EQ(area.Picture().pixels, still.pixels);
    // A drag out and back: the band leaves nothing behind.
    ClickOn(w, area, {0.4, 0.4});
    MoveTo(w, area, {0.1, 0.1});
    const TevImage dragging = area.Picture();
    MoveTo(w, area, {0.9, 0.9});
    MoveTo(w, area, {0.1, 0.1});
    EXPECT_EQ(area.Picture().pixels, dragging.pixels);
    // The section drawn: a red marker on a point, a light yellow edge.
    const TevPolyEditPixel corner = area.ToScreen({-0.4, -0.4});
    EXPECT_EQ(area.Picture().Pixel(static_cast<int>(corner.x) + 2, static_cast<int>(corner.y)) & 0xFFFFFF, 0xFF0000u);
    const TevPolyEditPixel bottom = area.ToScreen({0, -0.4});
    EXPECT_EQ(area.Picture().Pixel(static_cast<int>(bottom.x), static_cast<int>(bottom.y)) & 0xFFFFFF, 0xFFFF80u);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, TheGridIsDrawnInWhitePixelsUnlessTooDense) {
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    const TevPolyEditPixel o = area.Origin();
    auto white = [&](int dx, int dy) {
      return (area.Picture().Pixel(static_cast<int>(o.x) + dx, static_cast<int>(o.y) + dy) & 0xFFFFFF) == 0xFFFFFFu;
    };
    EXPECT_TRUE(white(60, 40));
    EXPECT_FALSE(white(50, 40));
    w.TypeText(TEV_IDC_POLY_GRID_X, "0.01");
    EXPECT_EQ(Status(w), "Izgara çok yoğun.");
    EXPECT_FALSE(white(60, 40));
    w.TypeText(TEV_IDC_POLY_GRID_X, "0");  // refused: the spacing stays
    EXPECT_EQ(d.Area().GridX(), 0.01);
    w.TypeText(TEV_IDC_POLY_GRID_X, "-2");
    EXPECT_EQ(d.Area().GridX(), 1.0);
    w.ClickItem(TEV_IDC_POLY_GRID_SHOWN);
    EXPECT_FALSE(d.Area().GridShown());
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, ZoomStopsAtFourLevelsEachWayAndComesBackThroughItsStack) {
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    const TevPolyEditPixel centre = area.Centre();
    for (int i = 0; i < 4; ++i) {
      w.ClickItem(TEV_IDC_POLY_ZOOM_IN);
      EXPECT_EQ(w.ItemCursor(TEV_IDC_POLY_AREA), TEV_CURSOR_POLY_ZOOM);
      w.ClickAt(TEV_IDC_POLY_AREA, static_cast<int>(centre.x) + 10, static_cast<int>(centre.y));
      EXPECT_EQ(area.State(), TevPolyEditState::kEdit);
    }
    EXPECT_EQ(area.Level(), 4);
    EXPECT_DOUBLE_EQ(area.Scale(), 100 * std::pow(1.5, 4));
    w.ClickItem(TEV_IDC_POLY_ZOOM_IN);
    EXPECT_EQ(Status(w), "Daha fazla büyütülemiyor.");
    EXPECT_EQ(area.Level(), 4);
    for (int i = 0; i < 4; ++i) w.ClickItem(TEV_IDC_POLY_ZOOM_OUT);
    EXPECT_EQ(area.Level(), 0);
    EXPECT_DOUBLE_EQ(area.Scale(), 100);
    EXPECT_EQ(area.Origin().x, centre.x);
    for (int i = 0; i < 4; ++i) w.ClickItem(TEV_IDC_POLY_ZOOM_OUT);
    EXPECT_EQ(area.Level(), -4);
    w.ClickItem(TEV_IDC_POLY_ZOOM_OUT);
    EXPECT_EQ(Status(w), "Daha fazla küçültülemiyor.");
    EXPECT_EQ(area.Level(), -4);
    EXPECT_NEAR(area.Scale(), 100 / std::pow(1.5, 4), 1e-9);
    // Below level 0 a press zooms at once, about the plan origin.
    w.ClickItem(TEV_IDC_POLY_ZOOM_IN);
    EXPECT_EQ(area.Level(), -3);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, AFitScalesTheBoxTo75PercentCentredAndAZoomOutUndoesIt) {
  Define("SQ", kSquare);
  SetCurrentName("SQ");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    area.Resize(420, 280);
    area.ResetView();
    w.ClickItem(TEV_IDC_POLY_FIT);
    EXPECT_DOUBLE_EQ(area.Scale(), 262.5);
    const TevPolyEditPixel a = area.ToScreen({-0.4, 0.4}), b = area.ToScreen({0.4, -0.4});
    EXPECT_EQ(a.x + b.x, 420);
    EXPECT_EQ(a.y + b.y, 280);
    w.ClickItem(TEV_IDC_POLY_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(area.Scale(), 100);
    EXPECT_EQ(area.Origin().x, 210);
    EXPECT_EQ(area.Origin().y, 140);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, AFitOfPointsOnALineOrOfNoPointsKeepsTheViewFinite) {
  struct Case {
    std::vector<GeoPoint2> points;
    GeoPoint2 middle;  // of their box
  } cases[] = {{{{-0.5, 0.2}, {0.5, 0.2}, {0.1, 0.2}}, {0, 0.2}},
               {{{0.3, -1}, {0.3, 1}, {0.3, 0.5}}, {0.3, 0}},
               {{{0.2, 0.2}, {0.2, 0.2}, {0.2, 0.2}}, {0.2, 0.2}}};
  for (const Case& c : cases) {
    Define("LINE", c.points);
    SetCurrentName("LINE");
    Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
      w.ClickItem(TEV_IDC_POLY_FIT);
      EXPECT_TRUE(std::isfinite(d.Area().Scale()));
      EXPECT_GT(d.Area().Scale(), 0);
      const TevPolyEditPixel p = d.Area().ToScreen(c.middle);
      EXPECT_NEAR(static_cast<double>(p.x), d.Area().Centre().x, 2);
      EXPECT_NEAR(static_cast<double>(p.y), d.Area().Centre().y, 2);
      w.ClickItem(TEV_IDCANCEL);
    });
  }
  std::filesystem::remove_all(folder_.Path() / "KOLON");
  std::filesystem::create_directories(folder_.Path() / "KOLON");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    w.ClickItem(TEV_IDC_POLY_FIT);
    EXPECT_DOUBLE_EQ(d.Area().Scale(), 100);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, TheCursorBoxesTakeTheDecimalComma) {
  Define("AP", kSquare);
  SetCurrentName("AP");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog&) {
    for (int id : {TEV_IDC_POLY_X, TEV_IDC_POLY_Y}) {
      w.TypeText(id, "");
      w.TypeKeys(id, "-0,25");
      EXPECT_EQ(w.ItemText(id), "-0,25") << id;
    }
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, ApplyClicksAtTheTypedPointButNotWhileAZoomIsPicked) {
  Define("AP", kSquare);
  SetCurrentName("AP");
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    w.ClickItem(TEV_IDC_POLY_ZOOM_IN);
    w.SetItemText(TEV_IDC_POLY_X, "0.4");
    w.SetItemText(TEV_IDC_POLY_Y, "0.4");
    w.ClickItem(TEV_IDC_POLY_APPLY);
    EXPECT_EQ(area.State(), TevPolyEditState::kZoomPick);
    EXPECT_EQ(area.Dragged(), -1);
    EXPECT_EQ(area.Level(), 0);
    w.ClickItem(TEV_IDC_POLY_ZOOM_IN);  // a second press zooms about the origin
    EXPECT_EQ(area.State(), TevPolyEditState::kEdit);
    EXPECT_EQ(area.Level(), 1);
    // In point editing: picks the point, then drops it at the next typed point.
    w.ClickItem(TEV_IDC_POLY_APPLY);
    EXPECT_EQ(area.Dragged(), 1);
    w.SetItemText(TEV_IDC_POLY_X, "0.5");
    w.SetItemText(TEV_IDC_POLY_Y, "0");
    w.ClickItem(TEV_IDC_POLY_APPLY);
    ExpectNear(area.Points()[1], {0.5, 0});
    // A new origin typed: the points move by it.
    w.ClickItem(TEV_IDC_POLY_ORIGIN);
    EXPECT_EQ(Status(w), "Yeni orijin noktasını işaretleyin.");
    w.SetItemText(TEV_IDC_POLY_X, "-0.4");
    w.SetItemText(TEV_IDC_POLY_Y, "0");
    w.ClickItem(TEV_IDC_POLY_APPLY);
    ExpectNear(area.Points()[0], {0, 0.4});
    EXPECT_EQ(area.State(), TevPolyEditState::kEdit);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, ScrollBarsPanTenPixelsAStepAndRestAtFifty) {
  Run([](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    CPolyEditButton& area = d.Area();
    EXPECT_EQ(w.ScrollPos(TEV_IDC_POLY_VSCROLL), 50);
    const TevPolyEditPixel rest = area.Origin();
    d.OnVScroll(w, TEV_SB_LINEDOWN, 0, TEV_IDC_POLY_VSCROLL);
    EXPECT_EQ(area.Origin().y, rest.y - 10);
    d.OnHScroll(w, TEV_SB_PAGEUP, 0, TEV_IDC_POLY_HSCROLL);
    EXPECT_EQ(area.Origin().x, rest.x + 100);
    w.ClickItem(TEV_IDC_POLY_FIT);
    EXPECT_EQ(w.ScrollPos(TEV_IDC_POLY_VSCROLL), 50);
    EXPECT_EQ(w.ScrollPos(TEV_IDC_POLY_HSCROLL), 50);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PolyEditDialogTest, NewSaveAndDeleteWorkOnTheKolonFolder) {
  Define("BETA", kSquare);
  SetCurrentName("BE");
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
              TevListBox& list = *w.ListBox(TEV_IDC_POLY_LIST);
              EXPECT_EQ(list.GetText(list.GetCurSel()), "BETA");
              // New: cut at '.', upper case, the square, written and selected.
              TypeName("alfa.x");
              w.ClickItem(TEV_IDC_POLY_NEW);
              EXPECT_TRUE(Exists("ALFA.POL"));
              EXPECT_EQ(list.GetText(list.GetCurSel()), "ALFA");
              EXPECT_EQ(Stored("ALFA").points.size(), 4u);
              TypeName("Alfa");
              ui_.ExpectBox(TEV_IDOK);
              w.ClickItem(TEV_IDC_POLY_NEW);
              EXPECT_EQ(ui_.Boxes().back().text, "Bu isimde bir kolon var.");
              // Save: upper case, added without being selected.
              ClickOn(w, d.Area(), {0.4, 0.4});
              ClickOn(w, d.Area(), {0.6, 0.6});
              TypeName("yedek");
              w.ClickItem(TEV_IDC_POLY_SAVE);
              EXPECT_TRUE(Exists("YEDEK.POL"));
              ExpectNear(Stored("YEDEK").points[1], {0.6, 0.6});
              EXPECT_FALSE(d.Area().Modified());
              EXPECT_EQ(list.GetText(list.GetCurSel()), "ALFA");
              EXPECT_EQ(list.GetCount(), 3);
              TypeName("YEDEK");
              ui_.ExpectBox(TEV_IDNO);
              w.ClickItem(TEV_IDC_POLY_SAVE);
              EXPECT_EQ(ui_.Boxes().back().text, "Bu isimde bir kolon var.\n Üzerine yazılsın mı ?");
              // Delete: asked, the file gone, the first entry selected.
              ui_.ExpectBox(TEV_IDYES);
              w.ClickItem(TEV_IDC_POLY_DELETE);
              EXPECT_FALSE(Exists("ALFA.POL"));
              EXPECT_EQ(list.GetCount(), 2);
              EXPECT_EQ(list.GetCurSel(), 0);
              EXPECT_EQ(d.CurrentPath(), TevPolygonColumnPath("BETA"));
              w.ClickItem(TEV_IDOK);
            }),
            TEV_IDOK);
  EXPECT_EQ(CurrentName(), "BETA");
}

TEST_F(PolyEditDialogTest, TypedNamesThatLeaveTheFolderAreRefusedAndDeleteOnAnEmptyListDoesNothing) {
  Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog&) {
    for (const char* name : {"..", "A\\B", "C:X", "x/y", "A\tB"}) {
      TypeName(name);
      w.ClickItem(TEV_IDC_POLY_SAVE);
      TypeName(name);
      w.ClickItem(TEV_IDC_POLY_NEW);
    }
    EXPECT_EQ(w.ListBox(TEV_IDC_POLY_LIST)->GetCount(), 0);
    w.ClickItem(TEV_IDC_POLY_DELETE);  // no question, nothing removed
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "KOLON"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(PolyEditDialogTest, OkAsksToSaveAChangedDefinitionAndCancelKeepsTheSettings) {
  Define("KARE", kSquare);
  Define("UC", {{0, 0}, {1, 0}, {0, 1}});
  SetCurrentName("UC");
  Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog&) {
    w.SelectItem(TEV_IDC_POLY_LIST, 0);
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(CurrentName(), "UC");
  Run([&](TevMemoryDialogWindow& w, CTevPolyEditDialog& d) {
    EXPECT_EQ(d.Area().Points().size(), 3u);
    w.SelectItem(TEV_IDC_POLY_LIST, 0);
    EXPECT_EQ(d.Area().Points().size(), 4u);
    ClickOn(w, d.Area(), {0.4, 0.4});
    ClickOn(w, d.Area(), {0.5, 0.5});
    ui_.ExpectBox(TEV_IDYES);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(CurrentName(), "KARE");
  ExpectNear(Stored("KARE").points[1], {0.5, 0.5});
}
