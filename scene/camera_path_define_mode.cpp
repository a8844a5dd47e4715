/*
 * Steers a camera that is not in the plan and turns its poses into the keys of a new path entity.
 * Begin creates path_, camera_ and the preview; after that mouse moves and keys change the
 * camera's pose, and each click copies that pose into the path. Finish samples the path and hands
 * it to an edit transaction, while Cancel discards it; both end in Drop, which empties camera_ so
 * that later input is ignored. Feedback is drawn by inversion, so it has to be erased before the
 * pose or path behind it changes.
 */
#include "scene/camera_path_define_mode.h"

#include <cmath>

#include "core/angles.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/story.h"
#include "model/undo_action.h"
#include "output/render_scene.h"
#include "platform/key_state.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_PATH_CURSOR = 24100,
  TEV_STR_PATH_POINTS = 21690,   // "Kamera yolu için noktaları verin.(Bitirmek için ENTER)"
  TEV_STR_PATH_PREVIEW = 21700,  // "Kamera Yolu - Şu Anki Görünüş"
};

enum : int { kPathKeyCancel = 3, kPathKeyEnter = 13 };
constexpr double kPathRadians = 0.017453292519943295;

double StoryElevation(const TevDrawing& drawing) {
  TevStory* story = drawing.Story();
  return story ? story->Elevation() : 0;
}

// Adds a step in degrees and normalizes the sum, so that holding a turning key does not let the
// angle grow without limit.
void Turn(double& angle, double by) {
  angle += by;
  TevNormalizeAngle(&angle);
}

}  // namespace

// Both limits are inclusive: 5 repeats still give 1, 6 to 10 give 2, and 11 or more give 3.
int TevPathKeyFactor(int repeats) { return repeats <= 5 ? 1 : repeats <= 10 ? 2 : 3; }

TEV_DEFINE_CAMERA_PATH::TEV_DEFINE_CAMERA_PATH(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_PATH_CURSOR;
  commandId = TEV_CMD_DEFINE_CAMERA_PATH;
  feedbackHidden = true;
}

TEV_DEFINE_CAMERA_PATH::~TEV_DEFINE_CAMERA_PATH() { ClosePreview(); }

// Can be called twice, as happens when Drop runs before the destructor. The key forwarding is cut
// first, so the preview no longer refers to the drawing window's input when it closes.
void TEV_DEFINE_CAMERA_PATH::ClosePreview() {
  if (!preview_) return;
  preview_->ForwardKeys(nullptr);
  preview_->Close();
  preview_.reset();
}

void TEV_DEFINE_CAMERA_PATH::Begin() {
  TevDrawing& drawing = View()->Drawing();
  path_ = std::make_unique<TEV_CAMERA_PATH_ENTITY>(&drawing);
  TevShowPrompt(TEV_STR_PATH_POINTS);
  camera_ = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&drawing, TEV_LIGHT_CAMERA);
  camera_->SetCameraPose({TEV_PATH_START_X, TEV_PATH_START_Y, TEV_PATH_START_HEIGHT, 0, 90, 0});
  // Every click records a key and every move steers the camera.
  pointCount = 1;
  last_ = {TEV_PATH_START_X, TEV_PATH_START_Y};
  current = last_;
  feedbackHidden = true;
  ShowFeedback();
  // Opened last: a new window takes the screen the feedback draws on.
  std::string title;
  TevLoadStringId(title, TEV_STR_PATH_PREVIEW);
  preview_ = TevOpenCameraView(TEV_RENDER_PERSPECTIVE_LINES, TevCameraViewUse::Preview, title);
  // The user steers from whichever of the two windows has the focus.
  if (preview_) preview_->ForwardKeys(&View()->Input());
  ShowPreview();
}

// Does nothing when no preview was opened or the user has closed it; recording goes on without
// one.
void TEV_DEFINE_CAMERA_PATH::ShowPreview() {
  if (preview_ && preview_->Open() && camera_)
    preview_->LookFrom(camera_->CameraPose(), StoryElevation(View()->Drawing()));
}

void TEV_DEFINE_CAMERA_PATH::Track() {
  if (!camera_) return;
  EraseFeedback();
  TevCameraPose pose = camera_->CameraPose();
  // The camera moves by the cursor's displacement, not to the cursor: from last_ (10, -5) to
  // current (12, -4) it shifts by 2 and 1. Its height and angles stay as the keys left them.
  pose.x += current.x - last_.x;
  pose.y += current.y - last_.y;
  camera_->SetCameraPose(pose);
  last_ = current;
  ShowPreview();
  ShowFeedback();
}

void TEV_DEFINE_CAMERA_PATH::NextPoint() {
  if (!camera_ || !path_) return;
  EraseFeedback();
  last_ = current;
  TevCameraPose pose = camera_->CameraPose();
  // The key comes from the camera's pose, not from the cursor. The values follow the member order
  // of TevCameraKey, angles first, with the pose's tilt stored as roll.
  path_->AddKey({pose.upward, pose.tilt, pose.direction, pose.x, pose.y, pose.height});
  ++pointCount;
  ShowFeedback();
}

