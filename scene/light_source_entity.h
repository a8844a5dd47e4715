#pragma once
// A lamp that lights the rendered picture (a point light, a directed light
// or a spot) or a camera that 3D views and animations look from. It stands
// free in a story's plan as a small numbered symbol that is never printed,
// keeps its own position with a height above the story (its one base point
// is carried along but read by nothing) and its direction as its plan
// angle, and takes its defaults from the light or the camera settings
// record by its kind.
//
// A camera's 3D window is found through the camera links
// (scene/camera_link.h) by the camera's drawing and handle: nothing of the
// window is kept here, so a copy an undo puts in place is the same camera
// to its window, and a camera gone finds no window.
#include <cstdint>

#include "model/camera_pose.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/general_settings.h"
#include "output/solid_entity.h"

class TevDrawing;

enum : int32_t {
  TEV_LIGHT_POINT = 1,
  TEV_LIGHT_DIRECTED = 2,
  TEV_LIGHT_SPOT = 3,
  TEV_LIGHT_CAMERA = 4,
};

// The number beside the symbol: its height and its gap from the box.
constexpr double TEV_LIGHT_NUMBER_HEIGHT = 0.6;
constexpr double TEV_LIGHT_NUMBER_GAP = 0.15;

class TEV_LIGHT_SOURCE_ENTITY final : public TEV_ENTITY, public TevCameraEntity, public TevSolidEntity {
 public:
  // A new light or camera of the kind with the current settings of its
  // record, on layer "0", named by its kind. The caller assigns the handle.
  TEV_LIGHT_SOURCE_ENTITY(TevDrawing* drawing, int32_t kind);
  // Reads the binary record; null (file marked failed) for a record cut
  // short, of a kind outside 1 to 4 or holding a number that is not finite.
  static TEV_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Whether Load takes the record back (the save refuses one it would not).
  bool Storable() const;
  // One with every stored field unlike its default (a spot).
  static TEV_LIGHT_SOURCE_ENTITY* MakeFilled(TevDrawing* drawing);

  int32_t Kind() const { return kind_; }
  bool IsLight() const { return kind_ != TEV_LIGHT_CAMERA; }
  GeoPoint2 Position() const { return {x_, y_}; }
  void SetPosition(const GeoPoint2& at) { x_ = at.x, y_ = at.y; }
  double Height() const { return z_; }
  void SetHeight(double z) { z_ = z; }
  double UpwardAngle() const { return upward_; }
  void SetUpwardAngle(double degrees) { upward_ = degrees; }
  double ConeOpening() const { return cone_; }
  void SetConeOpening(double degrees) { cone_ = degrees; }
  double RollAngle() const { return roll_; }
  double Intensity() const { return intensity_; }
  void SetIntensity(double intensity) { intensity_ = intensity; }
  double Attenuation() const { return attenuation_; }
  int32_t Number() const { return number_; }
  void SetNumber(int32_t number) { number_ = number; }
  int32_t LightColor() const { return lightColor_; }
  void SetLightColor(int32_t colour) { lightColor_ = colour; }
  int32_t DrawingColor() const { return drawingColor_; }
  void SetDrawingColor(int32_t colour) { drawingColor_ = colour; }
  int32_t TextColor() const { return textColor_; }
  void SetTextColor(int32_t colour) { textColor_ = colour; }
  bool ActiveInDaytime() const { return daytime_ != 0; }
  void SetActiveInDaytime(bool on) { daytime_ = on ? 1 : 0; }

  // The settings record of the kind: the camera record for a camera, the
  // light record for the others.
  TevByteView KindSettings() const;
  // The box of the symbol by the kind (its extents, without the number).
  GeoBox SymbolBox() const;

  // -- TEV_ENTITY
  // The symbol and its number; nothing on a printed page.
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  // The symbol alone, in the pen the caller chose.
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The position goes with the base point and the direction turns with the
  // map, so a light rotated or mirrored with the building keeps its place
  // in it.
  void Transform(const GeoAffine2& map) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- its settings, by kind
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- TevSolidEntity: a light adds one light record; a camera nothing.
  void Render3D(TevRenderScene& scene) override;

  // -- TevCameraEntity
  bool IsCamera() const override { return kind_ == TEV_LIGHT_CAMERA; }
  TevCameraPose CameraPose() const override;
  int32_t CameraNumber() const override { return number_; }
  void SetCameraPose(const TevCameraPose& pose) override;
  TevCameraWindow* CameraWindow() const override;

  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

  // The stored fields after the common record. The settings offsets are
  // those of both records; which of them a kind moves is the kind's
  // (TevLightSettingsTaken).
  template <class Self, class V>
  static void Fields(Self& t, V& v) {
    using S = TevLightSettings;
    v(t.kind_, {});
    v(t.x_, {});
    v(t.y_, {});
    v(t.z_, {.setting = S::Height});
    v(t.lightColor_, {.setting = S::LightColor});
    v(t.intensity_, {.setting = S::Intensity});
    v(t.upward_, {.setting = S::UpwardAngle});
    v(t.attenuation_, {.setting = S::Attenuation});
    v(t.cone_, {.setting = S::SpotAperture});
    v(t.drawingColor_, {.setting = S::DrawingColor});
    v(t.daytime_, {.setting = S::ActiveInDaytime});
    v(t.number_, {.setting = S::NextNumber});
    v(t.roll_, {.setting = S::RollAngle});
    v(t.textColor_, {.setting = S::TextColor});
  }

 private:
  struct FromRecord {};
  TEV_LIGHT_SOURCE_ENTITY(TevDrawing* drawing, int32_t kind, FromRecord);
  // The symbol's corners turned by the direction about the position, from
  // a local rectangle whose x axis points along it.
  void TurnedBox(double x1, double y1, double x2, double y2, GeoPoint2 (&corners)[4]) const;

  int32_t kind_;
  double x_ = 0, y_ = 0, z_ = 0;
  int32_t lightColor_ = 7;
  double intensity_ = 1.0;
  double upward_ = 0;
  double attenuation_ = 1.0;
  double cone_ = 3.0;
  int32_t drawingColor_ = 4;
  uint8_t daytime_ = 0;
  int32_t number_ = 0;
  double roll_ = 0;
  int32_t textColor_ = 5;
};

// Whether the kind moves the settings field at that offset of its record:
// every kind its intensity, height, number, colours and daytime flag; a
// directed light also its upward angle and attenuation, a spot those and
// its cone, a camera its upward and roll angles. The direction, kept as
// the plan angle, goes with all but the point light.
bool TevLightSettingsTaken(int32_t kind, long offset);
bool TevLightTakesDirection(int32_t kind);

// Registers the kind (type 31, binary record only).
void TevRegisterLightSourceEntity();
