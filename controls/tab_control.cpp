/*
 * Turns pages stacked in a dialog template into switchable tabs. Attach registers the strip's
 * drawer and builds the tabs, which gathers the controls of a page by position, moves them and
 * hides the unselected pages. DrawItem also stores the outline of a tab in hitPolygon, and
 * OnLButtonUp tests clicks against these outlines, so clicks depend on an earlier paint. The
 * destructor writes the selected index back, so the caller's variable must outlive this object.
 */
#include "controls/tab_control.h"

#include "core/control_drawing.h"
#include "core/point_in_polygon.h"
#include "core/utf8_text.h"
#include "platform/system_colors.h"

namespace {

constexpr TevColor kLightGrey = TevArgb(192, 192, 192);
constexpr TevColor kDarkGrey = TevArgb(128, 128, 128);
constexpr TevColor kBlue = TevArgb(0, 0, 255);
// Used as the next page's top when no marker follows, which leaves the page open downwards as far
// as 10000 pixels.
constexpr int kNoNextMarker = 10000;
constexpr int kHatchSpacing = 8;

// The numbers page controls may have.
constexpr std::pair<int, int> kPageRanges[] = {{30, 110}, {10000, 11000}, {12000, 12500}};

TevCanvasFont CaptionFont(int tabHeight) { return {"Arial", 4 * tabHeight / 5, 700}; }

void Outline(TevCanvas& canvas, const std::array<TevPoint, 4>& points, TevColor color) {
  for (size_t i = 0; i < points.size(); ++i) {
    const TevPoint& a = points[i];
    const TevPoint& b = points[(i + 1) % points.size()];
    canvas.DrawLine(a.x, a.y, b.x, b.y, color);
  }
}

// Light-grey lines rising at 45 degrees on black.
void Hatch(TevCanvas& canvas, const TevRect& area) {
  canvas.FillRect(area, TEV_COLOR_BLACK);
  // A line runs left by the area's height on its way down, so the starts go past the right edge to
  // fill the lower right corner.
  for (int k = area.left; k < area.right + area.Height(); k += kHatchSpacing)
    canvas.DrawLine(k, area.top, k - area.Height(), area.top + area.Height(), kLightGrey);
}

}  // namespace

CTevTabControl::~CTevTabControl() {
  if (selectedIndex_) *selectedIndex_ = SelectedIndex();
}

void CTevTabControl::Attach(TevDialogWindow& owner, int stripId, int32_t* selectedIndex) {
  owner_ = &owner;
  stripId_ = stripId;
  selectedIndex_ = selectedIndex;
  owner.SetItemDrawer(stripId, this);
  BuildTabs();
}

void CTevTabControl::BuildTabs() {
  count_ = 0;
  scratch_ = TevTabStruct{};
  // Ascending order matters: controls moved up land above the pages still to come, so later
  // markers don't collect them. Going down from 17, the first page would gather the moved controls
  // as well.
  for (int marker = TEV_TAB_FIRST_MARKER; marker <= TEV_TAB_LAST_MARKER; ++marker)
    if (owner_->HasItem(marker))
      AddTab(marker, selectedIndex_ ? *selectedIndex_ : 0, owner_->IsItemEnabled(marker));
}

void CTevTabControl::AddTab(int markerId, int savedIndex, bool enabled) {
  TevTabStruct scratch;
  // A disabled marker, or one past the end of the tab table, fills the local struct; its selected
  // stays 0, so ShowTab hides those controls.
  TevTabStruct* tab = &scratch;
  if (enabled && count_ < TEV_TAB_COUNT) {
    tab = &tabs_[count_];
    *tab = TevTabStruct{};
    // Indices count enabled markers: with 11 and 13 enabled and 12 disabled, marker 13 has index
    // 1.
    tab->selected = savedIndex == count_;
    ++count_;
  }
  tab->caption = TevUtf8Truncate(owner_->ItemText(markerId), TEV_TAB_CAPTION_CHARS);

  int pageTop = owner_->ItemRect(markerId).top;
  int nextTop = owner_->HasItem(markerId + 1) ? owner_->ItemRect(markerId + 1).top : kNoNextMarker;
  int firstTop = owner_->ItemRect(TEV_TAB_FIRST_MARKER).top;
  int shift = pageTop - firstTop;
  for (auto [from, to] : kPageRanges) {
    for (int id = from; id < to; ++id) {
      if (!owner_->HasItem(id)) continue;
      TevRect rect = owner_->ItemRect(id);
      // The bottom edge decides the page: with tops at 300 and 600, a control ending at 620
      // belongs to the next one.
      if (rect.bottom < pageTop || rect.bottom > nextTop) continue;
      if (tab->controls.size() >= TEV_TAB_MAX_CONTROLS) break;
      tab->controls.push_back(id);
      // With marker tops at 20 and 320 the shift is 300, so a control at 350 moves to 50. Markers
      // lie outside the scanned ids and stay put, so their tops remain valid for later pages.
      if (markerId != TEV_TAB_FIRST_MARKER && shift != 0)
        owner_->MoveItem(id, {rect.left, rect.top - shift, rect.right, rect.bottom - shift});
    }
  }
  ShowTab(*tab);
  if (tab == &scratch)
    scratch_.controls.insert(scratch_.controls.end(), scratch.controls.begin(), scratch.controls.end());
}

