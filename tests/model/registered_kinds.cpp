// The model's tests run with the program's kinds registered, as the program
// does at start; the stand-ins of model_doubles.h take their node lists,
// pick groups and names from the records of the kinds they stand for.
#include "tests/support/stand_in_kinds.h"
#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"
#include "scene/scene_kinds.h"
#include "stairs_roofs/stairs_roofs_kinds.h"
#include "structure/structure_kinds.h"
#include "stairs_roofs/stairs_roofs_kinds.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TevKindsEnvironment([] {
  TevRegisterAnnotationKinds();
  TevRegisterElementKinds();
  TevRegisterStructureKinds();
  TevRegisterSceneKinds();
  TevRegisterStairsRoofsKinds();
}));

}  // namespace
