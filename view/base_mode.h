#pragma once
// The base of every interaction mode: the object that hears a drawing
// window's clicks, moves, keys and ticks while a command runs and draws the
// command's feedback. The idle window runs a plain one named "BASECLASS",
// which selects objects.
//
// A mode reads the same way in every file: its steps (FirstPoint, Track,
// NextPoint, RightButton, Cancel), one place that gives each step's prompt,
// its feedback drawing (DrawFeedback, drawn a second time to erase it, in
// the inverting raster mode), and the undo step it records. The base gives
// the click, move and right-click protocols, node capture and the object
// snaps (node_capture.cpp, asking the window's snapper), and object
// selection restricted to entity types (mode_selection.cpp).
//
// A mode belongs to its window, which ends it (End) and deletes it; never
// while one of its own handlers is still running.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "view/mode_frame.h"

class CTevGraphWindow;
class TEV_ENTITY;
class TEV_NODE;

constexpr double TEV_NO_POINT = -5000000;  // a point not given yet
constexpr int TEV_MODE_CURSOR = 24020;
constexpr int TEV_SELECT_CURSOR = 24450;
constexpr int TEV_CAPTURE_CURSOR = 24260;
constexpr int TEV_CMD_PRIMITIVE_SETTINGS = 1209;
constexpr const char* TEV_DEFAULT_MODE_NAME = "BASECLASS";

class TEV_BASE_MODE {
 public:
  TEV_BASE_MODE(CTevGraphWindow* view, const std::string& keyword);
  virtual ~TEV_BASE_MODE();
  TEV_BASE_MODE(const TEV_BASE_MODE&) = delete;
  TEV_BASE_MODE& operator=(const TEV_BASE_MODE&) = delete;

  // -- the operations a mode may give its own, in their slot order
  // Once the mode is installed: first prompt, or the whole work.
  virtual void Begin() {}
  virtual void SetCursor();
  // A left click with no point held.
  virtual void FirstPoint() {}
  // Every move while a point is held, and a click before NextPoint.
  virtual void Track() {}
  // A left click with a point held; the base ends a print-window pick.
  virtual void NextPoint();
  // A right click with no point pending: the idle window repeats the last
  // command, any other mode cancels.
  virtual void RightButton();
  // A character typed in the window: 3 cancels and finishes, 13 repeats
  // like the right button (idle window only), letters go to the input bar.
  virtual void OnChar(int ch);
  // A key pressed in the window; keyRepeat tells how often it went down
  // in a row while held.
  virtual void OnKeyDown(int virtualKey) { (void)virtualKey; }
  // Takes the feedback off the screen and drops the points and the box.
  virtual void Cancel();
  // The main mode again after a transparent one ended.
  virtual void Refresh();
  // Draws the feedback; drawn again, it is erased. The base: the
  // selection box.
  virtual void DrawFeedback();
  // After a repaint wiped the feedback.
  virtual void RedrawFeedback();
  virtual void ShowModeToolbar();
  // The constructor of each concrete mode fills its buttons here.
  virtual void AddModeButtons() {}
  virtual void FillSettingsBar() {}
  // A drawing command while this is the main mode.
  virtual void OnCommand(int command);
  virtual void OnTimer() {}
  virtual bool AcceptsEntity(const TEV_ENTITY& entity) const;
  virtual bool IsFilterType1() const { return typeFilter == 1; }
  virtual void LocalUndo() {}
  // The right click that ends an object selection; the selection holds it.
  virtual void OnSelectionDone() {}
  // The entity under the current point, by the window's picker.
  virtual TEV_ENTITY* PickEntityUnderCursor();

  // -- the protocols the window drives
  // Called before the mode is deleted.
  void End();
  // A left click at the point, constrained and then captured by the window
  // (the click's one capture: the mode captures nothing again); the point
  // that came out of the click is written back.
  void OnLButton(GeoPoint2* point);
  void OnMouseMove(const GeoPoint2& point);
  void OnRButton();
  void OnLetterKey(int ch);

  // -- node capture and object snaps (node_capture.cpp), by the window's
  //    snapper (view/snapper.h)
  // Pulls the current point onto a node, a reference point, a picked
  // point, a column corner or the origin within the capture radius; with
  // setCursor the cursor shows whether it was.
  void SnapPoint(bool setCursor);
  void RememberSnapNode(TEV_ENTITY* entity, TEV_NODE* node);
  void FreeTempArrays();
  // The first object snap switched on, at a left click: the point, and the
  // mouse, move to what it found; else it says why not.
  void ApplyObjectSnap();

