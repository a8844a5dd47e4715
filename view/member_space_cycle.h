#pragma once
// Which face of a member being drawn lies on the clicked line. Space steps
// it top, middle, bottom, top again; the first press from no choice gives
// the top face. Shared by the modes that draw walls, beams and continuous
// foundations.

// The choices, as the modes keep them.
enum : int {
  TEV_MEMBER_REFERENCE_UNSET = 0,
  TEV_MEMBER_REFERENCE_UPPER = 1,
  TEV_MEMBER_REFERENCE_LOWER = 2,
  TEV_MEMBER_REFERENCE_MIDDLE = 3,
};

// Moves *state to the next choice, shows its prompt and returns the
// offset of the clicked line from the member's upper face for a member of
// the width.
double TevCycleMemberReference(int* state, double width);
