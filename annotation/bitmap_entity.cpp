// The bitmap: its picture read from its path, its rectangle for picking and
// selecting, its records and the settings transfer.
#include "annotation/bitmap_entity.h"

#include <algorithm>
#include <cmath>

#include "annotation/mark_box.h"
#include "core/dib.h"
#include "core/native_path.h"
#include "core/point_projection.h"
#include "core/segment_clip.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/program_settings.h"

namespace {

TevByteView BitmapSettings() { return TevGS().Bitmap(); }

int BitmapLayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

}  // namespace

// Gives either a picture and failure 0, or null and the id of a text telling why. An empty path
// counts as a file that cannot be opened. The caller may pass null when it does not want the id.
std::unique_ptr<TEV_DIB> TevLoadBitmapPicture(const std::string& path, int* failureTextId) {
  int failure = TEV_STR_DIB_CANNOT_OPEN;
  std::unique_ptr<TEV_DIB> picture;
  if (!path.empty()) {
    picture = std::make_unique<TEV_DIB>(TevResolvePath(path));
    failure = picture->FailureTextId();
    // The product is taken in 64 bits: 60000 by 60000 is 3.6e9, more than a 32-bit int holds.
    if (!picture->Failed() && int64_t{picture->Width()} * picture->Height() > TEV_BITMAP_MAX_PIXELS)
      failure = TEV_STR_DIB_TOO_LARGE;
    if (picture->Failed() || failure) picture.reset();
  }
  if (picture) failure = 0;
  if (failureTextId) *failureTextId = failure;
  return picture;
}

// Leaves the current settings out, for Load and Clone, which fill the fields from a record or
// another bitmap.
TEV_BITMAP_ENTITY::TEV_BITMAP_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_BITMAP);
  layer = BitmapLayerZero(owner);
}

TEV_BITMAP_ENTITY::TEV_BITMAP_ENTITY(TevDrawing* owner) : TEV_BITMAP_ENTITY(owner, FromRecord{}) {
  TakeSettings();
}

TEV_BITMAP_ENTITY::~TEV_BITMAP_ENTITY() = default;

TEV_BITMAP_ENTITY* TEV_BITMAP_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* bitmap = new TEV_BITMAP_ENTITY(owner, FromRecord{});
  if (bitmap->ReadCommon(file)) TevReadFields(*bitmap, file);
  // Every operation reads point 0.
  if (!file.Failed() && bitmap->PointCount() < 1) file.Fail();
  if (file.Failed()) {
    delete bitmap;
    return nullptr;
  }
  // The picture comes from the path, not from the record. If that fails the bitmap is still
  // loaded, and the reason stays in pictureFailure_.
  bitmap->ReloadPicture();
  return bitmap;
}

TEV_BITMAP_ENTITY* TEV_BITMAP_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* bitmap = new TEV_BITMAP_ENTITY(owner);
  TevFillFields(*bitmap);
  return bitmap;
}

void TEV_BITMAP_ENTITY::ReloadPicture() {
  // Frees the old picture first, so the two are not in memory together.
  picture_.reset();
  picture_ = TevLoadBitmapPicture(path, &pictureFailure_);
}

void TEV_BITMAP_ENTITY::Draw(TevDrawingView& out) {
  out.SelectLayer(layer);
  // Without a picture nothing is drawn here, but the rectangle can still be picked, since that
  // needs only the box.
  if (picture_) out.DrawPicture(*picture_, X[0], Y[0], width, height);
}

// Tests the rectangle's own edges one by one; the modulo joins corner 3 back to corner 0.
bool TEV_BITMAP_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const GeoPoint2 c[4] = {{X[0], Y[0]}, {X[0] + width, Y[0]}, {X[0] + width, Y[0] + height}, {X[0], Y[0] + height}};
  for (int i = 0; i < 4; ++i)
    if (TevIntersectSegmentBox({c[i], c[(i + 1) % 4]}, sides)) return true;
  return false;
}

