// The tab strip on a dialog of three pages drawn one under the other: pages
// moved into the first page's place, shown by the selected tab, switched by
// clicks on the trapezoids, and the page remembered for the next opening.
#include "controls/tab_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/tev_dialog.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

class TabDialog : public CTevDialog {
 public:
  TabDialog(int32_t* saved, bool disableSecond) : CTevDialog(nullptr, kTabDialog), saved_(saved),
                                                  disableSecond_(disableSecond) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    if (disableSecond_) window.EnableItem(12, false);
    tabs.Attach(window, TEV_IDC_TAB_STRIP, saved_);
  }
  CTevTabControl tabs;

 private:
  int32_t* saved_;
  bool disableSecond_;
};

// Captions 40 pixels wide and four blanks 8, so every tab is 48 wide.
void FixedMeasure(TevRecordingCanvas& canvas) {
  canvas.SetMeasure([](const TevCanvasFont&, const std::string& text) { return text == "    " ? 8 : 40; });
}

class TabControl : public ControlsTest {
 protected:
  // Runs the tab dialog with the saved index; the script works it.
  void Run(int32_t* saved, bool disableSecond,
           const std::function<void(TevMemoryDialogWindow&, CTevTabControl&)>& script) {
    auto dialog = std::make_unique<TabDialog>(saved, disableSecond);
    ui_.ExpectDialog(kTabDialog, [&](TevMemoryDialogWindow& w) { script(w, dialog->tabs); });
    dialog->RunModal();
    dialog.reset();  // the index is written back as the dialog goes
  }
  static bool Shown(TevMemoryDialogWindow& w, std::initializer_list<int> ids) {
    for (int id : ids)
      if (!w.IsItemVisible(id)) return false;
    return true;
  }
  static bool Hidden(TevMemoryDialogWindow& w, std::initializer_list<int> ids) {
    for (int id : ids)
      if (w.IsItemVisible(id)) return false;
    return true;
  }
};

