#pragma once
// A picture placed in a drawing (type 35): a BMP file stretched into an
// axis-parallel rectangle W by H metres from its lower left corner, point 0.
// The drawing keeps only the file's path; the picture is read again from
// it whenever the bitmap is read, cloned, restored or placed. A path that
// names no readable picture is kept as it is and draws nothing, so the
// picture shows again once the file can be read; the rectangle can still
// be picked.
#include <cstdint>
#include <memory>
#include <string>

#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

class TEV_DIB;

// A stored path holds at most this many bytes, its NUL counted; a longer
// one makes the record unreadable rather than another path.
constexpr uint32_t TEV_BITMAP_PATH_BYTES = 2000;
// The settings' path field holds one byte less than its size.
constexpr size_t TEV_BITMAP_SETTINGS_PATH_MAX = TevBitmapSettings::FileNameSize - 1;
// Larger pictures are refused before their pixels are made: a run-length
// file of a few hundred bytes may declare tens of millions of pixels.
constexpr int64_t TEV_BITMAP_MAX_PIXELS = int64_t{1} << 24;

// Reads the picture a bitmap shows: the path looked up without regard to
// case, the file checked, and a picture of more than
// TEV_BITMAP_MAX_PIXELS refused. Null with the reason's string number in
// *failureTextId (TEV_DIB's numbers) when it cannot be shown.
std::unique_ptr<TEV_DIB> TevLoadBitmapPicture(const std::string& path, int* failureTextId = nullptr);

class TEV_BITMAP_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new bitmap on layer "0" with the current settings' size and path; no
  // picture until it is placed (RelinkNodes).
  explicit TEV_BITMAP_ENTITY(TevDrawing* drawing);
  ~TEV_BITMAP_ENTITY() override;

  // Reads the binary record and the picture; null, with the file marked
  // failed, when the record is bad.
  static TEV_BITMAP_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_BITMAP_ENTITY* MakeFilled(TevDrawing* drawing);

  // The picture shown, or null when the path gives none.
  const TEV_DIB* Picture() const { return picture_.get(); }
  // Why there is no picture (a TEV_DIB string number), 0 when there is one.
  int PictureFailure() const { return pictureFailure_; }
  // Reads the picture again from the path.
  void ReloadPicture();

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Inside the rectangle, whatever the aperture.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- coming into the drawing: the picture read again
  void Arrive(TevArrival how) override;
  void UpdateFromNodes() override { ComputeExtents(); }
  void RelinkNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  // A path longer than the settings' field is not cut into another path:
  // the settings get none, and applying settings that name none keeps it.
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // The stored fields, after the common record (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    using F = TevBitmapSettings;
    v(e.width, {.setting = F::Width});
    v(e.height, {.setting = F::Height});
    v(e.path, {.maxStoredBytes = TEV_BITMAP_PATH_BYTES});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  double width = 0;
  double height = 0;
  std::string path;

 private:
  struct FromRecord {};
  TEV_BITMAP_ENTITY(TevDrawing* drawing, FromRecord);
  // The settings' size and path; true when the path changed.
  bool TakeSettings();

  std::unique_ptr<TEV_DIB> picture_;
  int pictureFailure_ = 0;
};

// Registers the bitmap's kind (annotation/bitmap_kind.cpp).
void TevRegisterBitmapEntity();
