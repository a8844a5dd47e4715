#pragma once
// What turning and stretching a group of nodes share. The mode starts the
// transparent node selection ("@NODESEL") over itself; when it returns with
// nodes, the mode asks for its points. While the nodes move, the entities
// that follow node moves follow them live (hidden from the paints and drawn
// inverted); the nodes are out of the capture, so the cursor is not pulled
// onto what it drags. The final click checks every node (no entity left on
// an identical one or of no length): refused, the drag goes on; accepted,
// the entities that stay behind get a node of their own at the old place,
// each node takes over any node it landed on, and the edit is one undo
// step. Cancel puts every node and entity back byte for byte.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/tool_prompts.h"
#include "view/base_mode.h"

class TevEditTransaction;

class TEV_NODE_EDIT_MODE : public TEV_BASE_MODE {
 public:
  ~TEV_NODE_EDIT_MODE() override;

  // Shows the mode's first prompt and starts the node selection.
  void Begin() override;
  // Without a point pending: the first call arms the button, the next ends
  // the mode.
  void RightButton() override;
  // The node selection returned: no node ends the mode.
  void Refresh() override;
  void Cancel() override;
  void RedrawFeedback() override;

  // The nodes being moved, and the entities following them.
  const std::vector<TEV_NODE*>& Nodes() const { return nodes_; }
  const std::vector<TEV_ENTITY*>& Followers() const { return followers_; }
  bool Dragging() const { return edit_ != nullptr; }

 protected:
  TEV_NODE_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword, int command, int cursor);

  // The command's first prompt: which nodes to pick.
  virtual void ShowPickPrompt() = 0;

  // Takes the window's selected nodes into an edit: noted with everything
  // on them, out of the capture, their followers off the screen.
  void BeginDrag();
  // Puts every node at the place given for its start; the followers read
  // their nodes again.
  void PlaceNodes(const std::function<GeoPoint2(const GeoPoint2&)>& place);
  // Checks the nodes where they stand; false, the prompt shown, when one
  // is refused. Otherwise records the step and finishes the mode.
  bool CommitDrag();
  // The followers' bare geometry, inverted.
  void DrawFollowers();
  // The mode's own lines; drawn twice, they are gone.
  virtual void DrawLines() = 0;
  void DrawFeedback() override;

  bool feedbackDrawn_ = false;

 private:
  // Ends the drag: the nodes active and unhighlighted again.
  void ReleaseNodes();

  bool firstRefresh_ = true;
  bool rightArmed_ = false;
  std::vector<TEV_NODE*> nodes_;
  std::vector<int32_t> numbers_;
  std::vector<GeoPoint2> starts_;
  std::vector<TEV_ENTITY*> followers_;
  std::unique_ptr<TevEditTransaction> edit_;
};
