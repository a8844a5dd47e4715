#pragma once
// The images of a selection under a map of the plan, shared by the mirror
// and the scale: while the map follows the cursor the images stand in a
// drawing of their own, so that showing them touches nothing of the
// drawing; the commit carries the selection itself by the final map.
// Images are copies through TevEntityTransfer (model/entity_transfer.h):
// new handles, links inside the selection renumbered, links outside it
// dropped, an image on an equal entity refused by its kind's rule.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geo_affine.h"

class CTevGraphWindow;
class TEV_ENTITY;
class TevDrawing;
class TevDrawingView;

class TevImageSet {
 public:
  TevImageSet();
  ~TevImageSet();

  // The entities of the drawing to map, by handle, in the order given.
  void Take(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& chosen);
  bool Empty() const { return chosen_.empty(); }
  // The chosen entities still in the drawing, in the order given.
  std::vector<const TEV_ENTITY*> Sources() const;

  // The chosen entities taken out of the window's selection, redrawn: the
  // mode ends without a change.
  void Unselect(CTevGraphWindow& window) const;

  // The images under the map, made again from the selection, so that no
  // rounding gathers however often the map changes.
  void Show(const GeoAffine2& map);
  // Their bare geometry, as the inverted feedback draws it.
  void DrawImages(TevDrawingView& out) const;
  bool Shown() const { return images_ != nullptr; }
  void Drop() { images_.reset(); }

  // The images added to the drawing as one undo step with the message,
  // the selection erased first when asked (so that no image is refused as
  // a duplicate of what it replaces). Returns the images added.
  std::vector<TEV_ENTITY*> Commit(const GeoAffine2& map, int message, bool eraseSelection);

 private:
  TevDrawing* drawing_ = nullptr;
  std::vector<int32_t> chosen_;
  std::unique_ptr<TevDrawing> images_;
};
