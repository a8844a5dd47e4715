/*
 * Hosts a 3D view in a child window of the main frame and routes events both ways: paint, size and
 * key events go to the view or to a key target, while the view asks back for its client size,
 * project and camera pose. Show creates the window, attaches the surface and only then lets size
 * changes render. Closing first settles the question of the unsaved picture, then unlinks the
 * camera, turns the shared alive flag false and detaches the surface, so that handles outliving
 * the child can tell it is gone.
 */
#include "shell/render_child.h"

#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/file_dialog_folders.h"
#include "platform/user_interface.h"
#include "scene/light_source_entity.h"
#include "shell/main_frame.h"
#include "shell/toolbar_sets.h"
#include "view/message_box_policy.h"

CTevRenderChild::CTevRenderChild(CTevMainFrame& frame, std::unique_ptr<CTev3DWindow> window)
    : CTevMDIChild(frame), view_(std::move(window)), link_(*view_) {
  SetKind(TEV_CHILD_PICTURE);
  SetToolbarSet(TEV_SET_PICTURE);
  view_->SetFrame(this);
}

CTevRenderChild::~CTevRenderChild() {
  *alive_ = false;
  // The frame was given a plain pointer to the view, so it is taken back while view_ still owns
  // the object.
  Frame().RemoveLiveView(view_.get());
  if (host_) host_->DetachHandler();
  view_->SetFrame(nullptr);
}

bool CTevRenderChild::Show(bool maximised, bool inFront) {
  // Ray-cast pictures and BMP files keep their size; the line and OpenGL
  // views render again at any size.
  if (view_->Kind() == TEV_RENDER_RAY_CAST) SetFixedSize(view_->Width(), view_->Height());
  if (!Create(view_->Title(), maximised)) return false;
  host_ = Window()->AttachSurface(*this);
  // A picture is shown from its corner and never scrolled.
  if (host_) host_->ShowScrollBars(false);
  if (!maximised) Window()->PlaceInCorner(view_->Width(), view_->Height(), inFront);
  // Size events that arrive during Create or PlaceInCorner are ignored by OnSize until this is
  // set, so the view is not regenerated half set up.
  shown_ = true;
  Window()->Activate();
  return true;
}

bool CTevRenderChild::LinkCamera(TevDrawing& drawing, int32_t handle) {
  if (!link_.Link(drawing, handle)) return false;
  Frame().AddLiveView(view_.get());
  return true;
}

// Before Show has attached a surface there is no client area, so the view's own size is given.
void CTevRenderChild::ClientSize(int* width, int* height) const {
  if (host_) {
    TevRect client = host_->ClientRect();
    *width = client.right - client.left;
    *height = client.bottom - client.top;
  } else {
    *width = view_->Width();
    *height = view_->Height();
  }
}

const TevProject* CTevRenderChild::Project() const { return Frame().CurrentProject(); }

// A linked camera wins over the pose set by LookFrom. The fixed pose serves only while there is no
// link; a link whose camera is not found gives false rather than falling back to it.
bool CTevRenderChild::LinkedCamera(TevCameraPose* pose, double* storyElevation) const {
  TEV_LIGHT_SOURCE_ENTITY* camera = link_.Camera();
  if (!camera && !link_.Linked() && fixedPose_) {
    *pose = fixedPose_->first;
    *storyElevation = fixedPose_->second;
    return true;
  }
  if (!camera) return false;
  *pose = camera->CameraPose();
  *storyElevation = 0;
  // The elevation stays 0 when no project is open or no story holds the linked drawing.
  if (const TevProject* project = Project())
    for (int i = 0; i < project->StoryCount(); ++i)
      if (project->GetStory(i)->Drawing() == link_.Drawing()) *storyElevation = project->GetStory(i)->Elevation();
  return true;
}

void CTevRenderChild::PictureChanged() {
  if (host_) host_->Invalidate();
}

