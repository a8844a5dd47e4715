/*
 * Edits a closed polygon with the mouse and paints it, with axes and a grid, into an off-screen
 * picture that the control then shows. Mouse moves turn pixels into cursorPoint_, and clicks act
 * on that point according to state_: pick or drop a section point, zoom, or set a new origin. The
 * cross-hair and the band around a dragged point are inverted into the picture, so they must be
 * inverted again with the same points and the same view to come off. Code that changes the view
 * therefore repaints everything through Redraw, and repainted_ tells the next mouse move that no
 * band is on the picture. Points are stored in the plan frame or, with minorAxis_ set, in a frame
 * turned by angle_.
 */
#include "structure/poly_edit_button.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "core/tev_dialog.h"
#include "platform/dialog_window.h"
#include "platform/resource_script.h"

namespace {

constexpr uint32_t kPolyBlue = TevArgb(0, 0, 255);
constexpr uint32_t kPolyCyan = TevArgb(0, 255, 255);
constexpr uint32_t kPolyEdge = TevArgb(255, 255, 128);
constexpr uint32_t kPolyMarker = TevArgb(255, 0, 0);
constexpr uint32_t kPolyGrid = TevArgb(255, 255, 255);
constexpr uint32_t kPolyBlack = TevArgb(0, 0, 0);
// Start value of the searches for a smallest or largest value, beyond real coordinates yet small
// enough that the difference of two such values stays finite.
constexpr double kPolyFar = 1.7e200;
// The tolerance of a point on an edge: how much longer the way round
// through the cursor may be than the edge.
constexpr double kPolyEdgeSlack = 0.0100001;

double PolyDistance(const GeoPoint2& a, const GeoPoint2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Within the pick radius, as the area tests points and edges.
bool PolyWithinRadius(double distance, double radius) { return radius - GeoTol(radius) > distance; }

// Distance from p to the line through a and b (to a when they coincide).
double PolyLineDistance(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  const double length = PolyDistance(a, b);
  if (length <= GEO_EPS) return PolyDistance(p, a);
  // The cross product over the edge's length: for a (0, 0), b (4, 0) and p (1, 3) it is 12 / 4 =
  // 3. The line has no ends here, so a caller that means the edge itself must also test how far
  // along p lies.
  return std::fabs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length;
}

// One coordinate to the nearer grid line; the upper one when both are as
// near within the tolerance.
double PolySnap(double v, double step) {
  // floor, unlike a cast, also rounds negative values down: -0.27 with step 0.2 gives n = -2, so
  // lower is -0.4 and upper -0.2, and the nearer -0.2 is taken. The step must not be 0.
  const double n = std::floor(v / step);
  const double lower = n * step, upper = (n + 1) * step;
  return GeoTolBelow(v - lower, upper - v) ? lower : upper;
}

}  // namespace

GeoPoint2 TevPolyEditTurn(const GeoPoint2& p, double degrees) {
  const double c = std::cos(degrees * GEO_DEG_TO_RAD), s = std::sin(degrees * GEO_DEG_TO_RAD);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Must come before ResetView, which puts the origin at the centre that Resize computes here.
void CPolyEditButton::Attach(TevDialogWindow& window) {
  window_ = &window;
  const TevRect r = window.ItemRect(TEV_IDC_POLY_AREA);
  Resize(r.Width(), r.Height());
}

// Leaves origin_ and scale_ alone: the plan origin keeps its pixel distance from the picture's top
// left corner.
void CPolyEditButton::Resize(int width, int height) {
  pixels_.Reset(width, height);
  centre_ = {width / 2, height / 2};
}

void CPolyEditButton::ResetView() {
  level_ = 0;
  scale_ = 100;
  origin_ = baseOrigin_ = centre_;
}

TevPolyEditPixel CPolyEditButton::ToScreenInFrame(const GeoPoint2& stored, bool minorFrame) const {
  // Points stored in the minor frame are turned back by angle_ first, because the screen is
  // aligned with the plan frame. Pixel y grows downwards, hence the minus below: with scale 100
  // and origin (200, 150), the point (0.5, 0.25) lands on (250, 125).
  const GeoPoint2 p = minorFrame ? TevPolyEditTurn(stored, angle_) : stored;
  return {TevPolyEditRound(static_cast<double>(origin_.x) + scale_ * p.x),
          TevPolyEditRound(static_cast<double>(origin_.y) - scale_ * p.y)};
}

GeoPoint2 CPolyEditButton::FromScreen(double px, double py) const {
  // Undoes ToScreen in reverse order: shift and scale first, then the turn by -angle_ into the
  // minor frame.
  const GeoPoint2 p{(px - static_cast<double>(origin_.x)) / scale_, -(py - static_cast<double>(origin_.y)) / scale_};
  return minorAxis_ ? TevPolyEditTurn(p, -angle_) : p;
}

// -- Painting.

void CPolyEditButton::Line(const GeoPoint2& a, const GeoPoint2& b, uint32_t colour, bool minorFrame) {
  const TevPolyEditPixel p = ToScreenInFrame(a, minorFrame), q = ToScreenInFrame(b, minorFrame);
  pixels_.Line(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(q.x), static_cast<double>(q.y),
               colour);
}

void CPolyEditButton::DrawAxes() {
  // The blue arrows show both directions whichever frame is in use: this one along the plan's x
  // axis, the shorter one below turned by angle_. The cyan axes further down follow the frame the
  // points are stored in.
  Line({-2, 0}, {1.9, 0}, kPolyBlue, false);
  Line({2, 0}, {1.9, 0.1}, kPolyBlue, false);
  Line({2, 0}, {1.9, -0.1}, kPolyBlue, false);
  Line({-1.5, 0}, {1.4, 0}, kPolyBlue, true);
  Line({1.5, 0}, {1.4, 0.1}, kPolyBlue, true);
  Line({1.5, 0}, {1.4, -0.1}, kPolyBlue, true);
  const bool f = minorAxis_;
  const GeoSegment2 strokes[] = {
      {{-0.3, 0}, {0.6, 0}},      {{0.7, 0}, {0.6, 0.05}},     {{0.7, 0}, {0.6, -0.05}},
      {{0.8, 0.05}, {0.85, 0}},   {{0.85, 0.05}, {0.8, 0}},    {{0, -0.3}, {0, 0.6}},
      {{0, 0.7}, {0.05, 0.6}},    {{0, 0.7}, {-0.05, 0.6}},    {{0.05, 0.7}, {0.05, 0.74}},
      {{0.05, 0.74}, {0.02, 0.76}}, {{0.05, 0.74}, {0.08, 0.76}},
  };
  for (const GeoSegment2& s : strokes) Line(s.p1, s.p2, kPolyCyan, f);
}

double CPolyEditButton::SweepReach() const {
  const GeoPoint2 corner = FromScreen(0, 0);
  const GeoPoint2 middle = FromScreen(static_cast<double>(centre_.x), static_cast<double>(centre_.y));
  // Three and a half times half the picture's diagonal, in stored units. The origin cancels out of
  // the distance: a 400 by 300 picture at scale 100 has 250 pixels from corner to centre, thus
  // 2.5, and the reach is 8.75.
  return 3.5 * PolyDistance(corner, middle);
}

void CPolyEditButton::DrawGrid() {
  if (!gridShown_) return;
  // Grid lines under 5 pixels apart are not drawn: at scale 100 a spacing of 0.04 gives 4. The
  // test also keeps spacings of zero or less away from the loops below, which would not end with
  // them.
  if (scale_ * gridX_ < 5 || scale_ * gridY_ < 5) {
    ShowStatus(TEV_STR_POLY_GRID_DENSE);
    return;
  }
  const double reach = SweepReach();
  // ToScreen gives whole pixels, so one step is measured over 50 and divided by 50. That shrinks
  // the rounding error fiftyfold, and it does not add up visibly across the picture. In the minor
  // frame both steps have an x and a y part.
  const TevPolyEditPixel o = ToScreen({0, 0}), ex = ToScreen({50 * gridX_, 0}), ey = ToScreen({0, 50 * gridY_});
  const double sxx = static_cast<double>(ex.x - o.x) * 0.02, sxy = static_cast<double>(ex.y - o.y) * 0.02;
  const double syx = static_cast<double>(ey.x - o.x) * 0.02, syy = static_cast<double>(ey.y - o.y) * 0.02;
  const double ox = static_cast<double>(origin_.x), oy = static_cast<double>(origin_.y);
  for (int i = 0; i * gridX_ < reach; ++i) {
    for (int j = 0; j * gridY_ < reach; ++j) {
      // i and j count one quarter of the grid; the signs mirror it into the other three.
      for (int si : {1, -1}) {
        for (int sj : {1, -1}) {
          pixels_.Put(TevPolyEditRound(ox + si * i * sxx + sj * j * syx),
                      TevPolyEditRound(oy + si * i * sxy + sj * j * syy), kPolyGrid);
        }
      }
    }
  }
}

void CPolyEditButton::DrawSection() {
  const int n = static_cast<int>(points_.size());
  for (int i = 0; i < n; ++i) {
    const int next = Next(i);
    // The dragged point's marker and its two edges are left out, because InvertRubberBand draws
    // them and must be able to take them off again.
    if (i != dragged_ && next != dragged_) Line(points_[i].at, points_[next].at, kPolyEdge, minorAxis_);
    if (i != dragged_) {
      const TevPolyEditPixel p = ToScreen(points_[i].at);
      pixels_.Marker(p.x, p.y, kPolyMarker);
    }
  }
}

void CPolyEditButton::Redraw() {
  pixels_.Reset(pixels_.Width(), pixels_.Height());
  // Reset has wiped the cross-hair along with everything else. With the flag still set,
  // ShowCrossHair below would return without drawing.
  crossHairShown_ = false;
  DrawAxes();
  DrawGrid();
  DrawSection();
  // The band of a dragged point is gone too, so the next OnMouseMove must not invert it off; that
  // would draw it instead.
  repainted_ = true;
  ShowCrossHair();
  Show();
}

void CPolyEditButton::Show() {
  if (window_) window_->RedrawItem(TEV_IDC_POLY_AREA);
}

void CPolyEditButton::ShowStatus(int textId) {
  if (window_) window_->SetItemText(TEV_IDC_POLY_STATUS, TevRes().String(textId));
}

void CPolyEditButton::ShowCursorPoint() {
  if (!window_) return;
  window_->SetItemText(TEV_IDC_POLY_X, TevDialogDoubleText(cursorPoint_.x));
  window_->SetItemText(TEV_IDC_POLY_Y, TevDialogDoubleText(cursorPoint_.y));
}

void CPolyEditButton::CentreScrollBars() {
  if (!window_) return;
  window_->SetScrollPos(TEV_IDC_POLY_VSCROLL, 50);
  window_->SetScrollPos(TEV_IDC_POLY_HSCROLL, 50);
}

void CPolyEditButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  // The picture takes the control's new size before it is drawn. Redraw asks for another drawing
  // of the control, which then finds the sizes equal.
  if (client.Width() != pixels_.Width() || client.Height() != pixels_.Height()) {
    Resize(client.Width(), client.Height());
    Redraw();
  }
  if (pixels_.Image().Valid()) canvas.DrawImage(0, 0, pixels_.Image());
}

// -- The cross-hair and the rubber band, inverted on and off.

void CPolyEditButton::InvertCrossHair(const GeoPoint2& at) {
  // The reach exceeds the picture's diagonal, so both lines cross the whole picture from a point
  // anywhere in it. They run along the axes of the current frame.
  const double reach = SweepReach();
  const TevPolyEditPixel l = ToScreen({at.x - reach, at.y}), r = ToScreen({at.x + reach, at.y});
  const TevPolyEditPixel b = ToScreen({at.x, at.y - reach}), t = ToScreen({at.x, at.y + reach});
  pixels_.InvertLine(static_cast<double>(l.x), static_cast<double>(l.y), static_cast<double>(r.x),
                     static_cast<double>(r.y));
  pixels_.InvertLine(static_cast<double>(b.x), static_cast<double>(b.y), static_cast<double>(t.x),
                     static_cast<double>(t.y));
  const TevPolyEditPixel p = ToScreen(at);
  pixels_.InvertMarker(p.x, p.y);
}

void CPolyEditButton::ShowCrossHair() {
  if (crossHairShown_) return;
  // Remembers where the lines go, since cursorPoint_ may have changed by the time HideCrossHair
  // has to invert the same pixels.
  crossHairAt_ = cursorPoint_;
  InvertCrossHair(crossHairAt_);
  crossHairShown_ = true;
}

void CPolyEditButton::HideCrossHair() {
  if (!crossHairShown_) return;
  InvertCrossHair(crossHairAt_);
  crossHairShown_ = false;
}

// The same call puts the band on and takes it off. Between the two, neither the dragged point, its
// neighbours nor the view may change, or traces stay behind.
void CPolyEditButton::InvertRubberBand() {
  if (dragged_ < 0) return;
  const TevPolyEditPixel p = ToScreen(points_[dragged_].at);
  pixels_.InvertMarker(p.x, p.y);
  for (int other : {Previous(dragged_), Next(dragged_)}) {
    // With a single point both neighbours are the point itself, and just the marker is inverted.
    if (other == dragged_) continue;
    const TevPolyEditPixel q = ToScreen(points_[other].at);
    pixels_.InvertLine(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(q.x),
                       static_cast<double>(q.y));
  }
}

// Paints over the point and its edges in the background colour at the point's present place, so it
// has to run before the point moves.
void CPolyEditButton::EraseDragged() {
  const TevPolyEditPixel p = ToScreen(points_[dragged_].at);
  for (int other : {Previous(dragged_), Next(dragged_)}) {
    const TevPolyEditPixel q = ToScreen(points_[other].at);
    pixels_.Line(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(q.x),
                 static_cast<double>(q.y), kPolyBlack, 3);
  }
  pixels_.Marker(p.x, p.y, kPolyBlack, 3);
}

// -- Points.

int CPolyEditButton::Previous(int i) const {
  const int n = static_cast<int>(points_.size());
  // Adding n keeps the remainder from going negative: with 4 points, the one before 0 is (0 + 4 -
  // 1) % 4 = 3. Like Next, it needs a list that is not empty.
  return (i + n - 1) % n;
}

int CPolyEditButton::Next(int i) const { return (i + 1) % static_cast<int>(points_.size()); }

std::vector<GeoPoint2> CPolyEditButton::Points() const {
  std::vector<GeoPoint2> out;
  out.reserve(points_.size());
  for (const PolyPoint& p : points_) out.push_back(p.at);
  return out;
}

void CPolyEditButton::SetPoints(const std::vector<GeoPoint2>& points) {
  points_.clear();
  for (const GeoPoint2& p : points) points_.push_back({p, p});
  dragged_ = -1;
}

int CPolyEditButton::NearestPoint(const GeoPoint2& at, int skip) const {
  // Ten pixels at whatever zoom: 0.1 at scale 100. A later point must be nearer by more than the
  // tolerance to win, so of coinciding points the first is found.
  const double radius = 10 / scale_;
  double best = kPolyFar;
  int found = -1;
  for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
    if (i == skip) continue;
    const double d = PolyDistance(points_[i].at, at);
    if (PolyWithinRadius(d, radius) && GeoTolBelow(d, best)) {
      best = d;
      found = i;
    }
  }
  return found;
}

