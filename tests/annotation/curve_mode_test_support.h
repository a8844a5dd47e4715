#pragma once
// Shared by the tests of the line, arc and circle drawing modes: the view
// test's window (a metre a pixel, the world origin at the lower-left
// corner, pixel y = 50 - world y) with the modes registered, and clicks
// scripted at world points.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

class CurveModeTest : public ModeTest {
 protected:
  CurveModeTest() {
    TevRegisterAnnotationModes();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~CurveModeTest() override {
    for (const char* mode : {"TEV_DRAW_LINE", "TEV_DRAW_ARC", "TEV_DRAW_CIRCLE"}) TevUnregisterModeClass(mode);
  }

  template <class Mode>
  Mode& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* typed = dynamic_cast<Mode*>(mode.get());
    EXPECT_NE(typed, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *typed;
  }
  template <class Mode>
  bool Running() {
    return dynamic_cast<Mode*>(Window().Modes().Main()) != nullptr;
  }
  template <class Entity>
  std::vector<Entity*> All() {
    std::vector<Entity*> all;
    for (Entity* e : TevEntitiesOf<Entity>(drawing_.Entities())) all.push_back(e);
    return all;
  }
  int NodeCount() { return drawing_.Nodes()->count; }

  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
};
