/*
 * Places a new stair with the mouse: Begin reads the stair settings, Track moves an inverted
 * preview with the cursor and NextPoint creates the stair in an edit transaction. Straight, winder
 * and half-landing stairs take one click and preview a template, which BuildTemplate renews
 * whenever the reference corner or a mirroring changes. A spiral takes two clicks, the centre and
 * then a confirmation, and is previewed as arcs. placement_ carries position, angle, mirroring and
 * corner to both the preview and the finished stair.
 */
#include "stairs_roofs/stair_draw_mode.h"

#include <cmath>
#include <memory>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "stairs_roofs/stair_edit_mode.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

// The stair type a new stair of the settings takes: a damaged type value
// gives a straight flight, as the stair itself reads it.
int StairTypeOfSettings(int settingsType) {
  switch (settingsType) {
    case 2: return TEV_STAIR_WINDERS;
    case 3: return TEV_STAIR_LANDING;
    case 103: return TEV_STAIR_SPIRAL;
    default: return TEV_STAIR_STRAIGHT;
  }
}

// A turn of this much or more draws as one just short of a whole circle,
// and has no second radial line.
constexpr double kClosedTurn = 359.9999639;

}  // namespace

TEV_DRAW_STAIR::TEV_DRAW_STAIR(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_STAIR;
  cursorId = TEV_STAIR_CURSOR;
  nodeCaptureAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

void TEV_DRAW_STAIR::AddModeButtons() { AddModeButton(TEV_CMD_STAIR_SETTINGS); }

void TEV_DRAW_STAIR::Begin() {
  placement_ = {};
  typeFilter = TEV_TYPE_STAIR;
  SetCursor();
  // The settings are read only after this dialog call, so they take in what it changed, and the
  // command is set back to the plain stair one.
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_STAIR, TevUI().MainWindow());
    commandId = TEV_CMD_STAIR;
    View()->Modes().SetLastCommand(TEV_CMD_STAIR);
  }
  TevByteView s = TevGS().Stair();
  using S = TevStairSettings;
  type_ = StairTypeOfSettings(s.Int(S::Type));
  spiral_ = type_ == TEV_STAIR_SPIRAL;
  angleFollowsMouse_ = false;
  if (spiral_) {
    spiralAngle_ = s.Double(S::Spiral1);
    spiralWidth_ = s.Double(S::Spiral2);
    innerRadius_ = s.Double(S::Spiral3);
    walkRadius_ = 0.5 * spiralWidth_ + innerRadius_;
    // Before the cursor has a position the spiral's preview starts at the origin.
    placement_.at = shown_ = current.x == TEV_NO_POINT ? GeoPoint2{0, 0} : current;
    pointCount = 1;
    return;
  }
  int landingDim = type_ == TEV_STAIR_STRAIGHT  ? TEV_STAIR_DIM_STRAIGHT_STORY_LANDING
                   : type_ == TEV_STAIR_WINDERS ? TEV_STAIR_DIM_WINDERS_STORY_LANDING
                                                : TEV_STAIR_DIM_LANDING_STORY_LANDING;
  // The dimensions are doubles of 8 bytes each, hence the factor 8; 0 stands for no story landing,
  // which the preview tests for.
  storyLanding_ = s.Flag(S::StoryLanding) ? s.Double(S::TypeDimensions + 8 * landingDim) : 0;
  BuildTemplate();
  TevShowPrompt(TEV_STR_STAIR_PLACE);
  pointCount = 1;
}

void TEV_DRAW_STAIR::BuildTemplate() {
  template_ = TevStairTemplateOf(TevGS().Stair(), type_, placement_.referenceCorner, placement_.mirrorX,
                                 placement_.mirrorY);
}

void TEV_DRAW_STAIR::FirstPoint() {
  // Reached only before the mode has begun placing: the spiral's centre.
  placement_.at = shown_ = current;
  pointCount = 1;
}

void TEV_DRAW_STAIR::Track() {
  if (pointCount == 0) return;
  // The preview inverts the screen, so it has to be erased while placement_ still holds the values
  // it was drawn with.
  EraseFeedback();
  if (!spiral_ || pointCount == 1) {
    placement_.at = current;
  } else if (angleFollowsMouse_) {
    placement_.startAngle = TevStairDirection(placement_.at, current);
  }
  shown_ = current;
  ShowFeedback();
}

