#pragma once
// Commands 1176 and 1177: parallel copies of lines, arcs, circles and
// hatch outlines at the offset distance of the drawing-aid settings, on
// the side the user clicks. The user picks one entity after another, each
// followed by a click for its side; every copy made while the mode runs is
// one undo step, closed when the mode ends. A distance of zero or less
// makes the copy pass through the clicked point. A hatch's outline gives
// lines, one a side. An arc or circle whose radius would reach zero or
// less on the inner side gives nothing. 1177 first asks for the distance,
// then works as 1176, which becomes the command that repeats.
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "model/undo_action.h"
#include "view/base_mode.h"

class TevEditTransaction;
struct TevCurve;

enum : int {
  TEV_CMD_OFFSET = 1176,
  TEV_CMD_OFFSET_SETTINGS = 1177,
  TEV_OFFSET_SIDE_CURSOR = 24100,
  TEV_STR_PICK_TO_OFFSET = 22630,   // "Objeyi seçin (Offset mesafesi = %f)"
  TEV_STR_OFFSET_DISTANCE = 22640,  // "Öteleme mesafesini girin \n(mesafe <= 0 -> Tıklanan noktaya öteleme) :"
  TEV_STR_OFFSET_SIDE = 22650,      // "Öteleme yönünü belirleyin."
};

class TEV_OFFSET_MODE : public TEV_BASE_MODE {
 public:
  TEV_OFFSET_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_OFFSET_MODE() override;

  void Begin() override;
  // Picks the entity to copy.
  void FirstPoint() override;
  // The side click: the copy is made.
  void NextPoint() override;
  // Closes the step of every copy made and ends the mode.
  void Cancel() override;
  void AddModeButtons() override;

  int Copies() const { return copies_; }

 private:
  void ShowPickPrompt();
  // Asks for the distance; text that is no number gives 0.
  void AskDistance();
  // The copies of the source for the side point p and distance d; how many.
  int MakeCopies(TEV_ENTITY& source, const GeoPoint2& p, double d);
  // From the entity's curve: a segment, or an arc or circle.
  int OffsetLine(TEV_ENTITY& line, const GeoSegment2& segment, const GeoPoint2& p, double d);
  int OffsetCurve(TEV_ENTITY& entity, const TevCurve& curve, const GeoPoint2& p, double d);
  int OffsetHatch(TEV_ENTITY& hatch, const GeoPoint2& p, double d);

  int copies_ = 0;
  int32_t source_ = 0;  // handle of the entity picked, 0 for none
  std::unique_ptr<TevEditTransaction> edit_;
};

// Makes commands 1176 and 1177 start the mode.
void TevRegisterOffsetMode();
