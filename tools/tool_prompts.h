#pragma once
// Prompts the editing tools share.
enum : int {
  TEV_STR_SAME_PLACE_TAKEN = 20370,  // "Aynı koordinatlarda başka obje var !"
  TEV_STR_MOVE_TARGET = 20510,       // "Objelerin taşınacağı noktayı verin."
  TEV_STR_GIVE_BASE_POINT = 20520,   // "Baz noktayı verin."
};
