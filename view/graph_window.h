#pragma once
// The drawing window of a story or of a general drawing: what modes, tools
// and dialogs act on. It shows a headless TevDrawing (entities, nodes,
// layers, undo) and is composed of parts it owns, each in its own header:
//
//   Document()  TevWindowDocument (view/window_document.h): the drawing as
//               a document: its file, the close question, regeneration,
//               undo, the working mode and the neighbouring stories. It is
//               the drawing's host: the model reaches windows through it.
//   Viewport()  TevViewport (view/viewport.h): the view transform, zoom,
//               scroll bars, the pick aperture and the view history.
//   Screen()    TevScreenOutput (view/screen_output.h): the output modes
//               draw their feedback into and the drawing's entities find as
//               their drawing's view; a paint draws the drawing into it.
//   Input()     TevInputRouter (view/input_router.h): the widget's events
//               to the current mode; the input bar's locks, ortho, the
//               reference point and the cursor.
//   Modes()     TevModeStack (view/mode_stack.h): the default, main and
//               transparent modes.
//   Picker()    TevPicker (view/picker.h): what lies under the cursor.
//   Snapper()   TevSnapper (view/snapper.h): where a point is pulled to;
//               the object-snap switches and the formwork plan's
//               reference points.
//
// A printed page, a DXF file and the 2D transfer are outputs of their own,
// made for the command that needs one (view/drawing_output.h). The window
// itself keeps the drawing aids, the widget it is shown in, its title, the
// entity index the picker and the snapper ask, and the selection lists.
// The commands it serves are free functions (view/graph_commands.h), and
// tests/tools/design_rules_test.cpp keeps it short: this header under 250
// lines, the class under 80 member functions.
//
// Plain C++: a widget (platform/qt) shows it through TevWindowHost and
// hands its events to the input router (TevSurfaceHandler). A window
// without a widget (hidden, or in tests) loads, regenerates, saves and
// answers picks all the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing_aids.h"
#include "model/drawing_change.h"
#include "platform/canvas.h"
#include "platform/window_host.h"
#include "view/entity_index.h"
#include "view/input_locks.h"
#include "view/input_router.h"
#include "view/message_box_policy.h"
#include "view/mode_stack.h"
#include "view/picker.h"
#include "view/screen_output.h"
#include "view/snapper.h"
#include "view/view_transform.h"
#include "view/viewport.h"
#include "view/window_document.h"

class TEV_BASE_MODE;
class CTevGraphWindow;
class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
struct TevSelectionChange;
class TevStory;

class CTevGraphWindow final : public TevDrawingListener {
 public:
  // A story window over the story's drawing (which the story owns).
  CTevGraphWindow(TevDrawing& drawing, TevStory* story);
  // A general drawing, with a drawing of its own.
  CTevGraphWindow();
  ~CTevGraphWindow();
  CTevGraphWindow(const CTevGraphWindow&) = delete;
  CTevGraphWindow& operator=(const CTevGraphWindow&) = delete;

  TevDrawing& Drawing() const { return *drawing_; }
  // The drawing's aids (TevDrawing::Aids).
  TevDrawingAids& Aids();
  const TevDrawingAids& Aids() const;

  // -- the widget
  // The widget's services, or null without one; the viewport and the
  // input router take it too (client size, scroll bars, timer, cursor).
  void AttachHost(TevWindowHost* host);
  TevWindowHost* Host() const { return host_; }
  // Opened only for use: not shown, not counted, not asked on close.
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  // True once a whole paint ran; mouse input waits for it.
  bool Painted() const { return painted_; }

  // The window hears of every change of its drawing: the extents are
  // brought up to date (TevDrawing::UpdateExtents), the entity index is built anew at its next query, and
  // the window is painted again when the change meets the visible area
  // (or does not say where it lies).
  void OnDrawingChanged(const TevDrawingChange& change) override;
  // The drawing aids' colours and node size into the view state the
  // entities draw with (after the aids were read or changed).
  void ApplyViewState();
  // The name of the last axis made in the window; not stored with it.
  const std::string& LastAxisName() const { return lastAxisName_; }
  void SetLastAxisName(const std::string& name) { lastAxisName_ = name; }
  // Who answers the model's questions for this window's modes and
  // commands: message boxes, unless a test or a batch run sets another.
  TevUserPolicy& UserPolicy() const { return *userPolicy_; }
  void SetUserPolicy(TevUserPolicy& policy) { userPolicy_ = &policy; }

