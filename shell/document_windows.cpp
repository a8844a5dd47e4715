/*
 * Opens windows that stand apart from a project's stories and owns them while the frame displays
 * them. Each opening hooks a closed handler to the new window, shows it, and puts it in an open
 * list only once it is shown. When the user closes it, the handler moves its owner to a matching
 * closed list, and a later opening empties those lists. Callers get raw pointers, which stay owned
 * here and dangle once the closed lists are freed.
 */
#include "shell/document_windows.h"

#include <algorithm>

#include "core/view_mapping.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/story.h"
#include "output/texture_cache.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "core/dib.h"
#include "output/render_window.h"
#include "shell/render_child.h"
#include "shell/slab_force_child.h"
#include "shell/disp_view_child.h"
#include "analysis/footing_disp_view.h"
#include "analysis/slab_force_view.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

CTevDocumentWindows::CTevDocumentWindows(CTevMainFrame& frame) : frame_(frame) {}

// The frame must still be alive here: a drawing child that was never closed runs its Release now,
// which reads its drawing window and lowers the frame's count of open drawing windows.
CTevDocumentWindows::~CTevDocumentWindows() {
  // Children go before the windows they show.
  for (Drawing& drawing : drawings_) drawing.child.reset();
  for (Drawing& drawing : closedDrawings_) drawing.child.reset();
}

// Must not be reached from a closed handler, since it would destroy the window whose close is
// still on the call stack. Clearing a Drawing destroys its child before its window, because
// members go in reverse order of declaration.
void CTevDocumentWindows::FreeClosed() {
  closedDrawings_.clear();
  closedRenders_.clear();
  closedSlabForces_.clear();
  closedDispViews_.clear();
}

namespace document_windows {

// An image child on its view: shown, kept among the open ones, and moved
// to the closed ones when the user closes it.
template <class Window, class View>
Window* ShowImageChild(CTevMainFrame& frame, std::unique_ptr<View> view, bool maximised,
                       std::vector<std::unique_ptr<Window>>& open, std::vector<std::unique_ptr<Window>>& closed) {
  if (!view) return nullptr;
  auto window = std::make_unique<Window>(frame, std::move(view));
  Window* shown = window.get();
  // The handler holds references to the two lists, so they must outlive the window; here they are
  // members of the owner. The raw pointer stays valid as a key because moving a unique_ptr does
  // not move the window itself.
  shown->SetClosedHandler([&open, &closed, shown] {
    auto found = std::find_if(open.begin(), open.end(), [shown](const auto& w) { return w.get() == shown; });
    if (found == open.end()) return;
    // Moving the owner first leaves an empty slot for the erase, so the window survives its own
    // handler.
    closed.push_back(std::move(*found));
    open.erase(found);
  });
  // On failure the window is not yet in a list, so the local owner destroys it together with its
  // view.
  if (!shown->Show(maximised)) return nullptr;
  open.push_back(std::move(window));
  return shown;
}

}  // namespace document_windows

CTevSlabForceViewWindow* CTevDocumentWindows::OpenSlabForces(std::unique_ptr<TevSlabForceView> view, bool maximised) {
  FreeClosed();
  return document_windows::ShowImageChild(frame_, std::move(view), maximised, slabForces_, closedSlabForces_);
}

CTevDispViewWindow* CTevDocumentWindows::OpenFootingDisplacements(std::unique_ptr<TevFootingDispView> view,
                                                                  bool maximised) {
  FreeClosed();
  return document_windows::ShowImageChild(frame_, std::move(view), maximised, dispViews_, closedDispViews_);
}

std::unique_ptr<CTevGraphWindow> CTevDocumentWindows::MakeDrawingWindow(const std::string& title) const {
  auto window = std::make_unique<CTevGraphWindow>();
  const double* l = TEV_NEW_STORY_LIMITS;
  // The four values are two corners: the first pair is one point, the second pair the opposite
  // one. They are set before the viewport starts at them.
  DxfSetLimits(window->Drawing().Document(), {l[0], l[1]}, {l[2], l[3]});
  window->Viewport().StartAtLimits();
  window->SetTitle(title);
  // The drawing is the window's own: it goes with the window, long
  // before the frame.
  window->Drawing().AddListener(&frame_);
  return window;
}

