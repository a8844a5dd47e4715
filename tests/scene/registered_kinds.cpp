// The scene's tests run with the lights and the annotation kinds
// registered, as the program does at start, and stand-ins for the rest.
#include "tests/support/stand_in_kinds.h"
#include "annotation/annotation_kinds.h"
#include "scene/scene_kinds.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TevKindsEnvironment([] {
  TevRegisterAnnotationKinds();
  TevRegisterSceneKinds();
}));

}  // namespace
