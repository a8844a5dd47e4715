#pragma once
// A preview of one drawing of a door or window symbol (plan, section or
// elevation) on an owner-drawn button: the symbol's lines fitted to the
// button with the extents rectangle around them, or (bitmap mode) the
// symbol's picture fitted to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "platform/dialog_window.h"

class TEV_DIB;

class CDrawableDIOButton : public TevOwnerDraw {
 public:
  CDrawableDIOButton();
  ~CDrawableDIOButton() override;
  CDrawableDIOButton(const CDrawableDIOButton&) = delete;
  CDrawableDIOButton& operator=(const CDrawableDIOButton&) = delete;

  void Attach(TevDialogWindow& dialog, int controlId);
  // The lines and the extents record {max x, max y, min x, min y} shown,
  // both owned by the caller; null clears them.
  void SetDrawing(const std::vector<GeoSegment2>* lines, const GeoBox* extent);
  // 1 the lines, 0 the picture.
  void SetMode(int mode) { mode_ = mode; }
  int Mode() const { return mode_; }
  void SetColor(int32_t colour) { colour_ = colour; }
  int32_t Color() const { return colour_; }
  // The picture of the symbol of that name (kapi.eski.dio shows kapi.bmp
  // of the WINDOW folder): none when the file is not there; a name without
  // a '.' leaves the picture as it was.
  void LoadBitmap(const std::string& symbolName);
  bool HasPicture() const { return picture_ != nullptr; }
  void Redraw();

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 private:
  void DrawLines(TevCanvas& canvas, const TevRect& client) const;

  const std::vector<GeoSegment2>* lines_ = nullptr;
  const GeoBox* extent_ = nullptr;
  int mode_ = 1;
  int32_t colour_ = 7;
  std::unique_ptr<TEV_DIB> picture_;
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
};
