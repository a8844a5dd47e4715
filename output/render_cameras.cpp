/*
 * Gathers the cameras a project offers, then writes a chosen one's pose into the 3D settings and
 * words its title. The choices borrow their pointers from the project's stories and own nothing.
 */
#include "output/render_cameras.h"

#include "core/messages.h"
#include "model/byte_block.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_scene.h"

std::vector<TevRenderCameraChoice> TevRenderCamerasOf(const TevProject& project) {
  std::vector<TevRenderCameraChoice> cameras;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (!story || !story->HasDrawing()) continue;
    for (TevCameraEntity* camera : TevEntitiesOf<TevCameraEntity>(story->Drawing()->Entities())) {
      if (!camera->IsCamera()) continue;
      // Stops the whole search at the limit, so cameras in later stories are left out too.
      if (cameras.size() >= TEV_RENDER_MAX_CAMERAS) return cameras;
      cameras.push_back({dynamic_cast<TEV_ENTITY*>(camera), camera, story});
    }
  }
  return cameras;
}

void TevTakeRenderCamera(TevByteView s, const TevCameraPose& pose, double storyElevation) {
  using F = TevSettings3D;
  s.SetDouble(F::Viewpoint, pose.x);
  s.SetDouble(F::Viewpoint + 8, pose.y);
  // A camera 1.7 high on a story at 3.0 gets z = 4.7.
  s.SetDouble(F::Viewpoint + 16, pose.height + storyElevation);
  s.SetDouble(F::Target, pose.tilt);
  s.SetDouble(F::Target + 8, pose.upward);
  // Heading 0 looks along +y, while a plan direction of 0 is +x: direction 90 becomes heading 0.
  s.SetDouble(F::Target + 16, pose.direction - 90);
}

std::string TevRenderTitle(int kind, const TevRenderCameraChoice& choice) {
  std::string word, camera, title;
  TevLoadStringId(word, kind == TEV_RENDER_PERSPECTIVE_LINES ? TEV_STR_PERSPECTIVE_WORD : TEV_STR_RENDER_WORD);
  TevLoadStringId(camera, TEV_STR_CAMERA_WORD);
  // A choice without a camera is titled with number 0.
  int number = choice.camera ? choice.camera->CameraNumber() : 0;
  std::string story = choice.story ? choice.story->Name() : std::string();
  title = word + ", " + camera + " " + std::to_string(number) + ", " + story;
  return title;
}