  // -- object selection (mode_selection.cpp), into the drawing's selection
  // Only entities of these type codes are selected; none: any type.
  void BeginSelect(std::vector<int> types);
  void EndSelect();
  // Whether the running selection takes entities of the entity's type.
  bool SelectionTakes(const TEV_ENTITY& entity) const;
  // Deselects what the running selection does not take.
  void ClearSelection();
  // The window's selection as it stands, of the types the selection takes
  // (an entity selected before the mode began may be of another).
  std::vector<TEV_ENTITY*> AdoptSelection();
  bool SelectEntity(TEV_ENTITY* entity, bool withLinked);
  void SelectLinked(TEV_ENTITY* entity, bool select);
  void WindowSelect();
  void UpdateSelectionBox();
  void RedrawSelectionBox();
  void HideSelectionBox();

  // -- helpers
  void DrawFeedbackIf(bool draw) {
    if (draw) DrawFeedback();
  }
  // The inverted feedback taken off the screen or put back, each once
  // however often asked (feedbackHidden says which it is).
  void EraseFeedback();
  void ShowFeedback();
  // A world line of feedback: inverted, so drawing it again erases it.
  void DrawInvertedLine(const GeoPoint2& a, const GeoPoint2& b);
  void AddPickedPoint(double x, double y) { pickedPoints.push_back({x, y}); }
  void ClearPickedPoints() { pickedPoints.clear(); }
  bool IsDefaultMode() const;
  bool IsTransparent() const { return !name.empty() && name[0] == '@'; }
  // Adds one of the mode's toolbar buttons: the image is the command less
  // 1000.
  void AddModeButton(int command) { modeButtons.push_back({command, command - 1000}); }
  CTevGraphWindow* View() const { return view_; }

  // -- state; concrete modes set their defaults in their constructors
  std::string name;  // at most 31 characters
  int commandId = 0;
  bool finished = false;
  bool inputConstrained = false;
  bool orthogonalAllowed = true;
  bool horizontalLock = true, verticalLock = true;
  bool hasSettingsBar = false;
  int cursorId = TEV_MODE_CURSOR;
  int savedCursorId = TEV_MODE_CURSOR;
  int familyCommand = 0;
  int pointCount = 0;
  int keyRepeat = 1;  // the key of OnKeyDown's downs in a row while held, this one counted
  bool repeatable = true;
  bool selecting = false;
  int boxState = 0;
  std::vector<int> acceptedTypes;  // empty: any type
  std::vector<GeoPoint2> pickedPoints;
  GeoPoint2 boxFirst{TEV_NO_POINT, TEV_NO_POINT};
  GeoPoint2 boxSecond{TEV_NO_POINT, TEV_NO_POINT};
  GeoPoint2 current{TEV_NO_POINT, TEV_NO_POINT};
  bool feedbackHidden = false;
  bool nodeCaptureAllowed = false;
  bool advancedCaptureAllowed = true;
  TEV_ENTITY* entityUnderCursor = nullptr;
  std::vector<TevModeButton> modeButtons;
  int typeFilter = 0;
  bool objectSnapsAllowed = false;
  bool gridSnapApplies = true;
  bool localUndoAvailable = false;
  bool capturedToColumnCorner = false;
  // Entities a midpoint or nearest snap found or made a node on, with
  // those nodes: the members a mode creates split them there. Their
  // handles and numbers tell, through the drawing's indexes, whether they
  // are still there when the member is made.
  std::vector<TEV_ENTITY*> snapSplitEntities;
  std::vector<TEV_NODE*> snapSplitNodes;
  std::vector<int32_t> snapSplitHandles;
  std::vector<int32_t> snapSplitNumbers;

 private:
  CTevGraphWindow* view_;
};

// The n-th word (from 0) of the text, words parted by single blanks; empty
// when the text has fewer words.
std::string TevModeWord(int n, const std::string& text);

// The print window picked on the screen into the print settings, each axis
// ordered (the second point gives the minimum where the two are equal).
void TevStorePrintWindow(const GeoPoint2& first, const GeoPoint2& second);
