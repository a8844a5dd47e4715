/*
 * Loads a bitmap, shows it in a child window fixed to the picture's size, and draws it whenever
 * the window host asks for painting; host_ is set only between a successful Show and the close.
 */
#include "shell/picture_child.h"

#include "shell/toolbar_sets.h"

CTevPictureChild::CTevPictureChild(CTevMainFrame& frame, const std::string& path)
    : CTevMDIChild(frame), path_(path), picture_(path) {
  SetKind(TEV_CHILD_PICTURE);
  SetToolbarSet(TEV_SET_PICTURE);
}

CTevPictureChild::~CTevPictureChild() {
  if (host_) host_->DetachHandler();
}

bool CTevPictureChild::Show(bool maximised) {
  if (picture_.Failed()) return false;
  SetFixedSize(picture_.Width(), picture_.Height());
  if (!Create(path_, maximised)) return false;
  host_ = Window()->AttachSurface(*this);
  Window()->Activate();
  return true;
}

void CTevPictureChild::OnPaint(TevCanvas& canvas) { picture_.Draw(canvas); }

void CTevPictureChild::OnEraseBackground(TevCanvas& canvas) {
  if (host_) canvas.FillRect(host_->ClientRect(), TevArgb(128, 128, 128));
}

bool CTevPictureChild::OnClose() {
  if (!CTevMDIChild::OnClose()) return false;
  if (host_) host_->DetachHandler();
  // Null keeps the destructor, which closed_ may run, from detaching a second time.
  host_ = nullptr;
  if (closed_) closed_();  // may free this child: nothing of it is touched after
  return true;
}
