#pragma once
// The drawing window of a story or of a general drawing: the document that
// modes, tools and dialogs act on, and the view that shows it. It wraps the
// headless TevDrawing (entities, nodes, layers, undo) and adds what only a
// window has: the view transform and its zoom stack, the drawing aids, the
// colours, the pick aperture, the selection lists, and the picker and the
// snapper that the modes ask what lies under the cursor and where a point
// goes (the snapper holds the snap switches).
//
// What it shows goes through its screen output (view/screen_output.h),
// which its drawing's entities draw into and modes draw their feedback on;
// a printed page, a DXF file and the 2D transfer are outputs of their own,
// made for the command that needs one (view/drawing_output.h).
//
// Plain C++: a widget (platform/qt) shows it through TevWindowHost and
// hands its events to the window's input router (TevSurfaceHandler). A
// window without a widget (hidden, or in tests) loads, regenerates, saves
// and answers picks all the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing_change.h"
#include "model/drawing_host.h"
#include "platform/canvas.h"
#include "platform/window_host.h"
#include "view/curve_members.h"
#include "view/drawing_aids.h"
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

class TEV_ACTION_BASE;
class TEV_BASE_MODE;
class CTevGraphWindow;
class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
class TevEditTransaction;
struct TevSelectionChange;
class TevModeFrame;
class TevSaveGroup;
class TevStory;
class GPD_FILE;
struct TevList;

// Commands the window serves.
enum : int {
  TEV_CMD_EXPORT_DXF = 1024,
  TEV_CMD_SELECT_ALL = 1026,
  TEV_CMD_SELECT_NONE = 1027,
  TEV_CMD_ORTHO = 1020,
  TEV_CMD_UNDO = 1034,
  TEV_CMD_REDO = 1035,
  TEV_CMD_LOCK_TO_NODES = 1081,
  TEV_CMD_ADVANCED_CAPTURE = 1082,
  TEV_CMD_LOCAL_UNDO = 1186,
  TEV_CMD_SNAP_MIDPOINT = 1063,
  TEV_CMD_SNAP_ENDPOINT = 1064,
  TEV_CMD_SNAP_INTERSECTION = 1065,
  TEV_CMD_SNAP_NEAREST = 1066,
  TEV_CMD_REDRAW = 1025,
  TEV_CMD_SAVE_GENERAL_DRAWING = 1051,
  TEV_CMD_ANIMATION = 1154,
  TEV_CMD_CENTIMETRES = 1192,
  TEV_CMD_METRES = 1193,
  TEV_CMD_TRANSFER_2D = 1206,
  TEV_CMD_REFERENCE_PERPENDICULAR = 1216,
  TEV_CMD_REFERENCE_PARALLEL = 1217,
};

// Texts.
enum : int {
  TEV_STR_DRAWING_CHANGED = 20110,   // "Çizim %s\nDeğişti, kaydedilsin mi ?"
  TEV_STR_GENERAL_DRAWING_FILTER = 21420,
  TEV_STR_SAVE_GENERAL_DRAWING = 21430,
  TEV_STR_DXF_FILTER = 21440,         // "DXF Dosyaları (*.dxf)|*.dxf|"
  TEV_STR_SAVE_DXF = 21450,           // "DXF Olarak Kaydet"
  TEV_STR_NO_CAMERA_PATH = 21710,     // "Animasyon İçin En Az Bir Kamera Yolu Seçmelisiniz."
  TEV_STR_WALL_COUNT = 21930,         // "Duvar sayısını verin :"
  TEV_STR_BEAM_COUNT = 22240,         // "Kiriş sayısını verin :"
  TEV_STR_PANEL_COUNT = 22250,        // "Panel sayısını verin :"
  TEV_STR_TRANSFER_PROGRESS = 22820,  // "Çizim 2 Boyuta aktarılıyor."
};

// A segment of the story above shown under a formwork plan, in its colour.
struct TevReferenceSegment {
  GeoSegment2 segment;
  int color;
};

// The count typed for a conversion: a whole number, 0 (nothing to do)
// below 2 or for text that is none, at most 360.
int TevParseMemberCount(const std::string& text);
// The steps of the 2D transfer's progress bar: one before every tenth
// entity, the first included, and never none.
int TevTransferProgressSteps(int entityCount);