void CPolyEditButton::SnapToGrid(GeoPoint2& p) const {
  p.x = PolySnap(p.x, gridX_);
  p.y = PolySnap(p.y, gridY_);
}

void CPolyEditButton::TurnPoints(double degrees) {
  for (PolyPoint& p : points_) {
    p.at = TevPolyEditTurn(p.at, degrees);
    // The saved place turns as well, so that a right click during a drag still restores the point
    // in the frame now in use.
    p.saved = TevPolyEditTurn(p.saved, degrees);
  }
}

// -- The mouse.

void CPolyEditButton::OnMouseMove(TevDialogWindow&, const TevMouse& mouse) {
  HideCrossHair();
  // The old band comes off while the point still has the place it was drawn at. After a repaint
  // there is none to take off.
  if (dragged_ >= 0 && !repainted_) InvertRubberBand();
  cursorPoint_ = FromScreen(mouse.x, mouse.y);
  if (gridLock_) SnapToGrid(cursorPoint_);
  if (state_ == TevPolyEditState::kEdit) {
    // Runs after the grid lock, so a nearby section point wins over the grid. The dragged point is
    // skipped; otherwise the cursor would stick to it.
    const int near = NearestPoint(cursorPoint_, dragged_);
    if (near >= 0) cursorPoint_ = points_[near].at;
    cursor_ = near >= 0 ? TEV_CURSOR_POLY_ON_POINT : TEV_CURSOR_POLY_POINT;
  }
  ShowCrossHair();
  ShowCursorPoint();
  if (dragged_ >= 0) {
    points_[dragged_].at = cursorPoint_;
    InvertRubberBand();
  }
  // From here on the band, if a point is dragged, is on the picture and the next move must remove
  // it.
  repainted_ = false;
  Show();
}