// If Show fails, the local child is destroyed before the window parameter, so the child's Release
// still finds the drawing window it refers to.
CTevGraphWindow* CTevDocumentWindows::ShowDrawing(std::unique_ptr<CTevGraphWindow> window, bool maximised) {
  FreeClosed();
  CTevGraphWindow* shown = window.get();
  auto child = std::make_unique<CTevGraphChild>(frame_, *shown, [this, shown] { DrawingClosed(shown); });
  if (!child->Show(maximised)) return nullptr;
  drawings_.push_back({std::move(window), std::move(child)});
  return shown;
}

CTevGraphWindow* CTevDocumentWindows::NewGeneralDrawing(const std::string& title, bool maximised) {
  return ShowDrawing(MakeDrawingWindow(title), maximised);
}

CTevGraphWindow* CTevDocumentWindows::OpenGeneralDrawing(const std::string& path, bool maximised) {
  // Read before anything is shown: a file that cannot be read leaves no
  // empty window behind.
  std::unique_ptr<CTevGraphWindow> window = MakeDrawingWindow("");
  // A failed read also returns before FreeClosed, so windows closed earlier stay until a later
  // opening.
  if (!window->Document().Load(path, true)) return nullptr;
  window->Document().SetFileName(path);
  return ShowDrawing(std::move(window), maximised);
}

CTevRenderChild* CTevDocumentWindows::OpenPicture(const std::string& path, bool maximised) {
  FreeClosed();
  // Loaded only to test the file and get the reason for a failure; the 3D window below is given
  // the path, not this bitmap.
  TEV_DIB check(path);
  if (check.Failed()) {
    TevMessageBoxText(check.FailureReason(), TEV_MB_OK | TEV_MB_ICONERROR);
    return nullptr;
  }
  auto picture = std::make_unique<CTevRenderChild>(frame_, CTev3DWindow::FromBmpFile(path));
  CTevRenderChild* shown = picture.get();
  shown->SetClosedHandler([this, shown] { RenderClosed(shown); });
  if (!shown->Show(maximised)) return nullptr;
  pictures_.push_back(std::move(picture));
  return shown;
}

// Called from the child's OnClose after its Release. Both halves of the pair move together, so the
// child and the function it is running stay alive until OnClose returns.
void CTevDocumentWindows::DrawingClosed(CTevGraphWindow* window) {
  auto found = std::find_if(drawings_.begin(), drawings_.end(),
                            [window](const Drawing& d) { return d.window.get() == window; });
  if (found == drawings_.end()) return;
  closedDrawings_.push_back(std::move(*found));
  drawings_.erase(found);
}

CTevRenderChild* CTevDocumentWindows::OpenRender(std::unique_ptr<CTev3DWindow> window, bool inFront) {
  FreeClosed();
  auto render = std::make_unique<CTevRenderChild>(frame_, std::move(window));
  CTevRenderChild* shown = render.get();
  shown->SetClosedHandler([this, shown] { RenderClosed(shown); });
  if (!shown->Show(false, inFront)) return nullptr;
  renders_.push_back(std::move(render));
  return shown;
}

// Serves both pictures and renders, whose closed windows share one list. A picture returns early
// and so never affects the texture cache.
void CTevDocumentWindows::RenderClosed(CTevRenderChild* render) {
  auto picture = std::find_if(pictures_.begin(), pictures_.end(), [render](const auto& p) { return p.get() == render; });
  if (picture != pictures_.end()) {
    closedRenders_.push_back(std::move(*picture));
    pictures_.erase(picture);
    return;
  }
  auto found = std::find_if(renders_.begin(), renders_.end(), [render](const auto& r) { return r.get() == render; });
  if (found == renders_.end()) return;
  closedRenders_.push_back(std::move(*found));
  // Has to precede the count below, or the closing window would count itself. With one OpenGL
  // render and one of another kind, closing the OpenGL one leaves none and empties the cache;
  // closing the other leaves the cache as it is.
  renders_.erase(found);
  // Textures loaded for OpenGL go with the last OpenGL window.
  if (std::none_of(renders_.begin(), renders_.end(),
                   [](const auto& r) { return r->View().Kind() == TEV_RENDER_OPENGL; }))
    TevClearTextureCache();
}
