/*
 * Turns the faces of a library object into flat line segments for a camera that orbits it, and
 * paints them on an owner-drawn button. SetLibrary and RotateView change the view and call
 * Project, which leaves segments, scale and picture size in the members; DrawItem only paints from
 * these. An object without faces skips the projection and is drawn straight from its record at the
 * scale SetLibrary found. fitPending_ tells Project whether to fit the picture anew or keep the
 * scale.
 */
#include "annotation/library_preview_button.h"

#include <cmath>

#include "controls/color_button.h"
#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/view_matrix.h"
#include "platform/system_colors.h"

namespace {

constexpr double kPreviewTurnStep = 0.0872664626;  // 5 degrees
constexpr double kPreviewPi = 3.1415926536;
constexpr double kPreviewTwoPi = 6.2831853072;
constexpr int kPreviewMargin = 6;
constexpr int kPreviewArcSegments = 48;
// The frame of the selected preview, and of the others (the window colour).
constexpr TevColor kPreviewSelectedFrame = TevArgb(0x00, 0x00, 0x80);
constexpr TevColor kPreviewPlainFrame = TEV_COLOR_WHITE;

// Draws the arc as 48 chords, with angles in degrees counterclockwise. A sweep of 0 is taken as a
// full turn, each chord then spanning 7.5 degrees.
void PreviewArc(TevCanvas& canvas, double cx, double cy, double r, double start, double end, TevColor pen) {
  double sweep = TevCcwSweep(start, end);
  if (sweep == 0) sweep = 360;
  double a0 = start * kPreviewPi / 180, step = sweep * kPreviewPi / 180 / kPreviewArcSegments;
  for (int i = 0; i < kPreviewArcSegments; ++i) {
    double a = a0 + i * step, b = a + step;
    // Screen y grows downwards.
    canvas.DrawLine(static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy - r * std::sin(a)),
                    static_cast<int>(cx + r * std::cos(b)), static_cast<int>(cy - r * std::sin(b)), pen);
  }
}

}  // namespace

void CTevLibraryPreviewButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog, id_ = controlId;
  frameEnabled_ = true;
  view_ = {1, 0, 0};
  selected_ = false;
  drawingWidth_ = drawingHeight_ = 0;
  segments_.clear();
  color_ = 500;
  fitPending_ = true;
  TevRect r = dialog.ItemRect(controlId);
  width_ = std::abs(r.Width()) - kPreviewMargin;
  height_ = std::abs(r.Height()) - kPreviewMargin;
  dialog.SetItemDrawer(controlId, this);
  // A record set before this call was fitted to another drawing area, so it goes through
  // SetLibrary again, now that width_ and height_ are known. The move empties record_ until
  // SetLibrary stores the object back.
  if (record_) SetLibrary(std::move(record_));
}

