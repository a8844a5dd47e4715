// The view's tests do not link the element and structure kinds: their
// stand-in entities (mode_test_support.h and the tests' own) take node
// lists and pick groups from bare records of the kinds they stand for.
#include "tests/support/stand_in_kinds.h"
#include "annotation/annotation_kinds.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TevKindsEnvironment([] {
  TevRegisterAnnotationKinds();
}));

}  // namespace
