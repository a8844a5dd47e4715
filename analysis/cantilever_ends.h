#pragma once
// The cantilever marks of a story's beams and continuous foundations: a
// chain whose start stands free while its end rests on a column or panel
// gets LCONSOLE on its first piece, the other way round RCONSOLE on its
// last. A member the user marked (USERCONSOLE) keeps a single mark as set.
class TevDrawing;

void TevMarkCantileverEnds(TevDrawing& drawing);
