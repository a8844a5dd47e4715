#include "tools/image_set.h"

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_transfer.h"
#include "model/entity_walk.h"
#include "view/graph_window.h"

TevImageSet::TevImageSet() = default;
TevImageSet::~TevImageSet() = default;

void TevImageSet::Take(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& chosen) {
  drawing_ = &drawing;
  chosen_.clear();
  for (const TEV_ENTITY* entity : chosen) chosen_.push_back(entity->handle);
  images_.reset();
}

std::vector<const TEV_ENTITY*> TevImageSet::Sources() const {
  std::vector<const TEV_ENTITY*> sources;
  if (!drawing_) return sources;
  for (int32_t handle : chosen_)
    if (const TEV_ENTITY* entity = drawing_->GetEntityById(handle)) sources.push_back(entity);
  return sources;
}

void TevImageSet::Unselect(CTevGraphWindow& window) const {
  window.Screen().BeginDraw();
  for (const TEV_ENTITY* source : Sources())
    if (TEV_ENTITY* entity = window.Drawing().GetEntityById(source->handle); entity && entity->Selected())
      entity->Deselect(true);
  window.Screen().EndDraw();
}

void TevImageSet::Show(const GeoAffine2& map) {
  images_ = std::make_unique<TevDrawing>();
  TevEntityTransfer(*images_, map).Run(Sources());
}

void TevImageSet::DrawImages(TevDrawingView& out) const {
  if (!images_) return;
  for (TEV_ENTITY* image : TevEntities(images_->Entities())) image->DrawGeometry(out);
}

std::vector<TEV_ENTITY*> TevImageSet::Commit(const GeoAffine2& map, int message, bool eraseSelection) {
  images_.reset();
  if (!drawing_) return {};
  TevDrawing& drawing = *drawing_;
  std::vector<const TEV_ENTITY*> sources = Sources();
  TevEditTransaction edit(drawing, message);
  edit.RecordEvenIfEmpty();  // a command given whose every image stood there is still one to undo
  std::vector<TEV_ENTITY*> added;
  if (eraseSelection) {
    // The selection goes first: an image on its own original is no
    // duplicate. It is copied out beforehand, its links as they were.
    TevDrawing kept;
    TevEntityTransfer(kept, GeoAffine2()).Run(sources);
    std::vector<const TEV_ENTITY*> copies;
    for (TEV_ENTITY* copy : TevEntities(kept.Entities())) copies.push_back(copy);
    for (const TEV_ENTITY* source : sources) {
      TEV_ENTITY* entity = drawing.GetEntityById(source->handle);
      if (!entity) continue;
      if (entity->Selected()) entity->Deselect(false);
      edit.Erase(*entity);
    }
    added = TevEntityTransfer(drawing, map, &edit).Run(copies);
    edit.PurgeUnusedNodes();
  } else {
    for (const TEV_ENTITY* source : sources)
      if (TEV_ENTITY* entity = drawing.GetEntityById(source->handle); entity && entity->Selected())
        entity->Deselect(false);
    added = TevEntityTransfer(drawing, map, &edit).Run(sources);
  }
  edit.Commit();
  chosen_.clear();
  return added;
}