void CPolyEditButton::OnLButtonDown(TevDialogWindow&, const TevMouse& mouse) { LeftDown(mouse.x, mouse.y); }

void CPolyEditButton::LeftDown(int px, int py) {
  switch (state_) {
    case TevPolyEditState::kEdit:
      // Clicks alternate: the first picks a point up, the next puts it down. The pixel position
      // matters to ZoomAbout alone; the other cases use cursorPoint_.
      if (dragged_ < 0) PickPoint();
      else DropPoint();
      break;
    case TevPolyEditState::kZoomPick: ZoomAbout(px, py); break;
    case TevPolyEditState::kOriginPick: MoveOrigin(); break;
  }
}

void CPolyEditButton::PickPoint() {
  const int near = NearestPoint(cursorPoint_, -1);
  if (near < 0) return;
  // The cross-hair goes before EraseDragged paints over its pixels; inverting it off afterwards
  // would leave marks on the black.
  HideCrossHair();
  dragged_ = near;
  // The place OnRButtonDown goes back to.
  points_[near].saved = points_[near].at;
  EraseDragged();
  InvertRubberBand();
  repainted_ = false;
  ShowCrossHair();
  Show();
}

void CPolyEditButton::DropPoint() {
  points_[dragged_].at = cursorPoint_;
  const int near = NearestPoint(cursorPoint_, dragged_);
  const bool neighbour = near >= 0 && (near == Previous(dragged_) || near == Next(dragged_));
  // At least 4 points are needed so that 3 remain after the removal. Dropped on a point that is
  // not its neighbour, the dragged one stays in the list.
  if (neighbour && points_.size() >= 4) {
    // The dragged point takes the neighbour's place; what is left is the
    // neighbour where it was.
    points_.erase(points_.begin() + dragged_);
  }
  dragged_ = -1;
  modified_ = true;
  Redraw();
}