void TEV_DEFINE_CAMERA_PATH::OnKeyDown(int virtualKey) {
  if (!camera_) return;
  // With 6 repeats the factor is 2, so one press raises the camera by 0.4 m or turns it by 4
  // degrees.
  double k = TevPathKeyFactor(keyRepeat);
  TevCameraPose pose = camera_->CameraPose();
  switch (virtualKey) {
    case TEV_VK_PRIOR: pose.height += TEV_PATH_HEIGHT_STEP * k; break;
    case TEV_VK_NEXT: pose.height -= TEV_PATH_HEIGHT_STEP * k; break;
    case TEV_VK_HOME: Turn(pose.tilt, TEV_PATH_ANGLE_STEP * k); break;
    case TEV_VK_END: Turn(pose.tilt, -TEV_PATH_ANGLE_STEP * k); break;
    case TEV_VK_LEFT: Turn(pose.direction, TEV_PATH_ANGLE_STEP * k); break;
    case TEV_VK_RIGHT: Turn(pose.direction, -TEV_PATH_ANGLE_STEP * k); break;
    case TEV_VK_UP: Turn(pose.upward, TEV_PATH_ANGLE_STEP * k); break;
    case TEV_VK_DOWN: Turn(pose.upward, -TEV_PATH_ANGLE_STEP * k); break;
    // Other keys leave before the feedback is touched, which avoids a needless redraw.
    default: return;
  }
  EraseFeedback();
  camera_->SetCameraPose(pose);
  ShowPreview();
  ShowFeedback();
}

void TEV_DEFINE_CAMERA_PATH::OnChar(int ch) {
  // Tested before the key count, so that a path still too short to finish can be cancelled.
  if (ch == kPathKeyCancel) {
    Cancel();
    return;
  }
  // Nothing ends a path of fewer keys than the curve needs.
  if (!path_ || static_cast<int>(path_->Keys().size()) < TEV_PATH_MIN_KEYS) return;
  if (ch == kPathKeyEnter) Finish();
  else TEV_BASE_MODE::OnChar(ch);
}

void TEV_DEFINE_CAMERA_PATH::OnCommand(int command) {
  if (command == TEV_CMD_OK && path_ && static_cast<int>(path_->Keys().size()) >= TEV_PATH_MIN_KEYS) Finish();
}

void TEV_DEFINE_CAMERA_PATH::Drop() {
  ClosePreview();
  camera_.reset();
  pointCount = 0;
  finished = true;
}

// Callers check for path_ and the minimum key count first. The feedback goes while path_ and
// camera_ still exist, since DrawFeedback needs both to invert the same pixels again.
void TEV_DEFINE_CAMERA_PATH::Finish() {
  EraseFeedback();
  int32_t keys = static_cast<int32_t>(path_->Keys().size());
  path_->AssignHandle();
  // Sampling comes before the path is handed over, so the drawing receives it with its curve and
  // extents. Four keys request 20 points.
  path_->Resample(5 * keys);
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // release gives up ownership, so path_ is null from here on and must not be used.
  edit.Add(path_.release());
  edit.Commit();
  Drop();
}

void TEV_DEFINE_CAMERA_PATH::Cancel() {
  // The key marks are part of the feedback: they go with it.
  EraseFeedback();
  path_.reset();
  Drop();
}

void TEV_DEFINE_CAMERA_PATH::DrawFeedback() {
  if (!camera_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The camera's direction arrow, shorter as it looks up or down.
  TevCameraPose pose = camera_->CameraPose();
  double cu = std::cos(pose.upward * kPathRadians), a = pose.direction * kPathRadians;
  GeoPoint2 from{pose.x, pose.y};
  // A level camera gives an arrow of 1.5; at 60 degrees upward the cosine is 0.5 and the length
  // 0.9. The 0.3 keeps a shaft visible when the camera looks straight up.
  double reach = 0.3 + 1.2 * cu;
  GeoPoint2 tip{from.x + reach * std::cos(a), from.y + reach * std::sin(a)};
  DrawInvertedLine(from, tip);
  // The head's two strokes run back from the tip, 30 degrees to either side of the shaft.
  for (double turn : {150.0, 210.0}) {
    double h = (pose.direction + turn) * kPathRadians;
    DrawInvertedLine(tip, {tip.x + 0.4 * cu * std::cos(h), tip.y + 0.4 * cu * std::sin(h)});
  }
  // The curve is still empty while recording, so this draws just the key marks.
  if (path_) {
    int previous = screen.RasterMode();
    screen.SetRasterMode(TEV_ROP_INVERT);
    View()->Output().SelectPen(path_->color);
    path_->DrawGeometry(View()->Output());
    screen.SetRasterMode(previous);
  }
  screen.EndDraw();
}

void TevRegisterCameraPathDefineMode() {
  TevRegisterModeClass("TEV_DEFINE_CAMERA_PATH", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DEFINE_CAMERA_PATH>(&window, keyword);
  });
}
