/*
 * Turns drawing calls into entities of the target drawing and lists them in added_ in the order
 * they were made. Lines, arcs, circles, texts and hatches come from the entity factories;
 * polylines are broken down into AddLine calls, and a plain hatch is a region without holes.
 * AddEntityCopy goes round the factories and does the joining steps itself.
 */
#include "annotation/line_entity_target.h"

#include <algorithm>
#include <memory>

#include "annotation/entity_factories.h"
#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_lookup.h"
#include "model/layer_table.h"
#include "view/text_record.h"
#include "view/transfer_target.h"

void TevLineEntityTarget::AddLine(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& p1,
                                  const GeoPoint2& p2) {
  TEV_LINE_ENTITY* line = TevNewLineEntity(target_, layer, colorIndex, lineType, p1, p2);
  // An empty name means no line type: whatever the new line holds after the factory is replaced by
  // null.
  if (lineType.empty()) line->SetLineType(nullptr);
  added_.push_back(line);
}

void TevLineEntityTarget::AddPolyline(int layer, int colorIndex, const std::string& lineType,
                                      const std::vector<GeoPoint2>& points, bool closed) {
  // Starting at 1 makes lists of no points or one point draw nothing.
  for (size_t i = 1; i < points.size(); ++i) AddLine(layer, colorIndex, lineType, points[i - 1], points[i]);
  // Two points are not closed, as the closing line would only run back over the first. Four closed
  // points give four lines.
  if (closed && points.size() > 2) AddLine(layer, colorIndex, lineType, points.back(), points.front());
}

void TevLineEntityTarget::AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) {
  AddHatchRegion(fill, points, {});
}

void TevLineEntityTarget::AddHatchRegion(const TevHatchFill& fill, const std::vector<GeoPoint2>& points,
                                         const std::vector<std::vector<GeoPoint2>>& holes) {
  TEV_ENTITY* entity = TevNewHatchEntityFromPoints(target_, points.data(), static_cast<int>(points.size()),
                                                   fill.pattern, fill.colorIndex, fill.layer);
  auto* hatch = static_cast<TEV_HATCH_ENTITY*>(entity);
  if (!hatch) return;
  hatch->background = fill.backgroundIndex;
  for (const std::vector<GeoPoint2>& hole : holes) hatch->storedLoops.push_back({hole});
  // The background and holes are set after the factory call, so the hatch is regenerated once they
  // are in place.
  hatch->MarkForRegeneration();
  hatch->Regenerate();
  added_.push_back(hatch);
}

void TevLineEntityTarget::AddArc(int layer, int colorIndex, const std::string& lineType, const GeoArc& arc) {
  TEV_ENTITY* entity = TevNewArcEntity(target_, layer, colorIndex, lineType, arc);
  if (!entity) return;  // no sweep to keep
  if (lineType.empty()) static_cast<TEV_ARC_ENTITY*>(entity)->SetLineType(nullptr);
  added_.push_back(entity);
}

void TevLineEntityTarget::AddCircle(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& centre,
                                    double radius) {
  TEV_ENTITY* entity = TevNewCircleEntity(target_, layer, colorIndex, lineType, centre, radius);
  if (lineType.empty()) static_cast<TEV_CIRCLE_ENTITY*>(entity)->SetLineType(nullptr);
  added_.push_back(entity);
}

void TevLineEntityTarget::AddText(int layer, const TevTextRecord& record, const std::string& text) {
  if (TEV_TEXT_ENTITY* entity = TevNewTextEntityOf(target_, layer, record, text)) added_.push_back(entity);
}

bool TevLineEntityTarget::AddEntityCopy(const TEV_ENTITY& entity) {
  TEV_ENTITY* copy = entity.Clone();
  // The owner changes first, so the handle, the adding and the rebuilding all run on an entity
  // that already names the target.
  TevSetEntityOwner(*copy, target_);
  copy->AssignHandle();
  target_.AddEntity(copy);
  copy->OnAdded();
  copy->RebuildOutline();
  copy->UpdateFromRelated();
  copy->Regenerate();
  added_.push_back(copy);
  return true;
}

void TevRegisterLineEntityTarget() {
  // A maker is registered, so every call starts with an empty added_. The target is held by
  // reference and has to outlive it.
  TevSetTransferTarget([](TevDrawing& target) { return std::make_unique<TevLineEntityTarget>(target); });
}