void CTevRenderChild::Tell(int textId) { TevMessageBoxes().Tell({textId, "", TevNoticeKind::kInformation}); }

void CTevRenderChild::OnPaint(TevCanvas& canvas) {
  if (view_->HasPicture()) canvas.DrawImage(0, 0, view_->Picture());
}

void CTevRenderChild::OnEraseBackground(TevCanvas& canvas) {
  if (host_) canvas.FillRect(host_->ClientRect(), view_->background);
}

void CTevRenderChild::OnSize(int, int) {
  if (shown_) view_->Regenerate(false);
}

void CTevRenderChild::OnKeyDown(int virtualKey) {
  if (keyTarget_) keyTarget_->OnKeyDown(virtualKey);
}

void CTevRenderChild::OnKeyUp(int virtualKey) {
  if (keyTarget_) keyTarget_->OnKeyUp(virtualKey);
}

void CTevRenderChild::OnChar(int ch) {
  if (keyTarget_) keyTarget_->OnChar(ch);
}

void CTevRenderChild::OnRButtonDown(int, int, int) {
  if (view_->Kind() == TEV_RENDER_OPENGL) view_->EditOpenGlSettings(Frame().Window().Handle());
  // An OpenGL view is done after its settings; the colour choice below is for line views alone.
  if (view_->Kind() != TEV_RENDER_PERSPECTIVE_LINES) return;
  uint32_t colour = 0;
  if (TevUI().ChooseColor(Window() ? Window()->Handle() : nullptr, view_->background, &colour))
    view_->SetBackground(colour);
}

bool CTevRenderChild::OnSaveAsBmp() {
  if (!view_->HasPicture()) return false;
  TevFileDialogSpec spec;
  spec.save = true;
  TevLoadStringId(spec.title, TEV_STR_SAVE_PICTURE_TITLE);
  TevLoadStringId(spec.filter, 21520);
  spec.defaultExtension = "BMP";
  std::string path;
  bool written = false;
  if (TevChooseFile(spec, &path) && !path.empty()) {
    std::string error;
    written = view_->WriteBmp(path, &error);
    if (!written) TevTellFileFailure(TevMessageBoxes(), TEV_STR_FILE_NOT_WRITTEN, path, TevNoticeKind::kError, error);
  }
  Frame().SetCloseCancelled(true);
  return written;
}

bool CTevRenderChild::QuerySaveImage() {
  // An answer set through SetCloseAnswer replaces the box. Any result of the box other than Yes or
  // No counts as Cancel.
  auto ask = [this](const std::string& text) {
    if (answer_) return answer_(text);
    switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
      case TEV_IDYES: return CTev3DWindow::Answer::Yes;
      case TEV_IDNO: return CTev3DWindow::Answer::No;
      default: return CTev3DWindow::Answer::Cancel;
    }
  };
  bool cancelled = false;
  bool closes = view_->QueryClose(ask, [this] { OnSaveAsBmp(); }, &cancelled);
  if (cancelled) Frame().SetCloseCancelled(true);
  return closes;
}

bool CTevRenderChild::OnCommand(int command) {
  if (command != TEV_CMD_SAVE_PICTURE) return false;
  OnSaveAsBmp();
  return true;
}

bool CTevRenderChild::CommandState(int command, TevCommandState* state) {
  if (command != TEV_CMD_SAVE_PICTURE) return false;
  state->enabled = view_->HasPicture();
  return true;
}

bool CTevRenderChild::OnClose() {
  // Both refusals come before the teardown, so a window that stays open keeps its link, its
  // surface and its alive flag.
  if (!QuerySaveImage()) return false;
  if (!CTevMDIChild::OnClose()) return false;
  link_.Unlink();
  *alive_ = false;
  Frame().RemoveLiveView(view_.get());
  if (host_) host_->DetachHandler();
  // Cleared so that the destructor does not detach the handler a second time.
  host_ = nullptr;
  if (closed_) closed_();  // may free this child: nothing of it is touched after
  return true;
}
