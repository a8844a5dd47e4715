#pragma once
// Command 1311 ("BREAK"): one line, circle or arc picked, then two points
// on it; the part between them is taken out and the rest stays as new
// lines or arcs in the look of the old one. A line loses the part between
// the feet of the points (clamped to its ends; compared along y when it
// runs upright); an arc or circle the counter-clockwise part from the
// first point's direction to the second's. Two equal points split a line
// or an arc in two; on a circle they are refused (24340) and the mode
// ends. One break per command, one undo step ("Break geri alındı."), also
// when the points covered the whole object and nothing changed. A right
// click before the second point records nothing.
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

enum : int {
  TEV_CMD_BREAK = 1311,
  TEV_BREAK_POINT_CURSOR = 24100,
  TEV_STR_UNDO_BREAK = 3960,
  TEV_STR_PICK_OBJECT_TO_BREAK = 24310,  // "Obje bölme için obje seçin."
  TEV_STR_FIRST_BREAK_POINT = 24320,     // "Bölme için ilk noktayı seçin."
  TEV_STR_SECOND_BREAK_POINT = 24330,    // "Bölme için ikinci noktayı seçin."
  TEV_STR_CIRCLE_ONE_POINT = 24340,      // "Bir nokta ile çember bölünmez."
};

class TEV_BREAK_MODE : public TEV_BASE_MODE {
 public:
  TEV_BREAK_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  // The object picked and shown selected.
  void FirstPoint() override;
  // The first break point, then the second, which breaks.
  void NextPoint() override;
  // Gives the break up: the object deselected, nothing recorded.
  void Cancel() override;

  // The picked object still in the drawing, or null.
  TEV_ENTITY* BreakObject() const;

 private:
  void Break();

  int32_t object_ = 0;  // handle
  GeoPoint2 first_{0, 0};
};

// Makes command 1311 start the mode.
void TevRegisterBreakMode();
