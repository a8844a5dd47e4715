#pragma once
// What a 3D window holds, without its frame: the picture (a render or a
// BMP file), the kept engine, its own copy of the 3D settings, swapped
// into the program-wide record while it renders and always put back, its
// kind, its background and whether its picture counts as saved. The
// desktop frame around it (shell) gives it its size, the project, the
// camera it is linked to and the repaint.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/camera_pose.h"
#include "model/general_settings.h"
#include "output/render_engine.h"
#include "platform/image.h"
#include "platform/user_interface.h"

class TevProject;

// Texts.
enum : int {
  TEV_STR_SAVE_PICTURE_TITLE = 21530,  // "BMP Olarak Kaydet"
  TEV_STR_SAVE_PICTURE_QUESTION = 21590,  // "%s \n Kaydedilsin mi?"
  TEV_STR_RAY_CAST_PREPARING = 22270,  // "Çizim render için hazırlanıyor."
};

// What the frame of a 3D window tells it.
class TevRenderWindowFrame {
 public:
  virtual ~TevRenderWindowFrame() = default;
  virtual bool Minimised() const = 0;
  virtual void ClientSize(int* width, int* height) const = 0;
  // The open project the scene is collected from; null without one.
  virtual const TevProject* Project() const = 0;
  // The linked camera's pose and its story's elevation; false when the
  // window is linked to no camera.
  virtual bool LinkedCamera(TevCameraPose* pose, double* storyElevation) const = 0;
  // The picture changed: show it.
  virtual void PictureChanged() = 0;
  // A message of the string table for the user.
  virtual void Tell(int textId) = 0;
};

class CTev3DWindow final : public TevCameraWindow {
 public:
  // A window of the render kind (0 ray cast, 1 perspective lines, 2
  // OpenGL) with a copy of the program-wide 3D settings.
  CTev3DWindow(int kind, std::string title);
  // A window showing the BMP file, counted as saved; a file that does not
  // read leaves an empty 10 x 10 window.
  static std::unique_ptr<CTev3DWindow> FromBmpFile(const std::string& path);

  void SetFrame(TevRenderWindowFrame* frame) { frame_ = frame; }
  int Kind() const { return kind_; }
  const std::string& Title() const { return title_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasPicture() const { return picture_.Valid(); }
  const TevImage& Picture() const { return picture_; }
  TevSettings3D& Settings() { return settings_; }
  const TEV_RENDER_ENGINE* Engine() const { return engine_.get(); }
  // Fills each new engine's scene in place of the frame's project (a
  // section's cut model); empty: the project's stories.
  using SceneSource = std::function<void(TEV_RENDER_ENGINE& engine)>;
  void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }

  uint32_t background = TevArgb(0, 0, 0);
  // Closing asks whether to save the picture (not for previews).
  bool askToSave = true;
  bool Saved() const { return saved_; }
  // The close question is due: a picture not saved in a window that asks.
  bool NeedsSaveQuestion() const { return askToSave && !saved_; }

  // Renders kinds 1 and 2 again at the frame's client size, from the
  // linked camera when there is one; keepEngine keeps the engine (and its
  // scene) for the next render, which then only moves the camera. Ray-cast
  // pictures and BMP files never render again.
  void Regenerate(bool keepEngine);
  // The first render of a menu command: as Regenerate, with the scene
  // collected under the status box (a phase per story) and Escape asking
  // whether to stop. False, with Cancelled(), when the user stopped it:
  // nothing is drawn and no engine kept.
  bool RenderWatched(bool keepEngine);
  // Ray-casts the picture of a ray-cast window from its settings (looking
  // from the linked camera or the frame's pose when there is one): the
  // scene of the frame's project collected and prepared under the status
  // box, then the rows traced on threads (0: one per core) and shown two by
  // two, Escape asking whether to stop all along. False when nothing was
  // rendered (another kind, no frame, or no memory for the picture: told).
  // Cancelled() tells a stop; the rows done stay (none when the scene was
  // still being collected).
  bool RayCast(int threads = 0);
  bool Cancelled() const { return cancelled_; }

  // -- TevCameraWindow: the camera moved or the drawing changed; only a
  // window still linked renders. A dragging tool passes 0 (keep the scene).
  void Regenerate(int flag) override;
  void DropKeptScene() override;

  // The close question, asked through ask with the text 21590 holding the
  // title: Yes saves (through save) and closes, No closes, Cancel keeps
  // the window and sets *cancelled. A window saved, or one that does not
  // ask, closes without a question.
  enum class Answer { Yes, No, Cancel };
  bool QueryClose(const std::function<Answer(const std::string& question)>& ask,
                  const std::function<void()>& save, bool* cancelled) const;

  // Writes the picture as a BMP file; false (window left unsaved, the
  // reason in *error) when it was not written.
  bool WriteBmp(const std::string& path, std::string* error = nullptr);
  // The right click of an OpenGL window: the OpenGL settings dialog on
  // this window's own settings (the program's record is put back in any
  // case); on OK the window renders anew with them. False otherwise.
  bool EditOpenGlSettings(TevWindowHandle parent);
  // Changes the background (kind 1 draws on it) and renders again.
  void SetBackground(uint32_t colour);

 private:
  bool Render(bool keepEngine, bool watched);

  int kind_;
  std::string title_;
  TevRenderWindowFrame* frame_ = nullptr;
  TevImage picture_;
  std::unique_ptr<TEV_RENDER_ENGINE> engine_;
  int width_ = 10, height_ = 10;
  bool saved_ = false;
  bool cancelled_ = false;
  // A scene is being collected (the desktop runs meanwhile), and whether
  // a render was asked for then.
  bool rendering_ = false;
  bool renderAgain_ = false;
  TevSettings3D settings_;
  SceneSource sceneSource_;
};
