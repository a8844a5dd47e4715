/*
 * Builds a stair inside the caller's edit. A spiral needs one node at its centre and returns
 * early; the other types turn template corners into nodes, nodes into edges, and edges into the
 * stair's parents, before the outline and steps are laid out from them.
 */
#include "stairs_roofs/stair_placement.h"

#include <vector>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_template.h"

TEV_STAIR_ENTITY* TevPlaceStair(TevEditTransaction& edit, const TevStairPlacement& placement) {
  TevDrawing& drawing = edit.Drawing();
  auto* stair = new TEV_STAIR_ENTITY(&drawing);
  stair->AssignHandle();
  if (stair->stairType == TEV_STAIR_SPIRAL) {
    stair->SetPlanAngle(placement.startAngle);
    stair->SetPointXY(0, placement.at.x, placement.at.y);
    stair->mirrored = placement.mirrorX ? 1 : 0;
    stair->AddNode(drawing.FindOrAddNode(placement.at.x, placement.at.y), false);
    edit.Add(stair);
    stair->RelinkNodes();
    return stair;
  }
  TevStairTemplate t = TevStairTemplateOf(TevGS().Stair(), stair->stairType, placement.referenceCorner,
                                          placement.mirrorX, placement.mirrorY);
  // Nothing has entered the edit yet, so deleting the stair is enough.
  if (t.corners.empty()) {
    delete stair;
    return nullptr;
  }
  std::vector<TEV_NODE*> nodes;
  for (const GeoPoint2& c : t.corners) nodes.push_back(drawing.FindOrAddNode(c.x + placement.at.x, c.y + placement.at.y));
  for (size_t i = 0; i < t.edges.size(); ++i) {
    auto [a, b] = t.edges[i];
    auto* edge = new TEV_STAIR_EDGE_ENTITY(&drawing, t.kinds[i], t.flights[i]);
    // The edge takes the node's own position, not the corner's, so that it agrees with a node that
    // was already there.
    edge->SetPointXY(0, nodes[a]->x, nodes[a]->y);
    edge->SetPointXY(1, nodes[b]->x, nodes[b]->y);
    edge->nodeIds[0] = nodes[a]->number;
    edge->nodeIds[1] = nodes[b]->number;
    edge->AssignHandle();
    edit.Add(edge);
    edge->RelinkNodes();
    edge->UpdateFromNodes();
    stair->AddParent(edge, true);
  }
  // Mirroring about both axes is a half turn and keeps the orientation, so only one mirroring sets
  // the flag.
  stair->mirrored = placement.mirrorX != placement.mirrorY ? 1 : 0;
  stair->mirroredLeftRight = placement.mirrorY ? 1 : 0;
  stair->RelinkNodes();
  stair->RebuildOutline();
  edit.Add(stair);
  stair->UpdateFromRelated();
  stair->Regenerate();
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) edge->RebuildOutline();
  return stair;
}
