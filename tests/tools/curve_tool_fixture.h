#pragma once
// The window the tests of the curve tools (trim, extend, break, fillet,
// chamfer) click in: the view tests' window zoomed to their figures, no
// capture to nodes or grid, every tool registered; each case starts from
// an empty drawing with no undo steps.
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

class CurveToolTest : public ModeTest {
 protected:
  CurveToolTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    // About 3 pixels a metre: the pick aperture stays well under the
    // distances of the figures.
    w.Viewport().ZoomWindow(-12, -7, 18, 8);
    w.Paint(canvas_);
    canvas_.Clear();
  }
  // Every entity and node gone, no undo steps.
  void ClearDrawing() {
    while (ListCount(drawing_.Entities()) > 0) {
      auto* e = static_cast<TEV_ENTITY*>(drawing_.Entities()->head->item);
      drawing_.RemoveEntity(e);
      delete e;
    }
    drawing_.PurgeFreeNodes();
    drawing_.UndoList().Clear();
  }
  void Start(int command) { Window().Modes().Start(TevCreateCommandMode(command, Window())); }
  bool Idle() { return Window().Modes().Main() == Window().Modes().Default(); }
};
