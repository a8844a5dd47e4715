/*
 * Runs the registrations of four entity kinds one after another, the stair edge before the stair
 * that uses it.
 */
#include "stairs_roofs/stairs_roofs_kinds.h"

#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"

void TevRegisterStairsRoofsKinds() {
  TevRegisterStairEdgeEntity();
  TevRegisterStairEntity();
  TevRegisterRoofEntity();
  TevRegisterRoofPlaneEntity();
}