void CTevLibraryPreviewButton::Redraw() {
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevLibraryPreviewButton::SetLibrary(std::unique_ptr<TevLibraryData> record) {
  fitPending_ = true;
  record_ = std::move(record);
  if (!record_) {
    Clear();
    return;
  }
  const TevLibrarySize& s = record_->size;
  // This first fit takes the plan from the origin to maxX, maxY. It stands for an object without
  // faces, where Project returns at once; for one with visible edges Project replaces it.
  drawingWidth_ = s.maxX, drawingHeight_ = s.maxY;
  scale_ = FitScale();
  drawingWidth_ *= scale_, drawingHeight_ *= scale_;
  // The view direction comes from the object's own size: maxima of 1, 1 and 1 give (2, -1, 2), a
  // radius of 3.
  GeoCartesianToSpherical({2 * s.maxX, -s.maxY, 2 * s.maxZ}, &view_);
  NormalizeView();
  Project();
  Redraw();
}

void CTevLibraryPreviewButton::Clear() {
  record_.reset();
  segments_.clear();
  Redraw();
}

// The smaller of the two ratios, so the picture fits both ways: an area of 60 by 60 and a drawing
// of 2 by 3 give 30 and 20, and 20 is taken. Sizes near zero are raised in the members themselves
// to keep the divisions finite.
double CTevLibraryPreviewButton::FitScale() {
  if (std::fabs(drawingWidth_) <= 1e-7) drawingWidth_ = 0.0001;
  if (std::fabs(drawingHeight_) <= 1e-7) drawingHeight_ = 0.0001;
  double sx = width_ / drawingWidth_, sy = height_ / drawingHeight_;
  return sx - GeoTol(sx) > sy ? sy : sx;
}

void CTevLibraryPreviewButton::NormalizeView() {
  if (view_.polar > 3.141593067759265) view_.azimuth += kPreviewPi, view_.polar -= kPreviewPi;
  if (view_.polar < -1e-7) view_.azimuth += kPreviewPi, view_.polar += kPreviewPi;
  // Has to follow the polar tests, which may add half a turn: in degrees, an azimuth of 350 then
  // stands at 530 and comes back to 170.
  if (view_.azimuth > 6.28318603551853) view_.azimuth -= kPreviewTwoPi;
  if (view_.azimuth < -1e-7) view_.azimuth += kPreviewTwoPi;
}

void CTevLibraryPreviewButton::RotateView(int direction) {
  switch (direction) {
    case TEV_LIBRARY_TURN_UP: view_.polar += kPreviewTurnStep; break;
    case TEV_LIBRARY_TURN_DOWN: view_.polar -= kPreviewTurnStep; break;
    case TEV_LIBRARY_TURN_LEFT: view_.azimuth += kPreviewTurnStep; break;
    case TEV_LIBRARY_TURN_RIGHT: view_.azimuth -= kPreviewTurnStep; break;
    default: return;
  }
  NormalizeView();
  fitPending_ = false;  // the object keeps its size while it turns
  Project();
  Redraw();
}

void CTevLibraryPreviewButton::Select() {
  if (selected_) return;
  selected_ = true;
  Redraw();
}

void CTevLibraryPreviewButton::Deselect() {
  if (!selected_) return;
  selected_ = false;
  Redraw();
}

void CTevLibraryPreviewButton::SetColor(int32_t colorIndex) {
  color_ = colorIndex;
  Redraw();
}

void CTevLibraryPreviewButton::Project() {
  if (!record_ || !record_->HasFaces()) return;
  segments_.clear();
  ViewMatrix m;
  ViewIdentity(&m);
  ViewOrbitMatrix(view_, &m);
  GeoVector3 e{0, 0, 0};
  GeoSphericalToCartesian(view_, &e);
  // The projection centre lies halfway between the origin and the camera position. Its x and y are
  // added to each projected corner; being the same for all, they drop out when the picture is
  // shifted to its lower left corner.
  const GeoPoint3 c{e.x / 2, e.y / 2, e.z / 2};
  for (const TevLibraryFace& face : record_->faces) {
    GeoPoint3 q[4];
    bool projected = true;
    for (int k = 0; k < 4 && projected; ++k) {
      // A corner at the camera's depth has no picture: the face is left out.
      projected = ViewProjectPerspective(face.corners[k], c, m, &q[k]) == 0;
      q[k].x += c.x, q[k].y += c.y;
    }
    if (!projected) continue;
    // Bit k of the flags hides the edge from corner k to the next, and corner 3 closes to corner
    // 0. Flags of 5 hide the edges 0-1 and 2-3 and leave 1-2 and 3-0.
    for (int k = 0; k < 4; ++k)
      if (!(face.flags & (1 << k)))
        segments_.push_back({{q[k].x, q[k].y}, {q[(k + 1) % 4].x, q[(k + 1) % 4].y}});
  }
  double minX = 1.7e200, minY = 1.7e200, maxX = -1.7e200, maxY = -1.7e200;
  for (const GeoSegment2& s : segments_)
    for (const GeoPoint2& p : {s.p1, s.p2}) {
      if (p.x < minX - GeoTol(minX)) minX = p.x;
      if (p.y < minY - GeoTol(minY)) minY = p.y;
      if (p.x > maxX + GeoTol(maxX)) maxX = p.x;
      if (p.y > maxY + GeoTol(maxY)) maxY = p.y;
    }
  // Without a segment the bounds are still inverted and would give a huge size, so the former size
  // and scale stay.
  if (segments_.empty()) return;
  drawingHeight_ = std::fabs(maxY - minY), drawingWidth_ = std::fabs(maxX - minX);
  // FitScale needs the size in drawing units, so it runs before the size is turned into pixels.
  // When the scale is kept, a turned object may outgrow the area; DrawItem clips it.
  if (fitPending_) scale_ = FitScale();
  drawingWidth_ *= scale_, drawingHeight_ *= scale_;
  for (GeoSegment2& s : segments_)
    for (GeoPoint2* p : {&s.p1, &s.p2}) p->x = (p->x - minX) * scale_, p->y = (p->y - minY) * scale_;
}

void TevDrawLibraryPreview(CTevLibraryPreviewButton& button) { button.Project(); }

void CTevLibraryPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.SetClipRect(client);
  canvas.FillRect(client, TEV_COLOR_WHITE);
  const TevColor pen = TevIndexColor(color_);
  if (record_) {
    // Centres the picture, the 3 being half of kPreviewMargin: a height of 60 and a picture of 40
    // put the top 13 pixels below the client's top. Segment y grows upwards, so y is taken off
    // bottom.
    const double top = static_cast<int>((height_ - drawingHeight_) * 0.5 + 3) + client.top;
    const double left = static_cast<int>((width_ - drawingWidth_) * 0.5 + 3) + client.left;
    const double bottom = top + drawingHeight_;
    if (record_->HasFaces()) {
      for (const GeoSegment2& s : segments_)
        canvas.DrawLine(static_cast<int>(left + s.p1.x), static_cast<int>(bottom - s.p1.y),
                        static_cast<int>(left + s.p2.x), static_cast<int>(bottom - s.p2.y), pen);
    } else {
      // In plan, without perspective.
      const double k = scale_;
      for (const TevLibraryArc& a : record_->arcs)
        PreviewArc(canvas, left + k * a.centre.x, bottom - k * a.centre.y, k * a.radius, a.start, a.end, pen);
      for (const TevLibraryLine& l : record_->lines)
        canvas.DrawLine(static_cast<int>(left + k * l.start.x), static_cast<int>(bottom - k * l.start.y),
                        static_cast<int>(left + k * l.end.x), static_cast<int>(bottom - k * l.end.y), pen);
      for (const TevLibraryCircle& c : record_->circles)
        PreviewArc(canvas, left + k * c.centre.x, bottom - k * c.centre.y, k * c.radius, 0, 360, pen);
    }
  }
  if (frameEnabled_) {
    // The plain frame is white on the white ground, so only a selected button shows one.
    TevColor frame = selected_ ? kPreviewSelectedFrame : kPreviewPlainFrame;
    int l = client.left + 1, t = client.top + 1, r = client.right - 1, b = client.bottom - 1;
    canvas.DrawLine(l, t, r, t, frame);
    canvas.DrawLine(r, t, r, b, frame);
    canvas.DrawLine(r, b, l, b, frame);
    canvas.DrawLine(l, b, l, t, frame);
  }
  canvas.ResetClip();
}
