/*
 * Builds, copies and detaches an axis, and moves its settings to and from the current general
 * settings. Both ways of making one here start from the Bare constructor, which sets type, fonts,
 * line types and layers; the public constructor then adds two points and applies the settings,
 * while Clone fills the bare axis from its source. Storing and applying settings walk the same
 * Fields list, so the two directions cover the same fields.
 */
#include "structure/axis_entity.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/layer_table.h"
#include "model/node.h"
#include "model/program_settings.h"

namespace {
constexpr int kAxisLayer = 43000, kAxisCircleLayer = 43001, kAxisLabelLayer = 43002, kAxisInfoLayer = 43003,
              kAxisInnerLayer = 43004;
}  // namespace

TevByteView TevAxisSettingsView() { return TevGS().Axis(); }

TEV_AXIS_ENTITY::TEV_AXIS_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_AXIS);
  TevInitLogFont(&labelFont);
  TevInitLogFont(&infoFont);
  lineIn = lineOut = TevFieldIO<const DxfLineType*>::FromName("CONTINUOUS");
  LookUpLayers();
}

TEV_AXIS_ENTITY::TEV_AXIS_ENTITY(TevDrawing* owner) : TEV_AXIS_ENTITY(owner, Bare{}) {
  AddPoints(2);
  ApplyCurrentSettings();
}

void TEV_AXIS_ENTITY::LookUpLayers() {
  // Without a drawing there is no layer table to ask, and the layer numbers keep their initial
  // values.
  if (!drawing) return;
  const TevLayerTable& layers = drawing->Layers();
  layer = layers.FindByStringId(kAxisLayer);
  circleLayer = layers.FindByStringId(kAxisCircleLayer);
  labelTextLayer = layers.FindByStringId(kAxisLabelLayer);
  infoTextLayer = layers.FindByStringId(kAxisInfoLayer);
  innerLineLayer = layers.FindByStringId(kAxisInnerLayer);
}

TEV_ENTITY* TEV_AXIS_ENTITY::Clone() const {
  auto* copy = new TEV_AXIS_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The split points and layer numbers are not in the Fields list, so they are copied by hand; a
  // new unstored field needs the same.
  copy->innerStart = innerStart;
  copy->innerEnd = innerEnd;
  copy->circleLayer = circleLayer;
  copy->labelTextLayer = labelTextLayer;
  copy->infoTextLayer = infoTextLayer;
  copy->innerLineLayer = innerLineLayer;
  // The copied points already hold the lengthening: applying it again at
  // the next rebuild would grow the copy.
  copy->appliedLeftDelta = leftDelta;
  copy->appliedRightDelta = rightDelta;
  return copy;
}

void TEV_AXIS_ENTITY::StoreAsCurrentSettings() {
  TevSettingsFieldStore store(TevAxisSettingsView());
  Fields(*this, store);
}

void TEV_AXIS_ENTITY::ApplyCurrentSettings() {
  TevSettingsFieldApply apply(TevAxisSettingsView());
  Fields(*this, apply);
}

TEV_AXIS_ENTITY::~TEV_AXIS_ENTITY() = default;

void TEV_AXIS_ENTITY::DetachFromNodes() {
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i) {
    TEV_NODE* node = GetNode(i);
    // An id with no node behind it is skipped, so the remaining nodes are still released.
    if (!node) continue;
    node->ClearDefiningEntities();
    node->Detach(this);
  }
}
