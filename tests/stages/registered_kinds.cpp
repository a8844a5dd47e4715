// The stage tests run with the program's kinds registered, as the
// program does at start.
#include "tests/support/stand_in_kinds.h"
#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"
#include "structure/structure_kinds.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TevKindsEnvironment([] {
  TevRegisterAnnotationKinds();
  TevRegisterElementKinds();
  TevRegisterStructureKinds();
}));

}  // namespace
