/*
 * Steps a stored choice round three states and turns the new one into an offset: presses at width
 * 20 give 0, 10, 20, then 0 again.
 */
#include "view/member_space_cycle.h"

#include "core/prompt_line.h"

namespace {

enum : int {
  TEV_STR_SPACE_CYCLE_UPPER = 20380,   // "Üstten tanımlı"
  TEV_STR_SPACE_CYCLE_MIDDLE = 20390,  // "Ortadan tanımlı"
  TEV_STR_SPACE_CYCLE_LOWER = 20400,   // "Alttan tanımlı"
};

}  // namespace

double TevCycleMemberReference(int* state, double width) {
  switch (*state) {
    case TEV_MEMBER_REFERENCE_UPPER:
      *state = TEV_MEMBER_REFERENCE_MIDDLE;
      TevShowPrompt(TEV_STR_SPACE_CYCLE_MIDDLE);
      return width * 0.5;
    case TEV_MEMBER_REFERENCE_MIDDLE:
      *state = TEV_MEMBER_REFERENCE_LOWER;
      TevShowPrompt(TEV_STR_SPACE_CYCLE_LOWER);
      return width;
    // LOWER, UNSET and unknown values all land here and restart at the upper face.
    default:
      *state = TEV_MEMBER_REFERENCE_UPPER;
      TevShowPrompt(TEV_STR_SPACE_CYCLE_UPPER);
      return 0;
  }
}
