#pragma once
// A library object in a small perspective view on an owner-drawn button:
// the visible edges of its faces seen from a camera on a sphere round the
// object, fitted to the button; an object without faces in plan from its
// lines, circles and arcs. The camera turns in steps of 5 degrees, and the
// object keeps its size while it turns. The library settings dialog shows
// a page of six and the chosen object in a larger one.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "model/library_data.h"
#include "platform/dialog_window.h"

// The turning directions: polar angle up and down, azimuth up and down.
enum : int {
  TEV_LIBRARY_TURN_UP = 1,
  TEV_LIBRARY_TURN_DOWN = 2,
  TEV_LIBRARY_TURN_LEFT = 3,
  TEV_LIBRARY_TURN_RIGHT = 4,
};

class CTevLibraryPreviewButton : public TevOwnerDraw {
 public:
  CTevLibraryPreviewButton() = default;
  ~CTevLibraryPreviewButton() override = default;
  CTevLibraryPreviewButton(const CTevLibraryPreviewButton&) = delete;
  CTevLibraryPreviewButton& operator=(const CTevLibraryPreviewButton&) = delete;

  // Draws the control from now on; the drawing area is its size less 6
  // pixels.
  void Attach(TevDialogWindow& dialog, int controlId);
  // Shows the object (the button keeps it), fitted, seen from the south
  // east and above; null clears the button.
  void SetLibrary(std::unique_ptr<TevLibraryData> record);
  void Clear();
  // One step of 5 degrees in the direction; the scale stays.
  void RotateView(int direction);
  void Select();
  void Deselect();
  void SetColor(int32_t colorIndex);
  void EnableFrame(bool on) { frameEnabled_ = on; }

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

  const TevLibraryData* Record() const { return record_.get(); }
  bool Selected() const { return selected_; }
  const GeoSpherical& View() const { return view_; }
  double Scale() const { return scale_; }
  // The projected visible face edges, fitted, in pixels from the drawing
  // area's lower left corner.
  const std::vector<GeoSegment2>& Segments() const { return segments_; }
  double DrawingWidth() const { return drawingWidth_; }
  double DrawingHeight() const { return drawingHeight_; }
  void SetDrawingArea(int width, int height) { width_ = width, height_ = height; }

  // Projects the faces for the current view (TevDrawLibraryPreview).
  void Project();

 private:
  double FitScale();
  void NormalizeView();
  void Redraw();

  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  bool frameEnabled_ = true;
  GeoSpherical view_{1, 0, 0};
  int width_ = 1, height_ = 1;
  int32_t color_ = 500;
  double drawingWidth_ = 0, drawingHeight_ = 0;
  double scale_ = 1;
  bool selected_ = false;
  bool fitPending_ = true;
  std::unique_ptr<TevLibraryData> record_;
  std::vector<GeoSegment2> segments_;
};

// The preview's projection of its object's faces (the button's Project).
void TevDrawLibraryPreview(CTevLibraryPreviewButton& button);