void CPolyEditButton::OnRButtonDown(TevDialogWindow&, const TevMouse&) {
  if (state_ != TevPolyEditState::kEdit || dragged_ < 0) return;
  // For a point just inserted by a double click, the saved place is where it was inserted; it
  // stays in the section.
  points_[dragged_].at = points_[dragged_].saved;
  dragged_ = -1;
  Redraw();
}

void CPolyEditButton::OnLButtonDblClk(TevDialogWindow&, const TevMouse&) {
  const int n = static_cast<int>(points_.size());
  if (n < 2) return;
  const GeoPoint2 p = cursorPoint_;
  const double radius = 10 / scale_;
  double best = kPolyFar;
  int edge = -1;
  for (int i = 0; i < n; ++i) {
    const GeoPoint2 a = points_[i].at, b = points_[Next(i)].at;
    const double h = PolyLineDistance(p, a, b);
    const double da = PolyDistance(p, a), db = PolyDistance(p, b);
    // Nearness to the line is not enough, as the line runs on past the edge. For the edge (0, 0)
    // to (1, 0), the point (1.2, 0) has h = 0 but around = 1.2 + 0.2 - 1 = 0.4 and is refused;
    // (0.5, 0.05) gives about 0.00995 and passes.
    const double around = std::sqrt(da * da + h * h) + std::sqrt(db * db + h * h) - PolyDistance(a, b);
    if (around <= kPolyEdgeSlack && PolyWithinRadius(h, radius) && GeoTolBelow(h, best)) {
      best = h;
      edge = i;
    }
  }
  if (edge < 0) return;
  HideCrossHair();
  if (dragged_ >= 0 && !repainted_) InvertRubberBand();
  // The new point goes between the edge's ends and is dragged at once. On the closing edge, from
  // the last point to the first, it is appended at the end.
  dragged_ = edge + 1;
  points_.insert(points_.begin() + dragged_, PolyPoint{p, p});
  EraseDragged();
  // Unlike PickPoint, no band is drawn here, so the next move must not try to take one off.
  repainted_ = true;
  modified_ = true;
  ShowCrossHair();
  Show();
}

