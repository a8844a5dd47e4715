#pragma once
// A story for the fuzz entries to draw what they read into: the ground
// story of a project of its own, open in its window, holding the seed
// room (four walls under a slab with a hole, a door, the room's label and
// a dimension), the window a metre to ten pixels over the room. What the
// entry placed is then used as a user uses a story: regenerated, painted
// in both working modes, its bodies given to a section's face model and to
// both kinds of render scene, its last step undone and done again (the
// history redoes only the step undone last).
#include "core/view_mapping.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "output/solid_entity.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/seeds/seed_stories.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/window_document.h"

class TevFuzzRoomStory {
 public:
  TevFuzzRoomStory() : project_("FUZZ") {
    TevStory& story = *project_.GetStory(0);
    if (!story.OpenWindow(false)) __builtin_trap();
    window_ = windows_.WindowOf(story);
    if (!window_) __builtin_trap();
    TevDrawing& drawing = window_->Drawing();
    TevSeedRoomStory(drawing);
    window_->Document().Regenerate(drawing);
    DxfSetLimits(drawing.Document(), {-2, -2}, {8, 6});
    window_->Viewport().Resize(100, 80);
    window_->Viewport().StartAtLimits();
  }
  TevFuzzRoomStory(const TevFuzzRoomStory&) = delete;
  TevFuzzRoomStory& operator=(const TevFuzzRoomStory&) = delete;

  CTevGraphWindow& Window() { return *window_; }
  TevDrawing& Drawing() { return window_->Drawing(); }

  // Regenerates and paints in both working modes, builds the bodies in
  // 3D, then undoes the window's last step and does it again, painting
  // after each.
  void Use() {
    TevFuzzCanvas canvas;
    window_->Document().Regenerate(Drawing());
    window_->Paint(canvas);
    project_.ToggleWorkingMode();
    window_->Paint(canvas);
    project_.ToggleWorkingMode();
    Build3D();
    window_->Document().Undo();
    window_->Paint(canvas);
    window_->Document().Redo();
    window_->Paint(canvas);
  }

 private:
  // As the section and the 3D views collect the story's bodies.
  void Build3D() {
    TEV_FACE_MODEL model;
    for (TevSolidEntity* solid : TevEntitiesOf<TevSolidEntity>(Drawing().Entities())) {
      model.baseElevation = 0;
      solid->BuildMesh(model);
    }
    for (int kind : {TEV_RENDER_OPENGL, TEV_RENDER_RAY_CAST}) {
      TevRenderScene scene;
      scene.renderKind = kind;
      scene.NewObject();
      for (TevSolidEntity* solid : TevEntitiesOf<TevSolidEntity>(Drawing().Entities())) {
        scene.ClearCurrentGroup();
        scene.baseElevation = 0;
        solid->Render3D(scene);
      }
    }
  }

  TevStoryWindows windows_;
  TevProject project_;
  CTevGraphWindow* window_ = nullptr;
};
