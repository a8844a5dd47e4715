// A 3D window's link to its camera, and the move tool's camera keys on a
// real camera: the window finds its camera by handle at each use, so the
// copy an undo puts in place is still its camera; a change of the camera
// tells the window to drop its scene; an erased or undone camera, a closed
// window and a dropped drawing leave no link behind on either side.
#include "scene/camera_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/interactive_update.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/undo_action.h"
#include "scene/light_source_entity.h"
#include "tests/scene/world_clicks.h"
#include "tests/view/mode_test_support.h"
#include "tools/move_mode.h"
#include "view/mode_factory.h"

namespace {

struct CountingView final : TevCameraWindow {
  void Regenerate(int flag) override {
    flags.push_back(flag);
    interactive.push_back(TevInteractiveUpdate());
  }
  void DropKeptScene() override { ++drops; }
  std::vector<int> flags;
  std::vector<bool> interactive;
  int drops = 0;
};

class CameraLinkTest : public ModeTest {
 protected:
  CameraLinkTest() {
    TevRegisterMoveMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~CameraLinkTest() override { TevUnregisterModeClass("TEV_MOVE_MODE"); }

  // A camera placed as the placing mode places it: one undo step.
  TEV_LIGHT_SOURCE_ENTITY* PlaceCamera(double x, double y, int32_t kind = TEV_LIGHT_CAMERA) {
    auto* camera = new TEV_LIGHT_SOURCE_ENTITY(&drawing_, kind);
    camera->SetPosition({x, y});
    camera->SetPointXY(0, x, y);
    camera->SetHeight(1.5);
    camera->SetPlanAngle(0);
    camera->AssignHandle();
    camera->ComputeExtents();
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_CREATE);
    edit.Add(camera);
    edit.Commit();
    return camera;
  }
  TEV_LIGHT_SOURCE_ENTITY* Find(int32_t handle) {
    return dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(drawing_.GetEntityById(handle));
  }
};

}  // namespace

TEST_F(CameraLinkTest, OneWindowToACameraFoundByHandle) {
  TEV_LIGHT_SOURCE_ENTITY* camera = PlaceCamera(20, 20);
  TEV_LIGHT_SOURCE_ENTITY* lamp = PlaceCamera(40, 20, TEV_LIGHT_POINT);
  CountingView first, second;
  TevCameraLink a(first), b(second);
  EXPECT_FALSE(a.Link(drawing_, lamp->handle)) << "a lamp is no camera";
  EXPECT_FALSE(a.Link(drawing_, 999)) << "nothing there";
  ASSERT_TRUE(a.Link(drawing_, camera->handle));
  EXPECT_EQ(camera->CameraWindow(), &first);
  EXPECT_EQ(a.Camera(), camera);
  ASSERT_TRUE(b.Link(drawing_, camera->handle));
  EXPECT_EQ(camera->CameraWindow(), &second) << "one window to a camera";
  EXPECT_FALSE(a.Linked());
  {
    CountingView closing;
    TevCameraLink c(closing);
    c.Link(drawing_, camera->handle);
    EXPECT_EQ(camera->CameraWindow(), &closing);
  }
  EXPECT_EQ(camera->CameraWindow(), nullptr) << "the window closed: no camera finds it";
  EXPECT_FALSE(b.Linked()) << "it took the camera from the second";
  std::unique_ptr<TEV_ENTITY> copy(camera->Clone());
  EXPECT_EQ(copy->drawing, camera->drawing);
}