// -- Zoom, origin, fit and pan.

void CPolyEditButton::ZoomAbout(int px, int py) {
  // Keeps the view being left, for ZoomOut to return to. Levels below 0 need no entry, as ZoomOut
  // divides by 1.5 there.
  if (level_ >= 0 && level_ < kZoomLevels) zoom_[level_] = {static_cast<int32_t>(baseOrigin_.x), static_cast<int32_t>(baseOrigin_.y), 1.5};
  ++level_;
  // With the origin at centre 200, a click at 260 moves it to 200 - 90 = 110. The clicked point,
  // 60 pixels from the origin before and 90 after the zoom, is then at 200, the middle.
  origin_.x -= static_cast<int64_t>(1.5 * static_cast<double>(px - centre_.x));
  origin_.y -= static_cast<int64_t>(1.5 * static_cast<double>(py - centre_.y));
  baseOrigin_ = origin_;
  scale_ *= 1.5;
  cursor_ = TEV_CURSOR_POLY_POINT;
  CentreScrollBars();
  state_ = TevPolyEditState::kEdit;
  Redraw();
}

void CPolyEditButton::MoveOrigin() {
  for (PolyPoint& p : points_) {
    // origin_ does not move, so the picked point slides on screen to where the axes are, and the
    // section with it.
    p.at = {p.at.x - cursorPoint_.x, p.at.y - cursorPoint_.y};
    p.saved = p.at;
  }
  cursorPoint_ = {0, 0};
  modified_ = true;
  state_ = TevPolyEditState::kEdit;
  cursor_ = TEV_CURSOR_POLY_POINT;
  Redraw();
}

