#pragma once
// The label of a load combination in a dialog of the structural results:
// the combination's name (texts 10500 to 10541), with a force value after
// it when asked.
class TevDialogWindow;

// The name of combination n is text TEV_STR_COMBINATION_NAME_BASE + n.
constexpr int TEV_STR_COMBINATION_NAME_BASE = 10500;  // "Açıklık"

// Sets the text of the dialog's control controlBase + 3 to the name of
// combination n; with withValue, "  / Moment :" and the value follow,
// written with three decimals and trimmed ("12.500" shows as "12.5").
void TevCombinationLabel(TevDialogWindow& dialog, int controlBase, int n, double value, bool withValue);