// A change of the camera drops the window's scene; an undo puts a copy of
// the camera in place, which is still its camera; a camera undone away
// ends the link and is found by nobody afterwards.
TEST_F(CameraLinkTest, ChangesOfTheCameraReachTheWindowAndAnUndoneCameraEndsTheLink) {
  TEV_LIGHT_SOURCE_ENTITY* camera = PlaceCamera(20, 20);
  int32_t handle = camera->handle;
  PlaceCamera(40, 40);
  CountingView view;
  TevCameraLink link(view);
  ASSERT_TRUE(link.Link(drawing_, handle));
  {
    TevEditTransaction edit(drawing_);
    edit.Change(*camera);
    camera->Move(5, 0);
    edit.Commit();
  }
  EXPECT_EQ(view.drops, 1);
  Window().Document().Undo();
  EXPECT_EQ(view.drops, 2);
  ASSERT_TRUE(link.Linked());
  ASSERT_NE(link.Camera(), nullptr);
  EXPECT_EQ(link.Camera()->Position().x, 20) << "the copy in place";
  EXPECT_EQ(link.Camera()->CameraWindow(), &view);

  {
    TevEditTransaction other(drawing_);
    TEV_ENTITY* far = nullptr;
    for (TEV_LIGHT_SOURCE_ENTITY* e : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(drawing_.Entities()))
      if (e->handle != handle) far = e;
    other.Change(*far);
    far->Move(1, 1);
    other.Commit();
  }
  EXPECT_EQ(view.drops, 2) << "another camera's change is not its camera's";

  Window().Document().Undo();  // the other camera's move
  Window().Document().Undo();  // the other camera
  Window().Document().Undo();  // this camera
  EXPECT_EQ(Find(handle), nullptr);
  EXPECT_FALSE(link.Linked());
  EXPECT_EQ(link.Camera(), nullptr);
  Window().Document().Redo();
  ASSERT_NE(Find(handle), nullptr);
  EXPECT_EQ(Find(handle)->CameraWindow(), nullptr) << "the link is not made again";
}

// The drawing goes before the window: the link lets it go.
TEST_F(CameraLinkTest, ADrawingDroppedBeforeItsWindowLeavesNoLink) {
  CountingView view;
  TevCameraLink link(view);
  {
    auto drawing = std::make_unique<TevDrawing>();
    auto* camera = new TEV_LIGHT_SOURCE_ENTITY(drawing.get(), TEV_LIGHT_CAMERA);
    camera->AssignHandle();
    drawing->AddEntity(camera);
    ASSERT_TRUE(link.Link(*drawing, camera->handle));
  }
  EXPECT_FALSE(link.Linked());
  EXPECT_EQ(link.Camera(), nullptr);
  link.Unlink();
}

// The move tool's keys turn and raise a real camera during a drag and
// render its window at each step; the cancel puts the camera back.
TEST_F(CameraLinkTest, TheMoveToolsKeysActOnARealCamera) {
  TEV_LIGHT_SOURCE_ENTITY* camera = PlaceCamera(20, 20);
  int32_t handle = camera->handle;
  CountingView view;
  TevCameraLink link(view);
  ASSERT_TRUE(link.Link(drawing_, handle));
  camera->Select();
  std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_MOVE, Window());
  auto* move = dynamic_cast<TEV_MOVE_MODE*>(mode.get());
  ASSERT_NE(move, nullptr);
  Window().Modes().Start(std::move(mode));
  Play(TevSceneAt("r", 95, 45) + TevSceneClick(20, 20));
  ASSERT_TRUE(move->CameraCase());
  Play(TevSceneAt("m", 25, 20));
  ASSERT_EQ(view.flags, std::vector<int>{0});
  EXPECT_EQ(view.interactive, std::vector<bool>{true});

  const struct {
    int key;
    double height, roll, direction, upward;
  } keys[] = {{33, 1.7, 0, 0, 0}, {34, 1.5, 0, 0, 0}, {35, 1.5, 358, 0, 0}, {37, 1.5, 358, 2, 0},
              {38, 1.5, 358, 2, 2}, {40, 1.5, 358, 2, 0}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    size_t renders = view.flags.size();
    Play("d " + std::to_string(k.key));
    EXPECT_NEAR(camera->Height(), k.height, 1e-12);
    EXPECT_NEAR(camera->RollAngle(), k.roll, 1e-12);
    EXPECT_NEAR(camera->planAngle, k.direction, 1e-12);
    EXPECT_NEAR(camera->UpwardAngle(), k.upward, 1e-12);
    EXPECT_EQ(view.flags.size(), renders + 1);
  }
  Play("r 30 30;");
  TEV_LIGHT_SOURCE_ENTITY* back = Find(handle);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Height(), 1.5) << "cancel puts the camera back";
  EXPECT_EQ(back->planAngle, 0);
  EXPECT_EQ(back->Position().x, 20);
  EXPECT_EQ(back->CameraWindow(), &view) << "still its window's camera";
}