void CPolyEditButton::ZoomIn() {
  if (level_ >= kZoomLevels) {
    ShowStatus(TEV_STR_POLY_ZOOM_IN_LIMIT);
    return;
  }
  // The first press waits for a click that ZoomAbout handles; a second press without one falls
  // through and zooms about the plan origin. Below level 0 it zooms at once.
  if (state_ != TevPolyEditState::kZoomPick && level_ >= 0) {
    state_ = TevPolyEditState::kZoomPick;
    cursor_ = TEV_CURSOR_POLY_ZOOM;
    return;
  }
  if (level_ >= 0) zoom_[level_] = {static_cast<int32_t>(baseOrigin_.x), static_cast<int32_t>(baseOrigin_.y), 1.5};
  ++level_;
  // About the plan origin: it stays where it is, and the bars at rest
  // show it there.
  baseOrigin_ = origin_;
  CentreScrollBars();
  scale_ *= 1.5;
  state_ = TevPolyEditState::kEdit;
  cursor_ = TEV_CURSOR_POLY_POINT;
  Redraw();
}

void CPolyEditButton::ZoomOut() {
  if (level_ <= -kZoomLevels) {
    ShowStatus(TEV_STR_POLY_ZOOM_OUT_LIMIT);
    return;
  }
  cursor_ = TEV_CURSOR_POLY_POINT;
  double factor = 1.5;
  if (level_ >= 1) {
    const ZoomEntry& e = zoom_[level_ - 1];
    // The entry holds the origin without panning, which matches the scroll bars being centred
    // below.
    origin_ = baseOrigin_ = {e.x, e.y};
    factor = e.factor;
  }
  --level_;
  CentreScrollBars();
  scale_ /= factor;
  state_ = TevPolyEditState::kEdit;
  Redraw();
}

void CPolyEditButton::Fit() {
  const bool turned = minorAxis_;
  // The box has to be measured along the screen's axes, so the points go into the plan frame for
  // the fit and back afterwards.
  if (turned) {
    minorAxis_ = false;
    TurnPoints(angle_);
  }
  FitOnce();
  // The first pass sets the scale, but its shift is exact only for a factor of 1. The second pass
  // finds the scale already right, its factor comes out near 1, and it centres the section.
  FitOnce();
  // Makes ZoomOut from level 1 return to 100 pixels a metre: scale_ / (scale_ * 0.01) = 100.
  zoom_[0].factor = scale_ * 0.01;
  if (turned) {
    minorAxis_ = true;
    TurnPoints(-angle_);
    Redraw();
  }
}

