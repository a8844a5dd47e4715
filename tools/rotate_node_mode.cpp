/*
 * Turns picked nodes about a centre in three clicks, with pointCount as the step. FirstPoint takes
 * the centre, the first NextPoint fixes the base direction and starts the drag, and the second
 * asks the inherited CommitDrag to finish. In between, Track works out the angle swept and hands
 * PlaceNodes a rotation of each node's start. Feedback is erased by drawing it again, so this must
 * happen before the points or the step change.
 */
#include "tools/rotate_node_mode.h"

#include "core/angles.h"
#include "core/prompt_line.h"
#include "tools/rotate_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_ROTATE_NODE::TEV_ROTATE_NODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_NODE_EDIT_MODE(view, keyword, TEV_CMD_ROTATE_NODE, TEV_ROTATE_NODE_CURSOR) {}

void TEV_ROTATE_NODE::ShowPickPrompt() { TevShowPrompt(TEV_STR_PICK_NODES_TO_ROTATE); }

void TEV_ROTATE_NODE::FirstPoint() {
  pointCount = 1;
  centre_ = basePoint_ = cursor_ = current;
  feedbackDrawn_ = false;
  TevShowPrompt(TEV_STR_ROTATE_REFERENCE);
}

void TEV_ROTATE_NODE::Track() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Erases the last picture, and so must precede any change to basePoint_, cursor_ or the nodes.
  if (feedbackDrawn_) DrawFeedback();
  if (pointCount == 1) {
    basePoint_ = current;
  } else {
    window.Input().SetReferencePoint(centre_);
    cursor_ = current;
    // From the nodes' starts by the whole angle swept: a full turn of the
    // cursor brings them back to the bit.
    turn_ = TevLineAngle(current.x, current.y, centre_.x, centre_.y) - startAngle_;
    TevNormalizeAngle(&turn_);
    GeoPoint2 centre = centre_;
    double turn = turn_;
    PlaceNodes([centre, turn](const GeoPoint2& start) {
      GeoPoint2 p;
      GeoRotatePoint2(turn, centre, start, &p);
      return p;
    });
  }
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
}

void TEV_ROTATE_NODE::NextPoint() {
  if (pointCount == 2) {
    CommitDrag();  // refused: the turn goes on
    return;
  }
  if (pointCount != 1) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // The rubber line belongs to step 1, so it is taken off before pointCount becomes 2 and
  // DrawLines draws the turn instead.
  if (feedbackDrawn_) DrawFeedback();
  feedbackDrawn_ = false;
  window.Screen().EndDraw();
  basePoint_ = cursor_ = current;
  startAngle_ = TevLineAngle(current.x, current.y, centre_.x, centre_.y);
  // The opposite direction to startAngle_, outward from the centre: the arc starts at it and the
  // local axis is laid along it.
  referenceAngle_ = TevLineAngle(centre_.x, centre_.y, current.x, current.y);
  turn_ = 0;
  window.Input().SetLocalAxisAngle(0);
  localCoordinates_ = false;
  window.Input().SetReferencePoint(centre_);
  pointCount = 2;
  BeginDrag();
  window.Screen().BeginDraw();
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
  TevShowPrompt(TEV_STR_FINISH_NODE_ROTATION);
}

void TEV_ROTATE_NODE::OnChar(int ch) {
  switch (ch) {
    // Character 3 is Ctrl+C.
    case 3:
      Cancel();
      finished = true;
      break;
    case ' ':
      localCoordinates_ = !localCoordinates_;
      View()->Input().SetLocalAxisAngle(localCoordinates_ ? referenceAngle_ : 0);
      TevShowPrompt(localCoordinates_ ? TEV_STR_LOCAL_COORDINATES : TEV_STR_GLOBAL_COORDINATES);
      break;
    default: OnLetterKey(ch); break;
  }
}

void TEV_ROTATE_NODE::DrawLines() {
  TevScreenOutput& screen = View()->Screen();
  if (pointCount == 1) {
    screen.DrawWorldLine(centre_.x, centre_.y, basePoint_.x, basePoint_.y);
    return;
  }
  if (pointCount != 2) return;
  DrawFollowers();
  screen.DrawWorldLine(centre_.x, centre_.y, cursor_.x, cursor_.y);
  double cursorDirection = TevLineAngle(centre_.x, centre_.y, cursor_.x, cursor_.y);
  // The radius is the distance to the base click, which Track leaves alone in step 2, so the arc
  // starts at that click and ends on the cursor's line.
  screen.DrawWorldArc({centre_.x, centre_.y, GeoDistance2(centre_, basePoint_), GEO_ARC_DEGREES, referenceAngle_,
                       cursorDirection});
}

void TevRegisterRotateNodeMode() {
  TevRegisterModeClass("TEV_ROTATE_NODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_ROTATE_NODE>(&window, keyword);
  });
}