TEST_F(TabControl, PagesMoveIntoTheFirstPagesPlaceAndTheSavedTabShows) {
  int32_t saved = 2;
  Run(&saved, false, [](TevMemoryDialogWindow& w, CTevTabControl& tabs) {
    ASSERT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.Tab(0).caption, "Genel Ayarlar");
    EXPECT_EQ(tabs.Tab(2).caption, "Yazılacak Yazılar");
    EXPECT_EQ(tabs.SelectedIndex(), 2);
    EXPECT_TRUE(Shown(w, {33, 12001}));
    EXPECT_TRUE(Hidden(w, {30, 31, 32, 10001}));
    // Each page's controls stand where the first page's stand.
    EXPECT_EQ(w.ItemRect(32).top, w.ItemRect(30).top);
    EXPECT_EQ(w.ItemRect(33).top, w.ItemRect(30).top);
    EXPECT_EQ(w.ItemRect(12001).top, w.ItemRect(31).top);
    // The OK button, the markers and the strip stay put.
    EXPECT_EQ(tabs.Tab(1).controls, (std::vector<int>{32, 10001}));
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(saved, 2);
}

TEST_F(TabControl, DisabledMarkerMakesNoTabAndHidesItsPage) {
  int32_t saved = 2;
  int32_t top32 = 0, top33 = 0;
  Run(&saved, true, [&](TevMemoryDialogWindow& w, CTevTabControl& tabs) {
    ASSERT_EQ(tabs.TabCount(), 2);
    EXPECT_EQ(tabs.Tab(1).caption, "Yazılacak Yazılar");
    // Index 2 is no tab now: every page is hidden until a tab is clicked.
    EXPECT_TRUE(Hidden(w, {30, 31, 32, 10001, 33, 12001}));
    top32 = w.ItemRect(32).top;
    top33 = w.ItemRect(33).top;
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(top32, top33);  // the disabled page moved up all the same
  EXPECT_EQ(saved, 0);
}

TEST_F(TabControl, ClicksOnTheTrapezoidsSwitchPages) {
  int32_t saved = 0;
  Run(&saved, false, [](TevMemoryDialogWindow& w, CTevTabControl& tabs) {
    TevRecordingCanvas canvas;
    FixedMeasure(canvas);
    ASSERT_TRUE(w.PaintItem(TEV_IDC_TAB_STRIP, canvas));
    // The strip is 408 x 26: tabs 20 high, slant 3, the first at x 11.
    EXPECT_EQ(tabs.Tab(0).hitPolygon,
              (std::array<TevPoint, 4>{TevPoint{8, 0}, {62, 0}, {56, 20}, {14, 20}}));
    EXPECT_EQ(tabs.Tab(1).hitPolygon[0], (TevPoint{59, 0}));

    struct Click {
      int x, y, selected;
    } clicks[] = {
        {30, 10, 0},   // inside the first
        {60, 1, 1},    // the slanted overlap of the first two: the right one
        {140, 10, 2},  // the third
        {300, 22, 2},  // outside every tab: nothing changes
        {35, 10, 0},
    };
    for (const Click& c : clicks) {
      int redraws = w.Redraws(TEV_IDC_TAB_STRIP);
      w.ClickAt(TEV_IDC_TAB_STRIP, c.x, c.y);
      EXPECT_EQ(tabs.SelectedIndex(), c.selected) << c.x << "," << c.y;
      EXPECT_EQ(w.Redraws(TEV_IDC_TAB_STRIP), redraws + 1);
    }
    EXPECT_TRUE(Shown(w, {30, 31}));
    EXPECT_TRUE(Hidden(w, {32, 10001, 33, 12001}));
    w.ClickAt(TEV_IDC_TAB_STRIP, 140, 10);
    w.ClickItem(TEV_IDCANCEL);
  });
  // Cancelled, yet the dialog reopens on the third page.
  EXPECT_EQ(saved, 2);
  Run(&saved, false, [](TevMemoryDialogWindow& w, CTevTabControl& tabs) {
    EXPECT_EQ(tabs.SelectedIndex(), 2);
    EXPECT_TRUE(Shown(w, {33, 12001}));
    w.ClickItem(TEV_IDOK);
  });
}

TEST_F(TabControl, SelectedTabIsDrawnLastOverTheFrame) {
  int32_t saved = 1;
  Run(&saved, false, [](TevMemoryDialogWindow& w, CTevTabControl& tabs) {
    TevRecordingCanvas canvas;
    FixedMeasure(canvas);
    ASSERT_TRUE(w.PaintItem(TEV_IDC_TAB_STRIP, canvas));
    const auto& polygons = canvas.Polygons();
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons.back().points,
              std::vector<TevPoint>(tabs.Tab(1).hitPolygon.begin(), tabs.Tab(1).hitPolygon.end()));
    const auto& texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts.back().text, "İleri Ayarlar");
    EXPECT_EQ(texts.back().color, TevArgb(0, 0, 255));
    EXPECT_EQ(texts.front().color, TevArgb(0, 0, 0));
    EXPECT_EQ(texts.front().font, (TevCanvasFont{"Arial", 16, 700}));
    // Centred on the tab, its bottom at H - H / 8.
    EXPECT_EQ(texts.front().x, 11 + 24);
    EXPECT_EQ(texts.front().y, 20 - 2);
    EXPECT_EQ(texts.front().align, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
    // The hatched background: black first.
    ASSERT_GE(canvas.Shapes().size(), 2u);
    EXPECT_EQ(canvas.Shapes()[1].color, TevArgb(0, 0, 0));
    w.ClickItem(TEV_IDOK);
  });
}

TEST_F(TabControl, DialogWithoutMarkersHasNoTabs) {
  // The host dialog has no markers: the strip only draws its background.
  CTevTabControl tabs;
  struct Host : CTevDialog {
    explicit Host(CTevTabControl& t) : CTevDialog(nullptr, kHostDialog), tabs(t) {}
    void OnInitDialog(TevDialogWindow& window) override {
      CTevDialog::OnInitDialog(window);
      tabs.Attach(window, kColorButtonId, nullptr);
    }
    CTevTabControl& tabs;
  } host(tabs);
  ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(tabs.TabCount(), 0);
    TevRecordingCanvas canvas;
    w.PaintItem(kColorButtonId, canvas);
    EXPECT_TRUE(canvas.Polygons().empty());
    w.ClickAt(kColorButtonId, 5, 5);
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    w.ClickItem(TEV_IDOK);
  });
  host.RunModal();
}

}  // namespace
