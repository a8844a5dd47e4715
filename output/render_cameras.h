#pragma once
// The cameras a render may look from: those of the stories whose drawing
// is open, in story and list order, and what a render takes of the chosen
// one into the 3D settings (its place with the story's elevation, its
// angles) and its window's title.
#include <string>
#include <vector>

#include "model/camera_pose.h"

class TevByteView;
class TevProject;
class TevStory;
class TEV_ENTITY;

// The cameras a list holds; further ones are not offered.
constexpr size_t TEV_RENDER_MAX_CAMERAS = 255;

// Texts.
enum : int {
  TEV_STR_NEEDS_CAMERA = 21600,      // "Perspektif görüntü almak için \n En az bir kamera ..."
  TEV_STR_RENDER_WORD = 21620,       // "RENDER"
  TEV_STR_PERSPECTIVE_WORD = 21630,  // "PERSPEKTİF"
  TEV_STR_CAMERA_WORD = 21640,       // "KAMERA"
};

struct TevRenderCameraChoice {
  TEV_ENTITY* entity = nullptr;
  TevCameraEntity* camera = nullptr;
  const TevStory* story = nullptr;
};

std::vector<TevRenderCameraChoice> TevRenderCamerasOf(const TevProject& project);

// Puts the camera into the 3D settings: x and y, z = its height + the
// story's elevation, roll = its tilt, pitch = its upward angle, heading =
// its plan direction - 90.
void TevTakeRenderCamera(TevByteView settings3D, const TevCameraPose& pose, double storyElevation);

// "%s, %s %d, %s": the kind's word, "KAMERA", the camera's number, the
// story's name.
std::string TevRenderTitle(int kind, const TevRenderCameraChoice& choice);
