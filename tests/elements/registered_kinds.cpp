// The element tests run with the kinds they link registered, as the program
// does at start, and stand-ins for the structural ones.
#include "tests/support/stand_in_kinds.h"
#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TevKindsEnvironment([] {
  TevRegisterAnnotationKinds();
  TevRegisterElementKinds();
}));

}  // namespace