void CPolyEditButton::FitOnce() {
  cursor_ = TEV_CURSOR_POLY_POINT;
  state_ = TevPolyEditState::kEdit;
  GeoBox box{kPolyFar, kPolyFar, -kPolyFar, -kPolyFar};
  for (const PolyPoint& p : points_) {
    if (GeoTolBelow(p.at.x, box.x1)) box.x1 = p.at.x;
    if (GeoTolBelow(p.at.y, box.y1)) box.y1 = p.at.y;
    if (GeoTolAbove(p.at.x, box.x2)) box.x2 = p.at.x;
    if (GeoTolAbove(p.at.y, box.y2)) box.y2 = p.at.y;
  }
  level_ = 1;
  zoom_[0] = {static_cast<int32_t>(centre_.x), static_cast<int32_t>(centre_.y), zoom_[0].factor};
  // A box without width or height sets no bound in that direction; with
  // neither (one point, or none) the scale stays.
  const double width = box.x2 - box.x1, height = box.y2 - box.y1;
  const bool wide = !points_.empty() && width > GEO_EPS, high = !points_.empty() && height > GEO_EPS;
  const double fx = wide ? pixels_.Width() / width : 0, fy = high ? pixels_.Height() / height : 0;
  double factor = 1;
  // The tighter direction decides. A section 2 by 1 in a 400 by 300 picture gives fx = 200 and fy
  // = 300; 0.75 * 200 = 150, so from scale 100 the factor is 1.5 and the section takes 300 of the
  // 400 pixels.
  if (wide && high) factor = 0.75 * (GeoTolBelow(fy, fx) ? fy : fx) / scale_;
  else if (wide) factor = 0.75 * fx / scale_;
  else if (high) factor = 0.75 * fy / scale_;
  // The factor divides the shift below and multiplies scale_, so zero, as from a picture without
  // size, must not get through.
  if (!std::isfinite(factor) || factor <= 0) factor = 1;
  const GeoPoint2 middle = points_.empty() ? GeoPoint2{0, 0} : GeoPoint2{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
  const TevPolyEditPixel c = ToScreen(middle);
  origin_.x -= static_cast<int64_t>(static_cast<double>(c.x - centre_.x) / factor);
  origin_.y -= static_cast<int64_t>(static_cast<double>(c.y - centre_.y) / factor);
  scale_ *= factor;
  zoom_[0].factor = factor;
  baseOrigin_ = origin_;
  Redraw();
  CentreScrollBars();
}

void CPolyEditButton::StartOriginPick() {
  state_ = TevPolyEditState::kOriginPick;
  cursor_ = TEV_CURSOR_POLY_POINT;
  ShowStatus(TEV_STR_POLY_PICK_ORIGIN);
}

void CPolyEditButton::Pan(bool vertical, int position) {
  // Ten pixels for each step from rest: position 50 gives 0, 60 gives -100, 0 gives +500. Counting
  // from baseOrigin_ rather than origin_ keeps repeated calls from adding up.
  if (vertical) origin_.y = baseOrigin_.y - 10 * position + 500;
  else origin_.x = baseOrigin_.x - 10 * position + 500;
  Redraw();
}

void CPolyEditButton::Apply(double x, double y) {
  // A zoom needs a real pixel position, which typed coordinates do not give; for the other states
  // the zeros passed to LeftDown are not used.
  if (state_ == TevPolyEditState::kZoomPick) return;
  HideCrossHair();
  cursorPoint_ = {x, y};
  LeftDown(0, 0);
  // Needed when the click changed nothing, such as no point near enough to pick; after a Redraw
  // the cross-hair is already on and this does nothing.
  ShowCrossHair();
  Show();
}

// -- The frame and the grid.

void CPolyEditButton::ToggleMinorAxis() {
  minorAxis_ = !minorAxis_;
  // minorAxis_ already has its new value here. Turning the points by -angle_ cancels the +angle_
  // that ToScreen now adds, and the other way round when switching back.
  TurnPoints(minorAxis_ ? -angle_ : angle_);
  Redraw();
}

void CPolyEditButton::ChangeAngle(double degrees) {
  const bool turned = minorAxis_;
  if (turned) {
    minorAxis_ = false;
    // The points must leave the minor frame by the old angle before angle_ changes, and enter it
    // again by the new one. An angle of zero is ignored and keeps the old one.
    TurnPoints(angle_);
  }
  if (!GeoIsZero(degrees)) angle_ = degrees;
  if (turned) {
    minorAxis_ = true;
    TurnPoints(-angle_);
  }
  Redraw();
}

void CPolyEditButton::SetGridSpacing(double x, double y) {
  // Zero keeps the present spacing, since PolySnap divides by it; a negative one becomes 1.0
  // below.
  if (!GeoIsZero(x)) gridX_ = x;
  if (!GeoIsZero(y)) gridY_ = y;
  if (gridY_ < -GEO_EPS) gridY_ = 1.0;
  if (gridX_ < -GEO_EPS) gridX_ = 1.0;
  Redraw();
}

void CPolyEditButton::SetGridShown(bool shown) {
  gridShown_ = shown;
  Redraw();
}
