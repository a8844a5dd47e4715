#pragma once
// The drawing area of the polygon column editor (control 1000): the
// section's points in the stored frame, the view that maps them to pixels,
// the zoom stack and what the mouse is doing. It draws into a picture of
// its own, which the control shows, so the inverted cross-hair and rubber
// bands come off again exactly as they went on.
#include <array>
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"
#include "platform/owner_draw.h"
#include "structure/poly_edit_pixels.h"

enum : int {
  TEV_IDC_POLY_AREA = 1000,
  TEV_IDC_POLY_STATUS = 1005,
  TEV_IDC_POLY_X = 1006,
  TEV_IDC_POLY_Y = 1007,
  TEV_IDC_POLY_HSCROLL = 1016,
  TEV_IDC_POLY_VSCROLL = 1017,
};
// Cursors of the area.
enum : int { TEV_CURSOR_POLY_POINT = 24010, TEV_CURSOR_POLY_ZOOM = 24030, TEV_CURSOR_POLY_ON_POINT = 24260 };
// Status texts.
enum : int {
  TEV_STR_POLY_PICK_ORIGIN = 20670,    // "Yeni orijin noktasını işaretleyin."
  TEV_STR_POLY_ZOOM_IN_LIMIT = 20680,  // "Daha fazla büyütülemiyor."
  TEV_STR_POLY_ZOOM_OUT_LIMIT = 20690, // "Daha fazla küçültülemiyor."
  TEV_STR_POLY_GRID_DENSE = 20700,     // "Izgara çok yoğun."
};

// What a left click in the area does.
enum class TevPolyEditState : int32_t { kEdit = 0, kZoomPick = 1, kOriginPick = 2 };

// A point turned counter-clockwise about the origin.
GeoPoint2 TevPolyEditTurn(const GeoPoint2& p, double degrees);

struct TevPolyEditPixel {
  int64_t x = 0, y = 0;
};

class CPolyEditButton : public TevOwnerDraw {
 public:
  static constexpr int kZoomLevels = 4;

  // Takes the control's window, from whose control 1000 it takes its size.
  void Attach(TevDialogWindow& window);
  // The picture's size and the centre with it.
  void Resize(int width, int height);
  // Level 0, 100 pixels a metre, the plan origin in the middle.
  void ResetView();

  // -- The mapping between stored coordinates and pixels.
  TevPolyEditPixel ToScreen(const GeoPoint2& stored) const { return ToScreenInFrame(stored, minorAxis_); }
  TevPolyEditPixel ToScreenInFrame(const GeoPoint2& stored, bool minorFrame) const;
  GeoPoint2 FromScreen(double px, double py) const;

  // Paints the whole area into the picture and has the control show it.
  void Redraw();

  // -- The mouse, as the control hears it.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnLButtonDblClk(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnRButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnMouseMove(TevDialogWindow& dialog, const TevMouse& mouse) override;
  int CursorShape() const override { return cursor_; }

  // -- The dialog's buttons.
  // A click at the cursor point set to (x, y) unsnapped; only while
  // editing points or picking the origin.
  void Apply(double x, double y);
  void ZoomIn();
  void ZoomOut();
  // Fits the points into 75 % of the area, centred. Points on one line,
  // one point or none keep the view finite.
  void Fit();
  void StartOriginPick();
  // A scroll bar's new position (0 to 100, 50 at rest).
  void Pan(bool vertical, int position);
  // Switches the stored frame, the section keeping its place on screen.
  void ToggleMinorAxis();
  // A new minor-axis angle; the section keeps its place on screen.
  void ChangeAngle(double degrees);
  void SetGridSpacing(double x, double y);
  void SetGridShown(bool shown);
  void SetGridLock(bool locked) { gridLock_ = locked; }

  // -- The section and the settings kept with it.
  // The points in list order, in the stored frame.
  std::vector<GeoPoint2> Points() const;
  // Replaces the points; no point is dragged any more.
  void SetPoints(const std::vector<GeoPoint2>& points);
  bool MinorAxis() const { return minorAxis_; }
  // Sets the flag without turning the points (a definition read whole).
  void SetMinorAxis(bool set) { minorAxis_ = set; }
  double Angle() const { return angle_; }
  void SetAngle(double degrees) { angle_ = degrees; }
  bool GridLock() const { return gridLock_; }
  bool GridShown() const { return gridShown_; }
  double GridX() const { return gridX_; }
  double GridY() const { return gridY_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // -- The view and the interaction, as they stand.
  double Scale() const { return scale_; }
  TevPolyEditPixel Origin() const { return origin_; }
  TevPolyEditPixel Centre() const { return centre_; }
  int Level() const { return level_; }
  TevPolyEditState State() const { return state_; }
  GeoPoint2 CursorPoint() const { return cursorPoint_; }
  // The index of the dragged point, or -1.
  int Dragged() const { return dragged_; }
  const TevImage& Picture() const { return pixels_.Image(); }

 private:
  struct ZoomEntry {
    int32_t x = 0, y = 0;
    double factor = 1;
  };
  struct PolyPoint {
    GeoPoint2 at;
    GeoPoint2 saved;
  };

  void LeftDown(int px, int py);
  void PickPoint();
  void DropPoint();
  void ZoomAbout(int px, int py);
  void MoveOrigin();
  void FitOnce();
  void TurnPoints(double degrees);
  void SnapToGrid(GeoPoint2& p) const;
  // The nearest point within the pick radius, other than skip; -1 for none.
  int NearestPoint(const GeoPoint2& at, int skip) const;
  int Previous(int i) const;
  int Next(int i) const;
  void Line(const GeoPoint2& a, const GeoPoint2& b, uint32_t colour, bool minorFrame);
  void DrawAxes();
  void DrawGrid();
  void DrawSection();
  void ShowCrossHair();
  void HideCrossHair();
  void InvertCrossHair(const GeoPoint2& at);
  void InvertRubberBand();
  void EraseDragged();
  double SweepReach() const;
  void Show();
  void ShowStatus(int textId);
  void ShowCursorPoint();
  void CentreScrollBars();

  TevDialogWindow* window_ = nullptr;
  TevPolyEditPixels pixels_;
  int cursor_ = TEV_CURSOR_POLY_POINT;
  double angle_ = 0;
  TevPolyEditPixel baseOrigin_, origin_, centre_;
  double scale_ = 100;
  std::array<ZoomEntry, 5> zoom_{};
  int level_ = 0;
  TevPolyEditState state_ = TevPolyEditState::kEdit;
  bool minorAxis_ = false;
  double gridX_ = 0.2, gridY_ = 0.2;
  GeoPoint2 cursorPoint_{0, 0};
  bool gridLock_ = false;
  bool gridShown_ = true;
  bool repainted_ = false;
  bool modified_ = false;
  int dragged_ = -1;
  std::vector<PolyPoint> points_;
  // Where the cross-hair is on the picture now, if it is.
  bool crossHairShown_ = false;
  GeoPoint2 crossHairAt_{0, 0};
};
