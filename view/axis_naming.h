#pragma once
// The name the next axis of a drawing takes.
struct TevDrawingAids;

// Advances the naming state after an axis was made: a number grows up to
// 999 and stays there; letters run A to Z, then AA, and two letters run
// their second letter to Z and then the first on (AZ, BA), ZZ staying ZZ.
// Letters of another length stay as they are.
void TevNextAutoNumber(TevDrawingAids& aids);