void TEV_DRAW_STAIR::NextPoint() {
  if (spiral_ && pointCount == 1) {
    EraseFeedback();
    placement_.at = current;
    pointCount = 2;
    ShowFeedback();
    return;
  }
  EraseFeedback();
  // A spiral keeps the centre from its first click; the second click only confirms the angle.
  if (!spiral_) placement_.at = current;
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  TEV_STAIR_ENTITY* stair = TevPlaceStair(edit, placement_);
  // Without a stair the edit is left uncommitted and the mode goes on placing.
  if (!stair) return;
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_STAIR::OnChar(int ch) {
  if (ch == 3) {
    Cancel();
    finished = true;
    return;
  }
  if (ch == 13) {
    // Only from here on does the start angle follow the cursor; until then the spiral keeps the
    // angle it has.
    if (spiral_ && pointCount == 2) angleFollowsMouse_ = true;
    return;
  }
  int upper = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
  if (upper != 'S' && upper != 'X' && upper != 'Y') {
    TEV_BASE_MODE::OnChar(ch);
    return;
  }
  // For a spiral S and Y are swallowed, not passed to the base mode.
  if (spiral_ && upper != 'X') return;
  EraseFeedback();
  if (spiral_) {
    // Mirroring turns the start angle round, 30 into 330, and the double fmod keeps the result
    // from 0 to below 360: 0 gives 360 and then 0, 400 gives -40 and then 320.
    double a = 360 - placement_.startAngle;
    placement_.startAngle = std::fmod(std::fmod(a, 360) + 360, 360);
    placement_.mirrorX = !placement_.mirrorX;
  } else if (upper == 'S') {
    int count = static_cast<int>(template_.referenceCorners.size());
    if (count > 0) {
      // Mirrored in X, the corners are stepped through backwards: of 4 corners, corner 1 is
      // followed by (1 + 3) % 4 = 0 instead of 2.
      int step = placement_.mirrorX ? count - 1 : 1;
      placement_.referenceCorner = (((placement_.referenceCorner + step) % count) + count) % count;
    }
    BuildTemplate();
  } else if (upper == 'X') {
    placement_.mirrorX = !placement_.mirrorX;
    BuildTemplate();
  } else {
    placement_.mirrorY = !placement_.mirrorY;
    BuildTemplate();
  }
  ShowFeedback();
}

void TEV_DRAW_STAIR::Cancel() {
  EraseFeedback();
  pointCount = 0;
  finished = true;
}

// -- the preview

void TEV_DRAW_STAIR::DrawFeedback() {
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SelectPen(1);
  screen.SelectLayer(-1);
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (spiral_) {
    DrawSpiral();
  } else if (!template_.corners.empty()) {
    const std::vector<GeoPoint2>& c = template_.corners;
    GeoPoint2 at = placement_.at;
    auto line = [&](const GeoPoint2& a, const GeoPoint2& b) {
      screen.DrawWorldLine(a.x + at.x, a.y + at.y, b.x + at.x, b.y + at.y);
    };
    // The outline and the inner lines are the template's edges.
    for (auto [a, b] : template_.edges) line(c[a], c[b]);
    // The direction mark: from the start line's middle along the flight
    // by a third of its length.
    GeoPoint2 along = TevStairAlong(c[1], c[2]);
    double length = TevStairDistance(c[1], c[2]);
    GeoPoint2 mid = TevStairMid(c[0], c[1]);
    line(mid, TevStairAdd(mid, along, length / 3));
    if (storyLanding_ != 0) {
      // With four corners the landing spans corners 0 and 1, otherwise 0 and 5, and it extends
      // against the direction of the flight.
      int second = c.size() == 4 ? 1 : 5;
      GeoPoint2 a = TevStairAdd(c[0], along, -storyLanding_), b = TevStairAdd(c[second], along, -storyLanding_);
      line(c[0], a);
      line(c[second], b);
      line(a, b);
    }
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_DRAW_STAIR::DrawSpiral() {
  TevScreenOutput& screen = View()->Screen();
  GeoPoint2 o = placement_.at;
  // A mirrored spiral turns toward its start angle: with a start of 330 and a turn of 270 the arcs
  // run from 60 to 330.
  double a0 = placement_.startAngle - (placement_.mirrorX ? spiralAngle_ : 0);
  // A whole turn would read as no sweep at all.
  double sweep = spiralAngle_ >= kClosedTurn ? 359.9 : spiralAngle_;
  auto arc = [&](double radius, double from, double over) {
    if (radius <= 0 || over <= 0) return;
    screen.DrawWorldArc({o.x, o.y, radius, 0, from, from + over});
  };
  arc(innerRadius_, a0, sweep);
  // The walking line covers just the half of the turn next to the start angle, which shows at
  // which end the stair starts: 195 to 330 in that mirrored case.
  arc(walkRadius_, placement_.mirrorX ? a0 + sweep / 2 : a0, sweep / 2);
  arc(innerRadius_ + spiralWidth_, a0, sweep);
  auto radial = [&](double angle) {
    GeoPoint2 u = TevStairUnit(angle);
    GeoPoint2 a = TevStairAdd(o, u, innerRadius_), b = TevStairAdd(o, u, innerRadius_ + spiralWidth_);
    screen.DrawWorldLine(a.x, a.y, b.x, b.y);
  };
  radial(a0);
  if (spiralAngle_ < kClosedTurn) radial(a0 + spiralAngle_);
}

void TevRegisterStairModes() {
  TevRegisterModeClass("TEV_DRAW_STAIR", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_STAIR>(&window, keyword);
  });
  TevRegisterStairEditMode();
}
