#pragma once
// Drawing a slab hole ("SHOLE"): the first click picks a slab, the next
// ones give the hole's corners inside that slab, and a click on the first
// corner closes the polygon. The closed hole joins the slab as its child in
// one undo step, and the mode ends.
#include <cstdint>
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_SLAB_ENTITY;
class TEV_SLAB_HOLE_ENTITY;
class TevEditTransaction;

class TEV_DRAW_SLAB_HOLE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_SLAB_HOLE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_SLAB_HOLE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The hole in the making, or null.
  const TEV_SLAB_HOLE_ENTITY* PendingHole() const { return hole_.get(); }
  // The slab the first click picked, while it is in the drawing.
  TEV_SLAB_ENTITY* PickedSlab() const;
  const GeoPoint2& LastFixedPoint() const { return lastFixed_; }

 private:
  TEV_SLAB_ENTITY* SlabAt(const GeoPoint2& point) const;
  bool ClosesPolygon(const GeoPoint2& point) const;
  void AddCorner();
  void Close();
  void OpenEdit();

  // Open from the start: a click may make a node.
  std::unique_ptr<TevEditTransaction> edit_;
  std::unique_ptr<TEV_SLAB_HOLE_ENTITY> hole_;
  int32_t slabHandle_ = 0;  // found again by handle: an undo may replace the slab
  GeoPoint2 lastFixed_{0, 0};
};

// Registers the mode with the mode factory (command 1052).
void TevRegisterSlabHoleMode();