  // -- the window's parts
  // The drawing as a document: file, close, regeneration, undo, the
  // working mode and the neighbouring stories (view/window_document.h).
  TevWindowDocument& Document() { return document_; }
  const TevWindowDocument& Document() const { return document_; }
  // What the window shows: transform, zoom, scroll (view/viewport.h).
  TevViewport& Viewport() { return viewport_; }
  const TevViewport& Viewport() const { return viewport_; }
  // The widget's events, the input bar's locks and the cursor
  // (view/input_router.h).
  TevInputRouter& Input() { return input_; }
  const TevInputRouter& Input() const { return input_; }
  // The interaction modes (view/mode_stack.h).
  TevModeStack& Modes() { return modes_; }
  const TevModeStack& Modes() const { return modes_; }

  // -- the screen: the output modes draw their feedback and the entities
  //    they draw into (Output()); a paint draws the drawing into it
  //    (TevDrawingPainter). Other outputs (a printed page, a DXF file, the
  //    2D transfer) are made for the command that needs one
  //    (view/print_output.h, view/dxf_file.h, view/transfer_output.h).
  TevScreenOutput& Screen() { return screen_; }
  // Pictures an analysis left over the drawing, painted after the
  // entities until they are cleared (the next regeneration clears them).
  void AddAnalysisOverlay(std::function<void(TevDrawingView&)> paint);
  void ClearAnalysisOverlays();
  size_t AnalysisOverlayCount() const { return overlays_.size(); }
  const TevScreenOutput& Screen() const { return screen_; }
  TevDrawingView& Output() { return screen_; }
  // Paints the whole client area on the canvas: the background, the
  // drawing, and the feedback of the modes running.
  void Paint(TevCanvas& canvas);
  // The background before a paint (the background colour).
  void EraseBackground(TevCanvas& canvas);
  // The entities whose box meets the rectangle, in list order.
  const std::vector<TEV_ENTITY*>& EntitiesIn(double x1, double y1, double x2, double y2);
  // The same in draw order (TevEntityIndex::QueryInDrawOrder).
  const std::vector<TevEntityIndex::DrawItem>& EntitiesInDrawOrder(double x1, double y1, double x2, double y2);
  // An entity's pass was not what the index had: the next query builds it
  // again.
  void InvalidateEntityIndex() { index_.Invalidate(); }

  // -- picking, snapping and selection (graph_picking.cpp)
  // What lies under the cursor (view/picker.h) and where a point is pulled
  // to (view/snapper.h, which holds the object-snap switches).
  TevPicker& Picker() { return picker_; }
  TevSnapper& Snapper() { return snapper_; }
  const TevSnapper& Snapper() const { return snapper_; }
  // The picker's answers at the window's pick aperture.
  TEV_ENTITY* PickEntityAt(const GeoPoint2& point, const std::vector<int>& typeCodes = {}) {
    return picker_.EntityAt(point, viewport_.PickAperture(), typeCodes);
  }
  TEV_NODE* PickNodeAt(const GeoPoint2& point) { return picker_.NodeAt(point, viewport_.PickAperture()); }
  // Rebuilds the selected nodes' list; returns the selected entities' count.
  int RebuildSelectionLists();
  void ClearSelection();
  void ClearNodeMoveFlags();
  void OnSelectAll();
  void OnSelectNone();
  // The drawing's selection in list order.
  std::vector<TEV_ENTITY*> SelectedEntities() const;
  const std::vector<TEV_NODE*>& SelectedNodes() const { return selectedNodes_; }
  void SnapToGrid(GeoPoint2* point) const;
  // The capture radius: the node jump factor times the pick aperture.
  double CaptureRadius() const;

 private:
  std::vector<std::function<void(TevDrawingView&)>> overlays_;
  void Init();
  // Draws what joined the selection in the selection colour with its
  // grips, and what left it as it is drawn normally.
  void ShowSelectionChange(const TevSelectionChange& change);

  TevWindowDocument document_;
  TevDrawing* drawing_;  // the document's
  TevWindowHost* host_ = nullptr;
  bool hidden_ = false;
  bool painted_ = false;
  std::string title_;
  // The viewport before the screen, which maps through its transform.
  TevViewport viewport_;
  TevScreenOutput screen_;
  TevInputRouter input_;
  TevModeStack modes_;
  std::string lastAxisName_;
  TevUserPolicy* userPolicy_ = &TevMessageBoxes();
  TevEntityIndex index_;
  TevPicker picker_{*drawing_, index_};
  TevSnapper snapper_{*drawing_, index_};

  int selectionListener_ = 0;
  std::vector<TEV_NODE*> selectedNodes_;
};

// The drawing window the main frame calls active, or null.
CTevGraphWindow* TevActiveGraphWindow();
void TevSetActiveGraphWindow(CTevGraphWindow* window);