void TEV_BITMAP_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  const double x2 = X[0] + width, y2 = Y[0] + height;
  out.DrawWorldLine(X[0], Y[0], x2, Y[0]);
  out.DrawWorldLine(x2, Y[0], x2, y2);
  out.DrawWorldLine(x2, y2, X[0], y2);
  out.DrawWorldLine(X[0], y2, X[0], Y[0]);
}

void TEV_BITMAP_ENTITY::DrawGrips(TevDrawingView& out) {
  // The grips sit on the box, so they are right only after ComputeExtents.
  if (Selected()) TevDrawMarkBoxGrips(out, box);
}

TEV_ENTITY* TEV_BITMAP_ENTITY::Clone() const {
  auto* copy = new TEV_BITMAP_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // Gives the copy a picture of its own, read again from the path, and its extents.
  copy->RelinkNodes();
  return copy;
}

// Zero inside the box, otherwise the distance to the nearest edge. For a 4 by 3 rectangle at (0,
// 0) the point (7, 7) is nearest to corner (4, 3), at distance 5.
double TEV_BITMAP_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (BoxContains(point)) return 0;
  const GeoPoint2 c[4] = {{X[0], Y[0]}, {X[0] + width, Y[0]}, {X[0] + width, Y[0] + height}, {X[0], Y[0] + height}};
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < 4; ++i) {
    double d = TevPointSegmentDistance(point, {c[i], c[(i + 1) % 4]});
    if (d < best - (1e-7 + 1e-7 * std::fabs(d))) best = d;
  }
  return best;
}

void TEV_BITMAP_ENTITY::ComputeExtents() {
  // Minimum and maximum keep the box in order when a size is negative: x 10 with width -4 gives 6
  // to 10.
  box = {std::min(X[0], X[0] + width), std::min(Y[0], Y[0] + height), std::max(X[0], X[0] + width),
         std::max(Y[0], Y[0] + height)};
  GrowDrawingExtents();
}

// The aperture plays no part: a point counts as a hit anywhere in the box, not just near an edge.
bool TEV_BITMAP_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }

void TEV_BITMAP_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

void TEV_BITMAP_ENTITY::Arrive(TevArrival how) {
  // A bitmap read with its file has its picture already.
  if (how != TevArrival::Read || !picture_) RelinkNodes();
}

// Touches no nodes: it rereads the picture, sets the plan angle to 0 and renews the box. Arrive,
// Clone and the drawing mode use it to complete a bitmap.
void TEV_BITMAP_ENTITY::RelinkNodes() {
  ReloadPicture();
  SetPlanAngle(0);
  ComputeExtents();
}

void TEV_BITMAP_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = BitmapSettings();
  TevSettingsFieldStore store(s);
  Fields(*this, store);
  // A path over the limit is stored as empty rather than cut short, since a cut path would name
  // another file. TakeSettings knows this case.
  s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize,
            path.size() <= TEV_BITMAP_SETTINGS_PATH_MAX ? path : std::string());
}

// Takes the fields and the path from the settings and tells whether the path changed, so that the
// caller knows if the picture must be read again.
bool TEV_BITMAP_ENTITY::TakeSettings() {
  TevByteView s = BitmapSettings();
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  std::string chosen = s.Text(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize);
  // An empty name beside a path too long to store means the path did not fit, not that it was
  // cleared, so the bitmap keeps it.
  if (chosen.empty() && path.size() > TEV_BITMAP_SETTINGS_PATH_MAX) return false;
  bool changed = chosen != path;
  path = std::move(chosen);
  return changed;
}

// Another file shows at once, also on the further bitmaps an edit of
// several carries the settings over to.
void TEV_BITMAP_ENTITY::ApplyCurrentSettings() {
  if (TakeSettings()) ReloadPicture();
  // Runs even when the file is the same, because the size may have changed.
  ComputeExtents();
}
