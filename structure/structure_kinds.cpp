/*
 * Forwards to the registration function of each structural member, through one entry point for
 * entity kinds and another for modes; neither calls the other, so a caller needs both to get both.
 */
#include "structure/structure_kinds.h"

#include "structure/axis_draw_mode.h"
#include "structure/axis_entity.h"
#include "structure/beam_draw_mode.h"
#include "structure/beam_entity.h"
#include "structure/column_draw_mode.h"
#include "structure/column_entity.h"
#include "structure/foundation_draw_mode.h"
#include "structure/foundation_eccentricity_mode.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"
#include "structure/singular_foundation_entity.h"
#include "structure/singular_foundation_mode.h"
#include "structure/slab_transform_mode.h"

void TevRegisterStructureKinds() {
  TevRegisterColumnEntity();
  TevRegisterBeamEntity();
  TevRegisterFoundationEntity();
  TevRegisterSingularFoundationEntity();
  TevRegisterAxisEntity();
  TevRegisterLoadEntity();
}

// The lists differ: loads have a kind but no mode here, while foundation eccentricity and slab
// transform are modes without a kind above.
void TevRegisterStructureModes() {
  TevRegisterColumnDrawMode();
  TevRegisterBeamDrawMode();
  TevRegisterFoundationDrawMode();
  TevRegisterFoundationEccentricityMode();
  TevRegisterSingularFoundationMode();
  TevRegisterAxisDrawMode();
  TevRegisterSlabTransformMode();
}