void CTevTabControl::ShowTab(const TevTabStruct& tab) {
  for (int id : tab.controls) owner_->ShowItem(id, tab.selected != 0);
}

int CTevTabControl::SelectedIndex() const {
  for (int i = 0; i < count_; ++i)
    if (tabs_[i].selected) return i;
  return 0;
}

void CTevTabControl::OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) {
  GeoPoint2 point{static_cast<double>(mouse.x), static_cast<double>(mouse.y)};
  int hit = -1;
  for (int i = 0; i < count_; ++i) {
    GeoPoint2 polygon[4];
    for (int k = 0; k < 4; ++k)
      polygon[k] = {static_cast<double>(tabs_[i].hitPolygon[k].x),
                    static_cast<double>(tabs_[i].hitPolygon[k].y)};
    if (TevPointInPolygon(point, polygon, 4)) hit = i;
  }
  if (hit >= 0) {
    for (int i = 0; i < count_; ++i) {
      uint8_t selected = i == hit;
      if (tabs_[i].selected == selected) continue;
      tabs_[i].selected = selected;
      ShowTab(tabs_[i]);
    }
  }
  // The flag stands just for this call, so a paint made inside it skips the hatch, while later
  // paints draw it again.
  repaintAfterClick_ = true;
  dialog.RedrawItem(stripId_);
  repaintAfterClick_ = false;
}

void CTevTabControl::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevRect rect{client.left, client.top, client.right - 1, client.bottom - 1};
  int height = 4 * rect.Height() / 5;
  if (height % 2) ++height;
  TevClipToClient(canvas, client);
  if (!repaintAfterClick_) Hatch(canvas, client);

  int x = rect.left + height / 2 + 1;
  int selected = -1, selectedX = 0;
  for (int i = 0; i < count_; ++i) {
    // The selected tab is measured here without drawing; this still sets its outline and moves x
    // on for the next tab.
    bool later = tabs_[i].selected && selected < 0;
    if (later) selected = i, selectedX = x;
    // The selected tab keeps its place but is drawn after the frame, over
    // its neighbours.
    x = DrawTab(canvas, tabs_[i], x, rect.top, height, !later);
  }
  // The sunken frame: dark grey and black at the left and top, white at
  // the right and bottom.
  canvas.DrawLine(rect.left, rect.top, rect.right, rect.top, kDarkGrey);
  canvas.DrawLine(rect.left, rect.top, rect.left, rect.bottom, kDarkGrey);
  canvas.DrawLine(rect.left + 1, rect.top + 1, rect.right - 1, rect.top + 1, TEV_COLOR_BLACK);
  canvas.DrawLine(rect.left + 1, rect.top + 1, rect.left + 1, rect.bottom - 1, TEV_COLOR_BLACK);
  canvas.DrawLine(rect.left, rect.bottom, rect.right, rect.bottom, TEV_COLOR_WHITE);
  canvas.DrawLine(rect.right, rect.top, rect.right, rect.bottom, TEV_COLOR_WHITE);
  if (selected >= 0) DrawTab(canvas, tabs_[selected], selectedX, rect.top, height, true);
  canvas.ResetClip();
}

int CTevTabControl::DrawTab(TevCanvas& canvas, TevTabStruct& tab, int x, int y, int height,
                            bool draw) {
  TevCanvasFont font = CaptionFont(height);
  int width = canvas.TextWidth(font, tab.caption) + canvas.TextWidth(font, "    ");
  int s = height / 6;
  // For height 26, s is 4: with x 14 and width 60 the top edge spans 10 to 78 and the bottom 18 to
  // 70. The next tab starts at x 78 with its top corner at 74, so neighbours overlap by 4 pixels
  // there.
  tab.hitPolygon = {TevPoint{x - s, y}, TevPoint{x + width + s, y},
                    TevPoint{x + width - s, y + height}, TevPoint{x + s, y + height}};
  if (!draw) return x + width + s;
  canvas.FillPolygon({tab.hitPolygon.begin(), tab.hitPolygon.end()}, TEV_COLOR_BUTTON_FACE);
  Outline(canvas, tab.hitPolygon, TEV_COLOR_BLACK);
  // This covers the black top edge of the outline, so it must come after Outline.
  if (tab.selected)
    canvas.DrawLine(x - s, y, x + width + s, y, TEV_COLOR_BUTTON_FACE);
  // Light from the upper left: a white left edge, dark grey bottom and
  // right edges one pixel inside the outline.
  int bottom = y + height - 1;
  canvas.DrawLine(x - s + 1, y + 1, x + s, bottom, TEV_COLOR_WHITE);
  canvas.DrawLine(x + s + 1, bottom, x + width - s - 1, bottom, kDarkGrey);
  canvas.DrawLine(x + width + s - 2, y + 1, x + width - s - 1, bottom, kDarkGrey);
  canvas.DrawLine(x + s, bottom, x + s + 1, bottom, kLightGrey);
  canvas.DrawText(x + width / 2, y + height - height / 8, tab.caption, font,
                  tab.selected ? kBlue : TEV_COLOR_BLACK, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  return x + width + s;
}
