#pragma once
// The frame's windows that belong to no project: general drawings, 3D
// windows, the 3D windows of BMP files, slab force windows and footing
// displacement windows. Each lives until the user closes it (or the program
// ends); a closed one is freed at the next change, since its close is
// still running when it says so.
#include <memory>
#include <string>
#include <vector>

class CTevGraphChild;
class CTevGraphWindow;
class CTevMainFrame;
class CTevMDIChild;
class CTevRenderChild;
class CTev3DWindow;
class CTevSlabForceViewWindow;
class CTevDispViewWindow;
class TevFootingDispView;
class TevSlabForceView;

class CTevDocumentWindows {
 public:
  explicit CTevDocumentWindows(CTevMainFrame& frame);
  ~CTevDocumentWindows();
  CTevDocumentWindows(const CTevDocumentWindows&) = delete;
  CTevDocumentWindows& operator=(const CTevDocumentWindows&) = delete;

  // A new empty general drawing titled so, with the limits of a new story;
  // shown at once unless read is given, in which case the file is read
  // first and the window is shown only when it was read (null otherwise).
  CTevGraphWindow* NewGeneralDrawing(const std::string& title, bool maximised);
  CTevGraphWindow* OpenGeneralDrawing(const std::string& path, bool maximised);
  // A 3D window showing a BMP file, counted as saved and never rendered
  // again; null (the reason shown) when the file cannot be read.
  CTevRenderChild* OpenPicture(const std::string& path, bool maximised);

  // A 3D window shown in its frame; null when its window could not be
  // made. Closing the last OpenGL window empties the texture cache.
  CTevRenderChild* OpenRender(std::unique_ptr<CTev3DWindow> window, bool inFront = false);
  const std::vector<std::unique_ptr<CTevRenderChild>>& Renders() const { return renders_; }

  // The force window of a slab's analysis; null when it could not be made.
  CTevSlabForceViewWindow* OpenSlabForces(std::unique_ptr<TevSlabForceView> view, bool maximised);
  const std::vector<std::unique_ptr<CTevSlabForceViewWindow>>& SlabForceWindows() const { return slabForces_; }
  // The displacement window of a single footing's analysis; null when it
  // could not be made.
  CTevDispViewWindow* OpenFootingDisplacements(std::unique_ptr<TevFootingDispView> view, bool maximised);
  const std::vector<std::unique_ptr<CTevDispViewWindow>>& DisplacementWindows() const { return dispViews_; }

  int GeneralDrawingCount() const { return static_cast<int>(drawings_.size()); }
  int PictureCount() const { return static_cast<int>(pictures_.size()); }

 private:
  struct Drawing {
    std::unique_ptr<CTevGraphWindow> window;
    std::unique_ptr<CTevGraphChild> child;
  };
  std::unique_ptr<CTevGraphWindow> MakeDrawingWindow(const std::string& title) const;
  CTevGraphWindow* ShowDrawing(std::unique_ptr<CTevGraphWindow> window, bool maximised);
  void DrawingClosed(CTevGraphWindow* window);
  void RenderClosed(CTevRenderChild* render);
  void FreeClosed();

  CTevMainFrame& frame_;
  std::vector<Drawing> drawings_;
  std::vector<Drawing> closedDrawings_;
  std::vector<std::unique_ptr<CTevRenderChild>> renders_;
  std::vector<std::unique_ptr<CTevRenderChild>> pictures_;  // of BMP files
  std::vector<std::unique_ptr<CTevRenderChild>> closedRenders_;
  std::vector<std::unique_ptr<CTevSlabForceViewWindow>> slabForces_;
  std::vector<std::unique_ptr<CTevSlabForceViewWindow>> closedSlabForces_;
  std::vector<std::unique_ptr<CTevDispViewWindow>> dispViews_;
  std::vector<std::unique_ptr<CTevDispViewWindow>> closedDispViews_;
};
