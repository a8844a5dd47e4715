#pragma once
// The drawing a window shows, as a document: where it comes from and goes
// to (the story or general-drawing file, the project's save and the close
// question), its whole-drawing regeneration, the undo and redo commands,
// the working mode with the formwork references it gathers, and the
// stories next to it. The keyword file's story record is the model's
// (model/gpd_story_drawing.h), the extents a free function
// (view/drawing_extents.h).
//
// It is the drawing's host (TevDrawingHost): the model reaches a window
// only through it, and TevHostingWindow (view/hosting_window.h) finds the
// window of a drawing through it. A story window's document works on the
// story's drawing; a general drawing's owns its drawing.
//
// The file keeps the drawing's aids and the general drawing's title with
// the drawing (view/drawing_file.h); a read that fails leaves the window
// as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing_host.h"
#include "view/formwork_references.h"

class CTevGraphWindow;
class TevDrawing;
class TevSaveGroup;
class TevStory;

// Texts.
enum : int {
  TEV_STR_DRAWING_CHANGED = 20110,  // "Çizim %s\nDeğişti, kaydedilsin mi ?"
  TEV_STR_GENERAL_DRAWING_FILTER = 21420,
  TEV_STR_SAVE_GENERAL_DRAWING = 21430,
};

class TevWindowDocument final : public TevDrawingHost {
 public:
  // A story window's, over the story's drawing (which the story owns).
  TevWindowDocument(CTevGraphWindow& window, TevDrawing& drawing, TevStory* story);
  // A general drawing's, with a drawing of its own.
  explicit TevWindowDocument(CTevGraphWindow& window);
  ~TevWindowDocument() override;
  TevWindowDocument(const TevWindowDocument&) = delete;
  TevWindowDocument& operator=(const TevWindowDocument&) = delete;

  CTevGraphWindow& Window() const { return window_; }
  TevDrawing& Drawing() const { return *drawing_; }
  TevStory* Story() const { return story_; }
  // A story window's document (a story's plan), not a general drawing's.
  bool IsStory() const { return storyKind_; }
  // The title stored in a general drawing's file.
  const std::string& DrawingTitle() const { return drawingTitle_; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& path) { fileName_ = path; }

  // Reads a story or general-drawing file; false (the window as it was,
  // and with report the reason shown) when it cannot be read.
  bool Load(const std::string& path, bool report = true);
  // Writes it (extents brought up to date first); false when it failed,
  // the old file then still in place. report: show the failure. With a
  // group the file is left there, to be put in place with its save.
  bool Save(const std::string& path, bool report, TevSaveGroup* group = nullptr);
  // A general drawing's save: asks for a *.gcm name and writes it; false
  // when the dialog was cancelled or the file could not be written.
  bool SaveGeneralDrawing();
  // The close question: a hidden or unchanged window may close; otherwise
  // Yes saves (the story's project, or the general drawing under a name
  // asked for), No closes as it is, Cancel keeps the window open. A
  // refusal leaves *closeCancelled set. During an automatic save nothing
  // is marked saved.
  bool QueryClose(bool* closeCancelled, bool automaticSave = false);
  // Story windows: saves the project with its open stories' drawings,
  // asking for a path when it has none (Cancel sets *closeCancelled);
  // then every story's drawing counts as saved, except after an automatic
  // save. False when cancelled, failed, or for a general drawing.
  bool SaveProject(bool* closeCancelled, bool automaticSave = false);

  // The whole-drawing rebuild: node positions, each entity from its
  // nodes, the joins at the nodes, the foundations' steps, the trims,
  // what depends on neighbours, and each entity's own geometry. A hidden
  // window takes no canvas. The drawing's listeners hear of it once, as a
  // change of the whole drawing.
  void Regenerate(TevDrawing& drawing) override;
  void AddAnalysisOverlay(std::function<void(TevDrawingView&)> paint) override;
  void ToggleWorkingMode(TevDrawing& drawing) override;
  // Callers that change many entities suppress painting until the next
  // regeneration, so no paint shows half-updated geometry.
  bool PaintingSuppressed() const { return paintingSuppressed_; }
  void SuppressPainting() { paintingSuppressed_ = true; }
  // The working-mode switch of a story window: the title follows it, and
  // the formwork plan gathers its references from the story above (the
  // segments here, the points the window's snapper captures).
  void EnterWorkingMode(int mode);
  const std::vector<TevReferenceSegment>& ReferenceSegments() const { return referenceSegments_; }

  // Each shows its prompt when there is nothing to take back or give
  // again; the change event brings the extents up to date.
  void Undo();
  void Redo();

  // Lends the drawing of the story above or below for the use, through
  // the story (TevStory::BorrowDrawing: no window is made for it).
  bool UseNeighbourStory(TevNeighbourStory which, const std::function<void(TevDrawing&)>& use) override;

 private:
  CTevGraphWindow& window_;
  std::unique_ptr<TevDrawing> ownDrawing_;  // a general drawing's
  TevDrawing* drawing_;
  TevStory* story_;
  bool storyKind_;
  bool paintingSuppressed_ = false;
  std::string drawingTitle_, fileName_;
  std::vector<TevReferenceSegment> referenceSegments_;
};
