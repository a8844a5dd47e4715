#pragma once
// The tab strip of the tall settings dialogs. Their templates draw the pages
// one under the other, each below a marker control (11 to 17, its text the
// page's caption); the strip moves every page into the first page's place,
// shows only the selected one and draws a row of trapezoid tabs that switch
// pages when clicked. The index of the selected tab is written back to the
// caller's variable when the control goes, so the dialog reopens there.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_window.h"

constexpr int TEV_IDC_TAB_STRIP = 20;
constexpr int TEV_TAB_FIRST_MARKER = 11;
constexpr int TEV_TAB_LAST_MARKER = 17;
constexpr int TEV_TAB_COUNT = 10;
constexpr int TEV_TAB_MAX_CONTROLS = 100;
constexpr size_t TEV_TAB_CAPTION_CHARS = 50;

struct TevTabStruct {
  std::string caption;
  uint8_t selected = 0;
  std::array<TevPoint, 4> hitPolygon{};  // strip client pixels, set when drawn
  std::vector<int> controls;              // ids of the page's controls
};

class CTevTabControl : public TevOwnerDraw {
 public:
  CTevTabControl() = default;
  // Writes the selected index into the variable given to Attach.
  ~CTevTabControl() override;
  CTevTabControl(const CTevTabControl&) = delete;
  CTevTabControl& operator=(const CTevTabControl&) = delete;

  // Takes over the strip, keeps the variable and builds the tabs.
  void Attach(TevDialogWindow& owner, int stripId, int32_t* selectedIndex);
  // One tab for each enabled marker 11 to 17 the dialog has.
  void BuildTabs();
  // The page below a marker: a tab when the marker is enabled (selected
  // when savedIndex is its index), hidden controls when it is not. The
  // page's controls move up into the first page's place.
  void AddTab(int markerId, int savedIndex, bool enabled);
  // Shows the tab's controls when it is selected, hides them otherwise.
  void ShowTab(const TevTabStruct& tab);
  // The first selected tab; 0 when none is.
  int SelectedIndex() const;

  // The hatched strip with its tabs, the selected one last and open to the
  // page above.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  // Selects the tab under the point (the rightmost of two that overlap).
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override;

  int TabCount() const { return count_; }
  const TevTabStruct& Tab(int index) const { return tabs_.at(index); }

 private:
  // Places one tab at (x, y), height high, and draws it when draw is set;
  // returns where the next one begins.
  int DrawTab(TevCanvas& canvas, TevTabStruct& tab, int x, int y, int height, bool draw);

  TevDialogWindow* owner_ = nullptr;
  int stripId_ = 0;
  int32_t* selectedIndex_ = nullptr;
  std::array<TevTabStruct, TEV_TAB_COUNT> tabs_;
  TevTabStruct scratch_;  // the pages of disabled markers
  int count_ = 0;
  bool repaintAfterClick_ = false;
};