class CTevGraphWindow final : public TevDrawingHost, public TevDrawingListener {
 public:
  // A story window over the story's drawing (which the story owns).
  CTevGraphWindow(TevDrawing& drawing, TevStory* story);
  // A general drawing, with a drawing of its own.
  CTevGraphWindow();
  ~CTevGraphWindow() override;
  CTevGraphWindow(const CTevGraphWindow&) = delete;
  CTevGraphWindow& operator=(const CTevGraphWindow&) = delete;

  TevDrawing& Drawing() const { return *drawing_; }
  TevStory* Story() const override { return story_; }
  bool IsStoryWindow() const { return story_ != nullptr || storyKind_; }
  TevDrawingAids& Aids() { return aids_; }
  const TevDrawingAids& Aids() const { return aids_; }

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
  // The title stored in a general drawing's file.
  const std::string& DrawingTitle() const { return drawingTitle_; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& path) { fileName_ = path; }
  // True once a whole paint ran; mouse input waits for it.
  bool Painted() const { return painted_; }

  // -- the document
  // Reads a story or general-drawing file; false (the window as it was,
  // and with report the reason shown) when it cannot be read.
  bool LoadDrawingFile(const std::string& path, bool report = true);
  // Story windows: nodes and entities drop the links to what the file
  // no longer holds, and the entities rebuild their two-way links.
  void RepairLinksAfterLoad();
  // Writes it (extents brought up to date first); false when it failed,
  // the old file then still in place. report: show the failure. With a
  // group the file is left there, to be put in place with its save.
  bool SaveDrawingFile(const std::string& path, bool report, TevSaveGroup* group = nullptr);
  bool IsModified() const;
  void MarkSaved();
  // A general drawing's save: asks for a *.gcm name and writes it; false
  // when the dialog was cancelled or the file could not be written.
  bool SaveGeneralDrawing();
  // The whole-drawing rebuild (graph_regenerate.cpp): node positions,
  // each entity from its nodes, the joins at the nodes, the foundations'
  // steps, the trims, what depends on neighbours, and each entity's own
  // geometry. A hidden window takes no canvas. The drawing's listeners
  // hear of it once, as a change of the whole drawing.
  void Regenerate(TevDrawing& drawing) override;
  // Callers that change many entities suppress painting until the next
  // regeneration, so no paint shows half-updated geometry.
  bool PaintingSuppressed() const { return paintingSuppressed_; }
  void SuppressPainting() { paintingSuppressed_ = true; }
  // The window hears of every change of its drawing: the extents are
  // measured again, the entity index is built anew at its next query, and
  // the window is painted again when the change meets the visible area
  // (or does not say where it lies).
  void OnDrawingChanged(const TevDrawingChange& change) override;
  void ToggleWorkingMode(TevDrawing& drawing) override;
  // Extents of every entity's box, widened by 1.003 about their centre.
  void ComputeExtents();

  // -- the window's parts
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

  // Pixels and world through the screen.
  void ScreenToWorld(double px, double py, double* x, double* y) const;
  int WorldLengthToPixels(double length) const;
  // The visible world rectangle.
  GeoBox VisibleRect() const;

  // -- the screen: the output modes draw their feedback and the entities
  //    they draw into (Output()); a paint draws the drawing into it
  //    (TevDrawingPainter). Other outputs (a printed page, a DXF file, the
  //    2D transfer) are made for the command that needs one
  //    (view/print_output.h, view/dxf_file.h, view/transfer_output.h).
  TevScreenOutput& Screen() { return screen_; }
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
  // The first layer of that name, or of the name string-table text id
  // holds; layer 0 when none is.
  int FindLayerByName(const std::string& name) const;
  int FindLayerByStringId(int id) const;
  // Commands of the window (select all and none, the snaps: 1063 to 1066
  // each flips its snap); false for the others.
  bool OnCommand(int command);
  // Whether a command is the window's, and its check mark.
  bool CommandState(int command, bool* checked) const;
  // Whether the window's command is enabled now: Undo with a step done,
  // Redo with one undone, the local undo when the mode offers it.
  bool CommandEnabled(int command) const;

