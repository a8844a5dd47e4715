/*
 * Advances the name in place, touching only the counter that axesLettered selects; at 999 or ZZ
 * further calls change nothing.
 */
#include "view/axis_naming.h"

#include "model/drawing_aids.h"

void TevNextAutoNumber(TevDrawingAids& aids) {
  if (!aids.axesLettered) {
    if (aids.nextAxisNumber < 999) ++aids.nextAxisNumber;
    return;
  }
  std::string& l = aids.axisLetters;
  if (l.size() == 1) {
    l = l[0] < 'Z' ? std::string(1, static_cast<char>(l[0] + 1)) : "AA";
  } else if (l.size() == 2) {
    if (l[1] < 'Z') ++l[1];
    else if (l[0] < 'Z') ++l[0], l[1] = 'A';
  }
}