  // -- the window's own commands (graph_commands.cpp)
  // Redraw, units, conversions, the 2D transfer (TevTransferTo2D), the DXF
  // export (TevExportDxfCommand), the animation, and the
  // commands whose subsystems come later (which say so); false for others.
  bool OnWindowCommand(int command);
  bool WindowCommandState(int command, bool* checked) const;
  bool WindowCommandEnabled(int command) const;
  // The whole client area painted again.
  void OnRedraw();
  // The area painted again from the drawing, taking off what a mode drew
  // there on the screen alone (an inverted box: nothing). Not for edits:
  // the change event shows those.
  void RedrawArea(const GeoBox& area);
  // 1192 sets the input bar's centimetre flag, 1193 clears it; stored
  // coordinates stay in metres.
  void OnUnits(int command);
  // Asks a count and turns each selected arc and circle into that many
  // walls (1160), beams (1161) or panels (1162), as one undo step.
  void OnConvertLines(int command);
  void OnAnimation();
  // The working-mode switch of a story window. The formwork plan shows
  // the wall faces and the architectural slab outlines of the story above
  // while the grid is on, and captures its wall end nodes.
  void EnterArchitecturalMode();
  void EnterFormworkMode();
  const std::vector<TevReferenceSegment>& ReferenceSegments() const { return referenceSegments_; }

  // -- closing (graph_close.cpp)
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

  // -- the undo history, the neighbouring stories and the keyword record
  //    (graph_stories.cpp)
  // Drops every undo step; the drawing counts as modified from now on
  // when it was before.
  void ClearUndo();
  // The window of the story above (previous) or below (next), held
  // through TevStoryAcquireWindow: the caller lets it go with
  // TevStoryReleaseWindow. Null for a general drawing, at the top or the
  // bottom, or when that story cannot be opened.
  CTevGraphWindow* GetPreviousStory();
  CTevGraphWindow* GetNextStory();
  // The neighbour's drawing through GetPreviousStory or GetNextStory, let
  // go again after use.
  bool UseNeighbourStory(TevNeighbourStory which, const std::function<void(TevDrawing&)>& use) override;
  // The story's drawing in the keyword file: the counters record, the
  // entity records and "DUMMY"; the reader returns the entities read.
  void WriteGpdEntities(GPD_FILE& gpd) const;
  int ReadGpdStory(GPD_FILE& gpd);

  // -- lookups (graph_lookups.cpp)
  // The entity whose handle stands at the current position of a handle
  // list, or null.
  TEV_ENTITY* GetEntityAt(TevList* handles) const;

 private:
  void Init();
  void ApplyViewState();
  void CollectWallFaceLines(const TEV_ENTITY& wall);
  void CollectSlabOutline(const TEV_ENTITY& slab);
  // Draws what joined the selection in the selection colour with its
  // grips, and what left it as it is drawn normally.
  void ShowSelectionChange(const TevSelectionChange& change);

  std::unique_ptr<TevDrawing> ownDrawing_;  // a general drawing's
  TevDrawing* drawing_;
  TevStory* story_;
  bool storyKind_ = false;
  TevWindowHost* host_ = nullptr;
  bool hidden_ = false;
  bool painted_ = false;
  bool paintingSuppressed_ = false;
  std::string title_, drawingTitle_, fileName_;
  TevDrawingAids aids_;
  // The viewport before the screen, which maps through its transform.
  TevViewport viewport_;
  TevScreenOutput screen_;
  TevInputRouter input_;
  TevModeStack modes_;
  TevEntityIndex index_;
  TevPicker picker_{*drawing_, index_};
  TevSnapper snapper_{*drawing_, index_};

  int selectionListener_ = 0;
  std::vector<TEV_NODE*> selectedNodes_;

  // -- the undo history (graph_undo.cpp); edits record their steps
  //    through a TevEditTransaction on the drawing
 public:
  // Each shows its prompt when there is nothing to take back or give
  // again; the change event brings the extents up to date.
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;

  // The name of the last axis made in the window; not stored with it.
  const std::string& LastAxisName() const { return lastAxisName_; }
  void SetLastAxisName(const std::string& name) { lastAxisName_ = name; }

 private:
  std::string lastAxisName_;
  std::vector<TevReferenceSegment> referenceSegments_;

  // -- who answers the model's questions for this window's modes and
  //    commands: message boxes, unless a test or a batch run sets another
 public:
  TevUserPolicy& UserPolicy() const { return *userPolicy_; }
  void SetUserPolicy(TevUserPolicy& policy) { userPolicy_ = &policy; }

 private:
  TevUserPolicy* userPolicy_ = &TevMessageBoxes();
};

// The drawing window the main frame calls active, or null.
CTevGraphWindow* TevActiveGraphWindow();
void TevSetActiveGraphWindow(CTevGraphWindow* window);
